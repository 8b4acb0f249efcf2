#include "framework/foundation/io/DataOutputStream.h"

#include <bit>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/io/WrappedSystemStream.h"
#include "framework/foundation/text/StringEx.h"
#include "framework/storage/stream/StreamUtil.h"

using java::lang::StringEx;
using pivra::common::cfg::Config;
using pivra::morla::util::StreamUtil;

namespace java::io {

DataOutputStream::DataOutputStream(OutputStream& out) : OutputStream(out.GetWrappedStream()) {}

DataOutputStream::DataOutputStream(const Ref<OutputStream>& out)
    : OutputStream(MakeRef<WrappedSystemStream>(out)) {}

void DataOutputStream::WriteFloat(float value) { WriteInt(std::bit_cast<int>(value)); }

void DataOutputStream::WriteDouble(double value) { WriteLong(std::bit_cast<int64_t>(value)); }

void DataOutputStream::WriteUTF(const String& text) {
  const Bytes utf8 = StringEx::GetBytes(text);
  if (utf8.Length() > UINT16_MAX) {
    throw FormatException(String("A text of ") + utf8.Length() + " bytes is too long to write.");
  }
  if (Config::SAVEDATA_LOCALIZE) StreamUtil::WriteTranslate(text);
  WriteUnsignedShort(utf8.Length());
  writer_->Write(utf8, 0, utf8.Length());
}

void DataOutputStream::Close() {
  writer_ = nullptr;
  OutputStream::Close();
}

void DataOutputStream::WriteBigEndian(int64_t value, int size) {
  FixedArray<uint8_t, 8> bytes;
  for (int i = 0; i < size; i++) bytes[i] = static_cast<uint8_t>(value >> 8 * (size - 1 - i));
  writer_->Write(bytes, 0, size);
}

}  // namespace java::io
