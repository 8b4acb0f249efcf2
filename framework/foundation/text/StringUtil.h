#pragma once

#include <atomic>
#include <ranges>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
}

namespace pivra::morla::util {

class JarInflater;

// The toolbox for text: cutting tables into cells, filling places, padding and decoding.
class StringUtil {
 public:
  // n separators give n + 1 pieces, but an absent or empty text gives none. `trim` takes spaces
  // and control characters off each piece. With `escape`, a backslash protects a separator, and
  // each piece goes through Escape.
  static Array<String> Split(const String& text, const String& sep, bool trim,
                             bool excludeZeroLength, bool escape);
  static Array<String> Split(const String& value, const String& sep, bool zeroSkip = false) {
    return Split(value, sep, true, zeroSkip, false);
  }
  // Empty pieces are skipped.
  static Array<int> SplitIntegers(const String& src, const String& sep);
  // Decodes \t, \n and \\, and drops every other pair.
  static String Escape(const String& text);

  // Fills "<0>", "<1>" ... with the tab-separated arguments, each of them translated.
  static String Replace(const String& value, const String& args);
  // Replaces every occurrence; with any of the three absent, nothing.
  static String Replace(const String& value, const String& oldStr, const String& newStr);
  // Whether filling a place drops an honorific that it has doubled.
  static bool SanSanRemove() { return sanSanRemove_; }
  static void SetSanSanRemove(bool remove) { sanSanRemove_ = remove; }

  // Arrays are flattened. There is no separator before the first text that is not empty.
  template <class... Args>
  static String Join(const String& sep, const Args&... args) {
    String joined = "";
    (JoinTo(joined, sep, args), ...);
    return joined;
  }

  // Pads to `len` UTF-8 bytes, and never cuts. `left` puts the value at the left.
  static String FormatString(const String& value, int len, char16_t padding = u' ',
                             bool left = false);
  template <std::integral Number>
  static String FormatString(Number value, int len, char16_t padding = u' ', bool left = false) {
    return Format(value, len, padding, left);
  }
  static String Format(int64_t value, int len, char16_t padding = u' ', bool left = false) {
    return FormatString(String::Of(value), len, padding, left);
  }
  // "!" to "~" in their full-width forms.
  static String ToWideString(const String& text);

  // The lines of a UTF-8 file, with any "\r" still on them; absent when there is no such file.
  static Array<String> LoadStringArray(const JarInflater& jar, const String& fileName,
                                       bool zeroSkip = false);
  static Array<String> LoadStringArray(java::io::InputStream& stream, bool zeroSkip = false);

  // Bytes are "UTF-8" when they are valid as such, and "Shift_JIS" otherwise.
  static String GetCode(Span<const uint8_t> bytes);
  static String GetString(Span<const uint8_t> bytes);

 private:
  template <class T>
  static void JoinTo(String& joined, const String& sep, const T& value) {
    if constexpr (std::ranges::range<T> && !std::is_convertible_v<const T&, String>) {
      if constexpr (std::is_convertible_v<std::nullptr_t, T>) {
        if (!value) return JoinTo(joined, sep, nullptr);
      }
      for (const auto& element : value) JoinTo(joined, sep, element);
    } else {
      if (!joined.IsEmpty()) joined += sep;
      if constexpr (std::is_convertible_v<const T&, String>) {
        joined += String(value);
      } else if (const Object boxed(value); boxed) {
        joined += boxed.ToString();
      }
    }
  }

  static inline std::atomic<bool> sanSanRemove_ = false;
};

}  // namespace pivra::morla::util
