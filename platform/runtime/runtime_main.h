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

// Starts the runtime, splits the wide command line into UTF-8 arguments, runs the main
// routine inside the runtime's catch-all and stops the runtime. Returns the exit status: the
// main routine's result, or 1 when an error escaped it, after the top-level report.
int runtimeMain(const wchar_t* commandLine);
