/*
 * Checks the screen on which the player sets up an own wrestler: handing out points, default names
 * that follow the face, and the question asked on leaving. The screen writes its choices into the
 * title record held by the shared hub, so the tests press keys and then read that record rather
 * than the screen.
 */
#include <gtest/gtest.h>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/system/NewGame.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::data::CharacterData;
using quilmar::data::FaceImgData;
using quilmar::form::NewGame;
using quilmar::form::TitleForm;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

// The own wrestler's screen over a title record: two faces, a man's and a woman's.
class NewGameTest : public SubScreenMachine {
 protected:
  NewGameTest() : hub(AppData::GetInstance()), title(MakeRef<TitleForm>()) {
    hub->sysSave_ = AppData::NewSystemRecord();
    hub->frmTitle_ = title;
    title->newGameParamI_ = Array<int>(TitleForm::NEWGAMEPARAMI_NUM);
    title->newGameParamS_ = Array<String>{"Ryu Aoyama", "Ryu", "Sunspot"};
    Array<Ref<FaceImgData>> faces(2);
    // The index doubles as id and gender, so face 1 is the woman's.
    for (int i = 0; i < faces.Length(); i++) {
      faces[i] = MakeRef<FaceImgData>();
      faces[i]->id_ = i;
      faces[i]->state_ = 1;
      faces[i]->gender_ = i;
    }
    hub->faceImgData_ = faces;
    hub->typeData_ = Array<Ref<quilmar::data::TypeData>>(0);
    player->paramS_[CharacterData::PARAMS_NAME] = "Ryu Aoyama";
    player->paramS_[CharacterData::PARAMS_SHORTNAME] = "Ryu";
    NewGame::NGC_CHANGENAME = false;
  }
  ~NewGameTest() override {
    // The flag is static and outlives the fixture, so it is reset here as well as in the
    // constructor; left true, it would stop the default names in a later test.
    NewGame::NGC_CHANGENAME = false;
    hub->frmTitle_ = nullptr;
  }
  Ref<SubForm> OpenCreate() {
    const auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
    // The wrestler is attached before the push, so it is in place when the first frame runs.
    create->charaData_ = player;
    Push(create);
    Step(1);
    return create;
  }
  // The points lie next to each other in the record, so k counts on from the first; row 4 of the
  // screen is k = 0 and row 5 is k = 1.
  int Points(int k) { return title->newGameParamI_[TitleForm::NEWGAMEPARAMI_CHARA_PARAM1 + k]; }
  String Name(int i) { return title->newGameParamS_[i]; }

  Ptr<AppData> hub;
  Ref<TitleForm> title;
  Ref<CharacterData> player = MakeRef<CharacterData>();
};

constexpr int ROW_FIRST_POINTS = 4;

TEST_F(NewGameTest, PointsStopAtThirtyAndNeverGoBelowZero) {
  const auto create = OpenCreate();
  create->select_ = ROW_FIRST_POINTS;
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(Points(0), 0);
  // One press more than the limit: the 31st must leave the value at 30.
  for (int i = 0; i < 31; i++) PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(Points(0), 30);
  create->select_ = ROW_FIRST_POINTS + 1;
  // The 30 points are a shared budget. With the first row holding them, the second gets none and
  // stays at 0.
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(Points(1), 0);
}

TEST_F(NewGameTest, TheFaceSetsTheDefaultNamesUntilThePlayerNamesTheWrestler) {
  OpenCreate();
  PressAndStep(Keys::KEY_RIGHT);  // to the woman's face
  EXPECT_EQ(title->newGameParamI_[TitleForm::NEWGAMEPARAMI_CHARA_FACEIMGDATAID], 1);
  EXPECT_EQ(Name(0), SubForm::LT("風早ミナミ"));
  EXPECT_EQ(Name(1), SubForm::LT("ﾐﾅﾐ"));
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(Name(0), String("Ryu Aoyama"));
  // With the flag set, turning to the woman's face again leaves the name as it was.
  NewGame::NGC_CHANGENAME = true;
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(Name(0), String("Ryu Aoyama"));
}

TEST_F(NewGameTest, LeavingWithPointsLeftAsksFirst) {
  const auto create = OpenCreate();
  PressAndStep(Keys::KEY_SOFT2);
  // No points have been handed out yet, so Back raises the question instead of closing the screen.
  ASSERT_TRUE(create->dialog_);
  EXPECT_TRUE(OnStack(create));
  // "いいえ" is preselected and keeps the screen.
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  EXPECT_TRUE(OnStack(create));
  PressAndStep(Keys::KEY_SOFT2);
  // Moves off the preselected answer, so that Select now confirms leaving.
  PressAndStep(Keys::KEY_LEFT);
  PressAndStep(Keys::KEY_SELECT);
  Step(2);
  EXPECT_FALSE(OnStack(create));
}

}  // namespace
}  // namespace test
