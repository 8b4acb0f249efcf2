#pragma once

#include "tools/pack/source/Records.h"
#include "tools/pack/source/Symbols.h"

namespace pack {

enum class Language { JAPANESE, ENGLISH };

struct Column {
  enum class Kind {
    ID,   // the row's number
    KEY,  // the row's key, as a label for logs
    TEXT,
    TEXTS,  // texts joined by a separator
    INT,
    INTS,        // a list: 1&2&3
    ROWS,        // a list of lists: 1,2&3,4
    COMMANDS,    // rows that start with a name of the enum "command"
    CONDITIONS,  // rows that start with a name of the enum "condition", perhaps after "not"
    PER_STEP,    // of a move: one number for each step
    PER_PERSON,  // of a move: one number for each step and person
  };

  std::string name;
  Kind kind = Kind::INT;
  // Where names are looked up: one scope for each position in a list, the last for the rest.
  Words scopes;
  // Between the items of TEXTS.
  std::string separator = "&";
  // The number of items a list must have unless it is empty; 0 for any.
  int length = 0;
  // What an empty cell holds.
  Cell fallback;

  bool HoldsText() const { return kind == Kind::TEXT || kind == Kind::TEXTS; }
};

struct Table {
  std::string name;
  Place place;
  // The entry of the packed archive.
  std::string file;
  std::string rowSeparator = "\n";
  std::string cellSeparator = "\t";
  // Whether a number without a row is left out; otherwise it gets a row of defaults.
  bool sparse = false;
  // The lowest number for a row that does not fix its own.
  int firstFree = 0;
  // With a prefix, every key becomes a constant of the generated Rows.h.
  std::string constantPrefix;
  std::vector<Column> columns;
  std::map<int, Record> rows;

  // The text that the game reads.
  std::string Compile(const Symbols& symbols, Language language) const;
};

}  // namespace pack
