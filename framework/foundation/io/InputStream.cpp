#include "framework/foundation/io/InputStream.h"

#include "framework/foundation/io/WrappedSystemStream.h"

namespace java::io {

InputStream::InputStream(const Ref<Stream>& wrapped) : Wrapped(wrapped) {
  if (const auto view = wrapped.As<WrappedSystemStream>()) source_ = view->GetInputStream();
}

Ref<Stream> InputStream::GetWrappedStream() { return MakeRef<WrappedSystemStream>(*this); }

void InputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

int InputStream::Available() { return source_ ? source_->Available() : 0; }

void InputStream::Mark(int readlimit) {
  if (source_) return source_->Mark(readlimit);
  if (Wrapped) mark_ = Wrapped->Position();
}

bool InputStream::MarkSupported() { return source_ ? source_->MarkSupported() : CanSeek(); }

void InputStream::Reset() {
  if (source_) return source_->Reset();
  if (!Wrapped) throw IOException("The stream cannot go back to a mark.");
  Wrapped->SetPosition(mark_);
}

int64_t InputStream::Skip(int64_t cnt) {
  if (source_) return source_->Skip(cnt);
  int64_t skipped = 0;
  while (skipped < cnt && Read() != -1) skipped++;
  return skipped;
}

int InputStream::Read() {
  if (!Wrapped) throw NotImplementedException("The stream has nothing to read from.");
  return Wrapped->ReadByte();
}

int InputStream::Read(Span<uint8_t> b, int off, int len) {
  if (source_) return source_->Read(b, off, len);
  if (Wrapped) {
    const int count = Wrapped->Read(b, off, len);
    return count < 1 ? -1 : count;
  }
  int stored = 0;
  for (; stored < len; stored++) {
    const int value = Read();
    if (value == -1) return stored > 0 ? stored : -1;
    b[off + stored] = static_cast<uint8_t>(value);
  }
  return stored;
}

int64_t InputStream::Position() const {
  if (!Wrapped) throw NotSupportedException("The stream has no position.");
  return Wrapped->Position();
}

void InputStream::SetPosition(int64_t position) {
  if (!Wrapped) throw NotSupportedException("The stream has no position.");
  Wrapped->SetPosition(position);
}

void InputStream::PushVersion(int version) {
  versionStack_.push_back(version);
  version_ = version;
}

void InputStream::PopVersion() {
  if (versionStack_.empty()) return;
  versionStack_.pop_back();
  version_ = versionStack_.empty() ? 0 : versionStack_.back();
}

}  // namespace java::io
