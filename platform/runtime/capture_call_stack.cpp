#include "platform/runtime/call_stack.h"

// A frame as the compiler lays it out with frame pointers: the caller's frame pointer, then
// the return address into the caller.
struct StackFrame {
    const StackFrame* callerFrame;
    uintptr_t returnAddress;
};

// The calling thread's stack: from StackLimit (TEB offset 8), its lowest committed byte, up
// to StackBase (offset 4). Every address between them can be read.
static uintptr_t stackBase()
{
    uintptr_t base;
    asm volatile("movl %%fs:4, %0" : "=r"(base));
    return base;
}

static uintptr_t stackLimit()
{
    uintptr_t limit;
    asm volatile("movl %%fs:8, %0" : "=r"(limit));
    return limit;
}

void captureCallStack(const void* frame, CallStack* stack)
{
    uintptr_t low = stackLimit();
    uintptr_t high = stackBase();
    stack->count = 0;
    auto* current = static_cast<const StackFrame*>(frame);
    // Code without a frame pointer of its own leaves anything in the frame-pointer register;
    // each frame must lie on this stack, aligned, above the one before.
    while (stack->count < maxCallStackFrames) {
        auto address = reinterpret_cast<uintptr_t>(current);
        if (address < low || address % 4 != 0 || address > high - sizeof(StackFrame))
            break;
        if (current->returnAddress == 0)
            break;
        stack->returnAddresses[stack->count++] = current->returnAddress;
        if (reinterpret_cast<uintptr_t>(current->callerFrame) <= address)
            break;
        current = current->callerFrame;
    }
}
