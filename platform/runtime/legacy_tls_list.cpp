#include "platform/runtime/legacy_tls_list.h"

#include "platform/runtime/checked_memory.h"
#include "platform/runtime/image_headers.h"
#include "platform/runtime/loader_records.h"

// The two globals as they lie in the loader's data.
struct LegacyTlsGlobals {
    LIST_ENTRY head;
    volatile uint32_t count;
};

// More modules with implicit TLS than any process has; a longer list is taken as damaged.
static constexpr uint32_t maxTlsModules = 1024;
// No heap block lies in the first 64 KB of the address space.
static constexpr uintptr_t lowestHeapAddress = 0x10000;

struct ImageRange {
    uintptr_t start;
    uintptr_t end;

    bool holds(const void* address) const
    {
        auto at = reinterpret_cast<uintptr_t>(address);
        return at >= start && at < end;
    }
};

static bool sameDirectory(const IMAGE_TLS_DIRECTORY32& copy, const IMAGE_TLS_DIRECTORY32& own)
{
    return copy.StartAddressOfRawData == own.StartAddressOfRawData && copy.EndAddressOfRawData == own.EndAddressOfRawData
        && copy.AddressOfIndex == own.AddressOfIndex && copy.AddressOfCallBacks == own.AddressOfCallBacks
        && copy.SizeOfZeroFill == own.SizeOfZeroFill;
}

// Entry `index` of the list: a copy of the TLS directory of a loaded module whose index slot
// holds that index, with the index in the copy's Characteristics.
static bool isEntryOfLoadedModule(const LegacyTlsEntry& entry, uint32_t index, const volatile uint32_t* newIndexSlot)
{
    const IMAGE_TLS_DIRECTORY32& copy = entry.directory;
    auto indexSlot = reinterpret_cast<const volatile uint32_t*>(copy.AddressOfIndex);
    if (copy.Characteristics != index || copy.StartAddressOfRawData > copy.EndAddressOfRawData)
        return false;
    if (indexSlot == newIndexSlot || !isReadableMemory(const_cast<const uint32_t*>(indexSlot), sizeof(uint32_t))
        || *indexSlot != index)
        return false;
    const LoaderRecord* module = findLoaderRecordContaining(const_cast<const uint32_t*>(indexSlot));
    if (module == nullptr)
        return false;
    const IMAGE_TLS_DIRECTORY32* own = imageTlsDirectory(module->dllBase);
    return own != nullptr && sameDirectory(copy, *own);
}

// Whether the loader's globals can lie here: a list that isn't empty (an empty list looks
// like any other list head of the loader's) whose entries live outside the loader's image
// and check out one by one, closed by matching links, and a count equal to its length.
static bool isLegacyTlsGlobals(const LegacyTlsGlobals& globals, const ImageRange& loaderImage,
                               const volatile uint32_t* newIndexSlot)
{
    const LIST_ENTRY* head = &globals.head;
    const LIST_ENTRY* link = head->Flink;
    // The cheap tests first: most words of the loader's data are no such link.
    auto first = reinterpret_cast<uintptr_t>(link);
    if (link == head || first < lowestHeapAddress || first % alignof(LegacyTlsEntry) != 0 || loaderImage.holds(link))
        return false;
    const LIST_ENTRY* previous = head;
    uint32_t length = 0;
    while (link != head) {
        if (length == maxTlsModules || loaderImage.holds(link) || !isWritableMemory(link, sizeof(LegacyTlsEntry))
            || link->Blink != previous)
            return false;
        if (!isEntryOfLoadedModule(*reinterpret_cast<const LegacyTlsEntry*>(link), length, newIndexSlot))
            return false;
        previous = link;
        link = link->Flink;
        ++length;
    }
    return head->Blink == previous && globals.count == length;
}

