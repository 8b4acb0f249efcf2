#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace java::lang {

// The process: its memory figures, in bytes, and its end.
class JRuntime {
 public:
  static Ptr<JRuntime> GetRuntime();

  // At once: other threads are still running, so nothing is unwound or destroyed.
  [[noreturn]] void Exit(int status) const;
  int64_t FreeMemory() const;
  int64_t TotalMemory() const;
  // Memory is freed as soon as it is let go, so there is nothing to collect.
  void Gc() const {}
};

}  // namespace java::lang
