// The dynamic probe program's main module: the three test libraries are loaded by name at
// run time, their functions looked up by name, called and checked, and the libraries freed.
// Build settings: BANNER_TEXT, CLOSING_TEXT, LIBRARY_NAME_1 to 3 and EXPORT_NAME_1 to 3.
// Each check reports the line it stands on: 35 to 37 for the loads, 44 to 46 for the results.
#include "platform/runtime/runtime_main.h"
#include "probe_programs/check.h"
#include "test_library/get7.h"
#include "tls_report/printtlsinfo.h"
#include "tls_report/tls_template.h"

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

// tlsVar, this program's thread-local variable, at offset 16 of its TLS template: 900.
constinit TlsSection tlsSection = makeTlsSection(&tlsSection, TLS_VAR_VALUE);

static const char separator[] = "----------------------------------------\n\n";

// The library's function of that name. A library without it ends the run as a failed check
// does, at the caller's line: an address the lookup did not deliver is never called.
static Get7Fn exportedFunction(HMODULE library, const char* name, uint32_t line = __builtin_LINE())
{
    FARPROC address = GetProcAddress(library, name);
    if (address == nullptr)
        raiseError(textOf("main"), line, textOf("GetProcAddress found no such export"));
    return reinterpret_cast<Get7Fn>(address);
}

// The program's main routine. It ignores its arguments; its result is the exit status.
int mainRoutine(Arguments)
{
    puts(BANNER_TEXT);
    printTlsInfo();
    HMODULE library1 = checkOrRaise(LoadLibraryA(LIBRARY_NAME_1), [] { return emptyCheckMessage(); });
    HMODULE library2 = checkOrRaise(LoadLibraryA(LIBRARY_NAME_2), [] { return emptyCheckMessage(); });
    HMODULE library3 = checkOrRaise(LoadLibraryA(LIBRARY_NAME_3), [] { return emptyCheckMessage(); });

    // Every library is loaded before any function is looked up; each function must return
    // its library's number, N*100+7. A failed check raises the runtime's error at once: no
    // later step runs and nothing is freed, so the loaded libraries stay until process exit.
    // A failed check prints its own line: the load checks stand on lines 35 to 37 and these
    // on 44 to 46, and edits above them must keep them there.
    checkOrRaise(exportedFunction(library1, EXPORT_NAME_1)() == 107, [] { return emptyCheckMessage(); });
    checkOrRaise(exportedFunction(library2, EXPORT_NAME_2)() == 207, [] { return emptyCheckMessage(); });
    checkOrRaise(exportedFunction(library3, EXPORT_NAME_3)() == 307, [] { return emptyCheckMessage(); });

    puts("Calling FreeLibrary...");
    FreeLibrary(library3);
    FreeLibrary(library2);
    FreeLibrary(library1);
    puts("Libraries unloaded.");
    puts(CLOSING_TEXT);
    puts(separator);
    return 0;
}