// The part of a section that the image maps: its size rounded up to whole section
// alignments, within the image.
static ImageRange mappedSection(const IMAGE_SECTION_HEADER& section, const IMAGE_NT_HEADERS32& headers, uintptr_t base)
{
    uint32_t alignment = headers.OptionalHeader.SectionAlignment;
    uint32_t imageSize = headers.OptionalHeader.SizeOfImage;
    uint32_t start = section.VirtualAddress;
    uint32_t size = section.Misc.VirtualSize != 0 ? section.Misc.VirtualSize : section.SizeOfRawData;
    if (alignment == 0 || start >= imageSize)
        return {0, 0};
    uint32_t end = size < imageSize - start ? start + size : imageSize;
    uint32_t alignedEnd = end + (alignment - end % alignment) % alignment;
    if (alignedEnd < end || alignedEnd > imageSize)
        alignedEnd = imageSize;
    return {base + start, base + alignedEnd};
}

bool findLegacyTlsList(LegacyTlsList* list, const volatile uint32_t* newIndexSlot)
{
    // The loader's image is the one that holds its data, which the process environment block
    // points at.
    const LoaderRecord* loader = findLoaderRecordContaining(loaderData());
    if (loader == nullptr)
        return false;
    const IMAGE_NT_HEADERS32* headers = imageHeaders(loader->dllBase);
    if (headers == nullptr)
        return false;
    auto base = reinterpret_cast<uintptr_t>(loader->dllBase);
    ImageRange loaderImage{base, base + loader->sizeOfImage};

    LegacyTlsGlobals* found = nullptr;
    const IMAGE_SECTION_HEADER* sections = imageSections(headers);
    for (uint32_t i = 0; i < headers->FileHeader.NumberOfSections; ++i) {
        if ((sections[i].Characteristics & IMAGE_SCN_MEM_WRITE) == 0)
            continue;
        ImageRange range = mappedSection(sections[i], *headers, base);
        if (range.end - range.start < sizeof(LegacyTlsGlobals)
            || !isReadableMemory(reinterpret_cast<const void*>(range.start), range.end - range.start))
            continue;
        for (uintptr_t at = range.start; at <= range.end - sizeof(LegacyTlsGlobals); at += sizeof(uint32_t)) {
            auto globals = reinterpret_cast<LegacyTlsGlobals*>(at);
            if (!isLegacyTlsGlobals(*globals, loaderImage, newIndexSlot))
                continue;
            // Two places that both look right: neither can be trusted.
            if (found != nullptr)
                return false;
            found = globals;
        }
    }
    if (found == nullptr)
        return false;
    list->head = &found->head;
    list->count = &found->count;
    return true;
}

bool isLegacyTlsArray(uint8_t* const* array, uint32_t count)
{
    HANDLE heap = GetProcessHeap();
    // HeapSize is only defined for a block of the heap, which HeapValidate makes sure of.
    return array != nullptr && heap != nullptr && HeapValidate(heap, 0, array) && HeapSize(heap, 0, array) == count * sizeof(uint8_t*);
}

void* allocateForLoader(size_t size)
{
    HANDLE heap = GetProcessHeap();
    return heap != nullptr ? HeapAlloc(heap, 0, size) : nullptr;
}

void releaseForLoader(void* memory)
{
    if (memory != nullptr)
        HeapFree(GetProcessHeap(), 0, memory);
}

bool enterLegacyTlsEntry(const LegacyTlsList& list, LegacyTlsEntry* entry, uint32_t index)
{
    // The arrays were made for `index` earlier entries: a count that has moved since means
    // another module came in, and the arrays are too short for it.
    if (*list.count != index)
        return false;
    // The entry is complete before it is linked in, and linked in before the count says so.
    entry->directory.Characteristics = index;
    LIST_ENTRY* last = list.head->Blink;
    entry->links.Flink = list.head;
    entry->links.Blink = last;
    last->Flink = &entry->links;
    list.head->Blink = &entry->links;
    *list.count = index + 1;
    return true;
}
