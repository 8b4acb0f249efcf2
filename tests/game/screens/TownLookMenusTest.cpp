// How the town's menus look over it, with the real content drawn: the main menu's tabs, the
// building window, the lists, dialogs and settings, and the titles and frames of its windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/screens/GameView.h"
#include "game/services/migration/MigrationForm.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/menus/Menus.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/shop/Shop.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/screens/TownLook.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::TenantData;
using quilmar::form::CharaList;
using quilmar::form::Menus;
using quilmar::form::SubForm;
using quilmar::form::TypeLearn;
using quilmar::game::UserData;
using quilmar::main::AppData;
using test::ShapedLookTest;
using test::TownLookJaTest;
using test::TownLookTest;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;
using Pieces = std::vector<pivra::morla::graphics::RectangleF>;

// The pointing hands and the pieces of the named picture drawn in the host's next frame.
template <class Host>
std::pair<Pieces, Pieces> HandsAndPiecesOfNextFrame(Host& host, const std::string& picture) {
  test::DrawnTexts drawn;
  host.Step();
  return {drawn.pictures["finger_left.png"], drawn.pictures[picture]};
}
using test::ExpectOneHeight;

// The month's facility bonus on the window's second page, 12 training points from 3 kinds built,
// drawn a few frames into the page.
void ShowFacilityBonus(UserData& state) {
  state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE] = UserData::MWSTATE_TENANTBONUS;
  state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT] = 10;
  state.monthWindowData_[UserData::MONTHWINDOW_TENANTBONUS_ROOT] = 3;
  state.monthWindowData_[UserData::MONTHWINDOW_TENANTBONUS_BONUS] = 12;
}

// The columns of the bonus row, left of its points' icon, that hold the GET mark's red.
int RedColumnsBeforeTheBonusIcon(const platform::Bitmap& screen, int scale) {
  int columns = 0;
  for (int x = 0; x < scale * 70; x++) {
    for (int y = scale * 81; y < scale * 96; y++) {
      const platform::Rgba c = screen.At(x, y);
      if (c.r >= 180 && c.g <= 90 && c.b <= 90) {
        columns++;
        break;
      }
    }
  }
  return columns;
}

// Each label is fitted to the room beside its icon, but all of them at the size that the longest
// needs, so that "Wrestlers" does not shrink alone; none reaches the tab's outline, its last column
// but one, with a column of the tab's plate kept between: "Wrestlers" ran to it.
TEST_F(TownLookTest, TheMenusTabLabelsShareOneSizeAndStayOnTheirTabs) {
  StartGame();
  Settle();
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  // Past the column's slide; no key is pressed, so the menu stays as it opened.
  const Areas areas = TextsAfter(10);
  ASSERT_GE(menu->menus_.Length(), 5);
  std::vector<std::string> labels;
  for (int i = 0; i < menu->menus_.Length(); i++) {
    labels.push_back(SubForm::LT(Menus::MENU_STR[menu->menus_[i][0]]).Utf8());
  }
  ExpectOneHeight(areas, labels);
  for (int i = 0; i < menu->menus_.Length(); i++) {
    if (!areas.contains(labels[i])) continue;
    // Twice the game's pixels: the tabs of the rows not chosen show 58 of them, the chosen 65.
    EXPECT_LE(areas.at(labels[i]).right, 2 * ((i == menu->select_ ? 65 : 58) - 3)) << labels[i];
  }
}

// The three tab names take one size, the one that the longest needs beside its icon.
TEST_F(TownLookTest, TheBuildingTabsShareOneSize) {
  StartGame();
  Settle();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2));
  ExpectOneHeight(TextsAfter(5), {"Fixtures", "Wrestlers", "Special"});
}

// The chosen cell's frame is drawn over the cell, two pixels above its top; the banner over a room
// that a wrestler wants stands below it, or the frame runs through its words. The tab names stand
// 20 game pixels above the cells' tops (twice that in the window's pixels).
TEST_F(TownLookTest, TheWantedRoomsBannerStandsBelowTheChosenCellsFrame) {
  StartGame();
  Settle();
  ASSERT_TRUE(quilmar::data::CharacterData::Is_existNoneMyRoom()) << "every wrestler has a room";
  const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
  window->page_ = 2;
  window->select_ = 0;
  hub->Push(window);
  const Areas areas = TextsAfter(5);
  ASSERT_TRUE(areas.contains("Special"));
  ASSERT_TRUE(areas.contains("Someone wants it!")) << "the first special cell is no room";
  EXPECT_GE(areas.at("Someone wants it!").top, areas.at("Special").top + 2 * 20);
}

