#pragma once

#include <concepts>
#include <mutex>

#include "framework/storage/masked/Masks.h"

namespace pivra::morla::util {

// A number that never lies in memory as it is: every write draws a new mask. Like an Array this is
// a handle, so copies share the number. A new one holds 0, and one made from nullptr is absent.
class SecureNumber {
 public:
  explicit operator bool() const { return cell_.get() != nullptr; }

  const SecureNumber& SetLong(int64_t value) const;
  int64_t GetLong() const;
  uint8_t GetByte() const { return static_cast<uint8_t>(GetLong()); }
  int16_t GetShort() const { return static_cast<int16_t>(GetLong()); }
  int GetInt() const { return static_cast<int>(GetLong()); }
  // Applies the current mask, which masks and unmasks alike.
  int64_t Generate(int64_t value) const;
  String ToString() const { return String::Of(GetLong()); }

 protected:
  SecureNumber() : cell_(MakeRef<Cell>()) {}
  explicit SecureNumber(std::nullptr_t) {}

 private:
  struct Cell {
    std::mutex lock;
    int64_t bitmask_ = 0;
    int64_t value_ = 0;
  };

  Ref<Cell> cell_;
};

// A SecureNumber of one width. It converts to and from its plain type; assigning a plain value or
// stepping with ++ makes a new number, whereas Set changes the shared one.
template <class T>
class SecureValue : public SecureNumber {
 public:
  using Plain = T;

  SecureValue() = default;
  template <std::same_as<std::nullptr_t> Null>
  SecureValue(Null) : SecureNumber(nullptr) {}
  SecureValue(T value) { Set(value); }
  template <std::signed_integral Narrower>
  requires(sizeof(Narrower) < sizeof(T)) SecureValue(const SecureValue<Narrower>& other)
      : SecureValue(static_cast<T>(other.Get())) {}

  const SecureValue& Set(T value) const {
    SetLong(value);
    return *this;
  }
  T Get() const { return static_cast<T>(GetLong()); }
  operator T() const { return Get(); }
  // The same value in a number of its own.
  SecureValue Clone() const { return Get(); }

  SecureValue& operator++() { return *this = static_cast<T>(Get() + 1); }
  SecureValue& operator--() { return *this = static_cast<T>(Get() - 1); }
  SecureValue operator++(int) { return std::exchange(*this, static_cast<T>(Get() + 1)); }
  SecureValue operator--(int) { return std::exchange(*this, static_cast<T>(Get() - 1)); }

  template <std::same_as<std::nullptr_t> Null>
  bool operator==(Null) const {
    return !SecureNumber::operator bool();
  }
  // Numbers of different widths are never equal.
  template <class U>
  bool Equals(const SecureValue<U>& other) const {
    return std::same_as<T, U> && other != nullptr && GetLong() == other.GetLong();
  }
  int GetHashCode() const { return static_cast<int>(GetLong() ^ (GetLong() >> 32)); }

  static ::Array<SecureValue> Array(int n) { return ::Array<SecureValue>(n); }
  static ::Array<::Array<SecureValue>> Array(int n1, int n2) {
    ::Array<::Array<SecureValue>> rows(n1);
    for (auto& row : rows) row = Array(n2);
    return rows;
  }
  // Copies values, not handles. Every absent slot of the destination first becomes a 0.
  static void Arraycopy(const ::Array<SecureValue>& srcArray, int srcIndex,
                        const ::Array<SecureValue>& dstArray, int dstIndex, int length) {
    for (SecureValue& slot : dstArray) {
      if (slot == nullptr) slot = SecureValue();
    }
    for (int i = 0; i < length; i++) dstArray[dstIndex + i].Set(srcArray[srcIndex + i]);
  }

 private:
  // `if (number)` could mean "is there" or "is not 0"; compare with nullptr or with 0.
  using SecureNumber::operator bool;
};

using SecureByte = SecureValue<int8_t>;
using SecureChar = SecureValue<char16_t>;
using SecureShort = SecureValue<int16_t>;
using SecureInt = SecureValue<int>;
using SecureLong = SecureValue<int64_t>;

}  // namespace pivra::morla::util
