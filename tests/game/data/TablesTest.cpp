/*
 * Exercises the rules of the item, activity, comment, development, recipe, hint, plot and face
 * tables on small hand-written rows. The base fixture gives each test a fresh hub with three
 * items, and a test loads the other rows it needs with LoadTable. Where a table has a static
 * Setting, it runs after the load, because it builds its lists from the loaded rows. Some state is
 * static and not part of the hub, so tests set or clear it themselves.
 */
#include <gtest/gtest.h>

#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/AssociationCommentData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using namespace quilmar::data;
using quilmar::game::GameUtil;

class TablesTest : public test::RowsTest {
 protected:
  // An activity row of 34 cells.
  static String Activity(int id, int bits, int listing, int procId) {
    // Cells 0, 3, 7 and 9 come from the arguments; the remaining cells are fixed. A change in the
    // number of tabs would shift the columns after it.
    return String(
        std::to_string(id) + "\tact\t10\t" + std::to_string(bits) + "\t-1\t-1\t-1\t" +
        std::to_string(listing) + "\t1\t" + std::to_string(procId) +
        "\t0\t0\t0\t0\t0\t0\t100\t50\t0\t0&1\t0&0\t\t0\t0&1\t0&0\t0\t100\t\t\t\t0\t\t\t1");
  }
  static String Area(int id, const std::string& guests, int flag = 0) {
    return String(std::to_string(id) + "\tarea\t0\t0\t0\t" + guests + "\t\t100&50\t\t0,0\t\t\t" +
                  std::to_string(flag));
  }
};

TEST_F(TablesTest, ItemCountsClampAndFindTheRow) {
  ItemData& rice = *hub.itemData_[0];
  rice.NewGame();
  rice.Set_haveNum(997);
  rice.Add_haveNum(5);
  // 997 + 5 is 1002, held at the ceiling of 999.
  EXPECT_EQ(rice.Get_haveNum(), 999);
  ItemData& chair = *hub.itemData_[2];
  chair.NewGame();
  chair.Set_haveNum(1);
  // Setting the count does not by itself discover the item.
  EXPECT_EQ(chair.state_, 0);
  // Taking 3 from 1 stops at 0. Unlike Set_haveNum, this path also finds the row: state 1 with the
  // new mark.
  chair.Sub_item(3);
  EXPECT_EQ(chair.Get_haveNum(), 0);
  EXPECT_EQ(chair.state_, 1);
  EXPECT_TRUE(chair.new_);
  chair.price_money_ = 15;
  // 15 over 2 is 7.5, rounded down.
  EXPECT_EQ(chair.Get_price(false, 2), 7);
  chair.Add_restNum(-4);
  EXPECT_EQ(chair.Get_restNum(), 0);
}

TEST_F(TablesTest, NewGameFindsInitialItemsSeenAndEveryRowHasItsSlots) {
  const Array<String> rows{ItemRow(0, "a", 0, "0&0&0"), ItemRow(1, "b", 0, "0&0&0")};
  LoadTable(rows, hub.itemData_, "item.txt");
  // ItemRow has no argument for this field, so it is set after the load. It has to come before
  // NewGame, which reads it to decide what is known from the start.
  hub.itemData_[1]->flag_ = 1;
  // The slots exist as soon as the row is loaded, before NewGame has run.
  EXPECT_EQ(hub.itemData_[0]->paramI_.Length(), ItemData::PARAMI_MAX);
  for (const auto& item : hub.itemData_) item->NewGame();
  EXPECT_EQ(hub.itemData_[1]->state_, 1);
  EXPECT_FALSE(hub.itemData_[1]->new_);
  EXPECT_TRUE(hub.itemData_[1]->Check_gameFlag(ItemData::GAMEFLAG_SHOP_SEE));
  EXPECT_EQ(hub.itemData_[0]->state_, 0);
}

TEST_F(TablesTest, ItemEffectsAndTheCharaUseList) {
  ItemData& rice = *hub.itemData_[0];
  rice.NewGame();
  // The shown number is not the raw value: a 3 at index 2 gives no entry at all, while the 7 and 2
  // below give entries with 3 and 1.
  rice.useCharaParam_ = {0, 0, 3, 0, 0, 0, 0};
  EXPECT_EQ(rice.Get_explainInfoList(nullptr).Size(), 0);
  rice.useCharaParam_ = {0, 0, 7, 0, 2, 0, 0};
  const auto entries = rice.Get_explainInfoList(nullptr);
  ASSERT_EQ(entries.Size(), 2);
  EXPECT_EQ(entries.ElementAt(0)[2], 3);
  EXPECT_EQ(entries.ElementAt(1)[2], 1);

  rice.Set_haveNum(5);
  // The list is static, so it is emptied before use. Adding takes the items out of stock at once,
  // 5 - 2 = 3, and Back returns them and clears the list.
  ItemData::Init_charaUseItemDataList();
  ItemData::Add_charaUseItemDataList(hub.itemData_[0], 2);
  EXPECT_EQ(rice.Get_haveNum(), 3);
  EXPECT_TRUE(ItemData::IsExist_charaUseItemDataList(hub.itemData_[0]));
  ItemData::Back_charaUseItemDataList();
  EXPECT_EQ(rice.Get_haveNum(), 5);
  EXPECT_EQ(ItemData::Get_charaUseItemDataList().Size(), 0);
}

