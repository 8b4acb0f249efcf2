// The shop's top as a player sees it: the new marks on the buttons of the shelves with something
// unseen, in both languages, with the real content drawn.
#include <gtest/gtest.h>

#include <string>

#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/shop/Shop.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::form::Shop;
using quilmar::form::SubForm;
using quilmar::game::UserData;

class ShopLookTest : public test::TownPlayTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ShopLookTest() : TownPlayTest(Drawing::Real, GetParam()) {}
};

// A fresh stock is all unseen: the goods' and the food's buttons carry the new mark, on the
// button's rim and clear of its label.
TEST_P(ShopLookTest, TheNewMarksStandClearOfTheButtonsLabels) {
  StartGame();
  machine.headlessWindow().Resize(720, 900);
  Settle();
  UserData::GetInstance()->Stock_shopItem(false);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TOP));
  for (int frame = 0; frame < 8; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  KeepShot(std::string("shop-top-") + GetParam());
  const auto& marks = drawn.pictures["new_mark.png"];
  ASSERT_GE(marks.size(), 2u) << "the goods and the food are not marked new";
  for (const int entry : {Shop::SHOPTOP_ID_BUY_GOODS, Shop::SHOPTOP_ID_BUY_COOK}) {
    const std::string label = SubForm::LT(Shop::SHOPTOP_ID_NAME[entry]).Utf8();
    ASSERT_TRUE(drawn.areas.contains(label)) << label;
    const auto& text = drawn.areas.at(label);
    // A game pixel apart at the least, three of the window's.
    constexpr float GAP = 3;
    for (const auto& mark : marks) {
      const bool overlaps = mark.left < text.right + GAP && text.left < mark.right + GAP &&
                            mark.top < text.bottom + GAP && text.top < mark.bottom + GAP;
      EXPECT_FALSE(overlaps) << "a new mark lies over " << label;
    }
  }
  // Each mark rides the top edge of its button, the way a new button's own mark does.
  for (const auto& mark : marks) {
    bool onRim = false;
    for (const auto& button : drawn.pictures["system_button.png"]) {
      onRim = onRim || (mark.top < button.top && mark.bottom > button.top &&
                        mark.left < button.right && mark.right > button.left);
    }
    EXPECT_TRUE(onRim) << "a new mark at " << mark.left << "," << mark.top
                       << " stands inside its button";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopLookTest, ::testing::Values("en", "ja"));

}  // namespace
