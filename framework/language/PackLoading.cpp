// Making a pack the current one: its header, the tables that pass through it, and its text scale.
#include <algorithm>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/BuiltInTables.h"
#include "framework/language/LanguageState.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/storage/files/JarInflater.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using java::lang::JString;
using ui::Font;

constexpr const char* TABLE_ARCHIVE = "xls.dat";
constexpr const char* SOFT_KEY_FILE = "softkey.txt";
constexpr const char* TEXT_FILE = "text.txt";

// When set, it takes the place of the reading in LoadTranslateTable(); an empty function brings
// that reading back.
std::function<void()> translateTableMethod;

// Turns "pt-br" into "pt-BR"; a code without exactly one hyphen stays as written. This has to come
// before FoldersFor(), which compares codes with their case.
void CompleteHeader(PackHeader& header) {
  const Array<String> parts = header.code.Split(u'-');
  if (parts.Length() == 2) header.code = parts[0].ToLower() + "-" + parts[1].ToUpper();
  if (header.title.IsEmpty()) header.title = header.code;
}

// Runs from the most specific folder to the most general: "zh-HK" gives zh-HK, zh-TW, zh. An empty
// code gives null.
Array<String> FoldersFor(const String& code) {
  if (code.IsEmpty()) return nullptr;
  Vector<String> folders{code};
  if (code == "zh-SG") folders.Add("zh-CN");
  if (code == "zh-HK" || code == "zh-MO") folders.Add("zh-TW");
  if (code.Contains(u'-')) folders.Add(LanguagePart(code));
  return folders.ToArray();
}

// Finds the pack's wording for the rows of the built-in tables. A record serves one row for each
// of its positions.
class BuiltInMatcher {
 public:
  // Keeps a reference to the records, which must outlive the matcher; in LoadLanguagePack() the
  // pack owns them.
  explicit BuiltInMatcher(const Records& records) : records_(records) {
    for (const auto& [id, record] : records) {
      if (record.File == BUILT_IN_FILE) usesLeft_[id] = static_cast<int>(record.Positions.size());
    }
  }

  // Null when the template lists none of the framework's texts.
  Ref<BuiltInTexts> Match() {
    if (usesLeft_.empty()) return nullptr;
    const String japanese = Required(ReadPackagedText(JAPANESE_TEMPLATE), JAPANESE_TEMPLATE);
    for (const TemplateRow& row : ReadTemplateRows(japanese)) {
      if (row.id != -1 && row.file == BUILT_IN_FILE) idsByJapanese_[row.source].push_back(row.id);
    }
    std::vector<String> translations;
    for (const auto& table : {BUILTIN_TRANSLATE_TABLE, BUILTIN_SOFTLABEL_TABLE}) {
      // The texts are pushed in table order, rows without a translation included, because
      // MakeBuiltInTexts() pairs them with the rows by position. The order also decides which of
      // several equal rows gets which record, since Take() uses them up.
      for (const BuiltInRow& row : table) translations.push_back(Take(Choose(row)));
    }
    return MakeRef<BuiltInTexts>(MakeBuiltInTexts(translations));
  }

 private:
  // Prefers the records that the Japanese template lists for the row's Japanese text, and takes
  // the last one with uses left. With ids 4 and 9, one use each, the first such row gets 9, the
  // second 4 and a third none. Once the Japanese text is listed, the English comparison is not
  // tried.
  int Choose(const BuiltInRow& row) const {
    int chosen = -1;
    if (const auto ids = idsByJapanese_.find(row.japanese); ids != idsByJapanese_.end()) {
      for (int id : ids->second) {
        if (usesLeft_.contains(id)) {
          chosen = id;
        } else if (chosen == -1) {
          break;
        }
      }
      return chosen;
    }
    const String english = row.english;
    // For rows that the Japanese template does not list. The map is ordered by id, so among
    // several translated records with this English text the highest id wins.
    for (const auto& [id, uses] : usesLeft_) {
      if (records_.at(id).From[0] == english && !records_.at(id).To.IsEmpty()) chosen = id;
    }
    return chosen;
  }

  // Absent, which leaves the row in English, when there is no record or no translation.
  String Take(int id) {
    if (id == -1) return nullptr;
    // Erasing at zero is what makes Choose() see the record as used up.
    if (--usesLeft_[id] == 0) usesLeft_.erase(id);
    return records_.at(id).To.FirstElement();
  }

  const Records& records_;
  std::map<int, int> usesLeft_;
  std::unordered_map<String, std::vector<int>> idsByJapanese_;
};

