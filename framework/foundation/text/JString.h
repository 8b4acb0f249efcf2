#pragma once

#include "framework/foundation/Core.h"

namespace java::lang {

// Makes texts from bytes and from values. Malformed input decodes to U+FFFD and never fails.
// The encodings in use are "UTF-8", "Shift_JIS", "ASCII", "UTF-16" and "JIS"; a name that names
// none is an ArgumentException.
class JString {
 public:
  static String New() { return ""; }
  static String New(const String& text) { return String(text.Units()); }
  // A whole array may begin with a UTF-8 byte-order mark, which is skipped; a range may not.
  static String New(Span<const uint8_t> bytes);
  static String New(Span<const uint8_t> bytes, const String& encoding);
  static String New(Span<const uint8_t> bytes, int offset, int length);
  static String New(Span<const uint8_t> bytes, int offset, int length, const String& encoding);

  template <class T>
  requires std::is_arithmetic_v<T>
  static String ValueOf(T value) { return String::Of(value); }
  static String ValueOf(const Array<char16_t>& units) { return ValueOf(units, 0, units.Length()); }
  static String ValueOf(Span<const char16_t> units, int offset, int count);
  static String ValueOf(const Object& value) { return value.ToString(); }

  // Shift_JIS as code page 932 has it. A code without a character becomes U+0000.
  static String GetSJIS(Span<const uint8_t> bytes, int offset, int length);
  // `code` is one byte, or lead byte * 256 + trail byte.
  static char16_t GetUnicode(int code);
};

}  // namespace java::lang