// A new kind's mark hangs over its cell's top edge; on the chosen cell the frame drawn round it
// runs there too, under the mark, which stays whole, as it does under the glowing frame that a
// cell clicked once wears, which is painted after everything else.
TEST_F(TownLookTest, TheChosenCellsNewMarkStandsOverItsFrame) {
  using pivra::morla::surface::TouchEvent;
  using quilmar::surface::GameView;
  StartGame();
  Settle();
  const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
  window->page_ = 1;
  window->select_ = 0;
  hub->Push(window);
  TextsAfter(3);
  ASSERT_GT(window->buildList_[1].Size(), 1);
  for (const int cell : {0, 1}) {
    ASSERT_GE(window->buildList_[1][cell], 0);
    hub->tenantData_[window->buildList_[1][cell]]->new_ = true;
  }
  TextsAfter(3);
  const platform::Bitmap screen = Screen();
  KeepShot("build-new-mark");
  // The first cell stands from x 25, 62 wide; its frame's two lines run just above it, and the
  // mark hangs over the middle of its top edge.
  const int scale = 480 / GameView::GetInstance()->GetGameWidth();
  static constexpr platform::Rgba FRAME{253, 255, 87, 255};
  int frameTop = -1;
  for (int y = 0; y < screen.height && frameTop < 0; y++) {
    if (screen.At(scale * 30, y) == FRAME) frameTop = y;
  }
  ASSERT_GE(frameTop, 0) << "no frame round the chosen cell";
  int frameUnderMark = 0;
  for (int y = frameTop; y < frameTop + 2 * scale; y++) {
    for (int x = scale * 50; x < scale * 62; x++) frameUnderMark += screen.At(x, y) == FRAME;
  }
  EXPECT_EQ(frameUnderMark, 0) << "the chosen cell's frame runs through its new mark";
  // The second cell clicked once by the mouse: chosen and marked, its glow painted last.
  const auto view = GameView::GetInstance();
  Ref<pivra::morla::surface::TouchComponent> second;
  for (int i = 0; i < view->GetComponentLength(); i++) {
    const auto& c = view->GetComponent(i);
    if (c->id == GameView::ID_SLIST_3LINE && c->value == (GameView::VALUE_SELECT | 1)) second = c;
  }
  ASSERT_TRUE(second) << "the second cell takes no touch";
  for (const int type : {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP}) {
    TouchEvent e(type, second);
    view->OnTouchEvent(e);
    TextsAfter(1);
  }
  ASSERT_EQ(window->select_, 1);
  ASSERT_TRUE(GameView::CheckMarker(GameView::ID_SLIST_3LINE, GameView::VALUE_SELECT | 1))
      << "the click left no glow round the cell";
  test::DrawnTexts drawn;
  host.Step();
  KeepShot("build-new-mark-clicked");
  // The glow's pieces come from the view's own sheet, whose pictures carry no file name.
  const auto& order = drawn.order;
  int lastMark = -1;
  for (int i = 0; i < static_cast<int>(order.size()); i++) {
    if (order[i].first == "new_mark.png" && order[i].second.left > scale * 82) lastMark = i;
  }
  ASSERT_GE(lastMark, 0) << "the second cell has no new mark";
  const auto& mark = order[lastMark].second;
  int lastGlow = -1;
  for (int i = 0; i < static_cast<int>(order.size()); i++) {
    const auto& a = order[i].second;
    const bool over =
        a.left < mark.right && mark.left < a.right && a.top < mark.bottom && mark.top < a.bottom;
    if (order[i].first.empty() && over) lastGlow = i;
  }
  ASSERT_GE(lastGlow, 0) << "no glow was painted round the second cell";
  EXPECT_GT(lastMark, lastGlow) << "the glow is painted over the second cell's new mark";
}

// A tab with a new kind carries the new mark at its top right corner, but the chosen tab leaves it
// to its cells: there the mark stood on the right arrow's disc.
TEST_F(TownLookTest, TheChosenTabsArrowsStandClearOfNewMarks) {
  StartGame();
  Settle();
  const auto window = OpenBuildWindow(0);
  for (const int page : {0, 1}) {
    ASSERT_GT(window->buildList_[page].Size(), 0);
    const int kind = window->buildList_[page][0];
    ASSERT_GE(kind, 0);
    hub->tenantData_[kind]->new_ = true;
  }
  TextsAfter(3);
  test::DrawnTexts drawn;
  host.Step();
  const auto& marks = drawn.pictures["new_mark.png"];
  const auto& arrows = drawn.pictures["arrow02.png"];
  ASSERT_GE(arrows.size(), 2u) << "the chosen tab has no arrows";
  // The other tab's mark and the chosen tab's cell's mark.
  EXPECT_GE(marks.size(), 2u);
  for (const auto& mark : marks) {
    for (const auto& arrow : arrows) {
      const bool overlaps = mark.left < arrow.right && arrow.left < mark.right &&
                            mark.top < arrow.bottom && arrow.top < mark.bottom;
      EXPECT_FALSE(overlaps) << "a new mark at " << mark.left << "," << mark.top
                             << " lies on an arrow";
    }
  }
}

// The chosen tab's arrows stand whole on its face, inside its edges, where the next tab's border
// stands only five pixels away, and a tab's new mark hangs above the right arrow rather than on it.
TEST_F(TownLookTest, TheChosenTabsArrowsStandOnItsFaceUnderItsNewMark) {
  StartGame();
  Settle();
  const auto window = OpenBuildWindow(1);
  ASSERT_GT(window->buildList_[1].Size(), 0);
  ASSERT_GE(window->buildList_[1][0], 0);
  hub->tenantData_[window->buildList_[1][0]]->new_ = true;
  TextsAfter(3);
  test::DrawnTexts drawn;
  host.Step();
  // The second tab stands from x 82, 66 wide.
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const float tabLeft = scale * 82, tabRight = scale * (82 + 66);
  const auto& arrows = drawn.pictures["arrow02.png"];
  ASSERT_EQ(arrows.size(), 2u);
  for (const auto& arrow : arrows) {
    EXPECT_GE(arrow.left, tabLeft + scale) << "past the tab's left edge";
    EXPECT_LE(arrow.right, tabRight - scale) << "past the tab's right edge";
  }
  const auto& marks = drawn.pictures["new_mark.png"];
  const auto right = std::max_element(arrows.begin(), arrows.end(),
                                      [](auto& a, auto& b) { return a.left < b.left; });
  const auto tabMark = std::find_if(marks.begin(), marks.end(), [&](auto& m) {
    return m.right > tabLeft && m.left < tabRight && m.bottom <= right->bottom;
  });
  ASSERT_NE(tabMark, marks.end()) << "no new mark on the tab";
  EXPECT_LE(tabMark->bottom, right->top) << "the new mark lies over the right arrow";
}

// The building window shows two of its rows; with more kinds than that, a drag of its bar by a row
// shows the next row and moves the chosen cell with it. Moving only the view let the window's rule
// that the view follows the choice pull it straight back, so the mouse never reached the third row.
TEST_F(TownLookTest, DraggingTheBuildingWindowsBarShowsItsNextRow) {
  using pivra::morla::surface::TouchEvent;
  using quilmar::surface::GameView;
  StartGame();
  Settle();
  const auto& kinds = hub->tenantData_;
  for (int id = 0; id < kinds.Length(); id++) {
    if (kinds[id] && kinds[id]->state_ == TenantData::STATE_UNFINDED) {
      kinds[id]->state_ = TenantData::STATE_NOTHAVE;
    }
  }
  const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
  hub->Push(window);
  TextsAfter(5);
  ASSERT_GT(window->buildList_[0].Size(), 6) << "the first tab needs a third row";
  const auto view = GameView::GetInstance();
  Ref<pivra::morla::surface::TouchComponent> bar;
  for (int i = 0; i < view->GetComponentLength(); i++) {
    if (view->GetComponent(i)->id == GameView::ID_VSCROLLBAR_3LINE) bar = view->GetComponent(i);
  }
  ASSERT_TRUE(bar) << "the bar takes no touch";
  TouchEvent drag(TouchEvent::TYPE_GRID_DRAG, bar);
  drag.dy = 1;
  view->OnTouchEvent(drag);
  TextsAfter(3);
  EXPECT_EQ(window->scrollValue_, 1);
  EXPECT_EQ(window->select_, 3);
}

