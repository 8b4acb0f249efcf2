#include "framework/foundation/io/WrappedSystemStream.h"

#include <algorithm>

namespace java::io {

void WrappedSystemStream::OnMark(int readlimit) {
  markedPosition_ = position_;
  ist_->Mark(readlimit);
}

int64_t WrappedSystemStream::Length() const {
  throw NotSupportedException("The stream's length is not known.");
}

void WrappedSystemStream::SetLength(int64_t) {
  throw NotSupportedException("The stream's length cannot be set.");
}

int64_t WrappedSystemStream::Position() const {
  return SourceCanSeek() ? ist_->Position() : position_;
}

void WrappedSystemStream::SetPosition(int64_t position) {
  // A source that can seek knows its own place; our count misses what was read past this view.
  if (SourceCanSeek()) return ist_->SetPosition(position);
  if (position == position_) return;
  if (!ist_ || position != markedPosition_) throw NotSupportedException("The stream cannot seek.");
  ist_->Reset();
  position_ = markedPosition_;
}

void WrappedSystemStream::Close() {
  if (ist_) ist_->Close();
  if (ost_) ost_->Close();
}

int WrappedSystemStream::Read(Span<uint8_t> buffer, int offset, int count) {
  const int taken = std::max(ist_->Read(buffer, offset, count), 0);
  position_ += taken;
  return taken;
}

int WrappedSystemStream::ReadByte() {
  const int value = ist_->Read();
  if (value != -1) position_++;
  return value;
}

void WrappedSystemStream::Write(Span<const uint8_t> buffer, int offset, int count) {
  ost_->Write(buffer, offset, count);
  position_ += count;
}

void WrappedSystemStream::WriteByte(uint8_t value) {
  ost_->Write(value);
  position_++;
}

}  // namespace java::io
