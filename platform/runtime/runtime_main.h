// The language runtime's main for programs, which the standard library's start-up calls.
#pragma once

#include "platform/runtime/text.h"

#include <stdint.h>

struct Arguments {
    uint32_t count;
    const Text* items;  // UTF-8
};

// Defined by the program's main module: its main routine. Its result is the exit status.
int mainRoutine(Arguments arguments);

// Splits the wide command line into UTF-8 arguments, starts the runtime, runs the main
// routine and stops the runtime. Returns the exit status.
int runtimeMain(const wchar_t* commandLine);
