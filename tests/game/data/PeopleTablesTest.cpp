/*
 * Feeds small tab-separated rows into the game's tables and checks the rules that items,
 * activities, surrounding areas, business actions and rank terms build on them. A test loads its
 * rows into the shared hub, runs a table's static setup or a row's NewGame where the rule depends
 * on it, then changes item, person or player state and compares results. The hub, the player state
 * and some static pointers are visible to more than one class under test, so several tests end by
 * putting back what they set there.
 */
#include <gtest/gtest.h>

#include "Rows.h"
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

class PeopleTablesTest : public test::RowsTest {
 protected:
  // An activity row of 34 cells.
  static String Activity(int id, int bits, int listing, int procId) {
    // The arguments land in cells 0, 3, 7 and 9, counted from 0; the other cells stay the same, so
    // a difference between two activities in a test comes from these four.
    return String(
        std::to_string(id) + "\tact\t10\t" + std::to_string(bits) + "\t-1\t-1\t-1\t" +
        std::to_string(listing) + "\t1\t" + std::to_string(procId) +
        "\t0\t0\t0\t0\t0\t0\t100\t50\t0\t0&1\t0&0\t\t0\t0&1\t0&0\t0\t100\t\t\t\t0\t\t\t1");
  }
  static String Area(int id, const std::string& guests, int flag = 0) {
    // In the cell "100&50" the first number is the first bonus threshold and the second is how
    // much the step grows from one threshold to the next.
    return String(std::to_string(id) + "\tarea\t0\t0\t0\t" + guests + "\t\t100&50\t\t0,0\t\t\t" +
                  std::to_string(flag));
  }
};

TEST_F(PeopleTablesTest, FindingTheLastMaskRunsTheCollectionEventOnce) {
  // The cape's bit counts towards the collection as the mask's does. The last row has the mask bit
  // plus another, and that extra bit keeps it out of what the collection needs: the event is
  // expected while this row is still unfound.
  const Array<String> rows{ItemRow(0, "rice", 0, "0&0&0"), ItemRow(1, "mask", 512, "12&0&0"),
                           ItemRow(2, "cape", 2048, "0&0&0"),
                           ItemRow(3, "odd", 512 | 524288, "0&0&0")};
  LoadTable(rows, hub.itemData_, "item.txt");
  for (const auto& item : hub.itemData_) item->NewGame();
  // Every event exists and none has run.
  hub.eventData_ = decltype(hub.eventData_)(440);
  for (int id = 0; id < 440; id++) {
    hub.eventData_[id] = MakeRef<EventData>(String(std::to_string(id) + "\tevent\t0\t0,0\t"));
  }
  hub.eventNum_ = Array<int>(440);
  auto mascot = MakeRef<TenantData>();
  hub.tenantData_ = decltype(hub.tenantData_){mascot};
  // This static pointer outlives the test, so it is set back to null at the end.
  TenantData::data_pivra = mascot;
  // One of the two needed items is not enough; the event is expected with the second, after the
  // cape changes state.
  hub.itemData_[1]->ChangeState(1);
  EXPECT_FALSE(hub.CheckAlreadyEvent(quilmar::rows::EVENT_COLLECTION_COMPLETE));
  hub.itemData_[2]->ChangeState(1);
  TakeErrors();  // The event's texts ask for the promotion's name, which may not be there yet.
  EXPECT_TRUE(hub.CheckAlreadyEvent(quilmar::rows::EVENT_COLLECTION_COMPLETE));
  // Finding one more item that carries the mask bit must not start the event again, so its count
  // stays at 1.
  hub.itemData_[3]->ChangeState(1);
  EXPECT_EQ(hub.eventNum_[quilmar::rows::EVENT_COLLECTION_COMPLETE], 1);
  TenantData::data_pivra = nullptr;
}

