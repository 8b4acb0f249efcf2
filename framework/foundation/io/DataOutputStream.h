#pragma once

#include "framework/foundation/io/OutputStream.h"

namespace java::io {

// Writes big-endian numbers and counted UTF-8 texts to another stream, without buffering.
class DataOutputStream : public OutputStream {
 public:
  explicit DataOutputStream(OutputStream& out);
  explicit DataOutputStream(const Ref<OutputStream>& out);

  void WriteBoolean(bool value) { WriteBigEndian(value, 1); }
  void WriteByte(int value) { WriteBigEndian(value, 1); }
  void WriteChar(int value) { WriteBigEndian(value, 2); }
  void WriteShort(int value) { WriteBigEndian(value, 2); }
  void WriteUnsignedShort(int value) { WriteBigEndian(value, 2); }
  void WriteInt(int value) { WriteBigEndian(value, 4); }
  void WriteLong(int64_t value) { WriteBigEndian(value, 8); }
  void WriteFloat(float value);
  void WriteDouble(double value);
  // A text of more than 65535 bytes is a FormatException, and nothing is written.
  void WriteUTF(const String& text);

  void Close() override;

 private:
  void WriteBigEndian(int64_t value, int size);

  Ptr<Stream> writer_ = Wrapped;  // Null once closed.
};

}  // namespace java::io
