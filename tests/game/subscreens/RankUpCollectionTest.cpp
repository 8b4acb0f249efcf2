// The promotion's rank-up (the refusal, the ceremony's phases and places, the rise and its
// rewards) and the collection and combination bonus lists, as rules and driven by keys.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/story/PopupData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/Collection.h"
#include "game/subscreens/management/RankUp.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::ClubActivityData;
using quilmar::data::ItemData;
using quilmar::data::PopupData;
using quilmar::data::RankUpTermData;
using quilmar::data::SpecialConnerData;
using quilmar::data::TenantData;
using quilmar::form::Collection;
using quilmar::form::RankUp;
using quilmar::form::SubForm;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

// The grid has six columns and n / 6 + 1 rows in whole numbers, so twelve items give three rows,
// the last one empty, and no items still give one. Up and down move by six and wrap over all
// cells: from 0 up among 18 cells is 0 - 6 + 18 = 12. Left and right wrap inside the row.
TEST(CollectionRules, TheGridWrapsInItsRowsAndOverAllRowsWithOneRowMoreThanTheFullOnes) {
  EXPECT_EQ(Collection::Get_collection_tateNum(12), 3);
  EXPECT_EQ(Collection::Get_collection_tateNum(11), 2);
  EXPECT_EQ(Collection::Get_collection_tateNum(0), 1);
  struct Case {
    int select, key, items, next;
  } cases[] = {
      {0, Keys::KEY_UP, 12, 12},     // onto the empty third row
      {12, Keys::KEY_DOWN, 12, 0},   // 18 cells in all
      {8, Keys::KEY_DOWN, 12, 14},   //
      {6, Keys::KEY_LEFT, 12, 11},   // column 0 goes to column 5 of the same row
      {11, Keys::KEY_RIGHT, 12, 6},  //
      {3, Keys::KEY_RIGHT, 5, 4},    //
      {2, Keys::KEY_UP, 5, 2},       // five items make one row
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collection::Step_collection(c.select, c.key, c.items), c.next)
        << c.select << " " << c.key << " " << c.items;
  }
  // The view follows the choice through three rows.
  EXPECT_EQ(Collection::Get_collection_scroll(14, 0), 0);
  // Cell 18 is in row 3, just below the visible rows 0 to 2, so the view moves by one. Cell 14 in
  // row 2 needed no move, and cell 2 in row 0 pulls a view at 2 back to the top.
  EXPECT_EQ(Collection::Get_collection_scroll(18, 0), 1);
  EXPECT_EQ(Collection::Get_collection_scroll(2, 2), 0);
}

// A request needs four met terms, so three is the nearest miss and has an event of its own; fewer
// share one.
TEST(RankUpRules, ThreeMetTermsGetTheirOwnRefusal) {
  EXPECT_EQ(RankUp::Get_rankUpRefusalEvent(3), 39);
  EXPECT_EQ(RankUp::Get_rankUpRefusalEvent(2), 38);
  EXPECT_EQ(RankUp::Get_rankUpRefusalEvent(0), 38);
}

// An end frame belongs to the next phase: 29 is still phase 0 and 30 is phase 1. The last phase
// has no end, so 225 and 5000 both stay in phase 7 and a late frame cannot run past the table.
TEST(RankUpRules, TheCeremonyPhaseIsTheFirstThatEndsAfterTheFrame) {
  const std::vector<std::pair<int, int>> cases{{0, 0},   {29, 0},  {30, 1},  {74, 2},
                                               {104, 4}, {124, 5}, {125, 6}, {164, 6},
                                               {165, 7}, {224, 7}, {225, 7}, {5000, 7}};
  for (const auto& [frame, phase] : cases) {
    EXPECT_EQ(RankUp::Get_rankUpAnimeNew_phase(frame), phase) << frame;
  }
}