TEST_F(PeopleTablesTest, MatchBonusKeepsMasksForRivalsAboveTheFirst) {
  const Array<String> rows{ItemRow(0, "rice", 0, "0&0&0"), ItemRow(1, "mask", 512, "12&0&0"),
                           ItemRow(2, "letter", 1024, "0&0&0")};
  LoadTable(rows, hub.itemData_, "item.txt");
  // The mask has the larger bonus value, 50 against 10, so it would be the likely pick if this
  // rival did not rule it out.
  hub.itemData_[1]->matchBonus_ = {50, 0};
  hub.itemData_[2]->matchBonus_ = {10, 0};
  ItemData::Setting();
  auto rival = MakeRef<OrganizationData>();
  rival->id_ = 1;
  // Fifty picks make it very unlikely that a mask left among the candidates goes unnoticed by
  // chance.
  for (int i = 0; i < 50; i++) {
    const auto picked = ItemData::Get_matchBonusItem(500, rival);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id_, 2);
  }
  // With the letter at 0 just the mask has a bonus value, and the result is empty rather than the
  // mask. Setting is not run again, so the pick has to read the current values.
  hub.itemData_[2]->matchBonus_ = {0, 0};
  EXPECT_FALSE(ItemData::Get_matchBonusItem(500, rival));
}

TEST_F(PeopleTablesTest, ActivityApplicantsAndCosts) {
  LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2), PersonRow(3)});
  LoadTable(Array<String>{Activity(0, 0, 0, 1), Activity(1, 16, 0, 0), Activity(2, 0, 1, 0)},
            hub.clubActivityData_, "clubActivityData.txt");
  // Setting finds the welcome party among the loaded rows; here that is row 1, the one with 16 in
  // its bits cell. It therefore has to follow LoadTable.
  ClubActivityData::Setting();
  for (const auto& activity : hub.clubActivityData_) activity->NewGame();
  EXPECT_EQ(hub.clubActivityData_[0]->Get_cost(3), 160);
  EXPECT_EQ(ClubActivityData::data_newArrivalWelcomeParty.get(), hub.clubActivityData_[1].get());

  const Vector<Ptr<ClubActivityData>> offered{hub.clubActivityData_[0], hub.clubActivityData_[1],
                                              hub.clubActivityData_[2]};
  // The promotion has no members yet, so a draw must leave each list empty instead of failing.
  ClubActivityData::Draw_applicantList(offered);
  for (const auto& activity : hub.clubActivityData_) EXPECT_EQ(activity->applicantList_.Size(), 0);

  for (int i = 0; i < 4; i++) state.memberPlayerDataList_.AddElement(hub.characterData_[i]);
  // Marks person 2 as the new hire whom the welcome party should put first.
  Person(2).paramI_[CharacterData::PARAMI_EMPLOY_STATE] = 1;
  ClubActivityData::Draw_applicantList(Vector<Ptr<ClubActivityData>>::CopyOf(offered));
  // The one-time activity takes three of the four in the first pass; the welcome party takes
  // the new hire first.
  EXPECT_EQ(hub.clubActivityData_[0]->applicantList_.Size(), 3);
  const auto party = hub.clubActivityData_[1]->applicantList_;
  // The party may end up with nobody, as the draw leaves that open; the order is checked just when
  // someone applied.
  if (party.Size() > 0) {
    EXPECT_EQ(party.ElementAt(0).get(), &Person(2));
  }
  state.memberPlayerDataList_.RemoveAllElements();
}

