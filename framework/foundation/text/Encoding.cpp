/*
 * Converts between bytes and text through an ICU converter that the constructor opens by name.
 * UTF-8 opens none, and Decode and Encode take the missing converter as the sign to let String do
 * the work. A failure reported by ICU becomes an ArgumentException.
 */
#include "framework/foundation/text/Encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace java::lang {
namespace {

// Some of our names mean something else to ICU.
std::string IcuName(const std::string& lowerCaseName) {
  // ICU's plain UTF-16 deals in byte-order marks; naming the byte order avoids them.
  if (lowerCaseName == "utf-16") return "UTF-16LE";
  if (lowerCaseName == "jis") return "ISO-2022-JP";
  if (lowerCaseName == "shift_jis") return "windows-31j";
  return lowerCaseName;
}

}  // namespace

Encoding::Encoding(const String& name) {
  const std::string icuName = IcuName(name.ToLower().Utf8());
  if (icuName == "utf-8") return;
  UErrorCode status = U_ZERO_ERROR;
  // Copies of an Encoding share the converter, which is closed with the last of them. An empty
  // name opens nothing and is refused below.
  if (!icuName.empty()) converter_.reset(ucnv_open(icuName.c_str(), &status), ucnv_close);
  if (!converter_) throw ArgumentException("\"" + name + "\" is not a known encoding.");
  ucnv_setSubstString(converter_.get(), u"?", 1, &status);
}

String Encoding::Decode(Span<const uint8_t> bytes) const {
  const auto* source = reinterpret_cast<const char*>(bytes.data());
  if (!converter_ || bytes.Length() == 0) return std::string_view(source, bytes.size());
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text(source, bytes.Length(), converter_.get(), status);
  if (U_FAILURE(status)) throw ArgumentException(u_errorName(status));
  return String(std::u16string_view(text.getBuffer(), text.length()));
}

Bytes Encoding::Encode(const String& text) const {
  const std::u16string_view units = text.Units();
  if (!converter_) return Bytes::CopyOf(text.Utf8());
  // Room for the worst case, so one pass is enough; the string is cut to the real length
  // afterwards.
  const int room =
      UCNV_GET_MAX_BYTES_FOR_STRING(text.Length(), ucnv_getMaxCharSize(converter_.get()));
  std::string bytes(room, '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int length =
      ucnv_fromUChars(converter_.get(), bytes.data(), room, units.data(), text.Length(), &status);
  if (U_FAILURE(status)) throw ArgumentException(u_errorName(status));
  bytes.resize(length);
  return Bytes::CopyOf(bytes);
}

}  // namespace java::lang
