/*
 * Wraps one masked 64-bit number in holders of 8, 32 and 64 bits, which narrow values on their way
 * through the base's shared store and load.
 */
#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureNumber.h"

namespace quilmar::ext::util {

// A number kept in masked form; every store masks it afresh.
class ExSecureNumber {
 public:
  explicit ExSecureNumber(int64_t value) { SetLong(value); }
  virtual ~ExSecureNumber() = default;

  void SetLong(int64_t value);
  int64_t GetLong() const;
  String ToString() const;
  // The holder's identity, not its value's.
  size_t GetHashCode() const { return reinterpret_cast<size_t>(this); }

 private:
  pivra::morla::util::SecureLong value_;
};

class ExByte final : public ExSecureNumber {
 public:
  ExByte() : ExSecureNumber(0) {}
  // The cast keeps the low 8 bits, so 200 is stored as -56.
  explicit ExByte(int value) : ExSecureNumber(static_cast<int8_t>(value)) {}
  void Set(int value) { SetLong(static_cast<int8_t>(value)); }
  int8_t Get() const { return static_cast<int8_t>(GetLong()); }
  // The sum is made in int and narrowed by Set, so 127 plus 1 becomes -128.
  void Add(int value) { Set(value + Get()); }
};

class ExInt final : public ExSecureNumber {
 public:
  ExInt() : ExSecureNumber(0) {}
  explicit ExInt(int value) : ExSecureNumber(value) {}
  void Set(int value) { SetLong(value); }
  int Get() const { return static_cast<int>(GetLong()); }
  void Add(int value);
};

class ExLong final : public ExSecureNumber {
 public:
  ExLong() : ExSecureNumber(0) {}
  explicit ExLong(int64_t value) : ExSecureNumber(value) {}
  ExLong& Set(int64_t value) {
    SetLong(value);
    return *this;
  }
  // Goes through Get, so the number is unmasked and masked anew instead of being copied in masked
  // form.
  ExLong& Set(const ExLong& other) { return Set(other.Get()); }
  int64_t Get() const { return GetLong(); }
  void Add(int64_t value);
};

}  // namespace quilmar::ext::util
