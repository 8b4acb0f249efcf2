// The management screens' rules without drawing: shop bounds and prices, item gains and
// recovery, meters, the all-in list, key steps, hints and the equipment order; and the shop and
// development screens driven by keys over a bare hub.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/data/items/MagicPotRecipeData.h"
#include "game/data/story/EventData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaDirect.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/EquipChange.h"
#include "game/subscreens/management/ItemAnime.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/management/MoveList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/shop/Devel.h"
#include "game/subscreens/shop/Shop.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ItemData;
using quilmar::data::MagicPotRecipeData;
using quilmar::data::SkillData;
using quilmar::data::TrainingData;
using quilmar::form::CharaDirect;
using quilmar::form::CharaInfo;
using quilmar::form::Devel;
using quilmar::form::EquipChange;
using quilmar::form::ItemAnime;
using quilmar::form::ItemList;
using quilmar::form::MoveList;
using quilmar::form::Shop;
using quilmar::form::SubForm;
using quilmar::form::TypeLearn;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

// Builds a table row with fixed prices of 100 money and 7 points, which the price and purchase
// tests below count on. The arguments after the type are the flag bits, the held count and the
// shop's stock. The two counts go through their setters, while the other fields are written
// directly.
Ref<ItemData> Item(int id, int type, int bits, int held, int stock) {
  auto item = MakeRef<ItemData>();
  item->id_ = id;
  item->itemType_ = type;
  item->spProcType_ = bits;
  item->Set_haveNum(held);
  item->Set_restNum(stock);
  item->price_money_ = 100;
  item->price_animalPoint_ = 7;
  return item;
}

// For a purchase the bound is the smaller of the stock and the room left below 999: with 995 held
// and 10 in stock it is 999 − 995 = 4. For a sale the held count alone decides, so 12 held units
// can be sold although the stock is 0.
TEST(ShopRules, APurchaseTakesNoMoreThanTheStockOrThanTheHeldCountCanHold) {
  struct Case {
    int bits, held, stock, type, bound;
  } cases[] = {
      {0, 0, 5, Shop::SHOPPINGTYPE_BUY_GOODS, 5},
      {0, 995, 10, Shop::SHOPPINGTYPE_BUY_GOODS, 4},
      {0, 999, 10, Shop::SHOPPINGTYPE_BUY_COOK, 0},
      {0, 3, 0, Shop::SHOPPINGTYPE_BUY_GOODS, 0},
      // Money-exchange units are never held, so the held count does not bound them.
      {ItemData::SPPROCTYPE_EXCHANGE_MONEY, 999, 6, Shop::SHOPPINGTYPE_BUY_GOODS, 6},
      {0, 12, 0, Shop::SHOPPINGTYPE_SELL, 12},
  };
  for (const Case& c : cases) {
    const auto item = Item(1, ItemData::ITEMTYPE_GOODS, c.bits, c.held, c.stock);
    EXPECT_EQ(Shop::Get_shopQuantityBound(*item, c.type), c.bound)
        << c.bits << " " << c.held << " " << c.stock;
  }
}

// The arguments are the current count, the step and the bound. Stepping down from 1 goes to the
// bound rather than to 0, so a dialog that has something to trade cannot offer zero units. With a
// bound of 0 there is no valid count, and the result stays 0 instead of wrapping to 1.
TEST(ShopRules, CountsWrapWithinOneAndTheBoundAndStayAtZeroWithNothing) {
  EXPECT_EQ(Shop::Step_quantity(1, -1, 5), 5);
  EXPECT_EQ(Shop::Step_quantity(5, 1, 5), 1);
  EXPECT_EQ(Shop::Step_quantity(2, 1, 5), 3);
  EXPECT_EQ(Shop::Step_quantity(1, 1, 0), 0);
  EXPECT_EQ(Shop::Step_quantity(0, -1, 0), 0);
}

// The flag bit changes the purchase side only. Buying takes the 7 points of the row, but selling
// still pays money, half of the row's 100, which is 50.
TEST(ShopRules, PointItemsArePricedInPointsAndSoldForHalfTheMoneyPrice) {
  const auto points =
      Item(1, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_COSTTYPE_ANIMALPOINT, 0, 1);
  EXPECT_EQ(points->Get_buyCostType(), UserData::COSTTYPE_RP_TRAINING);
  EXPECT_EQ(Shop::Get_shopUnitPrice(*points, true), 7);
  EXPECT_EQ(Shop::Get_shopUnitPrice(*points, false), 50);
}

