/*
 * Checks the effects that all screens share in one static list. Adding an effect appends an entry,
 * and Update_effect advances the entries and drops those that reach their end. In an entry,
 * element 0 is the effect's id, element 1 its frame counter and element 3 its height in hundredths
 * of a pixel.
 */
#include <gtest/gtest.h>

#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::SubForm;

class EffectTest : public ::testing::Test {
 protected:
  // The list is static, so entries left over would shift the indexes and counts of the next test.
  ~EffectTest() override { SubForm::effect_.RemoveAllElements(); }
  static int Count() { return SubForm::effect_.Size(); }
  static Array<int> At(int i) { return SubForm::effect_.ElementAt(i); }
};

TEST_F(EffectTest, AnEntryWaitsPlaysAndIsDroppedAtItsEnd) {
  SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN2, 50, 60, 10, 0);
  // The delay is stored as a negative counter, so waiting and playing share one count: -10 up to
  // 0, then on to the end at 9.
  EXPECT_EQ(At(0)[1], -10);
  for (int i = 0; i < 10; i++) SubForm::Update_effect();
  EXPECT_EQ(At(0)[1], 0) << "first drawn after its tenth update";
  for (int i = 0; i < 8; i++) SubForm::Update_effect();
  EXPECT_EQ(Count(), 1);
  SubForm::Update_effect();  // counter 9 is the end of a nine-frame burst
  EXPECT_EQ(Count(), 0);
}

TEST_F(EffectTest, EntriesAfterARemovedOneStillAdvance) {
  SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN2, 0, 0, 0, 0);
  SubForm::Add_effectAnime(SubForm::EFID_EFFECT05, 0, 0, 0, 0);
  SubForm::Add_effectAnime(SubForm::EFID_EFF03, 0, 0, 0, 0);
  for (int i = 0; i < 8; i++) SubForm::Update_effect();
  SubForm::Update_effect();  // the first two end together
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(At(0)[0], SubForm::EFID_EFF03);
  // Two removals in the same pass must not make the loop skip the entry behind them; a skipped
  // entry would still stand at 8.
  EXPECT_EQ(At(0)[1], 9);
}

TEST_F(EffectTest, ARisingIconSlowsToAStopAndStays) {
  SubForm owner(SubForm::TYPE_AFTERMATCH_GLOW);
  owner.Add_effectVStop(SubForm::EFID_SUBWINDOW_ICON, 40, 100, 0, {SubForm::ICON_ITEM, 3});
  const Array<int> e = At(0);
  ASSERT_EQ(e.Length(), 8);
  // The height of 100 pixels is held as 10000, which lets the rise slow down by fractions of a
  // pixel.
  EXPECT_EQ(e[3], 10000);
  int lastY = e[3];
  for (int i = 0; i < 10; i++) {
    SubForm::Update_effect();
    EXPECT_LT(At(0)[3], lastY) << i;
    lastY = At(0)[3];
  }
  EXPECT_NEAR(10000 - lastY, 1900, 100) << "about 19 pixels";
  // Ten updates plus these 17 bring the counter to 27, one short of the end, with the icon
  // standing still.
  for (int i = 0; i < 17; i++) SubForm::Update_effect();
  EXPECT_EQ(At(0)[3], lastY);
  SubForm::Update_effect();
  EXPECT_EQ(Count(), 0) << "dropped at counter 28";
}

TEST_F(EffectTest, FlyingIconsEndAtTheirOwnTime) {
  SubForm::Add_effect_iconMoveEasing(0, 0, 0, 100, 50, 0, SubForm::ICON_ITEMDATA, 1, 10, 16);
  // The last argument, 16, is this entry's own end: it survives 15 updates and goes on the
  // sixteenth.
  for (int i = 0; i < 15; i++) SubForm::Update_effect();
  EXPECT_EQ(Count(), 1);
  SubForm::Update_effect();
  EXPECT_EQ(Count(), 0);
}

TEST_F(EffectTest, AClipHoldsForOneDraw) {
  SubForm f(SubForm::TYPE_AFTERMATCH_GLOW);
  EXPECT_FALSE(f.Is_effectClip());
  f.Set_effectClip(1, 2, 3, 4);
  EXPECT_TRUE(f.Is_effectClip());
  f.Cancel_effectClip();
  EXPECT_FALSE(f.Is_effectClip());
  SubForm::Add_effectAnime(SubForm::EFID_WIN_KIRAN2, 0, 0, 0, 0);
  // Though called on one screen, this empties the shared list, including an entry that screen did
  // not add.
  f.Remove_effect();
  EXPECT_EQ(Count(), 0);
}

TEST(EffectTable, DerivedRowsComeFromTheirTables) {
  EXPECT_EQ(SubForm::EFFECT_DATA[SubForm::EFID_DRELL_RESEARCHP_GET2][SubForm::ED_DIS], 24);
  EXPECT_EQ(SubForm::EFFECT_DATA[SubForm::EFID_DRELL_RESEARCHP_GET2][SubForm::ED_END], 20);
  EXPECT_EQ(SubForm::EFFECT_DATA[SubForm::EFID_HEART_GET][SubForm::ED_END], 34);
}

}  // namespace
}  // namespace test
