/*
 * Goes through the process's threads and runs destructThread, under the thread's own TLS array,
 * for each registered one except the caller.
 */
#include "platform/runtime/thread_registration.h"

#include "platform/runtime/other_thread_tls.h"
#include "platform/runtime/process_threads.h"
#include "platform/runtime/runtime_lifecycle.h"

static bool unregisterThread(const ProcessThread& thread, void*)
{
    if (thread.id == GetCurrentThreadId())
        return true;
    uint8_t** tlsArray = otherThreadTlsArray(thread.environmentBlock);
    RuntimeThreadState* state = moduleThreadStateIn(tlsArray);
    if (state == nullptr || !state->registered)
        return true;
    // The flag is cleared only after a successful run, so a later pass skips this thread but tries
    // a failed one again.
    if (runWithThreadTls(tlsArray, destructThread, state))
        state->registered = 0;
    return true;
}

bool unregisterOtherThreads()
{
    return forEachProcessThread(unregisterThread, nullptr);
}
