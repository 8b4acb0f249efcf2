// Special training's top and choice: the slots, the cursor, the remembered menu, paying for a run
// once and the choice's answer to the top.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/state/UserDataParams.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/training/TrainingRun.h"
#include "game/subscreens/training/TrainingTop.h"
#include "game/town/GameUtil.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::TrainingData;
using quilmar::form::SubForm;
using quilmar::form::TrainingRun;
using quilmar::form::TrainingTop;
using quilmar::game::GameUtil;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

// Positions 0-2 are the slots, 3 is the menu box and 4 the run button. Left and Right wrap among
// the slots and do nothing on 3 and 4. Up and Down go round slot, box, button; on coming back to
// the slots the cursor lands on "page", the slot it was last on, as in {4, 1, KEY_DOWN, 1}.
TEST(TrainingRules, TheCursorRunsOverTheSlotsTheMenuBoxAndTheRunButton) {
  struct Case {
    int select, page, key, next;
  } cases[] = {
      {0, 0, Keys::KEY_LEFT, 2}, {2, 2, Keys::KEY_RIGHT, 0}, {1, 1, Keys::KEY_RIGHT, 2},
      {1, 1, Keys::KEY_UP, 4},   {2, 2, Keys::KEY_DOWN, 3},  {3, 1, Keys::KEY_DOWN, 4},
      {4, 1, Keys::KEY_DOWN, 1}, {4, 2, Keys::KEY_UP, 3},    {3, 2, Keys::KEY_UP, 2},
      {3, 0, Keys::KEY_LEFT, 3}, {4, 0, Keys::KEY_RIGHT, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrainingTop::Step_trainingTop(c.select, c.page, c.key), c.next)
        << c.select << " " << c.page << " " << c.key;
  }
  // -1 means no picture for a strength of 0. The frames then rise more slowly than the strength: 3
  // gives 0, 4 gives 1, 12 gives 3 and 40 gives 4.
  EXPECT_EQ(TrainingTop::Get_trainingStrengthFrame(0), -1);
  EXPECT_EQ(TrainingTop::Get_trainingStrengthFrame(3), 0);
  EXPECT_EQ(TrainingTop::Get_trainingStrengthFrame(4), 1);
  EXPECT_EQ(TrainingTop::Get_trainingStrengthFrame(12), 3);
  EXPECT_EQ(TrainingTop::Get_trainingStrengthFrame(40), 4);
  EXPECT_EQ(TrainingTop::Get_trainingArrowSize(2, 1), 0);
  EXPECT_EQ(TrainingTop::Get_trainingArrowSize(3, 1), 1);
  EXPECT_EQ(TrainingTop::Get_trainingArrowSize(2, 3), 2);
}

