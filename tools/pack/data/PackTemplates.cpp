/*
 * Gathers the translatable cells of the tables and of two translation lists into a Japanese and an
 * English template. MakePackTemplates brings each source into both languages and hands the pair to
 * Collector, which matches them by line and cell and folds equal texts of a file into one record.
 * Write then numbers the records in the order in which they were first met, so an id means the
 * same record in both templates.
 */
#include "tools/pack/data/PackTemplates.h"

#include <fmt/format.h>

namespace pack {
namespace {

struct Record {
  std::string file;
  Words places;  // "line-segment"
  std::string japanese;
  std::string english;
};

// A template row ends at a line feed, so a source of several lines goes on in rows without an id.
std::string Row(const std::string& head, const std::string& source) {
  // With the head "4,items,2-1", a source of the lines A and B becomes "4,items,2-1,A" and ",,,B":
  // the three commas keep B in the column of the text.
  Words lines = Cut(source, "\n");
  std::string text = head + "," + lines[0];
  for (size_t i = 1; i < lines.size(); i++) text += "\n,,," + lines[i];
  return text;
}

class Collector {
 public:
  // A file's lines and cells in both languages, and which cells may be translated.
  void AddFile(const std::string& file, const std::string& japanese, const std::string& english,
               const std::string& rowSeparator, const std::string& cellSeparator,
               const std::vector<bool>& translatable) {
    const Words japaneseLines = Cut(japanese, rowSeparator);
    const Words englishLines = Cut(english, rowSeparator);
    for (size_t line = 0; line < japaneseLines.size() && line < englishLines.size(); line++) {
      const Words japaneseCells = Split(japaneseLines[line], cellSeparator);
      const Words englishCells = Split(englishLines[line], cellSeparator);
      for (size_t cell = 0;
           cell < translatable.size() && cell < japaneseCells.size() && cell < englishCells.size();
           cell++) {
        if (translatable[cell]) Add(file, line, cell, japaneseCells[cell], englishCells[cell]);
      }
    }
  }

  PackTemplates Write() const {
    Words english, japanese;
    for (size_t id = 0; id < records_.size(); id++) {
      const Record& record = records_[id];
      const std::string head = fmt::format("{},{},{}", id, record.file, Join(record.places, "&"));
      english.push_back(Row(head, record.english));
      japanese.push_back(Row(head, record.japanese));
    }
    return {Join(english, "\n"), Join(japanese, "\n")};
  }

 private:
  // Cells keep their blanks: they are the game's texts as they stand.
  static Words Split(const std::string& text, const std::string& separator) {
    Words cells;
    size_t at = 0;
    // An empty cell between two separators, or after the last, is kept, since a cell's index is
    // part of its place. The separator must not be empty, or the search would never move on.
    for (size_t end; (end = text.find(separator, at)) != std::string::npos;) {
      cells.push_back(text.substr(at, end - at));
      at = end + separator.size();
    }
    cells.push_back(text.substr(at));
    return cells;
  }

  void Add(const std::string& file, size_t line, size_t cell, const std::string& japanese,
           const std::string& english) {
    // Nothing to translate, or a text that a template row cannot end with.
    if (japanese.empty() || japanese.ends_with('\n') || english.ends_with('\n')) return;
    const auto key = std::make_tuple(file, japanese, english);
    // The index offered is the one that a new record will get, so the record must be appended at
    // once. For a known key emplace changes nothing, and `found` leads to the earlier record.
    auto [found, added] = index_.emplace(key, records_.size());
    if (added) records_.push_back({file, {}, japanese, english});
    records_[found->second].places.push_back(fmt::format("{}-{}", line, cell));
  }

  std::vector<Record> records_;
  std::map<std::tuple<std::string, std::string, std::string>, size_t> index_;
};

}  // namespace

PackTemplates MakePackTemplates(const Database& database, const Symbols& symbols,
                                const Translations& texts, const Translations& softKeys) {
  Collector collector;
  for (const auto& [name, table] : database.Tables()) {
    std::vector<bool> translatable;
    // Compile writes one cell for each column in this order, so a flag's index is also the cell's.
    for (const Column& column : table.columns) translatable.push_back(column.HoldsText());
    collector.AddFile(Lower(Path(table.file).stem().string()),
                      table.Compile(symbols, Language::JAPANESE),
                      table.Compile(symbols, Language::ENGLISH), table.rowSeparator,
                      table.cellSeparator, translatable);
  }
  // Their lines are "Japanese, tab, English": a pack translates the English.
  for (const auto& [file, translations] : {std::pair{"text", &texts}, {"softkey", &softKeys}}) {
    const std::string compiled = translations->Compile();
    Words japaneseColumn;
    for (const std::string& line : Cut(compiled, "\n")) {
      const size_t tab = line.find('\t');
      // The Japanese stands in both columns, so that cell 1 pairs the Japanese with its English,
      // while cell 0, which is not to be translated, is the same in both.
      japaneseColumn.push_back(line.substr(0, tab) + "\t" + line.substr(0, tab));
    }
    collector.AddFile(file, Join(japaneseColumn, "\n"), compiled, "\n", "\t", {false, true});
  }
  return collector.Write();
}

}  // namespace pack
