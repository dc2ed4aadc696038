// The runtime's support for a library: what the library's DllMain hands each loader
// notification to. Each hook returns whether it did its work; none prints anything.
#pragma once

#include <windows.h>

// Process attach: repairs the library's TLS where the loader left it without any, starts the
// library's runtime (the calling thread's thread-local constructors included, which
// registers it) and, with attachOtherThreads, registers every other thread that has a block
// of the library and isn't registered yet, running its thread-local constructors.
bool runtimeProcessAttach(HINSTANCE module, bool attachOtherThreads);
// Process detach: with detachOtherThreads, runs every other registered thread's thread-local
// destructors and unregisters it; then stops the runtime (the calling thread's thread-local
// destructors, the module destructors, the heap). The module handle plays no part.
bool runtimeProcessDetach(HINSTANCE module, bool detachOtherThreads);
// Thread attach: registers the calling thread and runs its thread-local module constructors,
// unless they have run on it already. A thread without a block of the library, a registered
// one, or any thread while the runtime isn't running, is left alone (false).
bool runtimeThreadAttach(bool registerThread, bool runConstructors);
// Thread detach: runs the calling thread's thread-local module destructors, if its
// constructors have run and its destructors not since, and unregisters it. A thread without
// a block of the library, one that isn't registered, or any thread while the runtime isn't
// running, is left alone (false).
bool runtimeThreadDetach(bool unregisterThread, bool runDestructors);
