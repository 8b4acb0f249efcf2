// The stream format and Property records against bytes written out by hand.
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/codec/EncodeUtil.h"
#include "framework/storage/codec/IntentUtil.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/SecureProperty.h"
#include "framework/storage/records/XProperty.h"
#include "framework/storage/stream/BitArrayInputStream.h"
#include "framework/storage/stream/BitArrayOutputStream.h"
#include "framework/storage/stream/ByteListOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "framework/storage/stream/VersionCode.h"
#include "tests/framework/storage/Bytes.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::common::ver::VersionCode;
using pivra::morla::io::BitArrayInputStream;
using pivra::morla::io::BitArrayOutputStream;
using pivra::morla::io::ByteListOutputStream;
using pivra::morla::util::EncodeUtil;
using pivra::morla::util::IntentUtil;
using pivra::morla::util::Property;
using pivra::morla::util::SecureProperty;
using pivra::morla::util::StreamUtil;
using test::Hex;
using test::ToHex;

// Runs the writer against a fresh stream and returns what it wrote as hex, so each expectation
// below stands alone.
template <class Write>
std::string Written(Write write) {
  ByteArrayOutputStream os;
  write(os);
  return ToHex(os.ToByteArray());
}

TEST(StreamFormat, NumbersAndTextsAreBigEndianWithLengths) {
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteInt(os, 1); }), "00 00 00 01");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteLong(os, -2); }), "FF FF FF FF FF FF FF FE");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteFloat(os, 1.0f); }), "3F 80 00 00");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteBoolean(os, true); }), "01");
  // A null text has the length -1 and an empty one the length 0, which keeps the two apart when
  // they are read back.
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteString(os, String()); }), "FF FF FF FF");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteString(os, ""); }), "00 00 00 00");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteString(os, "abc"); }), "00 00 00 03 61 62 63");

  // In order: a null text, an empty text, "abc", the single byte 02 for the boolean, and FF FE for
  // the short.
  ByteArrayInputStream in(Hex("FF FF FF FF 00 00 00 00 00 00 00 03 61 62 63 02 FF FE"));
  EXPECT_FALSE(StreamUtil::ReadString(in));
  EXPECT_EQ(StreamUtil::ReadString(in), String(""));
  EXPECT_EQ(StreamUtil::ReadString(in), String("abc"));
  // The byte is 02, so being non-zero is not enough to read as true.
  EXPECT_FALSE(StreamUtil::ReadBoolean(in));
  EXPECT_EQ(StreamUtil::ReadShort(in), -2);
}

TEST(StreamFormat, ShiftJisTextReadsAsShiftJis) {
  // "日本" in Shift_JIS, which is no valid UTF-8.
  ByteArrayInputStream in(Hex("00 00 00 04 93 FA 96 7B"));
  // The length counts bytes, not characters: four bytes make two characters, 93 FA and 96 7B.
  EXPECT_EQ(StreamUtil::ReadString(in), String("日本"));
}

TEST(StreamFormat, LengthsBeyondTheDataEndTheStream) {
  // Two gigabytes announced, three bytes there: the end-of-stream error, not an allocation.
  ByteArrayInputStream bytes(Hex("7F FF FF F0 61 62 63"));
  EXPECT_THROW(StreamUtil::Read(bytes, true), EOFException);
  ByteArrayInputStream text(Hex("7F FF FF F0 61 62 63"));
  EXPECT_THROW(StreamUtil::ReadString(text), EOFException);
  ByteArrayInputStream negative(Hex("FF FF FF FE"));
  // The length is -2. Only -1 stands for a null block, so other negative lengths must fail instead
  // of reading as null.
  EXPECT_THROW(StreamUtil::Read(negative, true), IOException);
  // An array with an eight-byte length, and one with a four-byte length, of ints.
  ByteArrayInputStream wide(Hex("00 00 00 00 7F FF FF FF 00 00 00 01"));
  // The count is 2147483647 ints, whose size in bytes no longer fits 32 bits, while one int is
  // there.
  EXPECT_THROW(StreamUtil::ReadArray<Array<int>>(wide, 8), EOFException);
  ByteArrayInputStream narrow(Hex("10 00 00 00 00 00 00 01"));
  EXPECT_THROW(StreamUtil::ReadArray<Array<int>>(narrow, 4), EOFException);
}

