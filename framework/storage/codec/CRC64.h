#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// The check value of records and payloads: 32 bits, stored in eight bytes. It is the common CRC-32
// of the complemented input, and existing saves depend on exactly that.
class CRC64 {
 public:
  static constexpr int SIZE = 8;

  static constexpr FixedArray<int64_t, 256> MakeCrcTable() {
    FixedArray<int64_t, 256> table;
    for (int n = 0; n < table.Length(); n++) {
      int64_t c = n;
      for (int bit = 0; bit < 8; bit++) c = c & 1 ? c >> 1 : (c >> 1) ^ 0xEDB88320;
      table[n] = c;
    }
    return table;
  }

  static int64_t Update(int64_t crc, Span<const uint8_t> buf, int len);
  static int64_t GetValue(Span<const uint8_t> buf);

  // The data with its check value in front.
  static Bytes Seal(Span<const uint8_t> data);
  // The data behind the check value; absent when the two do not agree.
  static Bytes Unseal(Span<const uint8_t> sealed);
};

}  // namespace pivra::morla::util
