/*
 * Writes and reads lists nested up to three deep, with one separator for each depth. ReadList and
 * WriteList handle a single depth and take the function for the next one down, ending at Unescape
 * and Escape. One round of escaping serves all depths, because Escape covers all three separators
 * and Split leaves the escapes in place for the inner reads.
 */
#include "framework/services/native/util/StringUtil.h"

namespace pivra::morla::native::util {
namespace {

bool NeedsEscape(char16_t c) { return StringUtil::ESCAPES.find(c) != std::u16string_view::npos; }

template <class Item>
Array<Item> ReadList(const String& src, char16_t separator, Item (*read)(const String&)) {
  if (!src) return nullptr;
  const Array<String> parts = StringUtil::Split(src, separator);
  Array<Item> items(parts.Length());
  std::ranges::transform(parts, items.begin(), read);
  return items;
}

template <class Item>
String WriteList(const Array<Item>& items, const String& separator, String (*write)(const Item&)) {
  if (!items) return nullptr;
  String text = "";
  for (int i = 0; i < items.Length(); i++) text += (i > 0 ? separator : "") + write(items[i]);
  return text;
}

}  // namespace

String StringUtil::Escape(const String& str) {
  // An absent text becomes nothing, without quotes, whereas an empty one becomes a pair of quotes.
  // Unescape relies on this to tell them apart.
  if (!str) return "";
  std::u16string escaped = u"\"";
  for (const char16_t c : str) {
    if (NeedsEscape(c)) escaped += u'\\';
    escaped += c;
  }
  return String(escaped + u'"');
}

String StringUtil::Unescape(const String& str) {
  if (str.IsEmpty()) return nullptr;
  std::u16string text;
  // The loop bounds drop the first and last character, taken to be the quotes. A backslash is
  // itself in ESCAPES, so it is skipped and the character after it is copied as it is.
  for (int i = 1; i < str.Length() - 1; i++) {
    if (NeedsEscape(str[i])) i++;
    text += str[i];
  }
  return String(text);
}

Array<String> StringUtil::Split(const String& src, char16_t sep) {
  Vector<String> parts;
  int start = 0;
  for (int i = 0; i < src.Length(); i++) {
    if (src[i] == u'\\') {
      // Steps over the escaped character, so "a\,b,c" splits into "a\,b" and "c".
      i++;
    } else if (src[i] == sep) {
      parts.Add(src.Substring(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty: "a," gives two parts, and an empty text gives one.
  parts.Add(src.Substring(start));
  return parts.ToArray();
}

Array<String> StringUtil::GetStrArray(const String& src) { return ReadList(src, u',', Unescape); }

Array<Array<String>> StringUtil::GetStrArray2(const String& src) {
  return ReadList(src, u'&', GetStrArray);
}

Array<Array<Array<String>>> StringUtil::GetStrArray3(const String& src) {
  return ReadList(src, u'@', GetStrArray2);
}

String StringUtil::GetString(const Array<String>& ary) { return WriteList(ary, ",", Escape); }

String StringUtil::GetString(const Array<Array<String>>& ary) {
  return WriteList<Array<String>>(ary, "&", GetString);
}

String StringUtil::GetString(const Array<Array<Array<String>>>& ary) {
  return WriteList<Array<Array<String>>>(ary, "@", GetString);
}

}  // namespace pivra::morla::native::util
