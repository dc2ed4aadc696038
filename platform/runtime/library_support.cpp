#include "platform/runtime/library_support.h"

#include "platform/runtime/other_thread_tls.h"
#include "platform/runtime/runtime_lifecycle.h"
#include "platform/runtime/thread_registration.h"
#include "platform/runtime/tls_repair.h"
#include "tls_report/tls_access.h"

bool runtimeProcessAttach(HINSTANCE module, bool attachOtherThreads)
{
    // The library's TLS must be in order before its runtime first reaches it.
    if (!repairLibraryTls(module))
        return false;
    // Starting runs the calling thread's thread-local constructors: it is the runtime's
    // first registered thread.
    if (!runtimeStart())
        return false;
    if (RuntimeThreadState* state = currentThreadState())
        state->registered = 1;
    if (attachOtherThreads)
        return registerOtherThreads();
    return true;
}

bool runtimeProcessDetach(HINSTANCE, bool detachOtherThreads)
{
    if (!runtimeIsStarted())
        return false;
    bool allThreadsDetached = !detachOtherThreads || unregisterOtherThreads();
    // Stopping runs the calling thread's thread-local destructors.
    runtimeStop();
    if (RuntimeThreadState* state = currentThreadState())
        state->registered = 0;
    return allThreadsDetached;
}

// A runtime that hasn't started (or has stopped) has no module constructors behind it, so
// it runs no thread's constructors or destructors either, and doesn't look for the thread's
// block: a library whose TLS set-up failed may have an index that this thread's array lacks.
bool runtimeThreadAttach(bool registerThread, bool runConstructors)
{
    if (!runtimeIsStarted())
        return false;
    RuntimeThreadState* state = currentThreadState();
    if (state == nullptr || state->registered)
        return false;
    if (registerThread)
        state->registered = 1;
    if (runConstructors)
        constructThread(state);
    return true;
}

bool runtimeThreadDetach(bool unregisterThread, bool runDestructors)
{
    if (!runtimeIsStarted())
        return false;
    RuntimeThreadState* state = currentThreadState();
    if (state == nullptr || !state->registered)
        return false;
    if (runDestructors)
        destructThread(state);
    if (unregisterThread)
        state->registered = 0;
    return true;
}
