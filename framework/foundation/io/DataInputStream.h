#pragma once

#include "framework/foundation/io/InputStream.h"

namespace java::io {

// Reads big-endian numbers and counted UTF-8 texts from another stream, without reading ahead.
// A value that is cut short is an EOFException.
class DataInputStream : public InputStream {
 public:
  explicit DataInputStream(InputStream& in);
  explicit DataInputStream(const Ref<InputStream>& in);

  bool ReadBoolean() { return ReadUnsignedByte() != 0; }
  int8_t ReadByte() { return static_cast<int8_t>(ReadBigEndian(1)); }
  int ReadUnsignedByte() { return static_cast<int>(ReadBigEndian(1)); }
  char16_t ReadChar() { return static_cast<char16_t>(ReadBigEndian(2)); }
  int16_t ReadShort() { return static_cast<int16_t>(ReadBigEndian(2)); }
  int ReadUnsignedShort() { return static_cast<int>(ReadBigEndian(2)); }
  int ReadInt() { return static_cast<int>(ReadBigEndian(4)); }
  int ReadIntLE();
  int64_t ReadLong() { return static_cast<int64_t>(ReadBigEndian(8)); }
  float ReadFloat();
  double ReadDouble();
  String ReadUTF();
  void ReadFully(Span<uint8_t> b) { ReadFully(b, 0, b.Length()); }
  void ReadFully(Span<uint8_t> b, int off, int len);
  int SkipBytes(int n) { return static_cast<int>(Skip(n)); }

  void Close() override;

 private:
  uint64_t ReadBigEndian(int size);

  Ptr<Stream> reader_ = Wrapped;  // Null once closed.
};

}  // namespace java::io
