/*
 * Splits a text into cells once and then hands them out in order, converted to the type asked for.
 * Every getter goes through GetString, which moves the shared pos, so values have to be read in
 * the order in which the text holds them. Init starts again at the first cell; after Close,
 * reading throws until the next Init.
 */
#include "game/shell/lib/StringArrayStream.h"

#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JShort.h"
#include "framework/foundation/text/StringUtil.h"
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

using pivra::morla::util::StringUtil;

namespace {

// Reads a count and then the elements; a negative count gives an absent array.
template <class T, class Read>
Array<T> ReadArray(StringArrayStream& in, Read read) {
  // With "," as separator, "3,7,8,9" gives {7, 8, 9} and "0" an empty array. A negative count uses
  // up only its own cell.
  const int count = in.GetInt();
  if (count < 0) return nullptr;
  Array<T> ary(count);
  for (T& element : ary) element = read(in);
  return ary;
}

// Rows that each carry their own count; a negative row count fails.
template <class T, class Read>
Array<Array<T>> ReadDoubleArray(StringArrayStream& in, Read read) {
  // "2,1,5,2,6,7" gives the rows {5} and {6, 7}.
  const int count = in.GetInt();
  if (count < 0) return nullptr;
  Array<Array<T>> rows(count);
  for (auto& row : rows) {
    row = Array<T>(in.GetInt());
    for (T& element : row) element = read(in);
  }
  return rows;
}

int ReadInt(StringArrayStream& in) { return in.GetInt(); }
int16_t ReadShort(StringArrayStream& in) { return in.GetShort(); }
int8_t ReadByte(StringArrayStream& in) { return in.GetByte(); }

}  // namespace

void StringArrayStream::Init(const String& text, const String& separator) {
  // Null or empty text gives an open stream with no cells, which is not the same as a closed one.
  stream = text.IsNullOrEmpty() ? Array<String>(0)
                                : StringUtil::Split(text, separator, false, false, false);
  pos = 0;
}

void StringArrayStream::Close() {
  stream = nullptr;
  pos = 0;
}

String StringArrayStream::GetString() {
  if (!stream) throw IndexOutOfRangeException("the cells are closed");
  // The position moves before the cell is used, so a cell that fails to parse is already consumed.
  const int at = pos++;
  return stream[at];
}

// Blanks around a number are allowed; GetString itself leaves them in.
int StringArrayStream::GetInt() { return java::lang::JInteger::ParseInt(GetString().Trim()); }

int16_t StringArrayStream::GetShort() { return java::lang::JShort::ParseShort(GetString().Trim()); }

// Parsed as an int and cut to its low eight bits, so 200 gives -56, whereas GetShort rejects a
// number outside its range.
int8_t StringArrayStream::GetByte() { return static_cast<int8_t>(GetInt()); }

Array<int> StringArrayStream::GetIntArray() { return ReadArray<int>(*this, ReadInt); }

Array<int16_t> StringArrayStream::GetShortArray() { return ReadArray<int16_t>(*this, ReadShort); }

Array<int8_t> StringArrayStream::GetByteArray() { return ReadArray<int8_t>(*this, ReadByte); }

Array<String> StringArrayStream::GetStringArray() {
  return ReadArray<String>(*this, [](StringArrayStream& in) { return in.GetString(); });
}

Array<Array<int>> StringArrayStream::GetDoubleArray() {
  return ReadDoubleArray<int>(*this, ReadInt);
}

Array<Array<int16_t>> StringArrayStream::GetShortDoubleArray() {
  return ReadDoubleArray<int16_t>(*this, ReadShort);
}

Array<Array<int8_t>> StringArrayStream::GetByteDoubleArray() {
  return ReadDoubleArray<int8_t>(*this, ReadByte);
}

void StringArrayStream::Show() const {
  // Lists the cells from the first, wherever pos stands, and shows a closed stream as size 0.
  Lib::Log("size=" + String::Of(stream ? stream.Length() : 0) + ":");
  if (stream) {
    for (int i = 0; i < stream.Length(); i++) {
      Lib::Log(String::Of(i) + " [ " + stream[i] + " ]");
    }
  }
  Lib::Log();
}

}  // namespace quilmar::ext::util