// Five wrestlers and four menus on a new hub, with all three slots empty and no members. Tests
// call Members first and Fill_trainingSlots after it, because the slots are filled from the member
// list. The chosen menu, the random source and the run's result tables are static, so they are
// shared between tests.
class TrainingScreensTest : public SubScreenMachine {
 protected:
  TrainingScreensTest() {
    hub = HubWithNewRecords();
    state = UserData::GetInstance();
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    hub->characterData_ = Array<Ref<CharacterData>>(5);
    GiveBareItem(*hub);
    for (int i = 0; i < 5; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      c->teamworkAry_ = Array<int>(8);
      for (int t = 0; t < 3; t++) c->paramI_[CharacterData::PARAMI_CHARATYPE_0 + t] = -1;
      c->Set_param(CharacterData::PARAMID_HP, 1000);
      // Half of the full 1000 HP, which leaves room to see a rest give some back.
      c->Set_gameHp(0, 500);
      c->attackTypeInfoList_ = Array<Array<int>>(5);
      for (int t = 0; t < 5; t++) c->attackTypeInfoList_[t] = Array<int>{1, 0, 0};
      c->skillInfoList_ = Array<Array<int>>(2);
      for (int k = 0; k < 2; k++) c->skillInfoList_[k] = Array<int>{1, 0};
      hub->characterData_[i] = c;
    }
    for (int slot = 0; slot < 3; slot++) state->Set_trainingCharaDataId(slot, -1);
    menus = Array<Ref<TrainingData>>(4);
    // Menu 3 has the lowest order but is not opened. If closed menus were let through, it would
    // stand first in the list and be noticed.
    const int orders[] = {5, 1, 3, 0};
    for (int i = 0; i < 4; i++) {
      const auto m = MakeRef<TrainingData>();
      m->id_ = i;
      m->order_ = orders[i];
      m->state_ = i == 3 ? TrainingData::STATE_UNFINDED : TrainingData::STATE_FINDED;
      m->paramI_ = Array<int>(TrainingData::PARAMI_MAX);
      m->Set_lv(1);
      // One run costs 10 training points; the sums in the payment tests build on this.
      m->cost_ = 10;
      m->costType_ = UserData::COSTTYPE_RP_TRAINING;
      m->xls_addAttackTypeAry_ = Array<Array<int>>(0);
      m->xls_addSkillAry_ = Array<Array<int>>(0);
      menus[i] = m;
    }
    hub->trainingData_ = menus;
  }
  ~TrainingScreensTest() override {
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    for (int slot = 0; slot < 3; slot++) state->Set_trainingCharaDataId(slot, -1);
    TrainingRun::TRA_SELECT_TRA = 0;
    hub->itemData_ = nullptr;
    // A test that stops early at a failed assertion may leave the fixed table switched on, so it
    // is switched off here as well.
    GameUtil::USE_RANDTABLE = false;
  }
  // The order of the ids matters: empty slots are filled with the first members not yet in a slot.
  void Members(std::initializer_list<int> ids) {
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    for (const int id : ids) state->memberPlayerDataList_.Add(hub->characterData_[id]);
  }
  int Points() const { return state->Get_researchPoint(UserData::COSTTYPE_RP_TRAINING); }

  Ptr<AppData> hub;
  Ptr<UserData> state;
  Array<Ref<TrainingData>> menus;
};

TEST_F(TrainingScreensTest, SlotsLoseWhoLeftAndTakeTheFirstFreeMembers) {
  Members({4, 1, 2});
  // Wrestler 3 is not a member, so slot 0 is emptied and takes 4, the first member without a slot.
  // Wrestler 1 keeps slot 1, and 2 goes to the slot left over.
  state->Set_trainingCharaDataId(0, 3);  // dismissed
  state->Set_trainingCharaDataId(1, 1);
  TrainingTop::Fill_trainingSlots();
  EXPECT_EQ(state->Get_trainingCharaDataId(0), 4);
  EXPECT_EQ(state->Get_trainingCharaDataId(1), 1);
  EXPECT_EQ(state->Get_trainingCharaDataId(2), 2);
  Members({2});
  TrainingTop::Fill_trainingSlots();
  // With 2 as the only member the other slots become -1. Wrestler 2 stays in slot 2 and does not
  // move up to the front.
  EXPECT_EQ(state->Get_trainingCharaDataId(0), -1);
  EXPECT_EQ(state->Get_trainingCharaDataId(1), -1);
  EXPECT_EQ(state->Get_trainingCharaDataId(2), 2);
}

TEST_F(TrainingScreensTest, OnlyOpenedMenusAreOfferedByOrderAndAClosedOneIsNotRemembered) {
  std::vector<int> ids;
  const auto list = TrainingTop::Create_trainingSelectList();
  for (int i = 0; i < list.Size(); i++) ids.push_back(list[i]->id_);
  // By orders 1, 3 and 5 the opened menus are 1, 2 and 0.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));
  // A menu chosen in another game, not opened in this one.
  TrainingRun::TRA_SELECT_TRA = 3;
  TrainingTop::Check_trainingSelect();
  // The fallback is menu 1, the first one on offer. Menu 2, tried next, is opened and therefore
  // kept.
  EXPECT_EQ(TrainingRun::TRA_SELECT_TRA, 1);
  TrainingRun::TRA_SELECT_TRA = 2;
  TrainingTop::Check_trainingSelect();
  EXPECT_EQ(TrainingRun::TRA_SELECT_TRA, 2);
}

