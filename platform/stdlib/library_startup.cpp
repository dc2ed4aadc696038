// Start-up of a library: the image's entry point, which receives every loader notification
// and hands it to DllMain with the loader's three arguments unchanged.
#include "platform/stdlib/exit_handlers.h"
#include "platform/stdlib/heap.h"
#include "platform/stdlib/stream.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI libraryStartup(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        heapStart();
        streamOpen(&standardOutput);
        return DllMain(module, reason, reserved);
    case DLL_THREAD_DETACH:
        // The standard library keeps no record of a thread, so there is none to release
        // before DllMain sees the thread go.
        return DllMain(module, reason, reserved);
    case DLL_PROCESS_DETACH: {
        BOOL result = DllMain(module, reason, reserved);
        // The library's last output goes out here; the process's handles stay open.
        runExitHandlers();
        streamShutDown(&standardOutput);
        streamReleaseLock(&standardOutput);
        heapStop();
        return result;
    }
    default:
        return DllMain(module, reason, reserved);
    }
}
