#include <gtest/gtest.h>

#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/town/Group.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::data::TenantData;
using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::Tenant;

class PersonOutingTest : public test::TownTest {
 protected:
  PersonOutingTest() { MakeTown(6, 5, 1, 1, 4, 3); }

  // A route of the tile's centre nodes along the given tiles, walked up to the last node, whose
  // goal slot names the last tile and no facility.
  static void RouteEndingAt(Character2& person, std::initializer_list<FixedArray<int, 2>> tiles,
                            const Array<Array<Ref<quilmar::game::Mapchip>>>& grid) {
    person.nodeList_.Clear();
    for (const auto& at : tiles) person.nodeList_.Add(grid[at[1]][at[0]]->routeNodeAry_[4]);
    person.paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = person.nodeList_.Size() - 1;
    const auto& last = *(tiles.end() - 1);
    const Array<int>& slot = person.Get_useTenantAry(Character2::USEPLACE_TENANT);
    slot[Character2::USETENANT_AX] = last[0];
    slot[Character2::USETENANT_AY] = last[1];
    slot[Character2::USETENANT_DATAID] = -1;
    slot[Character2::USETENANT_OBJID] = -1;
  }

  ~PersonOutingTest() override {
    using quilmar::data::ActionData;
    ActionData::data_move = nullptr;
    ActionData::data_cheer = nullptr;
    ActionData::data_practice_cheer = nullptr;
  }

  // A practice ring over the tiles (2, 1) to (3, 2), with the moves of walking and cheering that
  // its users play, which the test's end takes back.
  Ref<Tenant> BuildPracticeRing() {
    using quilmar::data::ActionData;
    ActionData::data_move = hub.actionData_[0];
    ActionData::data_cheer = hub.actionData_[1];
    ActionData::data_practice_cheer = hub.actionData_[2];
    return Build(Row(TenantData::ROLE_TENANT, TenantData::SPPROCTYPE_PRACTICE_RING),
                 {{2, 1}, {3, 1}, {2, 2}, {3, 2}});
  }
};

TEST_F(PersonOutingTest, AWalkBackIntoTheMapAimsAtTheNearestTileCentre) {
  struct Case {
    int x, y;
    int goalX, goalZ;
  };
  // Off one edge or off a corner, the address is pulled into the map on both axes.
  const Case cases[] = {{-2, 2, 50, 250}, {7, 1, 550, 150}, {3, -1, 350, 50},
                        {2, 9, 250, 450}, {-3, 8, 50, 450}, {9, -4, 550, 50}};
  for (const Case& c : cases) {
    const Ref<Character2> person = Person(Character2::OBJTYPE_GUEST, c.x, c.y);
    person->Add_commandWait(5, 1);
    person->Set_moveToInMap();
    ASSERT_EQ(person->script_.Size(), 2) << c.x << "," << c.y;
    const Array<int> walk = person->script_[0];
    EXPECT_EQ(walk[0], Character2::SCR_MOVE_GOALPOS);
    EXPECT_EQ(walk[1], c.goalX) << c.x << "," << c.y;
    EXPECT_EQ(walk[2], c.goalZ) << c.x << "," << c.y;
    EXPECT_EQ(walk[3], 500);
    EXPECT_EQ(person->insertScriptIndex_, -1);
  }
  const Ref<Character2> inside = Person(Character2::OBJTYPE_GUEST, 0, 4);
  inside->Set_moveToInMap();
  EXPECT_TRUE(inside->script_.IsEmpty());
}

TEST_F(PersonOutingTest, GoingHomeOnAnAppearancePointOnlyMarksTheRemoval) {
  hub.map_->appearPoint2_.Add({0, 2});
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 0, 2);
  guest->Add_commandWait(5, 1);
  guest->pos_.SetY(12);
  guest->GoHome();
  EXPECT_TRUE(guest->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE));
  EXPECT_FALSE(guest->Check_flag(Character2::FLG_GOHOME));
  EXPECT_EQ(guest->pos_.GetY(), 12);
  EXPECT_EQ(guest->script_.Size(), 1);
}

