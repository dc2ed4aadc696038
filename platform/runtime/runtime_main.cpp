#include "platform/runtime/runtime_main.h"

#include "platform/runtime/arguments.h"
#include "platform/runtime/catch_all.h"
#include "platform/runtime/runtime_lifecycle.h"
#include "platform/runtime/top_level_report.h"

struct MainRoutineCall {
    Arguments arguments;
    int status;
};

static void callMainRoutine(void* context)
{
    auto* call = static_cast<MainRoutineCall*>(context);
    call->status = mainRoutine(call->arguments);
}

int runtimeMain(const wchar_t* commandLine)
{
    if (!runtimeStart())
        return 1;
    // The arguments live on the runtime's heap, so they come after its start.
    MainRoutineCall call{argumentsFromCommandLine(commandLine), 0};
    if (const RuntimeError* error = runCatchingErrors(callMainRoutine, &call)) {
        // Reported while the runtime's heap, which holds the error, is still there.
        reportUncaughtError(error);
        call.status = 1;
    }
    runtimeStop();
    return call.status;
}
