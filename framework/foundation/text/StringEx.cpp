/*
 * Offers string operations with explicit positions, checking them where the answer depends on it,
 * and encodes text through String or Encoding.
 */
#include "framework/foundation/text/StringEx.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "framework/foundation/text/Encoding.h"

namespace java::lang {

Bytes StringEx::GetBytes(const String& str) {
  if (!str) throw ArgumentNullException("There is no text to encode.");
  return Bytes::CopyOf(str.Utf8());
}

Bytes StringEx::GetBytes(const String& str, const String& encoding) {
  return Encoding(encoding).Encode(str);
}

int StringEx::LastIndexOf(const String& str, char16_t ch, int fromIndex) {
  checks::Range(fromIndex, 1, str.Length());
  // The cut keeps the unit at fromIndex, so a match there counts.
  return str.Substring(0, fromIndex + 1).LastIndexOf(ch);
}

bool StringEx::StartsWith(const String& str, const String& prefix, int toffset) {
  // The order matters: an empty prefix matches at any offset, and an offset past the end is a
  // plain no. Only a negative one reaches the check.
  if (prefix.IsEmpty()) return true;
  if (toffset >= str.Length()) return false;
  checks::Range(toffset, 0, str.Length());
  return str.Units().substr(toffset).starts_with(prefix.Units());
}

bool StringEx::EqualsIgnoreCase(const String& str, const String& anotherString) {
  if (!str || !anotherString) return str == anotherString;
  // Compares unit by unit, so texts of different length are never equal.
  return std::ranges::equal(str.Units(), anotherString.Units(), {}, u_toupper, u_toupper);
}

}  // namespace java::lang
