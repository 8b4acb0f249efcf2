#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/data/character/CharacterData.h"
#include "game/data/story/FukidashiData.h"
#include "tests/game/characters/TownFixture.h"

namespace {

using quilmar::data::CharaFukidashiData;
using quilmar::game::Character2;

class PersonEffectTest : public test::TownTest {
 protected:
  PersonEffectTest() {
    MakeTown(6, 5, 1, 1, 4, 3);
    // Every balloon row shows whenever asked.
    for (const auto& row : hub.charaFukidashiData_) row->dispRate_ = 1000;
  }
  static std::vector<int> Kinds(const Character2& person) {
    std::vector<int> kinds;
    for (int i = 0; i < person.effect_.Size(); i++) kinds.push_back(person.effect_[i][0]);
    return kinds;
  }
};

TEST_F(PersonEffectTest, ARecoveryMovesNothingDuringItsWaitThenRisesToItsGoal) {
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 2, 2);
  auto& row = *wrestler->Get_characterData();
  const int max = row.Get_gameHpMax();
  ASSERT_GE(max, 100);
  row.Set_gameHp(0, 50);
  wrestler->paramI_[Character2::PARAMI_PHYSICAL_NOW] = 50;
  // What an earlier recovery left behind.
  wrestler->paramI_[Character2::PARAMI_PHYSICAL_EFF_START] = 90;
  wrestler->paramI_[Character2::PARAMI_PHYSICAL_EFF_GOAL] = 95;
  wrestler->Add_effectAnime(Character2::EFF_RECOVER_PHYSICAL, 5, 20, 0, 0);
  for (int advance = 1; advance <= 5; advance++) {
    wrestler->Update_effect();
    EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PHYSICAL_NOW], 50) << advance;
    EXPECT_EQ(row.Get_gameHp(0), 50) << advance;
  }
  wrestler->Update_effect();  // count 1: this recovery's start and goal
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PHYSICAL_EFF_START], 50);
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PHYSICAL_EFF_GOAL], 50 + max * 20 / 100);
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PHYSICAL_NOW], 50);
  for (int advance = 7; advance <= 25; advance++) wrestler->Update_effect();
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_PHYSICAL_NOW], 50 + max * 20 / 100);
  EXPECT_EQ(row.Get_gameHp(0), 50 + max * 20 / 100);
  // It lives 60 counts after its wait.
  for (int advance = 26; advance < 65; advance++) wrestler->Update_effect();
  EXPECT_EQ(wrestler->effect_.Size(), 1);
  wrestler->Update_effect();
  EXPECT_TRUE(wrestler->effect_.IsEmpty());
}

TEST_F(PersonEffectTest, ExpiredEffectsLeaveWithoutHoldingUpTheNext) {
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  guest->Add_effectAnime(Character2::EFF_RECOVERY02, 0, 0, 0, 0);  // lives 12
  guest->Add_effectAnime(Character2::EFF_EFF02, 0, 0, 0, 0);       // lives 16
  for (int i = 0; i < 12; i++) guest->Update_effect();
  ASSERT_EQ(Kinds(*guest), (std::vector<int>{Character2::EFF_EFF02}));
  EXPECT_EQ(guest->effect_[0][1], 12);
  guest->Add_effect_getResearchPoint(-1, 0);
  EXPECT_EQ(guest->effect_.Size(), 1);
}

TEST_F(PersonEffectTest, APersonShowsOneBalloonAtATimeAndTextBalloonsGoInFront) {
  const Ref<Character2> guest = Person(Character2::OBJTYPE_GUEST, 2, 2);
  EXPECT_TRUE(guest->Regist_charaFukidashi(3, 2, "名", false));
  ASSERT_EQ(guest->effect_.Size(), 1);
  const Array<int> balloon = guest->effect_[0];
  EXPECT_EQ(balloon[0], Character2::EFF_CHARAFUKIDASHI);
  EXPECT_EQ(balloon[1], -7);
  EXPECT_EQ(balloon[2], 30);
  EXPECT_EQ(balloon[3], 3);
  EXPECT_EQ(balloon[5], Character2::FUKIDASHI_TYPE_NORMAL);
  EXPECT_EQ(guest->paramS_[Character2::PARAMS_FUKIDASHI_ARG], "名");
  EXPECT_FALSE(guest->Regist_charaFukidashi(4, 0, "", true));
  guest->AddEffectCharaFukidashi2(0, 20, "やあ");
  EXPECT_EQ(Kinds(*guest),
            (std::vector<int>{Character2::EFF_CHARAFUKIDASHI_STR, Character2::EFF_CHARAFUKIDASHI}));
  // A favourite combination speaks in yellow; a row never shown needs the force flag.
  const Ref<Character2> other = Person(Character2::OBJTYPE_GUEST, 3, 2);
  hub.charaFukidashiData_[Character2::CF_ID_START_FAVORCOMBO]->dispRate_ = 0;
  EXPECT_FALSE(other->Regist_charaFukidashi(Character2::CF_ID_START_FAVORCOMBO, 0, "", false));
  EXPECT_TRUE(other->Regist_charaFukidashi(Character2::CF_ID_START_FAVORCOMBO, 0, "", true));
  EXPECT_EQ(other->effect_[0][5], Character2::FUKIDASHI_TYPE_YELLOW);
}

