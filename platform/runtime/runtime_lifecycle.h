// Starting and stopping the runtime of this image, and its work for one thread.
#pragma once

#include "platform/runtime/thread_state.h"

// Starts the runtime: its heap, the module constructors in dependency order and the calling
// thread's thread-local module constructors. False, with nothing started, when it can't.
bool runtimeStart();
// Stops it: the calling thread's thread-local module destructors, the module destructors,
// then the heap.
void runtimeStop();
bool runtimeIsStarted();

// The thread-local module constructors for the thread whose state this is, unless they have
// already run on it. The thread's TLS array must be the one installed in the calling thread.
void constructThread(RuntimeThreadState* state);
// Its thread-local module destructors, if its constructors have run and its destructors not
// since.
void destructThread(RuntimeThreadState* state);
