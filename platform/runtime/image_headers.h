// The headers of an image mapped in this process, read with every field checked first: the
// images looked at are found through the loader's records and are not this module's own.
#pragma once

#include <stdint.h>
#include <windows.h>

// The image's NT headers (PE32), or null when the memory at base doesn't hold a PE32 image
// whose headers and section table can be read.
const IMAGE_NT_HEADERS32* imageHeaders(const void* base);

// The image's TLS directory, or null when it has none or the one named lies outside the image.
const IMAGE_TLS_DIRECTORY32* imageTlsDirectory(const void* base);

// The sections that follow the NT headers; their number is headers->FileHeader.NumberOfSections.
inline const IMAGE_SECTION_HEADER* imageSections(const IMAGE_NT_HEADERS32* headers)
{
    return IMAGE_FIRST_SECTION(headers);
}

// A range of addresses [start, end) in an image mapped in this process.
struct ImageRange {
    uintptr_t start;
    uintptr_t end;

    bool holds(uintptr_t address) const { return address >= start && address < end; }
    bool holds(const void* address) const { return holds(reinterpret_cast<uintptr_t>(address)); }
};

// The part of a section that the image at base maps: its size rounded up to whole section
// alignments, within the image; empty ({0, 0}) for a section outside the image.
ImageRange mappedSection(const IMAGE_SECTION_HEADER& section, const IMAGE_NT_HEADERS32& headers, const void* base);
