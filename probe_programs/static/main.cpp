// The static probe program's main module: the three test libraries are bound through the
// import table, so the loader has mapped them and delivered their process attach before
// this runs. Build settings: BANNER_TEXT, CLOSING_TEXT, LIBRARY_NAME_1 to LIBRARY_NAME_3.
// The import libraries of the bound library builds give get7_1 to get7_3 their export names.
//
// Each check reports the line it stands on: 48 to 50 for the libraries' presence and 52 to
// 54 for their functions' results.
#include "platform/runtime/runtime_main.h"
#include "probe_programs/check.h"
#include "tls_report/printtlsinfo.h"
#include "tls_report/tls_template.h"

#include <stdint.h>
#include <stdio.h>
#include <windows.h>

// tlsVar, this program's thread-local variable, at offset 16 of its TLS template: 900.
constinit TlsSection tlsSection = makeTlsSection(&tlsSection, TLS_VAR_VALUE);

// The exported functions of test libraries 1 to 3, called through the import table.
extern "C" {
int32_t __cdecl get7_1();
int32_t __cdecl get7_2();
int32_t __cdecl get7_3();
}

static const char separator[] = "----------------------------------------\n\n";

// The program's main routine. It ignores its arguments; its result is the exit status.
//
// First the banner and this program's TLS report. Then every library must be loaded in the
// process already: GetModuleHandleA finds a mapped module by its name without extension,
// whatever the case, and takes no reference. Only when all three are there is any of their
// functions called, each in turn, and each must return its library's number: N*100+7.
//
// A failed check raises the runtime's error at once: the later steps don't run, and the
// runtime's top-level handler reports it.
//
// A failed check prints its own line, which the bench's users look for: the presence checks
// stand on lines 48 to 50 and the result checks on 52 to 54, and edits above them must keep
// them there (the fault-run tests read each line back).
//
int mainRoutine(Arguments)
{
    puts(BANNER_TEXT);
    printTlsInfo();

    checkOrRaise(GetModuleHandleA(LIBRARY_NAME_1), [] { return emptyCheckMessage(); });
    checkOrRaise(GetModuleHandleA(LIBRARY_NAME_2), [] { return emptyCheckMessage(); });
    checkOrRaise(GetModuleHandleA(LIBRARY_NAME_3), [] { return emptyCheckMessage(); });

    checkOrRaise(get7_1() == 107, [] { return emptyCheckMessage(); });
    checkOrRaise(get7_2() == 207, [] { return emptyCheckMessage(); });
    checkOrRaise(get7_3() == 307, [] { return emptyCheckMessage(); });

    puts(CLOSING_TEXT);
    puts(separator);
    return 0;
}