TEST(RankUpRules, TheTrophyTravelsToTheReceiverAndJumpsWithTheCheer) {
  using Pos = std::pair<int, int>;
  // Turns the returned coordinates into a pair, which can be compared and printed as one value.
  const auto at = [](int id, int phase, int count) {
    const auto p = RankUp::Get_rankUpAnimeNew_charaPos(id, phase, count);
    return Pos{p[0], p[1]};
  };
  EXPECT_EQ(at(3, 6, 10), (Pos{89, 125}));
  EXPECT_EQ(at(1, 0, 0), (Pos{120, 125}));
  EXPECT_EQ(at(-1, 0, 0), (Pos{95, 111}));
  EXPECT_EQ(at(-1, 1, 0), (Pos{98, 112}));
  EXPECT_EQ(at(-1, 2, 0), (Pos{111, 112}));
  EXPECT_EQ(at(-1, 5, 0), (Pos{113, 112}));
  // A jump of 8 over 20 of every 30 counts: on the ground at 0, at the top at 10, resting after.
  EXPECT_EQ(at(-1, 6, 0), (Pos{110, 102}));
  // The top of the jump is 102 - 8 = 94. Count 40 gives the same place because the jump repeats
  // every 30 counts: 40 - 30 = 10.
  EXPECT_EQ(at(-1, 7, 10), (Pos{110, 94}));
  EXPECT_EQ(at(-1, 7, 40), (Pos{110, 94}));
  // Count 25 is past the 20 counts of the jump, and the place is the one held in phase 5.
  EXPECT_EQ(at(-1, 6, 25), (Pos{113, 112}));
}

// Gives each test a hub with new records and helpers for small tables. The hub and the static
// fields are shared, so whatever a test may fill is put back in the destructor. That destructor
// runs before the base class takes the host down.
class RankUpScreensTest : public SubScreenMachine {
 protected:
  RankUpScreensTest() { hub = HubWithNewRecords(); }
  ~RankUpScreensTest() override {
    ClubActivityData::data_rankupParty = nullptr;
    hub->clubActivityData_ = nullptr;
    hub->itemData_ = nullptr;
    hub->specialConnerData_ = nullptr;
    hub->tenantData_ = nullptr;
    hub->rankUpTermData_ = nullptr;
    hub->popupData_ = nullptr;
    // The term flags are static and would otherwise carry over into the next test.
    RankUpTermData::rankUpTerm_ch.Fill(false);
  }
  // State and collection mark are set separately, because counting and showing an item do not
  // follow the same one.
  static Ref<ItemData> Item(int id, int bits, int state, bool marked) {
    auto item = MakeRef<ItemData>();
    item->id_ = id;
    item->spProcType_ = bits;
    item->state_ = state;
    if (marked) item->On_gameFlag(ItemData::GAMEFLAG_COLLECTION_OK);
    return item;
  }
  static Ref<SpecialConnerData> Bonus(int id, int order) {
    auto bonus = MakeRef<SpecialConnerData>();
    bonus->id_ = id;
    bonus->drawOrder_ = order;
    bonus->bonusValue_ = Array<int>{1, 0, 0};
    return bonus;
  }
  // Pushes the screen and runs its first frame, so the caller gets it set up. It may already be
  // closing, hence the OnStack checks after many calls.
  Ref<SubForm> Open(int type) {
    const auto screen = MakeRef<SubForm>(type);
    Push(screen);
    Step(1);
    return screen;
  }
  // A term row for the rank whose terms are popularity 10, members 0, wins 0 and wins `wins`.
  void Terms(int rank, int wins) {
    auto row = MakeRef<RankUpTermData>();
    row->worldMapIndex_ = rank;
    row->terms_ =
        Array<int>{RankUpTermData::TERMTYPE_POPULAR, RankUpTermData::TERMTYPE_CHARANUM,
                   RankUpTermData::TERMTYPE_MATCH_WINNUM, RankUpTermData::TERMTYPE_MATCH_WINNUM};
    // Popularity 10 is met when the test sets that many points, and the zeros are met from the
    // start. With no wins on record, `wins` alone decides between three and four met terms.
    row->termValues_ = Array<int>{10, 0, 0, wins};
    // No scripts to run, but the arrays must be there.
    row->execsScript_ = Array<Array<int>>(0);
    row->execsScript2_ = Array<Array<int>>(0);
    hub->rankUpTermData_ = Array<Ref<RankUpTermData>>({row});
  }

  Ptr<AppData> hub;
};

