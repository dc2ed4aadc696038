// The TLS template every image lays out itself at the start of its ".tls" section.
//
//   offset   0  start marker: a word holding its own address, then 12 zero bytes
//   offset  16  tlsVar, the image's thread-local variable, with the build's initial value
//   offset  32  the runtime's share: its per-thread state, zero in the template
//   offset 128  end marker: a word holding its own address, outside the template
//
// The TLS directory's raw-data range runs from the start marker to the end marker, so the
// loader copies exactly the 128 template bytes into each thread's block.
#pragma once

#include <stdint.h>

constexpr uint32_t tlsTemplateSize = 128;
constexpr uint32_t tlsVarOffset = 16;
constexpr uint32_t tlsRuntimeShareOffset = 32;
constexpr uint32_t tlsRuntimeShareSize = tlsTemplateSize - tlsRuntimeShareOffset;
constexpr uint32_t tlsSectionSize = 512;

struct TlsTemplate {
    const void* startMarker;
    uint32_t startMarkerRest[3];
    int32_t tlsVar;
    uint32_t unused[3];
    uint8_t runtimeShare[tlsRuntimeShareSize];
};

struct TlsSection {
    TlsTemplate tlsTemplate;
    const void* endMarker;
    uint8_t rest[tlsSectionSize - tlsTemplateSize - sizeof(const void*)];
};

static_assert(sizeof(TlsTemplate) == tlsTemplateSize);
static_assert(__builtin_offsetof(TlsTemplate, tlsVar) == tlsVarOffset);
static_assert(__builtin_offsetof(TlsTemplate, runtimeShare) == tlsRuntimeShareOffset);
static_assert(__builtin_offsetof(TlsSection, endMarker) == tlsTemplateSize);
static_assert(sizeof(TlsSection) == tlsSectionSize);

// Both markers hold their own image address; base relocations keep them right after a rebase.
constexpr TlsSection makeTlsSection(const TlsSection* self, int32_t tlsVarInitialValue)
{
    return TlsSection{
        TlsTemplate{&self->tlsTemplate, {}, tlsVarInitialValue, {}, {}},
        &self->endMarker,
        {},
    };
}

// The image's ".tls" section, defined by its main module:
//     constinit TlsSection tlsSection = makeTlsSection(&tlsSection, TLS_VAR_VALUE);
// It is compiled into the section "tlstmpl", which the link merges into ".tls": lld writes
// the alignment of input sections named ".tls" into the TLS directory's characteristics,
// which must stay 0.
#define TLS_SECTION_ATTRIBUTE __attribute__((section("tlstmpl")))
extern "C" TlsSection tlsSection TLS_SECTION_ATTRIBUTE;


