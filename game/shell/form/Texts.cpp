/*
 * Turns numbers and message templates into the strings that forms show. Yen and Manyen format an
 * amount with Unit and pass the result through LT, which looks the template up in Language and
 * then puts the argument in. The Format and Replace functions hand straight over to StringUtil,
 * and the language tests ask Language on each call.
 */
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/resources/text/TextFormat.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

using pivra::morla::util::Language;
using pivra::morla::util::StringUtil;

// Keeps the sign apart from the digits while grouping, so -123456 with cs becomes "-123,456" and
// not "-,123,456".
String MyFormBase::Unit(int64_t value, bool cs) {
  // The negation is done on the unsigned value because negating the lowest int64_t as a signed
  // number would overflow.
  const uint64_t magnitude =
      value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); i++) {
    // A comma goes in when the number of digits still to write is a multiple of three: for
    // "1234567" that is at i = 1 (6 left) and i = 4 (3 left), giving "1,234,567". The test i > 0
    // stops "123456" from starting with a comma.
    if (cs && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

String MyFormBase::Yen(int64_t value, bool cs) { return LT("<0>円", Unit(value, cs)); }

// The value must already be counted in 万, as nothing is divided here: 5 gives 5万円, or 5万 with
// omit.
String MyFormBase::Manyen(int64_t value, bool omit, bool cs) {
  return LT(omit ? "<0>万" : "<0>万円", Unit(value, cs));
}

String MyFormBase::YEN(const String& text, int64_t value, bool comma) {
  return (comma ? Comma(value) : String::Of(value)) + text;
}

String MyFormBase::Format(const String& value, int len) const {
  return StringUtil::FormatString(value, len);
}
String MyFormBase::Format(const String& value, int len, char16_t padding) const {
  return StringUtil::FormatString(value, len, padding);
}
String MyFormBase::Format(int value, int len) const { return StringUtil::FormatString(value, len); }
String MyFormBase::Format(int value, int len, char16_t padding) const {
  return StringUtil::FormatString(value, len, padding);
}
String MyFormBase::Format(int64_t value, int len) const {
  return StringUtil::FormatString(value, len);
}
String MyFormBase::Format(int64_t value, int len, char16_t padding) const {
  return StringUtil::FormatString(value, len, padding);
}

String MyFormBase::Replace(const String& text, const String& arg) {
  return StringUtil::Replace(text, arg);
}

String MyFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

String MyFormBase::LT(const String& text) { return Language::TranslateText(text, true); }

// The argument goes in after the lookup, so one template serves as the key for every argument.
String MyFormBase::LT(const String& text, const String& arg) {
  return StringUtil::Replace(Language::TranslateText(text, true), arg);
}

String MyFormBase::LT(const String& text, int64_t arg) { return LT(text, String::Of(arg)); }

// Looks up the text with its sense appended, as in text《sense》. Getting the key back unchanged
// counts as having no such entry, and the plain text is translated instead, so the marker does not
// reach the screen.
String MyFormBase::LT_sense(const String& text, const String& sense) {
  const String key = text + "《" + sense + "》";
  const String meant = Language::TranslateText(key, false);
  return meant != key ? meant : LT(text);
}

Ref<pivra::morla::ui::TextFormat> MyFormBase::LF(const String& format) {
  return pivra::morla::ui::TextFormat::Create(format);
}

bool MyFormBase::Jp() { return Language::Japanese(); }
bool MyFormBase::En() { return Language::GetLanguageCode() == "en-US"; }
bool MyFormBase::Korea() { return Language::GetLanguageCode() == "ko"; }
// The code is compared whole, so this is false for "zh-CN", which has its own test.
bool MyFormBase::Zh() { return Language::GetLanguageCode() == "zh"; }
bool MyFormBase::Zh_CN() { return Language::GetLanguageCode() == "zh-CN"; }

}  // namespace quilmar::form
