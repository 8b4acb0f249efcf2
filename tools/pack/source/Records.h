// Rows under a header row, as tables and slot lists write them:
//
//   key   | name.en | price
//   towel | Towel   | 300
//     script = money 300
//
// An indented line gives one more cell of its row, or adds an item to a cell that has one already.
#pragma once

#include <map>
#include <span>

#include "tools/pack/source/Source.h"

namespace pack {

struct Cell {
  Place place;
  std::string text;
};

struct Record {
  Place place;
  // Only cells that are not empty.
  std::map<std::string, std::vector<Cell>> cells;
  // The indented lines of the form "step name=value ...".
  std::vector<Line> steps;

  const Cell* Find(const std::string& column) const;
  std::string Text(const std::string& column) const;
  void Add(const std::string& column, std::string text, const Place& where);
};

// A header row is one whose first cell is `firstColumn`; a file may have several.
std::vector<Record> ReadRecords(std::span<const Line> lines, const std::string& firstColumn);

}  // namespace pack
