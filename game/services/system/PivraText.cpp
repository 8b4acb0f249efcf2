/*
 * Looks a text up in stages and returns the first hit; a text found nowhere comes back unchanged.
 * The overloads with an argument build on the plain lookup, so placeholders are filled after
 * translation.
 */
#include "game/services/system/PivraText.h"

#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"

namespace quilmar::system {
namespace {

using pivra::morla::util::Language;

String Breaks(const String& text) { return text.Replace("\n", "<br>"); }

}  // namespace

String PivraText::LT(const String& text) {
  if (!text) return text;
  const String translated = Language::TranslateText(text, true);
  // A result equal to the input counts as a miss and falls through to the table.
  if (translated != text) return translated;
  if (Language::Japanese()) return text;
  if (!convertTranslateTable_) {
    const std::lock_guard lock(convertLock_);
    // Tested again under the lock, so threads arriving together convert the rows once.
    if (!convertTranslateTable_) {
      for (auto& row : TRANSLATE_TABLE) {
        for (String& cell : row) cell = Breaks(cell);
      }
      convertTranslateTable_ = true;
    }
  }
  const String wanted = Breaks(text);
  for (const auto& row : TRANSLATE_TABLE) {
    // Rows added after the table was converted are compared the same way.
    if (row.size() >= 2 && Breaks(row[0]) == wanted) return Breaks(row[1]);
  }
  return text;
}

String PivraText::LT(const String& text, const String& arg) {
  return pivra::morla::util::StringUtil::Replace(LT(text), arg);
}

String PivraText::LT(const String& text, int arg) { return LT(text, String::Of(arg)); }

}  // namespace quilmar::system
