#pragma once

#include <optional>

#include "framework/foundation/lang/Boxed.h"
#include "framework/foundation/lang/NumberText.h"

namespace java::lang {

// A boxed int, and ints to and from text.
class JInteger : public Boxed<int> {
 public:
  static constexpr int MIN_VALUE = INT32_MIN;
  static constexpr int MAX_VALUE = INT32_MAX;

  using Boxed::Boxed;
  using Boxed::ToString;
  constexpr int IntValue() const { return value_; }

  // Radix 16 reads a bit pattern ("FFFFFFFF" is -1); every other radix reads decimal.
  static int ParseInt(const String& text, int radix = 10) {
    return static_cast<int>(number_text::ParseInteger(text, radix, 32));
  }
  // Nothing for a text that is no decimal int.
  static std::optional<int> TryParse(const String& text) {
    try {
      return ParseInt(text);
    } catch (const Exception&) {
      return std::nullopt;
    }
  }
  static JInteger ValueOf(const String& text, int radix = 10) { return ParseInt(text, radix); }

  static String ToString(int value) { return String::Of(value); }
  // Hexadecimal whatever the radix, with a sign.
  static String ToString(int value, int /*radix*/) { return number_text::SignedHex(value); }
  // The 32 bits, without a sign.
  static String ToBinaryString(int value) { return Unsigned(value, 2); }
  static String ToOctalString(int value) { return Unsigned(value, 8); }
  static String ToHexString(int value) { return Unsigned(value, 16); }

 private:
  static String Unsigned(int value, int base) {
    return number_text::Digits(static_cast<uint32_t>(value), base);
  }
};

}  // namespace java::lang
