#include "platform/runtime/windows_exception.h"

#include "platform/runtime/errors.h"

#include <windows.h>

void raiseAsWindowsException(const RuntimeError* error)
{
    ULONG_PTR parameters[errorParameterCount] = {};
    parameters[errorParameterKindName] = reinterpret_cast<ULONG_PTR>(error->kindName);
    parameters[errorParameterMessageChars] = reinterpret_cast<ULONG_PTR>(error->message.chars);
    parameters[errorParameterMessageLength] = error->message.length;
    parameters[errorParameterFileChars] = reinterpret_cast<ULONG_PTR>(error->file.chars);
    parameters[errorParameterFileLength] = error->file.length;
    parameters[errorParameterLine] = error->line;
    parameters[errorParameterError] = reinterpret_cast<ULONG_PTR>(error);
    RaiseException(runtimeErrorExceptionCode, EXCEPTION_NONCONTINUABLE, errorParameterCount, parameters);
    // A handler that asks to continue gets a non-continuable-exception error instead; should
    // the system ever return here anyway, the process stops on the spot.
    __builtin_trap();
}
