#pragma once

#include <concepts>

#include "framework/storage/masked/Masks.h"

namespace pivra::morla::util {

// What SecureString and XString have in common: a handle on a text kept masked in memory, and
// every operation whose answer is a plain value. Copies share the text, and a handle can be absent.
// Comparisons and searches go by code unit; the searches give -1 for no match.
class MaskedTextBase {
 public:
  using Plain = String;

  explicit operator bool() const { return static_cast<bool>(cell_); }
  bool operator==(std::nullptr_t) const { return !cell_; }

  String Get() const;
  String ToString() const { return Get(); }
  // Absent stays absent.
  operator String() const { return cell_ ? Get() : nullptr; }

  int Length() const { return cell_->value_.Length(); }
  char16_t CharAt(int index) const { return Generate(cell_->value_[index]); }
  char16_t operator[](int index) const { return CharAt(index); }
  // Apply the current mask, which masks and unmasks alike.
  char16_t Generate(char16_t value) const { return static_cast<char16_t>(value ^ cell_->bitmask_); }
  void Generate(Span<const char16_t> from, Span<char16_t> to) const;

  bool Equals(const String& text) const { return Get() == text; }
  bool EqualsIgnoreCase(const String& text) const;
  int CompareTo(const String& text) const;
  // The XOR of all units.
  int GetHashCode() const { return cell_->hashCode_; }

  bool StartsWith(const String& prefix, int toffset = 0) const;
  bool EndsWith(const String& suffix) const { return Get().EndsWith(suffix); }
  bool Contains(const String& part) const { return Get().Contains(part); }
  bool RegionMatches(bool ignoreCase, int toffset, const String& other, int ooffset, int len) const;
  int IndexOf(char16_t ch, int fromIndex = 0) const { return Get().IndexOf(ch, fromIndex); }
  int IndexOf(const String& str, int fromIndex = 0) const { return Get().IndexOf(str, fromIndex); }
  int LastIndexOf(char16_t ch) const { return Get().LastIndexOf(ch); }
  int LastIndexOf(const String& str) const { return Get().LastIndexOf(str); }
  // Backwards, from and including `fromIndex`.
  int LastIndexOf(char16_t ch, int fromIndex) const { return Head(fromIndex).LastIndexOf(ch); }
  int LastIndexOf(const String& str, int fromIndex) const {
    return Head(fromIndex).LastIndexOf(str);
  }

  Array<char16_t> ToCharArray() const { return ToCharArray(0, Length()); }
  Array<char16_t> ToCharArray(int startIndex, int length) const;
  void GetChars(int srcBegin, int srcEnd, Span<char16_t> dst, int dstBegin) const;
  Bytes GetBytes() const;
  Bytes GetBytes(const String& enc) const;

 protected:
  MaskedTextBase() = default;
  MaskedTextBase(const String& text, MaskSource& masks);

  void Store(const String& text, MaskSource& masks) const;
  // The text up to and including a position.
  String Head(int last) const { return Length() == 0 ? "" : Get().Substring(0, last + 1); }
  static String TextOf(Span<const char16_t> units);

 private:
  struct Cell {
    int bitmask_ = 0;
    Array<char16_t> value_;
    int hashCode_ = 0;
  };

  Ref<Cell> cell_;
};

// The operations whose answer is a new masked text of the same family.
template <class Text>
class MaskedText : public MaskedTextBase {
 public:
  Text Clone() const { return Get(); }
  Text Substring(int beginIndex) const { return Get().Substring(beginIndex); }
  Text Substring(int beginIndex, int length) const { return Get().Substring(beginIndex, length); }
  Text SubstringJ(int beginIndex) const { return Substring(beginIndex); }
  Text SubstringJ(int beginIndex, int end) const { return Substring(beginIndex, end - beginIndex); }
  Text Concat(const String& str) const { return Get() + str; }
  Text Replace(char16_t from, char16_t to) const { return Get().Replace(from, to); }
  Text Replace(const String& from, const String& to) const { return Get().Replace(from, to); }
  Text ToLowerCase() const { return Get().ToLower(); }
  Text ToUpperCase() const { return Get().ToUpper(); }
  Text Trim() const { return Get().Trim(); }

  static Text ValueOf(const String& text) { return text; }
  static Text ValueOf(const Array<char16_t>& units) { return Text(units); }
  static Text ValueOf(const Array<char16_t>& units, int offset, int count) {
    return Text(units, offset, count);
  }
  template <std::integral T>
  static Text ValueOf(T value) {
    return String::Of(value);
  }
  template <std::same_as<Object> T>
  static Text ValueOf(const T& value) {
    return value.ToString();
  }

  // An absent operand joins as an empty text, and equals only an absent one.
  template <std::convertible_to<String> Other>
  friend Text operator+(const Text& a, const Other& b) {
    return PlainOf(a) + PlainOf(b);
  }
  template <std::convertible_to<String> Other>
  requires(!std::derived_from<Other, MaskedTextBase>) friend Text operator+(const Other& a,
                                                                            const Text& b) {
    return PlainOf(a) + PlainOf(b);
  }
  template <std::convertible_to<String> Other>
  requires(!std::is_null_pointer_v<Other>) bool operator==(const Other& other) const {
    return PlainOf(*this) == PlainOf(other);
  }
  using MaskedTextBase::operator==;

 protected:
  MaskedText() = default;
  MaskedText(const String& text, MaskSource& masks) : MaskedTextBase(text, masks) {}

 private:
  static String PlainOf(const String& text) { return text; }
};

}  // namespace pivra::morla::util
