/*
 * Places facilities, appearance points and persons in a small town and checks which tile
 * `Decide_nextMapchip` picks as the next destination. The go type selects the kind of choice,
 * while a person's role, role step and debts can steer a free one. Which facility counts as cook
 * table or register depends on the static rows `data_cookTable` and `data_regi`, so a test sets
 * them before it asks. An empty result means that there is nowhere to go.
 */
#include <gtest/gtest.h>

#include "game/screens/GameForm.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::data::TenantData;
using quilmar::game::Character2;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;

class PersonDestinationTest : public test::TownTest {
 protected:
  // The practice ground spans columns 0 to 7 and rows 0 to 5, which is the whole 8 by 6 grid, so
  // every tile used below lies inside it.
  PersonDestinationTest() { MakeTown(8, 6, 0, 0, 7, 5); }
};

TEST_F(PersonDestinationTest, ACookTakesTheFirstNearestCookTableOrElseTheLastOfTheNearest) {
  struct Case {
    std::vector<int> distances;
    int chosen;
  };
  // The first table wins if it is among the nearest; otherwise the last of the nearest does. In
  // {3, 1, 2, 1} the nearest are tables 1 and 3 and the first is not among them, so 3 is chosen.
  const Case cases[] = {{{1, 1, 2}, 0}, {{2, 1, 1}, 2}, {{1, 2, 1}, 0}, {{3, 1, 2, 1}, 3}};
  for (const Case& c : cases) {
    // Tables of the previous case would otherwise stay in the list and shift the order that
    // decides between equal distances.
    state.tenantList_.Clear();
    const Ref<TenantData> cookRow = Row();
    TenantData::data_cookTable = cookRow;
    // Cook tables in list order, each with its base the given distance from the cook at (0, 0).
    std::vector<Ref<Tenant>> tables;
    for (size_t i = 0; i < c.distances.size(); i++) {
      tables.push_back(Build(cookRow, {{static_cast<int>(i) + 1, 5}}));
      // The distance is taken to the base address and not to the tile in row 5, so each case can
      // set it freely; the tile returned is still the table's own.
      tables.back()->baseAddress_ = {0, c.distances[i]};
    }
    const Ref<Character2> cook = Person(Character2::OBJTYPE_CHARA, 0, 0);
    cook->paramI_[Character2::PARAMI_ROLE_ID] = Character2::ROLEID_COOK;
    cook->paramI_[Character2::PARAMI_ROLE_STEP] = Character2::ROLESTEP_COOK_MOVE_COOKTABLE;
    const Ptr<Mapchip> tile = cook->Decide_nextMapchip(Character2::GOTYPE_FREE);
    const Ref<Tenant> chosen = tables[static_cast<size_t>(c.chosen)];
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile.get(), chosen->mapchips_[0].get());
    // A role choice is recorded on both sides: the cook keeps the table, and the table keeps the
    // cook as the one heading for it and in its role list.
    EXPECT_EQ(cook->go_useTenant_.get(), chosen.get());
    EXPECT_EQ(cook->roleTenant_.get(), chosen.get());
    EXPECT_EQ(chosen->Get_go_useChara().get(), cook.get());
    EXPECT_EQ(chosen->roleCharaList_.Size(), 1);
  }
}

TEST_F(PersonDestinationTest, TheFacilityUnderfootIsNoCandidateButForTheRegister) {
  const Ref<TenantData> shop =
      Row(TenantData::ROLE_TENANT, TenantData::SPPROCTYPE_USE_FREEOK_GUEST);
  const Ref<Tenant> here = Build(shop, {{2, 2}});
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  EXPECT_FALSE(guest->Decide_nextMapchip(Character2::GOTYPE_FREE));
  const Ref<Tenant> other = Build(shop, {{5, 4}});
  EXPECT_EQ(guest->Decide_nextMapchip(Character2::GOTYPE_FREE).get(), Tile(5, 4).get());
  // Standing on the register keeps it among the candidates.
  TenantData::data_regi = shop;
  // Out of the choice while in the build state, the other facility leaves the one underfoot as the
  // only candidate.
  other->state_ = Tenant::STATE_BUILD;
  EXPECT_EQ(guest->Decide_nextMapchip(Character2::GOTYPE_FREE).get(), Tile(2, 2).get());
  // A free choice is no role choice: nobody is told that the guest heads for it.
  EXPECT_FALSE(here->Get_go_useChara());
}

