#include "platform/runtime/other_thread_tls.h"

#include "platform/runtime/catch_all.h"
#include "platform/runtime/checked_memory.h"
#include "platform/runtime/exception_handler_chain.h"
#include "platform/runtime/guarded_memory.h"
#include "platform/runtime/process_threads.h"
#include "tls_report/tls_directory.h"
#include "tls_report/tls_template.h"

uint8_t** otherThreadTlsArray(uint8_t* environmentBlock)
{
    void* array = nullptr;
    if (!guardedReadPointer(reinterpret_cast<void* const volatile*>(tlsArraySlot(environmentBlock)), &array)
        || array == nullptr)
        return nullptr;
    void* block = nullptr;
    auto entries = static_cast<void* const volatile*>(array);
    if (!guardedReadPointer(entries + _tls_index, &block) || block == nullptr || !isReadableMemory(block, tlsTemplateSize))
        return nullptr;
    // The loader frees a block only when its thread ends normally, and that waits for the
    // loader's lock, which the caller holds: from here on the block stays.
    return static_cast<uint8_t**>(array);
}

// On the handler chain while another thread's array is lent: whatever exception leaves the
// work gives the calling thread its own array back before anyone else sees the thread.
struct LentTls {
    ExceptionRegistration registration;  // first: the system hands its address to the handler
    uint8_t** volatile* slot;
    uint8_t** ownArray;
};

static EXCEPTION_DISPOSITION __cdecl putOwnArrayBack(EXCEPTION_RECORD*, void* registration, CONTEXT*, void*)
{
    auto lent = static_cast<LentTls*>(registration);
    *lent->slot = lent->ownArray;
    return ExceptionContinueSearch;
}

struct ThreadWork {
    void (*work)(RuntimeThreadState* state);
    RuntimeThreadState* state;
};

static void runThreadWork(void* context)
{
    auto threadWork = static_cast<ThreadWork*>(context);
    threadWork->work(threadWork->state);
}

bool runWithThreadTls(uint8_t** tlsArray, void (*work)(RuntimeThreadState* state), RuntimeThreadState* state)
{
    uint8_t** volatile* slot = tlsArraySlot(currentEnvironmentBlock());
    uint8_t** ownArray = *slot;
    if (ownArray == nullptr || tlsArray == nullptr)
        return false;
    LentTls lent{{exceptionHandlerChain(), putOwnArrayBack}, slot, ownArray};
    setExceptionHandlerChain(&lent.registration);
    *slot = tlsArray;
    // The catch-all is the innermost one of the lent state, so an error raised in the work
    // comes back here, not to a catch-all of the other thread's.
    ThreadWork threadWork{work, state};
    RuntimeError* error = runCatchingErrors(runThreadWork, &threadWork);
    *slot = ownArray;
    setExceptionHandlerChain(lent.registration.next);
    if (error != nullptr)
        raiseRuntimeError(error);
    return true;
}