// The building window's bar spans the grid's rows and no more: a tab of six kinds fills the two
// rows shown, and a bar that counted a third row let neither the wheel nor a drag reach it; one
// that counted a row short drew its knob, scrolled down, past its end and over the town.
TEST_F(TownLookTest, TheBuildingWindowsBarSpansTheRowsItsTabHolds) {
  using quilmar::surface::GameView;
  StartGame();
  Settle();
  const auto view = GameView::GetInstance();
  // At the start of a game, then with every kind found.
  for (const bool all : {false, true}) {
    if (all) {
      for (const auto& kind : hub->tenantData_) {
        if (kind && kind->state_ == TenantData::STATE_UNFINDED) {
          kind->state_ = TenantData::STATE_NOTHAVE;
        }
      }
    }
    const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
    hub->Push(window);
    TextsAfter(3);
    for (int tab = 0; tab < window->buildList_.Length(); tab++) {
      window->page_ = tab;
      TextsAfter(3);
      const int kinds = window->buildList_[tab].Size();
      int barRows = -1;
      for (int i = 0; i < view->GetComponentLength(); i++) {
        const auto c = view->GetComponent(i);
        if (c->id == GameView::ID_VSCROLLBAR_3LINE) barRows = c->option->args[0];
      }
      EXPECT_EQ(barRows, std::max((kinds + 2) / 3, 2)) << "tab " << tab << " of " << kinds;
    }
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(window);
    TextsAfter(3);
  }
}

// The article runs across the paper's whole width, so no rule stands down the middle of it: a fold
// drawn there cut its words in two.
TEST_F(TownLookTest, NoRuleCrossesTheNewsArticle) {
  StartGame();
  Settle();
  hub->Push(quilmar::form::News::MakeNews(0, ""));
  TextsAfter(3);
  const platform::Bitmap screen = Screen();
  KeepShot("news");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The paper's middle, x 120, beside a column a few pixels off it, over the article's lines.
  int differing = 0, rows = 0;
  for (int y = 90 * scale; y < 190 * scale; y++, rows++) {
    differing += screen.At(120 * scale, y) != screen.At(123 * scale, y);
  }
  EXPECT_LT(differing * 3, rows) << differing << " of " << rows << " rows";
}

// The hand that marks a quantity dialog's count row points at the row from the window's rim and
// keeps off the item's icon, at every step of its bob, in the shop's dialog and in the one that
// gives an item to a wrestler.
TEST_F(TownLookTest, TheQuantityDialogsHandKeepsOffTheItemsIcon) {
  using quilmar::form::Shop;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->itemData_.Length(), 1);
  const auto item = hub->itemData_[1];
  const auto shop = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT2);
  shop->itemData_ = item;
  shop->value1_ = Shop::SHOPPINGTYPE_BUY_COOK;
  for (const Ref<SubForm>& dialog :
       {shop, Shop::OpenQuantity(item, Shop::PROCTYPE_ITEMSELECT2_USEITEM, wrestler)}) {
    hub->Push(dialog);
    for (int frame = 0; frame < 5; frame++) host.Step();
    for (int frame = 0; frame < 6; frame++) {
      test::DrawnTexts drawn;
      host.Step();
      const auto& hands = drawn.pictures["finger_right.png"];
      const auto& icons = drawn.pictures["item_icons.png"];
      ASSERT_EQ(hands.size(), 1u) << dialog->type_;
      ASSERT_FALSE(icons.empty()) << dialog->type_;
      for (const auto& icon : icons) {
        EXPECT_LE(hands[0].right, icon.left) << dialog->type_ << " at frame " << frame;
      }
    }
    TakeLoggedErrors();
    KeepShot("quantity-hand-" + std::to_string(dialog->type_));
    dialog->Pop();
    for (int frame = 0; frame < 2; frame++) host.Step();
  }
}

// The event list's faces of those keen to take part keep clear of the cost's icon and figures:
// three faces ran into a cost of three figures, and six ran over it. The last face's hair may
// reach past its square, as a ponytail does, and keeps three columns clear of the icon too.
TEST_F(TownLookTest, TheEventListsKeenFacesStandClearOfTheCost) {
  StartGame();
  Settle();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  for (const auto& event : hub->clubActivityData_) {
    event->costType_ = UserData::COSTTYPE_RP_TRAINING;
    event->cost_ = 100;
  }
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int costLeft =
      213 - UserData::Get_costType_valueWidth(UserData::COSTTYPE_RP_TRAINING, 100, 3);
  // The list's columns of the cost and the three before it, down the list's rows, as drawn with
  // `keen` faces in each row, `last` the last of them.
  const auto costColumns = [&](int keen, const Ptr<quilmar::data::CharacterData>& last) {
    for (const auto& event : hub->clubActivityData_) {
      event->applicantList_.RemoveAllElements();
      for (int i = 0; i < keen; i++)
        event->applicantList_.AddElement(i + 1 < keen ? wrestler : last);
    }
    const auto list = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    hub->Push(list);
    TextsAfter(6);
    const platform::Bitmap screen = Screen();
    KeepShot("event-list-keen-" + std::to_string(keen));
    std::vector<uint32_t> pixels;
    for (int y = scale * 80; y < scale * 200; y++) {
      for (int x = scale * (costLeft - 3); x < scale * 213; x++) {
        const platform::Rgba c = screen.At(x, y);
        pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
      }
    }
    list->Pop();
    TextsAfter(3);
    return pixels;
  };
  const auto bare = costColumns(0, wrestler);
  for (int w = 0; w < hub->charaList_.Size(); w++) {
    const auto last = hub->charaList_[w]->Get_characterData();
    for (const int keen : {1, 3, 6}) {
      EXPECT_TRUE(costColumns(keen, last) == bare)
          << keen << " faces run into the cost, " << last->Get_name(0).Utf8() << " the last";
    }
  }
}