TEST_F(TrainingScreensTest, ARunIsPaidOnceAndNeverWithEmptySlots) {
  TrainingRun::TRA_SELECT_TRA = 1;
  state->Set_researchPoint(UserData::COSTTYPE_RP_TRAINING, 35);
  // 35 points would cover the cost of 10, so the empty slots alone are the reason for this
  // refusal.
  EXPECT_FALSE(TrainingTop::Start_training(false));
  EXPECT_EQ(Points(), 35);
  Members({0});
  TrainingTop::Fill_trainingSlots();
  // The assist adds 30: 40 is more than is held.
  EXPECT_FALSE(TrainingTop::Start_training(true));
  TakeErrors();
  EXPECT_EQ(Points(), 35);
  EXPECT_TRUE(TrainingTop::Start_training(false));
  // 35 - 10 = 25. The run counter stands at 1, so neither refusal above was counted.
  EXPECT_EQ(Points(), 25);
  EXPECT_EQ(state->paramI_[quilmar::game::UserDataParams::PARAMI_TRAINING_NUM], 1);
}

TEST_F(TrainingScreensTest, ChoosingAMenuMovesTheTopToTheRunButton) {
  state->Set_researchPoint(UserData::COSTTYPE_RP_TRAINING, 100);
  TrainingRun::TRA_SELECT_TRA = 3;
  const auto top = MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP);
  Push(top);
  Step(2);
  // Opening the top already replaces the closed menu 3 by menu 1.
  EXPECT_EQ(TrainingRun::TRA_SELECT_TRA, 1);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(top->select_, 3);
  PressAndStep(Keys::KEY_SELECT);
  ASSERT_TRUE(top->subForm_);
  // The choice is held in its own reference, so that it can still be looked up on the stack after
  // it has closed.
  const Ref<SubForm> choice = top->subForm_;
  // Back leaves the cursor where it was.
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(choice));
  EXPECT_EQ(top->select_, 3);
  PressAndStep(Keys::KEY_SELECT);
  // The choice opens on the remembered menu 1. Down moves to the next by order, which is menu 2,
  // and taking it puts the top's cursor on the run button.
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  TakeErrors();
  EXPECT_EQ(TrainingRun::TRA_SELECT_TRA, 2);
  EXPECT_EQ(top->select_, 4);
  // Nobody in the slots: the run button pays nothing.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Points(), 100);
  EXPECT_TRUE(OnStack(top));
}

// Two next draws below 100 of the game's random source, each within its range.
void DrawTwo(int low0, int high0, int low1, int high1) {
  // Looks for the first table position whose value and the one after it, each taken modulo 100,
  // lie in the two ranges, the upper ends excluded. The random source is then switched to the
  // table at that position. Any draw made between this call and the tested one would use up the
  // prepared values. If no position fits, the test fails and the source stays as it was.
  for (int start = 0; start < GameUtil::RANDTABLE_SIZE; start++) {
    const int d0 = GameUtil::RANDTABLE_DATA[start] % 100;
    const int d1 = GameUtil::RANDTABLE_DATA[(start + 1) % GameUtil::RANDTABLE_SIZE] % 100;
    if (d0 >= low0 && d0 < high0 && d1 >= low1 && d1 < high1) {
      GameUtil::USE_RANDTABLE = true;
      GameUtil::USE_RANDTABLE_INDEX = start;
      return;
    }
  }
  ADD_FAILURE() << "no table position gives the draws";
}

// The next draw below 100 of the game's random source, within the range.
void DrawIn(int low, int high) {
  // The same search for a single draw. What follows it in the table is not controlled, so it suits
  // calls that draw once.
  for (int start = 0; start < GameUtil::RANDTABLE_SIZE; start++) {
    const int d = GameUtil::RANDTABLE_DATA[start] % 100;
    if (d >= low && d < high) {
      GameUtil::USE_RANDTABLE = true;
      GameUtil::USE_RANDTABLE_INDEX = start;
      return;
    }
  }
  ADD_FAILURE() << "no draw in range";
}

