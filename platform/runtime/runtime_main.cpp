#include "platform/runtime/runtime_main.h"

#include "platform/runtime/arguments.h"
#include "platform/runtime/runtime_lifecycle.h"

int runtimeMain(const wchar_t* commandLine)
{
    if (!runtimeStart())
        return 1;
    Arguments arguments = argumentsFromCommandLine(commandLine);
    int status = mainRoutine(arguments);
    runtimeStop();
    return status;
}
