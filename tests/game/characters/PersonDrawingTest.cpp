#include <gtest/gtest.h>

#include "game/town/Group.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::Mapchip;

class PersonDrawingTest : public test::TownTest {
 protected:
  PersonDrawingTest() { MakeTown(6, 5, 1, 1, 4, 3); }
};

TEST_F(PersonDrawingTest, TheRingRaisesTheDepthAndAVenueOffTheTownGridAddsNothing) {
  hub.mapchipData_[ROW_PRACTICE]->onMapchipAddDepth_ = 7;
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_MATCHCHARA, 2, 2);
  wrestler->pos_.SetY(16);
  const int ground = wrestler->Get_drawDepth(16, false, false);
  // On the town screen: the ring layer, the tile's extra depth, and the ring's own offset.
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, false) - ground, 200 + 7 - 180);
  // A venue address that the town grid does not have, as during a match.
  wrestler->address_ = {40, -3};
  const int venueGround = wrestler->Get_drawDepth(16, false, true);
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, true) - venueGround, 200);
  // Standing below a raised surface gives the ground layer.
  wrestler->pos_.SetY(4);
  EXPECT_EQ(wrestler->Get_drawDepth(16, true, true), wrestler->Get_drawDepth(16, false, true));
}

TEST_F(PersonDrawingTest, AFollowerHidesOnlyCloseBehindAHiddenLeader) {
  const Ref<Character2> leader = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Ref<Character2> follower = Person(Character2::OBJTYPE_GUEST, 2, 2);
  const Ref<Group> group = Group::Generate_group(Vector<Ref<Character2>>{leader, follower});
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  leader->On_gameFlag(Character2::GAMEFLAG_NOTDISP);
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  follower->Add_commandFollow(false, Character2::FOLLOWPATTERN_GUEST_GROUP, -1);
  EXPECT_FALSE(follower->Is_drawAble_checkGroupLeader());
  follower->pos_.SetX(follower->pos_.GetX() + 100);
  EXPECT_TRUE(follower->Is_drawAble_checkGroupLeader());
  leader->group_ = nullptr;
  follower->group_ = nullptr;
  group->memberList_.Clear();
}

}  // namespace
