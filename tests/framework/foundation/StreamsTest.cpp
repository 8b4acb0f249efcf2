/*
 * Writes values through DataOutputStream into memory and reads them back through DataInputStream,
 * checking both the byte layout and what happens when the bytes run out. The data streams work on
 * a stream passed to them, which is declared first here so that it outlives them. The format
 * carries no type marks, so reads must follow the order of the writes. A typed read of a short
 * stream throws, while a plain Read reports the end with -1.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/io/DataInputStream.h"
#include "framework/foundation/io/DataOutputStream.h"

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::io::InputStream;

namespace {

TEST(DataStreams, WriteBigEndianAndReadBack) {
  ByteArrayOutputStream bytes;
  DataOutputStream out(bytes);
  out.WriteInt(-2);
  out.WriteShort(0x1234);
  out.WriteFloat(1.5f);
  out.WriteDouble(-0.25);
  out.WriteLong(int64_t{1} << 40);
  out.WriteUTF("リング");
  out.WriteBoolean(true);
  const Bytes written = bytes.ToByteArray();
  // -2 as a two's complement int, the short 0x1234, then 1.5f in its IEEE form 3F C0 00 00: 4 + 2
  // + 4 = 10 bytes, highest byte first.
  const Bytes head{0xFF, 0xFF, 0xFF, 0xFE, 0x12, 0x34, 0x3F, 0xC0, 0x00, 0x00};
  for (int i = 0; i < head.Length(); i++) EXPECT_EQ(written[i], head[i]) << i;

  ByteArrayInputStream source(written);
  DataInputStream in(source);
  EXPECT_EQ(in.ReadInt(), -2);
  EXPECT_EQ(in.ReadShort(), 0x1234);
  EXPECT_EQ(in.ReadFloat(), 1.5f);
  EXPECT_EQ(in.ReadDouble(), -0.25);
  EXPECT_EQ(in.ReadLong(), int64_t{1} << 40);
  EXPECT_EQ(in.ReadUTF(), "リング");
  EXPECT_TRUE(in.ReadBoolean());
  // The end comes right after the boolean, so no write left extra bytes behind.
  EXPECT_EQ(in.Read(), -1);
}

TEST(DataStreams, AShortStreamIsAnError) {
  // The message names the bytes a read needed and those it found. For the text, the two count
  // bytes 0, 5 are already used, so it asks for 5 and finds 2.
  const struct {
    Bytes bytes;
    std::function<void(DataInputStream&)> read;
    const char* message;
  } cases[] = {
      {{1, 2}, [](DataInputStream& in) { in.ReadInt(); }, "request[4] read[2]"},
      {{0x3F, 0xC0}, [](DataInputStream& in) { in.ReadFloat(); }, "request[4] read[2]"},
      {{1, 2, 3}, [](DataInputStream& in) { in.ReadDouble(); }, "request[8] read[3]"},
      {{0, 5, 'a', 'b'}, [](DataInputStream& in) { in.ReadUTF(); }, "request[5] read[2]"},
      {Bytes(0), [](DataInputStream& in) { in.ReadBoolean(); }, "request[1] read[0]"},
      {{9},
       [](DataInputStream& in) {
         Bytes three(3);
         in.ReadFully(three);
       },
       "request[3] read[1]"},
  };
  for (const auto& c : cases) {
    ByteArrayInputStream source(c.bytes);
    DataInputStream in(source);
    try {
      c.read(in);
      ADD_FAILURE() << c.message;
    } catch (const EOFException& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
  ByteArrayInputStream empty(Bytes(0));
  DataInputStream in(empty);
  Bytes none(0);
  in.ReadFully(none);  // nothing asked, nothing missing
}

TEST(DataStreams, ATextTooLongForItsCountIsNotWritten) {
  ByteArrayOutputStream bytes;
  DataOutputStream out(bytes);
  // The count in front of the text has two bytes and holds at most 65535. The length is checked
  // before anything is written; otherwise a stray count would be left in the output.
  EXPECT_THROW(out.WriteUTF(String(std::u16string(65536, u'a'))), FormatException);
  EXPECT_EQ(bytes.Size(), 0);
  out.WriteUTF(String(std::u16string(65535, u'a')));
  // 2 count bytes and 65535 letters of one byte each.
  EXPECT_EQ(bytes.Size(), 65537);
}

// Reads byte by byte from a fixed list, as a stream without a backing store does.
class Trickle : public InputStream {
 public:
  explicit Trickle(std::vector<int> bytes) : bytes_(std::move(bytes)) {}
  // Gives -1 again on every call after the last byte. Overriding this overload hides the others of
  // the base class, so the using line below brings them back for the buffer test.
  int Read() override { return next_ < bytes_.size() ? bytes_[next_++] : -1; }
  using InputStream::Read;

 private:
  std::vector<int> bytes_;
  size_t next_ = 0;
};

TEST(InputStream, BytesBeforeTheEndAreNotLost) {
  Trickle trickle({7, 8});
  Bytes buffer(5);
  // Two bytes arrive before the end, stored from offset 1 on. The call must return 2 and leave the
  // -1 to the next call, or the caller would drop them.
  EXPECT_EQ(trickle.Read(buffer, 1, 4), 2);
  EXPECT_EQ(buffer[1], 7);
  EXPECT_EQ(buffer[2], 8);
  EXPECT_EQ(trickle.Read(buffer, 0, 4), -1);
}

}  // namespace