// Absent when the archive lacks the file.
Language::Rows ReadRows(JarInflater& archive, const String& file) {
  const Array<String> lines = StringUtil::LoadStringArray(archive, file);
  if (!lines) return nullptr;
  const Language::Rows rows(lines.Length());
  for (int i = 0; i < lines.Length(); i++) {
    if (file != TEXT_FILE) {
      rows[i] = lines[i].Split(u'\t');
      continue;
    }
    // A text's line breaks and tabs are written \n and \t, as its cells are cut at tabs.
    rows[i] = lines[i].Replace("\\n", "\n").Split(u'\t');
    // Done only after the split: replaced earlier, a written \t would become a real tab and cut
    // the cell in two.
    for (String& cell : rows[i]) cell = cell.Replace("\\t", "\t");
  }
  return rows;
}

// Installs both tables as the pack translates them, and notes the texts that it changed.
void ReloadTables() {
  // Unlike LoadTranslateTable(), this lets a missing or damaged archive raise an exception, so
  // that the transaction in LoadLanguagePack() undoes the switch.
  const Ref<JarInflater> archive = Required(OpenPackaged(TABLE_ARCHIVE), TABLE_ARCHIVE);
  const auto defines = MakeRef<std::unordered_set<String>>();
  const auto reload = [&](const String& file, void (*install)(const Language::Rows&)) {
    const Language::Rows rows = ReadRows(*archive, file);
    if (!rows) return;
    // Reads the file again without the pack, to have the original wording for comparison, and then
    // turns the pack on again for the next file.
    archive->UseLanguagePack = false;
    const Language::Rows plain = ReadRows(*archive, file);
    archive->UseLanguagePack = true;
    // Rows are matched by position. Where the second cell differs between the two readings, the
    // first cell is noted as translated by the pack.
    for (int i = 0; i < std::min(rows.Length(), plain.Length()); i++) {
      if (rows[i].Length() >= 2 && plain[i].Length() >= 2 && rows[i][1] != plain[i][1])
        defines->insert(rows[i][0]);
    }
    install(rows);
  };
  reload(SOFT_KEY_FILE, Language::SetSoftLabelTable);
  reload(TEXT_FILE, Language::SetTextTable);
  Update([&](State& state) { state.packDefines = defines; });
}

// How large the letters can be for this language to take the room of English, judged on about
// twenty longer sentences.
int MeasureScale(const Records& records) {
  constexpr int SAMPLES = 20, SHORTEST = 50, LONGEST = 199;
  constexpr int SMALLEST_SCALE = 75, NEARLY_FULL_SCALE = 96;
  std::vector<const LangPackRecord*> candidates;
  for (const auto& [id, record] : records) {
    if (record.File == "text" && record.From.Size() == 1 && record.To.Size() == 1 &&
        record.From[0].Length() >= SHORTEST && record.From[0].Length() <= LONGEST)
      candidates.push_back(&record);
  }

  const Font font;
  const auto width = [&](const String& line) {
    return font.StringWidth(ui::TextLayout::RemoveTag(line));
  };
  // With 100 candidates the step is 5 and 20 are measured; below 40 the step is 1 and the whole
  // list is.
  const size_t step = std::max<size_t>(candidates.size() / SAMPLES, 1);
  int sum = 0, count = 0;
  for (size_t i = 0; i < candidates.size(); i += step) {
    try {
      // English 600 wide against a translation 800 wide gives 75. A pair that throws while being
      // measured counts in neither sum nor count.
      sum += Div(width(candidates[i]->From[0]) * 100, width(candidates[i]->To[0]));
      count++;
    } catch (const Exception& e) {
      Log::Info("MeasureScale", e);
    }
  }
  const int scale = count > 0 ? sum / count : 100;
  // An average of 97 becomes 100, 90 stays, and 60 is raised to 75. Without samples the scale is
  // 100.
  return scale >= NEARLY_FULL_SCALE ? 100 : std::max(scale, SMALLEST_SCALE);
}

void ApplyScale(const PackHeader& header, const Records& records) {
  constexpr float THAI_FACTOR = 0.85f;  // leaves room for the marks above and below
  // A scale given by the pack is taken as it is, except that values below 1 mean 100. The Thai
  // factor comes last, turning 100 into 85, and may go below the floor of MeasureScale().
  int scale = header.scale == PackHeader::AUTO_SCALE ? MeasureScale(records) : header.scale;
  if (scale < 1) scale = 100;
  if (CodeStartsWith(header.code, {u"th"})) scale = std::max(ToInt(scale * THAI_FACTOR), 1);
  Update([&](State& state) { state.header.scale = scale; });
  Font::SetScale(scale);
}

}  // namespace

