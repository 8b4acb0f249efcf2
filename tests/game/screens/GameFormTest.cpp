#include <gtest/gtest.h>

#include "framework/app/surface/TouchEvent.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using pivra::morla::surface::TouchEvent;
using quilmar::form::GameForm;
using quilmar::game::Camera;
using quilmar::game::UserData;

class GameFormTest : public test::DataTest {
 protected:
  GameFormTest() {
    hub.save_ = quilmar::main::AppData::NewGameRecord();
    hub.frmGame_ = town;
    GameForm::udat_ = UserData::GetInstance();
    Camera::GetInstance()->Init();
  }
  ~GameFormTest() override { GameForm::udat_ = nullptr; }

  void Touch(int type, int x, int y, int pinch = 0) {
    TouchEvent e(type, nullptr);
    e.x = x;
    e.y = y;
    e.pinch = pinch;
    town->OnTouchCamera(type, 0, e);
  }
  std::vector<int> Head() const {
    const Array<int> entry = town->GetFirstScript();
    return entry ? std::vector<int>(entry.begin(), entry.end()) : std::vector<int>{};
  }
  static std::pair<float, float> CameraAt() { return {Camera::pos.x_, Camera::pos.y_}; }

  Ref<GameForm> town = MakeRef<GameForm>();
};

TEST_F(GameFormTest, TheQueueStopsAfterAnEventAWaitOrASpecialEntry) {
  town->AddCommandSpecial(nullptr);
  EXPECT_EQ(Head(), (std::vector<int>{GameForm::SCR_SPECIAL}));
  town->ClearScript();
  EXPECT_FALSE(town->GetFirstScript());
  town->AddCommandScene(true);
  town->AddCommandSpecial(Array<int>{7, 8});
  town->AddCommandScene(false);
  town->Script();
  // The scene entry went on to the special one, which ended the run: its copy is gone too.
  EXPECT_EQ(Head(), (std::vector<int>{GameForm::SCR_SCENE, 0}));
  town->Script();
  EXPECT_FALSE(town->GetFirstScript());
  TakeErrors();
}

TEST_F(GameFormTest, AFingerThatTremblesDoesNotScrollAndADragDoesNotSelect) {
  town->scale_ = 100;
  town->state_ = GameForm::STATE_MAIN;
  const auto start = CameraAt();
  Touch(TouchEvent::TYPE_DOWN, 120, 120);
  Touch(TouchEvent::TYPE_GRID_DRAG, 123, 117);
  EXPECT_EQ(CameraAt(), start);
  EXPECT_EQ(town->touchCameraPoint_.Size(), 0);
  // Past the lock the touched point stays under the finger.
  Touch(TouchEvent::TYPE_GRID_DRAG, 130, 126);
  EXPECT_EQ(CameraAt(), std::make_pair(start.first - 10, start.second + 6));
  EXPECT_EQ(town->touchCameraPoint_.Size(), 1);
  Touch(TouchEvent::TYPE_UP, 130, 126);
  EXPECT_TRUE(Camera::GetInstance()->flg_disp);
  // The tap that ends a drag picks nothing.
  Camera::GetInstance()->cursorTenant_ = nullptr;
  Touch(TouchEvent::TYPE_CLICK, 130, 126);
  EXPECT_EQ(CameraAt(), std::make_pair(start.first - 10, start.second + 6));
  TakeErrors();
}

// The camera follows a person chosen on the map until the next press lands on no one: the press
// lets go of him, whether it goes on to a tap or a drag, and the view stays where it is.
TEST_F(GameFormTest, APressOnNoOneLetsGoOfTheFollowedPerson) {
  town->scale_ = 100;
  town->state_ = GameForm::STATE_MAIN;
  const auto camera = Camera::GetInstance();
  for (const bool drag : {false, true}) {
    camera->cursorChara_ = MakeRef<quilmar::game::Character2>();
    camera->state_ = Camera::STATE_CHASE;
    Touch(TouchEvent::TYPE_DOWN, 120, 120);
    EXPECT_FALSE(camera->cursorChara_) << (drag ? "drag" : "tap");
    EXPECT_EQ(camera->state_, Camera::STATE_NORMAL) << (drag ? "drag" : "tap");
    if (drag) Touch(TouchEvent::TYPE_GRID_DRAG, 140, 130);
    Touch(TouchEvent::TYPE_UP, drag ? 140 : 120, drag ? 130 : 120);
    Touch(TouchEvent::TYPE_CLICK, drag ? 140 : 120, drag ? 130 : 120);
    EXPECT_EQ(camera->state_, Camera::STATE_NORMAL) << (drag ? "drag" : "tap");
  }
  TakeErrors();
}

TEST_F(GameFormTest, APinchKeepsTheZoomAt100UntilItsValuePasses140) {
  town->scale_ = 100;
  town->pinchScaleValue_ = 100;
  struct Step {
    int pinch, value, scale;
  };
  for (const Step& s : {Step{30, 130, 100}, Step{10, 140, 100}, Step{20, 160, 120},
                        Step{500, 240, 200}, Step{-1000, 50, 50}}) {
    Touch(TouchEvent::TYPE_PINCH, 120, 120, s.pinch);
    EXPECT_EQ(town->pinchScaleValue_, s.value);
    EXPECT_EQ(UserData::GetInstance()->Get_cameraScalePinch(), s.value);
    EXPECT_EQ(town->scale_, s.scale) << s.value;
  }
  TakeErrors();
}

TEST(GameFormTournamentTitle, ATitleShrinksToTheBannerAndOnlyALongerOneWidensItsBox) {
  // A title of so many pixels for each step of the font size, over a singles banner of 89 with
  // room for 127 beside the top bar's right panel.
  const auto title = [](int perStep) { return [perStep](int size) { return perStep * size; }; };
  struct Case {
    int perStep, size, width;
  };
  const Case cases[] = {
      {8, 10, 89},   // 80 pixels at 10 fit the banner
      {9, 9, 89},    // 90 at 10 do not, 81 at 9 do
      {10, 8, 89},   // 80 at 8
      {11, 8, 92},   // 88 at 8 only fit a box of their own
      {15, 8, 124},  // 120 at 8 still fit beside the panel
      {17, 7, 123},  // 136 at 8 do not, 119 at 7 do
      {19, 7, 127},  // too long even at 7: the widest box there is
  };
  for (const Case& c : cases) {
    const GameForm::TitleBox box = GameForm::Get_tournamentTitleBox(89, 127, title(c.perStep));
    EXPECT_EQ(box.size, c.size) << c.perStep;
    EXPECT_EQ(box.width, c.width) << c.perStep;
  }
}

}  // namespace
