// The standard library's own heap, one per image, so no allocation crosses an image boundary.
#pragma once

#include <stddef.h>

void heapStart();
void heapStop();
void* heapAllocate(size_t size);
void heapRelease(void* block);
