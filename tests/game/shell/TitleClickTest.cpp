// The title's buttons come up only as its logo ends its drop; a click made to get past the drop
// lands where they come, and must not press the one that comes up under it.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/form/FormManagerBase.h"
#include "game/screens/TitleForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::TitleForm;

class TitleClickTest : public test::TownPlayTest {
 protected:
  // The title's animation from its first frame, on its first button, with nothing pressed.
  void RestartTheTitle() {
    machine.input().PostMouseButton(0, false);
    Step(3);
    for (int i = 0; i < 5 && !IsTop(AppData::FORMID_TITLE); i++) {
      FormManagerBase::GetInstance()->Pop();
      Step(2);
    }
    TitleForm& title = *hub->frmTitle_;
    title.ChangeState(TitleForm::STATE_MENU);
    title.selMenu_ = TitleForm::MENU_START;
    title.titleFrame_ = 0;
  }
};

// A click on the spot of the high score's button, pressed in each frame of the title's first
// seconds and let go one, two or four frames later, or held past the drop's end: the button takes
// it only when it was drawn as the press began; a press made before it came ends the drop or does
// nothing.
TEST_F(TitleClickTest, AClickMadeBeforeTheButtonsCameTakesNoneOfThem) {
  constexpr int height = 600;
  RestartTheTitle();
  const auto areas = TextsAfter(TitleForm::title_anime[2]);
  ASSERT_TRUE(areas.contains("High Score")) << "the title's buttons never came";
  const auto [x, y] = Middle(areas.at("High Score"), height);
  int opened = 0;
  for (const int held : {1, 2, 4, 90}) {
    for (int frame = 0; frame < TitleForm::title_anime[2] + 10; frame += held == 90 ? 9 : 1) {
      SCOPED_TRACE("pressed in frame " + std::to_string(frame) + ", held " + std::to_string(held));
      RestartTheTitle();
      machine.input().PostMouseMove(x, y);
      Step(frame);
      const bool shown = hub->frmTitle_->titleFrame_ >= TitleForm::title_anime[1];
      machine.input().PostMouseButton(0, true);
      Step(held);
      machine.input().PostMouseButton(0, false);
      Step(6);
      const auto top = FormManagerBase::GetInstance()->GetTopForm();
      const bool ranking = top && top->GetTypeName() == "Rank";
      if (ranking) opened++;
      if (!shown) {
        EXPECT_FALSE(ranking) << "the high score opened under a press made before it";
      }
    }
  }
  // The frames after the drop must still open it: the test sees both ways.
  EXPECT_GT(opened, 0) << "a click on the shown button never opened the high score";
}

}  // namespace