// These two take the place of the random draw and return the lowest and the highest value of 0 … n
// − 1. With them a gain that normally varies can be checked exactly at both ends of its range.
int Zero(int /*n*/) { return 0; }
int Top(int n) { return n - 1; }

// The draw is centred by subtracting half of f, rounded down, and the result is summed over the
// units. Three units of value 10 therefore give 3 × (10 + 0 − 1) = 27 at the lowest draw and 3 ×
// (10 + 2 − 1) = 33 at the highest. The minimum of one applies to each unit, so zero units still
// give 0.
TEST(ItemUseRules, EachUnitGainsAroundItsValueAndAtLeastOne) {
  // v 10: f = 3, so a unit gives 10 + r − 1 with r in 0 … 2.
  EXPECT_EQ(ItemAnime::Get_itemUseRawGain(10, 3, Zero), 27);
  EXPECT_EQ(ItemAnime::Get_itemUseRawGain(10, 3, Top), 33);
  // v 50: f = 10, 50 + 9 − 5.
  EXPECT_EQ(ItemAnime::Get_itemUseRawGain(50, 1, Top), 54);
  // A negative value still gives one a unit.
  EXPECT_EQ(ItemAnime::Get_itemUseRawGain(-20, 4, Zero), 4);
  EXPECT_EQ(ItemAnime::Get_itemUseRawGain(10, 0, Zero), 0);
}

// The first two arguments multiply to a percentage of the third: 2 × 30 percent of 1000 is 600.
// The cap has to come after the wide product, because a value already wrapped to 32 bits could
// look like a small and valid recovery.
TEST(ItemUseRules, RecoveryIsFormedInSixtyFourBitsAndCappedAtTheMaximum) {
  EXPECT_EQ(ItemAnime::Get_itemUseRecover(2, 30, 1000), 600);
  // 999 × 999 × 99999 overflows 32 bits; the recovery stays the maximum.
  EXPECT_EQ(ItemAnime::Get_itemUseRecover(999, 999, 99999), 99999);
  EXPECT_EQ(ItemAnime::Get_itemUseRecover(0, 50, 1000), 0);
}

// The meter arguments are its index, the number of frames, the start, the end and the addition.
// The meters live in static storage of ItemAnime, so the base values must be set before the
// updates and stay there for whatever uses the same index next.
TEST(ItemUseRules, AMeterCountsUpByExactlyItsAdditionOverItsFrames) {
  ItemAnime::Set_meterParam_baseValue(0, 30, 100, 107, 7);
  ItemAnime::Set_meterParam_dispAdd(0, 0, 100);
  EXPECT_EQ(ItemAnime::Get_meterParam(0, ItemAnime::MP_DISP_ADD), 7);
  // Frames are counted from 1 to 30 inclusive. An addition of 7 over 30 frames is less than one
  // per frame, so adding a rounded step each time would miss 107; the last frame has to land on
  // it.
  for (int frame = 1; frame <= 30; frame++) ItemAnime::Update_meterParam(frame, 0);
  EXPECT_EQ(ItemAnime::Get_meterParam(0, ItemAnime::MP_VALUE), 107);
  // Plain meters stop at their end value.
  ItemAnime::Set_meterParam_baseValue(1, 30, 990, 1000, 50);
  // The addition of 50 would lead from 990 to 1040, so ending at 1000 shows that the end value
  // wins over the addition.
  for (int frame = 1; frame <= 30; frame++) ItemAnime::Update_meterParam(frame, 1);
  EXPECT_EQ(ItemAnime::Get_meterParam(1, ItemAnime::MP_VALUE), 1000);
}

