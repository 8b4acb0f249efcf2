#include <gtest/gtest.h>

#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::game::Character2;
using quilmar::game::Mapchip;

class PersonOrderTest : public test::TownTest {
 protected:
  // Practice ground in columns 1 to 4 and rows 1 to 3; column 0 is outside.
  PersonOrderTest() { MakeTown(6, 5, 1, 1, 4, 3); }
};

TEST_F(PersonOrderTest, APersonWhereNoneMayStandWalksToTheNearestPracticeTile) {
  Tile(0, 2)->Change_routeState(Mapchip::ROUTESTATE_NOTIN);
  struct Case {
    float x, z;
    int goalX, goalZ;
  };
  // Candidates in order (1, 3), (1, 2), (1, 1): the first when it is among the nearest, else the
  // last of the nearest.
  const Case cases[] = {{60, 250, 150, 250}, {50, 300, 150, 350}, {50, 200, 150, 150}};
  for (const Case& c : cases) {
    const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 0, 2);
    guest->pos_.Set(c.x, 0, c.z);
    guest->Proc_modifyPos(false);
    guest->Proc_modifyPos(false);
    ASSERT_EQ(Codes(*guest), (std::vector<int>{Character2::SCR_MOVE_GOALPOS})) << c.z;
    EXPECT_EQ(guest->script_[0][1], c.goalX) << c.z;
    EXPECT_EQ(guest->script_[0][2], c.goalZ) << c.z;
    EXPECT_EQ(guest->script_[0][3], 500);
  }
}

TEST_F(PersonOrderTest, APersonWhoMayStandWhereItIsIsLeftAlone) {
  // In the practice area; on plain ground outside it; with no practice tile beside it.
  const Ref<Character2> inside = Person(Character2::OBJTYPE_GUEST, 2, 2);
  Tile(2, 2)->Change_routeState(Mapchip::ROUTESTATE_NOTIN);
  const Ref<Character2> onPlain = Person(Character2::OBJTYPE_GUEST, 0, 2);
  Tile(5, 4)->Change_routeState(Mapchip::ROUTESTATE_NOTPASS);
  Tile(4, 3)->Change_routeState(Mapchip::ROUTESTATE_NOTPASS);
  const Ref<Character2> cornered = Person(Character2::OBJTYPE_GUEST, 5, 4);
  for (const auto& person : {inside, onPlain, cornered}) {
    person->Proc_modifyPos(false);
    EXPECT_TRUE(person->script_.IsEmpty());
  }
  EXPECT_TRUE(cornered->Is_moveable4Direct());
  Tile(4, 4)->Change_routeState(Mapchip::ROUTESTATE_NOTIN);
  Tile(5, 3)->Change_routeState(Mapchip::ROUTESTATE_NOTPASS);
  EXPECT_FALSE(cornered->Is_moveable4Direct());
  EXPECT_TRUE(onPlain->Is_moveable4Direct());
}

}  // namespace
