#pragma once

#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/io/Stream.h"

namespace java::io {

class MemoryStream;

// A source of bytes. It reads from a general stream, or, in a subclass without one, byte by byte
// through Read(). It also carries the data versions of the records being read from it.
class InputStream {
 public:
  explicit InputStream(const Ref<Stream>& wrapped = nullptr);
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;
  virtual ~InputStream() = default;

  static Ref<InputStream> Wrap(const Ref<Stream>& stream) { return MakeRef<InputStream>(stream); }
  // A new view of this stream as a general one, good for as long as this stream lives.
  Ref<Stream> GetWrappedStream();

  virtual void Dispose() { Close(); }
  virtual void Close();
  virtual int Available();
  virtual void Mark(int readlimit);
  virtual bool MarkSupported();
  virtual void Reset();
  virtual int64_t Skip(int64_t cnt);

  // 0 to 255, or -1 at the end.
  virtual int Read();
  // The number of bytes read, which may be less than asked for; -1 when there were none.
  virtual int Read(Span<uint8_t> buf) { return Read(buf, 0, buf.Length()); }
  virtual int Read(Span<uint8_t> b, int off, int len);

  bool CanSeek() const { return Wrapped && Wrapped->CanSeek(); }
  int64_t Position() const;
  void SetPosition(int64_t position);

  int Version() const { return version_; }
  void SetVersion(int version) { version_ = version; }
  void PushVersion(int version);
  void PopVersion();

  const Ref<Stream> Wrapped;

  // The array that the stream reads, when it is a ByteArrayInputStream: readers of numbers take
  // its bytes straight from there.
  MemoryStream* InMemory() const { return inMemory_; }

 protected:
  MemoryStream* inMemory_ = nullptr;

 private:
  Ptr<InputStream> source_;  // Set when Wrapped is only a view of another InputStream.
  int64_t mark_ = 0;
  std::vector<int> versionStack_;
  int version_ = 0;
};

}  // namespace java::io
