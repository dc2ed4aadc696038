// How an error leaves an image where no catch-all is active: as a Windows exception with
// code runtimeErrorExceptionCode and the parameters that errors.h lists.
#pragma once

#include "platform/runtime/runtime_error.h"

// Raises the exception, non-continuable: no handler can make this return.
[[noreturn]] void raiseAsWindowsException(const RuntimeError* error);
