/*
 * Encodes and decodes the basic values of a save: numbers with the high byte first, and byte
 * arrays and texts behind a length in which -1 stands for null. The number methods rest on
 * ReadBigEndian and WriteBigEndian, and a stream that runs out within a value ends in
 * EOFException. Besides these, ReadVersion pushes a version on the stream that the returned object
 * pops again, and a list of put-off steps, which can be nested, waits for a level of reading to
 * end.
 */
#include "framework/storage/stream/StreamUtil.h"

#include <array>
#include <bit>
#include <charconv>
#include <limits>

#include "framework/app/manager/CommonControl.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/MemoryStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/stream/StreamType.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using java::io::InputStream;
using java::io::OutputStream;

constexpr int READ_STEP = 1024;
// Highest code that ReadVersion accepts after the mark.
constexpr int MAX_VERSION = 1000;

using DeferredSteps = std::vector<StreamUtil::FinalDeserialize>;
// Steps of the current level, in the order they were added.
DeferredSteps finalDeserializer;
// The lists of the outer levels, set aside by PushFinalDeserialize.
std::vector<DeferredSteps> finalDeserializeStack;

[[noreturn]] void ThrowEndOfStream(int64_t requested, int gathered) {
  throw EOFException(String("request[") + requested + "] read[" + gathered + "]");
}

// Lets -1 through, as the mark of null; the callers must handle it themselves.
void CheckLength(int64_t length) {
  if (length < -1) throw IOException(String("negative length ") + length);
}

// Up to `limit` bytes. Memory grows only with what the stream really gives.
Bytes ReadUpTo(InputStream& stream, int limit) {
  std::vector<uint8_t> gathered;
  const Bytes step(READ_STEP);
  while (std::ssize(gathered) < limit) {
    const int missing = limit - static_cast<int>(gathered.size());
    const int count = stream.Read(step, 0, std::min(missing, READ_STEP));
    // The end of the stream isn't an error here: the result is just shorter than `limit`, and a
    // caller that needs it all compares the lengths.
    if (count < 0) break;
    gathered.insert(gathered.end(), step.begin(), step.begin() + count);
  }
  return Bytes::CopyOf(gathered);
}

// The bytes 01 02 give 0x0102 = 258. The result is not sign-extended; the callers get the sign by
// narrowing, so FF FF is 65535 here and -1 from ReadShort.
uint64_t ReadBigEndian(InputStream& stream, int size) {
  // What a ByteArrayInputStream's Read() does, without a call through the stream for each byte.
  java::io::MemoryStream* const memory = stream.InMemory();
  uint64_t value = 0;
  for (int i = 0; i < size; i++) {
    const int byte = memory ? memory->ReadByte() : stream.Read();
    if (byte < 0) ThrowEndOfStream(size, i);
    value = value << 8 | static_cast<uint64_t>(byte);
  }
  return value;
}

uint64_t ReadLittleEndian(InputStream& stream, int size) {
  // The swap leaves the bytes at the top and the shift brings them down: 34 12 is read as 0x3412,
  // swapped to 0x1234 followed by six zero bytes, and shifted by 48 to 0x1234. `size` must be 1 to
  // 8, as 0 would shift by all 64 bits.
  return __builtin_bswap64(ReadBigEndian(stream, size)) >> (64 - 8 * size);
}

// In one write: a stream that has only bytes takes them one at a time still.
void WriteBigEndian(OutputStream& os, int64_t value, int size) {
  std::array<uint8_t, 8> bytes{};
  // Keeps the lowest `size` bytes. Callers' negative ints arrive sign-extended, so -1 is all FF
  // bytes in each width.
  for (int i = 0; i < size; i++)
    bytes[size_t(i)] = static_cast<uint8_t>(value >> (8 * (size - 1 - i)));
  os.Write(Span<const uint8_t>(bytes.data(), size), 0, size);
}

// Any width but 1, 2 and 8 means 4.
int LengthWidth(int width) { return width == 1 || width == 2 || width == 8 ? width : 4; }

}  // namespace

Bytes StreamUtil::Read(InputStream& stream, int size) {
  CheckLength(size);
  if (size == -1) return nullptr;
  // The stream reports enough data, so the whole array can be allocated at once.
  if (size <= stream.Available()) return Read(stream, Bytes(size), size);
  // The size may come from a damaged file, or the stream may just not know how long it is.
  const Bytes data = ReadUpTo(stream, size);
  if (data.Length() < size) ThrowEndOfStream(size, data.Length());
  return data;
}

Bytes StreamUtil::Read(InputStream& stream, const Bytes& buf, int size) {
  CheckLength(size);
  if (size == -1) return nullptr;
  // One call may give fewer bytes than asked, so this goes on until `size` are there. `buf` must
  // have room for them.
  for (int gathered = 0; gathered < size;) {
    const int count = stream.Read(buf, gathered, size - gathered);
    if (count < 0) ThrowEndOfStream(size, gathered);
    gathered += count;
  }
  return buf;
}

