#pragma once

#include "framework/foundation/collections/ArrayPool.h"

namespace quilmar::ext::util {

// The shared pool of int arrays and its counters. Nothing rents from it yet.
class Pools {
 public:
  static ::ext::util::ArrayPool<int>& intArrayPool() { return intArrayPool_; }

  static inline int rentalsCount = 0;
  static inline int returnsCount = 0;
  static inline int rentalIntArraysCount = 0;

 private:
  static inline ::ext::util::ArrayPool<int> intArrayPool_;
};

}  // namespace quilmar::ext::util
