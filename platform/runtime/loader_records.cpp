#include "platform/runtime/loader_records.h"

#include "platform/runtime/checked_memory.h"

// Offsets in the 32-bit process environment block and in the loader's data.
static constexpr uint32_t pebLoaderDataOffset = 0x0C;
static constexpr uint32_t loaderDataLoadOrderListOffset = 0x0C;
// More modules than any process loads; a list longer than this is taken as damaged.
static constexpr uint32_t maxLoadedModules = 4096;

static const uint8_t* processEnvironmentBlock()
{
    const uint8_t* peb;
    asm volatile("movl %%fs:0x30, %0" : "=r"(peb));
    return peb;
}

const void* loaderData()
{
    const uint8_t* peb = processEnvironmentBlock();
    if (!isReadableMemory(peb + pebLoaderDataOffset, sizeof(void*)))
        return nullptr;
    return *reinterpret_cast<const void* const*>(peb + pebLoaderDataOffset);
}

// Walks the load-order list and returns the first record that matches. Every link is read
// only once it is known to be readable, and must be matched by its successor's back link.
static LoaderRecord* findRecord(bool (*matches)(const LoaderRecord& record, const void* what), const void* what)
{
    auto data = static_cast<const uint8_t*>(loaderData());
    if (data == nullptr || !isReadableMemory(data + loaderDataLoadOrderListOffset, sizeof(LIST_ENTRY)))
        return nullptr;
    auto head = reinterpret_cast<const LIST_ENTRY*>(data + loaderDataLoadOrderListOffset);
    const LIST_ENTRY* previous = head;
    const LIST_ENTRY* link = head->Flink;
    for (uint32_t steps = 0; link != head; ++steps) {
        if (steps == maxLoadedModules || !isReadableMemory(link, sizeof(LoaderRecord)) || link->Blink != previous)
            return nullptr;
        // inLoadOrderLinks is the record's first field.
        auto record = reinterpret_cast<LoaderRecord*>(const_cast<LIST_ENTRY*>(link));
        if (matches(*record, what))
            return record;
        previous = link;
        link = link->Flink;
    }
    return nullptr;
}

static bool hasBase(const LoaderRecord& record, const void* base)
{
    return record.dllBase == base;
}

static bool holdsAddress(const LoaderRecord& record, const void* address)
{
    auto at = reinterpret_cast<uintptr_t>(address);
    auto base = reinterpret_cast<uintptr_t>(record.dllBase);
    return at >= base && at - base < record.sizeOfImage;
}

LoaderRecord* findLoaderRecord(const void* moduleBase)
{
    return moduleBase != nullptr ? findRecord(hasBase, moduleBase) : nullptr;
}

LoaderRecord* findLoaderRecordContaining(const void* address)
{
    return findRecord(holdsAddress, address);
}