// All state of this meter sits in the work array w, so stepping and jumping can be mixed freely on
// the same array. The 30 points match the 30 frames between the marks, which makes the flow one
// point per frame and the remainders easy to predict.
TEST(ItemUseRules, TheAttackTypeMeterPoursFromFrame18To48AndJumpsToItsMarks) {
  Array<int> w(ItemAnime::WORKI_CIA_MAX);
  w[ItemAnime::WORKI_CIA_AT_ID] = 1;
  w[ItemAnime::WORKI_CIA_AT_START_LV] = 1;
  w[ItemAnime::WORKI_CIA_AT_ADD_DRAW] = 30;
  w[ItemAnime::WORKI_CIA_AT_ADD_REST] = 30;
  // Seventeen steps bring the counter to 17, one short of the first mark, so the remainder must
  // still be the full 30.
  for (int i = 0; i < 17; i++) ItemAnime::Step_attackTypeMeter(w);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_ADD_REST], 30);
  // A key below 18 jumps to the next mark and pours nothing yet.
  ItemAnime::Jump_attackTypeMeter(w);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_CNT], 18);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_ADD_REST], 30);
  ItemAnime::Step_attackTypeMeter(w);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_ADD_REST], 29);
  // The jump to 48 pours the rest at once; nothing is poured twice.
  ItemAnime::Jump_attackTypeMeter(w);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_CNT], 48);
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_ADD_REST], 0);
  // Points spent on a level-up leave the experience field. Adding the cost of each level passed
  // since level 1 to what is left must give back the 30 points, whatever the cost table holds.
  int poured = w[ItemAnime::WORKI_CIA_AT_START_EXP];
  for (int lv = 1; lv < w[ItemAnime::WORKI_CIA_AT_START_LV]; lv++) {
    poured += quilmar::data::CharacterData::Get_attackType_nextLvUpExp(1, lv);
  }
  EXPECT_EQ(poured, 30);
}

// The experience is far above any level cost and the 60 steps run past the last mark at 48. Even
// so, Step_attackTypeMeter must report no level-up and leave the level alone, as there is no level
// after the highest.
TEST(ItemUseRules, TheShownLevelStopsAtTheHighest) {
  Array<int> w(ItemAnime::WORKI_CIA_MAX);
  w[ItemAnime::WORKI_CIA_AT_ID] = 2;
  w[ItemAnime::WORKI_CIA_AT_START_LV] = quilmar::data::CharacterData::ATTACKLV_MAX;
  w[ItemAnime::WORKI_CIA_AT_START_EXP] = 1000000;
  for (int i = 0; i < 60; i++) EXPECT_FALSE(ItemAnime::Step_attackTypeMeter(w));
  EXPECT_EQ(w[ItemAnime::WORKI_CIA_AT_START_LV], quilmar::data::CharacterData::ATTACKLV_MAX);
}

// Entries 0 to 3 form the left column and 4 to 6 the right one. Up and down wrap inside a column,
// so up from 4 gives 6. Left and right both swap columns by adding or subtracting 4, so left from
// 1 gives 5. Entry 3 has no neighbour beside it and stays where it is.
TEST(MenuRules, TheInstructionMenuWalksItsTwoColumns) {
  struct Case {
    int select, key, want;
  } cases[] = {
      {0, Keys::KEY_UP, 3},    {3, Keys::KEY_DOWN, 0},  {4, Keys::KEY_UP, 6},
      {6, Keys::KEY_DOWN, 4},  {3, Keys::KEY_RIGHT, 3}, {4, Keys::KEY_LEFT, 0},
      {2, Keys::KEY_RIGHT, 6}, {1, Keys::KEY_LEFT, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharaDirect::Step_charaDirect(c.select, c.key), c.want) << c.select << " " << c.key;
  }
}

