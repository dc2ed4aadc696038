#include "platform/runtime/tls_repair.h"

#include "platform/runtime/checked_memory.h"
#include "platform/runtime/image_headers.h"
#include "platform/runtime/legacy_tls_list.h"
#include "platform/runtime/loader_records.h"
#include "platform/runtime/thread_state.h"
#include "platform/runtime/thread_tls_arrays.h"
#include "platform/runtime/threads_without_tls_entry.h"
#include "tls_report/tls_access.h"
#include "tls_report/tls_directory.h"
#include "tls_report/tls_template.h"

#include <stdlib.h>

// The loader's entry names what the library's TLS directory names, taken from the parts
// themselves: the template from marker to marker, the index slot, the callback list, no zero
// fill. Its Characteristics field is the loader's: it gets the index on entering.
static IMAGE_TLS_DIRECTORY32 libraryTlsDirectory()
{
    return IMAGE_TLS_DIRECTORY32{
        reinterpret_cast<DWORD>(&tlsSection.tlsTemplate),
        reinterpret_cast<DWORD>(&tlsSection.endMarker),
        reinterpret_cast<DWORD>(&_tls_index),
        reinterpret_cast<DWORD>(&tlsCallbacks[0]),
        0,
        0,
    };
}

// Whether the loader set the library up under index 0: the calling thread's entry 0 is then a
// copy of the library's template, whose first word holds the template's address.
static bool ownBlockAtEntryZero()
{
    uint8_t** array = currentTlsArray();
    return array != nullptr && isOwnTlsBlock(tlsBlockAt(array, 0));
}

// The record must be the library's as its own headers describe it, and writable.
static bool recordChecksOut(const LoaderRecord* record, HMODULE library)
{
    const IMAGE_NT_HEADERS32* headers = imageHeaders(library);
    return headers != nullptr && record->sizeOfImage == headers->OptionalHeader.SizeOfImage
        && isWritableMemory(const_cast<LoaderRecord*>(record), sizeof(*record));
}

enum class SetUp { complete, partWay, notEntered };

// Steps 4 to 6, once every check has passed and everything is allocated.
static SetUp setUpLibraryTls(LoaderRecord* record, const LegacyTlsList& list, LegacyTlsEntry* entry,
                             NewThreadTlsList* threads, uint32_t index)
{
    if (!enterLegacyTlsEntry(list, entry, index))
        return SetUp::notEntered;
    _tls_index = index;
    uint32_t installed = installNewThreadTls(threads, index);
    // The threads step 5 didn't reach keep arrays that end before the entry.
    for (uint32_t i = installed; i < threads->count; ++i) {
        rememberThreadWithoutTlsEntry(threads->threads[i].threadId);
        releaseForLoader(threads->threads[i].array);
        releaseForLoader(threads->threads[i].block);
    }
    // Pinned whatever step 5 gave: the loader's list now names the library's template.
    record->tlsIndex = 0xFFFF;
    record->loadCount = 0xFFFF;
    return installed == threads->count ? SetUp::complete : SetUp::partWay;
}

bool repairLibraryTls(HMODULE library)
{
    // Step 1.
    if (_tls_index != 0 || ownBlockAtEntryZero())
        return true;
    // Step 2.
    LoaderRecord* record = findLoaderRecord(library);
    if (record == nullptr)
        return false;
    // Step 3.
    if (record->tlsIndex != 0)
        return true;

    // What steps 4 to 6 rely on, checked; what they need, allocated. The count is read once:
    // the arrays are made for it, and the entry goes in only while it still holds.
    LegacyTlsList list;
    if (!recordChecksOut(record, library) || !findLegacyTlsList(&list, &_tls_index))
        return false;
    uint32_t index = *list.count;
    auto entry = static_cast<LegacyTlsEntry*>(allocateForLoader(sizeof(LegacyTlsEntry)));
    if (entry == nullptr)
        return false;
    entry->directory = libraryTlsDirectory();
    NewThreadTlsList threads;
    if (!makeNewThreadTls(&threads, index)) {
        releaseForLoader(entry);
        return false;
    }
    SetUp setUp = setUpLibraryTls(record, list, entry, &threads, index);
    if (setUp == SetUp::notEntered) {
        releaseNewThreadTls(&threads);
        releaseForLoader(entry);
        return false;
    }
    // The installed arrays and blocks belong to their threads now, and so to the loader.
    forgetNewThreadTls(&threads);
    return setUp == SetUp::complete;
}
