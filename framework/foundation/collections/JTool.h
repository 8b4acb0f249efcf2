#pragma once

#include "framework/foundation/Core.h"

namespace java::util {

class JTool {
 public:
  // A nested array with one count for each level: MakeArray<Array<Array<int>>>({3, 4}) is three
  // rows of four zeros. Levels without a count stay absent; spare counts are ignored.
  template <class T>
  static T MakeArray(Span<const int> counts) {
    using Element = typename T::value_type;
    if (counts.Length() == 0) return nullptr;
    const T array(counts[0]);
    if constexpr (IS_ARRAY<Element>) {
      for (Element& row : array) row = MakeArray<Element>(counts.Slice(1, counts.Length() - 1));
    }
    return array;
  }

 private:
  template <class T>
  static constexpr bool IS_ARRAY = requires(T& value) {
    []<class U>(Array<U>&) {}(value);
  };
};

}  // namespace java::util
