// Turning rows of source and translation into tables to look texts up in.
#include <fmt/format.h>

#include <algorithm>

#include "framework/foundation/lang/JInteger.h"
#include "framework/language/BuiltInTables.h"
#include "framework/language/LanguageState.h"

namespace pivra::morla::util {
namespace language {
namespace {

using java::lang::JInteger;

String Yen(const String& text) { return text.Replace(u'\\', u'¥'); }

bool IsWhole(const Array<String>& row) { return row && row.Length() >= 2; }

// The one spelling of a colour that lookups use most: six lower-case hexadecimal digits.
String WithHexColors(const String& text) {
  // Mixed-case digits do not match here, so "<co=FF00aa>" keeps its spelling.
  static const Pattern upperCase("<co=[0-9A-F]+>");
  // Nine digits at most stay below the int limit of 2147483647, so ParseInt cannot overflow.
  // "<co=255, 128,0>" becomes "<co=ff8000>".
  static const Pattern decimal(R"(<co=\s*([0-9]{1,9})\s*,\s*([0-9]{1,9})\s*,\s*([0-9]{1,9})\s*>)");
  if (!text.Contains("<co=")) return text;
  const String lower = upperCase.Replace(text, [](const auto& tag) { return tag[0].ToLower(); });
  return decimal.Replace(lower, [](const Pattern::Groups& tag) {
    const auto part = [&](int i) { return JInteger::ParseInt(tag[i]); };
    return String(fmt::format("<co={:02x}{:02x}{:02x}>", part(1), part(2), part(3)));
  });
}

// The counterpart of WithHexColors. Digits after the sixth are dropped: "<co=ff8000cc>" becomes
// "<co=255,128,0>".
String WithDecimalColors(const String& text) {
  static const Pattern hex("<co=([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})[0-9a-f]*>");
  if (!text.Contains("<co=")) return text;
  return hex.Replace(text, [](const Pattern::Groups& tag) {
    const auto part = [&](int i) { return JInteger::ParseInt(tag[i], 16); };
    return String(fmt::format("<co={},{},{}>", part(1), part(2), part(3)));
  });
}

}  // namespace

String Lookup(Ptr<const TextMap> table, const String& text) {
  if (!table) return nullptr;
  const auto found = table->find(text);
  return found == table->end() ? nullptr : found->second;
}

// "<po=r>Hi" gives 6. Without a closing bracket IndexOf gives -1 and the sum is 0, so an
// unfinished tag counts as plain text.
int AlignmentTagLength(const String& text) {
  return text.Units().starts_with(u"<po=") ? text.IndexOf(u'>') + 1 : 0;
}

String WithoutAlignmentTags(const String& text) {
  static const Pattern tag("<po=[a-z]+>|</po>");
  return tag.Replace(text, "");
}

// The pair is replaced before the lone line feed; the other way round, "\r\n" would leave a stray
// "\r" before its "<br>".
String LineFeedsToTags(const String& text) {
  return text.Contains(u'\n') ? text.Replace("\r\n", "<br>").Replace("\n", "<br>") : text;
}

// Files a translation under up to three spellings of its source: hexadecimal colours, decimal
// colours with open tags closed, and the latter with the wave dash. try_emplace keeps what is
// there, so of two rows that share a spelling the earlier wins.
TextMap MakeTextTable(const Language::Rows& rows, bool backslashIsYen) {
  TextMap table;
  for (const Array<String>& row : rows) {
    if (!IsWhole(row)) continue;
    String source = WithHexColors(row[0].Substring(AlignmentTagLength(row[0])));
    String translation = row[1];
    if (const int tag = AlignmentTagLength(translation))
      translation = Language::AdjustMacroScope(translation.Substring(tag));
    if (backslashIsYen) {
      source = Yen(source);
      translation = Yen(translation);
    }
    const String closed = WithDecimalColors(Language::AdjustMacroScope(source));
    // Shift_JIS has one code for the tilde and the wave dash, and editors disagree on which it is.
    for (const String& spelling : {source, closed, closed.Replace(u'～', u'〜')})
      table.try_emplace(spelling, translation);
  }
  return table;
}

BuiltInTexts MakeBuiltInTexts(const std::vector<String>& translations) {
  auto next = translations.begin();
  // Takes one translation per call, so the rows must be visited in table order, texts first and
  // soft labels after them. A null translation uses up its place and falls back on the row's
  // English, as does a list that ends early.
  const auto wording = [&](const BuiltInRow& row) {
    const String translation = next == translations.end() ? nullptr : *next++;
    return translation ? translation : String(row.english);
  };

  const Language::Rows rows(BUILTIN_TRANSLATE_TABLE.Length());
  std::ranges::transform(BUILTIN_TRANSLATE_TABLE, rows.begin(), [&](const BuiltInRow& row) {
    return Array<String>{row.japanese, wording(row)};
  });
  BuiltInTexts builtIns{MakeTextTable(rows, true)};
  for (const BuiltInRow& row : BUILTIN_SOFTLABEL_TABLE)
    builtIns.softLabels.try_emplace(row.japanese, wording(row));
  return builtIns;
}

// The reference into packBuiltIns lasts as long as the state keeps it, so a caller has to hold on
// to the state meanwhile.
const BuiltInTexts& BuiltInsOf(const State& state) {
  static const BuiltInTexts english = MakeBuiltInTexts({});
  return state.packBuiltIns ? *state.packBuiltIns : english;
}

}  // namespace language

using namespace language;

void Language::SetTextTable(const Rows& rows) {
  const Ref<TextMap> table = rows ? MakeRef<TextMap>(MakeTextTable(rows, !Japanese())) : nullptr;
  Update([&](State& state) { state.textTable = table; });
}

void Language::SetSoftLabelTable(const Rows& rows) {
  Ref<TextMap> table;
  if (rows) {
    table = MakeRef<TextMap>();
    for (const Array<String>& row : rows) {
      if (IsWhole(row)) table->try_emplace(Yen(row[0]), Yen(row[1]));
    }
  }
  Update([&](State& state) { state.softLabelTable = table; });
}

// Appends a closing tag for each co, si or st tag left open, in the order they were opened:
// "<co=ff0000>A<si=2>B</co>" gains "</si>".
String Language::AdjustMacroScope(const String& text) {
  static const Pattern tags("<(co|si|st)=|</(co|si|st)>");
  if (!text.Contains(u'<')) return text;
  std::vector<String> open;
  // Replace serves as a walk over the tags here; its result is dropped.
  tags.Replace(text, [&](const Pattern::Groups& tag) {
    if (!tag[1].IsEmpty()) {
      open.push_back("</" + tag[1] + ">");
    } else if (const auto last = std::find(open.rbegin(), open.rend(), tag[0]);
               last != open.rend()) {
      // base() of a reverse iterator points one past its element, hence the step by next. A
      // closing tag without an opening one is passed over.
      open.erase(std::next(last).base());
    }
    return tag[0];
  });
  return text + String::Join("", open);
}

}  // namespace pivra::morla::util