TEST_F(RankUpScreensTest, TheCollectionShowsMasksAndCostumesAndCountsWhatWasFound) {
  const auto counted = Item(2, ItemData::SPPROCTYPE_MASK_ITEM, 1, false);
  const auto shown = Item(4, ItemData::SPPROCTYPE_COSTUME_ITEM, 0, true);
  // Item 0 has neither a mask nor a costume bit, and item 3 is a mask barred from the collection.
  // Both are marked and found, so only their type bits keep them out.
  hub->itemData_ = Array<Ref<ItemData>>(
      {Item(0, 0, 1, true), counted,
       Item(3, ItemData::SPPROCTYPE_MASK_ITEM | ItemData::SPPROCTYPE_NOT_COLLECTION, 1, true),
       shown});
  const auto list = Collection::Create_collectionList();
  ASSERT_EQ(list.Size(), 2);
  EXPECT_EQ(list[0]->id_, 2);
  EXPECT_EQ(list[1]->id_, 4);
  // Found but not marked: counted, yet shown as not found.
  EXPECT_TRUE(Collection::Is_collectionCounted(*counted));
  EXPECT_FALSE(Collection::Is_collectionShown(*counted));
  // The reverse of item 2: its state is 0, but the mark is enough both to count and to show it.
  EXPECT_TRUE(Collection::Is_collectionCounted(*shown));
  EXPECT_TRUE(Collection::Is_collectionShown(*shown));
  EXPECT_EQ(Collection::Create_maskList().Size(), 2);

  const auto screen = Open(SubForm::TYPE_COLLECTION);
  ASSERT_TRUE(OnStack(screen));
  PressAndStep(Keys::KEY_LEFT);
  // Two items make one row, so left from cell 0 wraps to cell 5 and up stays there.
  EXPECT_EQ(screen->select_, 5);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(screen->select_, 5);
  EXPECT_EQ(screen->scrollValue_, 0);
  // Cell 5 lies beyond the two items, so select finds nothing there and must leave the screen
  // open.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(screen));
}

// No table is filled here. Open runs one frame and the extra step a second, by which time each of
// these screens must have closed itself.
TEST_F(RankUpScreensTest, EmptyListsCloseAtOnce) {
  for (const int type :
       {SubForm::TYPE_COLLECTION, SubForm::TYPE_TEMP_LIST, SubForm::TYPE_TEMP_LIST2}) {
    const auto screen = Open(type);
    Step(1);
    EXPECT_FALSE(OnStack(screen)) << type;
  }
}

TEST_F(RankUpScreensTest, BonusesComeInTheBuildingWindowsOrderAndTheKeyListWraps) {
  hub->specialConnerData_ =
      Array<Ref<SpecialConnerData>>({Bonus(0, 2), Bonus(1, 1), Bonus(2, 1), Bonus(3, 0)});
  const auto list = Collection::Create_specialConnerList();
  std::vector<int> ids;
  for (int i = 0; i < list.Size(); i++) ids.push_back(list[i]->id_);
  // Lowest drawing order first; bonuses 1 and 2 share order 1 and keep their table order.
  // Reversing equal ones would break the match with the building window.
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 0}));

  const auto screen = Open(SubForm::TYPE_TEMP_LIST2);
  ASSERT_TRUE(OnStack(screen));
  // Four bonuses, so up from the first goes to index 3, and down from there returns to 0.
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(screen->select_, 3);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(screen->select_, 0);
  // Opened over the key list, which is still on the stack; the next key goes to the upper form.
  const auto touchList = Open(SubForm::TYPE_TEMP_LIST);
  ASSERT_TRUE(OnStack(touchList));
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(touchList->select_, 1);
}

