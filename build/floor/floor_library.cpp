// A floor library: what a bench library is to the loader, and nothing more. It has the same
// TLS template and directory, imports the same system functions (the link names them) and
// exports one function, but its entry point only says yes: no runtime, no output.
// FLOOR_NUMBER (1, 2 or 3) comes from the build.
#include "tls_report/tls_template.h"

#include <stdint.h>
#include <windows.h>

constinit TlsSection tlsSection = makeTlsSection(&tlsSection, FLOOR_NUMBER * 100);

extern "C" BOOL WINAPI floorLibraryStartup(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}

#define PASTE(a, b) a##b
#define FLOOR_FUNCTION(number) PASTE(floor_, number)

extern "C" __declspec(dllexport) int32_t FLOOR_FUNCTION(FLOOR_NUMBER)()
{
    return FLOOR_NUMBER * 100 + 7;
}
