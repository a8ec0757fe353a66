// How the process keeps the memory it frees.
#pragma once

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

// Laying out a page copies its text at every nesting level and frees the copies when the
// page is done. glibc gives freed memory at the top of the heap back to the kernel at
// once, so the next page faults all of it in again, which on deeply nested pages costs
// more than the layout itself. Some padding kept at the top of the heap avoids that.
inline void KeepHeapPadding() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace platform
