#include "platform/desktop/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  constexpr int LARGE_BLOCK = 256 * 1024;
  // Naming the bound also keeps the library from raising it.
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}  // namespace platform
