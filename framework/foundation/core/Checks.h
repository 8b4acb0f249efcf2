#pragma once

#include <cstddef>

// The checks behind every container and pointer. The throwing is out of line, so that a check
// costs one comparison where it stands.
namespace checks {

[[noreturn]] void ThrowNull();
[[noreturn]] void ThrowIndex(int index, int size);
[[noreturn]] void ThrowRange(int offset, int count, int size);
[[noreturn]] void ThrowNegativeSize(int size);
[[noreturn]] void ThrowInvalidCast();
[[noreturn]] void ThrowChangedWhileWalked();

template <class T>
[[gnu::always_inline]] constexpr T* NotNull(T* pointer) {
  if (pointer == nullptr) ThrowNull();
  return pointer;
}

[[gnu::always_inline]] constexpr int Index(int index, int size) {
  if (static_cast<unsigned>(index) >= static_cast<unsigned>(size)) ThrowIndex(index, size);
  return index;
}

// The `count` elements from `offset` on must lie within `size`.
constexpr void Range(int offset, int count, int size) {
  if (offset < 0 || count < 0 || offset > size - count) ThrowRange(offset, count, size);
}

constexpr int Size(int size) {
  if (size < 0) ThrowNegativeSize(size);
  return size;
}

}  // namespace checks