TEST_F(PersonOutingTest, TheWayToTheEntranceIsSearchedOnceAndThenTakenFromTheCache) {
  Map::autoDoorList_.Add({4, 2, 0, 0});
  // The centre nodes of row 2 linked from column 1 to column 4.
  for (int x = 1; x < 4; x++) {
    Tile(x, 2)->routeNodeAry_[4]->passList_.Add(Tile(x + 1, 2)->routeNodeAry_[4]);
    Tile(x, 2)->routeNodeAry_[4]->isPassAble_ = true;
  }
  for (int pass = 0; pass < 2; pass++) {
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 1, 2);
    guest->reserve_useTenant_ = Build(Row(), {{0, 4}});
    ASSERT_TRUE(guest->Set_goTenant(Character2::GOTYPE_GO_ENTRANCE)) << pass;
    ASSERT_EQ(guest->nodeList_.Size(), 4) << pass;
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(guest->nodeList_[i].get(), Tile(i + 1, 2)->routeNodeAry_[4].get()) << pass;
    }
    EXPECT_EQ(guest->paramI_[Character2::PARAMI_NODE_ROUTEINDEX], 0);
    const Array<int>& slot = guest->Get_useTenantAry(Character2::USEPLACE_TENANT);
    EXPECT_EQ(slot[Character2::USETENANT_AX], 4);
    EXPECT_EQ(slot[Character2::USETENANT_AY], 2);
    EXPECT_EQ(slot[Character2::USETENANT_DATAID], -1);
    EXPECT_FALSE(guest->reserve_useTenant_);
    EXPECT_EQ(hub.map_->guestRouteCacheList.Size(), 1);
  }
  // With no entrance there is nowhere to go.
  Map::autoDoorList_.Clear();
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 1, 2);
  EXPECT_FALSE(guest->Set_goTenant(Character2::GOTYPE_GO_ENTRANCE));
}

TEST_F(PersonOutingTest, AGuestAlreadyAtTheEntranceFindsItEveryTime) {
  // A route of the start node alone is not cached: reusing it would leave no node reached.
  Map::autoDoorList_.Add({3, 2, 0, 0});
  Tile(3, 2)->routeNodeAry_[4]->isPassAble_ = true;
  for (int pass = 0; pass < 2; pass++) {
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 3, 2);
    guest->reserve_useTenant_ = Build(Row(), {{0, 4}});
    ASSERT_TRUE(guest->Set_goTenant(Character2::GOTYPE_GO_ENTRANCE)) << pass;
    ASSERT_EQ(guest->nodeList_.Size(), 1) << pass;
    EXPECT_EQ(guest->nodeList_[0].get(), Tile(3, 2)->routeNodeAry_[4].get()) << pass;
    EXPECT_EQ(hub.map_->guestRouteCacheList.Size(), 0) << pass;
  }
}

TEST_F(PersonOutingTest, ADestinationWhoseRouteCannotBeSetIsNotTaken) {
  // The entrance tile has lost its nodes: the cached route cannot be worked out for it.
  Map::autoDoorList_.Add({5, 2, 0, 0});
  Tile(2, 2)->routeNodeAry_[4]->passList_.Add(Tile(3, 2)->routeNodeAry_[4]);
  Tile(2, 2)->routeNodeAry_[4]->isPassAble_ = true;
  Tile(5, 2)->routeNodeAry_ = nullptr;
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Array<int> before = guest->Get_useTenantAry(Character2::USEPLACE_TENANT).Clone();
  guest->reserve_useTenant_ = Build(Row(), {{4, 3}});
  EXPECT_FALSE(guest->Set_goTenant(Character2::GOTYPE_GO_ENTRANCE));
  ExpectError("RouteSearchMain_astar_node");
  ExpectError("goal.state = 4");
  EXPECT_TRUE(guest->Get_useTenantAry(Character2::USEPLACE_TENANT).SameElements(before));
  EXPECT_TRUE(guest->reserve_useTenant_);
}

