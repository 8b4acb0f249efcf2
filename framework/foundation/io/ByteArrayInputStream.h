#pragma once

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/MemoryStream.h"

namespace java::io {

// Reads an array, or a range of it, without copying it.
class ByteArrayInputStream : public InputStream {
 public:
  explicit ByteArrayInputStream(const Bytes& data) : ByteArrayInputStream(data, 0, data.Length()) {}
  ByteArrayInputStream(const Bytes& data, int off, int len)
      : ByteArrayInputStream(MakeRef<MemoryStream>(data, off, len)) {}

  int Available() override { return static_cast<int>(Wrapped->Length() - Wrapped->Position()); }
  // Records are read a byte at a time: this takes the byte straight from the array, and number
  // readers do the same (InputStream::InMemory), so no subclass may read otherwise.
  int Read() final { return inMemory_->ReadByte(); }
  using InputStream::Read;

 private:
  explicit ByteArrayInputStream(const Ref<MemoryStream>& memory) : InputStream(memory) {
    inMemory_ = memory.get();
  }
};

}  // namespace java::io
