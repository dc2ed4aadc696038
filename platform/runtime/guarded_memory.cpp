#include "platform/runtime/guarded_memory.h"

#include "platform/runtime/exception_handler_chain.h"

// A registration record with the point to resume at when the guarded access faults: the
// frame pointer, address and stack pointer that __builtin_setjmp records.
struct AccessGuard {
    ExceptionRegistration registration;  // first: the system hands its address to the handler
    void* resumePoint[5];
};

static EXCEPTION_DISPOSITION __cdecl resumeAfterAccessFault(EXCEPTION_RECORD* exception, void* registration,
                                                           CONTEXT* context, void*)
{
    if (!isSearchForHandler(exception) || exception->ExceptionCode != EXCEPTION_ACCESS_VIOLATION)
        return ExceptionContinueSearch;
    // The system restores the context, which lands at the guard's resume point: the faulting
    // access and everything it called are abandoned, as a longjmp would.
    auto guard = static_cast<AccessGuard*>(registration);
    context->Ebp = reinterpret_cast<DWORD>(guard->resumePoint[0]);
    context->Eip = reinterpret_cast<DWORD>(guard->resumePoint[1]);
    context->Esp = reinterpret_cast<DWORD>(guard->resumePoint[2]);
    return ExceptionContinueExecution;
}

// Runs access(context) with the guard on the handler chain. The access routines are never
// inlined, so that the fault happens inside a frame the resume point leaves behind.
static bool runGuarded(void (*access)(void* context), void* context)
{
    AccessGuard guard;
    guard.registration.next = exceptionHandlerChain();
    guard.registration.handler = resumeAfterAccessFault;
    if (__builtin_setjmp(guard.resumePoint) != 0) {
        setExceptionHandlerChain(guard.registration.next);
        return false;
    }
    setExceptionHandlerChain(&guard.registration);
    access(context);
    setExceptionHandlerChain(guard.registration.next);
    return true;
}

struct PointerCopy {
    void** to;
    void* const volatile* from;
    uint32_t count;
};

[[gnu::noinline]] static void copyPointers(void* context)
{
    auto copy = static_cast<PointerCopy*>(context);
    for (uint32_t i = 0; i < copy->count; ++i)
        copy->to[i] = copy->from[i];
}

bool guardedReadPointer(void* const volatile* address, void** value)
{
    PointerCopy copy{value, address, 1};
    return runGuarded(copyPointers, &copy);
}

bool guardedCopyPointers(void** to, void* const volatile* from, uint32_t count)
{
    PointerCopy copy{to, from, count};
    return runGuarded(copyPointers, &copy);
}

struct CompareExchange {
    void* volatile* target;
    void* exchange;
    void* comparand;
    void* previous;
};

[[gnu::noinline]] static void compareExchange(void* context)
{
    auto operation = static_cast<CompareExchange*>(context);
    operation->previous = __sync_val_compare_and_swap(operation->target, operation->comparand, operation->exchange);
}

bool guardedCompareExchangePointer(void* volatile* target, void* exchange, void* comparand, void** previous)
{
    CompareExchange operation{target, exchange, comparand, nullptr};
    if (!runGuarded(compareExchange, &operation))
        return false;
    *previous = operation.previous;
    return true;
}
