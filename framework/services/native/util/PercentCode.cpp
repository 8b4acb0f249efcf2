/*
 * Converts between text and percent-encoded text byte by byte over UTF-8, so one character may
 * take several groups: "é" becomes "%C3%A9".
 */
#include "framework/services/native/util/PercentCode.h"

#include <fmt/format.h>

#include <charconv>

namespace pivra::morla::native::util {

String PercentEncode(const String& text) {
  constexpr std::string_view PLAIN =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";
  std::string encoded;
  for (const char c : text.Utf8()) {
    const bool plain = PLAIN.find(c) != std::string_view::npos;
    // The cast keeps bytes from 0x80 up from being formatted as negative numbers where char is
    // signed.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
  }
  return encoded;
}

String PercentDecode(const String& text) {
  const std::string encoded = text.Utf8();
  std::string bytes;
  for (size_t i = 0; i < encoded.size(); i++) {
    auto byte = static_cast<uint8_t>(encoded[i]);
    if (byte == '%' && i + 2 < encoded.size()) {
      const char* digits = &encoded[i + 1];
      uint8_t value = 0;
      // Both characters must be hexadecimal digits: "%41" gives "A", while "%4G" stops after one
      // digit and keeps its "%".
      if (std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
        byte = value;
        i += 2;
      }
    }
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace pivra::morla::native::util
