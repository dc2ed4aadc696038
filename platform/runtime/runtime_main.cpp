#include "platform/runtime/runtime_main.h"

#include "platform/runtime/arguments.h"
#include "platform/runtime/runtime_heap.h"

int runtimeMain(const wchar_t* commandLine)
{
    runtimeHeapStart();
    Arguments arguments = argumentsFromCommandLine(commandLine);
    int status = mainRoutine(arguments);
    runtimeHeapStop();
    return status;
}
