/*
 * Stores written bytes in a deque of fixed chunks, where count_ is both the size and the next free
 * place. Byte n lies in chunk n / BUFFER_SIZE at n % BUFFER_SIZE. An empty list_ marks a closed
 * stream, so the constructor and Reset keep one chunk at least.
 */
#include "framework/storage/stream/ByteListOutputStream.h"

namespace pivra::morla::io {

// Rounds up: 256 gives one chunk, 257 two, and 0 still one.
ByteListOutputStream::ByteListOutputStream(int size)
    : list_(std::max(size - 1, 0) / BUFFER_SIZE + 1) {}

void ByteListOutputStream::Write(int b) {
  if (list_.empty()) throw IOException("the stream is closed");
  const int chunk = count_ / BUFFER_SIZE;
  if (chunk == std::ssize(list_)) list_.emplace_back();
  list_[chunk][count_++ % BUFFER_SIZE] = static_cast<uint8_t>(b);
}

void ByteListOutputStream::Write(Span<const uint8_t> b, int off, int len) {
  if (len < 1) return;
  if (list_.empty()) throw IOException("the stream is closed");
  // A buffer at a time.
  for (Span<const uint8_t> rest = b.Slice(off, len); rest.Length() > 0;) {
    const int chunk = count_ / BUFFER_SIZE;
    if (chunk == std::ssize(list_)) list_.emplace_back();
    const int at = count_ % BUFFER_SIZE;
    // From position 250, 10 bytes split into 6 for this chunk and 4 for the next.
    const int taken = std::min(rest.Length(), BUFFER_SIZE - at);
    std::copy_n(rest.data(), taken, list_[chunk].begin() + at);
    count_ += taken;
    rest = rest.Slice(taken, rest.Length() - taken);
  }
}

void ByteListOutputStream::Close() {
  list_.clear();
  count_ = 0;
}

void ByteListOutputStream::Reset() {
  // A closed stream stays closed; resize(1) would open it again.
  if (!list_.empty()) list_.resize(1);
  count_ = 0;
}

Bytes ByteListOutputStream::ToByteArray(int index, int length, const Bytes& dst) const {
  const Bytes result = dst ? dst : Bytes(length);
  for (int i = 0; i < length && index + i < count_; i++) {
    const int position = checks::Index(index + i, count_);
    result[i] = list_[position / BUFFER_SIZE][position % BUFFER_SIZE];
  }
  return result;
}

}  // namespace pivra::morla::io