// The settings write each volume as a plain figure after its name, as they write their options:
// in the gold digits of prices, the silent music's 0 read as the coin after a price.
TEST_F(TownLookTest, TheSettingsWriteTheVolumesAsPlainFiguresAfterTheirNames) {
  StartGame();
  Settle();
  hub->sysSave_->ints[quilmar::main::AppData::SYSSAVEI_BGM_LEVEL] = 0;
  hub->sysSave_->ints[quilmar::main::AppData::SYSSAVEI_SE_LEVEL] = 4;
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_CONFIG));
  const Areas areas = TextsAfter(5);
  for (const auto& [name, figure] : {std::pair{"Music", "0"}, std::pair{"Sounds", "4"}}) {
    ASSERT_TRUE(areas.contains(name) && areas.contains(figure)) << name;
    const auto& label = areas.at(name);
    const auto& value = areas.at(figure);
    EXPECT_GT(value.left, label.right) << name;
    EXPECT_LT(value.top, label.bottom) << name;
    EXPECT_GT(value.bottom, label.top) << name;
  }
}

// An English facility bonus reads as words and its points, with no GET mark between them.
TEST_F(TownLookTest, TheFacilityBonusReadsAsWordsBeforeItsPoints) {
  StartGame();
  Settle();
  ShowFacilityBonus(*UserData::GetInstance());
  const Areas areas = TextsAfter(2);
  KeepShot("facility_bonus");
  EXPECT_TRUE(areas.contains("Bonus earned"));
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  EXPECT_EQ(RedColumnsBeforeTheBonusIcon(Screen(), scale), 0);
}

// The month's income page marks the figure that beat its best: a better total on a smaller income
// carries the mark on the total's row alone, and a better income on its own row.
TEST_F(TownLookTest, TheNewRecordMarkStandsBesideTheFigureThatIsTheRecord) {
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  // Rows' heights in game pixels: income 51, total 85; the mark stands 2 above its row.
  const struct {
    bool income, total;
    std::vector<int> marked;
  } cases[] = {
      {false, true, {83}}, {true, false, {49}}, {true, true, {49, 83}}, {false, false, {}}};
  for (const auto& c : cases) {
    state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE] = UserData::MWSTATE_INCOME;
    state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT] = 10;
    state.monthWindowData_[UserData::MONTHWINDOW_INCOME_ADD] = 1500;
    state.monthWindowData_[UserData::MONTHWINDOW_INCOME_SUB] = 810;
    state.monthWindowData_[UserData::MONTHWINDOW_INCOME_SUM] = 690;
    state.monthDispDataHighFlg_[UserData::MONTHWINDOW_INCOME_ADD] = c.income;
    state.monthDispDataHighFlg_[UserData::MONTHWINDOW_INCOME_SUM] = c.total;
    test::DrawnTexts drawn;
    host.Step();
    TakeLoggedErrors();
    const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    std::vector<int> marked;
    for (const auto& [name, places] : drawn.pictures) {
      if (name.find("record") == std::string::npos) continue;
      for (const auto& place : places) marked.push_back(static_cast<int>(place.top) / scale);
    }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, c.marked) << "income " << c.income << ", total " << c.total;
  }
}

// The Japanese row keeps its GET mark after ボーナス.
TEST_F(TownLookJaTest, TheFacilityBonusKeepsItsGetMark) {
  StartGame();
  Settle();
  ShowFacilityBonus(*UserData::GetInstance());
  test::DrawnTexts texts;
  for (int frame = 0; frame < 3; frame++) host.Step();
  TakeLoggedErrors();
  KeepShot("facility_bonus_ja");
  EXPECT_TRUE(texts.areas.contains("ﾎﾞｰﾅｽ") || texts.areas.contains("ボーナス"));
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  EXPECT_GT(RedColumnsBeforeTheBonusIcon(Screen(), scale), 5);
}

// 1280 x 720 shows the game on its side at three times, 240 pixels high, which is less than the
// Move Save page: the page stands whole in every window, its frame above its title's band and
// below its last row.
TEST_F(TownLookTest, TheMoveSavePageStandsWholeInEveryShapeOfWindow) {
  StartGame();
  Settle();
  hub->Push(quilmar::system::form::MigrationForm::CreateMigration());
  constexpr platform::Rgba FRAME{205, 205, 205, 255}, BAND{255, 235, 190, 255};
  for (const auto& [width, height] : {std::pair{1280, 720}, {1100, 620}, {480, 600}, {240, 280}}) {
    machine.headlessWindow().Resize(width, height);
    const Areas areas = TextsAfter(5);
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    const std::vector<std::string> labels{
        "- Moving your save -", "A data code is valid for one week.", "Send save", "Receive save"};
    for (const std::string& label : labels) ASSERT_TRUE(areas.contains(label)) << where << label;
    // Top to bottom, none over the next.
    for (size_t i = 1; i < labels.size(); i++) {
      EXPECT_LE(areas.at(labels[i - 1]).bottom, areas.at(labels[i]).top) << where << labels[i];
    }
    // Down the page's middle: its frame, its title's band, and its frame again under the rows.
    const platform::Bitmap screen = Screen();
    KeepShot("movesave-" + where);
    int frameTop = -1, bandTop = -1, frameBottom = -1;
    for (int y = 0; y < screen.height; y++) {
      const platform::Rgba pixel = screen.At(screen.width / 2, y);
      if (pixel == FRAME && frameTop < 0) frameTop = y;
      if (pixel == BAND && bandTop < 0) bandTop = y;
      if (pixel == FRAME) frameBottom = y;
    }
    EXPECT_GE(frameTop, 0) << where;
    EXPECT_LT(frameTop, bandTop) << where;
    EXPECT_GT(static_cast<float>(frameBottom), areas.at("Receive save").bottom) << where;
  }
}

