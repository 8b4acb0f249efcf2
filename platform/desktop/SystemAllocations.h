#pragma once

// fontconfig keeps caches for the life of the process, which the leak checker would report at
// exit. What it allocates while a SystemAllocations lives is not counted.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
namespace platform {
using SystemAllocations = __lsan::ScopedDisabler;
}
#else
namespace platform {
// A scope like the other, so that holding one is not an unused variable.
struct SystemAllocations {
  SystemAllocations() {}
  ~SystemAllocations() {}
};
}  // namespace platform
#endif
