// The training plan's list by mouse: the arrows beside the chosen wrestler's plan answer a click
// anywhere in the row's parts beside the plan's box, not only on their own few pixels.
#include <gtest/gtest.h>

#include <string>

#include "game/data/character/CharacterData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::CharaList;
using quilmar::form::SubForm;

class TrainingPlanClickTest : public test::TownPlayTest {
 protected:
  // A click of the mouse, or a finger's tap, at (x, y), in the window's pixels from its top left.
  void PressAt(float x, float y, int windowHeight, bool finger) {
    const float up = windowHeight - y;
    if (finger) {
      machine.input().PostTouch(0, platform::TouchPhase::Began, x, up);
      Step(2);
      machine.input().PostTouch(0, platform::TouchPhase::Ended, x, up);
    } else {
      ClickAt(x, up);
    }
    Step(3);
  }
};

// Clicks about the chosen row: on each arrow, in the gap between the right arrow and the row's
// end, where a player's click was lost, at the row's top and foot beside the arrows, and on the
// names and the plan's box, which change nothing. In logical pixels from the arrow's middle and
// the row's middle.
TEST_F(TrainingPlanClickTest, TheArrowsAnswerTheRowsPartsBesideThePlansBox) {
  StartGame();
  Settle();
  struct Case {
    const char* where;
    bool fromRight;  // measured from the right arrow, else from the left one
    float dx, dy;
    int change;
  };
  const Case cases[] = {
      {"on >", true, 0, 0, 1},
      {"just right of >", true, 10, 0, 1},
      {"at the row's right end", true, 16, 0, 1},
      {"at the top beside >", true, 4, -8, 1},
      {"at the foot beside >", true, -4, 8, 1},
      {"on <", false, 0, 0, -1},
      {"just left of <", false, -7, 0, -1},
      {"at the foot beside <", false, 2, 8, -1},
      {"on the plan's box", false, 30, 0, 0},
      {"on the name", false, -40, 0, 0},
  };
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{480, 600}, Shape{1100, 620}}) {
    for (const bool finger : {false, true}) {
      SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) +
                   (finger ? ", a finger" : ", the mouse"));
      machine.headlessWindow().Resize(shape.width, shape.height);
      Step(5);
      hub->Push(CharaList::Open(CharaList::PROCTYPE_CHARALIST_PRACTICEPOLICY));
      // Past the first moments in which a window that opened by itself holds clicks off.
      Step(40);
      ASSERT_EQ(TopType(), SubForm::TYPE_CHARA_LIST);
      const auto& chosen = quilmar::game::UserData::GetInstance()->memberPlayerDataList_[0];
      const int count = CharaList::Get_practicePolicyNum();
      for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto areas = OnScreenTextsAfter(1);
        ASSERT_TRUE(areas.contains("<") && areas.contains(">"));
        const auto& left = areas.at("<");
        const auto& right = areas.at(">");
        const float leftX = (left.left + left.right) / 2, rightX = (right.left + right.right) / 2;
        // The arrows stand 83 logical pixels apart; the row's middle is 3 below their letters'.
        const float unit = (rightX - leftX) / 83;
        const float rowY = (right.top + right.bottom) / 2 + 3 * unit;
        const float x = (c.fromRight ? rightX : leftX) + c.dx * unit;
        const int before = chosen->Get_practicePolicy();
        PressAt(x, rowY + c.dy * unit, shape.height, finger);
        EXPECT_EQ(chosen->Get_practicePolicy(), (before + c.change + count) % count)
            << "at " << x << ", " << rowY + c.dy * unit;
      }
      Settle();
    }
  }
}

}  // namespace
