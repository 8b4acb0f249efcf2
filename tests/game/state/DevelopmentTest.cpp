/*
 * Runs the development system on a tiny table: experience raises levels and discovers rows, items
 * thrown into the pot add element points, and a started recipe completes after enough time. The
 * constructor sets up four cooking rows and one recipe that yields item 2, and then starts a new
 * game on them. Some of the data is static, namely the row lists in DevelItemData and the pot's
 * display values in UserData, so it is shared beyond one state object.
 */
#include <gtest/gtest.h>

#include "game/data/items/DevelItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "tests/game/state/StateFixture.h"

namespace {

using quilmar::data::DevelItemData;
using quilmar::data::ItemData;
using quilmar::data::MagicPotRecipeData;
using quilmar::game::UserData;

class DevelopmentTest : public test::StateTest {
 protected:
  DevelopmentTest() {
    // Cooking has one row that starts found and three to discover, so its top level is 4.
    for (auto& rows : DevelItemData::develDataAry) rows = Vector<Ptr<DevelItemData>>();
    for (int i = 0; i < 4; i++) {
      auto row = MakeRef<DevelItemData>();
      row->id_ = i;
      row->flag_ = i == 0 ? DevelItemData::FLAG_INIT : 0;
      row->state_ = i == 0 ? DevelItemData::STATE_FINDED : DevelItemData::STATE_UNFINDED;
      row->develId_ = UserData::DEVELID_COOK;
      develRows.AddElement(row);
      DevelItemData::develDataAry[UserData::DEVELID_COOK].AddElement(row);
    }
    auto recipe = MakeRef<MagicPotRecipeData>();
    recipe->objDataId_ = 2;
    recipe->develWeekNum_ = 2;
    // The price in the four element points: 5 of the first and 3 of the third.
    recipe->mpotParam_ = {5, 0, 3, 0};
    hub.magicPotRecipeData_ = Array<Ref<MagicPotRecipeData>>{recipe};
    // Item 2 has to be goods to appear in the goods list once its recipe is finished.
    hub.itemData_[2]->itemType_ = ItemData::ITEMTYPE_GOODS;
    state.NewGame(true);
    TakeErrors();
  }
  ~DevelopmentTest() override {
    // The lists are static, so rows left here would be seen by later tests in the same process.
    for (auto& rows : DevelItemData::develDataAry) rows = Vector<Ptr<DevelItemData>>();
  }
  Vector<Ref<DevelItemData>> develRows;
};

TEST_F(DevelopmentTest, EachLevelNeedsMoreExperience) {
  // The need starts at 150 and grows by 120 a level up to level 15, where 150 + 14 * 120 = 1830.
  // From there it grows by 170, which gives 2000 at 16 and 2680 at 20.
  const std::pair<int, int> cases[] = {{1, 150}, {14, 1710}, {15, 1830}, {16, 2000}, {20, 2680}};
  for (const auto& [level, exp] : cases) EXPECT_EQ(UserData::Get_devel_nextLvUpExp(level), exp);
  EXPECT_EQ(state.Get_develLvMax(UserData::DEVELID_COOK), 4);
  EXPECT_EQ(state.Get_develLvMax(UserData::DEVELID_GOODS), 1);
  // The values -7 show that an id without a development leaves both outputs untouched.
  int lv = -7;
  int exp = -7;
  state.Set_develParamIndex(4, lv, exp);
  EXPECT_EQ(lv, -7);
  state.Set_develParamIndex(UserData::DEVELID_COSTUME, lv, exp);
  // The outputs are positions in paramI_, not the level and experience themselves.
  EXPECT_EQ(lv, UserData::PARAMI_DEVEL_COSTUME_LV);
  EXPECT_EQ(exp, UserData::PARAMI_DEVEL_COSTUME_EXP);
}

TEST_F(DevelopmentTest, ExperienceRaisesLevelsAndDiscoversRows) {
  EXPECT_EQ(state.Get_devel_lv(UserData::DEVELID_COOK), 1);
  // Of the 500 points, level 1 takes 150 and level 2 takes 270, which leaves 80 at level 3.
  EXPECT_TRUE(state.Add_devel_exp(UserData::DEVELID_COOK, 500));
  EXPECT_EQ(state.Get_devel_lv(UserData::DEVELID_COOK), 3);
  EXPECT_EQ(state.Get_devel_exp(UserData::DEVELID_COOK), 80);
  // Two level-ups found the first two rows not yet found, in table order.
  EXPECT_EQ(develRows[1]->state_, DevelItemData::STATE_FINDED);
  EXPECT_EQ(develRows[2]->state_, DevelItemData::STATE_FINDED);
  EXPECT_EQ(develRows[3]->state_, DevelItemData::STATE_UNFINDED);
  EXPECT_EQ(state.Get_develItemNum(UserData::DEVELID_COOK), 3);
  // A loss larger than what is left stops at 0 and reports no level gained.
  EXPECT_FALSE(state.Add_devel_exp(UserData::DEVELID_COOK, -1000));
  EXPECT_EQ(state.Get_devel_exp(UserData::DEVELID_COOK), 0);
}

TEST_F(DevelopmentTest, AtTheTopLevelExperienceIsStillUsedUp) {
  // Goods has no row to discover, so level 1 is already its top.
  state.paramI_[UserData::PARAMI_DEVEL_GOODS_LV] = 2;
  // Level 2 lies above the top of 1 and still counts as the top.
  EXPECT_TRUE(state.Is_devel_lvMax(UserData::DEVELID_GOODS));
  // Level 2 needs 270, so 400 leaves 130. The call reports true although the level cannot rise.
  EXPECT_TRUE(state.Add_devel_exp(UserData::DEVELID_GOODS, 400));
  EXPECT_EQ(state.Get_devel_lv(UserData::DEVELID_GOODS), 2);
  EXPECT_EQ(state.Get_devel_exp(UserData::DEVELID_GOODS), 130);
  EXPECT_EQ(state.Get_devel_exp_meterRate(UserData::DEVELID_GOODS), 130 * 100 / 270);
}

TEST_F(DevelopmentTest, ADevelopmentCompletesAtItsGoal) {
  // Time is not counted while nothing is in development.
  EXPECT_EQ(state.Add_develSecond(1000), 0);
  EXPECT_EQ(state.paramI_[UserData::PARAMI_DEVEL_SECOND], 0);
  EXPECT_FALSE(state.Get_develRecipeData());
  const Ptr<MagicPotRecipeData> recipe = hub.magicPotRecipeData_[0];
  // The goal is 2 * 360 + 120 = 840, so 839 is one short and shows as 99 percent.
  state.Start_devel(recipe, recipe->develWeekNum_ * 360 + 120);
  EXPECT_EQ(state.Get_develRecipeData(), recipe);
  EXPECT_EQ(state.Add_develSecond(839), 0);
  EXPECT_EQ(state.Get_develSecondRate(), 839 * 100 / 840);
  EXPECT_EQ(state.Get_develSecondRate(5000), 100);
  // Reaching the goal returns 1, ends the development and marks item 2 as developed, all in this
  // call.
  EXPECT_EQ(state.Add_develSecond(1), 1);
  TakeErrors();  // the prize window may not be written yet
  EXPECT_TRUE(state.Is_develState(UserData::DEVEL_STATE_NONE));
  EXPECT_EQ(state.paramI_[UserData::PARAMI_DEVEL_RECIPEDATAID], 0);
  EXPECT_TRUE(hub.itemData_[2]->Check_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK));
  const auto goods = state.Get_goodsItemDataList();
  ASSERT_EQ(goods.Size(), 1);
  EXPECT_EQ(goods[0], hub.itemData_[2]);
  EXPECT_EQ(state.Add_develSecond(10), 0);
}

