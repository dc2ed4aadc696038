/*
 * Holds up to 32 handlers in a fixed array used as a stack; atexit refuses a 33rd with -1.
 */
#include "platform/stdlib/exit_handlers.h"

#include <stdlib.h>

static constexpr int maxExitHandlers = 32;
static void (*exitHandlers[maxExitHandlers])();
static int exitHandlerCount;

extern "C" int atexit(void (*handler)())
{
    if (exitHandlerCount == maxExitHandlers)
        return -1;
    exitHandlers[exitHandlerCount++] = handler;
    return 0;
}

void runExitHandlers()
{
    // The count drops before the call, so a handler registered by a running one is the next to
    // run.
    while (exitHandlerCount > 0)
        exitHandlers[--exitHandlerCount]();
}
