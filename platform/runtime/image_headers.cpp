#include "platform/runtime/image_headers.h"

#include "platform/runtime/checked_memory.h"

// Far beyond any linker's choice; it keeps a damaged e_lfanew from pointing anywhere.
static constexpr LONG maxNtHeadersOffset = 0x10000;

const IMAGE_NT_HEADERS32* imageHeaders(const void* base)
{
    auto dos = static_cast<const IMAGE_DOS_HEADER*>(base);
    if (!isReadableMemory(dos, sizeof(*dos)) || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return nullptr;
    // e_lfanew is signed, so zero and negative offsets are refused too.
    if (dos->e_lfanew <= 0 || dos->e_lfanew > maxNtHeadersOffset)
        return nullptr;
    auto headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(static_cast<const uint8_t*>(base) + dos->e_lfanew);
    if (!isReadableMemory(headers, sizeof(*headers)) || headers->Signature != IMAGE_NT_SIGNATURE
        || headers->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        return nullptr;
    size_t sectionTableSize = headers->FileHeader.NumberOfSections * sizeof(IMAGE_SECTION_HEADER);
    // An image without sections passes; the explicit size test is needed because isReadableMemory
    // refuses an empty range.
    if (sectionTableSize > 0 && !isReadableMemory(imageSections(headers), sectionTableSize))
        return nullptr;
    return headers;
}

const IMAGE_TLS_DIRECTORY32* imageTlsDirectory(const void* base)
{
    const IMAGE_NT_HEADERS32* headers = imageHeaders(base);
    // The TLS entry has index 9, so the directory array must have at least 10 entries.
    if (headers == nullptr || headers->OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_TLS)
        return nullptr;
    const IMAGE_DATA_DIRECTORY& entry = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (entry.VirtualAddress == 0 || entry.Size < sizeof(IMAGE_TLS_DIRECTORY32))
        return nullptr;
    DWORD imageSize = headers->OptionalHeader.SizeOfImage;
    // Subtracting from the image size avoids a sum that could wrap. With a size of 0x5000 and a
    // 0x18-byte directory, 0x4FE8 is the last offset accepted.
    if (imageSize < sizeof(IMAGE_TLS_DIRECTORY32) || entry.VirtualAddress > imageSize - sizeof(IMAGE_TLS_DIRECTORY32))
        return nullptr;
    auto directory = reinterpret_cast<const IMAGE_TLS_DIRECTORY32*>(static_cast<const uint8_t*>(base) + entry.VirtualAddress);
    return isReadableMemory(directory, sizeof(*directory)) ? directory : nullptr;
}

ImageRange mappedSection(const IMAGE_SECTION_HEADER& section, const IMAGE_NT_HEADERS32& headers, const void* base)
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
    auto at = reinterpret_cast<uintptr_t>(base);
    return {at + start, at + alignedEnd};
}
