#include "framework/foundation/geometry/Shape.h"

#include "framework/storage/stream/StreamUtil.h"

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;

namespace pivra::morla::type::fields {

void Write(OutputStream& stream, int value) { StreamUtil::WriteInt(stream, value); }
void Write(OutputStream& stream, float value) { StreamUtil::WriteFloat(stream, value); }
void Read(InputStream& stream, int& value) { value = StreamUtil::ReadInt(stream); }
void Read(InputStream& stream, float& value) { value = StreamUtil::ReadFloat(stream); }

String Describe(bool empty, std::initializer_list<std::pair<const char*, String>> named) {
  if (empty) return "null";
  String text = "(";
  for (const auto& [name, value] : named) text += String(" ") + name + ":" + value;
  return text + " )";
}

}  // namespace pivra::morla::type::fields
