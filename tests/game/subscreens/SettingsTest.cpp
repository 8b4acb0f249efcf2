#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/ManualData.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ManualData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class SettingsTest : public SubScreenMachine {
 protected:
  SettingsTest() : hub(AppData::GetInstance()) {
    hub->sysSave_ = AppData::NewSystemRecord();
    hub->save_ = AppData::NewGameRecord();
  }
  int& SystemInt(int slot) { return hub->sysSave_->ints[slot]; }
  Ref<SubForm> OpenSettings(int row) {
    const auto config = MakeRef<SubForm>(SubForm::TYPE_CONFIG);
    config->select_ = row;
    Push(config);
    Step(1);
    return config;
  }
  Ptr<AppData> hub;
};

// A desktop window does not turn, so its settings have no rotation row: the volumes are the
// fourth and fifth rows.
constexpr int ROW_SPEED = 2, ROW_BGM = 3, ROW_SE = 4;

TEST_F(SettingsTest, VolumesWrapBothWays) {
  SystemInt(AppData::SYSSAVEI_BGM_LEVEL) = 0;
  OpenSettings(ROW_BGM);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_BGM_LEVEL), 5);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_BGM_LEVEL), 0);
}

TEST_F(SettingsTest, AChangeInTheFrameOfARowChangeIsKeptWhenTheOldRowHadTheNewValue) {
  SystemInt(AppData::SYSSAVEI_BGM_LEVEL) = 3;
  SystemInt(AppData::SYSSAVEI_SE_LEVEL) = 2;
  const auto config = OpenSettings(ROW_BGM);
  EXPECT_EQ(config->workI_[0], 3);
  // A tap on the effects row's plus: the row and the value change in one frame.
  config->select_ = ROW_SE;
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_SE_LEVEL), 3);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_BGM_LEVEL), 3);
}

TEST_F(SettingsTest, TheFastSpeedStaysClosedUntilTheGameIsCleared) {
  SystemInt(AppData::SYSSAVEI_OPEN_HIGHSPEED) = 0;
  OpenSettings(ROW_SPEED);
  PressAndStep(Keys::KEY_LEFT);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_GAME_SPEED], 0);
  SystemInt(AppData::SYSSAVEI_OPEN_HIGHSPEED) = 1;
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_GAME_SPEED], 1);
}

TEST_F(SettingsTest, ARotationRowIsOfferedOnlyWhereTheScreenTurnsWithItsDevice) {
  SystemInt(AppData::SYSSAVEI_SE_LEVEL) = 2;
  // On a desktop the rows wrap from the masks up to the sounds, and the stored orientation stays
  // as it was.
  const int stored = SystemInt(AppData::SYSSAVEI_SCREEN_ORIENTATION);
  const auto config = OpenSettings(0);
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(config->select_, ROW_SE);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_SE_LEVEL), 3);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(config->select_, 0);
  for (int i = 0; i < 6; i++) {
    PressAndStep(Keys::KEY_DOWN);
    PressAndStep(Keys::KEY_RIGHT);
  }
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_SCREEN_ORIENTATION), stored);
  // Where the picture turns, the fourth row is the rotation: from automatic, right fixes the
  // orientation shown now; again, it follows the device.
  machine.headlessWindow().turnsWithDevice = true;
  config->select_ = 3;
  SystemInt(AppData::SYSSAVEI_SCREEN_ORIENTATION) = -1;
  SystemInt(AppData::SYSSAVEI_BGM_LEVEL) = 3;
  Step(1);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_SCREEN_ORIENTATION), config->app_->GetOrientation());
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_SCREEN_ORIENTATION), -1);
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(SystemInt(AppData::SYSSAVEI_BGM_LEVEL), 4);
}

TEST_F(SettingsTest, TheManualFindsFewerThanSixWrestlersAndWrapsItsPages) {
  Array<Ref<CharacterData>> rows(3);
  for (int i = 0; i < rows.Length(); i++) rows[i] = MakeRef<CharacterData>();
  rows[1]->spProcType_ = CharacterData::SPPROCTYPE_REFEREE;
  hub->characterData_ = rows;
  Array<Ref<ManualData>> pages(2);
  for (int i = 0; i < pages.Length(); i++) {
    pages[i] = MakeRef<ManualData>();
    pages[i]->title_ = "Page";
    pages[i]->text_ = "Text";
  }
  hub->manualData_ = pages;
  const auto manual = MakeRef<SubForm>(SubForm::TYPE_MANUAL);
  Push(manual);
  Step(1);
  // Only the two rows that are neither referee nor visitor stand on the credits page.
  EXPECT_EQ(manual->ary1_.Size(), 2);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(manual->page_, 1);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(manual->page_, 0);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(manual->page_, 1);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(manual));
}

}  // namespace
}  // namespace test
