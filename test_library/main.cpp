// The test libraries' main module: DllMain, the exported get7_N and this library's tlsVar.
// LIBRARY_NUMBER (N) and the build kind come from the build settings.
#include "platform/runtime/errors.h"
#include "platform/runtime/library_support.h"
#include "tls_report/printtlsinfo.h"
#include "tls_report/tls_template.h"

#include <stdio.h>
#include <windows.h>

#define STRINGIFY_VALUE(x) #x
#define STRINGIFY(x) STRINGIFY_VALUE(x)

static const char logLineFormat[] =
    "PeerModule" STRINGIFY(LIBRARY_NUMBER) ".DllMain: hModule = %X, reason = %i, reserved = %i\n";

// Logs each loader notification, hands it to the runtime's hook and prints the TLS report.
extern "C" BOOL WINAPI DllMain(HINSTANCE hModule, DWORD reason, LPVOID reserved)
{
    printf(logLineFormat, hModule, reason, reserved);
    switch (reason) {
    case DLL_PROCESS_DETACH: runtimeProcessDetach(hModule, true); break;
    case DLL_PROCESS_ATTACH: runtimeProcessAttach(hModule, true); break;
    case DLL_THREAD_ATTACH: runtimeThreadAttach(true, true); break;
    case DLL_THREAD_DETACH: runtimeThreadDetach(true, true); break;
    default:
        // Only the start-up code calls DllMain, and the loader sends only the four codes.
        raiseSwitchError(textOf("main"), __LINE__);
    }
    printTlsInfo();
    return TRUE;
}

// tlsVar, this library's thread-local variable, at offset 16 of its TLS template.
constinit TlsSection tlsSection = makeTlsSection(&tlsSection, TLS_VAR_VALUE);

#define PASTE(a, b) a##b
#define EXPORTED_FUNCTION(number) PASTE(get7_, number)

// Exported as get7_N (Def builds) or _get7_N (NoDef builds) by the export directory.
extern "C" int32_t __cdecl EXPORTED_FUNCTION(LIBRARY_NUMBER)()
{
    return LIBRARY_NUMBER * 100 + 7;
}
