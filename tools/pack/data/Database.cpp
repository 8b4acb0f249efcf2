/*
 * Reads table and enum declarations with their rows, numbers the rows and writes C++ constants and
 * the layout file from them. Read declares tables and enumerations but only parks the rows under
 * their table's name. Link then gives each row its number and enters its name in the Symbols, and
 * needs all tables declared by that time. Constants and Untranslated look at linked rows alone, so
 * they come after it, while Enums, Layout and CheckLayout need the Symbols that Read filled.
 */
#include "tools/pack/data/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace pack {
namespace {

const std::map<std::string, Column::Kind> KINDS{
    {"id", Column::Kind::ID},
    {"key", Column::Kind::KEY},
    {"text", Column::Kind::TEXT},
    {"texts", Column::Kind::TEXTS},
    {"int", Column::Kind::INT},
    {"ints", Column::Kind::INTS},
    {"rows", Column::Kind::ROWS},
    {"commands", Column::Kind::COMMANDS},
    {"conditions", Column::Kind::CONDITIONS},
    {"per-step", Column::Kind::PER_STEP},
    {"per-person", Column::Kind::PER_PERSON},
};

std::string Separator(const std::string& word) {
  return word == "tab" ? "\t" : word == "crlf" ? "\r\n" : word == "newline" ? "\n" : word;
}

// NAME KIND [LENGTH] [SCOPE...] [= DEFAULT]
Column ReadColumn(const Line& line) {
  const Words words = line.Split();
  const Place place = line.place.In(words[0]);
  const auto kind = KINDS.find(Argument(words, 1, place));
  if (kind == KINDS.end())
    throw SourceError(place, fmt::format("'{}' is no kind of column", words[1]));
  Column column{.name = words[0], .kind = kind->second, .fallback = {place}};
  // From the third word on, "12 = a b" sets the length 12 and the default "a b". A word that is no
  // number is the separator of a TEXTS column and a scope for the other kinds.
  for (auto word = words.begin() + 2; word != words.end(); ++word) {
    if (*word == "=") {
      column.fallback.text = Join(Words(word + 1, words.end()), " ");
      break;
    }
    if (IsNumber(*word)) {
      column.length = ParseInt(*word, place);
    } else if (column.kind == Column::Kind::TEXTS) {
      column.separator = Separator(*word);
    } else {
      column.scopes.push_back(*word);
    }
  }
  return column;
}

// NAME=VALUE or NAME=VALUE(SCOPE,SCOPE); without a value, one more than the name before.
// Returns the enumeration's scope.
std::string ReadEnum(const Line& declaration, Symbols& symbols) {
  Words head = declaration.Split();
  const std::string scope = Argument(head, 1, declaration.place);
  symbols.AddScope(scope);
  // One counter runs through the head and the lines below it: "A B=5 C" gives 0, 5 and 6.
  int next = 0;
  const auto define = [&](const std::string& word, const Place& place) {
    // "FIRE=3(skill,item)" loses its closing bracket and splits into "FIRE=3" and "skill,item",
    // then the first part into name and value.
    const Words parts = Cut(word.substr(0, word.find(')')), "(");
    const Words halves = Cut(parts[0], "=");
    if (halves.size() > 1) next = ParseInt(halves[1], place);
    symbols.Define(scope, halves[0],
                   {next++, parts.size() > 1 ? Cut(parts[1], ",") : Words(), place});
  };
  for (size_t i = 2; i < head.size(); i++) define(head[i], declaration.place.In(scope));
  for (const Line& line : declaration.children) {
    for (const std::string& word : line.Split()) define(word, line.place.In(scope));
  }
  return scope;
}

// A name of the content as the name of a constant: "lvup_1" is LVUP_1.
std::string ConstantName(const std::string& name, const Place& place) {
  std::string constant = Upper(name);
  // The casts matter because isdigit and isalnum are undefined for negative values, which the
  // bytes of non-ASCII text have where char is signed. A name such as "per-step" is refused for
  // its hyphen.
  const bool valid = !constant.empty() && !std::isdigit(static_cast<unsigned char>(constant[0])) &&
                     std::ranges::all_of(constant, [](char c) {
                       return c == '_' || std::isalnum(static_cast<unsigned char>(c));
                     });
  if (!valid)
    throw SourceError(place, fmt::format("'{}' cannot name a constant of the code", name));
  return constant;
}

}  // namespace