// The counter moves through sections that start at fixed frames. Frame 9 jumps to 45 when nobody
// got the aura by chance, 164 to 185 when there is no attack experience, and 184 to 232 when the
// menu is no rest.
TEST(TrainingRunRules, TheRunSkipsWhatItHasNothingToShowAndRunsFasterWhileTheKeyIsHeld) {
  // Fills just the two entries that decide which sections are skipped. A chance index of -1 means
  // no slot was picked, and an experience of 0 means there is none to show.
  const auto work = [](bool chance, bool attack) {
    Array<int> w(TrainingRun::WORKI_TRAINING_EF3_MAX);
    w[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX] = chance ? 1 : -1;
    w[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP] = attack ? 2 : 0;
    return w;
  };
  struct Case {
    int cnt;
    bool chance, attack, rest, fast;
    int next;
  } cases[] = {
      {8, false, true, false, false, 9},      {9, false, true, false, false, 45},
      {9, true, true, false, false, 10},      {39, true, true, false, false, 40},
      {163, false, false, false, false, 164}, {164, false, false, false, false, 185},
      {164, false, true, false, false, 165},  {184, false, true, false, false, 232},
      {184, false, true, true, false, 185},   {216, false, true, true, false, 217},
      {256, false, true, false, false, 297},  {20, true, true, false, true, 23},
      {24, true, true, false, true, 40},      {38, true, true, false, true, 40},
      {40, true, true, false, true, 43},      {9, false, true, false, true, 47},
      {301, false, true, false, false, 302},
  };
  // With the key held a call makes three single steps and applies the skips on the way: 9 becomes
  // 45, 46, 47. Frame 40 ends such a move early, so 38 gives 40 and not 41. From 24 on, the rest
  // of the chance section is passed over at once and the result is also 40.
  for (const Case& c : cases) {
    EXPECT_EQ(TrainingRun::Next_trainingRunCnt(c.cnt, work(c.chance, c.attack), c.rest, c.fast),
              c.next)
        << c.cnt << " chance " << c.chance << " attack " << c.attack << " rest " << c.rest
        << " fast " << c.fast;
  }
  // Each row's gain starts to bounce 10 frames into its turn: stamina (row 1) and power (row 2)
  // by frame 95, not agility (row 3) nor weight, which has no row.
  for (int k = 0; k < 8; k++) TrainingRun::TRA_ADD_CNT[0][k] = 0;
  // These 51 calls reach the frames 45 to 95, and a turn lasts 20 frames. HP bounces from frame
  // 55, which makes 41 counts; stamina from 75, which makes 21; power from 95, which makes 1.
  // Agility would start at 115.
  for (int cnt = 44; cnt < 95; cnt++)
    TrainingRun::Next_trainingRunCnt(cnt, work(false, true), false, false);
  EXPECT_EQ(TrainingRun::TRA_ADD_CNT[0][CharacterData::PARAMID_HP], 41);
  EXPECT_EQ(TrainingRun::TRA_ADD_CNT[0][CharacterData::PARAMID_STAMINA], 21);
  EXPECT_EQ(TrainingRun::TRA_ADD_CNT[0][CharacterData::PARAMID_POWER], 1);
  EXPECT_EQ(TrainingRun::TRA_ADD_CNT[0][CharacterData::PARAMID_AGILITY], 0);
  EXPECT_EQ(TrainingRun::TRA_ADD_CNT[0][CharacterData::PARAMID_WEIGHT], 0);
}

