#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::io {

// Reads bytes bit by bit, the lowest bit of each byte first.
class BitArrayInputStream {
 public:
  explicit BitArrayInputStream(const Bytes& buf, int offset = 0) : buf_(buf), index_(offset) {}

  // 0 or 1; -1 at the end.
  int Read() {
    if (index_ >= buf_.Length()) return -1;
    const int value = buf_[index_] >> bit_ & 1;
    bit_ = (bit_ + 1) % 8;
    if (bit_ == 0) index_++;
    return value;
  }

  // Returns how many bits there were to skip.
  int64_t Skip(int64_t n) {
    int64_t skipped = 0;
    while (skipped < n && Read() >= 0) skipped++;
    return skipped;
  }

  // In bits from the start of the array.
  int64_t Position() const { return int64_t{index_} * 8 + bit_; }
  void Close() { buf_ = nullptr; }

 private:
  Bytes buf_;
  int index_;
  int bit_ = 0;
};

}  // namespace pivra::morla::io