TEST(StreamFormat, VersionMarkerIsOptional) {
  // The marker is 56 45 52 and a four-byte number, here 7; AA is the data behind it, which must
  // stay unread.
  ByteArrayInputStream marked(Hex("56 45 52 00 00 00 07 AA"));
  {
    // The returned object holds the version on the stream for as long as it lives. The block ends
    // its life, after which the stream is back at version 0.
    const auto version = StreamUtil::ReadVersion(marked);
    EXPECT_EQ(marked.Version(), 7);
    EXPECT_EQ(marked.Available(), 1);
  }
  EXPECT_EQ(marked.Version(), 0);

  ByteArrayInputStream tooNew(Hex("56 45 52 00 00 03 E9"));
  // The number is 1001, which is not taken as a version. The seven bytes then count as ordinary
  // data, so all of them must still be available.
  const auto second = StreamUtil::ReadVersion(tooNew);
  EXPECT_EQ(tooNew.Version(), 0);
  EXPECT_EQ(tooNew.Available(), 7);

  ByteArrayInputStream shortOne(Hex("56 45 52 00 00 07"));
  // A full marker takes seven bytes. With six, the bytes already looked at must be given back.
  const auto third = StreamUtil::ReadVersion(shortOne);
  EXPECT_EQ(shortOne.Available(), 6);
}

// A section count of five, then for each section its number, 0 to 4, and its element count, here
// zero: 4 + 5 * 8 = 44 bytes.
constexpr const char* EMPTY_RECORD =
    "00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02 00 00 00 00 "
    "00 00 00 03 00 00 00 00 00 00 00 04 00 00 00 00";

TEST(PropertyFormat, RecordsHaveFiveSectionsInOrder) {
  EXPECT_EQ(ToHex(Property().ToByteArray()), EMPTY_RECORD);
  Property record;
  record.ints = {7};
  record.strs = {"A"};
  // Section 1 holds the ints and section 3 the texts, each text with its own length in front.
  // Section 0 is for nested records and section 4 for byte blocks, which leaves section 2 for the
  // longs.
  EXPECT_EQ(ToHex(record.ToByteArray()),
            "00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 07 "
            "00 00 00 02 00 00 00 00 00 00 00 03 00 00 00 01 00 00 00 01 41 "
            "00 00 00 04 00 00 00 00");
  // The masked kinds write exactly the same bytes.
  SecureProperty masked;
  masked.Load(record.ToByteArray());
  EXPECT_EQ(ToHex(masked.ToByteArray()), ToHex(record.ToByteArray()));

  Property loaded;
  loaded.Load(Hex(EMPTY_RECORD));
  // Sections with no elements load as empty arrays, not as null ones.
  EXPECT_TRUE(loaded.ints && loaded.lngs && loaded.strs && loaded.bins && loaded.pros);
  EXPECT_EQ(loaded.ints.Length(), 0);
}

TEST(PropertyFormat, LoadingFillsTheDefaultsItReaches) {
  // Builds a record of two sections, ints in section 1 and the text "B" in section 3. The count
  // fills the last hex digit of its field, so it must be a single decimal digit.
  const auto withInts = [](std::string_view ints, int count) {
    return Hex(std::string("00 00 00 02 00 00 00 01 00 00 00 0") + std::to_string(count) + " " +
               std::string(ints) + " 00 00 00 03 00 00 00 01 00 00 00 01 42");
  };
  Property fewer;
  fewer.ints = {1, 1, 1, 1, 1};
  fewer.strs = {"x"};
  // Three stored values meet five defaults: the first three are replaced and the last two stay.
  fewer.Load(withInts("00 00 00 09 00 00 00 08 00 00 00 07", 3));
  EXPECT_EQ(std::vector<int>(fewer.ints.begin(), fewer.ints.end()),
            (std::vector<int>{9, 8, 7, 1, 1}));
  EXPECT_EQ(fewer.strs[0], String("B"));

  Property more;
  more.ints = {1, 1};
  more.strs = {"x"};
  // Three stored values meet two defaults: the array keeps its length, and the third value must
  // still be read past, or the text section would start four bytes too early.
  more.Load(withInts("00 00 00 09 00 00 00 08 00 00 00 07", 3));
  EXPECT_EQ(std::vector<int>(more.ints.begin(), more.ints.end()), (std::vector<int>{9, 8}));
  EXPECT_EQ(more.strs[0], String("B"));  // still in step after the dropped value

  Property nulls;
  nulls.bins = {nullptr};
  // A null block is written as the length -1 with no bytes after it, and so loads as null again.
  EXPECT_TRUE(ToHex(nulls.ToByteArray()).ends_with("00 00 00 04 00 00 00 01 FF FF FF FF"));
  Property back;
  back.Load(nulls.ToByteArray());
  EXPECT_FALSE(back.bins[0]);
  nulls.DisposeBin();
  EXPECT_EQ(nulls.bins[0].Length(), 0);
}

