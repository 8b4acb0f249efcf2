/*
 * Joins a numbered template with translation files and writes the translations into the cells of
 * data files. Construction reads the template first, lays the files over its records in the order
 * given, resolves formulas once all of them are in, and finally indexes the records by file, line
 * and cell. Conversion uses only that index, whose pointers lead into the record map, so the map's
 * records must stay in place for the object's lifetime. Damaged input raises an error.
 */
#include "framework/language/LanguagePack.h"

#include <algorithm>
#include <optional>

#include "framework/foundation/lang/JInteger.h"
#include "framework/language/LanguageState.h"

namespace pivra::morla::util::language {
namespace {

using java::lang::JInteger;

// Numbers are handed out in blocks. One that this version does not use but whose block it has may
// come from another version's pack; anything further off is damage.
constexpr int ID_BLOCK = 512;

// Cuts a text into fields, from left to right.
class Fields {
 public:
  explicit Fields(const String& text) : text_(text) {}

  // Taking a field moves one past its separator, so the end is reached only beyond the length. A
  // position equal to the length still has one empty field to give.
  bool AtEnd() const { return next_ > text_.Length(); }
  String UpToComma() {
    const int comma = text_.IndexOf(u',', next_);
    if (comma < 0) throw FormatException("A row of the template lacks a comma");
    return Take(comma);
  }
  // Commas are kept here, so a source text such as "Yes, sir" needs no quotes as the last field.
  String RestOfLine() {
    const int end = text_.IndexOf(u'\n', next_);
    return Take(end < 0 ? text_.Length() : end);
  }

 private:
  String Take(int end) {
    const int begin = std::exchange(next_, end + 1);
    return text_.Substring(begin, end - begin);
  }