// The new game's window is 242 pixels high, two more than a 1280 x 720 window shows: there its
// frame gives up two rows, and keeps its dark outline at the top and the bottom of the screen.
TEST_F(TownLookTest, AWindowTallerThanTheViewKeepsItsFramesOutline) {
  StartGame();
  Settle();
  machine.headlessWindow().Resize(1280, 720);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_NEWGAME));
  TextsAfter(10);
  const platform::Bitmap screen = Screen();
  constexpr platform::Rgba INK{27, 21, 38, 255};
  EXPECT_EQ(screen.At(screen.width / 2, 0), INK);
  EXPECT_EQ(screen.At(screen.width / 2, screen.height - 1), INK);
}

// The darkest pixel of a text's drawn area, as the sum of its three channels.
int DarkestIn(const platform::Bitmap& screen, const pivra::morla::graphics::RectangleF& area) {
  int darkest = 3 * 255;
  for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); y++) {
    for (int x = static_cast<int>(area.left); x < static_cast<int>(area.right); x++) {
      const platform::Rgba c = screen.At(x, y);
      darkest = std::min(darkest, c.r + c.g + c.b);
    }
  }
  return darkest;
}

// The item list keeps a row whose last unit was given while it is open; that row fades, so that
// it no longer reads as an item held, while the others stay black on white. In English upright
// and in Japanese on its side.
class ItemListLookTest : public ShapedLookTest {
 protected:
  // The item named `en`, or `ja` in a Japanese case.
  Ptr<quilmar::data::ItemData> Item(const std::string& en, const std::string& ja) {
    const std::string name = GetParam().starts_with("ja") ? ja : en;
    for (const auto& item : hub->itemData_) {
      if (item && item->Get_name().Utf8() == name) return item;
    }
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }

  // After `change`, the row of `faded` fades while the row of `plain` stays black on white.
  void ExpectFadesAfter(const std::function<void()>& change,
                        const Ptr<quilmar::data::ItemData>& faded,
                        const Ptr<quilmar::data::ItemData>& plain, const std::string& shot) {
    TextsAfter(5);
    change();
    const Areas areas = TextsAfter(2);
    KeepShot(shot + "-" + GetParam());
    const std::string fadedName = faded->Get_name().Utf8(), plainName = plain->Get_name().Utf8();
    ASSERT_TRUE(areas.contains(fadedName) && areas.contains(plainName));
    const platform::Bitmap screen = Screen();
    EXPECT_LT(DarkestIn(screen, areas.at(plainName)), 150);
    EXPECT_GT(DarkestIn(screen, areas.at(fadedName)), 300);
  }
};

TEST_P(ItemListLookTest, AnItemUsedUpWhileTheListIsOpenFadesInItsRow) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  const auto curry = Item("Chanko Curry", "ちゃんこカレー");
  const auto drink = Item("Sports Drink", "スポーツドリンク");
  ASSERT_TRUE(curry && drink);
  for (const auto& item : hub->itemData_) {
    if (item) item->Set_haveNum(0);
  }
  curry->Set_haveNum(1);
  drink->Set_haveNum(2);
  hub->Push(
      quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler));
  ExpectFadesAfter([&] { curry->Set_haveNum(0); }, curry, drink, "item-list-used-up");
}

// The shop keeps a row sold out while its list is open; it fades, so that it no longer reads as
// something to buy, while a row in stock stays black on white.
TEST_P(ItemListLookTest, ASoldOutRowOfTheShopFades) {
  StartInShape();
  const auto rice = Item("Rice Ball", "おにぎり");
  const auto drink = Item("Sports Drink", "スポーツドリンク");
  ASSERT_TRUE(rice && drink);
  rice->Set_restNum(5);
  drink->Set_restNum(5);
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT,
                             quilmar::form::Shop::SHOPPINGTYPE_BUY_COOK));
  // The last one bought while the list is open.
  ExpectFadesAfter([&] { rice->Set_restNum(0); }, rice, drink, "shop-sold-out");
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, ItemListLookTest,
                         testing::Values("en", "ja-wide"));

// The Build window's tabs: each name stands in the room its icon and the chosen tab's arrows leave
// it, clear of both, and the icon clear of the left arrow; every tab, chosen or not, keeps that
// room, and a name too long for it is drawn smaller rather than against its neighbours.
class BuildTabsLookTest : public ShapedLookTest {};

