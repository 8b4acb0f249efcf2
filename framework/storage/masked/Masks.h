#pragma once

#include <mutex>

#include "framework/foundation/Core.h"

namespace java::util {
class JRandom;
}

namespace pivra::morla::util {

// Set in every mask, so that a stored value never equals the plain one.
inline constexpr int FIXED_MASK_BITS = 0x15;

// The random numbers behind one family of masked values. Safe on any thread.
class MaskSource {
 public:
  int NextInt();
  int NextMask() { return NextInt() | FIXED_MASK_BITS; }

 private:
  std::mutex mutex_;
  Ref<java::util::JRandom> random_;
};

// The source of SecureNumber, SecureByteArray and SecureString.
MaskSource& SecureMasks();

// A new array with every element converted; absent stays absent.
template <class To, class From, class Convert>
Array<To> ConvertAll(const Array<From>& from, Convert convert) {
  if (!from) return nullptr;
  Array<To> to(from.Length());
  for (int i = 0; i < to.Length(); i++) to[i] = convert(from[i]);
  return to;
}

// Masks an array of any depth whose elements are plain, and unmasks one whose elements are masked.
template <class Masked, class T>
auto FlipMasking(const T& value) {
  if constexpr (std::same_as<T, Masked>) {
    const typename Masked::Plain plain = value;
    return plain;
  } else if constexpr (std::same_as<T, typename Masked::Plain>) {
    return Masked(value);
  } else {
    const auto flip = [](const auto& element) { return FlipMasking<Masked>(element); };
    return ConvertAll<decltype(flip(value[0]))>(value, flip);
  }
}

}  // namespace pivra::morla::util