TEST_F(PersonEffectTest, BalloonsOfOneDrawingRiseClearOfEachOther) {
  Character2::Clear_placedFukidashi();
  // Two speakers side by side: the second balloon sits wholly above the first.
  EXPECT_EQ(Character2::Place_fukidashi(100, 50, 60, 22), 50);
  const int second = Character2::Place_fukidashi(120, 55, 40, 22);
  EXPECT_LE(second + 22, 50);
  // A third that would cover either climbs above both; one beside them stays where it is.
  EXPECT_LE(Character2::Place_fukidashi(90, 52, 80, 22) + 22, second);
  EXPECT_EQ(Character2::Place_fukidashi(161, 50, 30, 22), 50);
  // The next drawing starts afresh.
  Character2::Clear_placedFukidashi();
  EXPECT_EQ(Character2::Place_fukidashi(120, 55, 40, 22), 55);
}

// A wrestler's row of gains: the icons show one after another, each a row above the one before, and
// no icon comes nearer another than the row's spacing at any moment of the rise, where a later one
// rising from its own start would cover the one above it, still on its way.
TEST_F(PersonEffectTest, ARowOfGainsRisesWithoutOneIconOverAnother) {
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 2, 2);
  Vector<Array<int>> gains;
  for (const int param : {0, 1, 3}) gains.Add(Array<int>{param, 1});
  int delay = 0;
  wrestler->Proc_paramUpEffect(gains, delay);
  constexpr int SPACING = 15;
  std::vector<int> firstShown(3, -1), lastShown(3, -1);
  std::vector<int> rest;
  for (int frame = 1; frame <= 90; frame++) {
    wrestler->Update_effect();
    std::vector<int> heights;
    for (int i = 0; i < wrestler->effect_.Size(); i++) {
      const Array<int> effect = wrestler->effect_[i];
      if (effect[0] != Character2::EFF_PARAM_UP || !Character2::Is_effectShown(effect)) continue;
      // Which of the row it is, by its turn.
      const int icon = effect[8] / delay;
      if (firstShown[icon] < 0) firstShown[icon] = frame;
      lastShown[icon] = frame;
      heights.push_back(effect[3] / 100);
    }
    for (size_t a = 0; a < heights.size(); a++) {
      for (size_t b = a + 1; b < heights.size(); b++) {
        EXPECT_GE(std::abs(heights[a] - heights[b]), SPACING) << "frame " << frame;
      }
    }
    if (frame == 40) rest = heights;
  }
  EXPECT_EQ(firstShown, (std::vector<int>{1, delay, 2 * delay}));
  // Each stays as long as the first from its own turn on, as a row of gains always has: the ring
  // and the facilities time what follows the gains by when the last of them goes.
  const int life = Character2::EFFECT_DATA[Character2::EFF_PARAM_UP][Character2::ED_END];
  EXPECT_EQ(lastShown, (std::vector<int>{life - 1, life - 1 + delay, life - 1 + 2 * delay}));
  // Risen 15 pixels from 22 pixels above him, a row apart.
  EXPECT_EQ(rest, (std::vector<int>{-37, -52, -67}));
}

TEST_F(PersonEffectTest, AnEmptyBankOrARateThatRoundsToNothingShowsNoGain) {
  const Ref<Character2> wrestler = Person(Character2::OBJTYPE_CHARA, 2, 2);
  wrestler->Start_addExp(1.0f, 0, 1);
  wrestler->Stock_exp(3);
  wrestler->Start_addExp(0.25f, 0, 1);
  EXPECT_EQ(wrestler->poolParamI_[Character2::POOLPARAMI_GETEXP_STOCKEXP], 0);
  EXPECT_EQ(wrestler->poolParamI_[Character2::POOLPARAMI_GETEXP_STATE], 0);
  EXPECT_EQ(wrestler->poolParamI_[Character2::POOLPARAMI_GETEXP_ADDEXP], 0);
}

}  // namespace
