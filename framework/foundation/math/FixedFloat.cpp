#include "framework/foundation/math/FixedFloat.h"

#include "framework/foundation/lang/JInteger.h"
#include "framework/storage/stream/StreamUtil.h"

using java::lang::JInteger;
using pivra::morla::util::StreamUtil;

namespace pivra::morla::type {
namespace {

// Applies `test` to the number in the slot; 0 when it holds none.
template <class Test>
int WithNumber(const Object& obj, Test test) {
  if (obj.Is<int>()) return test(obj.As<int>());
  if (obj.Is<int64_t>()) return test(obj.As<int64_t>());
  if (obj.Is<float>()) return test(obj.As<float>());
  if (obj.Is<FixedFloat>()) return test(obj.As<FixedFloat>());
  return 0;
}

}  // namespace

bool FixedFloat::Equals(const Object& obj) const {
  return WithNumber(obj, [&](auto other) { return *this == other; }) != 0;
}

int FixedFloat::CompareTo(const Object& obj) const {
  return WithNumber(obj, [&](auto other) { return (*this > other) - (*this < other); });
}

String FixedFloat::ToString() const {
  const String sign = value_ < 0 ? "-" : "";
  return sign + Abs(value_ / 100) + "." + String::Of(Abs(Decimal())).PadLeft(2, u'0');
}

FixedFloat FixedFloat::Parse(const String& s) {
  const Array<String> parts = s.Split(u'.');
  const int whole = JInteger::ParseInt(parts[0]);
  const int hundredths = parts.Length() > 1 ? JInteger::ParseInt(parts[1]) : 0;
  // "-0" reads as plain 0, so the sign is taken from the text.
  return {whole, parts[0].Contains(u'-') ? -Abs(hundredths) : hundredths};
}

bool FixedFloat::TryParse(const String& s, FixedFloat& result) {
  result = 0;
  try {
    result = Parse(s);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void FixedFloat::Serialize(java::io::OutputStream& stream) const {
  StreamUtil::WriteLong(stream, value_);
}

void FixedFloat::Deserialize(java::io::InputStream& stream) {
  value_ = StreamUtil::ReadLong(stream);
}

}  // namespace pivra::morla::type
