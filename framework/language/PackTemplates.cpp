// Making the file that a translator fills in, with as little left to write as can be.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/time/JLocale.h"
#include "framework/language/BuiltInTables.h"
#include "framework/language/LanguageState.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "platform/Machine.h"
#include "platform/Preferences.h"

namespace pivra::morla::util {
namespace {

using namespace language;
using common::cfg::Config;
using java::lang::JString;

// Pads to five digits, so 42 becomes "#00042".
String Key(int id) { return fmt::format("#{:05}", id); }

// The text of a pack file, row by row.
class PackWriter {
 public:
  // An empty key leaves the first cell blank, which marks a further line of the record above. The
  // value is written as it is, so its quotation marks must already be doubled.
  void Row(const String& key, const String& value) {
    text_ += (key.IsEmpty() ? "" : "\"" + key.Utf8() + "\"") + ",\"" + value.Utf8() + "\"\n";
  }
  // Only the first line carries the key. Pass doubleQuotes as false for text that was read from a
  // pack and is escaped already, as Optimizer does.
  void Record(int id, const Vector<String>& lines, bool doubleQuotes) {
    for (int i = 0; i < lines.Size(); i++) {
      const String line = lines[i];
      // Doubled quotation marks are first reduced to single ones, so that a text already escaped
      // does not end up with four.
      Row(i == 0 ? Key(id) : "",
          doubleQuotes ? line.Replace("\"\"", "\"").Replace("\"", "\"\"") : line);
    }
  }
  String Text() const { return text_; }

