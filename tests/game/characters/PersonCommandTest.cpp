/*
 * Queues commands on one person and runs `Script()` frame by frame to check how the two command
 * queues, `script_` and `script2_`, are worked off. The tests cover which commands end within a
 * frame, which hold their queue, and where the builders put new entries. Each test has a fresh
 * person from the fixture with empty queues. A test either calls `Script()` and looks at what is
 * left, or counts frames with `FramesUntilEmpty`.
 */
#include <gtest/gtest.h>

#include "game/characters/Character2.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using quilmar::game::Character2;
using Command = quilmar::game::Command;

class PersonCommandTest : public test::RowsTest {
 protected:
  PersonCommandTest() {
    LoadPeople({PersonRow(0)});
    // The persons' link to the hub is set at boot; every test has a hub of its own.
    Character2::Setting();
    person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_CHARA, 0, 0, 0);
  }
  // Runs frames until the first queue is empty; the number of frames, at most `limit`.
  int FramesUntilEmpty(int limit) {
    // Frames count from 1, so a queue that empties in the first `Script()` gives 1. The result -1
    // means a command was still queued after `limit` frames.
    for (int frame = 1; frame <= limit; frame++) {
      person->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
      person->Script();
      if (person->script_.IsEmpty()) return frame;
    }
    return -1;
  }
  Ref<Character2> person;
};

TEST_F(PersonCommandTest, FinishedCommandsLetTheNextOnesRunInTheSameFrame) {
  person->On_gameFlag(Character2::GAMEFLAG_FACE_SMILE);
  person->Add_commandWait(1, 1);
  person->Add_commandGameFlagOff(Character2::GAMEFLAG_FACE_SMILE);
  person->Add_commandJump(10, 4);
  person->Script();
  EXPECT_FALSE(person->Check_gameFlag(Character2::GAMEFLAG_FACE_SMILE));
  // The one-frame wait and the flag change both ended in this single call, so only the jump, which
  // needs 4 frames, is left.
  ASSERT_EQ(person->script_.Size(), 1);
  EXPECT_EQ(person->script_[0][1], 1);  // the jump took its first step
  EXPECT_GT(person->pos_.GetY(), 0);
}

TEST_F(PersonCommandTest, AWaitEndsInItsLastFrameAndAHiddenWaitHidesEveryFrame) {
  const struct {
    int frames;
    int ends;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {120, 120}};
  // A wait of 0 still costs the frame it is reached in, so 0 and 1 both give 1; from there the
  // result equals the wait, 120 giving 120.
  for (const auto& c : cases) {
    person->ClearScript();
    person->Add_commandWait(c.frames, 1);
    EXPECT_EQ(FramesUntilEmpty(200), c.ends) << c.frames;
  }
  person->Add_commandWait(3, 0);
  for (int frame = 0; frame < 3; frame++) {
    // Cleared before every frame so that the check below sees what this frame's `Script()` set,
    // not a flag left over from the frame before.
    person->Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
    person->Script();
    EXPECT_TRUE(person->Check_gameFlag(Character2::GAMEFLAG_NOTDISP)) << frame;
  }
  EXPECT_TRUE(person->script_.IsEmpty());
}

TEST_F(PersonCommandTest, AHeldFirstQueueDoesNotStopTheSecond) {
  // The walk cannot arrive in one frame, so it stays at the head of the first queue and the sleep
  // flag behind it must remain unset.
  person->script_.Add(Array<int>{Character2::SCR_MOVE_ADDRESS, 1, 1, 500});
  person->script2_.Add(Array<int>{Character2::SCR_GAMEFLAG_ON, Character2::GAMEFLAG_AURA});
  person->script_.Add(Array<int>{Character2::SCR_GAMEFLAG_ON, Character2::GAMEFLAG_SLEEP});
  person->Script();
  EXPECT_TRUE(person->Check_gameFlag(Character2::GAMEFLAG_AURA));
  EXPECT_FALSE(person->Check_gameFlag(Character2::GAMEFLAG_SLEEP));
  EXPECT_EQ(person->script_.Size(), 2);
  EXPECT_TRUE(person->script2_.IsEmpty());
  // A code beyond the table holds its queue as well; skipped codes leave without running.
  person->ClearScript();
  person->script_.Add(Array<int>{Character2::SCR_GOOUTTOWN});
  person->script_.Add(Array<int>{Character2::SCR_MAX + 3});
  person->Script();
  ASSERT_EQ(person->script_.Size(), 1);
  EXPECT_EQ(person->script_[0][0], Character2::SCR_MAX + 3);
}

