#include <gtest/gtest.h>

#include "game/match/ActionData.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::game::Character2;

class PersonActionStartTest : public test::TownTest {
 protected:
  PersonActionStartTest() {
    MakeTown(4, 4, 0, 0, 3, 3);
    // Move 5: a pose that is no attack, no stance, no run and no lock-up; moves cost 50.
    Array<Ref<ActionData>> moves(6);
    for (int i = 0; i < 5; i++) moves[i] = hub.actionData_[i];
    moves[5] = MakeRef<ActionData>();
    moves[5]->id_ = 5;
    hub.actionData_ = moves;
    // One step of 10 frames for two performers.
    for (const auto& move : hub.actionData_) {
      move->decreStamina_ = 50;
      move->paramI_[ActionData::PARAMI_ANIMENUM] = 1;
      move->paramI_[ActionData::PARAMI_CHARANUM] = 2;
      move->Proc_updateParamAry();
      move->common_animeTime_[0] = 10;
    }
  }
  static int Stamina(const Character2& person) {
    return person.paramI_[Character2::PARAMI_STAMINA_VALUE];
  }
};

TEST_F(PersonActionStartTest, APoseRepeatedBackToBackCostsOnceAndAnAttackEveryTime) {
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 1, 1);
  const int full = Stamina(*wrestler);
  wrestler->Start_anime(5, 0);
  wrestler->Start_anime(5, 0);
  EXPECT_EQ(Stamina(*wrestler), full - 50);
  EXPECT_EQ(wrestler->attackDataList_.Size(), 2);
  wrestler->Start_anime(0, 0);
  wrestler->Start_anime(0, 0);
  EXPECT_EQ(Stamina(*wrestler), full - 150);
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_STARTANIME_CNT], 4);
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID], 0);
  // A stance leaves no attack record; the second performer pays nothing.
  wrestler->Start_anime(ActionData::data_stance->id_, 0);
  EXPECT_EQ(wrestler->attackDataList_.Size(), 4);
  const int before = Stamina(*wrestler);
  wrestler->Start_anime(0, 1);
  EXPECT_EQ(Stamina(*wrestler), before);
  EXPECT_EQ(wrestler->attackDataList_.LastElement()[1], 1);
}

}  // namespace
