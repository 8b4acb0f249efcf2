// The framework's own texts beyond English, and the wording for controllers.
#include <map>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/BuiltInTables.h"
#include "framework/language/LanguageState.h"
#include "framework/storage/files/JarInflater.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using common::cfg::Config;
using common::cfg::Platforms;

// Asked for without its ending ".bytes", which would have it deciphered with the game's key.
constexpr const char* BUILT_IN_PACK = "PivraLibrary.resource.langpack";

// By Column.
constexpr FixedArray CONSOLE_FILE_SUFFIXES{"ja", "en", "zh-cn", "zh", "ko", "th"};
constexpr FixedArray CONSOLE_LINE_PREFIXES{"ja", "en", "sc", "tc", "ko", "th"};

// The order matters: "zh-cn" and "zh-sg" must be tried before the bare "zh", which would claim
// them for the traditional column. A code that no test matches, such as "fr" or "en-GB", follows
// the base language.
Column ColumnFor(const String& code) {
  if (CodeStartsWith(code, {u"ja"})) return Column::Japanese;
  if (code.ToLower() == "en" || code.ToLower() == "en-us") return Column::English;
  if (CodeStartsWith(code, {u"zh-cn", u"zh-sg"})) return Column::SimplifiedChinese;
  if (CodeStartsWith(code, {u"zh"})) return Column::TraditionalChinese;
  if (CodeStartsWith(code, {u"ko"})) return Column::Korean;
  if (CodeStartsWith(code, {u"th"})) return Column::Thai;
  return Language::Japanese() ? Column::Japanese : Column::English;
}

// The packaged translations go in first and try_emplace leaves them alone, so the compiled table
// only fills gaps. A row without a text in this column falls back to its English one.
TextMap MultiLangTexts(const String& code, int column) {
  TextMap texts = Language::GetBuiltInLanguagePack(code, true);
  for (const MultiLangRow& row : BUILTIN_MULTI_LANG_TABLE)
    texts.try_emplace(row[0], row[column] ? row[column] : row[static_cast<int>(Column::English)]);
  return texts;
}

// Lines in pairs: the wording for touch, then that for a controller.
void ReadConsoleFile(int column, TextMap& texts) {
  const String file = ReadPackagedText(String("console_") + CONSOLE_FILE_SUFFIXES[column] + ".txt");
  String key;
  for (const String& raw : file.OrEmpty().Replace("\r", "").Split(u'\n')) {
    const String trimmed = raw.Trim();
    if (trimmed.IsEmpty() || trimmed.StartsWith("//")) continue;
    const String line = trimmed.Substring(AlignmentTagLength(trimmed));
    if (key) texts[key] = line;
    // A line without a waiting key becomes the key, and the next one its wording, so lines A, B,
    // C, D give A to B and C to D. Skipped blank and "//" lines do not disturb the pairing, and an
    // unpaired last line is dropped.
    key = key ? nullptr : line;
  }
}

// Lines such as  en:"Touch here"=>"Press <btn=3>"
void ReadConsoleArchive(int column, TextMap& texts) {
  const Ref<JarInflater> archive = OpenPackaged(LANGUAGE_ARCHIVE);
  const Array<String> lines =
      archive ? StringUtil::LoadStringArray(*archive, "cstext.txt") : nullptr;
  if (!lines) return;
  const auto clean = [](const String& cell) {
    return WithoutAlignmentTags(Strip(cell.Trim(), u"\""));
  };
  for (const String& line : lines) {
    const int colon = line.IndexOf(u':');
    const int arrow = line.LastIndexOf("=>");
    // Taking the first colon and the last arrow lets the touch text contain either mark. In the
    // example above the colon is at 2 and the arrow at 15, so the 12 characters between them are
    // the quoted source. A missing arrow is -1 and fails the last test.
    if (!line.StartsWith(CONSOLE_LINE_PREFIXES[column]) || colon < 0 || arrow < colon) continue;
    const String wording = clean(line.Substring(arrow + 2));
    if (!wording.IsEmpty()) texts[clean(line.Substring(colon + 1, arrow - colon - 1))] = wording;
  }
}

