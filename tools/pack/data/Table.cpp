/*
 * Turns a table's rows into the text that the game reads. Table::Compile goes through the rows by
 * number and makes a RowCompiler for each, which first checks the column names and reads the
 * steps, then builds one cell for each column by its kind. Names become numbers through Symbols,
 * so the names that cells use must be known there before this runs.
 */
#include "tools/pack/data/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace pack {
namespace {

using Kind = Column::Kind;

// Turns the cells of one row into the game's notation.
class RowCompiler {
 public:
  RowCompiler(const Table& table, const Symbols& symbols, Language language, const Record& record)
      : table_(table), symbols_(symbols), language_(language), record_(record) {
    CheckColumnNames();
    ReadSteps();
  }

  std::string Compile(int id) const {
    Words cells;
    for (const Column& column : table_.columns) cells.push_back(CompileCell(column, id));
    return Join(cells, table_.cellSeparator);
  }

 private:
  using Step = std::map<std::string, Cell>;

  const Column* FindColumn(const std::string& name) const {
    const auto found = std::ranges::find(table_.columns, name, &Column::name);
    return found == table_.columns.end() ? nullptr : &*found;
  }

  // A misspelt column would otherwise be lost without a word, since Items only asks for names that
  // the table has. The endings ".ja" and ".en" are accepted just for columns that hold text, and
  // "key" needs no column.
  void CheckColumnNames() const {
    for (const auto& [name, cells] : record_.cells) {
      const bool translated = name.ends_with(".ja") || name.ends_with(".en");
      const Column* column = FindColumn(translated ? name.substr(0, name.size() - 3) : name);
      if (name == "key" || (column && (!translated || column->HoldsText()))) continue;
      throw SourceError(cells[0].place, fmt::format("{} has no such column", table_.name));
    }
  }

  void ReadSteps() {
    for (const Line& line : record_.steps) {
      Step& step = steps_.emplace_back();
      const Words words = line.Split();
      for (const std::string& word : std::span(words).subspan(1)) {
        const Words halves = Cut(word, "=");
        const Place place = line.place.In(halves[0]);
        const Column* column = FindColumn(halves[0]);
        if (!column || (column->kind != Kind::PER_STEP && column->kind != Kind::PER_PERSON)) {
          throw SourceError(place, "a step has no such value");
        }
        // A bare name counts as 1, so "NAME" and "NAME=1" are the same.
        const std::string value = halves.size() > 1 ? halves[1] : "1";
        step[halves[0]] = {place, value};
        // The longest list in any step sets the width for all steps, so every step must be read
        // before a cell is compiled.
        persons_ = std::max(persons_, Cut(value, ",").size());
      }
    }
  }

  // The items of a cell: in the language asked for, else in the other one, else the default.
  std::vector<Cell> Items(const Column& column) const {
    const bool english = language_ == Language::ENGLISH;
    for (const char* suffix : {english ? ".en" : ".ja", "", english ? ".ja" : ".en"}) {
      const auto found = record_.cells.find(column.name + suffix);
      if (found != record_.cells.end()) return found->second;
    }
    if (column.fallback.text.empty()) return {};
    return {column.fallback};
  }

  std::string CompileCell(const Column& column, int id) const {
    const std::vector<Cell> items = Items(column);
    switch (column.kind) {
      case Kind::ID: return std::to_string(id);
      case Kind::KEY: return Cut(record_.Text("key"), ":").back();
      case Kind::PER_STEP:
      case Kind::PER_PERSON: return CompileSteps(column);
      case Kind::TEXT:
      case Kind::INT:
        if (items.size() > 1) throw SourceError(items[1].place, "the cell is given twice");
        if (column.kind == Kind::TEXT) return items.empty() ? "" : Text(items[0].text, items[0]);
        return items.empty() ? "0" : Number(items[0].text, Scope(column.scopes, 0), items[0].place);
      default: return CompileList(column, items);
    }
  }

  std::string CompileList(const Column& column, const std::vector<Cell>& items) const {
    Words entries;
    for (const Cell& item : items) {
      if (column.kind == Kind::TEXTS) {
        for (const std::string& text : Cut(item.text, "//")) entries.push_back(Text(text, item));
      } else if (column.kind == Kind::INTS) {
        for (std::string& number : Numbers(CutAtBlanks(item.text), column.scopes, item.place)) {
          entries.push_back(std::move(number));
        }
      } else if (item.text != "-") {
        // In a column of ROWS, "1 2; 3 4" makes the entries "1,2" and "3,4", and further items of
        // the cell add to the same list.
        for (const std::string& row : Cut(item.text, ";")) {
          entries.push_back(Join(CompileRow(column, CutAtBlanks(row), item.place), ","));
        }
      }
    }
    // Entries come only from items, so items[0] exists whenever this throws.
    if (column.length && !entries.empty() && std::ssize(entries) != column.length) {
      throw SourceError(items[0].place,
                        fmt::format("needs {} values, not {}", column.length, entries.size()));
    }
    return Join(entries, column.separator);
  }

