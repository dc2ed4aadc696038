/*
 * Fills the error's call stack, then tries the catch-all jump; control reaches the Windows
 * exception only when that jump returns.
 */
#include "platform/runtime/runtime_error.h"

#include "platform/runtime/catch_all.h"
#include "platform/runtime/windows_exception.h"

void raiseRuntimeErrorFrom(const void* raisingFrame, RuntimeError* error)
{
    captureCallStack(raisingFrame, &error->callStack);
    jumpToCatchAll(error);
    raiseAsWindowsException(error);
}

void raiseRuntimeError(RuntimeError* error)
{
    raiseRuntimeErrorFrom(__builtin_frame_address(0), error);
}