TEST(PropertyFormat, DamagedRecordsFailWithAnError) {
  // A negative count, a count the bytes cannot hold, and records nested a thousand deep.
  EXPECT_THROW(Property().Load(Hex("00 00 00 01 00 00 00 01 FF FF FF F0")), IOException);
  // Section 3 announces 2147483647 texts, and the data ends after the first.
  EXPECT_THROW(Property().Load(Hex("00 00 00 01 00 00 00 03 7F FF FF FF 00 00 00 01 41")),
               EOFException);
  Property defaults;
  // Defaults are set here so that the count is also checked when loading fills an array that is
  // already there.
  defaults.ints = Array<int>(3);
  EXPECT_THROW(defaults.Load(Hex("00 00 00 01 00 00 00 01 7F FF FF FF 00 00 00 01")), EOFException);
  // A text stored as an absent block, which no writer makes.
  const Bytes absentText = Hex("00 00 00 01 00 00 00 03 00 00 00 01 FF FF FF FF");
  // Unlike a byte block, for which -1 is a valid null, a text must be present in both kinds of
  // record.
  EXPECT_THROW(Property().Load(absentText), NullReferenceException);
  EXPECT_THROW(SecureProperty().Load(absentText), NullReferenceException);

  Bytes nested = Hex(EMPTY_RECORD);
  for (int depth = 0; depth < 1000; depth++) {
    ByteArrayOutputStream os;
    // Five sections follow, the first being section 0 with one element: the record built so far,
    // written as a block with its length.
    for (int value : {5, 0, 1}) StreamUtil::WriteInt(os, value);
    StreamUtil::Write(os, nested, true);
    // The other four sections are empty but must be there, so that each level is a well-formed
    // record. A level adds 48 bytes, which makes 48,044 in the end.
    for (int type = 1; type < 5; type++) {
      StreamUtil::WriteInt(os, type);
      StreamUtil::WriteInt(os, 0);
    }
    nested = os.ToByteArray();
  }
  // The counts and lengths are all correct, so it is the depth alone that has to raise the error.
  EXPECT_THROW(Property().Load(nested), IOException);
}

TEST(ByteOrder, ReadersLeaveTheirInputAsItWas) {
  EXPECT_EQ(ToHex(EncodeUtil::IntToByteAry(1, true)), "00 00 00 01");
  EXPECT_EQ(ToHex(EncodeUtil::IntToByteAry(1, false)), "01 00 00 00");
  const Bytes word = Hex("00 00 00 01");
  EXPECT_EQ(EncodeUtil::ByteAryToInt(word, true), 1);
  EXPECT_EQ(EncodeUtil::ByteAryToInt(word, false), 0x01000000);
  // The little-endian read above must not turn the bytes round in place; if it did, this would
  // show 01 00 00 00.
  EXPECT_EQ(ToHex(word), "00 00 00 01");
  EXPECT_THROW(EncodeUtil::ByteAryToLong(word, true), Exception);  // too short
}

