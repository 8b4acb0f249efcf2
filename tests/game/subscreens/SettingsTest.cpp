#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/ManualData.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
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

constexpr int ROW_SPEED = 2, ROW_BGM = 4, ROW_SE = 5;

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
