// Another thread's TLS array, and running the runtime's per-thread work for that thread with
// its TLS in place.
//
// The runtime reaches its own thread-local data through the index model only: the entry at
// this module's _tls_index of a thread's TLS array. To run another thread's thread-local
// module constructors or destructors, which reach their data the same way through the
// calling thread's environment block, it lends the calling thread the other thread's array.
#pragma once

#include "platform/runtime/thread_state.h"

#include <stdint.h>

// Another thread's TLS array, from its environment block, when the array and this module's
// block in it can be read; null otherwise. Such a thread may be ending, or torn down, while
// it is looked at: what goes with it is read under guard.
uint8_t** otherThreadTlsArray(uint8_t* environmentBlock);

// Installs tlsArray, another thread's TLS array, in the calling thread's environment block,
// runs work on that thread's state and puts the calling thread's own array back, on every
// path: an error that work raises comes back here and is raised again once the calling
// thread has its own array, and a Windows exception that leaves work finds it back in place
// too. Does nothing and returns false when either array pointer is null.
bool runWithThreadTls(uint8_t** tlsArray, void (*work)(RuntimeThreadState* state), RuntimeThreadState* state);