TEST_F(TrainingScreensTest, AGainIsRoundedSpreadAndNeverFallsBelowOne) {
  TrainingData menu;
  // The pair holds the gain at level 1 and at level 5. Level 3 is half-way between them: 4 + (10 -
  // 4) x 2 / 4 = 7.
  menu.eff_[CharacterData::PARAMID_POWER] = {4, 10};
  menu.eff_[CharacterData::PARAMID_STAMINA] = {1, 1};
  // Level 1 gives 4; a growth rating of 1000 makes it 4 x 2.2 = 8.8, rounded to 9.
  DrawIn(40, 60);
  // A draw from the middle of the range leaves the gain as it is, so the 4 here and the 9 below
  // show the level and the growth rating alone.
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 1, 0, CharacterData::PARAMID_POWER, false), 4);
  DrawIn(40, 60);
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 1, 1000, CharacterData::PARAMID_POWER, false),
            9);
  // Level 3 lies half-way: 7; then -1, +1 and +2 by the spread.
  DrawIn(0, 20);
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 3, 0, CharacterData::PARAMID_POWER, false), 6);
  DrawIn(60, 90);
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 3, 0, CharacterData::PARAMID_POWER, false), 8);
  DrawIn(90, 100);
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 3, 0, CharacterData::PARAMID_POWER, false), 9);
  // A gain of 1 stays 1 when the spread takes one away.
  DrawIn(0, 20);
  // 1 - 1 would be 0, but a menu that has an effect on a parameter gives at least 1.
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 1, 0, CharacterData::PARAMID_STAMINA, false),
            1);
  // No effect, no gain and no draw; with the aura still none before the slot's spread.
  GameUtil::USE_RANDTABLE = true;
  GameUtil::USE_RANDTABLE_INDEX = 7;
  // The menu sets nothing for charm, so neither level 5 nor a rating of 1000 can make a gain out
  // of it. The index still at 7 shows that no random value was used up, which would have shifted
  // the draws after it.
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 5, 1000, CharacterData::PARAMID_CHARM, false),
            0);
  EXPECT_EQ(GameUtil::USE_RANDTABLE_INDEX, 7);
  // The aura doubles or so (1.9 to 2.1 by its draw), then the spread: 4 x 1.9 = 7, 7 - 1.
  DrawTwo(0, 20, 0, 20);
  // Two draws are taken in this order, first the aura's factor and then the spread. 4 x 1.9 = 7.6
  // is cut to 7, unlike the growth result above, which is rounded; the spread then takes one away.
  EXPECT_EQ(TrainingRun::Get_trainingParamGain(menu, 1, 0, CharacterData::PARAMID_POWER, true), 6);
  GameUtil::USE_RANDTABLE = false;
}

TEST_F(TrainingScreensTest, AnAuraSlotRestsAtTheAurasOwnRate) {
  TrainingData menu;
  menu.costType_ = 0;
  // Cost type 0 gives back 10 % of the HP, or 15 % with the aura. Cost type 1 gives 40 % and the
  // aura adds nothing to it.
  EXPECT_EQ(TrainingRun::Get_trainingRecover(menu, 1000, false), 100);
  EXPECT_EQ(TrainingRun::Get_trainingRecover(menu, 1000, true), 150);
  menu.costType_ = 1;
  EXPECT_EQ(TrainingRun::Get_trainingRecover(menu, 1000, false), 400);
  EXPECT_EQ(TrainingRun::Get_trainingRecover(menu, 1000, true), 400);
  // The largest HP does not wrap.
  EXPECT_EQ(TrainingRun::Get_trainingRecover(menu, 2000000000, true), 800000000);
}

TEST_F(TrainingScreensTest, TheAssistGivesEverySlotTheAuraAndTheRestShownIsTheRestGiven) {
  Members({0, 1});
  TrainingTop::Fill_trainingSlots();
  const Ref<TrainingData> rest = menus[1];
  rest->spProcType_ = TrainingData::SPPROCTYPE_RECOVER;
  rest->xls_addAttackTypeAry_ = Array<Array<int>>({Array<int>{2, 3}});
  TrainingRun::TRA_SELECT_TRA = 1;
  // The results are worked out from the chosen menu and the filled slots, so both have to be set
  // before this call. Part of them comes back in the work array, the rest goes into the static
  // TRA_ tables.
  const Array<int> work = TrainingRun::Init_trainingRunResults(true);
  // 7 is one bit for each of the three slots, the empty one included. No slot was picked by
  // chance, so the index below stays -1.
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG], 7);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX], -1);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP], 2);
  for (int s = 0; s < 2; s++) {
    // 500 of 1000 HP, and 15 % back for an aura slot.
    EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_START_P1 + s], 500);
    // 500 + 15 % of 1000 = 650. This is the same rate as in the recovery test above, so the bar
    // shown ends where the HP will end.
    EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_END_P1 + s], 650);
    // Base 3 + level 1, then the aura's clamp(4, 3, 10) and a draw of 0-2.
    EXPECT_GE(TrainingRun::TRA_ADD[s][TrainingRun::TRA_ITEM_ATTACK], 8);
    // 3 + 1 = 4, the aura adds another 4, and the draw adds 0 to 2, which gives 8 to 10.
    EXPECT_LE(TrainingRun::TRA_ADD[s][TrainingRun::TRA_ITEM_ATTACK], 10);
    // No effect anywhere: the aura's spread alone gives every parameter 1 to 6.
    for (int p = 0; p < 7; p++) {
      EXPECT_GE(TrainingRun::TRA_ADD[s][p], 1);
      EXPECT_LE(TrainingRun::TRA_ADD[s][p], 6);
      // The end value has to be the start plus the gain, or the numbers on the screen would not
      // add up.
      EXPECT_EQ(TrainingRun::TRA_UPPARAM_END[s][p],
                TrainingRun::TRA_UPPARAM_START[s][p] + TrainingRun::TRA_ADD[s][p]);
    }
  }
  // The empty slot gets nothing.
  for (int p = 0; p < 8; p++) EXPECT_EQ(TrainingRun::TRA_ADD[2][p], 0);
}

