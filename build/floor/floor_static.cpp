// The static floor program: bound to the three floor libraries through its import table, as
// a static probe program is to the test libraries. It calls each library's function and ends.
#include "tls_report/tls_template.h"

#include <stdint.h>
#include <windows.h>

constinit TlsSection tlsSection = makeTlsSection(&tlsSection, 900);

extern "C" __declspec(dllimport) int32_t floor_1();
extern "C" __declspec(dllimport) int32_t floor_2();
extern "C" __declspec(dllimport) int32_t floor_3();

extern "C" [[noreturn]] void floorStartup()
{
    ExitProcess(floor_1() + floor_2() + floor_3() == 621 ? 0 : 1);
}