TEST(VersionedStreams, TheVersionLeadsTheBlob) {
  VersionCode code(3);
  EXPECT_EQ(code.Version(), 3);
  EXPECT_EQ(ToHex(code.OpenWrite()->ToByteArray()), "00 00 00 03");
  {
    // The version read from the blob replaces the code's own until the returned stream is gone.
    // Nested reads each restore the version they found: 3, 2, 1, then 2 and 3 again.
    const auto older = code.OpenRead(Hex("00 00 00 02"));
    EXPECT_EQ(code.Version(), 2);
    {
      const auto inner = code.OpenRead(Hex("00 00 00 01"));
      EXPECT_EQ(code.Version(), 1);
    }
    EXPECT_EQ(code.Version(), 2);
  }
  EXPECT_EQ(code.Version(), 3);
  // Caught by hand instead of with EXPECT_THROW, because the message must name both versions: 4 in
  // the data, 3 in the application.
  try {
    code.OpenRead(Hex("00 00 00 04"));
    ADD_FAILURE() << "a newer version was read";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().Contains("データバージョン[4] > アプリバージョン[3]")) << e.Message();
  }
  // The refused read must not leave its version behind.
  EXPECT_EQ(code.Version(), 3);
  // Two bytes are too few for the four-byte version.
  EXPECT_THROW(code.OpenRead(Hex("00 00")), EOFException);
}

TEST(AppPayloads, TamperedPayloadsFail) {
  const Bytes payload = test::Ascii("bonus item 7");
  const String text = String(IntentUtil::PackSendData(payload));
  EXPECT_EQ(ToHex(IntentUtil::UnpackReceivedData(text)), ToHex(payload));
  // Swaps the fifth character for another one, B if it was A and A otherwise. Both are base64
  // letters, so the text still uses valid characters and the change has to be noticed in some
  // other way.
  String tampered = text.Substring(0, 4) + (text[4] == u'A' ? "B" : "A") + text.Substring(5);
  EXPECT_ANY_THROW(IntentUtil::UnpackReceivedData(tampered));
  EXPECT_ANY_THROW(IntentUtil::UnpackReceivedData("not base64!"));
}

TEST(BitStreams, ResetDropsAnUnfinishedByte) {
  BitArrayOutputStream bits;
  for (int bit : {1, 1, 1}) bits.Write(bit);
  // Without the reset the three ones would stay in the lowest places and the byte would come out
  // as 17. With it, 0 and 1 fill places 0 and 1, which gives 02.
  bits.Reset();
  bits.Write(0);
  bits.Write(1);
  EXPECT_EQ(ToHex(bits.ToByteArray()), "02");
}

}  // namespace

TEST(BitStreams, BitsFillBytesFromTheLowestBitAndReadBackInThatOrder) {
  BitArrayOutputStream bits;
  for (int bit : {1, 0, 1}) bits.Write(bit);
  // The first bit counts 1 and the third 4. Asking for the bytes also hands out the unfinished
  // one, with zeros in the places not yet written.
  EXPECT_EQ(ToHex(bits.ToByteArray()), "05");
  BitArrayOutputStream whole;
  for (int i = 0; i < 8; i++) whole.Write(1);
  // Exactly eight bits give one byte, with no empty byte started after it.
  EXPECT_EQ(ToHex(whole.ToByteArray()), "FF");

  BitArrayInputStream read(Hex("05"));
  std::vector<int> got;
  for (int i = 0; i < 9; i++) got.push_back(read.Read());
  // The eight bits of the byte come first, lowest place first, and then -1 for the end.
  EXPECT_EQ(got, (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, -1}));
  // The answer is the number of bits really skipped, not the number asked for.
  EXPECT_EQ(BitArrayInputStream(Hex("05")).Skip(20), 8);
}

TEST(BitStreams, AByteListHandsOutRangesAcrossItsChunks) {
  ByteListOutputStream list;
  for (int i = 0; i < 300; i++) list.Write(i);
  EXPECT_EQ(list.Size(), 300);
  const Bytes range = list.ToByteArray(250, 20);
  ASSERT_EQ(range.Length(), 20);
  // Each write keeps only the low eight bits, so the values start over at 256: the seventh byte of
  // the range is 0.
  for (int i = 0; i < 20; i++) EXPECT_EQ(range[i], (250 + i) & 0xFF) << i;
}

