#include "framework/storage/codec/Base64.h"

#include <openssl/evp.h>

#include <string>

namespace pivra::morla::util {

String Base64::Encode(const Bytes& bytes) {
  const Bytes text((bytes.Length() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), bytes.Length());
  return std::string(text.begin(), text.begin() + length);
}

String Base64::Encode(const String& str) {
  if (!str) throw NullReferenceException();
  return Encode(Bytes::CopyOf(str.Utf8()));
}

Bytes Base64::Decode(const String& str) {
  return str ? Decode(Bytes::CopyOf(str.Utf8())) : nullptr;
}

Bytes Base64::Decode(const Bytes& bytes) {
  if (!bytes) return nullptr;
  std::string text(bytes.begin(), bytes.end());
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes "=" anywhere, and counts the padding as data.
  constexpr const char* DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string padding = text.substr(std::min(text.find_first_not_of(DIGITS), text.size()));
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return nullptr;

  const Bytes input = Bytes::CopyOf(text);
  const Bytes decoded(input.Length() / 4 * 3);
  if (EVP_DecodeBlock(decoded.data(), input.data(), input.Length()) < 0) return nullptr;
  return Bytes::CopyOf(
      Span<const uint8_t>(decoded).Slice(0, decoded.Length() - std::ssize(padding)));
}

}  // namespace pivra::morla::util