TEST_F(TrainingScreensTest, WithoutTheAssistOneSlotInTwentyGetsTheAuraByChance) {
  Members({0, 1, 2});
  TrainingTop::Fill_trainingSlots();
  TrainingRun::TRA_SELECT_TRA = 1;
  int lucky = -1, unlucky = -1;
  // Finds one table position on each side of the limit. The draw is taken modulo 1000 and values
  // below 50 win, which is 5 %, or one in twenty.
  for (int start = 0; start < GameUtil::RANDTABLE_SIZE; start++) {
    const int d = GameUtil::RANDTABLE_DATA[start] % 1000;
    if (d < 50 && lucky < 0) lucky = start;
    if (d >= 50 && unlucky < 0) unlucky = start;
  }
  ASSERT_GE(lucky, 0);
  GameUtil::USE_RANDTABLE = true;
  GameUtil::USE_RANDTABLE_INDEX = lucky;
  // The draw after the lucky one picks the slot. It is read here in advance, wrapping at the end
  // of the table, so that the expected slot is known.
  const int slot = GameUtil::RANDTABLE_DATA[(lucky + 1) % GameUtil::RANDTABLE_SIZE] % 3;
  Array<int> work = TrainingRun::Init_trainingRunResults(false);
  // The flag has the bit of that slot alone; slot 2, for example, gives 4.
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG], 1 << slot);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX], slot);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_CNT], 30);
  // The lucky wrestler's aura spread lifts its gains; the others, with no effect, get none.
  for (int s = 0; s < 3; s++) {
    EXPECT_EQ(TrainingRun::TRA_ADD[s][CharacterData::PARAMID_POWER] > 0, s == slot) << s;
  }
  // From this position the first draw is 50 or more, so nobody gets the aura.
  GameUtil::USE_RANDTABLE_INDEX = unlucky;
  work = TrainingRun::Init_trainingRunResults(false);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG], 0);
  EXPECT_EQ(work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX], -1);
  GameUtil::USE_RANDTABLE = false;
}