TEST_F(PersonCommandTest, BuildersInsertInOrderAtTheIndexAndOtherwiseAppend) {
  person->Add_commandFlag(1);
  // The index moves on with each insertion: 2 goes in at 0, 3 at 1 and 4 at 2, which leaves it at
  // 3, just before the 1 queued earlier. Without that step the three would end up in reverse
  // order.
  person->insertScriptIndex_ = 0;
  person->Add_commandFlag(2);
  person->Add_commandFlag(3);
  person->Add_commandFlag(4);
  EXPECT_EQ(person->insertScriptIndex_, 3);
  // With -1 the builders append again, so 5 lands behind the 1.
  person->insertScriptIndex_ = -1;
  person->Add_commandFlag(5);
  std::vector<int> order;
  for (int i = 0; i < person->script_.Size(); i++) order.push_back(person->script_[i][1]);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 1, 5}));
  // A queue index that names no queue stores nothing.
  person->ClearScript();
  person->Set_scriptIndex(2);
  person->Add_commandFlag(1);
  EXPECT_TRUE(person->script_.IsEmpty());
  EXPECT_TRUE(person->script2_.IsEmpty());
}

TEST_F(PersonCommandTest, CountedCommandsEndWhenTheirCounterReachesTheTime) {
  person->Add_commandAirWait(3);
  EXPECT_EQ(FramesUntilEmpty(10), 3);
  person->Add_commandJump(20, 5);
  EXPECT_EQ(FramesUntilEmpty(10), 5);
  // The last argument is the time in frames. At its end the person stands exactly on the second
  // position, with the height back at 0.
  person->Add_commandMoveJump({0, 0, 0}, {100, 0, 40}, 30, 4);
  EXPECT_EQ(FramesUntilEmpty(10), 4);
  EXPECT_EQ(person->pos_.GetX(), 100);
  EXPECT_EQ(person->pos_.GetZ(), 40);
  EXPECT_EQ(person->pos_.GetY(), 0);
}

TEST_F(PersonCommandTest, ATenantUseCommandEndsInTheFrameItIsReached) {
  // The wait ends in frame 2 and the use command is reached and finished in that same frame, so no
  // third frame is needed.
  person->Add_commandWait(2, 1);
  person->AddScript_tenant_use();
  EXPECT_EQ(FramesUntilEmpty(5), 2);
}

TEST_F(PersonCommandTest, DirectionAndLookingAwayCommands) {
  person->Add_commandChangeDirect(2, false);
  // With true the person keeps facing 2, and the new direction 3 is only stored in the parameter.
  // Ending the looking away, further down, makes it face 3.
  person->Add_commandChangeDirect(3, true);
  person->Script();
  EXPECT_EQ(person->Get_direct(), 2);
  EXPECT_EQ(person->paramI_[Character2::PARAMI_NOTCHANGEDIRECT_CNT], 3);
  EXPECT_TRUE(person->Check_gameFlag(Character2::GAMEFLAG_DIRECT_LOOKINGAWAY));
  person->Add_commandOffDirectLookingAway();
  person->Script();
  EXPECT_EQ(person->Get_direct(), 3);
  EXPECT_FALSE(person->Check_gameFlag(Character2::GAMEFLAG_DIRECT_LOOKINGAWAY));
}

}  // namespace