void Database::Read(const std::vector<Line>& file, Symbols& symbols) {
  std::string table;
  std::vector<Line> rows;
  // Rows pile up until the next table or rows statement or the end of the file. The lambda reads
  // the name in table, so it has to run before that changes.
  const auto flush = [&] {
    for (Record& row : ReadRecords(rows, "key")) AddRow(table, std::move(row));
    rows.clear();
  };
  for (const Line& line : file) {
    // A bar marks a row of cells, so a row may begin with "enum " or "rows ". A table statement is
    // recognised with a bar too, as in "cells=|".
    const bool statement = line.text.find('|') == std::string::npos;
    if (statement && line.text.starts_with("enum ")) {
      // An enum leaves table and rows alone, so rows after it still belong to the table before it.
      enums_.push_back(ReadEnum(line, symbols));
    } else if (line.text.starts_with("table ") || (statement && line.text.starts_with("rows "))) {
      flush();
      table = line.Split()[1];
      if (line.text.starts_with("table ")) Declare(line);
    } else if (table.empty()) {
      throw SourceError(line.place, "expected 'table', 'rows' or 'enum'");
    } else {
      rows.push_back(line);
    }
  }
  flush();
}

// table NAME FILE [sparse] [from=N] [constants=PREFIX] [rows=SEPARATOR] [cells=SEPARATOR]
void Database::Declare(const Line& declaration) {
  const Words words = declaration.Split();
  const Place& place = declaration.place;
  if (tables_.contains(words[1])) throw SourceError(place, "the table is declared twice");
  Table& table = tables_[words[1]] = {words[1], place, Argument(words, 2, place)};
  for (size_t i = 3; i < words.size(); i++) {
    const Words option = Cut(words[i], "=");
    if (option[0] == "sparse") {
      table.sparse = true;
    } else if (option[0] == "from") {
      table.firstFree = ParseInt(Argument(option, 1, place), place);
    } else if (option[0] == "constants") {
      table.constantPrefix = Argument(option, 1, place);
    } else if (option[0] == "rows") {
      table.rowSeparator = Separator(Argument(option, 1, place));
    } else if (option[0] == "cells") {
      table.cellSeparator = Separator(Argument(option, 1, place));
    } else {
      throw SourceError(place.In(option[0]), "a table has no such option");
    }
  }
  for (const Line& line : declaration.children) table.columns.push_back(ReadColumn(line));
}

void Database::AddRow(const std::string& table, Record row) {
  // The table is not looked up here, so rows can come before its declaration; Link reports an
  // unknown name.
  unlinked_[table].push_back(std::move(row));
}

void Database::Link(Symbols& symbols) {
  for (const auto& [name, table] : tables_) symbols.AddScope(name);
  for (auto& [name, records] : unlinked_) {
    if (!tables_.contains(name)) {
      // AddRow creates an entry together with its first row, so records[0] exists.
      throw SourceError(records[0].place, fmt::format("there is no table called '{}'", name));
    }
    Table& table = tables_[name];
    std::vector<std::optional<int>> fixed;
    for (const Record& record : records) {
      const Words key = Cut(record.Text("key"), ":");
      fixed.emplace_back();
      // "12:fire" asks for number 12, while "fire" leaves its place empty for FillNumbers.
      if (key.size() > 1) fixed.back() = ParseInt(key[0], record.place.In("key"));
    }
    // FillNumbers gets the fixed numbers of the whole list at once, so this cannot be joined with
    // the loop that stores the rows.
    const std::vector<int> ids = FillNumbers(fixed, table.firstFree);
    for (size_t i = 0; i < records.size(); i++) {
      const Place place = records[i].place.In("key");
      if (table.rows.contains(ids[i])) {
        throw SourceError(place, fmt::format("number {} is already taken at {}", ids[i],
                                             table.rows[ids[i]].place.ToString()));
      }
      // Define reads the key, so it must run before the record is moved into the table. The last
      // part is the name, with or without a number before it.
      symbols.Define(name, Cut(records[i].Text("key"), ":").back(), {ids[i], {}, place});
      table.rows[ids[i]] = std::move(records[i]);
    }
  }
  // What is left are moved-from records, which a later call must not number again.
  unlinked_.clear();
}