// Runs written at once land as the same bytes one at a time would, across the chunks' edges.
TEST(BitStreams, AByteListTakesRunsAcrossItsChunks) {
  std::vector<uint8_t> bytes(700);
  // As 7 is odd, any 256 neighbouring bytes all differ, so a run that lands a little out of place
  // shows.
  for (size_t i = 0; i < bytes.size(); i++) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  ByteListOutputStream list;
  int written = 0;
  // The runs add up to 700, the whole source, with an empty run among them that must change
  // nothing.
  for (const int run : {3, 250, 1, 0, 256, 190}) {
    list.Write(Span<const uint8_t>(bytes), written, run);
    written += run;
  }
  // A single write after the runs must land right behind them, and keeps only the low byte, FF.
  list.Write(0x1FF);
  ASSERT_EQ(list.Size(), written + 1);
  const Bytes all = list.ToByteArray(0, written + 1);
  for (int i = 0; i < written; i++) ASSERT_EQ(all[i], bytes[size_t(i)]) << i;
  EXPECT_EQ(all[written], 0xFF);
  list.Close();
  EXPECT_THROW(list.Write(Span<const uint8_t>(bytes), 0, 4), IOException);
}

TEST(TypedArrays, LengthsOfEachWidthAndTheirLimits) {
  // A null array is a length with all bits set, in whatever width the length has.
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteArray(os, Array<int>(), 1); }), "FF");
  EXPECT_EQ(Written([](auto& os) { StreamUtil::WriteArray(os, Array<int>(), 2); }), "FF FF");
  // The width given is that of the length alone; the ints behind it still take four bytes each.
  EXPECT_EQ(Written([](auto& os) {
              StreamUtil::WriteArray(os, Array<int>{1, 2}, 1);
            }),
            "02 00 00 00 01 00 00 00 02");
  EXPECT_EQ(Written([](auto& os) {
              StreamUtil::WriteArray(os, Array<bool>{true, false}, 4);
            }),
            "00 00 00 02 01 00");
  EXPECT_NO_THROW(Written([](auto& os) { StreamUtil::WriteArray(os, Array<int8_t>(126), 1); }));
  ByteArrayOutputStream tooLong;
  // 126 elements are the most that a one-byte length takes. The check comes before any output, so
  // the stream stays empty after the error.
  EXPECT_THROW(StreamUtil::WriteArray(tooLong, Array<int8_t>(127), 1), ArgumentException);
  EXPECT_EQ(tooLong.Size(), 0);

  const Array<Array<int>> nested{Array<int>{1}, nullptr};
  const std::string bytes = Written([&](auto& os) { StreamUtil::WriteArray(os, nested, 2); });
  // The width holds for the inner arrays too: 00 02 is the outer length, 00 01 the first inner one
  // with its int, and FF FF the null array.
  EXPECT_EQ(bytes, "00 02 00 01 00 00 00 01 FF FF");
  ByteArrayInputStream back(Hex(bytes));
  const auto read = StreamUtil::ReadArray<Array<Array<int>>>(back, 2);
  ASSERT_EQ(read.Length(), 2);
  EXPECT_EQ(read[0].Length(), 1);
  EXPECT_EQ(read[0][0], 1);
  EXPECT_FALSE(read[1]);
}

TEST(TypedArrays, ReadingIntoAGivenArrayFillsWhatFits) {
  const Bytes five = Hex("00 00 00 05 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00 05");
  ByteArrayInputStream longer(five);
  const Array<int> three{9, 9, 9};
  StreamUtil::ReadArray(longer, three, 4);
  EXPECT_EQ(std::vector<int>(three.begin(), three.end()), (std::vector<int>{1, 2, 3}));
  // The fourth and fifth values have no place in the given array but are read all the same, so
  // that whatever follows in a stream stays in step.
  EXPECT_EQ(longer.Available(), 0);

  ByteArrayInputStream shorter(Hex("00 00 00 02 00 00 00 07 00 00 00 08"));
  const Array<int> kept{9, 9, 9};
  StreamUtil::ReadArray(shorter, kept, 4);
  // Only two values are stored, so the third element keeps what it held.
  EXPECT_EQ(std::vector<int>(kept.begin(), kept.end()), (std::vector<int>{7, 8, 9}));

  ByteArrayInputStream absent(Hex("FF FF FF FF"));
  // A stored null wins over the given array.
  EXPECT_FALSE(StreamUtil::ReadArray(absent, Array<int>{1}, 4));
  ByteArrayInputStream ended(Hex(""));
  const Array<int> given{4};
  // A stream with nothing left, not even a length, is no error here: the given array is the
  // answer.
  EXPECT_EQ(StreamUtil::ReadArray(ended, given, 4), given);
}
