// The loader's records of the modules loaded in this process (LDR_DATA_TABLE_ENTRY of 32-bit
// Windows), kept in its list of loaded modules, which the process environment block leads to.
// Only the fields the runtime relies on are named; their offsets are those of the 32-bit
// loaders of the NT 5 era, and Wine's loader keeps them at the same places.
#pragma once

#include <stdint.h>
#include <windows.h>

struct LoaderRecord {
    LIST_ENTRY inLoadOrderLinks;
    LIST_ENTRY inMemoryOrderLinks;
    LIST_ENTRY inInitializationOrderLinks;
    void* dllBase;  // the module handle
    void* entryPoint;
    uint32_t sizeOfImage;
    uint8_t fullDllName[8];  // UNICODE_STRING
    uint8_t baseDllName[8];
    uint32_t flags;
    // 0xFFFF: the module is never unloaded.
    volatile uint16_t loadCount;
    // Loaders that set up implicit TLS only at process start leave it 0 in a module loaded
    // later, and mark a module whose TLS they have set up with 0xFFFF.
    volatile uint16_t tlsIndex;
};

static_assert(__builtin_offsetof(LoaderRecord, dllBase) == 0x18);
static_assert(__builtin_offsetof(LoaderRecord, sizeOfImage) == 0x20);
static_assert(__builtin_offsetof(LoaderRecord, flags) == 0x34);
static_assert(__builtin_offsetof(LoaderRecord, loadCount) == 0x38);
static_assert(__builtin_offsetof(LoaderRecord, tlsIndex) == 0x3A);

// The loader's data (PEB_LDR_DATA) that the process environment block points at, or null
// when that pointer can't be read.
const void* loaderData();

// The record of the module whose handle (base address) this is, found in the load-order list.
// Null when the list has no such record, or when the list can't be walked safely: a link
// that can't be read, a back link that doesn't match, or no end in sight.
LoaderRecord* findLoaderRecord(const void* moduleBase);

// The record of the module whose image holds this address; null likewise.
LoaderRecord* findLoaderRecordContaining(const void* address);
