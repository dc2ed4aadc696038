// Whether memory may be read or written, asked of the system before touching structures that
// belong to someone else (the loader's records and lists, other threads' environment blocks),
// so that a wrong pointer among them makes a check fail instead of the process.
#pragma once

#include <stddef.h>

// True when every byte of [address, address + size) is committed and readable.
bool isReadableMemory(const void* address, size_t size);
// True when every byte of [address, address + size) is committed, readable and writable.
bool isWritableMemory(const void* address, size_t size);