// The grid is three cells wide. Down from cell 7 would be 10, outside nine cells, and becomes 1,
// the top of the same column. Left from 3 gives 5, the end of its own row, not cell 2 of the row
// above. A grid with no cells keeps the selection at 0.
TEST(MenuRules, TheGridWrapsIntoTheSameColumnAndWithinItsRow) {
  // Nine cells: down from the third row's cell wraps to the first row.
  EXPECT_EQ(TypeLearn::Step_grid(2, Keys::KEY_DOWN, 9), 5);
  EXPECT_EQ(TypeLearn::Step_grid(7, Keys::KEY_DOWN, 9), 1);
  EXPECT_EQ(TypeLearn::Step_grid(1, Keys::KEY_UP, 9), 7);
  EXPECT_EQ(TypeLearn::Step_grid(3, Keys::KEY_LEFT, 9), 5);
  EXPECT_EQ(TypeLearn::Step_grid(5, Keys::KEY_RIGHT, 9), 3);
  EXPECT_EQ(TypeLearn::Step_grid(0, Keys::KEY_DOWN, 0), 0);
  // Two entries are filled up to a full page of nine, so the stepping rules above can rely on
  // complete rows. The filler is −1, which cannot be mistaken for an id, since 0 is a valid one.
  Vector<int> cells{4, 9};
  TypeLearn::Pad_grid(cells);
  EXPECT_EQ(cells.Size(), 9);
  EXPECT_EQ(cells[8], -1);
}

// The arguments are the points, the step and the pool. Unlike the shop counts these clamp instead
// of wrapping: one more than 4 of 4 stays 4, and one less than 0 stays 0.
TEST(MenuRules, MovePointsStayWithinThePool) {
  EXPECT_EQ(MoveList::Step_actionPoint(4, 1, 4), 4);
  EXPECT_EQ(MoveList::Step_actionPoint(0, 1, 0), 0);
  EXPECT_EQ(MoveList::Step_actionPoint(0, -1, 4), 0);
  EXPECT_EQ(MoveList::Step_actionPoint(2, 1, 4), 3);
}

// ---- Over the hub's tables, with the screens driven by keys

class ManagementScreensTest : public SubScreenMachine {
 protected:
  // AppData is one instance shared by the whole test program, so new game and system records are
  // put into it before UserData is used. A test therefore starts from a new game and not from the
  // money or progress an earlier one left.
  ManagementScreensTest() {
    hub = AppData::GetInstance();
    hub->save_ = AppData::NewGameRecord();
    hub->sysSave_ = AppData::NewSystemRecord();
    UserData::GetInstance()->Set_townRank(3);
    SubForm::Setting();
  }
  // The hub outlives the fixture, so the tables set by a test must be taken out again. The static
  // press-comment pointer is cleared before the item table that holds its row. Tables not listed
  // here, such as faces, drills and events, must be cleared by the test that sets them.
  ~ManagementScreensTest() override {
    ItemData::data_pressCommentItem = nullptr;
    ItemData::Init_charaUseItemDataList();
    hub->itemData_ = nullptr;
    hub->magicPotRecipeData_ = nullptr;
    hub->skillData_ = nullptr;
  }
  // Replaces the whole table instead of adding to it. Rows keep the order given, and their ids may
  // differ from their positions, as some tests below use ids like 12 or 40.
  void Items(std::initializer_list<Ref<ItemData>> rows) {
    hub->itemData_ = Array<Ref<ItemData>>(rows);
  }
  int64_t Money() const { return hub->save_->lngs[AppData::SAVEL_MONEY]; }
  void SetMoney(int64_t money) { hub->save_->lngs[AppData::SAVEL_MONEY] = money; }
  // Reduces a list to its ids so that one comparison checks content, order and length together.
  static std::vector<int> Ids(const Vector<Ptr<ItemData>>& list) {
    std::vector<int> ids;
    for (int i = 0; i < list.Size(); i++) ids.push_back(list[i]->id_);
    return ids;
  }
  Ptr<AppData> hub;
};

