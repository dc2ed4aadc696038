#include "platform/runtime/legacy_tls_list.h"

#include "platform/runtime/checked_memory.h"
#include "platform/runtime/image_headers.h"
#include "platform/runtime/loader_records.h"

// More modules with implicit TLS than any process has; a longer list is taken as damaged.
static constexpr uint32_t maxTlsModules = 1024;
// No heap block lies in the first 64 KB of the address space.
static constexpr uintptr_t lowestHeapAddress = 0x10000;
// How far from a place naming the list head the loader's code is searched for the words it
// names along with it: the length of one of the loader's routines that works with both, such
// as the one that sizes a new thread's TLS array by the count and fills it from the list.
static constexpr uint32_t evidenceReach = 256;
// The most sections the loader maps for an image.
static constexpr uint32_t maxImageSections = 96;

struct LoaderImage {
    const void* base;
    const IMAGE_NT_HEADERS32* headers;
    ImageRange image;
};

// The sections of the loader's image of one kind, writable data or code.
struct SectionRanges {
    ImageRange ranges[maxImageSections];
    uint32_t count;

    // Whether [address, address + size) lies inside one of them.
    bool holds(uintptr_t address, uint32_t size) const
    {
        for (uint32_t i = 0; i < count; ++i)
            if (ranges[i].holds(address) && ranges[i].end - address >= size)
                return true;
        return false;
    }
};

// The loader's image is the one that holds its data, which the process environment block
// points at.
static bool findLoaderImage(LoaderImage* loader)
{
    const LoaderRecord* record = findLoaderRecordContaining(loaderData());
    if (record == nullptr)
        return false;
    const IMAGE_NT_HEADERS32* headers = imageHeaders(record->dllBase);
    if (headers == nullptr)
        return false;
    auto base = reinterpret_cast<uintptr_t>(record->dllBase);
    *loader = LoaderImage{record->dllBase, headers, ImageRange{base, base + record->sizeOfImage}};
    return true;
}

// The sections with any of the characteristics given. False when one of them can't be read
// whole: what it holds could make the others' evidence point two ways.
static bool sectionsWith(const LoaderImage& loader, DWORD characteristics, SectionRanges* found)
{
    found->count = 0;
    const IMAGE_SECTION_HEADER* sections = imageSections(loader.headers);
    for (uint32_t i = 0; i < loader.headers->FileHeader.NumberOfSections; ++i) {
        if ((sections[i].Characteristics & characteristics) == 0)
            continue;
        ImageRange range = mappedSection(sections[i], *loader.headers, loader.base);
        if (range.end == range.start)
            continue;
        if (found->count == maxImageSections
            || !isReadableMemory(reinterpret_cast<const void*>(range.start), range.end - range.start))
            return false;
        found->ranges[found->count++] = range;
    }
    return true;
}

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

// Whether the list head can lie here: a list that isn't empty (an empty list looks like any
// other list head of the loader's) whose entries live outside the loader's image and check
// out one by one, closed by matching links. Gives the list's length.
static bool isLegacyTlsListHead(const LIST_ENTRY* head, const ImageRange& loaderImage,
                                const volatile uint32_t* newIndexSlot, uint32_t* length)
{
    const LIST_ENTRY* link = head->Flink;
    // The cheap tests first: most words of the loader's data are no such link.
    auto first = reinterpret_cast<uintptr_t>(link);
    if (link == head || first < lowestHeapAddress || first % alignof(LegacyTlsEntry) != 0 || loaderImage.holds(link))
        return false;
    const LIST_ENTRY* previous = head;
    uint32_t entries = 0;
    while (link != head) {
        if (entries == maxTlsModules || loaderImage.holds(link) || !isWritableMemory(link, sizeof(LegacyTlsEntry))
            || link->Blink != previous)
            return false;
        if (!isEntryOfLoadedModule(*reinterpret_cast<const LegacyTlsEntry*>(link), entries, newIndexSlot))
            return false;
        previous = link;
        link = link->Flink;
        ++entries;
    }
    *length = entries;
    return head->Blink == previous;
}