  String text_;
  int next_ = 0;
};

int ReadIndex(const String& text) {
  const int value = JInteger::ParseInt(text);
  if (value < 0) throw FormatException("Negative number " + text);
  return value;
}

String Unquote(const String& text) {
  if (!text.StartsWith("\"") || !text.EndsWith("\"")) return text;
  // A single quote mark both starts and ends with a quote, and cutting two characters from it
  // would give a negative length.
  if (text.Length() < 2) throw FormatException("A cell of the language pack is a lone quote");
  return text.Substring(1, text.Length() - 2);
}

// The number of a key such as "#00012".
std::optional<int> RecordNumber(const String& key) {
  return key.StartsWith("#") ? JInteger::TryParse(key.Substring(1)) : std::nullopt;
}

void ReadHeaderRow(const PackRow& row, PackHeader& header) {
  if (row.key == "@author") header.author = row.value;
  if (row.key == "@language") header.code = CleanLanguageCode(row.value);
  if (row.key == "@title") header.title = row.value;
  if (row.key == "@scale") {
    // EndsWith counts as 0 or 1 here, so "90%" and "90" both give 90. A value that is no number
    // gives 100.
    const String value = row.value.Substring(0, row.value.Length() - row.value.EndsWith("%"));
    const bool isAuto = value.ToLower() == "auto";
    header.scale = isAuto ? PackHeader::AUTO_SCALE : JInteger::TryParse(value).value_or(100);
  }
}

// Translators never see the alignment tags, so each line gets those of its source.
String Adjusted(String line, const String& source) {
  const String prefix = source.Substring(0, AlignmentTagLength(source));
  int skipped = 0;
  // Copies of the tags that the translation already has are skipped, so exactly one set leads the
  // line. An empty prefix would match forever, hence the first test.
  while (!prefix.IsEmpty() && line.Units().substr(skipped).starts_with(prefix.Units()))
    skipped += prefix.Length();
  line = prefix + line.Substring(skipped);
  if (source.EndsWith("</po>") && !line.EndsWith("</po>")) line += "</po>";
  return line.Replace("\"\"", "\"");
}

// A backslash keeps the separator behind it, and itself, inside the cell.
std::vector<String> SplitCells(const String& line, char16_t separator) {
  std::vector<String> cells;
  int begin = 0;
  // The pass at i == Length closes the last cell, so an empty line gives one empty cell.
  // Backslashes stay in the cells, and joining them again restores the line.
  for (int i = 0; i <= line.Length(); i++) {
    if (i < line.Length() && (line[i] != separator || (i > 0 && line[i - 1] == u'\\'))) continue;
    cells.push_back(line.Substring(begin, i - begin));
    begin = i + 1;
  }
  return cells;
}

}  // namespace

String CleanLanguageCode(const String& code) {
  static const Pattern foreign("[^a-zA-Z-]");
  return foreign.Replace(code, "");
}

String Strip(const String& text, std::u16string_view characters) {
  const std::u16string_view units = text.Units();
  const size_t first = units.find_first_not_of(characters);
  if (first == units.npos) return "";
  return String(units.substr(first, units.find_last_not_of(characters) + 1 - first));
}

std::vector<TemplateRow> ReadTemplateRows(const String& text) {
  std::vector<TemplateRow> rows;
  const String body = text.Replace("\r", "");
  if (body.IsEmpty()) return rows;
  // A line feed after the last row starts no other.
  for (Fields fields(body.Substring(0, body.Length() - body.EndsWith("\n"))); !fields.AtEnd();) {
    const String id = fields.UpToComma().Trim();
    // Each call moves the cursor, so the fields must be read in this order. Braces guarantee
    // evaluation from left to right; the arguments of an ordinary call would not.
    rows.push_back({id.IsEmpty() ? -1 : ReadIndex(id), fields.UpToComma().ToLower(),
                    fields.UpToComma().Trim(), fields.RestOfLine()});
  }
  return rows;
}

Records ReadTemplate(const String& text) {
  Records records;
  Ptr<LangPackRecord> record;
  for (const TemplateRow& row : ReadTemplateRows(text)) {
    if (row.id != -1) {
      // The pointer stays valid while more records are added, because std::map never moves its
      // elements. A repeated number starts its record afresh.
      record = &(records[row.id] = {.File = row.file});
      for (const String& place : row.positions.Split(u'&')) {
        const Array<String> numbers = place.Split(u'-');
        record->Positions.push_back({ReadIndex(numbers[0]), ReadIndex(numbers[1])});
      }
    }
    if (record) record->From.Add(row.source);
  }
  return records;
}

std::vector<PackRow> ReadPackRows(const String& text) {
  std::vector<PackRow> rows;
  bool endsInMidRow = false;
  for (String line : text.Split(u'\n')) {
    if (line.EndsWith("\r")) line = line.Substring(0, line.Length() - 1);
    if (line.Trim().IsEmpty()) continue;
    const int comma = line.IndexOf(u',');
    // Only the last row that is not blank decides, which catches a file cut off in the middle of a
    // row. Earlier rows without a comma are skipped. The cut is at the first comma, so a value may
    // hold others.
    endsInMidRow = comma < 0;
    if (comma >= 0)
      rows.push_back({Unquote(line.Substring(0, comma)), Unquote(line.Substring(comma + 1))});
  }
  if (endsInMidRow) throw FormatException("The last row of the language pack lacks a comma");
  return rows;
}

Records ReadLangPackRecords(const String& text) {
  Records records;
  Ptr<LangPackRecord> current;
  for (const PackRow& row : ReadPackRows(text)) {
    const std::optional<int> id = RecordNumber(row.key);
    if (id && *id < 0) throw FormatException("Negative record number " + row.key);
    if (id) current = &records[*id];
    // Header rows neither add text nor end the current record.
    if (current && (id || row.key.IsEmpty())) current->To.Add(row.value);
  }
  return records;
}

LanguagePack::LanguagePack(const String& templateText, Span<const String> files, PackHeader& header)
    : records_(ReadTemplate(templateText)) {
  // A later file replaces the translations of an earlier one number by number, so the companion
  // must come after the pack. Formulas wait until all files are read, since they may refer to any
  // record.
  for (const String& text : files) ReadFile(text.Replace("\r", ""), header);
  ResolveFormulas(records_);
  IndexPlaces();
}

void LanguagePack::ReadFile(const String& text, PackHeader& header) {
  Ptr<LangPackRecord> current;
  for (const PackRow& row : ReadPackRows(text)) {
    ReadHeaderRow(row, header);
    const std::optional<int> id = RecordNumber(row.key);
    // For a number that the template lacks this becomes null, so the rows that continue it are
    // dropped too instead of joining the record before.
    if (id) current = RecordForRow(*id);
    if (!current) continue;
    if (id) current->To.Clear();
    // From[0] exists because ReadTemplate adds a source row to each record that it creates.
    if (id || row.key.IsEmpty()) current->To.Add(Adjusted(row.value, current->From[0]));
  }
}

Ptr<LangPackRecord> LanguagePack::RecordForRow(int id) {
  // If the highest number in the template is 700, its block is 1: an unknown 1000 is still in
  // block 1 and is skipped, while 1100 is in block 2 and raises the error. Negative numbers need
  // their own test, as -5 / 512 is 0.
  if (id < 0 || records_.empty() || id / ID_BLOCK > records_.rbegin()->first / ID_BLOCK)
    throw FormatException("The language pack is for another game: it has a text #" +
                          String::Of(id));
  const auto found = records_.find(id);
  return found == records_.end() ? nullptr : &found->second;
}

void LanguagePack::IndexPlaces() {
  for (const auto& [id, record] : records_) {
    for (const Position& position : record.Positions) {
      auto& places = places_[record.File][position.Line];
      // Inserting at the upper bound keeps the places of a line sorted by cell, which Convert
      // relies on when it walks them backwards.
      places.insert(
          std::ranges::upper_bound(places, position.Segment, {}, &RecordPosition::Segment),
          {position.Segment, &record});
    }
  }
}

// The file must be one that Covers accepts, since at() throws for others.
String LanguagePack::Convert(const String& file, const String& text, LangPackFormat format) const {
  const Array<String> lines = text.Split(format.LineCode);
  for (const auto& [number, places] : places_.at(file)) {
    // Lines come in ascending order, so once one lies past the end of the text, all later ones do
    // too.
    if (number >= lines.Length()) break;
    std::vector<String> cells = SplitCells(lines[number], format.SegCode);
    // From the right, since a translation may take more or fewer cells than its source.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
      const LangPackRecord& record = *place->Record;
      // An untranslated record leaves its source cells as they are.
      if (record.To.IsEmpty()) continue;
      checks::Range(place->Segment, record.From.Size(), static_cast<int>(cells.size()));
      const auto first = cells.begin() + place->Segment;
      const Array<String> translation = record.To.ToArray();
      // The rows of a record stand in neighbouring cells. Two source cells at cell 1 of a
      // four-cell line, translated by three, leave five cells, and cell 0 keeps its index for the
      // next step.
      cells.insert(cells.erase(first, first + record.From.Size()), translation.begin(),
                   translation.end());
    }
    lines[number] = String::Join(String::Of(format.SegCode), cells);
  }
  return String::Join(String::Of(format.LineCode), lines);
}

}  // namespace pivra::morla::util::language