// Of the six rows only 0 and 3 qualify. Row 1 has the wrong type, row 2 is a mask, row 4 is the
// press-comment item and row 5 has no unit held. Masks are left out here although the list for
// giving a single item shows them.
TEST_F(ManagementScreensTest, GivingEverythingTakesOnlyWhatTheItemListShows) {
  const auto press =
      Item(4, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM, 2, 0);
  Items({Item(0, ItemData::ITEMTYPE_COOK, 0, 3, 0), Item(1, ItemData::ITEMTYPE_ELSE, 0, 5, 0),
         Item(2, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_MASK_ITEM, 1, 0),
         Item(3, ItemData::ITEMTYPE_GOODS, 0, 7, 0), press,
         Item(5, ItemData::ITEMTYPE_GOODS, 0, 0, 0)});
  ItemData::data_pressCommentItem = press;
  const Vector<Array<int>> all = ItemAnime::Create_ciaAllInParamList(ItemAnime::PROCTYPE_CIA_ALLIN);
  ASSERT_EQ(all.Size(), 2);
  EXPECT_EQ(all[0][ItemAnime::CIAALLIN_PARAMID_DATAID], 0);
  EXPECT_EQ(all[0][ItemAnime::CIAALLIN_PARAMID_EFFNUM], 3);
  EXPECT_EQ(all[1][ItemAnime::CIAALLIN_PARAMID_DATAID], 3);
  // The seven held units are kept in NUM, while EFFNUM stops at 3. The two must not be swapped, or
  // four units would be lost from the count.
  EXPECT_EQ(all[1][ItemAnime::CIAALLIN_PARAMID_EFFNUM], 3);
  EXPECT_EQ(all[1][ItemAnime::CIAALLIN_PARAMID_NUM], 7);
  // The list a wrestler is given from shows neither type 3 nor the press-comment item.
  Vector<Ptr<ItemData>> listed;
  ItemList::Create_itemList(listed, ItemList::ITEMLIST_PROCTYPE_USEITEM);
  EXPECT_EQ(Ids(listed), (std::vector<int>{0, 2, 3}));
  // The development list differs from the giving list by also showing row 1. The press-comment
  // item and the row without held units stay out of both.
  Vector<Ptr<ItemData>> devel;
  ItemList::Create_itemList(devel, ItemList::ITEMLIST_PROCTYPE_MAGICPOT2);
  EXPECT_EQ(Ids(devel), (std::vector<int>{0, 1, 2, 3}));
}

// The mask comes first although its id, 40, is higher than those of the costumes 12 and 30 and of
// the plain item 5. Food and the press-comment item 41 are dropped even though units of them are
// held.
TEST_F(ManagementScreensTest, EquipmentComesMasksFirstThenCostumesThenTheRestByIdWithoutFood) {
  Items({Item(0, ItemData::ITEMTYPE_COOK, 0, 2, 0), Item(5, ItemData::ITEMTYPE_GOODS, 0, 1, 0),
         Item(12, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_COSTUME_ITEM, 1, 0),
         Item(30, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_COSTUME_ITEM, 1, 0),
         Item(40, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_MASK_ITEM, 1, 0),
         Item(41, ItemData::ITEMTYPE_GOODS, ItemData::SPPROCTYPE_PRESSCOMMENT_ITEM, 1, 0)});
  EXPECT_EQ(Ids(EquipChange::Create_equipCandidateList()), (std::vector<int>{40, 12, 30, 5}));
}

