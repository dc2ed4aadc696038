// The runtime's catch-all: a routine run so that an error raised anywhere inside it, on the
// same thread, comes straight back to it.
//
// The images have no C++ exceptions and no unwinder, so the way back is a non-local jump: the
// raise goes from its own frame directly to the catch-all's, and nothing in between runs,
// neither the rest of the routines on the way nor any clean-up of theirs. What they held
// (locks, handles, memory) stays held. Catch-alls nest; the innermost active one on the
// thread, kept in the thread's RuntimeThreadState, is the one an error goes to.
#pragma once

#include "platform/runtime/runtime_error.h"

// Runs routine(context) as the calling thread's innermost catch-all. Returns null when the
// routine returns, or the error raised inside it. Where there is no per-thread state to keep
// the catch-all in (the runtime hasn't started, or the thread has no TLS block of this
// image) the routine runs without one, and an error in it leaves as a Windows exception.
RuntimeError* runCatchingErrors(void (*routine)(void* context), void* context);

// Hands the error to the calling thread's innermost catch-all and does not return. Returns,
// doing nothing, when the thread has none active.
void jumpToCatchAll(RuntimeError* error);
