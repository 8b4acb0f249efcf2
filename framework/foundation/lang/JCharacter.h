#pragma once

#include "framework/foundation/lang/Boxed.h"

namespace java::lang {

// A boxed UTF-16 unit. Its tests and mappings are Unicode's, so full-width digits are digits.
class JCharacter : public Boxed<char16_t> {
 public:
  static constexpr char16_t MIN_VALUE = 0x0000;
  static constexpr char16_t MAX_VALUE = 0xFFFF;

  using Boxed::Boxed;
  constexpr char16_t CharValue() const { return value_; }

  static bool IsDigit(char16_t ch);
  static bool IsLowerCase(char16_t ch);
  static bool IsUpperCase(char16_t ch);
  static char16_t ToLowerCase(char16_t ch);
  static char16_t ToUpperCase(char16_t ch);
};

}  // namespace java::lang
