// Strings by number and text formats: the user table's bytes, registering, tags, and the format
// words that place a text outside Japanese.
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/resources/text/TextFormat.h"
#include "framework/resources/text/TextTable.h"
#include "tests/framework/storage/Bytes.h"

namespace {

using pivra::morla::ui::TextFormat;
using pivra::morla::ui::TextTable;
using test::Hex;
using test::ToHex;

TEST(TextTable, UserStringsGetNumbersAndSaveAsWritten) {
  TextTable::SetTag("town");
  const int bell = TextTable::Regist("Bell");
  EXPECT_EQ(bell, TextTable::USERHEAD);
  EXPECT_EQ(TextTable::Regist("Bell"), bell);  // the same text under the same tag
  TextTable::SetTag("ring");
  const int rope = TextTable::Regist("Rope");
  EXPECT_EQ(rope, TextTable::USERHEAD + 1);
  EXPECT_EQ(TextTable::Get(bell), String("Bell"));
  EXPECT_FALSE(TextTable::Get(-1));
  EXPECT_FALSE(TextTable::Get(TextTable::USERHEAD + 7));

  java::io::ByteArrayOutputStream os;
  TextTable::Serialize(os);
  EXPECT_EQ(ToHex(os.ToByteArray()),
            "00 00 00 02 00 00 00 00 00 00 00 04 74 6F 77 6E 00 00 00 04 42 65 6C 6C "
            "00 00 00 01 00 00 00 04 72 69 6E 67 00 00 00 04 52 6F 70 65");

  TextTable::Clear();  // the ring's strings go; the town's keep their numbers
  EXPECT_FALSE(TextTable::Get(rope));
  EXPECT_EQ(TextTable::Get(bell), String("Bell"));
  EXPECT_EQ(TextTable::Regist("Mat"), rope);  // the freed slot is used again

  java::io::ByteArrayInputStream in(os.ToByteArray());
  TextTable::Deserialize(in);
  EXPECT_EQ(TextTable::Get(rope), String("Rope"));
}

TEST(TextFormat, WordsPlaceTheText) {
  const TextFormat format("2, +2.5, *1.5, 17");
  EXPECT_EQ(format.GetFont(), 2);
  EXPECT_FLOAT_EQ(format.GetX(10), 12.5f);
  EXPECT_FLOAT_EQ(format.GetY(10), 15);
  EXPECT_EQ(format.GetAnchor(2 | 64), 17);
  const TextFormat some(",-3,,");
  EXPECT_EQ(some.GetFont(), -1);
  EXPECT_FLOAT_EQ(some.GetX(10), 7);
  EXPECT_FLOAT_EQ(some.GetY(10), 10);
  EXPECT_EQ(some.GetAnchor(20), 20);
  EXPECT_THROW(TextFormat("big"), Exception);
}

}  // namespace
