#pragma once

#include <mutex>

#include "framework/storage/masked/Masks.h"

namespace pivra::morla::secure {

// The masks of the X family.
class XConfig {
 public:
  static int NextInt() { return Masks().NextInt(); }
  static int64_t NextLong() { return NextInt(); }

  static util::MaskSource& Masks();
  // Held while a number's mask and word are read or written. One lock serves all numbers, which
  // keeps them plain values that cost nothing to make or copy.
  static std::mutex& NumberLock();
};

}  // namespace pivra::morla::secure