bool HasConsoleWording() {
  const Platforms platform = Config::Platform();
  return platform == Platforms::NSwitch || platform == Platforms::PS4 ||
         platform == Platforms::x86 || Language::IsJoystickEmulation();
}

// Lines of "number,text".
std::map<int, String> ReadNumberedTexts(JarInflater& archive, const String& name) {
  std::map<int, String> texts;
  for (const String& line : Required(StringUtil::LoadStringArray(archive, name), name)) {
    // Only the first comma separates, so 12,"Yes, please" gives number 12 and the text: Yes,
    // please. When a number occurs twice, the later line wins.
    const int comma = line.IndexOf(u',');
    if (comma < 0) throw FormatException(name + ": no comma in \"" + line + "\"");
    const int number = java::lang::JInteger::ParseInt(Strip(line.Substring(0, comma), u"\""));
    texts[number] = Strip(line.Substring(comma + 1), u"\"");
  }
  return texts;
}

}  // namespace

// A null table means that none has been made yet, and the text is left to the caller. Switching
// packs does not rebuild the table; the difference in code is noticed here, at the next text asked
// for.
String language::TranslateBuiltInMultiLangText(const String& text) {
  Ref<const MultiLangTables> tables = Current()->multiLang;
  if (!tables) return nullptr;
  if (const String code = Language::GetLanguageCode(); tables->code != code) {
    try {
      Language::MakeBuiltInMultiLangTable();
    } catch (const Exception& e) {
      // Do without, rather than fail again for every text on the screen.
      Log::Error("MakeBuiltInMultiLangTable", e);
      // The empty table carries the current code, so the comparison above matches next time and no
      // new attempt is made until the language changes.
      Update(
          [&](State& state) { state.multiLang = MakeRef<MultiLangTables>(MultiLangTables{code}); });
    }
    // The snapshot taken at the top still holds the old table, as a published state never changes.
    tables = Current()->multiLang;
  }
  const String found = Lookup(&tables->texts, text);
  return found ? found : Lookup(&tables->texts, LineFeedsToTags(text));
}

// The tables are completed before Update(), so a file that fails to read leaves the former ones in
// place. Japanese gets no texts because the sources are Japanese already, but it can still get
// console wording.
void Language::MakeBuiltInMultiLangTable() {
  const auto tables = MakeRef<MultiLangTables>();
  tables->code = GetLanguageCode();
  const int column = static_cast<int>(ColumnFor(tables->code));
  if (column != static_cast<int>(Column::Japanese))
    tables->texts = MultiLangTexts(tables->code, column);
  if (HasConsoleWording()) {
    ReadConsoleFile(column, tables->consoleTexts);
    // Read second, so that its wording replaces that of the console file for the same source.
    ReadConsoleArchive(column, tables->consoleTexts);
  }
  Update([&](State& state) { state.multiLang = tables; });
}

Language::TextMap Language::GetBuiltInLanguagePack(const String& code, bool japanese) {
  const Bytes data = ReadPackaged(BUILT_IN_PACK);
  if (!data) return {};
  JarInflater archive(data);
  const String lower = code.ToLower();
  String name = (lower == "zh" ? String("zh-tw") : lower) + ".csv";
  // "fr-CA" looks for fr-ca.csv and then fr.csv; when neither exists the result is empty.
  if (!archive.Exist(name)) name = LanguagePart(lower) + ".csv";
  if (!archive.Exist(name)) return {};

  const std::map<int, String> translations = ReadNumberedTexts(archive, name);
  TextMap texts;
  // The two files are joined by number: 5 in ja.csv or en.csv supplies the key and 5 in the
  // translation its value. A source whose number has no translation is left out.
  for (const auto& [number, source] : ReadNumberedTexts(archive, japanese ? "ja.csv" : "en.csv")) {
    if (translations.contains(number)) texts[source] = translations.at(number);
  }
  return texts;
}

}  // namespace pivra::morla::util
