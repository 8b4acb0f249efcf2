/*
 * Cuts text into pieces, decodes backslash pairs, pads and widens text, and guesses the encoding
 * of bytes. Split does the cutting for SplitIntegers too, and calls Escape on each piece when
 * asked. GetCode and GetString rest on the same UTF-8 check, so the name and the decoding agree.
 */
#include "framework/foundation/text/StringUtil.h"

#include <unicode/utf8.h>

#include <vector>

#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringEx.h"

using java::lang::JInteger;
using java::lang::JString;
using java::lang::StringEx;

namespace pivra::morla::util {
namespace {

// Unlike String::Trim, this leaves the ideographic space, which tables use as a blank cell.
String TrimControls(const String& piece) {
  int begin = 0;
  int end = piece.Length();
  while (begin < end && piece[begin] <= u' ') begin++;
  while (end > begin && piece[end - 1] <= u' ') end--;
  return piece.Substring(begin, end - begin);
}

bool EndsInLoneBackslash(const String& text) {
  int count = 0;
  while (count < text.Length() && text[text.Length() - 1 - count] == u'\\') count++;
  // Pairs of backslashes stand for themselves; only an odd one out protects what follows.
  return count % 2 == 1;
}

bool IsValidUtf8(Span<const uint8_t> bytes) {
  for (int read = 0; read < bytes.Length();) {
    UChar32 codePoint = 0;
    U8_NEXT(bytes.data(), read, bytes.Length(), codePoint);
    // U8_NEXT moves `read` on by itself and yields a negative value for a malformed sequence.
    if (codePoint < 0) return false;
  }
  return true;
}

}  // namespace

Array<String> StringUtil::Split(const String& text, const String& sep, bool trim,
                                bool excludeZeroLength, bool escape) {
  if (text.IsNullOrEmpty()) return Array<String>(0);
  const Array<String> parts = sep.IsEmpty() ? Array<String>{text} : text.Split(sep);
  std::vector<String> pieces;
  String carried;
  for (int i = 0; i < parts.Length(); i++) {
    // With "," as separator, "a\,b,c" is first cut into "a\", "b" and "c"; the first loses its
    // backslash, gets its comma back and waits, so the pieces are "a,b" and "c". The last part has
    // no separator after it to protect.
    if (escape && i + 1 < parts.Length() && EndsInLoneBackslash(parts[i])) {
      carried += parts[i].Substring(0, parts[i].Length() - 1) + sep;
      continue;
    }
    // Empties `carried` as it is used, so nothing leaks into the next piece.
    String piece = std::exchange(carried, nullptr) + parts[i];
    if (escape) piece = Escape(piece);
    // Comes after Escape, so a tab or line break decoded at either edge is trimmed as well.
    if (trim) piece = TrimControls(piece);
    if (!excludeZeroLength || !piece.IsEmpty()) pieces.push_back(piece);
  }
  return Array<String>::CopyOf(pieces);
}

Array<int> StringUtil::SplitIntegers(const String& src, const String& sep) {
  const Array<String> pieces = Split(src, sep, true);
  const Array<int> numbers(pieces.Length());
  for (int i = 0; i < pieces.Length(); i++) numbers[i] = JInteger::ParseInt(pieces[i]);
  return numbers;
}

String StringUtil::Escape(const String& text) {
  if (!text.Contains(u'\\')) return text;
  std::u16string units;
  for (int i = 0; i < text.Length(); i++) {
    if (text[i] != u'\\') {
      // Steps onto the unit after the backslash, which is then consumed whether known or not:
      // "a\qb" becomes "ab". A backslash at the very end is dropped.
      units += text[i];
    } else if (++i < text.Length()) {
      if (text[i] == u't') units += u'\t';
      if (text[i] == u'n') units += u'\n';
      if (text[i] == u'\\') units += u'\\';
    }
  }
  return String(std::move(units));
}

String StringUtil::Replace(const String& value, const String& oldStr, const String& newStr) {
  if (!value || oldStr.IsNullOrEmpty() || !newStr) return value;
  return value.Replace(oldStr, newStr);
}

String StringUtil::FormatString(const String& value, int len, char16_t padding, bool left) {
  const int size = StringEx::GetBytes(value).Length();
  if (len <= size) return value;
  const int paddingSize = StringEx::GetBytes(String::Of(padding)).Length();
  // Rounds up, so the result may exceed `len`: 3 bytes padded to 10 with a 3-byte character need
  // (10 - 3 - 1) / 3 + 1 = 3 of them, 12 bytes in all.
  const String fill(padding, (len - size - 1) / paddingSize + 1);
  return left ? value + fill : fill + value;
}

String StringUtil::ToWideString(const String& text) {
  std::u16string units(text.Units());
  for (char16_t& unit : units) {
    // The two ranges run in parallel, so one offset serves them all: "A", U+0041, becomes U+FF21.
    // The blank lies outside and stays.
    if (unit >= u'!' && unit <= u'~') unit += u'！' - u'!';
  }
  return String(std::move(units));
}

String StringUtil::GetCode(Span<const uint8_t> bytes) {
  return IsValidUtf8(bytes) ? "UTF-8" : "Shift_JIS";
}

String StringUtil::GetString(Span<const uint8_t> bytes) {
  // Plain ASCII and empty input count as UTF-8. That path also skips a byte-order mark.
  return IsValidUtf8(bytes) ? JString::New(bytes) : JString::GetSJIS(bytes, 0, bytes.Length());
}

}  // namespace pivra::morla::util
