/*
 * Measures the string with strlen; the text points at the caller's characters, which must outlive
 * it.
 */
#include "platform/runtime/text.h"

#include <string.h>

Text textOf(const char* zeroTerminated)
{
    return Text{static_cast<uint32_t>(strlen(zeroTerminated)), zeroTerminated};
}
