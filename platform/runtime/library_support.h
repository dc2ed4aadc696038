// The runtime's support for a library: what the library's DllMain hands each loader
// notification to. Each hook returns whether it did its work; none prints anything.
#pragma once

#include <windows.h>

// Process attach: repairs the library's TLS where the loader left it without any, starts the
// library's runtime and, with attachOtherThreads, registers the process's other threads.
bool runtimeProcessAttach(HINSTANCE module, bool attachOtherThreads);
// Process detach: with detachOtherThreads, unregisters the other threads, then stops the runtime.
bool runtimeProcessDetach(HINSTANCE module, bool detachOtherThreads);
// Thread attach: registers the calling thread and runs its thread-local module constructors.
bool runtimeThreadAttach(bool registerThread, bool runConstructors);
// Thread detach: runs the calling thread's thread-local module destructors and unregisters it.
bool runtimeThreadDetach(bool unregisterThread, bool runDestructors);
