// The runtime's errors and how they are raised.
//
// An error raised on a thread whose main routine runs inside the runtime's catch-all ends
// there: nothing of the program runs on the way, the top-level handler reports it and the
// exit status is 1. Where no catch-all is active (a library's entry routine, a thread of the
// program's own, or before the runtime has started) the error leaves as a Windows exception
// with code runtimeErrorExceptionCode, so the loader or whoever called the code sees it.
#pragma once

#include "platform/runtime/text.h"

#include <stdint.h>

// "RTE" + 1: customer bit set, severity error.
constexpr uint32_t runtimeErrorExceptionCode = 0xE0525445;

// The exception is raised non-continuable, with these parameters (ExceptionInformation):
enum RuntimeErrorExceptionParameter : uint32_t {
    errorParameterKindName,       // the kind's name, zero-terminated: "runtime.Error" ...
    errorParameterMessageChars,   // the message: its characters (not zero-terminated) ...
    errorParameterMessageLength,  // ... and their number
    errorParameterFileChars,      // the file, likewise
    errorParameterFileLength,
    errorParameterLine,
    errorParameterError,          // the RuntimeError itself (runtime_error.h)
    errorParameterCount,
};
// Every pointer among them points into the raising image, valid while it stays mapped.

// Raises the runtime's general error with file, line and message; an empty message becomes
// "Enforcement failed".
[[noreturn]] void raiseError(Text file, uint32_t line, Text message);

// Raises the runtime's switch error, "No appropriate switch clause found", for the module's line.
[[noreturn]] void raiseSwitchError(Text module, uint32_t line);
