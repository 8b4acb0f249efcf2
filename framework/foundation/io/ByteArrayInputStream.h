#pragma once

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/MemoryStream.h"

namespace java::io {

// Reads an array, or a range of it, without copying it.
class ByteArrayInputStream : public InputStream {
 public:
  explicit ByteArrayInputStream(const Bytes& data) : ByteArrayInputStream(data, 0, data.Length()) {}
  ByteArrayInputStream(const Bytes& data, int off, int len)
      : InputStream(MakeRef<MemoryStream>(data, off, len)) {}

  int Available() override { return static_cast<int>(Wrapped->Length() - Wrapped->Position()); }
};

}  // namespace java::io
