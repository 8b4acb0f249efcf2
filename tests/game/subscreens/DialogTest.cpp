/*
 * Drives dialogs and other small screens on a real screen stack, through frames and key presses. A
 * pushed screen is initialised and first updated by the next step; a dialog then takes keys,
 * writes the chosen button's index to result_ and leaves the stack on the step after that. Around
 * this the tests check which windows stay in view, how wait screens and queued screens take their
 * turn, and where the dialog about further development leads.
 */
#include <gtest/gtest.h>

#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/Dialog.h"
#include "game/subscreens/core/ScreenOps.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::Dialog;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class DialogTest : public SubScreenMachine {};

TEST_F(DialogTest, AnEmptyButtonStringGivesOneButtonThatAnswersZero) {
  const auto dialog = SubForm::MakeDialog("Hello", "", 0);
  EXPECT_EQ(dialog->type_, SubForm::TYPE_DIALOG);
  ASSERT_EQ(dialog->selectButtons_.Length(), 1);
  // -1 stands for no answer yet, which keeps it apart from button 0.
  EXPECT_EQ(dialog->result_, -1);
  Push(dialog);
  Step(1);
  EXPECT_TRUE(OnStack(dialog));
  // A right key in a one-button dialog leaves no other button to go to.
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(dialog->result_, 0);
  // The answer is there as soon as the key is handled, but the dialog needs one more step to leave
  // the stack.
  Step(1);
  EXPECT_FALSE(OnStack(dialog));
  EXPECT_EQ(Top().get(), main.get());
}

TEST_F(DialogTest, LeftAndRightWrapAndSelectAnswersTheHighlightedButton) {
  const auto dialog = SubForm::MakeDialog("Sure?", SubForm::BUTTONSTR_HAI_IIE, 1);
  ASSERT_EQ(dialog->selectButtons_.Length(), 2);
  // The last argument of MakeDialog is the button highlighted at the start.
  EXPECT_EQ(dialog->select_, 1);
  Push(dialog);
  Step(1);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(dialog->select_, 0);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(dialog->select_, 1);
  // Right wraps from 1 to 0, then left wraps from 0 back to 1, so both ends of the row are
  // covered.
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(dialog->select_, 1);
  // Up and down do nothing in a dialog.
  PressAndStep(Keys::KEY_UP);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(dialog->select_, 1);
  EXPECT_EQ(dialog->result_, -1);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(dialog->result_, 1);
}

TEST_F(DialogTest, TheBackSoftKeyClosesWithoutAnAnswer) {
  const auto dialog = SubForm::MakeDialog("Sure?", SubForm::BUTTONSTR_HAI_IIE, 0);
  Push(dialog);
  Step(1);
  EXPECT_EQ(dialog->GetRightSoftLabel(), String(AppData::softLabels_[AppData::SOFT_MODORU]));
  EXPECT_EQ(dialog->GetLeftSoftLabel(), String(""));
  PressAndStep(Keys::KEY_SOFT2);
  Step(1);
  EXPECT_FALSE(OnStack(dialog));
  // Closing by the back key leaves -1, so whoever opened the dialog can tell it from either
  // button.
  EXPECT_EQ(dialog->result_, -1);
}

TEST_F(DialogTest, AMessageKeepsTheWindowThatAskedForItInViewButNoneUnderThat) {
  HubWithNewRecords();
  const auto lower = MakeRef<SubForm>(SubForm::TYPE_INFO_INCOME);
  const auto upper = MakeRef<SubForm>(SubForm::TYPE_INFO_INCOME);
  Push(lower);
  Push(upper);
  Step(1);
  EXPECT_TRUE(upper->IsShownNow());
  EXPECT_FALSE(lower->IsShownNow()) << "a window hides the window under it";
  const auto dialog = SubForm::MakeDialog("No types", "", 0);
  Push(dialog);
  Step(1);
  EXPECT_TRUE(dialog->IsShownNow());
  EXPECT_TRUE(dialog->IsShowLowerForm()) << "the forms under a message are drawn";
  EXPECT_TRUE(upper->IsShownNow()) << "the message stands over its window, not over the town";
  EXPECT_FALSE(lower->IsShownNow());
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  ASSERT_FALSE(OnStack(dialog));
  // A screen that is no message still hides the window under it.
  const auto wait = SubForm::MakeWait(5);
  // The wait screen is the counterpart to the dialog above: it does not show the forms below, so
  // the upper window disappears.
  Push(wait);
  Step(1);
  ASSERT_TRUE(OnStack(wait));
  EXPECT_FALSE(wait->IsShowLowerForm());
  EXPECT_FALSE(upper->IsShownNow());
}

