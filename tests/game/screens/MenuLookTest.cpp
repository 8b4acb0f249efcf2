// How the town's main menu looks in an upright window, in English, with the real content drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/graphics/context/DrawObserver.h"
#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using pivra::morla::ui::DrawObserver;
using quilmar::form::SubForm;

// The place of every text drawn in a frame, by its words.
class Texts : public DrawObserver {
 public:
  Texts() { current = this; }
  ~Texts() override { current = nullptr; }
  void OnText(const Text& text) override {
    if (!text.isEffect && text.text) areas[text.text.Utf8()] = text.area;
  }
  std::map<std::string, pivra::morla::graphics::RectangleF> areas;
};

class MenuLookTest : public test::TownPlayTest {
 protected:
  MenuLookTest() : TownPlayTest(Drawing::Real) {}
};

// Each label is fitted to the room beside its icon, but all of them at the size that the longest
// needs, so that "Wrestlers" does not shrink alone; none reaches past its tab.
TEST_F(MenuLookTest, TheTabLabelsShareOneSizeAndStayOnTheirTabs) {
  StartGame();
  Settle();
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  // Past the column's slide; no key is pressed, so the menu stays as it opened.
  for (int frame = 0; frame < 10; frame++) host.Step();
  Texts texts;
  host.Step();
  TakeLoggedErrors();
  ASSERT_GE(menu->menus_.Length(), 5);
  float height = -1;
  for (int i = 0; i < menu->menus_.Length(); i++) {
    const std::string label = SubForm::LT(SubForm::MENU_STR[menu->menus_[i][0]]).Utf8();
    ASSERT_TRUE(texts.areas.contains(label)) << label << " is not drawn";
    const auto& area = texts.areas.at(label);
    if (height < 0) height = area.bottom - area.top;
    EXPECT_EQ(area.bottom - area.top, height) << label;
    // Twice the game's pixels: the tabs of the rows not chosen show 58 of them, the chosen 65.
    EXPECT_LE(area.right, 2 * (i == menu->select_ ? 65 : 58)) << label;
  }
}

}  // namespace
