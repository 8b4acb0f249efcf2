/*
 * Pins the exact bytes that table rows write as saved records and checks that damaged records are
 * refused. A row is built from one tab-separated line of text, put into a known state by NewGame
 * or a state change, and written through Record. Read sends hand-written bytes the other way.
 * Numbers are big-endian, two bytes for a short and four for an int, so expected records can be
 * read off by eye.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/AsEventData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/GenerationData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/story/TutorialData.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using namespace quilmar::data;

// Returns the written bytes as ints, one per byte, so that a failed comparison prints numbers
// instead of characters.
template <class Row>
std::vector<int> Record(Row& row) {
  ByteArrayOutputStream out;
  row.Serialize(out);
  const Bytes bytes = out.ToByteArray();
  return std::vector<int>(bytes.begin(), bytes.end());
}

// Narrows each int to one byte, so entries must lie in 0 to 255. The stream ends with the list,
// which lets a test cut a record short at an exact byte.
template <class Row>
void Read(Row& row, const std::vector<int>& record) {
  Bytes bytes(static_cast<int>(record.size()));
  for (int i = 0; i < bytes.Length(); i++) bytes[i] = static_cast<uint8_t>(record[i]);
  ByteArrayInputStream in(bytes);
  row.Deserialize(in);
}

TEST(RowRecordTest, UsualRecordIsStateNewCountAndSlots) {
  BusinessActionData row(String("0\t宣伝\t0\t1\t5\t0\t10\t500\t2\t24\t12\t\t0\t0\t0\t0\t\t1"));
  row.NewGame();
  row.Add_haveNum(2);
  row.Change_actState(BusinessActionData::ACTSTATE_HOLD);
  // State 1 as a short, the new mark 0 as a byte, the slot count 13 as a short, then slot 0 as an
  // int holding the activity state 2. The loop appends slots 1 to 12, of which the held count
  // alone is not zero.
  std::vector<int> expected{0, 1, 0, 0, 13, 0, 0, 0, 2};
  for (int i = 1; i < 13; i++) {
    const int value = i == BusinessActionData::PARAMI_HAVENUM ? 2 : 0;
    expected.insert(expected.end(), {0, 0, 0, value});
  }
  EXPECT_EQ(Record(row), expected);

  // The copy is built without row text, so what it holds afterwards comes from the record.
  BusinessActionData copy;
  Read(copy, expected);
  EXPECT_EQ(copy.state_, 1);
  EXPECT_FALSE(copy.new_);
  EXPECT_EQ(copy.Get_haveNum(), 2);
  EXPECT_TRUE(copy.Is_actState(BusinessActionData::ACTSTATE_HOLD));
}

TEST(RowRecordTest, ShortRecordsLeaveTheRestZeroAndLongOnesFail) {
  BusinessActionData row;
  // One slot is declared and given 9. The slot array must keep its full length, since other code
  // indexes it by the PARAMI constants.
  Read(row, {0, 1, 1, 0, 1, 0, 0, 0, 9});
  EXPECT_EQ(row.paramI_.Length(), BusinessActionData::PARAMI_MAX);
  EXPECT_EQ(row.paramI_[0], 9);
  EXPECT_EQ(row.paramI_[12], 0);
  // A count of 14 is one more than the 13 slots. In the next case 0xFF 0xFF is -1 as a signed
  // short.
  EXPECT_THROW(Read(row, {0, 0, 0, 0, 14}), IOException);
  EXPECT_THROW(Read(row, {0, 0, 0, 0xFF, 0xFF}), IOException);
  // One slot is promised, but two of its four bytes are there.
  EXPECT_THROW(Read(row, {0, 0, 0, 0, 1, 0, 0}), EOFException);

  // An activity's applicant count comes after its slots: a negative one is damage, not "none".
  ClubActivityData activity;
  EXPECT_THROW(Read(activity, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}), IOException);
}

TEST(RowRecordTest, EachTableWritesItsOwnRecord) {
  GenerationData generation(String("0\t第一世代\t0\t100\t3\t0"));
  generation.NewGame();
  // State, new mark and a slot count of 0: this table has no slots but still writes the count.
  EXPECT_EQ(Record(generation), (std::vector<int>{0, 0, 0, 0, 0}));

  SpecialConnerData corner(String("0\tリングサイド\t0,3&0,4\t0&5&5\t0\t\t0\t0\t1"));
  corner.NewGame();
  // Five bytes, not three, come before the slot count of 3 here. The slots are 0, 1 and 0.
  EXPECT_EQ(Record(corner),
            (std::vector<int>{0, 0, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));

  FaceImgData face(String("0\tface00\t0\t5\t1\t0\t0\t-1\t-1\t-1\t0"));
  face.NewGame();
  face.new_ = true;
  // The record ends after the new mark, with no slot count.
  EXPECT_EQ(Record(face), (std::vector<int>{0, 0, 1}));

  MagicPotRecipeData recipe(String("0\t焼きそば\t0\t0\t0\t10\t0&30\t\t1\t2\t3\t4\t2\t300\t0"));
  recipe.ChangeState(1);
  EXPECT_EQ(Record(recipe), (std::vector<int>{0, 1, 1}));

  TutorialData hint(String("0\tヒント\t\t\t20\t0\t0"));
  hint.ChangeState(TutorialData::STATE_DISP);
  // No state or new mark leads this record. It starts with the slot count 4, and the hint's state
  // is slot 0. The 20 in the row's fifth cell does not show up, because ChangeState by itself
  // starts no countdown.
  EXPECT_EQ(Record(hint), (std::vector<int>{0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  TutorialData back;
  EXPECT_THROW(Read(back, {0, 5}), IOException);
}

TEST(RowRecordTest, AttributeEventsKeepTheirFadingElements) {
  AsEventData row(
      String("0\tbingo\tビンゴ大会\t0\t0\t0\t0\t0\t0\t1\t1\t2\t1\t0\t800\t5\t\t\t3,10&&5\t0\t1"));
  // The empty middle entry keeps its place and is filled to three zeros, and the lone 5 is filled
  // up in the same way.
  ASSERT_EQ(row.attributeParam_.Length(), 3);
  EXPECT_EQ(row.attributeParam_[1].Length(), 3);
  EXPECT_EQ(row.attributeParam_[1][0], 0);
  EXPECT_EQ(row.attributeParam_[2][0], 5);
  EXPECT_EQ(row.attributeParam_[2][1], 0);
  row.NewGame();
  EXPECT_EQ(row.state_, 1);
  EXPECT_FALSE(row.new_);

  AsEventData twice(String("1\tx\tx\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t3,10\t0\t0"));
  twice.NewGame();
  twice.Add_attributeParam();
  twice.Add_attributeParam();
  ASSERT_EQ(twice.elementList_.Size(), 1);
  // The Array shares its storage with the list's element, which is why the monthly updates below
  // are visible through this copy. Adding 3,10 twice gives one element with 20, not two with 10.
  const Array<int> element = twice.elementList_.ElementAt(0);
  EXPECT_EQ(std::vector<int>(element.begin(), element.end()), (std::vector<int>{3, 0, 20, 8}));
  for (int month = 0; month < 9; month++) twice.Update_attributeParamMonth();
  EXPECT_EQ(element[AsEventData::ELEMENTINDEX_02_TEMPVALUE], 17);

  const std::vector<int> record = Record(twice);
  EXPECT_EQ(std::vector<int>(record.begin(), record.begin() + 7),
            (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  // The attribute cell is empty here, so the restored element can come from nowhere but the
  // record.
  AsEventData copy(String("1\tx\tx\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t\t0\t0"));
  Read(copy, record);
  ASSERT_EQ(copy.elementList_.Size(), 1);
  EXPECT_EQ(copy.elementList_.ElementAt(0)[2], 17);
  EXPECT_EQ(Record(copy), record);

  EXPECT_THROW(
      AsEventData(String("2\tx\tx\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t1,2,3,4\t0\t0")),
      FormatException);
}

TEST(RowRecordTest, TableBlocksCountTheirRowsAndShortBlocksLeaveTheRest) {
  const Table<GenerationData> table{MakeRef<GenerationData>(String("0\ta\t0\t0\t0\t0")),
                                    MakeRef<GenerationData>(String("1\tb\t0\t0\t0\t0"))};
  table[0]->ChangeState(1);
  table[1]->ChangeState(1);
  ByteArrayOutputStream out;
  SerializeTable(out, table);
  const Bytes block = out.ToByteArray();
  // A short with the row count 2, then the two five-byte records with nothing between them.
  EXPECT_EQ(std::vector<int>(block.begin(), block.end()),
            (std::vector<int>{0, 2, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}));

  table[1]->NewGame();
  // One row for a table of two: the first takes state 1 and the second keeps what NewGame gave it.
  const Bytes one = Bytes{0, 1, 0, 1, 0, 0, 0};
  ByteArrayInputStream in(one);
  table[0]->NewGame();
  DeserializeTable(in, table);
  EXPECT_EQ(table[0]->state_, 1);
  EXPECT_EQ(table[1]->state_, 0);
  ByteArrayInputStream tooMany(Bytes{0, 3});
  EXPECT_THROW(DeserializeTable(tooMany, table), IOException);
}

TEST(RowRecordTest, SmallTableRulesHold) {
  SpecialConnerData corner(String("0\tx\t0,3\t0&5&5\t0\t\t0\t0\t0"));
  // Positions 1 and 2 both hold 5, and the lower one is the type.
  EXPECT_EQ(corner.Get_bonusType(), 1);
  EXPECT_EQ(corner.Get_bonusValue(), 5);
  SpecialConnerData flat(String("1\tx\t0,3\t0&0&0\t0\t\t0\t0\t0"));
  EXPECT_EQ(flat.Get_bonusType(), 0);
  EXPECT_EQ(SpecialConnerData::Get_combiOkNum(39), 3);

  FaceImgData face(String("0\tf\t0\t300\t0\t0\t0\t-1\t-1\t-1\t16"));
  EXPECT_FALSE(face.Is_newGameSelectable());
  FaceImgData special(String("1\tf\t0\t5\t0\t0\t0\t-1\t-1\t-1\t0"));
  EXPECT_EQ(special.Get_specialCharaImgId(), 0);
}

}  // namespace
