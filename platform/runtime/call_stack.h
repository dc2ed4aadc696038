// The call stack of an error: the return address of each frame, innermost first, found by
// following the chain of saved frame pointers (every image is built with frame pointers).
#pragma once

#include <stdint.h>

constexpr uint32_t maxCallStackFrames = 32;

struct CallStack {
    uint32_t count;
    uintptr_t returnAddresses[maxCallStackFrames];
};

// Fills the stack with the callers of the frame, starting with the frame's own return
// address. The walk stays within the calling thread's stack and stops where the chain of
// frame pointers leaves it, stops climbing, or after maxCallStackFrames frames.
void captureCallStack(const void* frame, CallStack* stack);
