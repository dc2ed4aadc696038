// Start-up of a console program: the image's entry point.
#include "platform/runtime/runtime_main.h"
#include "platform/stdlib/exit_handlers.h"
#include "platform/stdlib/heap.h"
#include "platform/stdlib/stream.h"

#include <stdlib.h>
#include <windows.h>

extern "C" void exit(int status)
{
    // Handlers go first, while the stream still buffers, so what they print is included in the
    // final flush.
    runExitHandlers();
    streamShutDown(&standardOutput);
    ExitProcess(static_cast<UINT>(status));
}

extern "C" [[noreturn]] void programStartup()
{
    // The heap must exist before streamOpen, which allocates its buffer from it.
    heapStart();
    streamOpen(&standardOutput);
    exit(runtimeMain(GetCommandLineW()));
}
