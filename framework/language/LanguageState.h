// What the files of `Language` share.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/language/Language.h"
#include "framework/language/LanguagePack.h"
#include "framework/language/Pattern.h"

namespace pivra::morla::util {
class JarInflater;
}

namespace pivra::morla::util::language {

using TextMap = Language::TextMap;

constexpr const char* LANGUAGE_ARCHIVE = "language.dat";
constexpr const char* ENGLISH_TEMPLATE = "language_pack_template_en.txt";
constexpr const char* JAPANESE_TEMPLATE = "language_pack_template_ja.txt";
constexpr const char* COMPANY = "Lumbrel";

// The framework's own texts in the language of a pack, or in English.
struct BuiltInTexts {
  TextMap texts;
  TextMap softLabels;
};

// What is built anew for each language code.
struct MultiLangTables {
  String code;
  TextMap texts;
  TextMap consoleTexts;
};

struct ForceRule {
  Pattern pattern;
  String replacement;
};

// Everything that decides a translation. A published state never changes: workers go on reading
// the one they hold while the UI thread switches packs, and a failed switch puts the old one back.
struct State {
  int priorityLanguage = -1;  // the base language that the chosen pack forces
  String file;
  PackHeader header;
  Array<String> folders;
  Ref<const LanguagePack> pack;  // null for the two built-in languages
  Ref<const BuiltInTexts> packBuiltIns;
  Ref<const std::unordered_set<String>> packDefines;  // the table texts that the pack translates
  Ref<const std::unordered_map<String, LangPackFormat>> formats;  // by lower-case file name

  Ref<const TextMap> textTable;
  Ref<const TextMap> softLabelTable;
  Ref<const MultiLangTables> multiLang;
  Ref<const std::vector<ForceRule>> forceRules;  // there while force translation is on
};

Ref<const State> Current();
// Publishes a changed copy and empties the translation cache. `change` runs under a lock.
void Update(const std::function<void(State&)>& change);
// The base language is settled from the device's locale when first asked for; this lets the next
// question settle it again.
void ForgetBaseLanguage();
// Also forgets the base language.
void ResetState();

// Puts the state and the font scale back unless the change is committed.
class Transaction {
 public:
  Transaction();
  Transaction(const Transaction&) = delete;
  ~Transaction();
  void Commit() { before_ = nullptr; }

 private:
  Ref<const State> before_;
  int fontScale_;
  float fontOffset_;
};

// Absent when there is no table or it lacks the text.
String Lookup(Ptr<const TextMap> table, const String& text);
// A table that also finds each source under its other spellings; the first row of a source wins.
TextMap MakeTextTable(const Language::Rows& rows, bool backslashIsYen);
// `translations` has a text for each row of the two built-in tables in turn, absent for English.
BuiltInTexts MakeBuiltInTexts(const std::vector<String>& translations);
const BuiltInTexts& BuiltInsOf(const State& state);
// Absent when the multi-language table lacks the text.
String TranslateBuiltInMultiLangText(const String& text);

// The length of a "<po=...>" at the start of the text, or 0.
int AlignmentTagLength(const String& text);
String WithoutAlignmentTags(const String& text);
String LineFeedsToTags(const String& text);
// "zh" for "zh-TW".
String LanguagePart(const String& code);
// Ignores case; the prefixes are in lower case.
bool CodeStartsWith(const String& code, std::initializer_list<std::u16string_view> prefixes);

// A packaged file, archive or text; absent when there is none.
Bytes ReadPackaged(const String& name);
Ref<JarInflater> OpenPackaged(const String& name);
String ReadPackagedText(const String& name);
// Passes on what is there, and raises FileNotFoundException for what is absent.
template <class T>
T Required(T found, const String& name) {
  if (!found) throw FileNotFoundException(name);
  return found;
}

}  // namespace pivra::morla::util::language