TEST_F(PersonDestinationTest, PracticeRingsAreNoDestinationForGuestsNorForALonePromotion) {
  // The row is open to guests and wrestlers alike, and the ring is recruiting below, so the
  // refusals come from the rules for rings and not from a missing permission.
  const Ref<TenantData> ringRow =
      Row(TenantData::ROLE_TENANT, TenantData::SPPROCTYPE_PRACTICE_RING |
                                       TenantData::SPPROCTYPE_USE_FREEOK_GUEST |
                                       TenantData::SPPROCTYPE_USE_FREEOK_CHARA);
  const Ref<Tenant> ring = Build(ringRow, {{5, 3}, {6, 3}, {5, 4}, {6, 4}});
  ring->Change_ringState(Tenant::RINGSTATE_RECRUIT);
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 1, 1);
  EXPECT_FALSE(guest->Decide_nextMapchip(Character2::GOTYPE_FREE));
  EXPECT_TRUE(Character2::moveAble_elseTenantList_.IsEmpty());
  state.memberPlayerDataList_.Clear();
  // A single member makes this a promotion of one, for which the ring must not even enter the
  // candidate list.
  state.memberPlayerDataList_.Add(hub.characterData_[0]);
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 1, 1);
  EXPECT_FALSE(wrestler->Decide_nextMapchip(Character2::GOTYPE_FREE));
  EXPECT_TRUE(Character2::moveAble_elseTenantList_.IsEmpty());
  state.memberPlayerDataList_.Clear();
}

TEST_F(PersonDestinationTest, AGuestGoesHomeToAnotherAppearancePointThanTheOneItStandsOn) {
  hub.map_->appearPoint2_.Add({0, 3});
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 0, 3);
  // With one point, that same point.
  EXPECT_EQ(guest->Decide_nextMapchip(Character2::GOTYPE_GOHOME).get(), Tile(0, 3).get());
  hub.map_->appearPoint2_.Add({7, 1});
  // Asked several times, because a single right answer could be luck if both points were still in
  // the choice.
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(guest->Decide_nextMapchip(Character2::GOTYPE_GOHOME).get(), Tile(7, 1).get());
  }
  // A passenger looks for a point more than four tiles away.
  const Ref<Character2> passenger = Person(Character2::OBJTYPE_GUEST, 4, 1);
  // From (4, 1) the points (7, 1) and (4, 4) are each 3 tiles away, while (0, 3) is 4 columns and
  // 2 rows off, so it is the only one far enough.
  hub.map_->appearPoint2_.Add({4, 4});
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(passenger->Decide_nextMapchip(Character2::GOTYPE_PASSENGER).get(), Tile(0, 3).get());
  }
  // Without any point there is no way home.
  hub.map_->appearPoint2_.Clear();
  EXPECT_FALSE(guest->Decide_nextMapchip(Character2::GOTYPE_GOHOME));
}

TEST_F(PersonDestinationTest, AShoppingGuestGoesHomeAfterClosingByWayOfTheRegisterIfItOwes) {
  hub.map_->appearPoint2_.Add({7, 0});
  const Ref<TenantData> regiRow = Row();
  TenantData::data_regi = regiRow;
  Build(regiRow, {{3, 3}});
  // Three hours before closing a guest with a use behind it always heads home.
  SetClock(quilmar::form::GameForm::TIME_STORE_CLOSE * 60 - 100);
  // The clock stands 100 minutes before closing, within the three hours. A guest owing nothing
  // goes straight to the appearance point (7, 0); one owing 300 is sent to the register at (3, 3)
  // first, and its role step changes with it.
  for (const int owes : {0, 300}) {
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 1, 1);
    guest->paramI_[Character2::PARAMI_ROLE_ID] = Character2::ROLEID_GUEST;
    guest->usePlaceNum_[Character2::USEPLACE_TENANT] = 3;
    guest->Add_tenantUse_buyMoney(owes);
    const Ptr<Mapchip> tile = guest->Decide_nextMapchip(Character2::GOTYPE_FREE);
    EXPECT_EQ(tile.get(), owes == 0 ? Tile(7, 0).get() : Tile(3, 3).get()) << owes;
    EXPECT_EQ(guest->Get_roleStep(),
              owes == 0 ? Character2::ROLESTEP_GUEST_BUY : Character2::ROLESTEP_GUEST_REGI);
  }
  // Without a use it does not head home by this rule.
  const Ref<Character2> fresh = Person(Character2::OBJTYPE_GUEST, 1, 1);
  EXPECT_FALSE(fresh->Check_return_useTenant());
}

TEST_F(PersonDestinationTest, AFreeChoiceNeedsAFacilityOpenToThePersonsKind) {
  Build(Row(TenantData::ROLE_TENANT, TenantData::SPPROCTYPE_USE_FREEOK_GUEST), {{3, 3}});
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 1, 1);
  EXPECT_FALSE(wrestler->Decide_nextMapchip(Character2::GOTYPE_FREE));
  Build(Row(TenantData::ROLE_TENANT, TenantData::SPPROCTYPE_USE_FREEOK_CHARA), {{6, 2}});
  EXPECT_EQ(wrestler->Decide_nextMapchip(Character2::GOTYPE_FREE).get(), Tile(6, 2).get());
  // A closed or unusable facility is passed over.
  state.tenantList_[1]->state_ = Tenant::STATE_BUILD;
  // The facility at (3, 3) is still usable, but it is open to guests only, so nothing is left for
  // the wrestler.
  EXPECT_FALSE(wrestler->Decide_nextMapchip(Character2::GOTYPE_FREE));
}

}  // namespace