// Changing equipment returns the worn unit to its held count and takes one of the chosen item. In
// the first case the old item goes from 5 to 6 and the new one from 3 to 2. In the last case the
// worn item is chosen again, so the count of 999 ends where it began and the change is allowed.
TEST_F(ManagementScreensTest, PuttingOnEquipmentNeverLosesAUnit) {
  struct Case {
    int oldHeld, chosen;
    bool put;
    int oldAfter, newAfter, inSlot;
  } cases[] = {
      {5, 1, true, 6, 2, 1},
      // The unit taken off would not fit onto a full count.
      {999, 1, false, 999, 3, 0},
      {999, 0, true, 999, 999, 0},
  };
  const auto face = MakeRef<quilmar::data::FaceImgData>();
  hub->faceImgData_ = Array<Ref<quilmar::data::FaceImgData>>({face});
  for (const Case& c : cases) {
    const auto a = Item(0, ItemData::ITEMTYPE_GOODS, 0, c.oldHeld, 0);
    const auto b = Item(1, ItemData::ITEMTYPE_GOODS, 0, 3, 0);
    Items({a, b});
    const auto wrestler = MakeRef<quilmar::data::CharacterData>();
    wrestler->paramI_ = Array<int>(quilmar::data::CharacterData::PARAMI_MAX);
    // An empty slot is −1. The zeros of a new array would mean item 0 in every slot, so both sets
    // of slots are emptied before one is filled.
    for (int slot = 0; slot < quilmar::data::CharacterData::EQUIP_NUM; slot++) {
      wrestler->paramI_[quilmar::data::CharacterData::PARAMI_EQUIP_0 + slot] = -1;
      wrestler->paramI_[quilmar::data::CharacterData::PARAMI_EQUIP_ENEMY_0 + slot] = -1;
    }
    // Slot 2 wears item 0, which is row a. Its held count is not reduced for this, because held
    // units and worn units are counted apart.
    wrestler->paramI_[quilmar::data::CharacterData::PARAMI_EQUIP_0 + 2] = 0;
    const Ptr<ItemData> chosen = c.chosen == 0 ? Ptr<ItemData>(a) : Ptr<ItemData>(b);
    EXPECT_EQ(EquipChange::Put_equip(wrestler, 2, chosen), c.put) << c.oldHeld << " " << c.chosen;
    EXPECT_EQ(a->Get_haveNum(), c.oldAfter) << c.oldHeld << " " << c.chosen;
    EXPECT_EQ(chosen->Get_haveNum(), c.newAfter) << c.oldHeld << " " << c.chosen;
    EXPECT_EQ(wrestler->Get_equipData(2, 0)->id_, c.inSlot) << c.oldHeld << " " << c.chosen;
    // Taking it off again is refused as well while that count is full.
    const Ptr<ItemData> worn = wrestler->Get_equipData(2, 0);
    // The count is read before the removal, since Remove_equip changes it. In the first case the
    // worn item is now b with 2 held, so taking it off succeeds and gives 3; in the other two it
    // is a with 999, and the count must stay.
    const int held = worn->Get_haveNum();
    EXPECT_EQ(CharaInfo::Remove_equip(wrestler, 2), held < ItemData::HAVE_NUM_MAX);
    EXPECT_EQ(worn->Get_haveNum(), std::min(held + 1, ItemData::HAVE_NUM_MAX));
  }
  hub->faceImgData_ = nullptr;
}

// A drill is named as a way to a skill only once special training stands in the menu.
TEST_F(ManagementScreensTest, ADrillIsNamedOnceSpecialTrainingIsOpen) {
  const auto drill = MakeRef<TrainingData>();
  drill->id_ = 0;
  drill->name_ = "Push-ups";
  drill->state_ = TrainingData::STATE_FINDED;
  hub->trainingData_ = Array<Ref<TrainingData>>({drill});
  UserData& state = *UserData::GetInstance();
  state.Off_menuOpenFlag(UserData::MENUOPENID_01_TRAINING, false);
  for (const bool open : {false, true}) {
    if (open) state.Open_menu(UserData::MENUOPENID_01_TRAINING, true, false);
    String name;
    // The flag starts as the opposite of the expected result, so the check passes only if
    // Set_drawInfo really writes it.
    bool shown = !open;
    SkillData::Set_drawInfo(SkillData::SKILLHINT_TRAINING, 0, name, shown);
    EXPECT_EQ(shown, open) << (open ? "open" : "not yet open");
  }
  // Both variants of the open flag are cleared, and the drill table is released below, because the
  // fixture's destructor does neither.
  state.Off_menuOpenFlag(UserData::MENUOPENID_01_TRAINING, false);
  state.Off_menuOpenFlag(UserData::MENUOPENID_01_TRAINING, true);
  hub->trainingData_ = nullptr;
}

TEST_F(ManagementScreensTest, HintsComeByKindThenValue) {
  const auto eat = MakeRef<SkillData>();
  eat->id_ = 0;
  eat->spProcType_ = SkillData::SPPROCTYPE_EAT;
  hub->skillData_ = Array<Ref<SkillData>>({eat});
  const auto a = Item(9, ItemData::ITEMTYPE_GOODS, 0, 0, 0);
  const auto b = Item(2, ItemData::ITEMTYPE_GOODS, 0, 0, 0);
  // The rows begin with 0, the id of the skill, which makes both items a way to it. Item 9 stands
  // before item 2 in the table, so the order 2, 9 in the result must come from sorting.
  a->xls_addSkillAry_ = Array<Array<int>>({Array<int>{0, 3}});
  b->xls_addSkillAry_ = Array<Array<int>>({Array<int>{0, 1}});
  Items({a, b});
  Vector<Array<int>> hints;
  TypeLearn::Set_typeLearnHint(eat, hints);
  ASSERT_EQ(hints.Size(), 3);
  EXPECT_EQ(hints[0][0], SkillData::SKILLHINT_ELSE);
  EXPECT_EQ(hints[1][1], 2);
  EXPECT_EQ(hints[2][1], 9);
  // A skill that nothing grants has no hints, and its screen neither moves nor fails.
  const auto none = MakeRef<SkillData>();
  none->id_ = 0;
  // The item table is emptied so that the two items above no longer lead to skill 0, which this
  // second skill shares.
  Items({});
  const auto screen = TypeLearn::OpenHints(none, nullptr);
  Push(screen);
  Step(1);
  // With no hints there is no row to wrap to, so moving either way must leave the selection at 0.
  // The select key then closes the screen.
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(screen->select_, 0);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(screen));
}