TEST_F(RankUpScreensTest, TheConditionsCloseAtTheTopRankAndARefusedRequestChangesNothing) {
  UserData& state = *UserData::GetInstance();
  // Rank 5 is the highest, so there are no terms to show and the screen closes by itself.
  state.Set_townRank(5);
  const auto top = Open(SubForm::TYPE_AS_RANKUP_TOWN);
  Step(1);
  EXPECT_FALSE(OnStack(top));

  state.Set_townRank(0);
  state.townPopuarPoint_ = 10;
  // One win is asked for and none is on record, so three of the four terms are met and the request
  // is refused.
  Terms(0, 1);
  const auto screen = Open(SubForm::TYPE_AS_RANKUP_TOWN);
  ASSERT_TRUE(OnStack(screen));
  // The terms take places 0 to 3 and the request button place 4, where the choice starts.
  EXPECT_EQ(screen->select_, 4);
  EXPECT_EQ(RankUp::Get_rankUpTermMetNum(), 3);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(screen));
  EXPECT_EQ(state.Get_townRank(), 0);
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW));
  // The choice wraps over all five places: down from the button goes to the first term, up returns
  // to the button, and up again reaches the last term.
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(screen->select_, 0);
  PressAndStep(Keys::KEY_UP);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(screen->select_, 3);
}

// One step below the top rank with all four terms met. The request only replaces the conditions
// screen with the ceremony; the rank, the party and the popups change when the ceremony closes.
// Raising the rank at the request would pass the early checks by, so it is read before and after.
TEST_F(RankUpScreensTest, AGrantedRequestOpensTheCeremonyWhichRaisesTheRankOnlyWhenClosed) {
  UserData& state = *UserData::GetInstance();
  state.Set_townRank(4);
  state.townPopuarPoint_ = 10;
  Terms(4, 0);
  auto party = MakeRef<ClubActivityData>();
  // The party starts with state 0 and flag 1 set, so that the checks after the rise can see both
  // change.
  party->state_ = 0;
  party->On_gameFlag(1);
  ClubActivityData::data_rankupParty = party;
  hub->clubActivityData_ = Array<Ref<ClubActivityData>>({party});
  // Thirty rows, so that the ids looked up at the end, 5 and 17, are in the table.
  hub->popupData_ = Array<Ref<PopupData>>(30);
  for (int id = 0; id < hub->popupData_.Length(); id++) {
    auto row = MakeRef<PopupData>();
    row->id_ = id;
    row->str_ = "<0>";
    row->dispTime_ = 40;
    hub->popupData_[id] = row;
  }
  auto onSale = MakeRef<TenantData>();
  // Sold from rank 5, so this kind is out of reach before the ceremony and comes on sale through
  // it.
  onSale->sellTownRank_ = 5;
  hub->tenantData_ = Array<Ref<TenantData>>({onSale});

  const auto screen = Open(SubForm::TYPE_AS_RANKUP_TOWN);
  ASSERT_EQ(RankUp::Get_rankUpTermMetNum(), 4);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(screen));
  ASSERT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW));
  // The ceremony is open, but the rank is still the old one.
  EXPECT_EQ(state.Get_townRank(), 4);
  const auto ceremony = Top();
  // Before frame 225 the select key does nothing.
  Step(200);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW));
  EXPECT_EQ(state.Get_townRank(), 4);
  // With the 200 frames and the two of the early press this makes 232, past the 225 that the key
  // has to wait for.
  Step(30);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW));
  EXPECT_EQ(state.Get_townRank(), 5);
  EXPECT_EQ(party->state_, 1);
  EXPECT_FALSE(party->Check_gameFlag(1));
  EXPECT_TRUE(party->IsNew());
  // Each popup must be there exactly once; a second rise or a repeated reward would show here as
  // 2.
  EXPECT_EQ(hub->GetExistPopupNum(5), 1);
  EXPECT_EQ(hub->GetExistPopupNum(17), 1);
  // A later conditions screen closes at once.
  const auto later = Open(SubForm::TYPE_AS_RANKUP_TOWN);
  // The rank is now 5, so the screen has no further rise to offer.
  Step(1);
  EXPECT_FALSE(OnStack(later));
}

// Unlike the request screen, select on this button asks for nothing. Three wins are required and
// none exist, yet the form closes and the rank stays 0.
TEST_F(RankUpScreensTest, TheNoticeClosesWithItsButtonWhateverTheTerms) {
  UserData::GetInstance()->Set_townRank(0);
  Terms(0, 3);
  const auto notice = Open(SubForm::TYPE_AS_RANKUP_TOWN_AUTO);
  ASSERT_TRUE(OnStack(notice));
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(notice->select_, 4);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(notice));
  EXPECT_EQ(UserData::GetInstance()->Get_townRank(), 0);
}

}  // namespace
}  // namespace test