TEST_P(BuildTabsLookTest, EachTabsNameStandsClearOfItsIconAndArrows) {
  StartInShape();
  const float scale = static_cast<float>(Screen().width) /
                      quilmar::surface::GameView::GetInstance()->GetGameWidth();
  for (const int page : {0, 1, 2}) {
    const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
    window->page_ = page;
    hub->Push(window);
    TextsAfter(3);
    test::DrawnTexts drawn;
    host.Step();
    KeepShot("build-tabs-" + GetParam() + "-" + std::to_string(page));
    const auto& arrows = drawn.pictures["arrow02.png"];
    ASSERT_EQ(arrows.size(), 2u) << GetParam() << ": the chosen tab has no arrows";
    for (const int k : {0, 1, 2}) {
      static constexpr std::array<const char*, 3> NAMES{"設備", "選手", "特殊"};
      const std::string name = quilmar::form::MyFormBase::LT(NAMES[k]).Utf8();
      ASSERT_TRUE(drawn.areas.contains(name)) << GetParam() << ": " << name << " is not drawn";
      const auto text = drawn.areas.at(name);
      // The tab stands from x 11 + 71k of the window, 66 wide, the chosen one's left arrow a
      // pixel inside its edge; its icon is the picture before the name in it.
      const float arrowLeft = std::min(arrows[0].left, arrows[1].left);
      const float origin = arrowLeft - scale * (11 + 71 * page + 1);
      const float left = origin + scale * (11 + 71 * k), right = left + scale * 66;
      std::vector<pivra::morla::graphics::RectangleF> pieces(arrows.begin(), arrows.end());
      for (const auto& [picture, area] : drawn.order) {
        const bool inTab = area.left >= left && area.right <= right && area.top < text.bottom &&
                           text.top < area.bottom;
        if (picture != "arrow02.png" && inTab && area.right <= text.left + scale) {
          pieces.push_back(area);
        }
      }
      ASSERT_GT(pieces.size(), arrows.size()) << GetParam() << ": " << name << " has no icon";
      for (const auto& piece : pieces) {
        if (piece.right <= left || piece.left >= right) continue;
        const float gap = std::max(text.left - piece.right, piece.left - text.right);
        EXPECT_GE(gap, scale) << GetParam() << ", tab " << page << ": " << name << " runs into a "
                              << (piece.right - piece.left > 12 * scale ? "icon" : "arrow")
                              << " at " << piece.left;
      }
    }
    window->Pop();
    TextsAfter(2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, BuildTabsLookTest,
                         testing::Values("en", "ja", "en-1280", "ja-1100"));

// A window's title stands inside its band, clear of the band's light top row and of the dark rows
// under it, Japanese glyphs and English descenders alike: on the learn-type list and on a type's
// page, the tallest window, in both languages, upright and on its side.
class WindowTitleLookTest : public ShapedLookTest {};

TEST_P(WindowTitleLookTest, TheTitleStandsInsideItsBand) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  ASSERT_TRUE(wrestler);
  constexpr platform::Rgba LIGHT{255, 138, 112, 255}, RED{224, 64, 64, 255};
  for (const auto& [window, title, shot] :
       {std::tuple{CharaList::Open(CharaList::PROCTYPE_CHARALIST_TYPELIST),
                   SubForm::LT("タイプ習得").Utf8(), "list"},
        {TypeLearn::Open(hub->typeData_[0], wrestler, false), SubForm::LT("タイプ習得<0>").Utf8(),
         "page"}}) {
    hub->Push(window);
    const Areas areas = TextsAfter(5);
    KeepShot("window-title-" + GetParam() + "-" + shot);
    // The page's title ends in its place among the listed types.
    const std::string start = title.substr(0, title.find("<0>"));
    std::string drawn;
    for (const auto& [text, area] : areas) {
      if (text.starts_with(start) && (drawn.empty() || text.size() > drawn.size())) drawn = text;
    }
    ASSERT_TRUE(areas.contains(drawn)) << start;
    const auto& area = areas.at(drawn);
    // Down a column of the band left of the title: its light top row, then its red, unbroken
    // where the band holds the title.
    const platform::Bitmap screen = Screen();
    const int x = static_cast<int>(area.left) - 4;
    int y = std::max(0, static_cast<int>(area.top) - 40);
    while (y < screen.height && screen.At(x, y) != LIGHT) y++;
    while (y < screen.height && screen.At(x, y) != RED) y++;
    const int redTop = y;
    while (y < screen.height && screen.At(x, y) == RED) y++;
    const int redBottom = y - 1;
    ASSERT_LT(redTop, screen.height) << drawn;
    EXPECT_GT(area.top, static_cast<float>(redTop)) << drawn << " stands against the band's top";
    EXPECT_LE(area.bottom, static_cast<float>(redBottom + 1)) << drawn << " runs out of its band";
    window->Pop();
    TextsAfter(2);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, WindowTitleLookTest,
                         testing::Values("en", "ja", "en-1280", "ja-1280", "ja-1100"));

// The plates of a tab's entries share one size too: "Develop goods" does not read smaller alone.
TEST_F(TownLookTest, TheManageTabsEntriesShareOneSize) {
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  for (const int id : {UserData::MENUOPENID_03_SHOP, UserData::MENUOPENID_06_DEVEL}) {
    state.Open_menu(id, false, false);
  }
  Settle();
  OpenMenuOnManage();
  machine.input().PostKey(platform::KeyCode::Return, true);
  TextsAfter(3);
  machine.input().PostKey(platform::KeyCode::Return, false);
  const Areas areas = TextsAfter(20);
  ASSERT_TRUE(areas.contains("Develop goods")) << "the tab's entries are not open";
  const auto* entries = dynamic_cast<const SubForm*>(
      pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm().get());
  ASSERT_NE(entries, nullptr);
  std::vector<std::string> labels;
  for (int i = 0; i < entries->subMenus_.Length(); i++) {
    labels.push_back(SubForm::LT(Menus::MENU_STR[entries->subMenus_[i][0]]).Utf8());
  }
  ASSERT_GE(labels.size(), 2u);
  ExpectOneHeight(areas, labels);
  KeepShot("manage-entries");
}

// A new entry's mark stands on its plate's top edge; below the first plate it keeps off the foot
// of the plate above, in both window shapes: in the 720 × 900 window Special training's mark
// stood on the foot of Give item's plate.
TEST_F(TownLookTest, AnEntrysNewMarkKeepsOffThePlateAbove) {
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  state.Open_menu(UserData::MENUOPENID_01_TRAINING, true, false);
  for (const auto& [width, height] : {std::pair{720, 900}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    // Give item's mark goes once its plate has been chosen.
    state.On_menuOpenFlag(UserData::MENUOPENID_05_ITEM, true);
    machine.headlessWindow().Resize(width, height);
    Settle();
    const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
    hub->Push(menu);
    TextsAfter(10);
    for (int i = 0; i < menu->menus_.Length(); i++) {
      if (menu->menus_[i][0] == Menus::MENU_PLAYER) menu->select_ = i;
    }
    TextsAfter(2);
    machine.input().PostKey(platform::KeyCode::Return, true);
    TextsAfter(3);
    machine.input().PostKey(platform::KeyCode::Return, false);
    const Areas areas = TextsAfter(20);
    ASSERT_TRUE(areas.contains("Special training")) << "the tab's entries are not open";
    test::DrawnTexts drawn;
    host.Step();
    KeepShot(width > height ? "entry-marks-wide" : "entry-marks");
    Pieces plates;
    for (const auto& [picture, area] : drawn.order) {
      if (picture.starts_with("menu_plate")) plates.push_back(area);
    }
    std::sort(plates.begin(), plates.end(),
              [](const auto& a, const auto& b) { return a.top < b.top; });
    ASSERT_GE(plates.size(), 2u);
    // The marks of the entries, beside those of the tabs.
    Pieces marks;
    for (const auto& mark : drawn.pictures["new_mark.png"]) {
      if (mark.left >= plates[0].left && mark.right <= plates[0].right) marks.push_back(mark);
    }
    ASSERT_EQ(marks.size(), 2u) << "Give item and Special training do not both show a new mark";
    // The mark's picture is 20 game pixels wide.
    const float scale = (marks[0].right - marks[0].left) / 20;
    for (const auto& mark : marks) {
      // The mark's plate is the one whose top edge it stands on.
      size_t k = 0;
      for (size_t j = 1; j < plates.size(); j++) {
        if (std::abs(plates[j].top - mark.top) < std::abs(plates[k].top - mark.top)) k = j;
      }
      if (k == 0) continue;
      EXPECT_GE(mark.top, plates[k].top)
          << "the new mark at " << mark.top / scale << " stands on the plate above, which ends at "
          << plates[k - 1].bottom / scale;
    }
    menu->Pop();
    Settle();
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

// The chosen tab's new mark stands at its top right corner as on the other tabs, clear of the
// pointing hand beside it, in both window shapes.
TEST_F(TownLookTest, TheChosenTabsNewMarkStandsClearOfTheHand) {
  StartGame();
  Settle();
  UserData::GetInstance()->On_menuOpenFlag(UserData::MENUOPENID_04_TRADE, true);
  for (const auto& [width, height] : {std::pair{720, 900}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    machine.headlessWindow().Resize(width, height);
    Settle();
    const auto menu = OpenMenuOnManage();
    const auto [hands, marks] = HandsAndPiecesOfNextFrame(host, "new_mark.png");
    ASSERT_EQ(hands.size(), 1u);
    ASSERT_FALSE(marks.empty()) << "the Manage tab shows no new mark";
    for (const auto& mark : marks) EXPECT_LT(mark.right, hands[0].left);
    KeepShot(width > height ? "menu-manage-new-wide" : "menu-manage-new");
    menu->Pop();
    Settle();
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

// The scouting list's rows: a new candidate's mark stands inside its row and ends before the face,
// and the faces are drawn from the last row up, so that a head's hair, which rises above its
// square, goes under the square of the face above rather than over it. A candidate of no
// organization shows the empty badge.
TEST_F(TownLookTest, TheScoutingListsMarksStayInTheirRowsAndEachFaceStandsOverTheHairBelow) {
  using quilmar::data::TradeData;
  StartGame();
  Settle();
  const auto state = UserData::GetInstance();
  int offered = 0;
  for (int i = 0; i < hub->tradeData_.Length(); i++) {
    const auto t = hub->tradeData_[i];
    const auto c = t->Get_playerData();
    const bool offer = offered < 3 && c && !state->memberPlayerDataList_.Contains(c) &&
                       !(t->flag_ & TradeData::FLAG_FRIEND);
    t->state_ = offer ? TradeData::STATE_FINDED : TradeData::STATE_UNFINDED;
    t->new_ = offer;
    if (offer) offered++;
  }
  ASSERT_EQ(offered, 3);
  machine.headlessWindow().Resize(720, 900);
  Settle();
  const auto list = MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP);
  hub->Push(list);
  TextsAfter(5);
  test::DrawnTexts drawn;
  host.Step();
  constexpr float SCALE = 3;  // 720 pixels for the game's 240
  const auto& marks = drawn.pictures["new_mark.png"];
  ASSERT_EQ(marks.size(), 3u);
  for (const auto& mark : marks) {
    EXPECT_GE(mark.left, 21 * SCALE) << "the mark stands out past the row's left edge";
    EXPECT_LE(mark.right, 60 * SCALE) << "the mark runs onto the face";
  }
  std::vector<float> faceTops;
  for (const auto& [name, area] : drawn.order) {
    if (name.rfind("face_", 0) == 0) faceTops.push_back(area.top);
  }
  ASSERT_EQ(faceTops.size(), 4u) << "three faces in the rows and the chosen one's below";
  // The rows' three faces first, the lowest first; then the chosen one's large face.
  EXPECT_GT(faceTops[0], faceTops[1]);
  EXPECT_GT(faceTops[1], faceTops[2]);
  // The candidates belong to no organization: each row shows the empty badge before the face.
  EXPECT_EQ(drawn.pictures["org_badge_mini.png"].size(), 3u);
  KeepShot("scouting-list");
  list->Pop();
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

// A "Type learned!" card slides in at the town's corner. An Escape in the town meanwhile asks
// whether to quit, and the town stands still under the question: the card, caught halfway in, stood
// frozen and cut by the view's edge ("ype learned!"). It waits behind the question rather than
// show cut, and a card that stands whole keeps its place under it; after No it goes on.
class QuitOverTheCardLookTest : public ShapedLookTest {};

TEST_P(QuitOverTheCardLookTest,
       AnEscapeAsATypeLearnedCardSlidesInLeavesNoHalfCardUnderTheQuestion) {
  StartInShape();
  const auto state = UserData::GetInstance();
  const auto forms = pivra::morla::form::FormManagerBase::GetInstance();
  const std::string card = SubForm::LT("タイプ習得！").Utf8();
  const auto count = [&] {
    return state->bonusReportList_.IsEmpty()
               ? -1
               : state->bonusReportList_[0][UserData::BONUSREPORT_IDX_CNT];
  };
  // The card slides in over its first 10 counts and stands whole from then until 70.
  for (const int escapeAt : {3, 30}) {
    SCOPED_TRACE("Escape at the card's count " + std::to_string(escapeAt));
    Array<int> type(1);
    type[0] = 1;
    state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                              type);
    for (int frame = 0; frame < 200 && count() < escapeAt; frame++) host.Step();
    ASSERT_EQ(count(), escapeAt);
    EXPECT_TRUE(TextsAfter(0).contains(card)) << "the card is not drawn before the Escape";
    machine.input().PostKey(platform::KeyCode::Escape, true);
    // The question stands over the picture drawn as it comes, the frame after which it is asked.
    bool asked = false, cardUnder = false;
    for (int frame = 0; frame < 30 && !asked; frame++) {
      if (frame == KEY_FRAMES) machine.input().PostKey(platform::KeyCode::Escape, false);
      const Areas areas = TextsAfter(0);
      if (!forms->CheckShowTerminationDialog()) continue;
      asked = true;
      cardUnder = areas.contains(card);
      KeepShot("quit-over-card-" + std::to_string(escapeAt) + "-" + GetParam());
    }
    machine.input().PostKey(platform::KeyCode::Escape, false);
    ASSERT_TRUE(asked) << "the Escape asked nothing";
    const bool whole = escapeAt >= 10;
    EXPECT_EQ(cardUnder, whole) << (whole ? "the whole card left the picture under the question"
                                          : "the half card stands under the question");
    // Declined, the question keeps the game, and the card goes on.
    const int before = count();
    for (int frame = 0; frame < 10; frame++) host.Step();
    ASSERT_GT(forms->GetFormsNum(), 0) << "the question quit the game";
    EXPECT_GT(count(), before) << "the card stands still after the question";
    EXPECT_TRUE(TextsAfter(0).contains(card)) << "the card does not show again";
    state->bonusReportList_.RemoveAllElements();
    TakeLoggedErrors();
    Settle();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, QuitOverTheCardLookTest,
                         testing::Values("en-900", "ja", "en-1280"));

// A list's scroll bar takes a touch a little beside it, for a finger, but only inside its window:
// a click on the town just right of a facility's window, meant to leave it, turned its page to the
// neighbours' bonuses, and one beside the facility list scrolled it. A click on the bar still does.
class ScrollBarReachLookTest : public ShapedLookTest {};

TEST_P(ScrollBarReachLookTest, AClickBesideTheWindowLeavesItsListAsItWas) {
  using quilmar::surface::GameView;
  StartInShape();
  const auto room = test::FirstTenantOfKind(TenantData::WTYPE1_CHARA_ROOM);
  ASSERT_TRUE(room) << "the new game has no room";
  const auto view = GameView::GetInstance();
  for (const auto& [name, window] :
       {std::pair{"facility information", quilmar::form::FacilityInfo::Open(room)},
        {"facility list", MakeRef<SubForm>(SubForm::TYPE_INFO_TENANT)}}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(OpenOverTheTown(window));
    // Past the moments in which a window keeps off clicks outside its frame.
    Step(120);
    const auto* frame = quilmar::main::WindowFrame::Last();
    ASSERT_TRUE(frame);
    Ref<pivra::morla::surface::TouchComponent> bar;
    for (int i = 0; i < view->GetComponentLength(); i++) {
      if (view->GetComponent(i)->id == GameView::ID_VSCROLLBAR) bar = view->GetComponent(i);
    }
    ASSERT_TRUE(bar) << "no scroll bar";
    const platform::Bitmap shot = Screen();
    const float scale = static_cast<float>(shot.width) / view->GetGameWidth();
    // The bar's region holds its knob with 20 pixels above and below it, and 20 to its left: just
    // under the knob, where a press steps the page or the list on.
    const int y = bar->y + bar->height - 4;
    const int space = view->GetGameWidth() - frame->right;
    ASSERT_GE(space, 4) << "the window reaches the view's edge";
    const int beside = frame->right + std::min(16, space / 2);
    const auto click = [&](int x) {
      ClickAt(scale * (x + 0.5f), shot.height - scale * (y + 0.5f), 2, 5);
    };
    const std::array<int, 3> before{window->scrollValue_, window->select_, window->page_};
    click(beside);
    EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm(), window) << "the window went";
    EXPECT_EQ((std::array<int, 3>{window->scrollValue_, window->select_, window->page_}), before)
        << "a click " << beside - frame->right << " pixels right of the window moved it";
    click(bar->x + 21);
    EXPECT_NE((std::array<int, 3>{window->scrollValue_, window->select_, window->page_}), before)
        << "a click on the bar moved nothing";
    window->Pop();
    Step(3);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, ScrollBarReachLookTest,
                         testing::Values("ja-1280", "en", "en-900", "ja-1100"));

}  // namespace

// In an upright view the popularity panel stands at the foot on the right, beside the plates of a
// low tab's entries: the glove that points at the last of them stands clear of the panel, where
// it stood over its badge, and the plates still follow one another from the top.
TEST_F(TownLookTest, TheLastSubMenuEntrysGloveStandsClearOfThePopularityPanel) {
  StartGame();
  Settle();
  for (const auto& [width, height] : {std::pair{720, 900}, std::pair{480, 600}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    machine.headlessWindow().Resize(width, height);
    Settle();
    const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
    hub->Push(menu);
    TextsAfter(10);
    int system = -1;
    for (int i = 0; i < menu->menus_.Length(); i++) {
      if (menu->menus_[i][0] == Menus::MENU_SYSTEM) system = i;
    }
    ASSERT_GE(system, 0) << "the menu has no System tab";
    menu->select_ = system;
    TextsAfter(2);
    machine.input().PostKey(platform::KeyCode::Return, true);
    TextsAfter(3);
    machine.input().PostKey(platform::KeyCode::Return, false);
    TextsAfter(20);
    auto* entries = dynamic_cast<SubForm*>(
        pivra::morla::form::FormManagerBase::GetInstance()->GetTopForm().get());
    ASSERT_NE(entries, nullptr);
    ASSERT_GE(entries->subMenus_.Length(), 2);
    entries->select2_ = entries->subMenus_.Length() - 1;
    TextsAfter(2);
    const auto [hands, panel] = HandsAndPiecesOfNextFrame(host, "popularity_panel.png");
    ASSERT_EQ(hands.size(), 1u);
    ASSERT_FALSE(panel.empty()) << "the popularity panel is not drawn";
    const auto& hand = hands[0];
    for (const auto& part : panel) {
      const bool apart = hand.bottom <= part.top || hand.right <= part.left ||
                         part.bottom <= hand.top || part.right <= hand.left;
      EXPECT_TRUE(apart) << "the glove at " << hand.left << ", " << hand.top
                         << " over the panel at " << part.left << ", " << part.top;
    }
    KeepShot(width == 720 ? "menu-system-last" : "menu-system-last-small");
    entries->Pop();
    menu->Pop();
    Settle();
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}