TEST_F(TablesTest, BonusPickFallsToTheFirstValueWithoutWeights) {
  LoadTable(Array<String>{Activity(0, 0, 0, 0)}, hub.clubActivityData_, "clubActivityData.txt");
  // The list cells beside each other are 0&1 and 0&0. The outcome is fixed here, so the test needs
  // no control over the random numbers.
  const auto& bonus = hub.clubActivityData_[0]->Get_bonusInfo(true);
  EXPECT_EQ(bonus[0], 1);
  EXPECT_EQ(bonus[1], 0);
}

TEST_F(TablesTest, NoCommentWithoutACandidate) {
  LoadTable(Array<String>{String("0\t会長\t4\t0\t10\t\tこんにちは\t0\t2")},
            hub.associationCommentData_, "associationCommentData.txt");
  // Type 4 wants its slot set; no row ever got one from a new game.
  EXPECT_EQ(hub.associationCommentData_[0]->paramI_.Length(), 1);
  // With its slot at 0 the single row is no candidate, and the result is empty instead of some
  // default row.
  EXPECT_FALSE(AssociationCommentData::Get_associationCommentData());
  hub.associationCommentData_[0]->Set_actInfo(1);
  const auto picked = AssociationCommentData::Get_associationCommentData();
  ASSERT_TRUE(picked);
  // Being picked uses the slot up, so the same comment has to be set again before it can return.
  EXPECT_EQ(picked->Get_actInfo(), 0);
}

TEST_F(TablesTest, DevelopmentChanceAndRecipeLists) {
  LoadTable(Array<String>{String("0\tdev\t0\t0\t0\t\t\t0"), String("1\tdev\t0\t1\t0\t\t\t0")},
            hub.develItemData_, "develItemData.txt");
  DevelItemData& plain = *hub.develItemData_[0];
  plain.NewGame();
  // The two rows differ in their id and their fourth cell, 0 here and 1 in the other. The attempt
  // fails but is still counted.
  EXPECT_FALSE(plain.Add_develCook_asEvent(0, 0, true));
  EXPECT_EQ(plain.paramI_[DevelItemData::PARAMI_ASEVENT_ACTNUM], 1);
  DevelItemData& first = *hub.develItemData_[1];
  first.NewGame();
  EXPECT_TRUE(first.Add_develCook_asEvent(0, 0, true));
  EXPECT_EQ(first.state_, 1);
  EXPECT_TRUE(first.new_);
  // The item was developed by the call before, so a repeat reports false, while the attempt
  // counter goes on to 2.
  EXPECT_FALSE(first.Add_develCook_asEvent(0, 0, true));
  EXPECT_EQ(first.paramI_[DevelItemData::PARAMI_ASEVENT_ACTNUM], 2);

  LoadTable(Array<String>{String("0\ta\t0\t0\t0\t0\t0&30\t\t0\t0\t0\t0\t1\t1\t0"),
                          String("1\tb\t0\t0\t0\t0\t0&10\t\t0\t0\t0\t0\t1\t1\t0"),
                          String("2\tc\t0\t0\t0\t0\t0&20\t\t0\t0\t0\t0\t1\t1\t2")},
            hub.magicPotRecipeData_, "magicPot.txt");
  MagicPotRecipeData::Setting();
  const auto list = MagicPotRecipeData::magicPotRecipeDataList[1];
  ASSERT_EQ(list.Size(), 3);
  // Ordered by the second value of the seventh cell: 10, 20, 30 belong to ids 1, 2, 0.
  EXPECT_EQ(list.ElementAt(0)->id_, 1);
  EXPECT_EQ(list.ElementAt(1)->id_, 2);
  EXPECT_EQ(list.ElementAt(2)->id_, 0);
  // 15 lies halfway between 10, the value of the recipe before it in the list, and its own 20.
  // That gives 50, where measuring from 0 would give 75.
  state.mpotParam_[2] = 15;
  EXPECT_EQ(hub.magicPotRecipeData_[2]->Get_mpotKnowLedge_meterRate(), 50);
  // The last cell is 2 for this recipe and 0 for the other two, and a new game starts it in state
  // 1.
  hub.magicPotRecipeData_[2]->NewGame();
  EXPECT_EQ(hub.magicPotRecipeData_[2]->state_, 1);
  EXPECT_FALSE(hub.itemData_[0]->Check_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK));
}