 private:
  std::string text_;
};

// What the template is made from and for.
struct Request {
  bool japanese;
  String emulation;              // the language that the editor pretends to; may be absent
  Ref<const LanguagePack> pack;  // whose translations to write out again; may be null
};

// Null unless this is the editor and a language is set there, which lets callers test for
// emulation by presence alone.
String EmulatedLanguage() {
  if (!Config::MORLA_EDITOR) return nullptr;
  const String code = platform::Machine::Current().preferences().GetString("LANGUAGE_EMULATION");
  return code.IsEmpty() ? nullptr : code;
}

// Maps built-in source texts to known translations. An English template without a pack uses the
// current language, even under emulation. The other cases need an emulated language and otherwise
// get an empty map.
TextMap Seeds(const Request& request) {
  const bool fromEnglish = !request.pack && !request.japanese;
  if (!fromEnglish && !request.emulation) return {};
  // Called for its effect alone, before the built-in pack is asked for.
  system::PivraBase::GetInstance();
  return fromEnglish ? Language::GetBuiltInLanguagePack(Language::GetLanguageCode(), false)
                     : Language::GetBuiltInLanguagePack(request.emulation, request.japanese);
}

void WriteHeader(PackWriter& out, const Request& request, int version) {
  static const TextMap EMULATED_TITLES = {
      {"zh-cn", "简体字"},        {"zh-tw", "繁體字"},       {"ko-kr", "한국어"},
      {"th-th", "ไทย"},           {"fr-fr", "フランス語"},   {"de-de", "ドイツ語"},
      {"it-it", "イタリア語"},    {"es-es", "スペイント語"}, {"pt-br", "ポルトガル語"},
      {"ru-ru", "ロシア語"},      {"tr-tr", "トルコ語"},     {"hi-in", "ヒンディ語"},
      {"id-id", "インドネシア語"}};
  PackHeader header{request.japanese ? "ja-JP" : "en-US", request.japanese ? "日本語" : "English"};
  if (request.pack) {
    // A pack that is written out again keeps its own title and code, and emulation is then
    // ignored.
    header = Current()->header;
  } else if (request.emulation) {
    header.code = request.emulation;
    // For a code that is not in the table, the title of the base language stays.
    if (const String title = Lookup(&EMULATED_TITLES, header.code.ToLower())) header.title = title;
  }
  out.Row("@title", header.title);
  out.Row("@language", header.code);
  out.Row("@scale", "auto");
  out.Row("@appli", fmt::format("{} - Do not change", Config::PID));
  // The last two digits are the minor part: 305 becomes "3.05".
  out.Row("@version", fmt::format("{}.{:02} - Do not change", version / 100, version % 100));
  out.Row("@author", "lumbrel");
}

bool IsInMultiLangTable(const String& source) {
  return std::ranges::any_of(BUILTIN_MULTI_LANG_TABLE, [&](const MultiLangRow& row) {
    // The template may hold a line break as a backslash and an "n", so the table's text is
    // compared in both spellings.
    return source == row[0] || source == String(row[0]).Replace("\n", "\\n");
  });
}

String WithoutOuterAlignment(String text) {
  static const Pattern outer("^<po=[^>]+>|</po>$");
  // Each pass peels one opening and one closing tag, and the loop ends when a pass changes
  // nothing. Two nested pairs therefore take three passes.
  for (String before; before != text;) text = outer.Replace(before = text, "");
  return text;
}

// Whether any translation of the loaded pack was written.
bool WriteTexts(PackWriter& out, const Request& request, const String& templateText) {
  // A private copy, because entries are taken out of it as they are used.
  TextMap seeds = Seeds(request);
  bool wrotePack = false;
  bool recordDone = false;  // the template's further lines of this text are not wanted
  for (const TemplateRow& row : ReadTemplateRows(templateText)) {
    // An id of -1 is a further line of the record above, so the decision made at its first line
    // holds until the next id. Texts that the multi-language table covers are left out entirely.
    if (row.id != -1) recordDone = IsInMultiLangTable(row.source);
    if (recordDone) continue;

    if (request.pack) {
      const Records& records = request.pack->GetRecords();
      if (const auto known = records.find(row.id);
          known != records.end() && !known->second.To.IsEmpty()) {
        // Writes all translated lines at once. They may differ in number from the template's
        // lines, whose remainder is skipped through recordDone.
        out.Record(row.id, known->second.To, true);
        recordDone = wrotePack = true;
        continue;
      }
    }
    String text = row.source;
    // Extracting uses each seed once, so a later row with the same text keeps its source. Rows
    // from other files are not seeded, even if their text is equal.
    if (row.file == BUILT_IN_FILE && seeds.contains(text)) text = seeds.extract(text).mapped();
    text = WithoutOuterAlignment(text);
    if (!text.IsEmpty()) out.Row(row.id == -1 ? "" : Key(row.id), text.Replace("\"", "\"\""));
  }
  return wrotePack;
}

// The first that applies names the file: the ending of an earlier pack, the emulated language,
// Japanese, or the language of the pack written out.
String OutputName(const Request& request, const String& footer, bool wrotePack) {
  static const Pattern unfit("[^a-zA-Z0-9_]");
  const String emulation = request.emulation.OrEmpty().ToLower();
  const String code = Language::GetLanguageCode();
  String suffix = "";
  if (!footer.IsNullOrEmpty()) {
    suffix = footer;
  } else if (request.emulation) {
    suffix = emulation == "zh-cn" ? "sc" : emulation == "zh-tw" ? "tc" : LanguagePart(emulation);
  } else if (request.japanese) {
    suffix = "ja";
  } else if (wrotePack && code.ToLower() != "en-us") {
    // A hyphen would be deleted below, so it becomes an underscore first: "pt-BR" gives "pt_BR".
    suffix = code.Replace(u'-', u'_');
  }
  if (!suffix.IsEmpty() && !suffix.StartsWith("_")) suffix = "_" + suffix;
  // What is not an ASCII letter, digit or underscore is dropped, so "pack-1" with "_fr" becomes
  // "pack1_fr.csv".
  const String name = unfit.Replace(Config::OUTPUT_CSV_NAME + suffix, "") + ".csv";
  if (Config::PRINT) Log::Info("OUTPUT_NAME    file[" + name + "]");
  return name;
}

// A name such as "Gorilla" and the numbering behind it, such as "+2".
struct NameElement {
  NameElement(int id, const String& source) : Id(id) {
    // Walks back from the end over signs and digits. "Gorilla+2" splits into "Gorilla" and "+2",
    // while "100" leaves an empty Text, which DeriveNumberedNames skips.
    int length = source.Length();
    while (length > 0 && !IsLocalize(source[length - 1])) length--;
    Text = source.Substring(0, length);
    Footer = source.Substring(length);
  }

  static bool IsLocalize(char16_t c) {
    // False for plus, minus, ASCII digits and the single-character Roman numerals from one to ten,
    // none of which needs translating.
    return c != u'+' && c != u'-' && (c < u'0' || c > u'9') && (c < u'Ⅰ' || c > u'Ⅹ');
  }

  int Id;
  String Text;
  String Footer;
};

int64_t TotalLength(const Vector<String>& lines) {
  int64_t length = 0;
  for (const String& line : lines) length += line.Length();
  return length;
}

// Reduces what is left to translate. The constructor pairs each record with its source text,
// DeriveNumberedNames replaces repeated names by formulas, TakeOverEarlierPacks fills in old
// translations, and Write splits the result. Deriving has to come before taking over, which leaves
// derived records alone.
class Optimizer {
 public:
  Optimizer(const String& text, const String& templateText) : records_(ReadLangPackRecords(text)) {
    // The header ends at the line break before the first record; Write puts that break back.
    // Without a record the whole text is the header.
    const int firstRecord = text.IndexOf("\n\"#");
    header_ = firstRecord < 0 ? text.TrimEnd() : text.Substring(0, firstRecord);
    const Records sources = ReadTemplate(templateText);
    for (auto& [id, record] : records_) {
      before_ += TotalLength(record.To);
      // A record that the template does not know keeps an empty From, so no name is derived for
      // it.
      if (!sources.contains(id)) continue;
      record.File = sources.at(id).File;
      record.From = sources.at(id).From;
    }
    after_ = before_;
  }