std::string Database::Constants() const {
  std::string text =
      "// Generated from content/tables.\n#pragma once\n\nnamespace quilmar::rows {\n";
  for (const auto& [name, table] : tables_) {
    if (table.constantPrefix.empty()) continue;
    for (const auto& [id, row] : table.rows) {
      // Code names only the rows whose number is fixed, so new story recompiles nothing.
      const Words key = Cut(row.Text("key"), ":");
      if (key.size() < 2) continue;
      // With the prefix "ITEM_", the key "12:fire" gives ITEM_FIRE = 12.
      text +=
          fmt::format("inline constexpr int {}{} = {};\n", table.constantPrefix, Upper(key[1]), id);
    }
  }
  return text + "}  // namespace quilmar::rows\n";
}

std::string Database::Columns() const {
  std::string text =
      "// Generated from content/tables: where each column of a table stands in its rows.\n"
      "#pragma once\n\nnamespace quilmar::columns {\n";
  for (const auto& [name, table] : tables_) {
    text += fmt::format("\n// {}, packed as {}\nnamespace {} {{\n", table.place.ToString(),
                        table.file, name);
    for (size_t i = 0; i < table.columns.size(); i++) {
      const Column& column = table.columns[i];
      // The number is the column's index from 0, so the third column gets 2, and a column put in
      // the middle changes the constants after it.
      text += fmt::format("inline constexpr int {} = {};\n",
                          ConstantName(column.name, column.fallback.place), i);
    }
    text += fmt::format("inline constexpr int COUNT = {};\n}}  // namespace {}\n",
                        table.columns.size(), name);
  }
  return text + "\n}  // namespace quilmar::columns\n";
}

std::string Database::Enums(const Symbols& symbols) const {
  std::string text =
      "// Generated from content/tables: the values of every enumeration.\n"
      "#pragma once\n\nnamespace quilmar::enums {\n";
  for (const std::string& scope : enums_) {
    std::vector<std::pair<int, std::string>> values;
    // Read put each scope of enums_ into the Symbols, so Names is used without a check and this
    // needs the same Symbols.
    for (const auto& [name, symbol] : *symbols.Names(scope)) {
      values.emplace_back(symbol.value, ConstantName(name, symbol.place));
    }
    std::ranges::sort(values);
    text += fmt::format("\nnamespace {} {{\n", scope);
    for (const auto& [value, name] : values) {
      text += fmt::format("inline constexpr int {} = {};\n", name, value);
    }
    text += fmt::format("}}  // namespace {}\n", scope);
  }
  return text + "\n}  // namespace quilmar::enums\n";
}

