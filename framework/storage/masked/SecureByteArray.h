#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Bytes kept masked in memory, such as a key. A handle: copies share the bytes. A new one is
// empty, and one made from nullptr or an absent array is absent.
class SecureByteArray {
 public:
  SecureByteArray() : SecureByteArray(Bytes(0)) {}
  SecureByteArray(std::nullptr_t) {}
  SecureByteArray(const Bytes& ary);
  static SecureByteArray ValueOf(const Bytes& ary) { return ary; }

  explicit operator bool() const { return static_cast<bool>(cell_); }
  bool operator==(std::nullptr_t) const { return !cell_; }

  const SecureByteArray& Set(const Bytes& ary) const;
  // The plain bytes, in a new array.
  Bytes Get() const;
  Bytes ToArray() const { return Get(); }
  static Bytes ToArray(const SecureByteArray& ary) { return ary ? ary.Get() : nullptr; }
  operator Bytes() const { return ToArray(*this); }
  SecureByteArray Clone() const { return Get(); }

  int Length() const { return cell_->value_.Length(); }
  uint8_t operator[](int index) const { return Generate(cell_->value_[index]); }

  // Apply the current mask, which masks and unmasks alike.
  uint8_t Generate(uint8_t value) const { return static_cast<uint8_t>(value ^ cell_->bitmask_); }
  void Generate(Span<const uint8_t> from, Span<uint8_t> to) const;

  static void Arraycopy(const SecureByteArray& srcArray, int srcIndex,
                        const SecureByteArray& dstArray, int dstIndex, int length);

 private:
  struct Cell {
    int bitmask_ = 0;
    Bytes value_;
  };

  Ref<Cell> cell_;
};

}  // namespace pivra::morla::util