  // Gives a script line such as "not NAME 5" as numbers: if NAME is 12, a condition becomes
  // "1,12,5", and "0,12,5" without the "not". The scopes of the arguments come from the symbol of
  // the name, and words beyond them fall to the last scope, "-".
  Words CompileRow(const Column& column, Words words, const Place& place) const {
    if (column.kind == Kind::ROWS) return Numbers(words, column.scopes, place);
    if (words.empty()) throw SourceError(place, "the script has an empty line");
    const bool condition = column.kind == Kind::CONDITIONS;
    const bool negated = condition && words[0] == "not";
    if (negated) words.erase(words.begin());
    Words scopes{condition ? "condition" : "command"};
    if (const auto* symbol = symbols_.Find(scopes[0], Argument(words, 0, place))) {
      scopes.insert(scopes.end(), symbol->arguments.begin(), symbol->arguments.end());
    }
    scopes.push_back("-");
    Words numbers = Numbers(words, scopes, place);
    // The flag goes in last: Numbers picks scopes by position, and a flag in front would shift
    // them all by one.
    if (condition) numbers.insert(numbers.begin(), negated ? "1" : "0");
    return numbers;
  }

  std::string CompileSteps(const Column& column) const {
    const std::string fallback = column.fallback.text.empty() ? "0" : column.fallback.text;
    Words entries;
    for (const Step& step : steps_) {
      const auto found = step.find(column.name);
      const Cell& cell = found == step.end() ? column.fallback : found->second;
      Words values = Cut(cell.text, ",");
      if (column.kind == Kind::PER_STEP && values.size() > 1) {
        throw SourceError(cell.place, "takes one value for the whole step");
      }
      // Short lists are filled up with empty values, which then take the default: with three
      // persons and a default of 0, "2,1" becomes "2,1,0".
      values.resize(column.kind == Kind::PER_STEP ? 1 : persons_);
      std::ranges::replace(values, "", fallback);
      entries.push_back(Join(Numbers(values, column.scopes, cell.place), ","));
    }
    return Join(entries, "&");
  }

  // The last scope serves all later positions: with scopes a and b, position 5 looks in b.
  static std::string Scope(const Words& scopes, size_t position) {
    return scopes.empty() ? "" : scopes[std::min(position, scopes.size() - 1)];
  }

  // "-" is nothing, and "0*9" is nine zeros.
  Words Numbers(const Words& words, const Words& scopes, const Place& place) const {
    Words numbers;
    for (const std::string& word : words) {
      if (word == "-") continue;
      const Words halves = Cut(word, "*");
      for (int n = halves.size() > 1 ? ParseInt(halves[1], place) : 1; n > 0; n--) {
        // The scope goes by the numbers written so far, not by the words: after "0*9" the next
        // word has position 9, and "-" takes up none.
        numbers.push_back(Number(halves[0], Scope(scopes, numbers.size()), place));
      }
    }
    return numbers;
  }

  // In a script, "$2" stands for the caller's third number: the lowest ints are reserved for that.
  std::string Number(const std::string& word, const std::string& scope, const Place& place) const {
    // "$2" becomes INT_MIN + 2, which is -2147483646, without a look at the symbols.
    return std::to_string(word.starts_with('$') ? INT_MIN + ParseInt(word.substr(1), place)
                                                : symbols_.Resolve(word, scope, place));
  }

  std::string Text(const std::string& text, const Cell& cell) const {
    // A separator inside a text would split the cell or the row, and shift all that follows.
    for (const std::string& separator : {table_.rowSeparator, table_.cellSeparator}) {
      if (text.find(separator) == std::string::npos) continue;
      throw SourceError(cell.place,
                        fmt::format("a text of this table cannot hold '{}'", separator));
    }
    // Two quotes write an empty text where leaving the cell out would bring the default.
    return text == "\"\"" ? "" : text;
  }

  const Table& table_;
  const Symbols& symbols_;
  Language language_;
  const Record& record_;
  std::vector<Step> steps_;
  size_t persons_ = 1;
};

}  // namespace

std::string Table::Compile(const Symbols& symbols, Language language) const {
  const Record filler{place};
  Words lines;
  for (const auto& [id, record] : rows) {
    // Without `sparse` a line's position is its row's number: with rows 0 and 3, fillers 1 and 2
    // come in between. This relies on the map giving the rows in rising order, and no filler
    // follows the last row.
    while (!sparse && std::ssize(lines) < id) {
      lines.push_back(RowCompiler(*this, symbols, language, filler).Compile(std::ssize(lines)));
    }
    lines.push_back(RowCompiler(*this, symbols, language, record).Compile(id));
  }
  return Join(lines, rowSeparator);
}

}  // namespace pack