// Without data this selects the built-in Japanese or English, according to the current base
// language. An exception at any step before Commit() leaves the transaction to restore the former
// state and font scale.
void Language::LoadLanguagePack(const Bytes& data, const Bytes& partialData) {
  Transaction transaction;
  const bool isJapanese = !data && Japanese();
  PackHeader header{isJapanese ? "ja-JP" : "en-US", isJapanese ? "日本語" : "English", COMPANY,
                    PackHeader::AUTO_SCALE};
  Ref<LanguagePack> pack;
  Ref<BuiltInTexts> builtIns;
  if (data) {
    std::vector<String> files{JString::New(data)};
    if (partialData) files.push_back(JString::New(partialData));
    pack = MakeRef<LanguagePack>(Required(ReadPackagedText(ENGLISH_TEMPLATE), ENGLISH_TEMPLATE),
                                 files, header);
    CompleteHeader(header);
    builtIns = BuiltInMatcher(pack->GetRecords()).Match();
  }
  // Has to be published before ReloadTables(), because ConvertLanguagePack() takes the pack from
  // the current state. The file name and the forced language are left as they are.
  Update([&](State& state) {
    state.header = header;
    state.folders = pack ? FoldersFor(header.code) : nullptr;
    state.pack = pack;
    state.packBuiltIns = builtIns;
  });

  ReloadTables();
  // Clears what the former pack set; the built-in languages skip ApplyScale() and stay at these
  // values.
  Font::SetScale(100);
  Font::SetOffset(0);
  if (pack) ApplyScale(header, pack->GetRecords());
  transaction.Commit();
}

// Failures, including those of a registered method, are logged and not passed on. A file missing
// from the archive leaves its table as it was.
void Language::LoadTranslateTable() {
  try {
    if (translateTableMethod) return translateTableMethod();
    const Ref<JarInflater> archive = OpenPackaged(TABLE_ARCHIVE);
    if (!archive) return;
    if (const Rows rows = ReadRows(*archive, SOFT_KEY_FILE)) SetSoftLabelTable(rows);
    if (const Rows rows = ReadRows(*archive, TEXT_FILE)) SetTextTable(rows);
  } catch (const Exception& e) {
    Log::Info("LoadTranslateTable", e);
  }
}

void Language::RegistTranslateTable(std::function<void()> method) {
  translateTableMethod = std::move(method);
}

Bytes Language::ConvertLanguagePack(const String& file, const Bytes& data) {
  // One snapshot serves the whole conversion, so the pack and the formats belong together even if
  // another thread switches packs meanwhile.
  const Ref<const State> state = Current();
  if (!data || !state->pack || !state->formats) return data;
  const String path = file.Replace("\r", "");
  if (!path.EndsWith(".txt")) return data;
  const int begin = path.LastIndexOf(u'/') + 1;
  // "res/Text.txt" gives the key "text". Without a slash LastIndexOf() yields -1, so the name
  // begins at 0.
  const String key = path.Substring(begin, path.LastIndexOf(u'.') - begin).ToLower();
  if (!state->pack->Covers(key) || !state->formats->contains(key)) return data;
  const String text =
      state->pack->Convert(key, StringUtil::GetString(data), state->formats->at(key));
  return Bytes::CopyOf(text.Utf8());
}

Language::LanguagePackInfo Language::GetLanguagePackInfo(const Bytes& data) {
  static const Pattern quoted(R"(^\s*+"(.*)\"\s*$)");
  static const Pattern version("[0-9.]+");
  const auto unquote = [](const String& cell) {
    const Pattern::Groups match = quoted.Find(cell);
    return match ? match[1] : cell;
  };

  LanguagePackInfo info;
  if (!data) return info;
  for (const String& line :
       JString::New(data).Replace("\r\n", "\n").Replace(u'\r', u'\n').Split(u'\n')) {
    const int comma = line.IndexOf(u',');
    const String key = unquote(line.Substring(0, std::max(comma, 0))).Trim().ToLower();
    // Only the leading "@" lines are read. A line without a comma has an empty key and ends the
    // reading too.
    if (!key.StartsWith("@")) break;
    const String value = unquote(line.Substring(comma + 1));
    if (key == "@title") info.Title = value;
    if (key == "@language") info.Code = CleanLanguageCode(value);
    if (key == "@scale") info.Scale = value;
    if (key == "@appli") info.Appli = value;
    // Takes the first run of digits and dots, so "v1.2 beta" gives "1.2".
    if (key == "@version" && version.Find(value)) info.Version = version.Find(value)[0];
  }
  // Waits until the loop is over, as @language may follow @title. A title known for the code
  // replaces the pack's own.
  if (const String title = GetTitle(info.Code)) info.Title = title;
  info.Author = COMPANY;
  return info;
}

// The narrower Chinese prefixes come before "zh", which would match them as well. Null for other
// languages lets the caller keep the title from the pack.
String Language::GetTitle(const String& code) {
  if (!code) return nullptr;
  if (CodeStartsWith(code, {u"ja"})) return "日本語";
  if (code.ToLower() == "en" || code.ToLower() == "en-us") return "English";
  if (CodeStartsWith(code, {u"zh-cn", u"zh-sg"})) return "中文(简体)";
  if (CodeStartsWith(code, {u"zh-hk"})) return "中文(香港繁體)";
  if (CodeStartsWith(code, {u"zh"})) return "中文(繁體)";
  if (CodeStartsWith(code, {u"ko"})) return "한국어";
  return nullptr;
}

}  // namespace pivra::morla::util