// The one place in the loader's writable data that holds a list which checks out; null when
// there is none, or more than one, since then neither can be trusted.
static LIST_ENTRY* findListHead(const LoaderImage& loader, const SectionRanges& data, const volatile uint32_t* newIndexSlot,
                                uint32_t* length)
{
    LIST_ENTRY* found = nullptr;
    for (uint32_t i = 0; i < data.count; ++i) {
        const ImageRange& range = data.ranges[i];
        for (uintptr_t at = range.start; range.end - at >= sizeof(LIST_ENTRY); at += sizeof(uint32_t)) {
            auto head = reinterpret_cast<LIST_ENTRY*>(at);
            uint32_t entries = 0;
            if (!isLegacyTlsListHead(head, loader.image, newIndexSlot, &entries))
                continue;
            if (found != nullptr)
                return nullptr;
            found = head;
            *length = entries;
        }
    }
    return found;
}

// 32-bit x86 code names a global by its absolute address, a 4-byte little-endian operand at
// any byte offset.
static uint32_t operandAt(uintptr_t at)
{
    auto bytes = reinterpret_cast<const uint8_t*>(at);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

struct CountSearch {
    const SectionRanges& data;
    uintptr_t head;
    uint32_t length;
    uintptr_t found;
    bool twoWays;
};

// Takes every word of the loader's data that the code in [from, to) names, apart from the
// head's own two, and that holds the list's length.
static void takeCountsNamedIn(uintptr_t from, uintptr_t to, CountSearch* search)
{
    for (uintptr_t at = from; to - at >= sizeof(uint32_t); ++at) {
        uint32_t word = operandAt(at);
        if (word % sizeof(uint32_t) != 0 || word == search->head || word == search->head + sizeof(void*)
            || !search->data.holds(word, sizeof(uint32_t)))
            continue;
        if (*reinterpret_cast<const volatile uint32_t*>(word) != search->length)
            continue;
        if (search->found != 0 && search->found != word)
            search->twoWays = true;
        search->found = word;
    }
}

// The count: the one word of the loader's data, holding the list's length, that the loader's
// code names near a place where it names the list head (its first or its last link). Null
// when the code names none such, or more than one.
static volatile uint32_t* findCount(const SectionRanges& code, const SectionRanges& data, const LIST_ENTRY* head,
                                    uint32_t length)
{
    CountSearch search{data, reinterpret_cast<uintptr_t>(head), length, 0, false};
    for (uint32_t i = 0; i < code.count; ++i) {
        const ImageRange& range = code.ranges[i];
        for (uintptr_t at = range.start; range.end - at >= sizeof(uint32_t); ++at) {
            uint32_t word = operandAt(at);
            if (word != search.head && word != search.head + sizeof(void*))
                continue;
            uintptr_t from = at - range.start > evidenceReach ? at - evidenceReach : range.start;
            uintptr_t to = range.end - at > sizeof(uint32_t) + evidenceReach ? at + sizeof(uint32_t) + evidenceReach : range.end;
            takeCountsNamedIn(from, to, &search);
        }
    }
    return search.twoWays ? nullptr : reinterpret_cast<volatile uint32_t*>(search.found);
}

bool findLegacyTlsList(LegacyTlsList* list, const volatile uint32_t* newIndexSlot)
{
    LoaderImage loader;
    SectionRanges data;
    SectionRanges code;
    if (!findLoaderImage(&loader) || !sectionsWith(loader, IMAGE_SCN_MEM_WRITE, &data)
        || !sectionsWith(loader, IMAGE_SCN_MEM_EXECUTE, &code))
        return false;
    uint32_t length = 0;
    LIST_ENTRY* head = findListHead(loader, data, newIndexSlot, &length);
    if (head == nullptr)
        return false;
    volatile uint32_t* count = findCount(code, data, head, length);
    if (count == nullptr)
        return false;
    list->head = head;
    list->count = count;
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
