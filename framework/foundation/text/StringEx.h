#pragma once

#include "framework/foundation/Core.h"

namespace java::lang {

// The phone library's operations on a text. A position outside it is an
// ArgumentOutOfRangeException.
class StringEx {
 public:
  // Of a String or a masked XString.
  template <class Text>
  requires requires(const Text& text) { text.Length(); }
  static int Length(const Text& str) { return str.Length(); }
  static int Length(const String& str) { return str.Length(); }
  static char16_t CharAt(const String& str, int index) {
    checks::Range(index, 1, str.Length());
    return str[index];
  }

  // Up to, not including, endIndex.
  static String SubstringJ(const String& str, int beginIndex, int endIndex) {
    return str.Substring(beginIndex, endIndex - beginIndex);
  }
  static String SubstringJ(const String& str, int beginIndex) { return str.Substring(beginIndex); }

  // UTF-8 unless an encoding is named; never with a byte-order mark.
  static Bytes GetBytes(const String& str);
  static Bytes GetBytes(const String& str, const String& encoding);

  static int IndexOf(const String& str, char16_t ch, int fromIndex = 0) {
    return str.IndexOf(ch, fromIndex);
  }
  static int LastIndexOf(const String& str, char16_t ch) { return str.LastIndexOf(ch); }
  static int LastIndexOf(const String& str, char16_t ch, int fromIndex);
  static bool StartsWith(const String& str, const String& prefix, int toffset);

  static bool EqualsIgnoreCase(const String& str, const String& anotherString);
  static String ToLowerCase(const String& str) { return str.ToLower(); }
  static String ToUpperCase(const String& str) { return str.ToUpper(); }
};

}  // namespace java::lang
