#include "platform/runtime/errors.h"

#include <windows.h>

// Placeholder until the catch-all exists: every error leaves as a Windows exception.
static const char* const enforcementFailed = "Enforcement failed";
static const char* const noSwitchClause = "No appropriate switch clause found";

[[noreturn]] static void raiseAsException(Text file, uint32_t line, Text message)
{
    ULONG_PTR details[3] = {reinterpret_cast<ULONG_PTR>(file.chars), line,
                            reinterpret_cast<ULONG_PTR>(message.chars)};
    RaiseException(runtimeErrorExceptionCode, EXCEPTION_NONCONTINUABLE, 3, details);
    __builtin_unreachable();
}

void raiseError(Text file, uint32_t line, Text message)
{
    raiseAsException(file, line, message.length == 0 ? textOf(enforcementFailed) : message);
}

void raiseSwitchError(Text module, uint32_t line)
{
    raiseAsException(module, line, textOf(noSwitchClause));
}
