// The programs' checks: checkOrRaise hands back a value that holds, and raises the runtime's
// error for the programs' main module, at the caller's line, for one that doesn't.
#pragma once

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

#include <stdint.h>
#include <windows.h>

// The message routine of every check: the empty text, so the error says "Enforcement failed".
inline Text emptyCheckMessage()
{
    return emptyText;
}

// A module handle holds when it is not null, all 32 bits compared with zero.
inline bool checkHolds(HMODULE handle)
{
    return handle != nullptr;
}

inline bool checkHolds(bool truth)
{
    return truth;
}

// The message routine is called only when the check fails, once, before the raise.
template <typename Value, typename MessageRoutine>
Value checkOrRaise(Value value, MessageRoutine message, uint32_t line = __builtin_LINE())
{
    if (checkHolds(value))
        return value;
    Text text = message();
    raiseError(textOf("main"), line, text);
}
