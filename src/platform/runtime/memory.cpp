/*
 * Tunes the C heap through glibc's own calls, and does nothing on other C libraries.
 */
#include "platform/runtime/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fangrove {

void KeepHeapSmall() {
#ifdef __GLIBC__
    constexpr int largeBlock = 256 * 1024;
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace fangrove
