// This image's TLS index slot, callback list and PE TLS directory.
//
// They lie together and in this order in writable data: the ".data$tls_N" suffixes make the
// linker place the three directly behind one another. The linker points data directory 9
// at _tls_used.
#pragma once

#include <stdint.h>
#include <windows.h>

extern "C" {
// The image's TLS index: 0 in the file, set by the loader (or by the runtime's repair).
extern volatile uint32_t _tls_index __attribute__((section(".data$tls_1")));
// No TLS callbacks: the list holds only its terminating null.
extern PIMAGE_TLS_CALLBACK tlsCallbacks[1] __attribute__((section(".data$tls_2")));
extern IMAGE_TLS_DIRECTORY32 _tls_used __attribute__((section(".data$tls_3")));
}
