#include "framework/foundation/io/DataInputStream.h"

#include <bit>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/io/WrappedSystemStream.h"
#include "framework/storage/stream/StreamUtil.h"

using pivra::common::cfg::Config;
using pivra::morla::util::StreamUtil;

namespace java::io {

DataInputStream::DataInputStream(InputStream& in) : InputStream(in.GetWrappedStream()) {}

DataInputStream::DataInputStream(const Ref<InputStream>& in)
    : InputStream(MakeRef<WrappedSystemStream>(in)) {}

int DataInputStream::ReadIntLE() {
  return static_cast<int>(__builtin_bswap32(static_cast<uint32_t>(ReadInt())));
}

float DataInputStream::ReadFloat() { return std::bit_cast<float>(ReadInt()); }

double DataInputStream::ReadDouble() { return std::bit_cast<double>(ReadLong()); }

String DataInputStream::ReadUTF() {
  const Bytes utf8(ReadUnsignedShort());
  ReadFully(utf8);
  const String text = std::string(utf8.begin(), utf8.end());
  return Config::SAVEDATA_LOCALIZE ? StreamUtil::ReadTranslate(text) : text;
}

void DataInputStream::ReadFully(Span<uint8_t> b, int off, int len) {
  checks::Range(off, len, b.Length());
  for (int stored = 0; stored < len;) {
    const int count = reader_->Read(b, off + stored, len - stored);
    if (count < 1) throw EOFException(String("request[") + len + "] read[" + stored + "]");
    stored += count;
  }
}

void DataInputStream::Close() {
  reader_ = nullptr;
  InputStream::Close();
}

uint64_t DataInputStream::ReadBigEndian(int size) {
  FixedArray<uint8_t, 8> bytes;
  ReadFully(bytes, 0, size);
  uint64_t value = 0;
  for (int i = 0; i < size; i++) value = value << 8 | bytes[i];
  return value;
}

}  // namespace java::io
