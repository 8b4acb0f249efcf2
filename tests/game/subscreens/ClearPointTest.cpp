/*
 * Tests how a cleared game is scored, how the result is stored, and how the screen counts it up.
 * The fixture fills the shared hub and user data so that the five measures add up to 3744. Scoring
 * and storing are called directly on screens that never enter the stack, while the last test
 * pushes a real screen and drives it by keys from the announcement through the count.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::ItemData;
using quilmar::game::UserData;
using quilmar::main::AppData;

class ClearPointTest : public SubScreenMachine {
 protected:
  ClearPointTest() : hub(AppData::GetInstance()), udat(UserData::GetInstance()) {
    AppData::OpenStores();
    // The screen is not pushed: it reaches the hub as an initialised one does.
    SubForm::apdat_ = hub;
    SubForm::udat_ = udat;
    hub->sysSave_ = AppData::NewSystemRecord();
    hub->save_ = AppData::NewGameRecord();
    udat->townPopuarPoint_ = 1234;
    udat->memberPlayerDataList_ = Vector<Ptr<CharacterData>>();
    // One row added ten times is enough here, since the list serves to give a member count.
    for (int i = 0; i < 10; i++) udat->memberPlayerDataList_.AddElement(rows[0]);
    CharacterData::data_guestList = Vector<Ptr<CharacterData>>();
    for (int i = 0; i < 4; i++) {
      // Three guests have state 1 and the fourth has 0, so the guest measure must come out as 3
      // and not as the list's length of 4.
      rows[i]->state_ = i < 3 ? 1 : 0;
      CharacterData::data_guestList.AddElement(rows[i]);
    }
    udat->paramI_[UserData::PARAMI_MATCHVOLTAGE_MAX] = 80;
    Array<Ref<ItemData>> items(3);
    for (int i = 0; i < items.Length(); i++) {
      items[i] = MakeRef<ItemData>();
      // The third item stays without the flag, to show that unflagged items earn nothing.
      if (i < 2) items[i]->On_gameFlag(8);
    }
    hub->itemData_ = items;
    // The carry-over record walks these tables.
    hub->characterData_ = Array<Ref<CharacterData>>(0);
    hub->faceImgData_ = Array<Ref<quilmar::data::FaceImgData>>(0);
    hub->trainingData_ = Array<Ref<quilmar::data::TrainingData>>(0);
    hub->typeData_ = Array<Ref<quilmar::data::TypeData>>(0);
  }
  // The guest list is static and would otherwise carry these rows into later tests.
  ~ClearPointTest() override { CharacterData::data_guestList = nullptr; }
  // A screen whose count has ended on the given total.
  Ref<SubForm> Counted(int total) {
    auto screen = MakeRef<SubForm>(SubForm::TYPE_CLEARPOINT2);
    screen->workI_ = Array<int>(12);
    // Entry 9 is where a finished count leaves its total, as the last test reads it back, so a
    // test can start at the finish without playing the count.
    screen->workI_[9] = total;
    return screen;
  }

  Ptr<AppData> hub;
  Ptr<UserData> udat;
  // Member initialisers run before the constructor body, so the rows already exist when the body
  // fills the lists with them.
  FixedArray<Ref<CharacterData>, 4> rows{MakeRef<CharacterData>(), MakeRef<CharacterData>(),
                                         MakeRef<CharacterData>(), MakeRef<CharacterData>()};
};

TEST_F(ClearPointTest, TheFiveMeasuresAreWeighted) {
  SubForm screen(SubForm::TYPE_CLEARPOINT2);
  screen.Set_clearPoint();
  // Popularity counts as it stands, and three guests at 50 make 150. The rest fit ten members at
  // 200, a voltage of 80 doubled and two flagged items at 100.
  const FixedArray<int64_t, 5> points{1234, 2000, 150, 160, 200};
  for (int j = 0; j < 5; j++) EXPECT_EQ(screen.clear_point[j][1], points[j]) << j;
  EXPECT_EQ(screen.clear_point[2][0], 3);
}

TEST_F(ClearPointTest, AFirstClearIsARecordWithTheBronzeTrophy) {
  const auto screen = Counted(3744);
  // A displayed high score of 0 lets the total of 3744 pass as a record.
  screen->clearPoint_highScore_disp = 0;
  screen->Proc_clearPointFinish();
  EXPECT_EQ(hub->GetHighScore(), 3744);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_TROPHY], 1);
  EXPECT_TRUE(hub->Is_ending());
  EXPECT_TRUE(hub->Is_openHighSpeed());
  EXPECT_EQ(hub->save_->ints[AppData::SAVEI_ENDING], 1);
}

TEST_F(ClearPointTest, ATotalEqualToTheHighScoreIsNoRecord) {
  hub->SetHighScore(20000);
  // A trophy is set beforehand so that an unwanted change by the finish would show.
  hub->sysSave_->ints[AppData::SYSSAVEI_TROPHY] = 3;
  const auto screen = Counted(20000);
  screen->clearPoint_highScore_disp = 20000;
  screen->Proc_clearPointFinish();
  EXPECT_EQ(hub->GetHighScore(), 20000);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_TROPHY], 3);
}

TEST_F(ClearPointTest, AFullDiskAtTheClearIsLoggedAndTheValuesStayInMemory) {
  const auto screen = Counted(30000);
  screen->clearPoint_highScore_disp = 0;
  // The hook answers true for any path, so each write that asks it fails.
  machine.failWrite = [](const std::string&) { return true; };
  EXPECT_NO_THROW(screen->Proc_clearPointFinish());
  machine.failWrite = nullptr;
  EXPECT_EQ(hub->GetHighScore(), 30000);
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_TROPHY], 4);
  bool logged = false;
  for (const String& error : TakeErrors()) logged |= error.Contains("cleared game");
  EXPECT_TRUE(logged);
}

TEST_F(ClearPointTest, TheCountWaitsForTheAnnouncementAndEndsOnTheTotal) {
  const auto screen = MakeRef<SubForm>(SubForm::TYPE_CLEARPOINT2);
  Push(screen);
  Step(1);
  // The announcement takes no key for its first 15 updates.
  PressAndStep(pivra::morla::ui::Canvas::KEY_SELECT);
  EXPECT_EQ(screen->workI_[0], 0);
  Step(15);
  PressAndStep(pivra::morla::ui::Canvas::KEY_SELECT);
  EXPECT_EQ(screen->workI_[0], 1);
  // The limit of 400 frames turns a count that never ends into a failed check instead of a hang.
  for (int i = 0; i < 400 && screen->workI_[0] == 1; i++) Step(1);
  EXPECT_EQ(screen->workI_[0], 2);
  EXPECT_EQ(screen->workI_[9], 3744);
  const FixedArray<int, 5> points{1234, 2000, 150, 160, 200};
  // Entry 0 is the phase (0 announcement, 1 counting, 2 done), entries 4 to 8 hold the five
  // measures and entry 9 their sum.
  for (int j = 0; j < 5; j++) EXPECT_EQ(screen->workI_[4 + j], points[j]) << j;
  EXPECT_TRUE(OnStack(screen));
}

}  // namespace
}  // namespace test
