// The runtime's error objects: the general error kind and the switch error.
//
// An error carries its kind's name, message, file and line, an optional chained error (an
// earlier error that this one reports along with it) and the call stack captured as it is
// raised. Errors live on the runtime's heap and are never freed: the heap goes, with them,
// when the runtime stops.
#pragma once

#include "platform/runtime/call_stack.h"
#include "platform/runtime/text.h"

#include <stdint.h>

// The kinds' names, as the top-level report and the Windows exception give them.
inline constexpr char generalErrorKindName[] = "runtime.Error";
inline constexpr char switchErrorKindName[] = "runtime.SwitchError";

struct RuntimeError {
    const char* kindName;           // zero-terminated
    Text message;                   // empty: the error has no message
    Text file;                      // empty: the error has no file, and line means nothing
    uint32_t line;
    const RuntimeError* chained;    // or null
    CallStack callStack;            // filled as the error is raised
};

// A new error with copies of the message and file and an empty call stack. When the runtime's
// heap can't hold it (the runtime isn't started) the error is the one reserve error, whose
// message and file are the given texts themselves; a second such error takes its place.
RuntimeError* newRuntimeError(const char* kindName, Text file, uint32_t line, Text message,
                              const RuntimeError* chained);

// Raises the error: captures the call stack from the caller of this routine on, then hands
// the error to the calling thread's innermost catch-all or, when none is active, raises it
// as a Windows exception (errors.h).
[[noreturn]] void raiseRuntimeError(RuntimeError* error);

// The same, with the call stack captured from the given frame's caller on: the raising
// routines pass their own frame so the stack starts at the code that called them.
[[noreturn]] void raiseRuntimeErrorFrom(const void* raisingFrame, RuntimeError* error);
