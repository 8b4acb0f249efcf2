#pragma once

#include "framework/foundation/io/MemoryStream.h"
#include "framework/foundation/io/OutputStream.h"

namespace java::io {

// Collects what is written in memory. The bytes stay readable after Close.
class ByteArrayOutputStream : public OutputStream {
 public:
  explicit ByteArrayOutputStream(int bufferSize = 0)
      : OutputStream(MakeRef<MemoryStream>(bufferSize)) {}

  int Size() const { return static_cast<int>(Wrapped->Length()); }
  Bytes ToByteArray() const { return static_cast<const MemoryStream&>(*Wrapped).ToArray(); }
  // The bytes as UTF-8.
  String ToString() const {
    const Bytes bytes = ToByteArray();
    return std::string(bytes.begin(), bytes.end());
  }
  void Reset() { Wrapped->SetLength(0); }
  void Close() override {}
};

}  // namespace java::io
