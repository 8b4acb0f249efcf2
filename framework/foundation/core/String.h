#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/core/Array.h"

// An unchangeable text of UTF-16 units, cheap to copy. It can be absent (as it is by default),
// which differs from empty: an absent text can be compared and joined, and anything else throws.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  // From UTF-8; each malformed sequence becomes U+FFFD.
  String(const char* utf8);
  String(std::string_view utf8);
  String(const std::string& utf8) : String(std::string_view(utf8)) {}
  explicit String(std::u16string units);
  explicit String(std::u16string_view units) : String(std::u16string(units)) {}
  String(char16_t unit, int count);

  // The text of a value: decimal digits, "True" or "False", or the one character.
  static String Of(bool value);
  static String Of(char value) { return Of(static_cast<char16_t>(value)); }
  static String Of(char16_t value) { return String(value, 1); }
  static String Of(int64_t value);
  static String Of(uint64_t value);
  static String Of(float value);
  static String Of(double value);
  template <std::integral T>
  static String Of(T value) {
    return Of(static_cast<int64_t>(value));
  }

  // True unless absent: an empty text is there.
  explicit operator bool() const { return units_ != nullptr; }
  bool IsNullOrEmpty() const { return !units_ || units_->empty(); }
  bool IsEmpty() const { return Units().empty(); }
  String OrEmpty() const { return units_ ? *this : String(""); }

  int Length() const { return static_cast<int>(Units().size()); }
  char16_t operator[](int index) const { return Units().data()[checks::Index(index, Length())]; }
  std::u16string_view Units() const { return *checks::NotNull(units_.get()); }
  const char16_t* begin() const { return Units().data(); }
  const char16_t* end() const { return begin() + Length(); }
  // For files and the platform. Absent gives ""; half a surrogate pair gives U+FFFD.
  std::string Utf8() const;

  String Substring(int start) const { return Substring(start, Length() - start); }
  String Substring(int start, int length) const;

  // Searches give -1 when there is no match. `from` may be the length, but not more.
  int IndexOf(char16_t unit, int from = 0) const;
  int IndexOf(const String& part, int from = 0) const;
  int LastIndexOf(char16_t unit) const;
  int LastIndexOf(const String& part) const;
  bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
  bool Contains(const String& part) const { return IndexOf(part) >= 0; }
  bool StartsWith(const String& part) const { return Units().starts_with(part.Units()); }
  bool EndsWith(const String& part) const { return Units().ends_with(part.Units()); }

  // Replaces every occurrence. An empty `from` is an argument error.
  String Replace(const String& from, const String& to) const;
  String Replace(char16_t from, char16_t to) const;
  // All pieces between the separators, empty ones too: there is always at least one.
  Array<String> Split(const String& separator) const;
  Array<String> Split(char16_t separator) const { return Split(Of(separator)); }
  static String Join(const String& separator, Span<const String> parts);

  // White space is Unicode's, so the ideographic space goes too.
  String Trim() const { return TrimStart().TrimEnd(); }
  String TrimStart() const;
  String TrimEnd() const;
  String PadLeft(int width, char16_t padding = u' ') const;
  String PadRight(int width, char16_t padding = u' ') const;
  // Unit by unit, so the length stays.
  String ToLower() const;
  String ToUpper() const;

  // Absent equals only absent, and sorts first. The order is that of the units.
  friend bool operator==(const String& a, const String& b);
  friend std::strong_ordering operator<=>(const String& a, const String& b);
  bool operator==(std::nullptr_t) const { return !units_; }

  // An absent text joins as an empty one.
  friend String operator+(const String& a, const String& b);
  template <class T>
  requires std::is_arithmetic_v<T>
  friend String operator+(const String& text, T value) { return text + Of(value); }
  template <class T>
  requires std::is_arithmetic_v<T>
  friend String operator+(T value, const String& text) { return Of(value) + text; }
  template <class T>
  String& operator+=(const T& more) {
    return *this = *this + more;
  }

  friend std::ostream& operator<<(std::ostream& out, const String& text);

 private:
  std::shared_ptr<const std::u16string> units_;
};

template <>
struct std::hash<String> {
  size_t operator()(const String& text) const {
    return text ? std::hash<std::u16string_view>()(text.Units()) : 0;
  }
};