  // Names that differ only in their number are translated once.
  void DeriveNumberedNames() {
    std::unordered_map<String, NameElement> firstOfName;
    for (auto& [id, record] : records_) {
      // The formulas stand for one line, so texts of several lines are left as they are.
      if (record.From.Size() != 1 || record.To.Size() != 1) continue;
      const NameElement name(id, record.From[0]);
      if (name.Text.IsEmpty()) continue;
      const NameElement& first = firstOfName.try_emplace(name.Text, name).first->second;
      // Skips the name just entered as the first. It also skips "Gorilla+2" after a plain
      // "Gorilla", since a bare reference would lose the "+2".
      if (first.Id == id || (first.Footer.IsEmpty() && !name.Footer.IsEmpty())) continue;

      // Subtracted before To is overwritten, because a formula leaves the translator nothing to
      // write.
      after_ -= TotalLength(record.To);
      // If "Gorilla+1" is record 12, "Gorilla+2" becomes =MID(#00012,1,-2)&'+2': the two
      // characters of the first numbering are cut and the new one is added. Identical names
      // without numbering become =#00012.
      record.To = {first.Footer.IsEmpty() ? "=" + Key(first.Id)
                                          : "=MID(" + Key(first.Id) + ",1,-" +
                                                first.Footer.Length() + ")&'" + name.Footer + "'"};
      derivedFrom_[id] = first.Id;
    }
  }

  // Each folder of the archive holds the packs and the template of an earlier game.
  void TakeOverEarlierPacks(const JarInflater& archive) {
    const Array<String> paths = archive.GetFiles();
    std::set<String> seen;
    for (const String& path : paths) {
      const String folder = FolderOf(path);
      // Files at the top level are this game's own packs, and each folder is handled once however
      // many files it has.
      if (folder.IsEmpty() || !seen.insert(folder).second) continue;
      if (const String pack = PackForLocale(archive, folder)) TakeOver(archive, folder, pack);
    }
  }

  void Write(bool separate, String& original, String& copy) const {
    PackWriter own, takenOver;
    for (const auto& [id, record] : records_) {
      // A derived record goes where the record it refers to goes, so that a formula and its name
      // stay in the same output.
      const int origin = derivedFrom_.contains(id) ? derivedFrom_.at(id) : id;
      (separate && takenOver_.contains(origin) ? takenOver : own).Record(id, record.To, false);
    }
    original = header_ + "\n" + own.Text();
    // Stays empty when nothing was taken over, which tells the caller that there is no companion.
    copy = takenOver.Text().IsEmpty() ? "" : header_ + "\n" + takenOver.Text();
    if (!Config::PRINT) return;
    // For example, 2000 characters reduced to 1500 are logged as -25%.
    Log::Info(fmt::format("言語パックの最適化:{} => {} 文字 (-{}%)", before_, after_,
                          Div((before_ - after_) * 100, before_)));
  }

  // Taken from the name of the earlier pack and used by OutputName; a later folder replaces it.
  String fileFooter;

 private:
  static String FolderOf(const String& path) {
    return path.Substring(0, path.LastIndexOf(u'/') + 1);
  }

  static Pattern HeaderRow(const String& key) {
    // Group 1 is everything up to the value and group 2 the value itself, so a caller can change
    // the value and keep the quotation marks.
    return Pattern("(\"?" + key + "\"?,\"?)([^\"\r\n]*)");
  }

  static String HeaderValue(const String& text, const String& key) {
    const Pattern::Groups row = HeaderRow(key).Find(text);
    return row ? row[2] : "";
  }

  // The folder's first pack for the device's very locale, or else for its language.
  static String PackForLocale(const JarInflater& archive, const String& folder) {
    const auto locale = java::util::JLocale::GetDefault();
    String forLanguage;
    for (const String& path : archive.GetFiles()) {
      if (FolderOf(path) != folder || !path.EndsWith(".csv")) continue;
      const String code = HeaderValue(JString::New(archive.GetData(path)), "@language").ToLower();
      if (code == locale.ToString().ToLower()) return path;
      // Here the pack's code must be the bare language, such as "fr". The search goes on, since an
      // exact match may still follow.
      if (!forLanguage && code == locale.GetLanguage().ToLower()) forLanguage = path;
    }
    return forLanguage;
  }

