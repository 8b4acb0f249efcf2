/*
 * Writes arrays and lists to a stream and reads them back in one common layout: a presence byte,
 * then an int count, then the elements in order. The heads are handled by WriteHead and ReadHead,
 * and two templates run the element loop with a function for a single value; nested arrays pass a
 * whole-array function as that one. Nothing in the stream tells the element type, so data must be
 * read in the order it was written, with a reader of the same element width.
 */
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

using pivra::morla::util::StreamUtil;

namespace {

// Zero means present, the reverse of a usual flag. ReadHead takes any byte other than 0 as absent,
// and no count is read after it.
constexpr int PRESENT = 0, ABSENT = 1;

// Writes the presence byte; true when elements follow.
template <class A>
bool WriteHead(Lib::OutputStream& out, const A& ary) {
  if (!ary) {
    StreamUtil::WriteByte(out, ABSENT);
    return false;
  }
  // An empty array is written as present with count 0, so it comes back empty and not null. An int
  // array of 5 and 9 gives the byte 0, the count 2, then 5 and 9; a null one gives the single byte
  // 1.
  StreamUtil::WriteByte(out, PRESENT);
  StreamUtil::WriteInt(out, ary.Length());
  return true;
}

// The stored count, or nullopt for an absent array. A negative count fails in Array.
std::optional<int> ReadHead(Lib::InputStream& in) {
  if (StreamUtil::ReadByte(in) != PRESENT) return std::nullopt;
  return StreamUtil::ReadInt(in);
}

// The element type has to be named by the caller, as it cannot be deduced from the reader. The
// array gets its full size from the stored count before the first element is read.
template <class T, class Read>
Array<T> ReadElements(Lib::InputStream& in, Read read) {
  const auto count = ReadHead(in);
  if (!count) return nullptr;
  Array<T> ary(*count);
  for (T& element : ary) element = read(in);
  return ary;
}

template <class T, class Write>
void WriteElements(Lib::OutputStream& out, const Array<T>& ary, Write write) {
  if (!WriteHead(out, ary)) return;
  for (const T& element : ary) write(out, element);
}

int ReadInt(Lib::InputStream& in) { return StreamUtil::ReadInt(in); }
int64_t ReadLong(Lib::InputStream& in) { return StreamUtil::ReadLong(in); }
int16_t ReadShort(Lib::InputStream& in) { return StreamUtil::ReadShort(in); }
int8_t ReadByte(Lib::InputStream& in) { return StreamUtil::ReadByte(in); }
void WriteInt(Lib::OutputStream& out, int value) { StreamUtil::WriteInt(out, value); }
void WriteLong(Lib::OutputStream& out, int64_t value) { StreamUtil::WriteLong(out, value); }

}  // namespace

void Lib::WriteIntArray(OutputStream& out, const Array<int>& ary) {
  WriteElements(out, ary, WriteInt);
}

Array<int> Lib::ReadIntArray(InputStream& in) { return ReadElements<int>(in, ReadInt); }

// Gives the same layout as WriteIntArray, so either reader can take the data. The head is written
// out here because WriteHead asks for Length(), where the list has Size().
void Lib::WriteIntList(OutputStream& out, const Vector<int>& list) {
  if (!list) {
    StreamUtil::WriteByte(out, ABSENT);
    return;
  }
  StreamUtil::WriteByte(out, PRESENT);
  StreamUtil::WriteInt(out, list.Size());
  for (int i = 0; i < list.Size(); i++) StreamUtil::WriteInt(out, list.ElementAt(i));
}

Vector<int> Lib::ReadIntList(InputStream& in) {
  const auto count = ReadHead(in);
  if (!count) return nullptr;
  Vector<int> list;
  // The list grows by one for each value read, so a negative count runs the loop no times and does
  // not fail as it would in an Array.
  for (int i = 0; i < *count; i++) list.AddElement(StreamUtil::ReadInt(in));
  return list;
}

void Lib::WriteExIntArray(OutputStream& out, const Array<SecureInt>& ary) {
  // The plain value goes to the stream, so the layout is that of WriteIntArray and each value is
  // wrapped anew when read.
  WriteElements(out, ary, [](OutputStream& o, const SecureInt& v) { WriteInt(o, v.Get()); });
}

