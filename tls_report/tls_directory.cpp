#include "tls_report/tls_directory.h"

#include "tls_report/tls_template.h"

extern "C" {

volatile uint32_t _tls_index = 0;

// Only the loader reads the callback list and the directory: "used" keeps them through the
// link-time optimisation, which sees no reader.
__attribute__((used)) PIMAGE_TLS_CALLBACK tlsCallbacks[1] = {nullptr};

// The raw-data range runs from the start marker to the end marker: the 128-byte template.
__attribute__((used)) IMAGE_TLS_DIRECTORY32 _tls_used = {
    reinterpret_cast<DWORD>(&tlsSection.tlsTemplate),
    reinterpret_cast<DWORD>(&tlsSection.endMarker),
    reinterpret_cast<DWORD>(&_tls_index),
    reinterpret_cast<DWORD>(&tlsCallbacks[0]),
    0,
    0,
};
}
