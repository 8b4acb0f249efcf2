#pragma once

#include "framework/foundation/io/Stream.h"

namespace java::io {

// A stream in memory: either one that grows as it is written, or a window on the caller's array.
class MemoryStream final : public Stream {
 public:
  explicit MemoryStream(int capacity = 0) : buffer_(capacity), expandable_(true) {}
  MemoryStream(const Bytes& data, int offset, int length);

  bool CanRead() const override { return true; }
  bool CanSeek() const override { return true; }
  bool CanWrite() const override { return true; }
  int64_t Length() const override { return length_; }
  void SetLength(int64_t length) override;
  int64_t Position() const override { return position_; }
  void SetPosition(int64_t position) override;

  int Read(Span<uint8_t> buffer, int offset, int count) override;
  int ReadByte() override { return position_ < length_ ? buffer_[origin_ + position_++] : -1; }
  void Write(Span<const uint8_t> buffer, int offset, int count) override;
  void WriteByte(uint8_t value) override;

  Bytes ToArray() const { return Bytes::CopyOf(Contents()); }

 private:
  Span<uint8_t> Contents() const { return Span<uint8_t>(buffer_).Slice(origin_, length_); }

  Bytes buffer_;
  bool expandable_ = false;
  int origin_ = 0;  // Where position 0 lies in the buffer.
  int length_ = 0;
  int position_ = 0;  // May lie beyond the end.
};

}  // namespace java::io
