/*
 * Converts numbers to bytes in a chosen byte order and back. The named functions only fix the type
 * and leave the work to Put and Get, which view a number as an array of its own size and reverse
 * that array when the wanted order is not the host's. No state is kept, so calls may come in any
 * order and from any thread.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// Numbers to bytes and back; `endian` is true for big-endian. A form with a buffer fills its first
// bytes, and the readers take the first bytes of their input without changing it.
class EncodeUtil {
 public:
  // Put takes its width from the type of v, which must match the size of the new array. The int
  // 0x0102 becomes 00 00 01 02 with `endian` true and 02 01 00 00 with false.
  static Bytes ShortToByteAry(int16_t v, bool endian) { return Put(v, Bytes(2), endian); }
  static Bytes IntToByteAry(int v, bool endian) { return Put(v, Bytes(4), endian); }
  static Bytes LongToByteAry(int64_t v, bool endian) { return Put(v, Bytes(8), endian); }
  static Bytes FloatToByteAry(float v, bool endian) { return Put(v, Bytes(4), endian); }
  static Bytes DoubleToByteAry(double v, bool endian) { return Put(v, Bytes(8), endian); }

  static Bytes ShortToByteAry(int16_t v, const Bytes& to, bool endian) {
    return Put(v, to, endian);
  }
  static Bytes IntToByteAry(int v, const Bytes& to, bool endian) { return Put(v, to, endian); }
  static Bytes LongToByteAry(int64_t v, const Bytes& to, bool endian) { return Put(v, to, endian); }
  static Bytes FloatToByteAry(float v, const Bytes& to, bool endian) { return Put(v, to, endian); }
  static Bytes DoubleToByteAry(double v, const Bytes& to, bool endian) {
    return Put(v, to, endian);
  }

  using Input = Span<const uint8_t>;
  // The signed and unsigned readers differ only in how they see the top bit: big-endian FF FE is
  // -2 here and 65534 in ByteAryToUShort.
  static int16_t ByteAryToShort(Input data, bool endian) { return Get<int16_t>(data, endian); }
  static uint16_t ByteAryToUShort(Input data, bool endian) { return Get<uint16_t>(data, endian); }
  static int ByteAryToInt(Input data, bool endian) { return Get<int>(data, endian); }
  static uint32_t ByteAryToUInt(Input data, bool endian) { return Get<uint32_t>(data, endian); }
  static int64_t ByteAryToLong(Input data, bool endian) { return Get<int64_t>(data, endian); }
  static uint64_t ByteAryToULong(Input data, bool endian) { return Get<uint64_t>(data, endian); }
  static float ByteAryToFloat(Input data, bool endian) { return Get<float>(data, endian); }
  static double ByteAryToDouble(Input data, bool endian) { return Get<double>(data, endian); }

  // The first `length` bytes reversed: in place when that is the whole array, else in a new one.
  static Bytes ConvertEndian(const Bytes& data, int length) {
    // With {1, 2, 3, 4} and a length of 2 the result is {2, 1} and the input stays as it was; with
    // a length of 4 the caller's own array is reversed.
    Bytes result = data.Length() == length ? data : Bytes::CopyOf(Input(data).Slice(0, length));
    std::reverse(result.begin(), result.end());
    return result;
  }

 private:
  static constexpr bool HOST_IS_BIG_ENDIAN = std::endian::native == std::endian::big;

  // Writes through the buffer even though the reference is const, so callers with their own buffer
  // may ignore the result. Bytes behind the first sizeof(T) are left alone.
  template <class T>
  static Bytes Put(T value, const Bytes& buffer, bool endian) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (endian != HOST_IS_BIG_ENDIAN) std::reverse(bytes.begin(), bytes.end());
    std::copy(bytes.begin(), bytes.end(), Span<uint8_t>(buffer).Slice(0, sizeof(T)).begin());
    return buffer;
  }

  // Copying the bytes out first means that the input needs no alignment.
  template <class T>
  static T Get(Input data, bool endian) {
    std::array<uint8_t, sizeof(T)> bytes;
    std::copy_n(data.Slice(0, sizeof(T)).begin(), sizeof(T), bytes.begin());
    if (endian != HOST_IS_BIG_ENDIAN) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
  }
};

}  // namespace pivra::morla::util
