#pragma once

#include <deque>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/OutputStream.h"

namespace pivra::morla::io {

// An output stream in memory that grows in chunks, so it never moves what it holds, and that can
// hand out any range of it.
class ByteListOutputStream : public java::io::OutputStream {
 public:
  static constexpr int BUFFER_SIZE = 256;

  // Makes room for `size` bytes.
  explicit ByteListOutputStream(int size = BUFFER_SIZE);

  using OutputStream::Write;
  void Write(int b) override;
  void Write(Span<const uint8_t> b, int off, int len) override;
  // Nothing can be written afterwards.
  void Close() override;
  void Reset();

  int Size() const { return count_; }
  Bytes ToByteArray() const { return ToByteArray(0, count_); }
  // Into `dst`, or a new array. Bytes past the end of the data are left as they are.
  Bytes ToByteArray(int index, int length, const Bytes& dst = nullptr) const;

 private:
  std::deque<FixedArray<uint8_t, BUFFER_SIZE>> list_;
  int count_ = 0;
};

}  // namespace pivra::morla::io