// With 998 held, the room of one unit limits the purchase, not the stock of 5. Afterwards the
// counts are 999 and 4, and the money has fallen once by the price of 100.
TEST_F(ManagementScreensTest, BuyingChargesOnceForTheUnitsThatCanBeHeld) {
  const auto goods = Item(0, ItemData::ITEMTYPE_GOODS, 0, 998, 5);
  Items({goods});
  SetMoney(1000);
  const auto list = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 0);
  Push(list);
  Step(1);
  ASSERT_TRUE(OnStack(list));
  PressAndStep(Keys::KEY_SELECT);
  // The Ref keeps the dialog alive after it closes, so it can still be looked up on the stack
  // afterwards.
  const Ref<SubForm> dialog = list->subForm_;
  ASSERT_TRUE(dialog);
  // Room for one unit only: the dialog starts on its decide button and offers one.
  EXPECT_EQ(dialog->select_, 1);
  // With a bound of 1 the count wraps from 1 back to 1, so this key must not raise the amount that
  // is bought.
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(dialog));
  EXPECT_EQ(goods->Get_haveNum(), 999);
  EXPECT_EQ(goods->Get_restNum(), 4);
  EXPECT_EQ(Money(), 900);
  // The held count is full: the row opens no dialog and nothing more is charged.
  PressAndStep(Keys::KEY_SELECT);
  // The select key is pressed as often as a purchase would need to open the dialog, choose and
  // confirm, so a dialog opened by mistake would show up as a second charge.
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Money(), 900);
  EXPECT_EQ(goods->Get_haveNum(), 999);
}

// Two presses to the right raise the count from 1 to 3, which costs 300 against the 250 available.
// A single unit would be affordable, but the dialog must not quietly buy fewer than asked.
TEST_F(ManagementScreensTest, ShortOfMoneyTheDialogStaysAndNothingIsBought) {
  const auto goods = Item(0, ItemData::ITEMTYPE_GOODS, 0, 0, 5);
  Items({goods});
  SetMoney(250);
  const auto list = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 0);
  Push(list);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  const Ref<SubForm> dialog = list->subForm_;
  ASSERT_TRUE(dialog);
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_SELECT);
  // Messages raised by the steps so far are taken and dropped; this test judges by the money, the
  // held count and the stack.
  TakeErrors();
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_EQ(Money(), 250);
  EXPECT_EQ(goods->Get_haveNum(), 0);
  PressAndStep(Keys::KEY_SOFT2);
  EXPECT_FALSE(OnStack(dialog));
  EXPECT_EQ(goods->Get_haveNum(), 0);
}

// The one row has no held unit and no stock, so the screens find nothing to list. Each must leave
// the stack after two steps and a select key instead of reading a row that is not there.
TEST_F(ManagementScreensTest, EmptyListsCloseWithoutFailing) {
  Items({Item(0, ItemData::ITEMTYPE_GOODS, 0, 0, 0)});
  for (const int type : {SubForm::TYPE_ITEM_LIST, SubForm::TYPE_CHARA_INFO_S2_EQUIPLIST,
                         SubForm::TYPE_DEVELGOODS_LIST, SubForm::TYPE_CHARA_ITEM_ANIME}) {
    const auto screen = MakeRef<SubForm>(type);
    Push(screen);
    Step(2);
    PressAndStep(Keys::KEY_SELECT);
    TakeErrors();
    EXPECT_FALSE(OnStack(screen)) << type;
  }
}

