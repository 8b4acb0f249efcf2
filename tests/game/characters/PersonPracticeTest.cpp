/*
 * Drives a single Character2 step by step, without a game loop, through walking, ring practice,
 * experience gain, the touch balloon and its attached sprites. The fixture loads two people rows
 * and binds the person to them. Each test then writes the fields a step reads, calls the step and
 * checks the fields it left behind. Some inputs and results are statics that outlive a test, such
 * as the random generator, the list of gains and the current move row.
 */
#include <gtest/gtest.h>

#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/town/GameUtil.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using pivra::morla::m3d4::util3d::Vector3D;
using quilmar::data::CharacterData;
using quilmar::game::ActionInfo;
using quilmar::game::Character2;
using quilmar::game::GameUtil;

class PersonPracticeTest : public test::RowsTest {
 protected:
  // The rows are loaded and the hub is pointed at the state before Init_param ties the person to
  // row 1. That is why the tests read the person's values through Person(1).
  PersonPracticeTest() {
    LoadPeople({PersonRow(0), PersonRow(1)});
    hub.udat_ = &state;
    Character2::Setting();
    person = MakeRef<Character2>();
    person->Init_param(Character2::OBJTYPE_CHARA, 0, 1, 0);
  }
  Ref<Character2> person;
};

// Facing 0 is +z, 1 is +x, 2 is -z and 3 is -x. A step along two axes fits two facings: the
// current one stays if it is one of them, otherwise the one a quarter turn away wins. For example
// (1, -1) fits 1 and 2, so 0 becomes 1 and 3 becomes 2. No movement keeps the facing.
TEST_F(PersonPracticeTest, TheWalkingDirectionFollowsTheScreenMovement) {
  // Steps in global units and the facing before and after.
  const struct {
    float dx, dz;
    int before, after;
  } cases[] = {{0, 1, 2, 0},   {1, 0, 0, 1},   {0, -1, 0, 2},  {-1, 0, 1, 3},  // the four diagonals
               {1, -1, 0, 1},  {1, -1, 3, 2},  {1, -1, 1, 1},  {1, -1, 2, 2},  // straight down
               {-1, 1, 1, 0},  {-1, 1, 2, 3},  {-1, 1, 0, 0},                  // straight up
               {1, 1, 3, 0},   {1, 1, 2, 1},   {1, 1, 0, 0},                   // straight right
               {-1, -1, 0, 3}, {-1, -1, 1, 2}, {-1, -1, 3, 3},                 // straight left
               {0, 0, 2, 2}};
  for (const auto& c : cases) {
    person->Change_direct(c.before);
    // With the old position at zero, the new position is the step itself.
    person->old_pos_.Set(0, 0, 0);
    person->pos_.Set(c.dx, 0, c.dz);
    person->Update_moveDirect();
    EXPECT_EQ(person->Get_direct(), c.after) << c.dx << "," << c.dz << " from " << c.before;
  }
}

// Four of the six entries count: {0, 1} is a received move and move 4 is no attack. At most 4 * 3
// = 12 points land on one parameter, halved to 6. A lone point would halve to 0 in whole numbers,
// yet must still give 1.
TEST_F(PersonPracticeTest, BoutGainsMergeKeepTheirOrderAndNeverVanishToZero) {
  // Moves 0 and 3 are blows, 1 a throw, 2 an air move, 4 no attack.
  for (int seed = 1; seed <= 40; seed++) {
    GameUtil::random.SetSeed(seed);
    person->paramUpActionDataList_.Clear();
    for (const auto& [move, actor] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {4, 0}}) {
      person->paramUpActionDataList_.Add(Array<int>{move, actor});
    }
    person->ParamUp_afterPracticeRing();
    TakeErrors();  // the rising marks are drawn by parts not built here
    const Vector<Array<int>>& gains = Character2::work_pupRingParamList;
    for (int i = 0; i < gains.Size(); i++) {
      // Four moves of 1 to 3 points, halved with no facility around: 1 to 6 points.
      EXPECT_GE(gains[i][1], 1) << seed;
      EXPECT_LE(gains[i][1], 6) << seed;
      if (i > 0) {
        // Strictly falling parameter ids prove both the order and the merging, since a repeated id
        // would fail too.
        EXPECT_GT(gains[i - 1][0], gains[i][0]) << seed;
      }
    }
    EXPECT_TRUE(person->paramUpActionDataList_.IsEmpty());
  }
}

// Neither entry earns points, so the record keeps both of them, whereas a bout with gains empties
// it.
TEST_F(PersonPracticeTest, ABoutOfReceivedMovesOnlyGainsNothingAndKeepsItsRecord) {
  person->paramUpActionDataList_.Add(Array<int>{0, 1});
  person->paramUpActionDataList_.Add(Array<int>{4, 0});
  const int hp = Person(1).param_[CharacterData::PARAMID_HP];
  person->ParamUp_afterPracticeRing();
  EXPECT_TRUE(Character2::work_pupRingParamList.IsEmpty());
  EXPECT_EQ(person->paramUpActionDataList_.Size(), 2);
  EXPECT_EQ(Person(1).param_[CharacterData::PARAMID_HP], hp);
}

