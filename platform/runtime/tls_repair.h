// Repair of a library's implicit TLS at its process attach, for loaders that set up TLS only
// for the modules bound at start: a library loaded later gets an index, a block in every
// thread, and is pinned.
#pragma once

#include <windows.h>

// True when the library's TLS is in order (set up by the loader, or repaired now); false
// when the repair was needed and failed.
bool repairLibraryTls(HMODULE library);
