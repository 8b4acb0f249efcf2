/*
 * Turns table text into typed cells and carries the per-play state of rows to and from the game
 * save. A text is cut into lines by Rows, a line into cells by TableCells, and a cell into
 * numbers, lists or rows of numbers on request. Bad input ends in an exception at every stage, and
 * Fail adds the table name and line. The save helpers write plain counts and values without ids or
 * lengths in bytes, so reading must follow the exact order of writing.
 */
#include "game/data/BaseData.h"

#include <mutex>
#include <vector>

#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/story/EventData.h"

using java::lang::JInteger;
using java::lang::JString;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::StringUtil;

namespace quilmar::data {

namespace {

// The rows of an int table: cut at "&" with empty pieces kept, each row an int list cut at ",".
Array<Array<int>> SplitRows(const String& text, bool keepEmptyNumbers) {
  const Array<String> pieces = StringUtil::Split(text, "&", true, false, false);
  // The const fixes the handle, not the elements, which are filled in below.
  const Array<Array<int>> rows(pieces.Length());
  for (int i = 0; i < pieces.Length(); i++) {
    if (pieces[i].IsEmpty()) {
      // An empty piece keeps its place, so later rows keep their index: "1,2&&3" becomes {1,2},
      // {}, {3}.
      rows[i] = Array<int>(0);
    } else if (keepEmptyNumbers) {
      const Array<String> numbers = StringUtil::Split(pieces[i], ",", true, false, false);
      rows[i] = Array<int>(numbers.Length());
      // An empty number reaches ParseInt and fails the cell, so "4,,7" is an error in a script,
      // while the branch below reads it as {4,7}. Script arguments are found by position and must
      // not slide.
      for (int j = 0; j < numbers.Length(); j++) rows[i][j] = JInteger::ParseInt(numbers[j]);
    } else {
      rows[i] = StringUtil::SplitIntegers(pieces[i], ",");
    }
  }
  return rows;
}

}  // namespace

TableCells::TableCells(const String& row) {
  // A line that is empty, as the last line of a text ending in "\n" is, is no row.
  if (row.IsNullOrEmpty()) throw FormatException("an empty row");
  // Empty cells are kept because a cell's index is its column number.
  cells_ = StringUtil::Split(row, "\t", true, false, false);
}

String TableCells::Text(int cell) const { return cells_[cell]; }

int TableCells::Int(int cell) const { return JInteger::ParseInt(cells_[cell]); }

Array<int> TableCells::IntList(int cell) const { return ParseIntList(cells_[cell]); }

Script TableCells::ReadScript(int cell) const { return EventData::ReadScript(cells_[cell]); }

Array<Array<int>> TableCells::IntTable(int cell) const { return ParseIntTable(cells_[cell]); }

Array<String> TableCells::TextList(int cell) const {
  return StringUtil::Split(cells_[cell], "&", true, false, false);
}

// Dropped pieces close the gap: "3&&5" gives two values, with 5 at index 1. An empty text gives an
// empty list.
Array<int> TableCells::ParseIntList(const String& text) {
  const Array<String> pieces = StringUtil::Split(text, "&", true, true, false);
  const Array<int> values(pieces.Length());
  for (int i = 0; i < pieces.Length(); i++) values[i] = JInteger::ParseInt(pieces[i]);
  return values;
}

Array<Array<int>> TableCells::ParseIntTable(const String& text) { return SplitRows(text, false); }

// Defined here to share SplitRows, which is local to this source.
Script EventData::ReadScript(const String& cell) { return SplitRows(cell, true); }

// A row class that overrides this must override Deserialize to read the same bytes, or the rows
// after it are read from the wrong place.
void BaseData::Serialize(OutputStream&) {}

void BaseData::Deserialize(InputStream&) {}

void BaseData::Start_foundIfInit() {
  if (!Check(FLAG_INIT)) return;
  state_ = STATE_FINDED;
  stateCnt_ = 0;
  new_ = false;
}

// stateCnt_ is not part of the record, and state_ must fit in 16 bits.
void BaseData::SerializeUsual(OutputStream& os, const Array<int>& paramI) const {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  WriteInts(os, paramI);
}

Array<int> BaseData::DeserializeUsual(InputStream& is, int max) {
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
  return ReadInts(is, max);
}

void BaseData::WriteInts(OutputStream& os, const Array<int>& values) {
  StreamUtil::WriteShort(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

Array<int> BaseData::ReadInts(InputStream& is, int max) {
  const int n = StreamUtil::ReadShort(is);
  // Checked before any value is read, since a wrong count would run into the next record or past
  // the array.
  if (n < 0 || n > max) {
    throw IOException(String("a record of ") + n + " values where " + max + " fit");
  }
  // Slots from n on stay 0. The array has max slots whatever n was, so a record read with 3 values
  // into 5 slots is written back with 5.
  const Array<int> values(max);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

namespace table {

// The list only grows. The void pointer lets tables of different row types share it, and the
// shared_ptr still destroys each one as its real type.
void Retire(std::shared_ptr<const void> oldTable) {
  static std::mutex lock;
  static std::vector<std::shared_ptr<const void>> retired;
  const std::lock_guard guard(lock);
  retired.push_back(std::move(oldTable));
}

Array<String> Rows(const Bytes& text) {
  if (!text || text.Length() == 0) return Array<String>(0);
  // Lines are not trimmed, as tabs at the end of a line mark empty cells that must still count.
  return StringUtil::Split(JString::New(text), "\n", false, false, false);
}

// Must be called from inside a catch block: current_exception is what passes the row's own failure
// on as the cause.
void Fail(const String& name, int line) {
  throw FormatException(name + " line " + line, std::current_exception());
}

void WriteCount(OutputStream& os, int count) { StreamUtil::WriteShort(os, count); }

int ReadCount(InputStream& is, int length) {
  const int count = StreamUtil::ReadShort(is);
  if (count < 0 || count > length) {
    throw IOException(String("a block of ") + count + " rows for a table of " + length);
  }
  return count;
}

}  // namespace table

}  // namespace quilmar::data