TEST_F(DevelopmentTest, AThrowAddsElementPointsAndDevelopmentTime) {
  const Ptr<ItemData> item = hub.itemData_[1];
  item->mpotValue_ = {2, 0, 1, 0};
  SetDate(1, 2, 3);
  // With a null list the count is the throw: 3 times {2, 0, 1, 0} gives 6, 0, 3, 0.
  UserData::Set_magicPotParam(item, 3, nullptr);
  for (int n = 0; n < 4; n++) {
    const int gains[4] = {6, 0, 3, 0};
    EXPECT_EQ(UserData::mpParam[0][n], 0);
    EXPECT_EQ(UserData::mpParam[2][n], gains[n]);
    EXPECT_EQ(state.Get_magicPotParam(n), gains[n]);
    // Half of each gain is noted separately, rounded down, so 3 becomes 1.
    const int halves[4] = {3, 0, 1, 0};
    EXPECT_EQ(state.mpotParam_[UserData::MPOTP_M1_ADD + n], halves[n]);
  }
  EXPECT_EQ(UserData::MPOT_FUKIDASHI_SEB, 1);
  EXPECT_EQ(state.mpotParam_[UserData::MPOTP_MATERIAL], 3);
  // Weeks since the start: 48 for year 1, 2 * 4 for the month and 3 for the week, 59 in all.
  EXPECT_EQ(state.mpotParam_[UserData::MPOTP_LASTSEE], 48 + 8 + 3);

  // A given list is the throw, even an empty one, though the count still counts as material;
  // the points stop at 999.
  state.mpotParam_[UserData::MPOTP_M1] = 995;
  UserData::Set_magicPotParam(item, 50, Vector<Ptr<ItemData>>());
  EXPECT_EQ(UserData::mpParam[2][0], 0);
  EXPECT_EQ(UserData::MPOT_FUKIDASHI_SEB, 2);
  // Five items add 10 to 995. The total stops at 999, while the displayed gain keeps the full 10.
  UserData::Set_magicPotParam(item, 0, Vector<Ptr<ItemData>>{item, item, item, item, item});
  EXPECT_EQ(state.Get_magicPotParam(0), 999);
  EXPECT_EQ(UserData::mpParam[2][0], 10);
  EXPECT_EQ(UserData::MPOT_FUKIDASHI_SEB, 0);
  EXPECT_EQ(state.mpotParam_[UserData::MPOTP_MATERIAL], 3 + 50 + 5);
  EXPECT_EQ(state.mpotParam_[UserData::MPOTP_LASTSEE], 48 + 8 + 3);

  // While a recipe develops, column 0 shows its progress.
  state.Start_devel(hub.magicPotRecipeData_[0], 1000);
  UserData::Set_magicPotParam(item, 2, nullptr);
  const int minutes = 2 * item->Get_develNewVer_add();
  EXPECT_EQ(UserData::mpParam[3][0], minutes);
  EXPECT_EQ(UserData::mpParam[1][0], std::min(minutes * 100 / 1000, 100));
  // The development began at 0, so the gain and the new progress are the same percentage.
  EXPECT_EQ(UserData::mpParam[2][0], UserData::mpParam[1][0]);
}

TEST_F(DevelopmentTest, ARecipeIsPaidInElementPoints) {
  const Ptr<MagicPotRecipeData> recipe = hub.magicPotRecipeData_[0];
  state.mpotParam_[UserData::MPOTP_M1] = 5;
  state.mpotParam_[UserData::MPOTP_M3] = 2;
  // The third element is one short of its price of 3. Asking takes nothing; SubMagicPotPoint does
  // the paying.
  EXPECT_FALSE(state.ChPayMagicPotPoint(recipe));
  state.mpotParam_[UserData::MPOTP_M3] = 4;
  EXPECT_TRUE(state.ChPayMagicPotPoint(recipe));
  state.SubMagicPotPoint(recipe);
  EXPECT_EQ(state.Get_magicPotParam(0), 0);
  EXPECT_EQ(state.Get_magicPotParam(2), 1);
}

}  // namespace
