/*
 * Opens notice, report and prize sub-screens on the headless machine and checks which key press
 * changes the game state. A test fills the shared hub and UserData first, pushes the form, and
 * runs one frame before the first press. Each PressAndStep then costs two frames, so the frame
 * counts and the number of presses belong together. The checks stand on both sides of the deciding
 * press, since a grant that comes early or twice is as wrong as none.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/DevelItemData.h"
#include "game/data/items/ItemData.h"
#include "game/data/story/PopupData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/notices/GetObj.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::GetObjEvent;
using quilmar::game::UserData;
using Keys = pivra::morla::ui::Canvas;

class NoticesTest : public SubScreenMachine {};

// Equal numbers with separate roles: the prize goes first in the argument list, the giver fourth.
constexpr int PRIZE_EXTEND = 3, GIVER_ASSOCIATION = 3;

// Masks the one bit, so other flags in the same word do not affect the answer.
bool ExtendGranted() {
  return (UserData::GetInstance()->paramI_[UserData::PARAMI_EVENTACTFLAG] &
          UserData::EVENTFLG_EXTEND) != 0;
}

TEST_F(NoticesTest, PressesSkipStepsAndOnlyTheLastOneGrantsAndCloses) {
  // UserData is a shared instance; the word is cleared so that a flag set earlier cannot pass for
  // the grant.
  UserData::GetInstance()->paramI_[UserData::PARAMI_EVENTACTFLAG] = 0;
  const auto scene =
      GetObjEvent::Make_getObj_event(0, Array<int>{PRIZE_EXTEND, 0, 0, GIVER_ASSOCIATION, 0, 0});
  EXPECT_EQ(scene->type_, SubForm::TYPE_GETOBJ_EVENT);
  // Six numbers are passed in, but the form holds eight work slots.
  EXPECT_EQ(scene->workI_.Length(), 8);
  Push(scene);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  // The first press already counts as a step, so the seven below bring the state from 1 to 8.
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_STATE], 1);
  // Eight steps before the last, then the last one's time runs before a press counts.
  for (int i = 0; i < 7; i++) PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_STATE], 8);
  EXPECT_FALSE(ExtendGranted());
  // A press right on arrival at the last step is ignored: the form stays and nothing is granted.
  // The ten frames below let that step's time run out.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(scene));
  Step(10);
  EXPECT_TRUE(OnStack(scene));
  EXPECT_FALSE(ExtendGranted());
  // Closing and granting belong to the same press; before it the form was open and the flag clear.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(scene));
  EXPECT_TRUE(ExtendGranted());
  // The effect started once, when the prize came into view.
  EXPECT_EQ(scene->animeAry_[SubForm::ANIME_EFFECT1], 1);
}

TEST_F(NoticesTest, AnExtensionIsAlwaysNewAndAnUnknownPrizeNever) {
  // The form is never pushed, since the rule answers from its arguments alone. For prize 20 the
  // second argument decides: 0 is new, 1 is not.
  SubForm scene(SubForm::TYPE_GETOBJ_EVENT);
  EXPECT_TRUE(scene.Is_getObjEvent_new(PRIZE_EXTEND, 0, 0));
  EXPECT_TRUE(scene.Is_getObjEvent_new(20, 0, 0));
  EXPECT_FALSE(scene.Is_getObjEvent_new(20, 1, 0));
  EXPECT_FALSE(scene.Is_getObjEvent_new(11, 0, 0));
}

TEST_F(NoticesTest, NewVisitorsStepThroughTheirMarksAndAreFoundByTheClosingPress) {
  auto hub = quilmar::main::AppData::GetInstance();
  Array<Ref<quilmar::data::PopupData>> popups(2);
  for (int i = 0; i < popups.Length(); i++) popups[i] = MakeRef<quilmar::data::PopupData>();
  hub->popupData_ = popups;
  hub->sysSave_ = quilmar::main::AppData::NewSystemRecord();
  const auto visitor = MakeRef<quilmar::data::CharacterData>();
  const auto window = MakeRef<SubForm>(SubForm::TYPE_APPEAR_NEWCHARA);
  window->charaData_ = visitor;
  Push(window);
  Step(1);
  // The one entry is the visitor handed over in charaData_. The assertion ends the test here if
  // the window did not take it up.
  ASSERT_EQ(window->ary1_.Size(), 1);
  // A press jumps to the next mark, and PressAndStep runs two frames, so the counter reads one
  // past it: 11, 61, 67, 77.
  for (const int mark : {10, 60, 66, 76}) {
    PressAndStep(Keys::KEY_SELECT);
    EXPECT_EQ(window->frame_, mark + 1);
  }
  // Four presses have only moved the scene on. The visitor's state changes from 0 to 1 with the
  // fifth, which also closes the window.
  EXPECT_EQ(visitor->state_, 0);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(window));
  EXPECT_EQ(visitor->state_, 1);
}

TEST_F(NoticesTest, AReportIgnoresEarlyPressesAndClosesOnALaterOne) {
  const auto report = MakeRef<SubForm>(SubForm::TYPE_REPORT);
  report->reportId_ = SubForm::REPORTID_TRAINING_LVUP;
  Push(report);
  Step(1);
  // This press falls in the report's second frame and is ignored. With its two frames and the
  // eight below, eleven have run before the press that closes.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(report));
  Step(8);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(report));
}

// An attack type's level-up adds its points at the first press after the scene. Without the
// question it closes there; with it, the window turns to its question page, which tells the same
// level again with Check and Skip, and answering adds nothing more.
TEST_F(NoticesTest, AnAttackTypeLevelUpAddsItsPointsOnceWithOrWithoutTheQuestion) {
  // The action table must exist, but it may have no rows.
  quilmar::main::AppData::GetInstance()->actionData_ = Array<Ref<quilmar::data::ActionData>>(0);
  for (const int noQuestion : {1, 0}) {
    SCOPED_TRACE(noQuestion ? "without the question" : "with the question");
    // A new wrestler for each pass, so that the points start at 3 again and the first pass leaves
    // nothing behind.
    const auto wrestler = MakeRef<quilmar::data::CharacterData>();
    // The third number of a row is its points, and value1_ below picks row 1, which starts with 3.
    wrestler->attackTypeInfoList_ = Array<Array<int>>{{1, 0, 0}, {2, 0, 3}};
    const auto report = MakeRef<SubForm>(SubForm::TYPE_REPORT);
    report->reportId_ = SubForm::REPORTID_ATTACKTYPE_LVUP;
    report->charaData_ = wrestler;
    report->value1_ = 1;
    report->value3_ = noQuestion;
    Push(report);
    Step(1);
    // Allowed before frame 10: it ends the scene.
    PressAndStep(Keys::KEY_SELECT);
    // The first press only moves the scene to its end; the points are still 3. The second press
    // takes them to 6.
    EXPECT_EQ(report->frame_, 18);
    EXPECT_EQ(wrestler->Get_attackType_point(1), 3);
    PressAndStep(Keys::KEY_SELECT);
    EXPECT_EQ(wrestler->Get_attackType_point(1), 6);
    if (!noQuestion) {
      ASSERT_TRUE(OnStack(report));
      EXPECT_EQ(report->page_, 1);
      EXPECT_EQ(report->select_, 1) << "the question does not stand on Skip";
      // The question page also needs some frames before it takes a press.
      Step(10);
      PressAndStep(Keys::KEY_SELECT);
      EXPECT_EQ(wrestler->Get_attackType_point(1), 6) << "the answer added the points again";
    }
    EXPECT_FALSE(OnStack(report));
  }
}

TEST_F(NoticesTest, AGoodsOrMaskLevelUpGivesItsItemOnce) {
  using quilmar::data::DevelItemData;
  using quilmar::data::ItemData;
  auto hub = quilmar::main::AppData::GetInstance();
  hub->sysSave_ = quilmar::main::AppData::NewSystemRecord();
  Array<Ref<quilmar::data::PopupData>> popups(9);
  for (int i = 0; i < popups.Length(); i++) popups[i] = MakeRef<quilmar::data::PopupData>();
  hub->popupData_ = popups;
  const auto state = UserData::GetInstance();
  for (const int kind : {UserData::DEVELID_GOODS, UserData::DEVELID_MASK}) {
    const auto item = MakeRef<ItemData>();
    hub->itemData_ = Array<Ref<ItemData>>{item};
    const auto row = MakeRef<DevelItemData>();
    row->develId_ = kind;
    // Index of the only row in the item table set above.
    row->itemDataId_ = 0;
    // The row must start as not found, or the level-up would have nothing new to give.
    row->state_ = DevelItemData::STATE_UNFINDED;
    DevelItemData::develDataAry[kind] = Vector<Ptr<DevelItemData>>{row};
    // The row is found and the item handed over in this call, before the report takes a press. The
    // count is read again after closing to show that the report does not give a second one.
    state->Add_devel_lv(kind, 1);
    EXPECT_EQ(row->state_, DevelItemData::STATE_FINDED);
    EXPECT_EQ(item->Get_haveNum(), 1);
    // The report of the new row closes without another one.
    const auto report = Top().As<SubForm>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->reportId_, SubForm::REPORTID_DEVELITEM);
    // The number of pages is left open: up to six rounds of twelve frames, ending as soon as the
    // report closes.
    for (int i = 0; i < 6 && OnStack(report); i++) {
      Step(10);
      PressAndStep(Keys::KEY_SELECT);
    }
    EXPECT_FALSE(OnStack(report));
    EXPECT_EQ(item->Get_haveNum(), 1) << "kind " << kind;
    // This table is static and outlives the pass, so it is emptied before the row goes out of
    // scope.
    DevelItemData::develDataAry[kind] = Vector<Ptr<DevelItemData>>();
    TakeErrors();  // the event that tells of it is not in the bare hub
  }
}

}  // namespace
}  // namespace test
