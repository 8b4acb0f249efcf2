#pragma once

#include <memory>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}
namespace quilmar::game {
class UserData;
}

namespace quilmar::data {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::ui::Graphics;

// A script cell: condition rows {negate, kind, values...} or command rows {code, arguments...}.
using Script = Array<Array<int>>;

// One line of a table text cut into its cells. A cell that the row lacks, or an int cell that is
// empty or no number, throws: tables have no defaults.
class TableCells {
 public:
  explicit TableCells(const String& row);

  int Count() const { return cells_.Length(); }
  String Text(int cell) const;
  int Int(int cell) const;
  // Cut at "&", pieces trimmed, empty pieces dropped.
  Array<int> IntList(int cell) const;
  // Cut at "&" into rows (an empty piece is an empty row), each row cut at "," with every piece a
  // number.
  Script ReadScript(int cell) const;
  // As a script, but a row drops its empty pieces.
  Array<Array<int>> IntTable(int cell) const;
  // Cut at "&", pieces trimmed, empty pieces kept.
  Array<String> TextList(int cell) const;

  static Array<int> ParseIntList(const String& text);
  static Array<Array<int>> ParseIntTable(const String& text);

 private:
  Array<String> cells_;
};

// The base of every master-data row: the columns every table has and the per-play state beside
// them. Row i of a table has id i.
class BaseData {
 public:
  static constexpr int FLAG_INIT = 1;
  static constexpr int STATE_UNFINDED = 0;
  static constexpr int STATE_FINDED = 1;

  BaseData() = default;
  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;
  virtual ~BaseData() = default;

  // A row's record in the game save; rows that are never saved write nothing.
  virtual void Serialize(OutputStream& os);
  virtual void Deserialize(InputStream& is);

  bool Check(int bit) const { return (flag_ & bit) != 0; }

  int id_ = 0;
  int flag_ = 0;
  int state_ = 0;
  int stateCnt_ = 0;
  bool new_ = false;

 protected:
  // The hub and the game state that every row class reaches.
  static main::AppData& apdat();
  static game::UserData& udat();

  // A row that its table marks as found from the start (FLAG_INIT) begins a game found and
  // without the new mark.
  void Start_foundIfInit();

  // The usual record: int16 state, the new byte, int16 n and the first n slots of paramI. Reading
  // gives a fresh array of `max` zeros; a negative n, or one above `max`, fails the load.
  void SerializeUsual(OutputStream& os, const Array<int>& paramI) const;
  Array<int> DeserializeUsual(InputStream& is, int max);
  // An int16 count and that many int32 values, into an array of `max` slots.
  static void WriteInts(OutputStream& os, const Array<int>& values);
  static Array<int> ReadInts(InputStream& is, int max);
};

// Where a pool of lines keeps the id, the tag, the line itself and the flags.
struct LineColumns {
  int id;
  int tag;
  int line;
  int flag;
};

// The row of a pool of lines.
template <class Row>
void LoadLineRow(Row& row, const String& src, const LineColumns& columns) {
  const TableCells cells(src);
  row.id_ = cells.Int(columns.id);
  row.tag_ = cells.Text(columns.tag);
  row.name_ = cells.Text(columns.line);
  row.flag_ = cells.Int(columns.flag);
}

// A table as the hub holds it. Replacing a table (a change of language loads every table anew)
// keeps the old rows alive, since static bindings and game objects may still point into them.
template <class Row>
using Table = Array<Ref<Row>>;

namespace table {
// Keeps a replaced table alive until the program ends.
void Retire(std::shared_ptr<const void> oldTable);
// The rows of a table text: none for a text of zero length, else one per line.
Array<String> Rows(const Bytes& text);
// Wraps a row's failure with the table's name and the line number.
[[noreturn]] void Fail(const String& name, int line);
}  // namespace table

// Builds a table from its lines into the hub's field. The field holds the full-length array before
// the first row is built, since some rows size their state by the length of their own table.
template <class Row>
void LoadTable(const Array<String>& lines, Table<Row>& field, const String& name) {
  if (field) table::Retire(std::make_shared<const Table<Row>>(field));
  const int count = lines ? lines.Length() : 0;
  field = Table<Row>(count);
  for (int i = 0; i < count; i++) {
    try {
      field[i] = MakeRef<Row>(lines[i]);
    } catch (const Exception&) {
      table::Fail(name, i + 1);
    }
  }
}

// The block of a table in the game save: an int16 count and each row's record in table order.
// Rows past a shorter count keep their new-game state; a count past the table fails the load.
template <class Row>
void SerializeTable(OutputStream& os, const Table<Row>& rows);
template <class Row>
void DeserializeTable(InputStream& is, const Table<Row>& rows);

namespace table {
void WriteCount(OutputStream& os, int count);
int ReadCount(InputStream& is, int length);
}  // namespace table

template <class Row>
void SerializeTable(OutputStream& os, const Table<Row>& rows) {
  table::WriteCount(os, rows.Length());
  for (const Ref<Row>& row : rows) row->Serialize(os);
}

template <class Row>
void DeserializeTable(InputStream& is, const Table<Row>& rows) {
  const int count = table::ReadCount(is, rows.Length());
  for (int i = 0; i < count; i++) rows[i]->Deserialize(is);
}

}  // namespace quilmar::data
