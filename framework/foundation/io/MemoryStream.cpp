#include "framework/foundation/io/MemoryStream.h"

#include <algorithm>
#include <climits>

namespace java::io {
namespace {

int CheckedOffset(int64_t offset) {
  if (offset < 0 || offset > INT_MAX) {
    throw ArgumentOutOfRangeException(String("A stream in memory has no offset ") + offset + ".");
  }
  return static_cast<int>(offset);
}

}  // namespace

MemoryStream::MemoryStream(const Bytes& data, int offset, int length)
    : buffer_(data), origin_(offset), length_(length) {
  checks::Range(offset, length, data.Length());
}

void MemoryStream::SetLength(int64_t length) {
  const int newLength = CheckedOffset(length);
  if (newLength > length_) {
    if (!expandable_) throw NotSupportedException("The stream cannot grow.");
    if (newLength > buffer_.Length()) {
      const Bytes larger(std::max({newLength, buffer_.Length() * 2, 256}));
      std::ranges::copy(Contents(), larger.begin());
      buffer_ = larger;
    }
    std::fill(buffer_.begin() + length_, buffer_.begin() + newLength, 0);
  }
  length_ = newLength;
  position_ = std::min(position_, length_);
}

void MemoryStream::SetPosition(int64_t position) { position_ = CheckedOffset(position); }

int MemoryStream::Read(Span<uint8_t> buffer, int offset, int count) {
  const Span<uint8_t> target = buffer.Slice(offset, count);
  const int taken = std::min(count, length_ - position_);
  if (taken <= 0) return 0;
  std::ranges::copy(Contents().Slice(position_, taken), target.begin());
  position_ += taken;
  return taken;
}

void MemoryStream::Write(Span<const uint8_t> buffer, int offset, int count) {
  const Span<const uint8_t> source = buffer.Slice(offset, count);
  if (const int64_t end = int64_t{position_} + count; end > length_) SetLength(end);
  std::ranges::copy(source, Contents().Slice(position_, count).begin());
  position_ += count;
}

void MemoryStream::WriteByte(uint8_t value) {
  // Saves are written a byte at a time, so appending into spare room takes the short way.
  if (expandable_ && position_ == length_ && length_ < buffer_.Length()) {
    buffer_[length_++] = value;
    position_++;
    return;
  }
  Write({&value, 1}, 0, 1);
}

}  // namespace java::io
