#include "platform/runtime/errors.h"

#include "platform/runtime/runtime_error.h"

static const char enforcementFailed[] = "Enforcement failed";
static const char noSwitchClause[] = "No appropriate switch clause found";

// Both pass their own frame, so the error's call stack starts at the code that raised it.

void raiseError(Text file, uint32_t line, Text message)
{
    if (message.length == 0 || message.chars == nullptr)
        message = Text{sizeof(enforcementFailed) - 1, enforcementFailed};
    raiseRuntimeErrorFrom(__builtin_frame_address(0),
                          newRuntimeError(generalErrorKindName, file, line, message, nullptr));
}

void raiseSwitchError(Text module, uint32_t line)
{
    Text message{sizeof(noSwitchClause) - 1, noSwitchClause};
    raiseRuntimeErrorFrom(__builtin_frame_address(0),
                          newRuntimeError(switchErrorKindName, module, line, message, nullptr));
}