TEST_F(PeopleTablesTest, AreaThresholdsWindowGuestsAndBusFares) {
  LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2), PersonRow(3), PersonRow(4)});
  LoadTable(Array<String>{Area(0, "1&2&3&4"), Area(1, "1&2&3"), Area(2, "1&2&3"), Area(3, "1&2&3"),
                          Area(4, "1&2&3")},
            hub.surroundAreaData_, "surroundAreaData.txt");
  SurroundAreaData& area = *hub.surroundAreaData_[0];
  area.NewGame();
  // The thresholds add up growing steps from "100&50": 100, then 100 + 150 = 250, then 250 + 200 =
  // 450.
  EXPECT_EQ(area.Get_niceBonusTermValue(0), 100);
  EXPECT_EQ(area.Get_niceBonusTermValue(1), 250);
  EXPECT_EQ(area.Get_niceBonusTermValue(2), 450);
  // Parameters 2 to 4 hold the three window guests, which start as the first three ids of the
  // guest cell.
  EXPECT_EQ(area.paramI_[2], 1);
  EXPECT_EQ(area.paramI_[4], 3);
  Person(3).ChangeState(1);
  Person(4).ChangeState(1);
  // Guests whose state was changed to 1 move to the front, here 3 and 4, and the first of the
  // others, 1, fills the third place.
  area.Set_window3Chara();
  EXPECT_EQ((std::vector<int>{area.paramI_[2], area.paramI_[3], area.paramI_[4]}),
            (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(area.Get_busSearviecCost(), 300);
  hub.surroundAreaData_[4]->paramI_[SurroundAreaData::PARAMI_NICEBONUS_NUM] = 2;
  EXPECT_EQ(hub.surroundAreaData_[4]->Get_busSearviecCost(), 13000);

  LoadTable(Array<String>{String("0\tbus\t0\t0\t4\t0\t0\t0\t1\t1\t1\t\t0\t0\t0\t0\t\t0")},
            hub.businessActionData_, "businessActionData.txt");
  for (const auto& row : hub.surroundAreaData_) row->Init();
  // With no area in state 1 there is no fare to quote, which the cost reports as -1. Once area 1
  // is in that state, the action takes its cost from that area.
  EXPECT_EQ(hub.businessActionData_[0]->Get_cost(), -1);
  hub.surroundAreaData_[1]->state_ = 1;
  EXPECT_EQ(hub.businessActionData_[0]->Get_cost(),
            hub.surroundAreaData_[1]->Get_busSearviecCost());
  hub.businessActionData_[0]->Add_haveNum(2);
  // Taking 5 after adding 2 must stop at 0 instead of leaving a negative count.
  hub.businessActionData_[0]->Add_haveNum(-5);
  EXPECT_EQ(hub.businessActionData_[0]->Get_haveNum(), 0);
}

TEST_F(PeopleTablesTest, RankTermsNeedFourMetTerms) {
  LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2), PersonRow(3), PersonRow(4), PersonRow(5)});
  // Types and values pair up by position. Row 0 lists three terms, while row 1 repeats the term of
  // type 5 to reach four.
  LoadTable(Array<String>{String("0\tF\t0\t0\t0&5&9\t1000&6&10\t\t\t1"),
                          String("1\tE\t0\t1\t0&5&9&5\t1000&6&10&6\t\t\t0")},
            hub.rankUpTermData_, "rankUpTerm.txt");
  // Six members, 1000 popularity and 10 wins meet each listed value exactly, so reaching a value
  // is enough. Row 0 still fails, because three met terms are too few.
  for (int i = 0; i < 6; i++) state.memberPlayerDataList_.AddElement(hub.characterData_[i]);
  state.townPopuarPoint_ = 1000;
  state.paramI_[quilmar::game::UserData::PARAMI_MATCH_WINNUM] = 10;
  EXPECT_FALSE(RankUpTermData::ChRankUpTerm(0, false));
  EXPECT_TRUE(RankUpTermData::ChRankUpTerm(1, false));
  state.townPopuarPoint_ = 999;
  EXPECT_FALSE(RankUpTermData::ChRankUpTerm(1, false));
  // The check leaves its result and measured value for each term in static arrays, so they are
  // read right after the call that filled them. One point short, 999 against 1000, fails term 0.
  EXPECT_FALSE(RankUpTermData::rankUpTerm_ch[0]);
  EXPECT_EQ(RankUpTermData::rankUpTerm_value[0], 999);
  // An index past the two loaded rows answers false instead of reading outside the table.
  EXPECT_FALSE(RankUpTermData::ChRankUpTerm(5, false));
  EXPECT_EQ(RankUpTermData::Get_popularTermMax(), 1000);
  hub.rankUpTermData_[0]->NewGame();
  EXPECT_TRUE(hub.rankUpTermData_[0]->new_);
  state.memberPlayerDataList_.RemoveAllElements();
}

}  // namespace