// With `size`, reads the int length that Write put in front, where -1 gives null; without it,
// takes all that is left in the stream.
Bytes StreamUtil::Read(InputStream& stream, bool size) {
  return size ? Read(stream, ReadInt(stream)) : ReadUpTo(stream, std::numeric_limits<int>::max());
}

void StreamUtil::Write(OutputStream& os, const Bytes& data, bool size) {
  // Null becomes -1 and an empty array 0, so reading gives back the same of the two.
  if (size) WriteInt(os, data ? data.Length() : -1);
  if (size && !data) return;
  if (data.Length() > 0) os.Write(data, 0, data.Length());
}

// Just the byte 1 is true; 2 or 255 is false.
bool StreamUtil::ReadBoolean(InputStream& stream) { return ReadBigEndian(stream, 1) == 1; }
int8_t StreamUtil::ReadByte(InputStream& stream) { return ReadBigEndian(stream, 1); }
uint8_t StreamUtil::ReadUnsignedByte(InputStream& stream) { return ReadBigEndian(stream, 1); }
int16_t StreamUtil::ReadShort(InputStream& stream) { return ReadBigEndian(stream, 2); }
uint16_t StreamUtil::ReadUnsignedShort(InputStream& stream) { return ReadBigEndian(stream, 2); }
int StreamUtil::ReadInt(InputStream& stream) { return ReadBigEndian(stream, 4); }
uint32_t StreamUtil::ReadUnsignedInt(InputStream& stream) { return ReadBigEndian(stream, 4); }
int64_t StreamUtil::ReadLong(InputStream& stream) { return ReadBigEndian(stream, 8); }
uint64_t StreamUtil::ReadUnsignedLong(InputStream& stream) { return ReadBigEndian(stream, 8); }
int16_t StreamUtil::ReadShortLE(InputStream& stream) { return ReadLittleEndian(stream, 2); }
int StreamUtil::ReadIntLE(InputStream& stream) { return ReadLittleEndian(stream, 4); }
int64_t StreamUtil::ReadLongLE(InputStream& stream) { return ReadLittleEndian(stream, 8); }
// The int carries the float's bits, not its value, so NaN and infinities have an encoding too.
float StreamUtil::ReadFloat(InputStream& stream) { return std::bit_cast<float>(ReadInt(stream)); }
double StreamUtil::ReadDouble(InputStream& stream) {
  return std::bit_cast<double>(ReadLong(stream));
}

// Here the int is a number in units of 1/10000, so -2500 gives -0.25. WriteFloat's output needs
// ReadFloat instead.
float StreamUtil::ReadFloat_iOS_OLD(InputStream& stream) {
  return static_cast<float>(ReadInt(stream)) / 10000.0f;
}

String StreamUtil::ReadString(InputStream& stream) {
  const Bytes bytes = Read(stream, true);
  if (!bytes) return nullptr;
  const String text = StringUtil::GetString(bytes);
  // Translation happens on reading; the stored bytes keep the original text.
  return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

void StreamUtil::WriteBoolean(OutputStream& os, bool data) { WriteBigEndian(os, data, 1); }
void StreamUtil::WriteByte(OutputStream& os, int data) { WriteBigEndian(os, data, 1); }
void StreamUtil::WriteShort(OutputStream& os, int data) { WriteBigEndian(os, data, 2); }
void StreamUtil::WriteInt(OutputStream& os, int data) { WriteBigEndian(os, data, 4); }
void StreamUtil::WriteLong(OutputStream& os, int64_t data) { WriteBigEndian(os, data, 8); }
void StreamUtil::WriteFloat(OutputStream& os, float data) {
  WriteInt(os, std::bit_cast<int>(data));
}

void StreamUtil::WriteDouble(OutputStream& os, double data) {
  WriteLong(os, std::bit_cast<int64_t>(data));
}

void StreamUtil::WriteString(OutputStream& os, const String& data) {
  // Just collects the text for the table. What is written below is `data` itself.
  if (Config::SAVEDATA_LOCALIZE) WriteTranslate(data);
  Write(os, data ? Bytes::CopyOf(data.Utf8()) : nullptr, true);
}

String StreamUtil::NameOf(int value, Span<const EnumName> names) {
  for (const EnumName& entry : names) {
    if (entry.value == value) return entry.name;
  }
  // A value without a name becomes its decimal digits, which ValueOf turns back into the number.
  return String::Of(value);
}

// Names come first, then a whole decimal number.
int StreamUtil::ValueOf(const String& name, Span<const EnumName> names) {
  const std::string text = name.Utf8();
  for (const EnumName& entry : names) {
    if (text == entry.name) return entry.value;
  }
  int value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // Without the test for the end, "12a" would pass as 12. An empty text fails in from_chars and
  // throws as well.
  if (parsed.ec == std::errc() && parsed.ptr == end) return value;
  throw ArgumentException("no enumeration value is called " + name);
}

// Null and the id -1 stand for each other, here and in ObjectOf; other ids come from the app's
// CommonControl, so a current app must exist by then.
int StreamUtil::IdOf(const Object& data) {
  return data ? ui::IApplication::GetCurrentApp()->GetCommonControl()->ToId(data) : -1;
}

Object StreamUtil::ObjectOf(int id) {
  return id == -1 ? nullptr
                  : ui::IApplication::GetCurrentApp()->GetCommonControl()->FromId<Object>(id);
}

// For a type without an encoding this writes nothing and returns false, while ReadObject throws. A
// caller that ignores the result leaves no trace of the value in the stream.
bool StreamUtil::WriteObject(OutputStream& os, const Object& obj, const StreamType& type) {
  if (type.write) type.write(os, obj);
  return type.write != nullptr;
}

Object StreamUtil::ReadObject(InputStream& stream, StreamType type) {
  if (!type.read)
    throw ArgumentException(String("StreamUtil.ReadArray : unsupported by ") + type.name);
  return type.read(stream);
}

bool StreamUtil::IsExhausted(InputStream& stream) { return stream.Available() <= 0; }

void StreamUtil::WriteLength(OutputStream& os, int length, int width) {
  width = LengthWidth(width);
  // The largest signed number of that width: 127 for one byte, 32767 for two. The test below
  // refuses the limit itself, so a one-byte length goes up to 126. Null's -1 passes and is written
  // as FF bytes.
  const int64_t limit = std::numeric_limits<int64_t>::max() >> (64 - 8 * width);
  if (length >= limit) {
    throw ArgumentException(String("StreamUtil.WriteArray : out of range ") + length +
                            " >= " + limit);
  }
  WriteBigEndian(os, length, width);
}

int StreamUtil::ReadLength(InputStream& stream, int width) {
  width = LengthWidth(width);
  const int unusedBits = 64 - 8 * width;
  const auto length =
      static_cast<int64_t>(ReadBigEndian(stream, width) << unusedBits) >> unusedBits;
  CheckLength(length);
  // Possible with a width of 8; the cast below would cut such a length down to a wrong one.
  if (length > std::numeric_limits<int>::max()) ThrowEndOfStream(length, 0);
  return static_cast<int>(length);
}

void StreamUtil::WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data) {
  // The flag is true for null, the reverse of the presence byte in StreamType. Lengths are ints
  // throughout, so {{1, 2}, {3}} takes 1 + 4 + 12 + 8 = 25 bytes.
  WriteBoolean(os, !data);
  if (!data) return;
  WriteInt(os, data.Length());
  for (const Array<int>& row : data) {
    WriteInt(os, row.Length());
    for (const int value : row) WriteInt(os, value);
  }
}

