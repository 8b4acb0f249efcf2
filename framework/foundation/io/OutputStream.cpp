#include "framework/foundation/io/OutputStream.h"

#include "framework/foundation/io/WrappedSystemStream.h"

namespace java::io {

OutputStream::OutputStream(const Ref<Stream>& wrapped) : Wrapped(wrapped) {
  if (const auto view = wrapped.As<WrappedSystemStream>()) target_ = view->GetOutputStream();
}

Ref<Stream> OutputStream::GetWrappedStream() { return MakeRef<WrappedSystemStream>(*this); }

void OutputStream::Close() {
  if (Wrapped) Wrapped->Close();
}

void OutputStream::Flush() {
  if (Wrapped) Wrapped->Flush();
}

void OutputStream::Write(int b) {
  if (target_) return target_->Write(b);
  if (!Wrapped) throw NotImplementedException("The stream has nothing to write to.");
  Wrapped->WriteByte(static_cast<uint8_t>(b));
}

void OutputStream::Write(Span<const uint8_t> b, int off, int len) {
  if (target_) return target_->Write(b, off, len);
  if (Wrapped) return Wrapped->Write(b, off, len);
  for (const uint8_t value : b.Slice(off, len)) Write(value);
}

}  // namespace java::io
