// The compiler emits calls to these for block copies and clears, so every image needs them.
#include <string.h>

extern "C" void* memcpy(void* destination, const void* source, size_t size)
{
    auto* to = static_cast<unsigned char*>(destination);
    auto* from = static_cast<const unsigned char*>(source);
    while (size-- > 0)
        *to++ = *from++;
    return destination;
}

extern "C" void* memmove(void* destination, const void* source, size_t size)
{
    auto* to = static_cast<unsigned char*>(destination);
    auto* from = static_cast<const unsigned char*>(source);
    // A forward copy is right unless the destination starts inside the source. With to = from + 2
    // and size 5, it would overwrite byte 2 before reading it. Overlap with to below from relies
    // on the memcpy above going upwards byte by byte.
    if (to <= from || to >= from + size)
        return memcpy(destination, source, size);
    // The test lowers size before the body uses it, so size 5 copies bytes 4 down to 0.
    while (size-- > 0)
        to[size] = from[size];
    return destination;
}

extern "C" void* memset(void* destination, int value, size_t size)
{
    auto* to = static_cast<unsigned char*>(destination);
    // Only the low 8 bits of value are stored.
    while (size-- > 0)
        *to++ = static_cast<unsigned char>(value);
    return destination;
}

extern "C" int memcmp(const void* left, const void* right, size_t size)
{
    auto* a = static_cast<const unsigned char*>(left);
    auto* b = static_cast<const unsigned char*>(right);
    // Bytes compare as unsigned, so 0x80 ranks above 0x7F; size 0 compares equal.
    for (; size > 0; --size, ++a, ++b)
        if (*a != *b)
            return *a < *b ? -1 : 1;
    return 0;
}

extern "C" size_t strlen(const char* text)
{
    size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}