TEST_F(DialogTest, WaitScreensHoldTheStackForTheirFrames) {
  struct Case {
    int wait, updatesOnStack;
  };
  // A wait of 0 and a wait of 1 both end within the first step; a wait of 3 takes three steps, two
  // of them after the first.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 2}}) {
    const auto wait = SubForm::MakeWait(c.wait);
    EXPECT_EQ(wait->type_, SubForm::TYPE_WAIT);
    Push(wait);
    int updates = 0;
    const int mainBefore = main->updates;
    // The frame of the push initialises it and gives it its first update.
    for (; updates < 10 && OnStack(wait); updates++) Step(1);
    EXPECT_EQ(updates - 1, c.updatesOnStack) << "wait " << c.wait;
    // However many steps the wait takes, the main screen gets a single update in that time.
    EXPECT_EQ(main->updates - mainBefore, 1) << "the main screen waits under it";
  }
}

TEST_F(DialogTest, AQueuedStepRunsOnlyAfterTheWindowsAboveItClose) {
  // The lock serves as a probe: the queued screen clears it when it runs, so its value shows
  // whether that has happened.
  UserData::GetInstance()->townPopularBarLock_ = true;
  const auto dialog = SubForm::MakeDialog("First", "", 0);
  // Pushed in one go from the main screen, the first push stands on top.
  main->Push(dialog);
  main->Push(MakeRef<SubForm>(SubForm::TYPE_TP_LOCKOFF));
  Step(3);
  EXPECT_TRUE(UserData::GetInstance()->townPopularBarLock_);
  PressAndStep(Keys::KEY_SELECT);
  // Two steps let the dialog leave, then the queued screen run and close, which brings the main
  // screen back to the top.
  Step(2);
  EXPECT_FALSE(UserData::GetInstance()->townPopularBarLock_);
  EXPECT_EQ(Top().get(), main.get());
}

// Declining to develop further over the town screen only closes the dialog, so the windows that
// the same frame queued beneath it are still shown.
TEST_F(DialogTest, DecliningToDevelopOnTheTownKeepsTheQueuedWindows) {
  // Button 1 is highlighted from the start, so a single select declines.
  const auto dialog = SubForm::Make_dialog2("Again?", SubForm::BUTTONSTR_HAI_IIE, 1,
                                            Dialog::DIALOGTYPE_CONTINUE_DEVEL);
  const auto queued = SubForm::MakeDialog("Match day", "", 0);
  main->Push(dialog);
  main->Push(queued);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(dialog->result_, 1);
  Step(1);
  EXPECT_EQ(Top().get(), queued.get());
  // No change of form may be under way, since that is the route taken when the dialog stands over
  // another form.
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_CHANGE_FORM));
}

TEST_F(DialogTest, ContinuingToDevelopOpensTheRecipeList) {
  const auto dialog = SubForm::Make_dialog2("Again?", SubForm::BUTTONSTR_HAI_IIE, 0,
                                            Dialog::DIALOGTYPE_CONTINUE_DEVEL);
  Push(dialog);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(dialog->result_, 0);
  Step(1);
  // This machine has no tables, so the list itself cannot fill; what matters is that it opens.
  EXPECT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_MAGICPOT2_RECIPELIST));
  TakeErrors();
}