TEST_F(ManagementScreensTest, TheNewsOfALearnedTypeIsReadOnWithoutChangingTheType) {
  const auto type = MakeRef<quilmar::data::TypeData>();
  const auto wrestler = MakeRef<CharacterData>();
  wrestler->typeDataInfoList_ = Array<Array<int>>(0);
  const auto news = TypeLearn::Open(type, wrestler, true);
  // The type page's own talk has been seen before.
  hub->eventData_ = Array<Ref<quilmar::data::EventData>>(404);
  // Index 403 is the last of the 404 entries, and its count of 1 marks that talk as seen. Without
  // it the talk could open over the news and receive the keys pressed below.
  hub->eventNum_ = Array<int>(404);
  hub->eventNum_[403] = 1;
  Push(news);
  Step(2);
  EXPECT_EQ(news->select_, 1);
  // The keys move the way they point: right from "OK", the right-hand button, stays on it, and
  // only left reaches the type change.
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(news->select_, 1);
  // The second press to the left stays at 0, so the two buttons do not wrap. A wrap would let a
  // repeated key land on the opposite choice.
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(news->select_, 0);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(news->select_, 0);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(news->select_, 1);
  PressAndStep(Keys::KEY_SELECT);
  Step(2);
  // Here a reported message counts as a failure, unlike in the tests that drop them, because
  // reading on must go through without one.
  for (const String& e : TakeErrors()) ADD_FAILURE() << e.Utf8();
  // Nothing opened over it: the type change would have been the wrestler information screen.
  EXPECT_FALSE(OnStack(news));
  // The cast gives null if the top screen is not a SubForm or if there is none, and the check then
  // passes, as no information screen can be open.
  const auto* top = dynamic_cast<const SubForm*>(Top().get());
  EXPECT_FALSE(top && top->type_ == SubForm::TYPE_CHARA_INFO);
  hub->eventData_ = nullptr;
  hub->eventNum_ = nullptr;
}

// The new game record cannot pay the cost of 50. The start must then return false before the
// development state changes, and the recipe must remain on offer.
TEST_F(ManagementScreensTest, AFailedRecipePaymentStartsNothingAndLeavesNoAnswer) {
  const auto product = Item(0, ItemData::ITEMTYPE_GOODS, 0, 0, 0);
  Items({product});
  const auto recipe = MakeRef<MagicPotRecipeData>();
  recipe->id_ = 0;
  recipe->state_ = 1;
  recipe->objDataId_ = 0;
  recipe->develCost_ = 50;
  recipe->develWeekNum_ = 2;
  hub->magicPotRecipeData_ = Array<Ref<MagicPotRecipeData>>({recipe});
  UserData& state = *UserData::GetInstance();
  state.Change_develState(UserData::DEVEL_STATE_NONE);
  EXPECT_FALSE(Devel::Start_recipeDevel(recipe));
  TakeErrors();
  EXPECT_FALSE(state.Is_develState(UserData::DEVEL_STATE_DEVEL));
  Vector<Ptr<MagicPotRecipeData>> recipes;
  Devel::Create_magicPot2_recipeList(recipes);
  EXPECT_EQ(recipes.Size(), 1);
  // A developed product leaves the list.
  product->On_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
  // The same vector is passed again and goes from one entry to none, so building the list also
  // clears what it held before.
  Devel::Create_magicPot2_recipeList(recipes);
  EXPECT_EQ(recipes.Size(), 0);
}

TEST(ManageKitTest, StepsWrapBothWaysAndAnEmptyListStaysAtZero) {
  using quilmar::form::manage::Wrap;
  // The arguments are the value, the step and the number of entries. With no entries the result is
  // 0 even from 3, which also avoids a remainder by zero; with one entry each step returns to 0.
  struct Case {
    int v, step, n, expected;
  } cases[] = {{0, -1, 5, 4}, {4, 1, 5, 0},  {2, -1, 5, 1},
               {0, -1, 1, 0}, {0, -1, 0, 0}, {3, 1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.v, c.step, c.n), c.expected) << c.v << c.step << c.n;
}

}  // namespace
}  // namespace test