  void TakeOver(const JarInflater& archive, const String& folder, const String& packPath) {
    // Takes the letters after the last underscore: "pack_fr.csv" gives "fr".
    static const Pattern footer(R"(_([a-zA-Z]+)\.csv$)");
    const String templatePath = folder + JAPANESE_TEMPLATE;
    const Records sources =
        ReadTemplate(StringUtil::GetString(Required(archive.GetData(templatePath), templatePath)));
    const String pack = JString::New(archive.GetData(packPath)).Replace("\r", "");

    // A function supplies the replacement, so a dollar sign in a title is not read as a group
    // reference.
    for (const char* key : {"@title", "@language", "@author"}) {
      header_ = HeaderRow(key).Replace(
          header_, [&](const Pattern::Groups& row) { return row[1] + HeaderValue(pack, key); });
    }
    if (const Pattern::Groups match = footer.Find(packPath)) fileFooter = match[1];

    std::unordered_map<String, Vector<String>> memory;  // by Identity
    for (const auto& [id, old] : ReadLangPackRecords(pack)) {
      // Formulas refer to record numbers of the old game, which mean nothing here, so they are not
      // remembered. For equal texts the first translation is kept.
      const bool isFormula = std::ranges::any_of(
          old.To.ToArray(), [](const String& line) { return line.StartsWith("="); });
      if (!isFormula && sources.contains(id)) memory.try_emplace(Identity(sources.at(id)), old.To);
    }
    for (auto& [id, record] : records_) {
      const auto known = memory.find(Identity(record));
      // A derived record follows its first record through the formula, so only the first one needs
      // the old translation.
      if (known == memory.end() || derivedFrom_.contains(id)) continue;
      // Counted once per record: when a later folder replaces the translation, the original text
      // has already been subtracted.
      if (takenOver_.insert(id).second) after_ -= TotalLength(record.To);
      record.To = known->second;
    }
  }

  // Equal for the same text in the same file of two games.
  static String Identity(const LangPackRecord& record) {
    return record.File + "\n" + String::Join("\n", record.From.ToArray());
  }

  Records records_;
  String header_;
  // From the id of a derived record to the id its formula names.
  std::map<int, int> derivedFrom_;
  std::set<int> takenOver_;
  int64_t before_ = 0;  // characters left to translate
  int64_t after_ = 0;
};

}  // namespace

void Language::MakeLangPackTemplate(bool japanese, int version, String& file, String& data) {
  String companion;
  MakeLangPackTemplate(japanese, version, file, data, companion, false);
}

void Language::MakeLangPackTemplate(bool japanese, int version, String& file, String& orgData,
                                    String& copyData, bool separate) {
  const Ref<const LanguagePack> loaded = Current()->pack;
  // Outside a debug build the loaded pack is not written out again, and the template holds source
  // texts or seeds instead.
  const Request request{japanese, EmulatedLanguage(), Config::DEBUG ? loaded : nullptr};
  const String templateName = japanese ? JAPANESE_TEMPLATE : ENGLISH_TEMPLATE;
  const String templateText = Required(ReadPackagedText(templateName), templateName);

  PackWriter out;
  WriteHeader(out, request, version);
  const bool wrotePack = WriteTexts(out, request, templateText);
  // The complete, unreduced text, which stays the result if the optimisation below fails.
  orgData = out.Text();
  copyData = nullptr;
  io::Storage::Write(io::Storage::MEDIA_DATAFOLDER, io::Storage::ACCESS_UIM, "text.txt",
                     Bytes::CopyOf(orgData.Utf8()));

  String footer;
  try {
    // Separate strings, so that an exception cannot leave orgData half changed.
    String original, copy;
    OptimizeLanguagePack(orgData, templateText, footer, original, copy,
                         separate && japanese && !loaded);
    orgData = original;
    // With nothing taken over, copyData stays null rather than empty.
    if (!copy.IsEmpty()) copyData = copy;
  } catch (const Exception& e) {
    // A debug build passes the error on; otherwise it is logged and the unreduced template is
    // delivered.
    if (Config::DEBUG) throw;
    Log::Info("OptimizeLanguagePack", e);
  }
  file = OutputName(request, footer, wrotePack);
}

void Language::OptimizeLanguagePack(const String& text, const String& templateText,
                                    String& fileFooter, String& originalText, String& copyText,
                                    bool separate) {
  Optimizer optimizer(text, templateText);
  optimizer.DeriveNumberedNames();
  // Without an archive only the numbered names are shortened.
  if (const Ref<JarInflater> archive = OpenPackaged(LANGUAGE_ARCHIVE))
    optimizer.TakeOverEarlierPacks(*archive);
  optimizer.Write(separate, originalText, copyText);
  fileFooter = optimizer.fileFooter;
}

}  // namespace pivra::morla::util
