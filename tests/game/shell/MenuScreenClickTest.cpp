// The screens that the menu's entries open answer the player's click: they hear his next click at
// once, wherever it falls, as the windows that open by themselves do not in their first moments.
#include <gtest/gtest.h>

#include <string>

#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;

class MenuScreenClickTest : public test::TownPlayTest {
 protected:
  // A click of the mouse, or a finger's, on the middle of the text; false when it is not drawn.
  bool ClickText(const std::string& text, bool finger) {
    const auto areas = OnScreenTextsAfter(1);
    const auto at = areas.find(text);
    if (at == areas.end()) return false;
    const float x = (at->second.left + at->second.right) / 2;
    const float y = 600 - (at->second.top + at->second.bottom) / 2;
    if (finger) {
      machine.input().PostTouch(0, platform::TouchPhase::Began, x, y);
      Step(2);
      machine.input().PostTouch(0, platform::TouchPhase::Ended, x, y);
    } else {
      machine.input().PostMouseMove(x, y);
      Step(1);
      machine.input().PostMouseButton(0, true);
      Step(2);
      machine.input().PostMouseButton(0, false);
    }
    return true;
  }
};

// Info > Facilities, then Back half a second later: the list closes at that click, and no menu
// comes back after it.
TEST_F(MenuScreenClickTest, BackOnAScreenTheMenuOpenedClosesItAtOnce) {
  StartGame();
  Settle();
  for (const bool finger : {false, true}) {
    SCOPED_TRACE(finger ? "a finger" : "the mouse");
    Step(40);
    ASSERT_TRUE(ClickText("Menu", finger));
    Step(20);
    ASSERT_TRUE(ClickText("Info", finger));
    Step(20);
    ASSERT_TRUE(ClickText("Facilities", finger));
    Step(10);
    ASSERT_EQ(TopType(), SubForm::TYPE_INFO_TENANT);
    ASSERT_TRUE(ClickText("Back", finger));
    Step(10);
    EXPECT_NE(TopType(), SubForm::TYPE_INFO_TENANT) << "the Back click was not heard";
    // The town's own words may come meanwhile; the menu does not.
    for (int frame = 0; frame < 60; frame++) {
      Step(1);
      ASSERT_FALSE(SubForm::IsMenuType(TopType())) << "the Back click opened the menu";
    }
    Settle();
  }
}

}  // namespace
