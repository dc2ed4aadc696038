// The dynamic floor program: loads the three floor libraries by name, looks up and calls each
// one's function, and frees them in reverse order, as a dynamic probe program does with the
// test libraries.
#include "tls_report/tls_template.h"

#include <stdint.h>
#include <windows.h>

constinit TlsSection tlsSection = makeTlsSection(&tlsSection, 900);

using FloorFunction = int32_t (*)();

static int32_t call(HMODULE library, const char* name)
{
    FARPROC address = library != nullptr ? GetProcAddress(library, name) : nullptr;
    return address != nullptr ? reinterpret_cast<FloorFunction>(address)() : 0;
}

extern "C" [[noreturn]] void floorStartup()
{
    HMODULE library1 = LoadLibraryA("FloorLibrary1");
    HMODULE library2 = LoadLibraryA("FloorLibrary2");
    HMODULE library3 = LoadLibraryA("FloorLibrary3");
    int32_t sum = call(library1, "floor_1") + call(library2, "floor_2") + call(library3, "floor_3");
    FreeLibrary(library3);
    FreeLibrary(library2);
    FreeLibrary(library1);
    ExitProcess(sum == 621 ? 0 : 1);
}