void StreamUtil::VersionObject::Dispose() {
  if (stream_) stream_->PopVersion();
  // Forgetting the stream makes a second Dispose harmless; it would otherwise pop the version of
  // an outer level.
  stream_ = nullptr;
}

StreamUtil::VersionObject StreamUtil::WriteVersion(OutputStream& os, int code) {
  Write(os, Bytes::CopyOf(VersionCodeMark));
  WriteInt(os, code);
  return VersionObject();
}

// The version is optional: data without the mark, or with a code outside 0 to MAX_VERSION, is
// taken as version 0 and rewound so that the next read starts at the same byte. The caller keeps
// the returned object for as long as the version should hold.
StreamUtil::VersionObject StreamUtil::ReadVersion(InputStream& stream) {
  constexpr int MARK_SIZE = VersionCodeMark.Length();
  int version = 0;
  // Room for the mark and its int code; shorter data can't hold a version and isn't touched.
  if (stream.Available() >= MARK_SIZE + 4) {
    stream.Mark(MARK_SIZE);
    const bool marked = Read(stream, MARK_SIZE).SameElements(Bytes::CopyOf(VersionCodeMark));
    // Without the mark, -1 fails the range test below and leads to the rewind.
    const int code = marked ? ReadInt(stream) : -1;
    if (code >= 0 && code <= MAX_VERSION) {
      version = code;
    } else {
      stream.Reset();
    }
  }
  // Done for version 0 too, so that each Dispose has a push of its own to undo and an outer
  // version doesn't show through.
  stream.PushVersion(version);
  return VersionObject(&stream);
}

void StreamUtil::AddFinalDeserialize(FinalDeserialize method) {
  finalDeserializer.push_back(std::move(method));
}

void StreamUtil::ExecuteFinalDeserialize() {
  // By index and on a copy, since a step may add further steps.
  for (size_t i = 0; i < finalDeserializer.size(); i++) FinalDeserialize{finalDeserializer[i]}();
  ClearFinalDeserialize();
}

void StreamUtil::ClearFinalDeserialize() { finalDeserializer.clear(); }

// Starts a nested level with an empty list, so its steps can run without those of the outer one.
void StreamUtil::PushFinalDeserialize() {
  finalDeserializeStack.push_back(std::exchange(finalDeserializer, {}));
}

// Runs the inner steps before the outer list comes back. With A added, a push, and B added, this
// runs B and leaves A waiting. Without a push it does nothing, so the outermost steps need
// ExecuteFinalDeserialize.
void StreamUtil::PopFinalDeserialize() {
  if (finalDeserializeStack.empty()) return;
  ExecuteFinalDeserialize();
  finalDeserializer = std::move(finalDeserializeStack.back());
  finalDeserializeStack.pop_back();
}

}  // namespace pivra::morla::util
