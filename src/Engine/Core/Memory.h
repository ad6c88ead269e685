#pragma once

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Orvane::Engine {

/// Hands back to the system the pages that freed blocks leave all through the C library's heaps, which it would
/// otherwise keep.
inline void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Orvane::Engine