TEST_F(PersonOutingTest, AnExitWalksFiftyUnitsPastTheEdgeOfItsTile) {
  struct Case {
    int x, y;
    int goalX, goalZ;
  };
  // The column rule comes first, so a corner leaves sideways.
  const Case cases[] = {{0, 2, 0, 250},   {4, 2, 500, 250}, {2, 0, 250, 0},
                        {2, 3, 250, 400}, {0, 0, 0, 50},    {2, 2, 250, 250}};
  for (const Case& c : cases) {
    hub.map_->appearPoint2_.Clear();
    hub.map_->appearPoint2_.Add({c.x, c.y});
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, c.x, c.y);
    RouteEndingAt(*guest, {{c.x, c.y}}, hub.mapchip_);
    guest->Proc_moveRoute();
    EXPECT_EQ(Codes(*guest),
              (std::vector<int>{Character2::SCR_MOVE_GOALPOS, Character2::SCR_RETURN_TOWN}))
        << c.x << "," << c.y;
    EXPECT_EQ(guest->script_[0][1], c.goalX) << c.x << "," << c.y;
    EXPECT_EQ(guest->script_[0][2], c.goalZ) << c.x << "," << c.y;
  }
}

TEST_F(PersonOutingTest, OnlyTheLeaderAndItsFollowersLeaveAndTheLeaderAloneReturns) {
  hub.map_->appearPoint2_.Add({0, 2});
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST, 0, 2);
  const Ref<Character2> follower = Person(Character2::OBJTYPE_GUEST, 1, 2);
  const Ref<Character2> straggler = Person(Character2::OBJTYPE_GUEST, 1, 3);
  const Ref<Group> group =
      Group::Generate_group(Vector<Ref<Character2>>{leader, follower, straggler});
  follower->Add_commandFollow(false, Character2::FOLLOWPATTERN_GUEST_GROUP, -1);
  straggler->Add_commandWait(30, 1);
  RouteEndingAt(*leader, {{1, 2}, {0, 2}}, hub.mapchip_);
  leader->Proc_moveRoute();
  const std::vector<int> exit{Character2::SCR_MOVE_GOALPOS, Character2::SCR_GAMEFLAG_ON,
                              Character2::SCR_FOLLOW_WAIT};
  std::vector<int> leaderExit = exit;
  leaderExit.push_back(Character2::SCR_RETURN_TOWN);
  EXPECT_EQ(Codes(*leader), leaderExit);
  EXPECT_EQ(Codes(*follower), exit);
  EXPECT_EQ(Codes(*straggler), (std::vector<int>{Character2::SCR_WAIT}));
  for (const auto& member : {leader, follower}) member->group_ = nullptr;
  group->memberList_.Clear();
  straggler->group_ = nullptr;
}

TEST_F(PersonOutingTest, TheEntranceHandsAGuestOnByItsRouteInfo) {
  Map::autoDoorList_.Add({3, 2, 0, 0});
  struct Case {
    int routeInfo;
    std::vector<int> codes;
    int goType;
    int next;
  };
  const Case cases[] = {
      {Character2::ROUTEINFO_OUT_TO_ENTRANCE, {Character2::SCR_GOTENANT}, 0, 1},
      {Character2::ROUTEINFO_ENTRANCE_TO_IN, {Character2::SCR_GOTENANT}, 1, 2},
      {Character2::ROUTEINFO_ENTRANCE_TO_OUT, {}, -1, 2},
  };
  for (const Case& c : cases) {
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 3, 2);
    guest->Change_routeInfo(c.routeInfo);
    RouteEndingAt(*guest, {{2, 2}, {3, 2}}, hub.mapchip_);
    guest->Proc_moveRoute();
    EXPECT_EQ(Codes(*guest), c.codes) << c.routeInfo;
    if (c.goType != -1) {
      EXPECT_EQ(guest->script_[0][1], c.goType);
    }
    EXPECT_EQ(guest->Get_routeInfo(), c.next);
  }
}

