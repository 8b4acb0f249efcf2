/*
 * Walks the text by code points and writes a space as "+", four marks unchanged and the rest as
 * one "%XX" for each encoded byte, so that "a b" becomes "%61+%62".
 */
#include "framework/foundation/text/URLEncoder.h"

#include <fmt/format.h>
#include <unicode/utf16.h>

#include "framework/foundation/text/Encoding.h"

namespace java::net {

String URLEncoder::Encode(const String& s, const String& enc) {
  const lang::Encoding encoding(enc);
  std::string encoded;
  for (int next = 0; next < s.Length();) {
    const int start = next;
    // Keeps a surrogate pair together, since its halves cannot be encoded one by one.
    U16_FWD_1(s.begin(), next, s.Length());
    if (s[start] == u' ') {
      encoded += '+';
    } else if (std::u16string_view(u"*-._").find(s[start]) != std::u16string_view::npos) {
      encoded += static_cast<char>(s[start]);
    } else {
      for (const uint8_t b : encoding.Encode(s.Substring(start, next - start))) {
        encoded += fmt::format("%{:02X}", b);
      }
    }
  }
  return encoded;
}

}  // namespace java::net
