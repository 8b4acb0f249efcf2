#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/io/Stream.h"

namespace java::io {

// A sink for bytes. It writes to a general stream, or, in a subclass without one, byte by byte
// through Write(int).
class OutputStream {
 public:
  explicit OutputStream(const Ref<Stream>& wrapped = nullptr);
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;
  virtual ~OutputStream() = default;

  static Ref<OutputStream> Wrap(const Ref<Stream>& stream) { return MakeRef<OutputStream>(stream); }
  // A new view of this stream as a general one, good for as long as this stream lives.
  Ref<Stream> GetWrappedStream();

  virtual void Dispose() { Close(); }
  virtual void Close();
  virtual void Flush();

  // The low eight bits.
  virtual void Write(int b);
  virtual void Write(Span<const uint8_t> b) { Write(b, 0, b.Length()); }
  virtual void Write(Span<const uint8_t> b, int off, int len);

  const Ref<Stream> Wrapped;

 private:
  Ptr<OutputStream> target_;  // Set when Wrapped is only a view of another OutputStream.
};

}  // namespace java::io