TEST_F(PersonOutingTest, ARouteIndexPastTheEndTakesNoStep) {
  // The route ends on the goal tile, the person has not reached it, the index has run past the
  // end after the last node was passed.
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  RouteEndingAt(*guest, {{2, 2}, {3, 2}}, hub.mapchip_);
  guest->paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 2;
  guest->pos_.Set(260, 0, 250);
  EXPECT_FALSE(guest->Proc_moveRoute());
  EXPECT_EQ(guest->pos_.GetX(), 260);
  EXPECT_TRUE(guest->script_.IsEmpty());
  EXPECT_TRUE(guest->Check_gameFlag(Character2::GAMEFLAG_ANIME));
}

TEST_F(PersonOutingTest, AFollowerClosesInAtHalfAgainItsLeadersSpeed) {
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST, 0, 0);
  const Ref<Character2> follower = Person(Character2::OBJTYPE_GUEST, 0, 0);
  leader->pos_.Set(300, 0, 0);
  leader->Change_direct(1);
  leader->paramI_[Character2::PARAMI_EVA_MOVESPEED] = 500;
  follower->pos_.Set(0, 5, 0);
  // Far off: 8 units a frame times 1.5, straight at the point 30 behind the leader.
  auto next =
      follower->Get_followPos(leader, follower, false, Character2::FOLLOWPATTERN_GUEST_GROUP);
  EXPECT_FLOAT_EQ(next.GetX(), 12);
  EXPECT_EQ(next.GetZ(), 0);
  EXPECT_EQ(next.GetY(), 0);
  EXPECT_EQ(follower->paramI_[Character2::PARAMI_EVA_MOVESPEED], 500);
  // Within 30 the follower stays; with no distance it takes the leader's place.
  follower->pos_.Set(280, 5, 10);
  next = follower->Get_followPos(leader, follower, false, Character2::FOLLOWPATTERN_GUEST_GROUP);
  EXPECT_EQ(next.GetX(), 280);
  EXPECT_EQ(next.GetY(), 5);
  next = follower->Get_followPos(leader, follower, true, Character2::FOLLOWPATTERN_GUEST_GROUP);
  EXPECT_EQ(next.GetX(), 300);
  // Close to the point behind, the step shrinks with the distance left.
  follower->pos_.Set(250, 0, 0);
  next = follower->Get_followPos(leader, follower, false, Character2::FOLLOWPATTERN_GUEST_GROUP);
  EXPECT_FLOAT_EQ(next.GetX(), 250 + 12 * 20.0f / 30);
}

TEST_F(PersonOutingTest, AWrestlerWhoseRouteEntersAPracticeRingClimbsIntoIt) {
  const Ref<Tenant> ring = BuildPracticeRing();
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 1, 2);
  wrestler->Change_direct(1);
  wrestler->v_.Set(5, 0, 5);
  wrestler->nodeList_.Add(Tile(1, 2)->routeNodeAry_[4]);
  wrestler->nodeList_.Add(Tile(2, 2)->routeNodeAry_[3]);
  wrestler->paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 1;
  wrestler->Check_upPracticeRing();
  using C = Character2;
  EXPECT_EQ(Codes(*wrestler),
            (std::vector<int>{C::SCR_WAIT, C::SCR_CHANGE_DIRECT, C::SCR_WAIT_SEBSTOP,
                              C::SCR_CHANGE_DIRECT, C::SCR_WAIT_SEBSTOP, C::SCR_CHANGE_DIRECT,
                              C::SCR_WAIT_SEBSTOP, C::SCR_CHANGE_DIRECT, C::SCR_WAIT_SEBSTOP,
                              C::SCR_GAMEFLAG_ON3, C::SCR_CHANGE_SEB, C::SCR_WAIT}));
  // It turns round once, from the facing before the trip.
  std::vector<int> turns;
  std::vector<int> poses;
  for (int i = 1; i <= 7; i += 2) {
    turns.push_back(wrestler->script_[i][1]);
    poses.push_back(wrestler->script_[i + 1][2]);
  }
  EXPECT_EQ(turns, (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(poses, (std::vector<int>{2, 2, 1, 1}));
  EXPECT_EQ(wrestler->v_.GetX(), 0);
  EXPECT_EQ(wrestler->practiceRingTenant_.get(), ring.get());
  // The entry is the node before the ring; the route ends at the centre of the nearest ring tile.
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PRACTICERING_NODE_ID], 4);
  ASSERT_FALSE(wrestler->nodeList_.IsEmpty());
  EXPECT_EQ(wrestler->nodeList_.LastElement().get(), Tile(2, 2)->routeNodeAry_[4].get());
  ASSERT_EQ(wrestler->planningActionInfoList_.Size(), wrestler->nodeList_.Size());
  const auto last = wrestler->planningActionInfoList_.LastElement();
  EXPECT_TRUE(last->Check_gameFlag(quilmar::game::ActionInfo::GAMEFLAG_FINISH_STOP));
  EXPECT_EQ(last->paramI_[quilmar::game::ActionInfo::PARAMI_SET_GOALDIRECT], 1);
  EXPECT_EQ(last->Get_speedEva(), 300);
  // The trip is taken once: with commands queued the next node is not tested again.
  wrestler->Check_upPracticeRing();
  EXPECT_EQ(wrestler->script_.Size(), 12);
  wrestler->planningActionInfoList_.Clear();
}

