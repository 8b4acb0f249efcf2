#include <gtest/gtest.h>

#include <vector>

#include "game/data/story/FukidashiData.h"
#include "game/match/ActionData.h"
#include "game/match/ComboStrData.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/GameUtil.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::ActionData;
using quilmar::data::ComboStrData;
using quilmar::data::FukidashiAllData;
using quilmar::main::AppData;

// Moves 0-3 are a blow, a throw, a submission and an air move, each hitting; title row i has
// the text "T<i>:<0>" and the score {10 * (i + 1), 1}, with the even title scoring 15.
class ComboNameTest : public SubScreenMachine {
 protected:
  ComboNameTest() {
    AppData& hub = *AppData::GetInstance();
    hub.actionData_ = Array<Ref<ActionData>>(4);
    for (int i = 0; i < 4; i++) {
      auto m = MakeRef<ActionData>();
      m->id_ = i;
      m->attackType_ = i + 1;
      m->name_ = String("M") + String::Of(i);
      m->attack_postureDamage_ = Array<int>{10};
      hub.actionData_[i] = m;
    }
    hub.fukidashiAllData_ = Array<Ref<FukidashiAllData>>(27);
    for (int i = 0; i < 27; i++) {
      auto text = MakeRef<FukidashiAllData>();
      text->name_ = String("T") + String::Of(i) + ":<0>";
      hub.fukidashiAllData_[i] = text;
      auto row = MakeRef<ComboStrData>();
      row->id_ = i;
      row->comment_dataId_ = Array<int>{i};
      row->score_ = Array<int>{i == 0 ? 15 : 10 * (i + 1), 1};
      row->icon_ = i;
      row->spProcType_ = ComboStrData::SPPROCTYPE_SET_COMBONUM;
      rows_.push_back(row);
    }
#define BIND(key, name) ComboStrData::data_##name = rows_[key];
    QUILMAR_COMBO_TITLES(BIND)
#undef BIND
  }
  ~ComboNameTest() override {
#define UNBIND(key, name) ComboStrData::data_##name = nullptr;
    QUILMAR_COMBO_TITLES(UNBIND)
#undef UNBIND
  }
  String Name(const std::vector<int>& moves, int* icon = nullptr) {
    Vector<Array<int>> steps;
    for (const int m : moves) steps.Add(Array<int>{m, 0});
    String name;
    int iconIndex = -1;
    ComboStrData::Set_comboName(steps, name, iconIndex);
    if (icon) *icon = iconIndex;
    return name;
  }
  std::vector<Ref<ComboStrData>> rows_;
};

TEST_F(ComboNameTest, TheBestScoringTitleWinsAndRunsUpdateTheirLength) {
  // Three blows: one blow used thrice (row 1, 20 + 1), blows above half (row 5, 60 + 1) and a
  // run of three (row 18, 190 + 0).
  EXPECT_EQ(Name({0, 0, 0}), "T18:3");
  // A fourth blow lengthens the same run.
  EXPECT_EQ(Name({0, 0, 0, 0}), "T18:4");
  // Half blows and half throws: no type above half, but the blow-and-throw pair (row 12).
  EXPECT_EQ(Name({0, 1, 0, 1}), "T12:0");
}

TEST_F(ComboNameTest, AComboWithoutAttackMovesKeepsItsTitle) {
  rows_[0]->attackType_ = 1;
  int icon = -1;
  EXPECT_EQ(Name({}, &icon), "T0:0");
  EXPECT_EQ(icon, 0);
}

TEST_F(ComboNameTest, ATitleBuiltFromMoveNamesPartsThePiecesWithSpacesInEnglish) {
  // The run of three blows wins, and its row lets the title be rebuilt from the move names: the
  // inner pieces, then the last piece of the last move.
  rows_[18]->attackType_ = 1;
  AppData::GetInstance()->actionData_[0]->comboNameAry_ = Array<String>{"a jab into", "Punch"};
  const String name = Name({0, 0, 0});
  EXPECT_TRUE(name.EndsWith(":a jab into a jab into Punch")) << name;
}

}  // namespace
}  // namespace test
