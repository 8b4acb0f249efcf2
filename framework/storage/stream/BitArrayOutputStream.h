#pragma once

#include "framework/storage/stream/ByteListOutputStream.h"

namespace pivra::morla::io {

// Packs single bits into bytes, the first bit of a byte in its lowest place.
class BitArrayOutputStream {
 public:
  // Appends the lowest bit of `b`.
  void Write(int b) {
    buf_ |= (b & 1) << len_;
    if (++len_ == 8) EndByte();
  }

  // The completed bytes.
  int Size() const { return blos_.Size(); }
  // These first complete an unfinished byte with zeros.
  Bytes ToByteArray() {
    EndByte();
    return blos_.ToByteArray();
  }
  Bytes ToByteArray(int index, int length, const Bytes& dst = nullptr) {
    EndByte();
    return blos_.ToByteArray(index, length, dst);
  }

  void Reset() {
    blos_.Reset();
    buf_ = len_ = 0;
  }
  void Close() { blos_.Close(); }
  void Flush() {}

 private:
  void EndByte() {
    if (len_ > 0) blos_.Write(buf_);
    buf_ = len_ = 0;
  }

  ByteListOutputStream blos_;
  int buf_ = 0;
  int len_ = 0;  // bits in buf_
};

}  // namespace pivra::morla::io
