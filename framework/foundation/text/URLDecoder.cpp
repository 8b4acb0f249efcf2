/*
 * Collects the bytes of the whole text first and decodes them together at the end, because one
 * character may be spread over several escapes: "%E3%81%82" is three bytes but a single character
 * in UTF-8.
 */
#include "framework/foundation/text/URLDecoder.h"

#include <unicode/utf16.h>

#include <vector>

#include "framework/foundation/lang/JByte.h"
#include "framework/foundation/text/Encoding.h"
#include "framework/foundation/text/JString.h"

namespace java::net {

String URLDecoder::Decode(const String& s, const String& enc) {
  const lang::Encoding encoding(enc);
  std::vector<uint8_t> bytes;
  for (int next = 0; next < s.Length();) {
    const int start = next;
    if (s[start] == u'%') {
      const String digits = s.Substring(start + 1, 2).Trim();
      bytes.push_back(static_cast<uint8_t>(lang::JByte::ParseByte(digits, 16)));
      next += 3;
      continue;
    }
    // Moves `next` past a whole code point, so that both halves of a surrogate pair reach the
    // encoder together.
    U16_FWD_1(s.begin(), next, s.Length());
    const Bytes plain = encoding.Encode(s[start] == u'+' ? " " : s.Substring(start, next - start));
    bytes.insert(bytes.end(), plain.begin(), plain.end());
  }
  return lang::JString::New(bytes, 0, static_cast<int>(bytes.size()), enc);
}

}  // namespace java::net
