/*
 * Turns outline lines into records. ReadRecords cuts each row at `|` and pairs its cells with the
 * names of the latest header; ReadIndented adds the lines below the row. Both store cells through
 * Record::Add, which drops empty text, so a column it creates has at least one cell.
 */
#include "tools/pack/source/Records.h"

#include <fmt/format.h>

namespace pack {
namespace {

void ReadIndented(const Line& line, Record& record) {
  // The blank matters: `steps = 3` is still a column.
  if (line.text.starts_with("step ")) {
    record.steps.push_back(line);
    return;
  }
  // Only the first `=` cuts, so a value may hold more of them.
  const size_t equals = line.text.find('=');
  if (equals == std::string::npos) throw SourceError(line.place, "expected 'column = value'");
  const std::string column = Trim(line.text.substr(0, equals));
  record.Add(column, Trim(line.text.substr(equals + 1)), line.place);
  for (const Line& item : line.children) record.Add(column, item.text, item.place);
}

}  // namespace

const Cell* Record::Find(const std::string& column) const {
  const auto found = cells.find(column);
  return found == cells.end() ? nullptr : &found->second.front();
}

std::string Record::Text(const std::string& column) const {
  const Cell* cell = Find(column);
  return cell ? cell->text : "";
}

void Record::Add(const std::string& column, std::string text, const Place& where) {
  if (!text.empty()) cells[column].push_back({where.In(column), std::move(text)});
}

std::vector<Record> ReadRecords(std::span<const Line> lines, const std::string& firstColumn) {
  std::vector<Record> records;
  // Until a header comes, a row may have just the one cell.
  Words header{firstColumn};
  for (const Line& line : lines) {
    const Words cells = Cut(line.text, "|");
    if (cells[0] == firstColumn) {
      header = cells;
      continue;
    }
    // A row may be shorter than its header, but not longer.
    if (cells.size() > header.size()) {
      throw SourceError(line.place.In(header.back()),
                        fmt::format("{} cells under a header of {}", cells.size(), header.size()));
    }
    Record& record = records.emplace_back(Record{line.place});
    for (size_t i = 0; i < cells.size(); i++) record.Add(header[i], cells[i], line.place);
    for (const Line& child : line.children) ReadIndented(child, record);
  }
  return records;
}

}  // namespace pack