// Two wrestlers who climb into a practice ring from one tile, as they come in side by side after
// a match day, do not end in one place: the second, once through the ropes at the nearest tile,
// walks on to the free tile nearest to it. One who stands in the ring keeps his tile too; once
// the ring has no other user, the nearest tile is free again.
TEST_F(PersonOutingTest, WrestlersClimbingIntoAPracticeRingTogetherWalkToTilesOfTheirOwn) {
  const Ref<Tenant> ring = BuildPracticeRing();
  const auto climbIn = [&](int x, int y) {
    const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, x, y);
    wrestler->nodeList_.Add(Tile(x, y)->routeNodeAry_[4]);
    wrestler->nodeList_.Add(Tile(x + 1, y)->routeNodeAry_[3]);
    wrestler->paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 1;
    ring->tenantUserList_.Add(wrestler);
    wrestler->Check_upPracticeRing();
    EXPECT_FALSE(wrestler->nodeList_.IsEmpty());
    // Each node of the route is a planned step, the last one ending the walk.
    EXPECT_EQ(wrestler->planningActionInfoList_.Size(), wrestler->nodeList_.Size());
    return wrestler;
  };
  const auto centre = [&](int x, int y) { return Tile(x, y)->routeNodeAry_[4].get(); };
  const auto goal = [](const Ref<Character2>& wrestler) {
    return wrestler->nodeList_.IsEmpty() ? nullptr : wrestler->nodeList_.LastElement().get();
  };
  const Ref<Character2> first = climbIn(1, 2);
  const Ref<Character2> second = climbIn(1, 2);
  EXPECT_EQ(goal(first), centre(2, 2));
  // (2, 1) and (3, 2) are both next to (2, 2): the ring's first tile of the two.
  EXPECT_EQ(goal(second), centre(2, 1));
  ASSERT_GE(second->nodeList_.Size(), 2);
  EXPECT_EQ(second->nodeList_[second->nodeList_.Size() - 2].get(), centre(2, 2));
  const auto last = second->planningActionInfoList_.LastElement();
  EXPECT_TRUE(last->Check_gameFlag(quilmar::game::ActionInfo::GAMEFLAG_FINISH_STOP));
  EXPECT_FALSE(
      second->planningActionInfoList_[second->planningActionInfoList_.Size() - 2]->Check_gameFlag(
          quilmar::game::ActionInfo::GAMEFLAG_FINISH_STOP));
  // The first has arrived and stands at his tile's centre, his route walked.
  Place(*first, 2, 2);
  first->nodeList_.Clear();
  ring->tenantUserList_.Remove(second);
  const Ref<Character2> third = climbIn(1, 2);
  EXPECT_EQ(goal(third), centre(2, 1));
  // Alone in the ring, the nearest tile is his.
  ring->tenantUserList_.Remove(first);
  ring->tenantUserList_.Remove(third);
  const Ref<Character2> fourth = climbIn(1, 2);
  EXPECT_EQ(goal(fourth), centre(2, 2));
  for (const auto& wrestler : {first, second, third, fourth}) {
    wrestler->planningActionInfoList_.Clear();
  }
  ring->tenantUserList_.Clear();
}

