/*
 * Checks how BootForm takes two kinds of server data: a text answer with a score and a money
 * value, which goes into the system record, and binary data that is split into blocks by length.
 * The fixture fills the record's four longs with 11 to 14, so a test can tell a replaced value
 * from one left alone.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::form::BootForm;
using quilmar::main::AppData;

Bytes Answer(const std::string& text) { return Bytes::CopyOf(text); }

class ScoresTest : public test::MachineTest {
 protected:
  ScoresTest() : hub(MakeRef<AppData>()) {
    hub->sysSave_ = AppData::NewSystemRecord();
    auto& lngs = hub->sysSave_->lngs;
    lngs[0] = 11, lngs[1] = 12, lngs[2] = 13, lngs[3] = 14;
  }
  int64_t Long(int i) const { return hub->sysSave_->lngs[i]; }
  String Name(int i) const { return hub->sysSave_->strs[i]; }
  Ref<AppData> hub;
};

TEST_F(ScoresTest, ServerValuesReplaceTheLocalOnes) {
  struct Case {
    std::string answer;
    FixedArray<int64_t, 4> longs;
    bool scoreNamed, moneyNamed;
  };
  // Longs 0 and 1 follow the first value, 2 and 3 the second. A zero or empty second field gives
  // 5000 and 0, while an answer without a comma leaves 13 and 14 as they were.
  const Case cases[] = {
      {"OK\n0,0", {0, 0, 5000, 0}, false, false},
      {"OK\n,250", {0, 0, 250, 250}, false, true},
      {"OK\n1200,", {1200, 1200, 5000, 0}, true, false},
      {"OK\n800", {800, 800, 13, 14}, true, false},
      {"OK\n 7 , 9 \n", {7, 7, 9, 9}, true, true},
  };
  for (const Case& c : cases) {
    ScoresTest::SetUp();
    // Names set by one answer would otherwise carry over into the next case.
    hub->sysSave_ = AppData::NewSystemRecord();
    auto& lngs = hub->sysSave_->lngs;
    lngs[0] = 11, lngs[1] = 12, lngs[2] = 13, lngs[3] = 14;
    BootForm::TakeScoreAnswer(*hub, Answer(c.answer));
    for (int i = 0; i < 4; i++) EXPECT_EQ(Long(i), c.longs[i]) << c.answer << " long " << i;
    EXPECT_EQ(Name(0) != "記録がありません", c.scoreNamed) << c.answer;
    EXPECT_EQ(Name(1) != "記録がありません", c.moneyNamed) << c.answer;
  }
}

TEST_F(ScoresTest, ABadValueChangesNothing) {
  // The 500 is valid, yet long 0 must stay 11: an answer counts as a whole or not at all.
  EXPECT_ANY_THROW(BootForm::TakeScoreAnswer(*hub, Answer("OK\n500,lots")));
  EXPECT_EQ(Long(0), 11);
  EXPECT_EQ(Long(1), 12);
  EXPECT_EQ(Name(0), "記録がありません");
  EXPECT_ANY_THROW(BootForm::TakeScoreAnswer(*hub, Answer("OK")));
  EXPECT_EQ(Long(2), 13);
}

TEST_F(ScoresTest, ServerDataSplitsIntoItsBlocks) {
  const Array<Bytes> none = BootForm::DivBlocks(Bytes(0));
  ASSERT_EQ(none.Length(), 1);
  EXPECT_EQ(none[0].Length(), 0);
  // Each block is a four-byte length, highest byte first, and then its bytes: 0, 0, 0, 3 announces
  // 7, 8, 9, and four zeros an empty block.
  const Array<Bytes> two = BootForm::DivBlocks(Bytes{0, 0, 0, 3, 7, 8, 9, 0, 0, 0, 0});
  ASSERT_EQ(two.Length(), 2);
  EXPECT_TRUE(two[0].SameElements(Bytes{7, 8, 9}));
  EXPECT_EQ(two[1].Length(), 0);
}

TEST_F(ScoresTest, ABlockCutShortIsAFailure) {
  // A length of 5 with two bytes behind it, then a length that is itself cut short.
  EXPECT_ANY_THROW(BootForm::DivBlocks(Bytes{0, 0, 0, 5, 1, 2}));
  EXPECT_ANY_THROW(BootForm::DivBlocks(Bytes{0, 0}));
  EXPECT_FALSE(BootForm::DivServerData("no_such_server_data.dat"));
  ExpectError("no_such_server_data.dat");
}

}  // namespace
