/*
 * Pins down the byte format in which Lib writes arrays and lists, and what its readers make of
 * absent, cut or odd input. A test fills an output stream or spells out the bytes itself, then
 * compares the raw bytes or reads them back through an input stream.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/lib/Lib.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using quilmar::ext::util::Lib;

std::vector<int> BytesOf(const ByteArrayOutputStream& out) {
  const Bytes bytes = out.ToByteArray();
  return std::vector<int>(bytes.begin(), bytes.end());
}

TEST(LibArrays, IntArraysAreAPresenceByteACountAndBigEndianElements) {
  ByteArrayOutputStream out;
  Lib::WriteIntArray(out, nullptr);
  Lib::WriteIntArray(out, Array<int>(0));
  Lib::WriteIntArray(out, Array<int>{1, -2});
  EXPECT_EQ(BytesOf(out), (std::vector<int>{0x01,           // absent
                                            0, 0, 0, 0, 0,  // empty
                                            0, 0, 0, 0, 2,  // two ints
                                            0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(LibArrays, NestedArraysCarryTheirOwnPresence) {
  ByteArrayOutputStream out;
  Lib::WriteIntDoubleArray(out, Array<Array<int>>{Array<int>{7}, nullptr});
  // Outer presence 0 and count 2, then the row {7} as presence 0, count 1 and the value 7, and a
  // single 1 for the absent row, which has no count.
  EXPECT_EQ(BytesOf(out), (std::vector<int>{0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 7, 1}));

  ByteArrayInputStream in(out.ToByteArray());
  const auto back = Lib::ReadIntDoubleArray(in);
  ASSERT_EQ(back.Length(), 2);
  EXPECT_TRUE(back[0].SameElements(Array<int>{7}));
  EXPECT_FALSE(back[1]);
}

TEST(LibArrays, EveryElementKindReadsBackWhatWasWritten) {
  ByteArrayOutputStream out;
  Lib::WriteLongArray(out, Array<int64_t>{-1, 1LL << 40});
  Lib::WriteShortArray(out, Array<int16_t>{-300, 7});
  Lib::WriteByteArray(out, Array<int8_t>{-128, 127});
  Lib::WriteExIntArray(out, Array<Lib::SecureInt>{Lib::SecureInt(5), Lib::SecureInt(-6)});
  Lib::WriteExLongArray(out, Array<Lib::SecureLong>{Lib::SecureLong(1LL << 33)});
  Lib::WriteLongDoubleArray(out, Array<Array<int64_t>>{Array<int64_t>{9}});
  Lib::WriteByteDoubleArray(out, Array<Array<int8_t>>{nullptr, Array<int8_t>{3}});
  Lib::WriteIntList(out, Vector<int>{4, 5, 6});
  // The 5 in the sums below is the presence byte with the 4-byte count, and an absent row takes 1
  // byte, which makes 110 bytes in all.
  const int size = out.Size();
  // 8-byte longs, 2-byte shorts, 1-byte bytes, masked numbers as their plain value.
  EXPECT_EQ(size, (5 + 16) + (5 + 4) + (5 + 2) + (5 + 8) + (5 + 8) + (5 + 5 + 8) + (5 + 1 + 5 + 1) +
                      (5 + 12));

  // The reads follow the order of the writes; one that took a byte too many or too few would shift
  // those after it.
  ByteArrayInputStream in(out.ToByteArray());
  EXPECT_TRUE(Lib::ReadLongArray(in).SameElements(Array<int64_t>{-1, 1LL << 40}));
  EXPECT_TRUE(Lib::ReadShortArray(in).SameElements(Array<int16_t>{-300, 7}));
  EXPECT_TRUE(Lib::ReadByteArray(in).SameElements(Array<int8_t>{-128, 127}));
  const auto masked = Lib::ReadExIntArray(in);
  EXPECT_EQ(masked[0].Get(), 5);
  EXPECT_EQ(masked[1].Get(), -6);
  EXPECT_EQ(Lib::ReadExLongArray(in)[0].Get(), 1LL << 33);
  EXPECT_EQ(Lib::ReadLongDoubleArray(in)[0][0], 9);
  const auto bytes = Lib::ReadByteDoubleArray(in);
  EXPECT_FALSE(bytes[0]);
  EXPECT_EQ(bytes[1][0], 3);
  const auto list = Lib::ReadIntList(in);
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list.ElementAt(2), 6);
}

TEST(LibArrays, AnyNonZeroPresenceByteMeansAbsent) {
  // Nothing follows the 7, so the reader has to stop at the presence byte instead of asking for a
  // count.
  ByteArrayInputStream in(Bytes{7});
  EXPECT_FALSE(Lib::ReadIntArray(in));
}

TEST(LibArrays, ShortStreamsAndNegativeCountsFail) {
  // The count promises two ints but the stream ends after the first.
  ByteArrayInputStream shortStream(Bytes{0, 0, 0, 0, 2, 0, 0, 0, 1});
  EXPECT_THROW(Lib::ReadIntArray(shortStream), EOFException);
  ByteArrayInputStream negative(Bytes{0, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_ANY_THROW(Lib::ReadIntArray(negative));
  // The same bytes, with a count of -1, give an empty list where the array reader throws.
  ByteArrayInputStream negativeList(Bytes{0, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(Lib::ReadIntList(negativeList).Size(), 0);
}

TEST(LibArrays, ReadIntArrayLengthFillsFromTheDefaultAndSkipsTheSurplus) {
  ByteArrayOutputStream out;
  Lib::WriteIntArrayLength(out, Array<int>{1});
  Lib::WriteIntArrayLength(out, nullptr);
  Lib::WriteIntArrayLength(out, Array<int>{1, 2, 3, 4, 5});
  // Were the surplus 4 and 5 of the third array left unread, the last ReadInt would return 4
  // instead of 99.
  pivra::morla::util::StreamUtil::WriteInt(out, 99);  // what a save block writes next

  ByteArrayInputStream in(out.ToByteArray());
  // The result takes the length of def: {1} gets 6 and 7 from it, and the five values are cut to
  // three. An absent array stays absent and does not become def.
  const Array<int> def{5, 6, 7};
  EXPECT_TRUE(Lib::ReadIntArrayLength(in, def).SameElements(Array<int>{1, 6, 7}));
  EXPECT_FALSE(Lib::ReadIntArrayLength(in, def));
  EXPECT_TRUE(Lib::ReadIntArrayLength(in, def).SameElements(Array<int>{1, 2, 3}));
  EXPECT_EQ(pivra::morla::util::StreamUtil::ReadInt(in), 99);
}

}  // namespace
