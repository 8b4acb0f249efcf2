#include "framework/foundation/lang/NumberText.h"

#include <algorithm>
#include <charconv>

namespace java::lang::number_text {
namespace {

[[noreturn]] void ThrowFormat(const String& text) {
  throw FormatException("\"" + text + "\" is not a number.");
}

[[noreturn]] void ThrowOverflow(const String& text) {
  throw OverflowException("\"" + text + "\" is too large or too small.");
}

std::string Ascii(const String& text) {
  if (!text) throw ArgumentNullException("There is no text to read a number from.");
  return text.Utf8();
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
  return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

bool IsSign(char c) { return c == '+' || c == '-'; }

// Takes a leading sign off, and returns it; 0 without one.
char TakeSign(std::string_view& text) {
  if (text.empty() || !IsSign(text.front())) return 0;
  const char sign = text.front();
  text.remove_prefix(1);
  return sign;
}

uint64_t ParseDigits(std::string_view digits, int base, uint64_t limit, const String& text) {
  uint64_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (stop != end || error == std::errc::invalid_argument) ThrowFormat(text);
  if (error != std::errc() || value > limit) ThrowOverflow(text);
  return value;
}

}  // namespace

int64_t ParseInteger(const String& text, int radix, int bits) {
  const std::string ascii = Ascii(text);
  const int spareBits = 64 - bits;
  const uint64_t allOnes = UINT64_MAX >> spareBits;
  if (radix == 16) {
    return static_cast<int64_t>(ParseDigits(ascii, 16, allOnes, text) << spareBits) >> spareBits;
  }
  std::string_view digits = Trimmed(ascii);
  const bool negative = TakeSign(digits) == '-';
  const uint64_t magnitude = ParseDigits(digits, 10, allOnes / 2 + (negative ? 1 : 0), text);
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

double ParseReal(const String& text) {
  const std::string ascii = Ascii(text);
  std::string_view body = Trimmed(ascii);
  char sign = TakeSign(body);
  if (sign == 0 && !body.empty() && IsSign(body.back())) {
    sign = body.back();
    body.remove_suffix(1);
  }

  std::string plain;
  bool behindPoint = false;
  for (const char c : body) {
    if (c == ',' && !plain.empty() && !behindPoint) continue;
    if (c != '.' && (c < '0' || c > '9')) ThrowFormat(text);
    behindPoint |= c == '.';
    plain += c;
  }

  double value = 0;
  const char* const end = plain.data() + plain.size();
  const auto [stop, error] = std::from_chars(plain.data(), end, value, std::chars_format::fixed);
  if (stop != end || error == std::errc::invalid_argument) ThrowFormat(text);
  // A fraction too small to hold is simply 0.
  const bool hasWholePart = plain.find_first_not_of('0') < plain.find('.');
  if (error != std::errc() && hasWholePart) ThrowOverflow(text);
  return sign == '-' ? -value : value;
}

String Digits(uint64_t value, int base) {
  char digits[64];
  return std::string_view(digits, std::to_chars(digits, std::end(digits), value, base).ptr);
}

String SignedHex(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  return value < 0 ? "-" + Digits(0 - bits, 16) : Digits(bits, 16);
}

}  // namespace java::lang::number_text
