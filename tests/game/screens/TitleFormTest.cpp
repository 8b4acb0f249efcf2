#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GamePad.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/subscreens/SubForm.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::form::SubForm;
using quilmar::form::TitleForm;
using quilmar::main::AppData;

class TitleFormTest : public test::MachineTest {
 protected:
  TitleFormTest() : hub(MakeRef<AppData>()) {
    AppData::OpenStores();
    hub->sysSave_ = AppData::NewSystemRecord();
    TitleForm::apdat_ = hub.get();
    title->canvas_ = pivra::morla::ui::Canvas::GetInstance();
    AppData::canvas_ = title->canvas_;
  }
  int& ManualDate() { return hub->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE]; }
  // The save menu on the manual record of slot 1 was answered "delete".
  void AnswerDelete() {
    title->state_ = TitleForm::STATE_SAVESLOT;
    title->titleFrame_ = TitleForm::title_anime[2];
    title->selectSave_ = 0;
    title->selectSaveType_ = 1;
    const auto menu = MakeRef<SubForm>(SubForm::TYPE_SAVE_MENU);
    menu->dialogId_ = TitleForm::DIALOG_SAVEMENU;
    menu->result_ = 2;
    title->dialog_ = menu;
    title->Update();
  }

  Ref<AppData> hub;
  Ref<TitleForm> title = MakeRef<TitleForm>();
};

TEST_F(TitleFormTest, DeletingAnEntryEmptiesItInThePanelOnly) {
  ManualDate() = 10304;
  AnswerDelete();
  EXPECT_EQ(ManualDate(), -1);
  EXPECT_FALSE(title->dialog_);
  EXPECT_EQ(title->state_, TitleForm::STATE_SAVESLOT);
}

TEST_F(TitleFormTest, AnEntryThatCannotBeDeletedStaysAndTheTitleGoesOn) {
  ManualDate() = 10304;
  machine.failWrite = [](const std::string&) { return true; };
  AnswerDelete();
  machine.failWrite = nullptr;
  ExpectError("could not be deleted");
  EXPECT_EQ(ManualDate(), 10304);
  EXPECT_FALSE(title->dialog_);
  EXPECT_EQ(title->state_, TitleForm::STATE_SAVESLOT);
}

TEST_F(TitleFormTest, ASelectDuringTheAnimationEndsItAndOpensTheSlotPanel) {
  title->titleFrame_ = 30;
  title->Update();
  EXPECT_EQ(title->state_, TitleForm::STATE_MENU);  // nothing pressed: the logo goes on dropping
  EXPECT_EQ(title->titleFrame_, 31);

  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  canvas->KeyClick(pivra::morla::ui::Canvas::KEY_SELECT);
  canvas->DecideKeyState();
  title->Update();
  EXPECT_EQ(title->titleFrame_, TitleForm::title_anime[2]);
  EXPECT_EQ(title->state_, TitleForm::STATE_SAVESLOT);
}

// A game left in the town is what the slot panel offers first, in the slot it opens on and in the
// other one; a slot without one opens on its manual save.
TEST_F(TitleFormTest, TheSlotPanelOpensOnTheSuspendedGame) {
  auto& ints = hub->sysSave_->ints;
  ints[AppData::SYSSAVEI_AUTO1_DATE] = 10304;
  ints[AppData::SYSSAVEI_AUTO1_DATE + 1] = -1;
  title->titleFrame_ = TitleForm::title_anime[2];
  title->selectSave_ = 0;
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  canvas->DecideKeyState();
  const auto press = [&](int key) {
    canvas->KeyClick(key);
    canvas->DecideKeyState();
    title->Update();
  };
  press(pivra::morla::ui::Canvas::KEY_SELECT);
  ASSERT_EQ(title->state_, TitleForm::STATE_SAVESLOT);
  EXPECT_EQ(title->selectSaveType_, 0);
  press(pivra::morla::ui::Canvas::KEY_RIGHT);
  EXPECT_EQ(title->selectSave_, 1);
  EXPECT_EQ(title->selectSaveType_, 1);
  ints[AppData::SYSSAVEI_AUTO1_DATE + 1] = 10102;
  press(pivra::morla::ui::Canvas::KEY_LEFT);
  press(pivra::morla::ui::Canvas::KEY_DOWN);
  EXPECT_EQ(title->selectSaveType_, 1) << "the manual save stays a key away";
  press(pivra::morla::ui::Canvas::KEY_RIGHT);
  EXPECT_EQ(title->selectSaveType_, 0);
}

// The record's Continue, New game and Delete plates stand where the pad writes the version in a
// wide window: the version is away while they are open and back once they are answered or left.
TEST_F(TitleFormTest, TheVersionWaitsWhileARecordsChoiceStandsOpen) {
  ManualDate() = 10304;
  title->state_ = TitleForm::STATE_SAVESLOT;
  title->titleFrame_ = TitleForm::title_anime[2];
  title->selectSave_ = 0;
  title->selectSaveType_ = 1;
  quilmar::surface::GamePad::versionVisible_ = true;
  title->formMan_ = quilmar::form::FormManager::GetInstance();
  Finally release([] { quilmar::form::FormManager::ReleaseInstance(); });
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  canvas->KeyClick(pivra::morla::ui::Canvas::KEY_SELECT);
  canvas->DecideKeyState();
  title->Update();
  ASSERT_TRUE(title->dialog_);
  EXPECT_EQ(title->dialog_->type_, SubForm::TYPE_SAVE_MENU);
  EXPECT_FALSE(quilmar::surface::GamePad::versionVisible_);

  title->dialog_->result_ = -1;  // left with its back key
  canvas->DecideKeyState();
  title->Update();
  EXPECT_FALSE(title->dialog_);
  EXPECT_TRUE(quilmar::surface::GamePad::versionVisible_);
}

TEST_F(TitleFormTest, WithoutAGuestToShowTheRingHasNoCrowd) {
  // No master rows at all: no guest is found or marked for the title.
  EXPECT_NO_THROW(title->Init_titleAnimeGuestAll());
  EXPECT_EQ(title->titleAnimeGuestInfoList_.Size(), 0);
  EXPECT_NO_THROW(title->Update_titleAnimeGuest());
}

}  // namespace