TEST_F(TablesTest, HintsOpenOneAtATimeAndSkipWhenAlreadyDone) {
  LoadTable(Array<String>{String("0\ta\t\t0,0\t20\t0\t0"), String("1\tb\t\t0,0\t0\t0\t0"),
                          String("2\tc\t\t\t0\t0\t0"), String("3\td\t\t\t0\t0\t1")},
            hub.tutorialData_, "tutorialData.txt");
  TutorialData::Update_tutorialState();
  EXPECT_EQ(hub.tutorialData_[0]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISP);
  // The fifth cell, 20, becomes a countdown from -20. The hint is already in its display state but
  // does not count as existing until twenty more updates have passed.
  EXPECT_EQ(hub.tutorialData_[0]->paramI_[TutorialData::PARAMI_STATECNT], -20);
  EXPECT_EQ(hub.tutorialData_[1]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_NONE);
  EXPECT_FALSE(TutorialData::IsExist_tutorial());
  for (int i = 0; i < 20; i++) TutorialData::Update_tutorialState();
  EXPECT_TRUE(TutorialData::IsExist_tutorial());
  // The second waits for the first; the third is discovered and finished in one update and
  // never shows; the fourth is out of use.
  EXPECT_EQ(hub.tutorialData_[1]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_NONE);
  // The second hint has the same terms as the first, so finishing the first is what lets it open.
  hub.tutorialData_[0]->ChangeState(TutorialData::STATE_FINISH);
  TutorialData::Update_tutorialState();
  EXPECT_EQ(hub.tutorialData_[1]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_DISP);
  hub.tutorialData_[1]->ChangeState(TutorialData::STATE_FINISH);
  TutorialData::Update_tutorialState();
  EXPECT_EQ(hub.tutorialData_[2]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_FINISH);
  EXPECT_EQ(hub.tutorialData_[3]->paramI_[TutorialData::PARAMI_STATE], TutorialData::STATE_NONE);
}

TEST_F(TablesTest, ExtensionsCoverCellsLeftOfAndBelowTheirReferenceCell) {
  // The reference cell is this base plus the row's offset 2&1: 8 + 2 = 10 and 3 + 1 = 4.
  quilmar::game::Map::extendBaseAddressList_ = Vector<Array<int>>{Array<int>{8, 3}};
  LoadTable(Array<String>{String("0\tplot\t0\t0\t0\t2&1\t3\t2\t100\t\t\t0\t0")}, hub.extendData_,
            "extendData.txt");
  const Array<int> reference = hub.extendData_[0]->Get_referenceAddress();
  EXPECT_EQ(reference[0], 10);
  EXPECT_EQ(reference[1], 4);
  hub.extendData_[0]->Set_actInfo();
  EXPECT_FALSE(hub.extendData_[0]->Is_extendAble());
  // With no base addresses the lookup must come back empty instead of reading a missing entry.
  // Emptying this static list also keeps it from reaching later tests.
  quilmar::game::Map::extendBaseAddressList_ = Vector<Array<int>>();
  EXPECT_FALSE(ExtendData::Get_extendData(Array<int>{9, 4}));
}

TEST_F(TablesTest, LeagueListsKeepTheExchangeSortsOrder) {
  LoadTable(Array<String>{String("0\ta\t0\t0\t0\t0\t0\t-1\t5\t-1\t0"),
                          String("1\tb\t0\t0\t0\t0\t0\t-1\t3\t-1\t0"),
                          String("2\tc\t0\t0\t0\t0\t0\t-1\t3\t-1\t0")},
            hub.faceImgData_, "faceImgData.txt");
  FaceImgData::Setting();
  const auto list = FaceImgData::data_pivraLeagueDataList;
  ASSERT_EQ(list.Size(), 3);
  // Ids 1 and 2 tie on 3, and the later row comes first. A stable sort would give 1, 2, 0, so
  // replacing the sort changes the order of the list.
  EXPECT_EQ(list.ElementAt(0)->id_, 2);
  EXPECT_EQ(list.ElementAt(1)->id_, 1);
  EXPECT_EQ(list.ElementAt(2)->id_, 0);
  // The cells on both sides of the league number are -1, which puts no row into the other list.
  EXPECT_EQ(FaceImgData::data_gruboLeagueDataList.Size(), 0);
}

}  // namespace
