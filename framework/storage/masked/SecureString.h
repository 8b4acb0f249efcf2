#pragma once

#include "framework/storage/masked/MaskedText.h"

namespace pivra::morla::util {

// A text kept masked in memory, such as an account's id. It converts to and from String, and
// absent stays absent both ways; a new SecureString, unlike a new String, is empty.
class SecureString : public MaskedText<SecureString> {
 public:
  SecureString() : SecureString("") {}
  SecureString(std::nullptr_t) {}
  SecureString(const String& text) : MaskedText(text, SecureMasks()) {}
  SecureString(const char* text) : SecureString(String(text)) {}
  explicit SecureString(const ::Array<char16_t>& units)
      : SecureString(units ? TextOf(units) : String("")) {}
  SecureString(Span<const char16_t> units, int offset, int count)
      : SecureString(TextOf(units.Slice(offset, count))) {}
  // From UTF-8, or from the named encoding.
  explicit SecureString(const Bytes& bytes, const String& encoding = nullptr);
  SecureString(const Bytes& bytes, int offset, int count, const String& encoding = nullptr);

  // Changes the text that all copies of this handle share.
  const SecureString& Set(const String& text) const {
    Store(text, SecureMasks());
    return *this;
  }

  using MaskedText::ToString;
  static String ToString(const SecureString& str) { return str; }
  using MaskedText::ValueOf;
  static SecureString ValueOf(const Bytes& bytes) { return bytes ? SecureString(bytes) : nullptr; }

  static ::Array<SecureString> Array(int n) { return ::Array<SecureString>(n); }
  static ::Array<::Array<SecureString>> Array(int n1, int n2);
  // Each destination slot gets a text of its own.
  static void Arraycopy(const ::Array<SecureString>& srcArray, int srcIndex,
                        const ::Array<SecureString>& dstArray, int dstIndex, int length);
};

}  // namespace pivra::morla::util
