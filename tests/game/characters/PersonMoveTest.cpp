/*
 * Checks a person's walking speed, single movement steps, sprite set counters and the airship's
 * landing sequence. Each test calls the movement methods directly on one person, without queued
 * commands.
 */
#include <gtest/gtest.h>

#include "game/characters/Character2.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using quilmar::game::Character2;

class PersonMoveTest : public test::RowsTest {
 protected:
  PersonMoveTest() {
    LoadPeople({PersonRow(0)});
    Character2::Setting();
    person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_CHARA, 0, 0, 0);
  }
  Ref<Character2> person;
};

TEST_F(PersonMoveTest, WalkingSpeedFollowsTheEvaluation) {
  const struct {
    int eva;
    float speed;
  } cases[] = {{0, 0.4f}, {250, 4.2f}, {500, 8}, {750, 16}, {1000, 24}, {2000, 24}};
  // The speed rises evenly from 0.4 at 0 to 8 at 500, so 250 gives 4.2, then to 24 at 1000, so 750
  // gives 16. Above 1000 it stays at 24.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(person->Get_baseMoveSpeed(c.eva), c.speed) << c.eva;
  // Below 500 the closing-time rule asks the game state.
  TakeErrors();
  person->On_gameFlag2(Character2::GAMEFLAG2_TITLEANIME_ANIMAL);
  EXPECT_FLOAT_EQ(person->Get_baseMoveSpeed(1000), 1);
}

TEST_F(PersonMoveTest, AStepLandsOnANearGoalOnlyWhenAskedToStop) {
  person->pos_.Set(100, 0, 100);
  person->v_.Set(9, 9, 9);
  person->Move({100, 0, 100}, 500, true);
  EXPECT_EQ(person->v_.GetX(), 9);  // no distance, no change at all

  // The goal is 5 away and a step at 500 is 8 long. Asked to stop, the person lands on 105 and
  // keeps its old velocity; otherwise it overshoots to 108.
  person->Move({105, 0, 100}, 500, true);
  EXPECT_EQ(person->pos_.GetX(), 105);
  EXPECT_EQ(person->v_.GetX(), 9);

  person->pos_.Set(100, 0, 100);
  person->Move({105, 0, 100}, 500, false);
  EXPECT_FLOAT_EQ(person->pos_.GetX(), 108);
  EXPECT_FLOAT_EQ(person->v_.GetX(), 8);
  EXPECT_EQ(person->pos_.GetY(), 0);

  person->On_flag(Character2::FLG_MOVESTOP);
  person->Move({300, 0, 100}, 500, false);
  person->Move_practice({300, 0, 100}, 500, false);
  EXPECT_FLOAT_EQ(person->pos_.GetX(), 108);
}

TEST_F(PersonMoveTest, SpriteSetCountersRestartAsTheSetChanges) {
  person->paramI_[Character2::PARAMI_SEBCNT] = 5;
  person->paramI_[Character2::PARAMI_SEBCNT2] = 5;
  person->Change_seb(2);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_SEB], 2);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_SEBCNT2], 0);
  person->paramI_[Character2::PARAMI_SEBCNT] = 5;
  person->paramI_[Character2::PARAMI_SEBCNT2] = 5;
  // Setting the same set again restarts only the first counter; the second restarts when the set
  // really changes.
  person->Change_seb(2);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_SEBCNT], 0);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_SEBCNT2], 5);
  EXPECT_TRUE(person->Check_gameFlag(Character2::GAMEFLAG_FACE_SMILE | Character2::GAMEFLAG_ANIME));
}

// An airship with no route left comes down from 88 to 58 after a short wait, stands for 80 frames,
// climbs back and leaves: 1 + 10 + 20 + 80 + 20 + 1 frames in all.
TEST_F(PersonMoveTest, AnAirshipLandsWaitsAndLeaves) {
  person->paramI_[Character2::PARAMI_DATAID] = Character2::VEHICLEID_AIRSHIP;
  person->paramI_[Character2::PARAMI_NODE_ROUTEINDEX] = 0;
  int frames = 0;
  float lowest = 1000;
  while (!person->Update_vehicle_airship() && frames < 1000) {
    frames++;
    lowest = std::min(lowest, person->pos_.GetY());
  }
  // The call that returns true ends the loop uncounted, hence the plus one: 131 counted frames and
  // the last make 132.
  EXPECT_EQ(frames + 1, 132);
  EXPECT_FLOAT_EQ(lowest, 58);
  EXPECT_FLOAT_EQ(person->pos_.GetY(), 88);
}

}  // namespace