TEST_F(PersonPracticeTest, TheExperienceAnimationGrantsTheWholeAmountOverItsStates) {
  person->poolParamI_[Character2::POOLPARAMI_GETEXP_ADDEXP] = 45;
  person->poolParamI_[Character2::POOLPARAMI_GETEXP_ADDEXP_REST] = 45;
  person->poolParamI_[Character2::POOLPARAMI_GETEXP_FIRST_WAIT] = 2;
  person->Change_addExpState(Character2::GETEXP_STATE_01_NOTDISPWAIT);
  const int exp = Person(1).Get_exp();
  const int lv = Person(1).Get_lv();
  int frames = 0;
  // The limit of 200 makes a state that never returns to 0 fail the frame count instead of hanging
  // the test.
  while (person->poolParamI_[Character2::POOLPARAMI_GETEXP_STATE] != 0 && frames < 200) {
    person->Update_addExp();
    frames++;
  }
  // 2 + 5 + 1 + 20 + 30 + 15 frames.
  EXPECT_EQ(frames, 73);
  EXPECT_EQ(person->poolParamI_[Character2::POOLPARAMI_GETEXP_ADDEXP_REST], 0);
  // The plain sum is compared only when the level is unchanged; the rest counter at 0 shows in
  // either case that the amount was used up.
  if (Person(1).Get_lv() == lv) {
    EXPECT_EQ(Person(1).Get_exp(), exp + 45);
  }
  TakeErrors();  // a level-up's camera effect comes from parts not built here
}

TEST_F(PersonPracticeTest, LeavingARingEndsInAChangeOfClothesAndGuestsStay) {
  quilmar::data::ActionData::data_move = hub.actionData_[0];
  person->Test_downPracticeRing();
  TakeErrors();  // the node route comes from parts not built here
  // This must stop the test on failure, because the last element is read next.
  ASSERT_FALSE(person->planningActionInfoList_.IsEmpty());
  const auto last = person->planningActionInfoList_.LastElement();
  EXPECT_EQ(last->Get_actionType(), ActionInfo::ACTIONTYPE_CHANGE_CLOTHES);
  EXPECT_EQ(last->Get_directType(), -1);

  auto guest = MakeRef<Character2>();
  guest->Init_param(Character2::OBJTYPE_CHARA, 1, 0, 0);
  guest->Set_objType(Character2::OBJTYPE_GUEST);
  guest->Test_downPracticeRing();
  EXPECT_TRUE(guest->planningActionInfoList_.IsEmpty());
}

TEST_F(PersonPracticeTest, TheTouchBalloonWaitRunsOutAndFriendPointsAfterAnimalPointsOverlap) {
  person->Change_touchFukidashi_state(Character2::TOUCHFUKIDASHI_STATE_DRAW_ANIMALPOINT);
  person->Change_touchFukidashi_state(Character2::TOUCHFUKIDASHI_STATE_DRAW_FRIENDPOINT);
  EXPECT_TRUE(person->Check_gameFlag2(Character2::GAMEFLAG2_TOUCHFUKIDASHI_ANIMALPOINT_OVERLAP));
  person->Change_touchFukidashi_state(Character2::TOUCHFUKIDASHI_STATE_WAIT);
  // Set after the change to the wait state, so the count is 3 whatever that change stored. Two
  // updates keep the wait; the third ends it and clears the overlap flag.
  person->paramI_[Character2::PARAMI_TOUCNFUKIDASHI_TIME] = 3;
  for (int i = 0; i < 2; i++) person->Update_touchFukidashi();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_TOUCNFUKIDASHI_STATE],
            Character2::TOUCHFUKIDASHI_STATE_WAIT);
  person->Update_touchFukidashi();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_TOUCNFUKIDASHI_STATE],
            Character2::TOUCHFUKIDASHI_STATE_NONE);
  EXPECT_FALSE(person->Check_gameFlag2(Character2::GAMEFLAG2_TOUCHFUKIDASHI_ANIMALPOINT_OVERLAP));
}

// The list holds fork, fork, pan, fork. The update reaches the last fork at index 3 but leaves the
// pan's 1 at index 2. Removing the forks leaves the pan alone, recognised by its alpha of 9.
TEST_F(PersonPracticeTest, ToolSpritesOfAKindAreChangedAndRemovedTogether) {
  person->Regist_optionDraw(Character2::OPTIONDRAW_ID_EAT_FORK, true, 1, 2, 0, 3, 7, 7, 0, 255);
  person->Regist_optionDraw(Character2::OPTIONDRAW_ID_EAT_FORK, false, 1, 2, 0, 3, 7, 7, 0, 255);
  person->Regist_optionDraw(Character2::OPTIONDRAW_ID_COOK_FLYPAN, true, 0, 0, 0, 0, 5, 5, 1, 9);
  person->Regist_optionDraw(Character2::OPTIONDRAW_ID_EAT_FORK, true, 1, 2, 0, 3, 7, 7, 0, 255);
  person->Proc_updateOptionDraw(Character2::OPTIONDRAW_ID_EAT_FORK, Character2::OPTIONDRAW_IDX_SEBF,
                                4);
  EXPECT_EQ(person->optionDrawList_[3][Character2::OPTIONDRAW_IDX_SEBF], 4);
  EXPECT_EQ(person->optionDrawList_[2][Character2::OPTIONDRAW_IDX_SEBF], 1);
  person->Remove_optionDraw(Character2::OPTIONDRAW_ID_EAT_FORK);
  ASSERT_EQ(person->optionDrawList_.Size(), 1);
  EXPECT_EQ(person->optionDrawList_[0][Character2::OPTIONDRAW_IDX_ALPHA], 9);

  // A face lasts 60 updates: it is still there after 59, and the next one resets it to 0.
  person->Regist_faceFlag(Character2::GAMEFLAG_FACE_SMILE);
  for (int i = 0; i < 59; i++) person->Update_faceFlag();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_FACEFLAG_ID], Character2::GAMEFLAG_FACE_SMILE);
  person->Update_faceFlag();
  EXPECT_EQ(person->paramI_[Character2::PARAMI_FACEFLAG_ID], 0);
}

}  // namespace
