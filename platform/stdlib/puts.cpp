/*
 * Puts the text and its newline under one hold of the lock, trying the newline even when the text
 * failed.
 */
#include "platform/stdlib/stream.h"

#include <stdio.h>
#include <string.h>

extern "C" int puts(const char* text)
{
    streamLock(&standardOutput);
    bool ok = streamPut(&standardOutput, text, strlen(text));
    ok = streamPut(&standardOutput, "\n", 1) && ok;
    streamUnlock(&standardOutput);
    return ok ? 0 : -1;
}