namespace {

// Words as indented lines of at most about 100 characters.
std::string Wrapped(const Words& words) {
  std::string text, line;
  for (const std::string& word : words) {
    // Two spaces of indent and one between words bring a full line to 99 at most. A longer word
    // gets a line to itself, and the test for an empty line avoids a blank one before it.
    if (!line.empty() && line.size() + word.size() > 96) {
      text += "  " + line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return line.empty() ? text : text + "  " + line + "\n";
}

// Takes apart what Wrapped laid out, so where the lines break makes no difference to CheckLayout.
Words WordsUnder(const Line& statement) {
  Words words;
  for (const Line& line : statement.children) {
    for (std::string& word : line.Split()) words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::string Database::Layout(const Symbols& symbols) const {
  std::string text =
      "# Where each column of a table stands in the packed rows, and what each name of an\n"
      "# enumeration is worth. A language pack names a cell by its place in the row, and saves "
      "and\n"
      "# packed rows hold the values, so the packer stops when one of these has changed: give a "
      "new\n"
      "# column the last place and a new name a value of its own. `quilmar-pack --lock` writes "
      "this\n"
      "# file again, for a change that means to break old saves and language packs.\n";
  // Writes the form that CheckLayout reads, "table NAME" or "enum NAME" with the words below it,
  // so the two must change together. Columns keep their packed order, since the check goes by
  // position.
  for (const auto& [name, table] : tables_) {
    Words columns;
    for (const Column& column : table.columns) columns.push_back(column.name);
    text += "\ntable " + name + "\n" + Wrapped(columns);
  }
  for (const std::string& scope : enums_) {
    Words values;
    for (const auto& [name, symbol] : *symbols.Names(scope)) {
      values.push_back(fmt::format("{}={}", name, symbol.value));
    }
    text += "\nenum " + scope + "\n" + Wrapped(values);
  }
  return text;
}

// Goes through the locked file and not through the tables, so new tables, enumerations and names
// pass, and so do new columns at the end.
void Database::CheckLayout(const std::vector<Line>& lock, const Symbols& symbols) const {
  for (const Line& statement : lock) {
    const Words head = statement.Split();
    const std::string& name = Argument(head, 1, statement.place);
    const Place place = statement.place.In(name);
    const Words words = WordsUnder(statement);
    if (head[0] == "table") {
      const auto table = tables_.find(name);
      if (table == tables_.end()) {
        throw SourceError(place, "the table is gone, and old saves and language packs name it");
      }
      const std::vector<Column>& columns = table->second.columns;
      for (size_t i = 0; i < words.size(); i++) {
        // Locked "a b c" accepts "a b c d". With "a x b c" the check stops at place 1, where x
        // stands and b stood.
        if (i < columns.size() && columns[i].name == words[i]) continue;
        // A column that is gone is reported at its table in the locked file, one that was pushed
        // along at the column that took its place.
        if (std::ranges::find(columns, words[i], &Column::name) == columns.end()) {
          throw SourceError(place, fmt::format("the column '{}' is gone from place {}; a language "
                                               "pack names the cells after it by place",
                                               words[i], i));
        }
        // The columns before it kept their places, so the one found is further on.
        throw SourceError(columns[i].fallback.place,
                          fmt::format("takes place {} of the packed rows, where '{}' stood; a "
                                      "language pack names cells by place, so add columns at "
                                      "the end",
                                      i, words[i]));
      }
    } else if (head[0] == "enum") {
      for (const std::string& word : words) {
        const Words halves = Cut(word, "=");
        const int value = ParseInt(Argument(halves, 1, place), place);
        // The lookup goes by name, so the order of the names is free, but renaming one counts as
        // losing it.
        const Symbols::Symbol* symbol = symbols.Find(name, halves[0]);
        if (symbol == nullptr) {
          throw SourceError(place, fmt::format("'{}' is gone, and saves and packed rows may "
                                               "hold its value {}",
                                               halves[0], value));
        }
        if (symbol->value != value) {
          throw SourceError(symbol->place,
                            fmt::format("'{}' is worth {} and was worth {}; saves and packed "
                                        "rows hold the old value, so give it back",
                                        halves[0], symbol->value, value));
        }
      }
    } else {
      throw SourceError(statement.place, "expected 'table' or 'enum'");
    }
  }
}

namespace {
// The game puts the move's name in place of this mark, in every language.
constexpr std::string_view MOVE_NAME_MARK = "<技名>";

// The mark is itself Japanese and would make an English text look untranslated. After an erase the
// rest moves up to the same position, so the search goes on from there and not behind it.
std::string WithoutMoveNameMarks(std::string text) {
  for (size_t at = text.find(MOVE_NAME_MARK); at != std::string::npos;
       at = text.find(MOVE_NAME_MARK, at)) {
    text.erase(at, MOVE_NAME_MARK.size());
  }
  return text;
}
}  // namespace

Words Database::Untranslated() const {
  Words findings;
  for (const auto& [name, table] : tables_) {
    for (const auto& [id, row] : table.rows) {
      for (const auto& [column, cells] : row.cells) {
        // Both "name.ja" and "name" lead to "name.en".
        const std::string english = column.substr(0, column.find('.')) + ".en";
        // A cell counts if it is the English one or its row has no English one. Japanese in
        // "name.ja" is no finding while the row has "name.en".
        const bool shownInEnglish = column == english || !row.Find(english);
        if (shownInEnglish && HasJapanese(WithoutMoveNameMarks(cells[0].text))) {
          findings.push_back(cells[0].place.ToString() + ": no English for " + cells[0].text);
        }
      }
    }
  }
  return findings;
}

}  // namespace pack
