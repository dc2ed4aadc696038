// The threads whose TLS arrays a repair of this library's TLS stopped short of. Their arrays
// end before the library's entry, so nothing may read the entry at _tls_index there; every
// other thread, including each one that starts later, has the entry.
#pragma once

#include <windows.h>

// True unless the calling thread is one that a repair stopped short of; always true when no
// repair has stopped part-way.
bool callingThreadHasOwnTlsEntry();

// Called by the repair when it stops part-way, for each thread that got no new array.
void rememberThreadWithoutTlsEntry(DWORD threadId);
