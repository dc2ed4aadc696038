#include "platform/runtime/catch_all.h"

#include "platform/runtime/exception_handler_chain.h"
#include "platform/runtime/runtime_lifecycle.h"
#include "platform/runtime/thread_state.h"

struct CatchAllFrame {
    // __builtin_setjmp's record of the resume point: frame pointer, address, stack pointer.
    void* jumpBuffer[5];
    CatchAllFrame* enclosing;
    // The head of the thread's chain of Windows exception handlers (FS:[0]) as it stood on
    // entry. Code between the catch-all and the raise, the system's included, may have put
    // handlers on the chain that live in the frames the jump abandons.
    ExceptionRegistration* exceptionHandlerChain;
    RuntimeError* caught;
};

// Only a started runtime reaches its TLS block: before that, a library's block may not be
// set up, and the entry at _tls_index may be another module's.
static RuntimeThreadState* catchAllState()
{
    return runtimeIsStarted() ? currentThreadState() : nullptr;
}

RuntimeError* runCatchingErrors(void (*routine)(void* context), void* context)
{
    RuntimeThreadState* state = catchAllState();
    if (state == nullptr) {
        routine(context);
        return nullptr;
    }
    CatchAllFrame frame{};
    frame.enclosing = static_cast<CatchAllFrame*>(state->catchAllFrame);
    frame.exceptionHandlerChain = exceptionHandlerChain();
    if (__builtin_setjmp(frame.jumpBuffer) != 0) {
        // Back from a raise, which has already made the enclosing catch-all the innermost.
        return *static_cast<RuntimeError* volatile*>(&frame.caught);
    }
    state->catchAllFrame = &frame;
    routine(context);
    state->catchAllFrame = frame.enclosing;
    return nullptr;
}

void jumpToCatchAll(RuntimeError* error)
{
    RuntimeThreadState* state = catchAllState();
    if (state == nullptr || state->catchAllFrame == nullptr)
        return;
    auto* frame = static_cast<CatchAllFrame*>(state->catchAllFrame);
    state->catchAllFrame = frame->enclosing;
    frame->caught = error;
    setExceptionHandlerChain(frame->exceptionHandlerChain);
    __builtin_longjmp(frame->jumpBuffer, 1);
}
