/*
 * Keeps text as a shared, unchanging block of UTF-16 units and converts from and to UTF-8 at the
 * edges. Null units mean absent; new units pass through one constructor, which gives all empty
 * texts the same block. Lengths and positions count units, so a character outside the basic plane
 * counts as two. Searching and cutting go through Units(), which throws on an absent text, while
 * comparing, joining and Utf8 handle absence themselves. Replacing a text is a Split followed by a
 * Join, and Split rests on IndexOf and Substring.
 */
#include "framework/foundation/core/String.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <ostream>
#include <vector>

#include "framework/foundation/core/Errors.h"

namespace {

constexpr UChar32 REPLACEMENT_CHARACTER = 0xFFFD;

std::u16string DecodeUtf8(std::string_view utf8) {
  // One unit per byte is always enough: a four-byte sequence gives two units, shorter ones give
  // one. The macros below advance `read` and `written`, and the surplus is cut off at the end.
  std::u16string units(utf8.size(), u'\0');
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const int size = static_cast<int>(utf8.size());
  int written = 0;
  for (int read = 0; read < size;) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(bytes, read, size, codePoint);
    U16_APPEND_UNSAFE(units.data(), written, codePoint);
  }
  units.resize(written);
  return units;
}

int Found(size_t position) {
  return position == std::u16string_view::npos ? -1 : static_cast<int>(position);
}

template <class Map>
String MapUnits(const String& text, Map map) {
  std::u16string units(text.Units());
  for (char16_t& unit : units) unit = static_cast<char16_t>(map(unit));
  return String(std::move(units));
}

}  // namespace

// A null pointer leaves the text absent, while "" makes it empty.
String::String(const char* utf8) {
  if (utf8) *this = String(std::string_view(utf8));
}

String::String(std::string_view utf8) : String(DecodeUtf8(utf8)) {}

namespace {

// Every empty text shares these units, so that making one ("" in a call) allocates nothing. Never
// freed, so that a text made while the program ends still finds them.
const std::shared_ptr<const std::u16string>& EmptyUnits() {
  static const auto* const empty =
      new std::shared_ptr<const std::u16string>(std::make_shared<const std::u16string>());
  return *empty;
}

}  // namespace

String::String(std::u16string units)
    : units_(units.empty() ? EmptyUnits()
                           : std::make_shared<const std::u16string>(std::move(units))) {}

String::String(char16_t unit, int count) : String(std::u16string(checks::Size(count), unit)) {}

String String::Of(bool value) { return value ? "True" : "False"; }
String String::Of(int64_t value) { return std::to_string(value); }
String String::Of(uint64_t value) { return std::to_string(value); }
String String::Of(float value) { return fmt::format("{:.7G}", value); }
String String::Of(double value) { return fmt::format("{:.15G}", value); }

std::string String::Utf8() const {
  if (!units_) return {};
  // A unit needs at most three bytes, and a surrogate pair takes four for its two units, so the
  // unchecked appends stay inside the buffer.
  std::string utf8(units_->size() * 3, '\0');
  int written = 0;
  for (int read = 0, size = Length(); read < size;) {
    UChar32 codePoint = 0;
    U16_NEXT(units_->data(), read, size, codePoint);
    // U16_NEXT joins a proper pair into one code point, so a surrogate seen here stands alone, and
    // UTF-8 has no form for it.
    if (U_IS_SURROGATE(codePoint)) codePoint = REPLACEMENT_CHARACTER;
    U8_APPEND_UNSAFE(utf8.data(), written, codePoint);
  }
  utf8.resize(written);
  return utf8;
}

String String::Substring(int start, int length) const {
  checks::Range(start, length, Length());
  // After the range check, a full length implies a start of 0, so the same units can be shared.
  return length == Length() ? *this : String(Units().substr(start, length));
}

int String::IndexOf(char16_t unit, int from) const {
  // A count of 0 lets `from` equal the length: in "abc", 3 passes and finds nothing, 4 throws.
  checks::Range(from, 0, Length());
  return Found(Units().find(unit, from));
}

int String::IndexOf(const String& part, int from) const {
  checks::Range(from, 0, Length());
  return Found(Units().find(part.Units(), from));
}

int String::LastIndexOf(char16_t unit) const { return Found(Units().rfind(unit)); }

int String::LastIndexOf(const String& part) const { return Found(Units().rfind(part.Units())); }

String String::Replace(const String& from, const String& to) const {
  // Every text contains the empty one, so an empty `from` always reaches Split, which throws. An
  // absent `to` removes the matches, since Join skips an absent separator.
  return Contains(from) ? Join(to, Split(from)) : *this;
}

String String::Replace(char16_t from, char16_t to) const {
  return MapUnits(*this, [=](char16_t unit) { return unit == from ? to : unit; });
}

Array<String> String::Split(const String& separator) const {
  if (separator.IsEmpty()) throw ArgumentException("The text to look for is empty.");
  std::vector<String> pieces;
  int start = 0;
  // "a,,b" finds separators at 1 and 2 and gives "a", "" and "b". After a trailing separator
  // `start` equals the length, which both IndexOf and Substring accept, so the last piece is
  // empty.
  for (int end = IndexOf(separator); end >= 0; end = IndexOf(separator, start)) {
    pieces.push_back(Substring(start, end - start));
    start = end + separator.Length();
  }
  pieces.push_back(Substring(start));
  return Array<String>::CopyOf(pieces);
}

String String::Join(const String& separator, Span<const String> parts) {
  std::u16string units;
  for (int i = 0; i < parts.Length(); i++) {
    if (i > 0 && separator) units += separator.Units();
    if (parts[i]) units += parts[i].Units();
  }
  return String(std::move(units));
}

String String::TrimStart() const {
  int start = 0;
  while (start < Length() && u_isUWhiteSpace((*this)[start])) start++;
  return Substring(start);
}

String String::TrimEnd() const {
  int length = Length();
  while (length > 0 && u_isUWhiteSpace((*this)[length - 1])) length--;
  return Substring(0, length);
}

String String::PadLeft(int width, char16_t padding) const {
  return width > Length() ? String(padding, width - Length()) + *this : *this;
}

String String::PadRight(int width, char16_t padding) const {
  return width > Length() ? *this + String(padding, width - Length()) : *this;
}

// ICU maps each unit to exactly one other, so "ß" stays as it is in upper case, and the halves of
// a surrogate pair are left alone.
String String::ToLower() const { return MapUnits(*this, u_tolower); }
String String::ToUpper() const { return MapUnits(*this, u_toupper); }

bool operator==(const String& a, const String& b) {
  // Two absent texts match by their null pointers, and copies match without their units being
  // read.
  return a.units_ == b.units_ || (a && b && *a.units_ == *b.units_);
}

std::strong_ordering operator<=>(const String& a, const String& b) {
  // False orders before true, which puts absent first and makes two absent texts equal.
  if (!a || !b) return static_cast<bool>(a) <=> static_cast<bool>(b);
  return a.units_->compare(*b.units_) <=> 0;
}

String operator+(const String& a, const String& b) {
  // The result is never absent: two absent texts join to an empty one.
  if (a.IsNullOrEmpty()) return b.OrEmpty();
  if (b.IsNullOrEmpty()) return a;
  return String(*a.units_ + *b.units_);
}

std::ostream& operator<<(std::ostream& out, const String& text) {
  return out << (text ? text.Utf8() : "(absent)");
}
