#pragma once

#include "framework/foundation/Core.h"

namespace java::io {

enum class SeekOrigin { Begin, Current, End };

// A general sequence of bytes with a position: what an InputStream or OutputStream wraps.
class Stream {
 public:
  virtual ~Stream() = default;

  virtual bool CanRead() const = 0;
  virtual bool CanSeek() const = 0;
  virtual bool CanWrite() const = 0;
  virtual int64_t Length() const = 0;
  virtual void SetLength(int64_t length) = 0;
  virtual int64_t Position() const = 0;
  virtual void SetPosition(int64_t position) = 0;
  virtual void Close() {}
  virtual void Flush() {}

  // The number of bytes read: 0 at the end.
  virtual int Read(Span<uint8_t> buffer, int offset, int count) = 0;
  // 0 to 255, or -1 at the end.
  virtual int ReadByte() = 0;
  virtual void Write(Span<const uint8_t> buffer, int offset, int count) = 0;
  virtual void WriteByte(uint8_t value) = 0;

  int64_t Seek(int64_t offset, SeekOrigin origin) {
    switch (origin) {
      case SeekOrigin::Begin: SetPosition(offset); break;
      case SeekOrigin::Current: SetPosition(Position() + offset); break;
      case SeekOrigin::End: SetPosition(Length() + offset); break;
    }
    return Position();
  }
};

}  // namespace java::io
