#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "framework/foundation/Core.h"

namespace java::lang {

// The wall clock, array copying and a few services of the process.
class JSystem {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC.
  static int64_t CurrentTimeMillis();

  // Between arrays of one type the ranges may overlap, and a bad range copies nothing. Between a
  // plain and a masked array each element is converted, up to the first bad index.
  template <class Source, class Destination>
  static void Arraycopy(const Source& src, int srcPos, Destination&& dst, int dstPos, int length) {
    using From = typename Source::value_type;
    using To = typename std::remove_cvref_t<Destination>::value_type;
    if constexpr (std::is_same_v<From, To>) {
      CheckCopyRange(src, srcPos, length);
      CheckCopyRange(dst, dstPos, length);
      const From* from = src.data() + srcPos;
      To* to = dst.data() + dstPos;
      if (std::less<const To*>()(to, from)) {
        std::copy(from, from + length, to);
      } else if (to != from) {
        std::copy_backward(from, from + length, to + length);
      }
    } else {
      for (int i = 0; i < length; i++) dst[dstPos + i] = static_cast<To>(src[srcPos + i]);
    }
  }

  [[noreturn]] static void Exit(int status);
  static void Gc();
  // The device's model for "microedition.platform" and "Platform"; absent for any other key.
  static String GetProperty(const String& key);

 private:
  template <class Elements>
  static void CheckCopyRange(const Elements& array, int position, int length) {
    if constexpr (requires { array == nullptr; }) {
      if (array == nullptr) throw ArgumentNullException("array");
    }
    if (position < 0 || length < 0 || length > array.Length() - position) {
      throw ArgumentException("The range lies outside the array.");
    }
  }
};

}  // namespace java::lang
