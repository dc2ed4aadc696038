/*
 * Answers whether a whole address range can be read or written by asking VirtualQuery about it
 * region by region. Both public checks share one walk and differ only in the set of protections
 * they accept.
 */
#include "platform/runtime/checked_memory.h"

#include <stdint.h>
#include <windows.h>

static constexpr DWORD readableProtections = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ
    | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
// Copy-on-write pages count as writable: a write succeeds and gives the process its own copy.
static constexpr DWORD writableProtections = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE
    | PAGE_EXECUTE_WRITECOPY;

// Walks the regions that cover the range; each must be committed, without guard pages, and
// have one of the protections asked for.
static bool hasProtection(const void* address, size_t size, DWORD protections)
{
    uintptr_t start = reinterpret_cast<uintptr_t>(address);
    // An empty range fails, as does one whose end wraps past the top of the address space.
    if (address == nullptr || size == 0 || start + size < start)
        return false;
    uintptr_t end = start + size;
    for (uintptr_t at = start; at < end;) {
        MEMORY_BASIC_INFORMATION region;
        if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof(region)) != sizeof(region))
            return false;
        if (region.State != MEM_COMMIT || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0
            || (region.Protect & protections) == 0)
            return false;
        // For 0x20 bytes at 0x1FF0, a region ending at 0x2000 leaves 0x10 bytes for a second
        // query.
        uintptr_t regionEnd = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (regionEnd <= at)
            return false;
        at = regionEnd;
    }
    return true;
}

bool isReadableMemory(const void* address, size_t size)
{
    return hasProtection(address, size, readableProtections);
}

bool isWritableMemory(const void* address, size_t size)
{
    return hasProtection(address, size, writableProtections);
}
