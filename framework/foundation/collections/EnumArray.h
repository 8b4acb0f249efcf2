#pragma once

#include <algorithm>

#include "framework/foundation/Core.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::util {

// An enumeration names its largest value Last, or specialises this.
template <class T>
inline constexpr T LARGEST_VALUE = T::Last;

template <class T = void, class U = void>
class EnumArray;

template <>
class EnumArray<> {
 public:
  // One slot for every number from 0 to the largest value.
  template <class T>
  static constexpr int GetLength() {
    return std::max(static_cast<int>(LARGEST_VALUE<T>) + 1, 0);
  }
};

// An array with a slot for each value of the enumeration T. Like Array, it is a handle.
template <class T, class U>
class EnumArray {
 public:
  EnumArray() : ary_(EnumArray<>::GetLength<T>()) {}
  // Copies as many values as there are slots.
  explicit EnumArray(Span<const U> values) : EnumArray() {
    std::copy_n(values.begin(), std::min(values.Length(), Length()), begin());
  }
  // Adopts the caller's array, whatever its length.
  explicit EnumArray(const Array<U>* values) : ary_(*checks::NotNull(values)) {}

  U& operator[](int index) const { return ary_[index]; }
  U& operator[](T key) const { return ary_[static_cast<int>(key)]; }
  int Length() const { return ary_.Length(); }
  int Count() const { return Length(); }
  const Array<U>& SyncRoot() const { return ary_; }
  bool IsSynchronized() const { return false; }

  EnumArray Clone() const {
    const Array<U> copy = ary_.Clone();
    return EnumArray(&copy);
  }
  void CopyTo(Span<U> array, int index) const {
    std::copy(begin(), end(), array.Slice(index, Length()).begin());
  }
  void Clear() const { Init(U()); }
  void Init(const U& value) const { ary_.Fill(value); }

  U* begin() const { return ary_.begin(); }
  U* end() const { return ary_.end(); }

 protected:
  void WriteSlots(java::io::OutputStream& stream, auto write) const {
    StreamUtil::WriteInt(stream, Length());
    for (const U& value : ary_) write(stream, value);
  }
  // Goes by position, so a record still reads after the enumeration has grown or shrunk.
  void ReadSlots(java::io::InputStream& stream, auto read) const {
    const int stored = StreamUtil::ReadInt(stream);
    for (int i = 0; i < stored; i++) {
      const U value = read(stream);
      if (i < Length()) ary_[i] = value;
    }
  }

  Array<U> ary_;
};

template <class T>
class EnumInts : public EnumArray<T, int> {
 public:
  using EnumArray<T, int>::EnumArray;

  void Serialize(java::io::OutputStream& stream) const {
    this->WriteSlots(stream, StreamUtil::WriteInt);
  }
  void Deserialize(java::io::InputStream& stream) { this->ReadSlots(stream, StreamUtil::ReadInt); }
};

template <class T>
class EnumStrs : public EnumArray<T, String> {
 public:
  using EnumArray<T, String>::EnumArray;

  void Serialize(java::io::OutputStream& stream) const {
    this->WriteSlots(stream, StreamUtil::WriteString);
  }
  void Deserialize(java::io::InputStream& stream) {
    this->ReadSlots(stream, StreamUtil::ReadString);
  }
  // The storage itself.
  const Array<String>& ToArray() const { return this->ary_; }
};

}  // namespace pivra::morla::util