TEST_F(PersonOutingTest, ArrivingAtTheRegisteredFacilityQueuesTheVisitAndAReplacedOneSendsHome) {
  const Ref<Tenant> shop = Build(Row(TenantData::ROLE_TENANT), {{3, 2}});
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 3, 2);
  RouteEndingAt(*guest, {{2, 2}, {3, 2}}, hub.mapchip_);
  guest->Set_charaUseTenant(Tile(3, 2), Character2::USEPLACE_TENANT);
  guest->Proc_moveRoute();
  EXPECT_EQ(Codes(*guest),
            (std::vector<int>{Character2::SCR_TENANT_ORDER, Character2::SCR_TENANT_IN,
                              Character2::SCR_TENANT_USE}));
  EXPECT_EQ(guest->usePlaceNum_[Character2::USEPLACE_TENANT], 1);
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_GOTENANT_PONIT], 10);
  EXPECT_EQ(guest->lastUseTenant_objId_, shop->Get_objId());
  // The facility on the goal tile is no longer the one the person set out for.
  const Ref<Character2> late = Person(Character2::OBJTYPE_GUEST, 3, 2);
  RouteEndingAt(*late, {{2, 2}, {3, 2}}, hub.mapchip_);
  late->Set_charaUseTenant(Tile(3, 2), Character2::USEPLACE_TENANT);
  shop->Set_objId(9);
  late->Proc_moveRoute();
  EXPECT_TRUE(late->Check_flag(Character2::FLG_GOHOME));
  EXPECT_EQ(late->Get_state(), Character2::STATE_GOHOME);
  EXPECT_EQ(Codes(*late), (std::vector<int>{Character2::SCR_GOTENANT}));
  EXPECT_EQ(late->usePlaceNum_[Character2::USEPLACE_TENANT], 0);
}

TEST_F(PersonOutingTest, AGuestGoingHomeFromTheLineOfARegisterLeavesTheLine) {
  const Ref<TenantData> regiRow = Row();
  regiRow->mapchipDataId_ = Array<int>{ROW_PLAIN};
  TenantData::data_regi = regiRow;
  const Ref<Tenant> regi = Build(regiRow, {{2, 1}});
  // Whether it came to pay or, still buying, came to the register as to any facility that guests
  // use, a guest that gives up waits on a spot of the line, a tile of no facility.
  for (const int step : {Character2::ROLESTEP_GUEST_BUY, Character2::ROLESTEP_GUEST_REGI}) {
    regi->tenantUserList_.Clear();
    regi->orderPlayerList_.Clear();
    const Ref<Character2> first = Person(Character2::OBJTYPE_GUEST, 2, 2);
    const Ref<Character2> second = Person(Character2::OBJTYPE_GUEST, 2, 3);
    for (const Ref<Character2>& guest : {first, second}) {
      guest->paramI_[Character2::PARAMI_ROLE_ID] = Character2::ROLEID_GUEST;
      guest->paramI_[Character2::PARAMI_ROLE_STEP] = step;
      // No cashier yet: both wait.
      EXPECT_FALSE(guest->Proc_tenantOrder_regi(regi)) << step;
    }
    ASSERT_EQ(regi->orderPlayerList_.Size(), 2) << step;
    first->GoHome();
    ASSERT_EQ(regi->orderPlayerList_.Size(), 1) << step;
    EXPECT_EQ(regi->orderPlayerList_[0], second) << step;
    // With a cashier at the register, the guest behind is served next.
    regi->tenantUserList_.Add(Person(Character2::OBJTYPE_CHARA, 2, 1));
    EXPECT_TRUE(second->Proc_tenantOrder_regi(regi)) << step;
    EXPECT_TRUE(regi->orderPlayerList_.IsEmpty()) << step;
    EXPECT_EQ(regi->tenantUserList_.Size(), 2) << step;
  }
}

}  // namespace
