/*
 * Brings up the heap, the module order and the constructors, and takes them down in reverse,
 * guarded by one process-wide flag and two flags in each thread's state.
 */
#include "platform/runtime/runtime_lifecycle.h"

#include "platform/runtime/modules.h"
#include "platform/runtime/runtime_heap.h"

static bool started;

bool runtimeStart()
{
    if (started)
        return true;
    if (!runtimeHeapStart())
        return false;
    if (!orderModules()) {
        runtimeHeapStop();
        return false;
    }
    // Set before the constructors run, so a constructor that calls runtimeStart gets true at once
    // instead of starting everything again.
    started = true;
    runModuleConstructors();
    if (RuntimeThreadState* state = currentThreadState())
        constructThread(state);
    return true;
}

void runtimeStop()
{
    if (!started)
        return;
    if (RuntimeThreadState* state = currentThreadState())
        destructThread(state);
    runModuleDestructors();
    started = false;
    runtimeHeapStop();
}

bool runtimeIsStarted()
{
    return started;
}

void constructThread(RuntimeThreadState* state)
{
    if (state->constructorsRun)
        return;
    // Marked before the work, so a nested call returns early; clearing destructorsRun lets
    // destructThread run once for this round.
    state->constructorsRun = 1;
    state->destructorsRun = 0;
    runThreadLocalConstructors();
}

void destructThread(RuntimeThreadState* state)
{
    if (!state->constructorsRun || state->destructorsRun)
        return;
    state->destructorsRun = 1;
    runThreadLocalDestructors();
}