TEST_F(TrainingScreensTest, TheRunWritesItsResultsOnceAndOnlyWhenItHasEnded) {
  Members({0, 1});
  TrainingTop::Fill_trainingSlots();
  const Ref<TrainingData> menu = menus[1];
  // With the same value at both ends the gain does not depend on the level. The spread takes away
  // one at most, hence the lower bound of 4 further down.
  menu->eff_[CharacterData::PARAMID_POWER] = {5, 5};
  menu->xls_decreHp_ = 10;
  menu->xls_addSkillAry_ = Array<Array<int>>({Array<int>{1, 2}});
  TrainingRun::TRA_SELECT_TRA = 1;
  const Ref<CharacterData> a = hub->characterData_[0];
  // Power and HP are read before the run is opened, as the values to compare with at the end.
  const int power = a->Get_param(CharacterData::PARAMID_POWER, 0);
  const int hp = a->Get_gameHp(0);
  const auto run = TrainingRun::Open(false);
  Push(run);
  Step(1);
  // The gain is random, so it is read from the run's table instead of being expected as a fixed
  // number.
  const int gain = TrainingRun::TRA_ADD[0][CharacterData::PARAMID_POWER];
  EXPECT_GE(gain, 4);
  // The held key speeds the run but does not end it; nothing is written before the end.
  Canvas::GetInstance()->KeyDown(Keys::KEY_SELECT);
  // Sixty frames at three steps each bring the counter to about 180, well before the end at 302.
  Step(60);
  Canvas::GetInstance()->KeyUp(Keys::KEY_SELECT);
  Step(1);
  EXPECT_GE(run->training_cnt, 180);
  EXPECT_EQ(a->Get_param(CharacterData::PARAMID_POWER, 0), power);
  // Two hundred more frames go past 302. The run then waits on the stack for a press and does not
  // close by itself.
  Step(200);
  EXPECT_GE(run->training_cnt, 302);
  EXPECT_TRUE(OnStack(run));
  // Ended by one press; a second press writes nothing more.
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_FALSE(OnStack(run));
  // If the second press wrote again, power would have risen by twice the gain, and the menu's
  // experience below would be 2.
  EXPECT_EQ(a->Get_param(CharacterData::PARAMID_POWER, 0), power + gain);
  EXPECT_EQ(a->Get_gameHp(0), hp - menu->Get_hpDecre());
  EXPECT_EQ(menu->Get_exp(), 1);
  EXPECT_EQ(a->teamworkAry_[1], 1);
  // The skill's base experience, plus the menu's level less one.
  EXPECT_EQ(a->Get_skill_exp(1), 2);
}

TEST_F(TrainingScreensTest, TheFourthRunOfAMenuRaisesItsLevelAndReportsIt) {
  Members({0});
  TrainingTop::Fill_trainingSlots();
  const Ref<TrainingData> menu = menus[1];
  // Three runs are already counted, so this one is the fourth. It lifts the menu to level 2 and
  // starts the experience again from 0.
  menu->paramI_[TrainingData::PARAMI_EXP] = 3;
  TrainingRun::TRA_SELECT_TRA = 1;
  const auto run = TrainingRun::Open(false);
  Push(run);
  // 320 frames are enough to pass the last frame, 302, so a single press ends the run.
  Step(320);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_EQ(menu->Get_lv(), 2);
  EXPECT_EQ(menu->Get_exp(), 0);
  // The report of the new level must be the window on top after the run. The cast gives null for
  // another kind of form, which the assertion catches before type_ is read.
  const auto* report = dynamic_cast<SubForm*>(Top().get());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->type_, SubForm::TYPE_REPORT);
}

TEST_F(TrainingScreensTest, AfterARunTheHandStandsOnTheDrillAndNoPressPaysForTheNext) {
  Members({0});
  TrainingTop::Fill_trainingSlots();
  TrainingRun::TRA_SELECT_TRA = 1;
  state->Set_researchPoint(UserData::COSTTYPE_RP_TRAINING, 100);
  const auto top = MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP);
  Push(top);
  Step(2);
  // The cursor is put straight on the run button, which saves walking there from the first slot.
  top->select_ = TrainingTop::TRAININGTOP_SELECTID_4_START;
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Points(), 90);
  Step(320);
  // The press that ends the run, doubled, pays for nothing.
  PressAndStep(Keys::KEY_SELECT);
  // Were the cursor still on the run button, this press would start a second run and take another
  // 10 points.
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  EXPECT_EQ(Top(), top);
  EXPECT_EQ(Points(), 90);
  // The hand is back on the drill, so a later press to go on opens the choice, which costs
  // nothing; Down to the run button and the press run the drill again.
  EXPECT_EQ(top->select_, TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT);
  // Ten quiet frames set the next press apart from the doubled one, so that it counts as a new
  // decision.
  Step(10);
  PressAndStep(Keys::KEY_SELECT);
  ASSERT_TRUE(top->subForm_);
  const Ref<SubForm> choice = top->subForm_;
  EXPECT_TRUE(OnStack(choice));
  EXPECT_EQ(Points(), 90);
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(choice));
  EXPECT_EQ(top->select_, TrainingTop::TRAININGTOP_SELECTID_3_TRAININGSELECT);
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_SELECT);
  TakeErrors();
  // The next payment comes only from going Down to the run button and pressing there: 90 - 10 =
  // 80.
  EXPECT_EQ(Points(), 80);
}

}  // namespace
}  // namespace test
