/*
 * Converts int and bool arrays to and from text and bytes, and sorts int arrays in place. Text
 * holds numbers split by commas, with "&" between rows. Bytes start with an int element count;
 * after it an int array holds whole ints and a bool array single bytes, so data must be read by
 * the counterpart of its writer.
 */
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/DataInputStream.h"
#include "framework/foundation/io/DataOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"
#include "game/shell/AppData.h"

namespace quilmar::main {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::lang::JInteger;
using pivra::morla::util::StringUtil;

Array<int> AppData::IntegerVectorToIntAry(const Vector<int>& list) { return list.ToArray(); }

Array<int> AppData::GetIntArray(const String& src) {
  const Array<String> pieces = StringUtil::Split(src, ",");
  Array<int> values(pieces.Length());
  for (int i = 0; i < pieces.Length(); i++) values[i] = JInteger::ParseInt(pieces[i]);
  return values;
}

// "1,2&3" gives the rows {1, 2} and {3}; rows may differ in length.
Array<Array<int>> AppData::GetInt2Array(const String& src) {
  const Array<String> pieces = StringUtil::Split(src, "&");
  Array<Array<int>> rows(pieces.Length());
  for (int i = 0; i < pieces.Length(); i++) rows[i] = GetIntArray(pieces[i]);
  return rows;
}

Bytes AppData::BooleanToByteArray(const Array<bool>& bools) {
  ByteArrayOutputStream bytes;
  DataOutputStream stream(bytes);
  stream.WriteInt(bools.Length());
  for (const bool value : bools) stream.WriteByte(value ? 1 : 0);
  return bytes.ToByteArray();
}

// With size -1 the stored count sets the length. Otherwise the result has exactly size elements:
// three stored values read with size 5 fill the first three slots, and with size 2 the third is
// left unread.
Array<bool> AppData::SbyteArrayToBoolean(const Bytes& src, int size) {
  ByteArrayInputStream bytes(src);
  DataInputStream stream(bytes);
  const int n = stream.ReadInt();
  Array<bool> values(size == -1 ? n : size);
  const int count = size == -1 ? n : Min(n, size);
  for (int i = 0; i < count; i++) values[i] = stream.ReadByte() == 1;
  return values;
}

Bytes AppData::IntToByteArray(const Array<int>& ints) {
  ByteArrayOutputStream bytes;
  DataOutputStream stream(bytes);
  stream.WriteInt(ints.Length());
  for (const int value : ints) stream.WriteInt(value);
  return bytes.ToByteArray();
}

// Follows the same size rule as SbyteArrayToBoolean.
Array<int> AppData::SbyteArrayToInt(const Bytes& src, int size) {
  ByteArrayInputStream bytes(src);
  DataInputStream stream(bytes);
  const int n = stream.ReadInt();
  Array<int> values(size == -1 ? n : size);
  const int count = size == -1 ? n : Min(n, size);
  for (int i = 0; i < count; i++) values[i] = stream.ReadInt();
  return values;
}

// Sorts ascending. Each pass carries the largest remaining value to the end, so the next can stop
// one place earlier. The const covers the handle only: the caller's elements are reordered.
void AppData::Sort(const Array<int>& list) {
  for (int i = 0; i < list.Length() - 1; i++) {
    for (int j = 0; j < list.Length() - 1 - i; j++) {
      if (list[j] > list[j + 1]) std::swap(list[j], list[j + 1]);
    }
  }
}

// Sorts descending; only the comparison differs from Sort.
void AppData::BubbleSort(const Array<int>& list) {
  for (int i = 0; i < list.Length() - 1; i++) {
    for (int j = 0; j < list.Length() - 1 - i; j++) {
      if (list[j] < list[j + 1]) std::swap(list[j], list[j + 1]);
    }
  }
}

}  // namespace quilmar::main
