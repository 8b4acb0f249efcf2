#pragma once

#include "framework/storage/masked/MaskedText.h"
#include "framework/storage/masked/XConfig.h"

namespace pivra::morla::secure {

// The masked text of the X family. It converts to and from String and, like one, is absent by
// default.
class XString : public util::MaskedText<XString> {
 public:
  enum class Form { C, D, KC, KD };  // of Unicode normalisation

  XString() = default;
  XString(std::nullptr_t) {}
  XString(const String& text) : MaskedText(text, XConfig::Masks()) {}
  XString(const char* text) : XString(String(text)) {}
  XString(char16_t unit, int count) : XString(String(unit, count)) {}
  explicit XString(const Array<char16_t>& units) : XString(units ? TextOf(units) : String("")) {}
  XString(Span<const char16_t> units, int startIndex, int length)
      : XString(TextOf(units.Slice(startIndex, length))) {}

  String Value() const { return Get(); }
  // Changes the text that all copies of this handle share.
  void SetValue(const String& text) const { Store(text, XConfig::Masks()); }

  static int GetTypeCode() { return 18; }
  // The units as they are now, to walk with a range-for.
  String GetEnumerator() const { return Get(); }
  void CopyTo(int sourceIndex, Span<char16_t> destination, int destinationIndex, int count) const;

  // An Object compares only if it holds a String or an XString.
  using MaskedText::CompareTo;
  template <std::same_as<Object> O>
  int CompareTo(const O& other) const {
    return other ? CompareTo(TextIn(other, true)) : 1;
  }
  using MaskedText::Equals;
  template <std::same_as<Object> O>
  bool Equals(const O& other) const {
    return Equals(TextIn(other, false));
  }

  // Searches within `count` units, forwards or backwards from `startIndex`.
  using MaskedText::IndexOf;
  using MaskedText::LastIndexOf;
  int IndexOf(const String& part, int startIndex, int count, bool ignoreCase = false) const;
  int LastIndexOf(const String& part, int startIndex, int count, bool ignoreCase = false) const;
  int IndexOfAny(const String& anyOf, int startIndex = 0) const;
  int IndexOfAny(const String& anyOf, int startIndex, int count) const;
  int LastIndexOfAny(const String& anyOf) const;
  int LastIndexOfAny(const String& anyOf, int startIndex) const;
  int LastIndexOfAny(const String& anyOf, int startIndex, int count) const;

  XString Insert(int startIndex, const String& value) const;
  XString Remove(int startIndex) const { return Substring(0, startIndex); }
  XString Remove(int startIndex, int count) const;
  XString PadLeft(int width, char16_t pad = u' ') const { return Get().PadLeft(width, pad); }
  XString PadRight(int width, char16_t pad = u' ') const { return Get().PadRight(width, pad); }
  XString ToLower() const { return ToLowerCase(); }
  XString ToUpper() const { return ToUpperCase(); }
  XString ToLowerInvariant() const { return ToLowerCase(); }
  XString ToUpperInvariant() const { return ToUpperCase(); }
  // These take off any of the given units, or white space when none are given.
  XString Trim(const String& units = nullptr) const { return TrimStart(units).TrimEnd(units); }
  XString TrimStart(const String& units = nullptr) const;
  XString TrimEnd(const String& units = nullptr) const;
  // At most `count` pieces, of which the last holds the rest.
  Array<XString> Split(Span<const String> separators, int count = INT32_MAX,
                       bool removeEmpty = false) const;
  XString Normalize(Form form = Form::C) const;
  bool IsNormalized(Form form = Form::C) const { return Equals(Normalize(form).Get()); }

  using MaskedText::ValueOf;
  // From UTF-8; a byte-order mark stays.
  static XString ValueOf(const Bytes& bytes);
  // Masks an array of plain texts, or unmasks one of masked texts, however deeply nested.
  template <class Element>
  static auto ToArray(const Array<Element>& array) {
    return util::FlipMasking<XString>(array);
  }

 private:
  static String TextIn(const Object& other, bool required);
};

}  // namespace pivra::morla::secure
