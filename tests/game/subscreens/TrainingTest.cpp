// Special training's top and choice: the slots, the cursor, the remembered menu, paying for a run
// once and the choice's answer to the top.
#include <gtest/gtest.h>

#include <vector>

#include "framework/app/input/Keys.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/state/UserDataParams.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::TrainingData;
using quilmar::form::SubForm;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::KeyBits;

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
    EXPECT_EQ(SubForm::Step_trainingTop(c.select, c.page, c.key), c.next)
        << c.select << " " << c.page << " " << c.key;
  }
  EXPECT_EQ(SubForm::Get_trainingStrengthFrame(0), -1);
  EXPECT_EQ(SubForm::Get_trainingStrengthFrame(3), 0);
  EXPECT_EQ(SubForm::Get_trainingStrengthFrame(4), 1);
  EXPECT_EQ(SubForm::Get_trainingStrengthFrame(12), 3);
  EXPECT_EQ(SubForm::Get_trainingStrengthFrame(40), 4);
  EXPECT_EQ(SubForm::Get_trainingArrowSize(2, 1), 0);
  EXPECT_EQ(SubForm::Get_trainingArrowSize(3, 1), 1);
  EXPECT_EQ(SubForm::Get_trainingArrowSize(2, 3), 2);
}

class TrainingScreensTest : public SubScreenMachine {
 protected:
  TrainingScreensTest() {
    hub = AppData::GetInstance();
    hub->save_ = AppData::NewGameRecord();
    hub->sysSave_ = AppData::NewSystemRecord();
    SubForm::Setting();
    state = UserData::GetInstance();
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    hub->characterData_ = Array<Ref<CharacterData>>(5);
    for (int i = 0; i < 5; i++) {
      const auto c = MakeRef<CharacterData>();
      c->id_ = i;
      hub->characterData_[i] = c;
    }
    for (int slot = 0; slot < 3; slot++) state->Set_trainingCharaDataId(slot, -1);
    menus = Array<Ref<TrainingData>>(4);
    const int orders[] = {5, 1, 3, 0};
    for (int i = 0; i < 4; i++) {
      const auto m = MakeRef<TrainingData>();
      m->id_ = i;
      m->order_ = orders[i];
      m->state_ = i == 3 ? TrainingData::STATE_UNFINDED : TrainingData::STATE_FINDED;
      m->paramI_ = Array<int>(TrainingData::PARAMI_MAX);
      m->Set_lv(1);
      m->cost_ = 10;
      m->costType_ = UserData::COSTTYPE_RP_TRAINING;
      menus[i] = m;
    }
    hub->trainingData_ = menus;
  }
  ~TrainingScreensTest() override {
    state->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    for (int slot = 0; slot < 3; slot++) state->Set_trainingCharaDataId(slot, -1);
    SubForm::TRA_SELECT_TRA = 0;
  }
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
  state->Set_trainingCharaDataId(0, 3);  // dismissed
  state->Set_trainingCharaDataId(1, 1);
  SubForm::Fill_trainingSlots();
  EXPECT_EQ(state->Get_trainingCharaDataId(0), 4);
  EXPECT_EQ(state->Get_trainingCharaDataId(1), 1);
  EXPECT_EQ(state->Get_trainingCharaDataId(2), 2);
  Members({2});
  SubForm::Fill_trainingSlots();
  EXPECT_EQ(state->Get_trainingCharaDataId(0), -1);
  EXPECT_EQ(state->Get_trainingCharaDataId(1), -1);
  EXPECT_EQ(state->Get_trainingCharaDataId(2), 2);
}

TEST_F(TrainingScreensTest, OnlyOpenedMenusAreOfferedByOrderAndAClosedOneIsNotRemembered) {
  std::vector<int> ids;
  const auto list = SubForm::Create_trainingSelectList();
  for (int i = 0; i < list.Size(); i++) ids.push_back(list[i]->id_);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));
  // A menu chosen in another game, not opened in this one.
  SubForm::TRA_SELECT_TRA = 3;
  SubForm::Check_trainingSelect();
  EXPECT_EQ(SubForm::TRA_SELECT_TRA, 1);
  SubForm::TRA_SELECT_TRA = 2;
  SubForm::Check_trainingSelect();
  EXPECT_EQ(SubForm::TRA_SELECT_TRA, 2);
}

TEST_F(TrainingScreensTest, ARunIsPaidOnceAndNeverWithEmptySlots) {
  SubForm::TRA_SELECT_TRA = 1;
  state->Set_researchPoint(UserData::COSTTYPE_RP_TRAINING, 35);
  EXPECT_FALSE(SubForm::Start_training(false));
  EXPECT_EQ(Points(), 35);
  Members({0});
  SubForm::Fill_trainingSlots();
  // The assist adds 30: 40 is more than is held.
  EXPECT_FALSE(SubForm::Start_training(true));
  TakeErrors();
  EXPECT_EQ(Points(), 35);
  EXPECT_TRUE(SubForm::Start_training(false));
  EXPECT_EQ(Points(), 25);
  EXPECT_EQ(state->paramI_[quilmar::game::UserDataParams::PARAMI_TRAINING_NUM], 1);
}

TEST_F(TrainingScreensTest, ChoosingAMenuMovesTheTopToTheRunButton) {
  state->Set_researchPoint(UserData::COSTTYPE_RP_TRAINING, 100);
  SubForm::TRA_SELECT_TRA = 3;
  const auto top = MakeRef<SubForm>(SubForm::TYPE_TRAINING_TOP);
  Push(top);
  Step(2);
  EXPECT_EQ(SubForm::TRA_SELECT_TRA, 1);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(top->select_, 3);
  PressAndStep(Keys::KEY_SELECT);
  ASSERT_TRUE(top->subForm_);
  const Ref<SubForm> choice = top->subForm_;
  // Back leaves the cursor where it was.
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(choice));
  EXPECT_EQ(top->select_, 3);
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  TakeErrors();
  EXPECT_EQ(SubForm::TRA_SELECT_TRA, 2);
  EXPECT_EQ(top->select_, 4);
  // Nobody in the slots: the run button pays nothing.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Points(), 100);
  EXPECT_TRUE(OnStack(top));
}

}  // namespace
}  // namespace test
