#pragma once

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"

namespace java::io {

// Presents an InputStream or an OutputStream as a general stream. Given a Ref it keeps that
// stream alive; given a reference it does not.
class WrappedSystemStream final : public Stream {
 public:
  explicit WrappedSystemStream(InputStream& in) : ist_(&in) {}
  explicit WrappedSystemStream(OutputStream& out) : ost_(&out) {}
  explicit WrappedSystemStream(const Ref<InputStream>& in) : ist_(in), kept_(in.Shared()) {}
  explicit WrappedSystemStream(const Ref<OutputStream>& out) : ost_(out), kept_(out.Shared()) {}

  Ptr<InputStream> GetInputStream() const { return ist_; }
  Ptr<OutputStream> GetOutputStream() const { return ost_; }
  void OnMark(int readlimit);

  bool CanRead() const override { return ist_ != nullptr; }
  bool CanSeek() const override { return true; }
  bool CanWrite() const override { return ost_ != nullptr; }
  int64_t Length() const override;
  void SetLength(int64_t length) override;
  int64_t Position() const override;
  void SetPosition(int64_t position) override;
  void Close() override;
  void Flush() override { ost_->Flush(); }

  int Read(Span<uint8_t> buffer, int offset, int count) override;
  int ReadByte() override;
  void Write(Span<const uint8_t> buffer, int offset, int count) override;
  void WriteByte(uint8_t value) override;

 private:
  bool SourceCanSeek() const { return ist_ && ist_->CanSeek(); }

  Ptr<InputStream> ist_;
  Ptr<OutputStream> ost_;
  std::shared_ptr<void> kept_;
  int position_ = 0;  // The bytes that went through this view.
  int markedPosition_ = 0;
};

}  // namespace java::io