// Runs the same machine with the title as its main form, because the effect of declining depends
// on the form underneath.
class DialogOverTitleTest : public SubScreenMachine {
 protected:
  DialogOverTitleTest() : SubScreenMachine(AppData::FORMID_TITLE) {}
};

TEST_F(DialogOverTitleTest, DecliningElsewhereGoesBackToTheTown) {
  const auto dialog = SubForm::Make_dialog2("Again?", SubForm::BUTTONSTR_HAI_IIE, 1,
                                            Dialog::DIALOGTYPE_CONTINUE_DEVEL);
  Push(dialog);
  Step(1);
  const auto town = MakeRef<quilmar::form::GameForm>();
  // The hub must hold the town form before the key is pressed, so that the form reached can be
  // compared with a known object.
  AppData::GetInstance()->frmGame_ = town;
  PressAndStep(Keys::KEY_SELECT);
  Step(2);
  EXPECT_EQ(Top().get(), town.get());
  // By now the screen that switches forms has done its work and must be gone too.
  EXPECT_FALSE(SubForm::Is_exsitSubFormType(SubForm::TYPE_CHANGE_FORM));
  TakeErrors();
}

TEST_F(DialogTest, AScreenOfAnUnknownTypeReportsItselfAndCloses) {
  // A type that the numbering skips: no screen stands for it.
  int type = -1;
  // The scan stops at the first number without a screen, so the test names no fixed type and
  // follows changes in the numbering.
  for (int t = SubForm::TYPE_TALK; t <= SubForm::TYPE_TEMP_LIST2 && type < 0; t++) {
    if (!quilmar::form::subform::ScreenFor(t)) type = t;
  }
  // If the numbering had no gap, type would still be -1 and the test would stop here.
  ASSERT_GE(type, 0);
  const auto unknown = MakeRef<SubForm>(type);
  Push(unknown);
  Step(1);
  ExpectError(String("No screen of type ") + String::Of(type));
  // The unknown screen reports itself on its first step and is off the stack after the second.
  Step(1);
  EXPECT_FALSE(OnStack(unknown));
}

TEST_F(DialogTest, CountersWrapToZeroAndTheReportNamesTheStep) {
  const auto dialog = SubForm::MakeDialog("Hello", "", 0);
  Push(dialog);
  Step(1);
  EXPECT_EQ(dialog->frame_, 1);
  // One below the largest 32-bit int: the next step would reach 2147483647, and the counters go to
  // 0 instead, so they never turn negative.
  dialog->frame_ = 2147483646;
  dialog->frame2_ = 2147483646;
  Step(1);
  EXPECT_EQ(dialog->frame_, 0);
  EXPECT_EQ(dialog->frame2_, 0);
  EXPECT_EQ(dialog->ToString(), String("SubForm:1,update(),0"));
  EXPECT_FALSE(dialog->untilActiveHide_);
}

TEST_F(DialogTest, EveryTypeHasSoftLabelsAndMenusAreKnown) {
  // Each row is indexed by screen type and holds the left label first, then the right one.
  EXPECT_EQ(SubForm::softLabels_[SubForm::TYPE_PRIMATCH_EDIT][0], 11);
  EXPECT_EQ(SubForm::softLabels_[SubForm::TYPE_PRIMATCH_EDIT][1], 0);
  EXPECT_EQ(SubForm::softLabels_[SubForm::TYPE_DIALOG][1], AppData::SOFT_MODORU);
  EXPECT_EQ(SubForm::softLabels_[113][1], AppData::SOFT_MODORU);
  for (int type = 0; type < SubForm::TYPE_MAX; type++) {
    // Going through all types also catches one wrongly counted as a menu; the menus are exactly 2
    // to 7 and 16.
    EXPECT_EQ(SubForm::IsMenuType(type), (type >= 2 && type <= 7) || type == 16) << type;
  }
}

}  // namespace
}  // namespace test
