#pragma once

#include <map>
#include <vector>

#include "framework/foundation/Core.h"

namespace ext::util {

// Room for spare arrays, by their length. Nothing takes from it or returns to it yet.
template <class T>
class ArrayPool {
  std::map<int, std::vector<Array<T>>> pools_;
};

// The game's pools of arrays.
class Pools {
 public:
  static inline ArrayPool<int> intArrayPool;
};

}  // namespace ext::util
