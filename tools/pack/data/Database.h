#pragma once

#include "tools/pack/data/Table.h"

namespace pack {

// The game's tables and enumerations, read from the *.table files.
class Database {
 public:
  void Read(const std::vector<Line>& file, Symbols& symbols);
  // A row that a generator made, such as a pose of the figure. Its cells are source text too.
  void AddRow(const std::string& table, Record row);
  // Once all is read: numbers the rows, and makes their keys known.
  void Link(Symbols& symbols);

  const std::map<std::string, Table>& Tables() const { return tables_; }
  // The generated header with the constants of the tables that ask for them.
  std::string Constants() const;
  // The generated header with the place of every column of every table, by its name.
  std::string Columns() const;
  // The generated header with the values of every enumeration, by their names.
  std::string Enums(const Symbols& symbols) const;
  // The layout that packed rows and saves hold to: each table's columns in order, and each
  // enumeration's values. The text of content/tables/layout.lock.
  std::string Layout(const Symbols& symbols) const;
  // Throws where a column has left its place, or a name of an enumeration has changed its value,
  // since `lock` was written. New tables, columns at the end and new names are welcome.
  void CheckLayout(const std::vector<Line>& lock, const Symbols& symbols) const;
  // One line for every text that has Japanese and no English.
  Words Untranslated() const;

 private:
  void Declare(const Line& declaration);

  std::map<std::string, Table> tables_;
  // The scopes of the enumerations, in the order in which they were declared.
  std::vector<std::string> enums_;
  std::map<std::string, std::vector<Record>> unlinked_;
};

}  // namespace pack
