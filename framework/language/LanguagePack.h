// The files of a language pack. A template numbers every translatable text and says where it
// stands in the data files; a pack gives translations by those numbers:
//
//   template   12,item,3-1&7-1,Red Mask       pack   "@language","fr-FR"
//              ,,,second line                        "#00012","Masque rouge"
//                                                    ,"deuxième ligne"
#pragma once

#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::util::language {

// The file that the framework's own texts are listed under.
constexpr const char* BUILT_IN_FILE = "lib.language";

// A cell of a data file, counted from 0.
struct Position {
  int Line;
  int Segment;
};

// One translatable text.
struct LangPackRecord {
  String File;  // in lower case, without extension
  std::vector<Position> Positions;
  Vector<String> From;
  Vector<String> To;  // may be the very list of the record that it refers to
};

using Records = std::map<int, LangPackRecord>;

// How a data file is cut into lines and cells.
struct LangPackFormat {
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};

struct PackHeader {
  static constexpr int AUTO_SCALE = -1;

  String code;
  String title;
  String author;
  int scale = 0;  // percent
};

struct TemplateRow {
  int id;  // -1 in a row that goes on with the text before it
  String file;
  String positions;
  String source;
};

struct PackRow {
  String key;
  String value;
};

// All of these raise an error for a damaged file.
std::vector<TemplateRow> ReadTemplateRows(const String& text);
Records ReadTemplate(const String& text);
// Key and value lose the quotes around them.
std::vector<PackRow> ReadPackRows(const String& text);
// The translations just as they are written: repeated rows add up, formulas stay.
Records ReadLangPackRecords(const String& text);
// Replaces "=#12" and "=MID(#12,1,-2)&'s'" by what they stand for.
void ResolveFormulas(Records& records);

// Only the letters and hyphens.
String CleanLanguageCode(const String& code);
// Without any of these characters at either end.
String Strip(const String& text, std::u16string_view characters);

// A template with the translations of a pack filled in.
class LanguagePack {
 public:
  // `files` is the pack and any companion. Their header rows are laid over `header`.
  LanguagePack(const String& templateText, Span<const String> files, PackHeader& header);
  LanguagePack(const LanguagePack&) = delete;

  const Records& GetRecords() const { return records_; }
  bool Covers(const String& file) const { return places_.contains(file); }
  // The text of a covered data file, with its cells translated.
  String Convert(const String& file, const String& text, LangPackFormat format) const;

 private:
  struct RecordPosition {
    int Segment;
    Ptr<const LangPackRecord> Record;
  };
  using Lines = std::map<int, std::vector<RecordPosition>>;  // each line's places, by cell

  void ReadFile(const String& text, PackHeader& header);
  Ptr<LangPackRecord> RecordForRow(int id);
  void IndexPlaces();

  Records records_;
  std::unordered_map<String, Lines> places_;  // by file
};

}  // namespace pivra::morla::util::language
