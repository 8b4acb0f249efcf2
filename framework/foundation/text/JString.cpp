/*
 * Turns byte arrays into strings, choosing the path by encoding name. Shift_JIS goes through a
 * table of its own, looked up code by code; other named encodings go to Encoding, and calls
 * without a name hand the bytes to String as UTF-8. The forms without a range skip a byte-order
 * mark and then call the ranged ones.
 */
#include "framework/foundation/text/JString.h"

#include <vector>

#include "framework/foundation/text/Encoding.h"
#include "framework/foundation/text/StringEx.h"

namespace java::lang {
namespace {

constexpr int SJIS_CODES = 0x10000;

bool IsShiftJis(const String& encoding) {
  return StringEx::EqualsIgnoreCase(encoding, "Shift_JIS");
}

// 0xF0 to 0xF9 are left out: those rows are for characters of the user's own making.
bool IsLeadByte(int b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA) || b == 0xED || b == 0xEE ||
         (b >= 0xFA && b <= 0xFC);
}

std::vector<char16_t> MakeSjisTable() {
  std::vector<char16_t> table(SJIS_CODES);
  for (int code = 0x01; code <= 0x7F; code++) table[code] = static_cast<char16_t>(code);
  // Half-width katakana take one byte: 0xB1 becomes 0xFF61 + 0x10 = U+FF71.
  for (int code = 0xA1; code <= 0xDF; code++)
    table[code] = static_cast<char16_t>(0xFF61 + code - 0xA1);

  const Encoding codePage("Shift_JIS");
  for (int code = 0x8140; code < SJIS_CODES; code++) {
    if (!IsLeadByte(code >> 8)) continue;
    const String text =
        codePage.Decode({static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code)});
    // A pair that decodes to several units, to ASCII or to the replacement character is no
    // character of its own, and its entry stays 0.
    const bool defined = text.Length() == 1 && text[0] > 0x7F && text[0] != 0xFFFD;
    if (defined) table[code] = text[0];
  }
  return table;
}

int ByteOrderMarkLength(Span<const uint8_t> b) {
  return b.Length() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF ? 3 : 0;
}

}  // namespace

String JString::New(Span<const uint8_t> bytes) {
  const int skipped = ByteOrderMarkLength(bytes);
  return New(bytes, skipped, bytes.Length() - skipped);
}

String JString::New(Span<const uint8_t> bytes, const String& encoding) {
  // In Shift_JIS the three bytes of the mark are ordinary data.
  const int skipped = IsShiftJis(encoding) ? 0 : ByteOrderMarkLength(bytes);
  return New(bytes, skipped, bytes.Length() - skipped, encoding);
}

String JString::New(Span<const uint8_t> bytes, int offset, int length) {
  const auto range = bytes.Slice(offset, length);
  return std::string_view(reinterpret_cast<const char*>(range.data()), range.size());
}

String JString::New(Span<const uint8_t> bytes, int offset, int length, const String& encoding) {
  if (IsShiftJis(encoding)) return GetSJIS(bytes, offset, length);
  return Encoding(encoding).Decode(bytes.Slice(offset, length));
}

String JString::ValueOf(Span<const char16_t> units, int offset, int count) {
  const auto range = units.Slice(offset, count);
  return String(std::u16string(range.begin(), range.end()));
}

String JString::GetSJIS(Span<const uint8_t> bytes, int offset, int length) {
  const auto range = bytes.Slice(offset, length);
  std::u16string units;
  for (int i = 0; i < length; i++) {
    int code = range[i];
    // 0x82 0xA0 joins into 0x82A0, which is U+3042. A lead byte at the very end has no partner and
    // is looked up alone, giving U+0000.
    if (IsLeadByte(code) && i + 1 < length) code = code << 8 | range[++i];
    units += GetUnicode(code);
  }
  return String(std::move(units));
}

char16_t JString::GetUnicode(int code) {
  // Built once, on the first call. MakeSjisTable must keep using Encoding directly: JString::New
  // would come back here while the table is still being made.
  static const std::vector<char16_t> SJIS_UNICODE = MakeSjisTable();
  return code >= 0 && code < SJIS_CODES ? SJIS_UNICODE[code] : u'\0';
}

}  // namespace java::lang