Array<Lib::SecureInt> Lib::ReadExIntArray(InputStream& in) {
  return ReadElements<SecureInt>(in, [](InputStream& i) { return SecureInt(ReadInt(i)); });
}

void Lib::WriteIntDoubleArray(OutputStream& out, const Array<Array<int>>& ary) {
  // Each row is written with a head of its own, so rows may differ in length or be null. A row
  // holding 4 followed by a null row gives 0 and count 2, then 0, count 1 and 4, then 1.
  WriteElements(out, ary, WriteIntArray);
}

Array<Array<int>> Lib::ReadIntDoubleArray(InputStream& in) {
  return ReadElements<Array<int>>(in, ReadIntArray);
}

void Lib::WriteLongArray(OutputStream& out, const Array<int64_t>& ary) {
  WriteElements(out, ary, WriteLong);
}

Array<int64_t> Lib::ReadLongArray(InputStream& in) { return ReadElements<int64_t>(in, ReadLong); }

void Lib::WriteExLongArray(OutputStream& out, const Array<SecureLong>& ary) {
  WriteElements(out, ary, [](OutputStream& o, const SecureLong& v) { WriteLong(o, v.Get()); });
}

Array<Lib::SecureLong> Lib::ReadExLongArray(InputStream& in) {
  return ReadElements<SecureLong>(in, [](InputStream& i) { return SecureLong(ReadLong(i)); });
}

void Lib::WriteLongDoubleArray(OutputStream& out, const Array<Array<int64_t>>& ary) {
  WriteElements(out, ary, WriteLongArray);
}

Array<Array<int64_t>> Lib::ReadLongDoubleArray(InputStream& in) {
  return ReadElements<Array<int64_t>>(in, ReadLongArray);
}

void Lib::WriteByteArray(OutputStream& out, const Array<int8_t>& ary) {
  // Only the elements are single bytes; the count before them is still an int.
  WriteElements(out, ary, [](OutputStream& o, int8_t v) { StreamUtil::WriteByte(o, v); });
}

Array<int8_t> Lib::ReadByteArray(InputStream& in) { return ReadElements<int8_t>(in, ReadByte); }

void Lib::WriteByteDoubleArray(OutputStream& out, const Array<Array<int8_t>>& ary) {
  WriteElements(out, ary, WriteByteArray);
}

Array<Array<int8_t>> Lib::ReadByteDoubleArray(InputStream& in) {
  return ReadElements<Array<int8_t>>(in, ReadByteArray);
}

void Lib::WriteShortArray(OutputStream& out, const Array<int16_t>& ary) {
  WriteElements(out, ary, [](OutputStream& o, int16_t v) { StreamUtil::WriteShort(o, v); });
}

Array<int16_t> Lib::ReadShortArray(InputStream& in) { return ReadElements<int16_t>(in, ReadShort); }

// The data is that of WriteIntArray; the difference lies in the reader below, which fits it to a
// given length.
void Lib::WriteIntArrayLength(OutputStream& out, const Array<int>& ary) { WriteIntArray(out, ary); }

// The result has the length of def, which must not be null, whatever length was stored. With a def
// of three, a stored 7 and 8 give 7, 8 and def[2]; five stored values give the first three. An
// absent array still gives null, not the defaults.
Array<int> Lib::ReadIntArrayLength(InputStream& in, const Array<int>& def) {
  const auto count = ReadHead(in);
  if (!count) return nullptr;
  // The array below is sized from def and not from the count, so Array would not catch a negative
  // count; without this test it would pass as a result made wholly of defaults.
  if (*count < 0) throw ArgumentOutOfRangeException("a stored array of negative length");
  Array<int> ary(def.Length());
  for (int i = 0; i < ary.Length(); i++) ary[i] = i < *count ? StreamUtil::ReadInt(in) : def[i];
  // A longer stored array keeps its surplus out of what follows.
  for (int i = ary.Length(); i < *count; i++) StreamUtil::ReadInt(in);
  return ary;
}

}  // namespace quilmar::ext::util
