// The shop's top, the overview and the new game's rows as a player sees them, in both languages,
// with the real content drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/items/ItemData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/shop/Shop.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::ItemData;
using quilmar::form::Shop;
using quilmar::form::SubForm;
using quilmar::game::UserData;

class ManagementLookTest : public test::LanguageTownPlayTest {};

// A fresh stock is all unseen: the goods' and the food's buttons carry the new mark, on the
// button's rim and clear of its label.
TEST_P(ManagementLookTest, TheNewMarksStandClearOfTheButtonsLabels) {
  StartGame();
  machine.headlessWindow().Resize(720, 900);
  Settle();
  UserData::GetInstance()->Stock_shopItem(false);
  test::DrawnTexts& drawn = DrawnOnOpening(SubForm::TYPE_SHOPPING_TOP, 8);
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
  // The marks and the buttons stand below the awning, whose scallops end 40 game pixels below the
  // shop's top, with a game pixel between.
  const auto& shop = drawn.pictures["window_shop.png"];
  ASSERT_FALSE(shop.empty());
  float shopTop = shop.front().top;
  for (const auto& piece : shop) shopTop = std::min(shopTop, piece.top);
  const float awningFoot = shopTop + 40 * 3;
  for (const auto& mark : marks) {
    EXPECT_GE(mark.top, awningFoot + 3) << "a new mark at " << mark.top << " meets the awning";
  }
  for (const auto& button : drawn.pictures["system_button.png"]) {
    EXPECT_GE(button.top, awningFoot + 3) << "a button at " << button.top << " meets the awning";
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

// The overview's count of developed goods kinds counts goods alone: ten dishes that the
// development machine has made leave it at the one kind of goods a new game starts with, a figure
// of one digit.
TEST_P(ManagementLookTest, TheOverviewCountsDevelopedGoodsAlone) {
  StartGame();
  machine.headlessWindow().Resize(720, 900);
  Settle();
  int dishes = 0;
  for (const auto& item : hub->itemData_) {
    if (item && item->itemType_ == ItemData::ITEMTYPE_COOK && dishes < 10) {
      item->On_gameFlag(ItemData::GAMEFLAG_GOODS_DEVELOK);
      dishes++;
    }
  }
  ASSERT_EQ(dishes, 10);
  ASSERT_EQ(UserData::GetInstance()->Get_goodsItemDataList().Size(), 1);
  test::DrawnTexts& drawn = DrawnOnOpening(SubForm::TYPE_INFO_TOWN2, 8);
  const std::string label = SubForm::LT("開発ｸﾞｯｽﾞ種類").Utf8();
  ASSERT_TRUE(drawn.areas.contains(label));
  const auto& row = drawn.areas.at(label);
  int digits = 0;
  for (const auto& digit : drawn.pictures["digits_plus.png"]) {
    if (digit.top < row.bottom && digit.bottom > row.top && digit.left > row.right) digits++;
  }
  EXPECT_EQ(digits, 1);
}

// In a view wider than the new game's window, the hand that points at the chosen row from its
// right stands whole inside the window's rim.
TEST_P(ManagementLookTest, TheNewGamesHandStaysInsideTheWindowsRim) {
  StartGame();
  machine.headlessWindow().Resize(1280, 720);
  Settle();
  test::DrawnTexts& drawn = DrawnOnOpening(SubForm::TYPE_NEWGAME, 10);
  const auto& hands = drawn.pictures["finger_l.png"];
  // The window's frame, its pieces drawn row by row from its top left corner.
  const auto& frame = drawn.pictures["window.png"];
  ASSERT_EQ(hands.size(), 1u);
  ASSERT_FALSE(frame.empty());
  float right = frame[0].right;
  for (const auto& piece : frame) right = std::max(right, piece.right);
  // The rim is five of the game's pixels, three of the window's each.
  EXPECT_LE(hands[0].right, right - 5 * 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, ManagementLookTest, ::testing::Values("en", "ja"));

}  // namespace
