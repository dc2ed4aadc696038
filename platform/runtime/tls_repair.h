// Repair of a library's implicit TLS at its process attach, for loaders that set up TLS only
// for the modules bound at start: a library loaded later gets an index, a block in every
// thread, and is pinned.
#pragma once

#include <windows.h>

// True when the library's TLS is in order: set up by the loader, or repaired now. False when
// the repair was needed and failed; the library's runtime must then not start.
//
// In order, before the library's code first reaches a thread-local variable:
// 1. Nothing is done when _tls_index is not 0, or when the calling thread's entry 0 already
//    is this library's own block (the loader gave the library index 0).
// 2. The loader's record of the library is looked up by its module handle; none: failure.
// 3. Nothing is done when the record's TLS index is not 0.
// 4. The library is entered in the loader's list of TLS modules under the next free index,
//    which goes to _tls_index, and the loader's count is raised by one.
// 5. Every thread of the process gets a new TLS array of index + 1 entries, keeping its
//    earlier entries, with a fresh copy of the library's template at the new index; the
//    calling thread first. A thread that ends meanwhile is passed over.
// 6. The record's TLS index and load count become 0xFFFF: the library is never unloaded.
// Everything the loader's structures must show is checked, and everything steps 4 and 5
// allocate is allocated, before step 4 writes anything: a repair that fails for any of those
// reasons changes nothing, and so does a count that has moved since it was read. Step 5
// stops part-way only at a live thread whose array has changed since the check; the threads
// it didn't reach are told by callingThreadHasOwnTlsEntry. Once the loader's list names the
// library, the library is pinned (step 6) even when step 5 stopped part-way: the loader
// copies its template for every thread that starts later, so it must never be unmapped.
bool repairLibraryTls(HMODULE library);
