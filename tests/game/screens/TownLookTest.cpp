// How the town's main menu, the building window's tabs and a chosen facility's strip look in an
// upright window, in English, with the real content drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshBuilder.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/character/FaceImgData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/services/migration/MigrationForm.h"
#include "game/shell/Openers.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/management/MoveList.h"
#include "game/subscreens/management/TypeLearn.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/MatchRules.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "game/subscreens/match/Tournament.h"
#include "game/subscreens/menus/Menus.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/notices/GetObj.h"
#include "game/subscreens/shop/Shop.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "platform/headless/HeadlessWindow.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace {

using quilmar::data::TenantData;
using quilmar::data::TypeData;
using quilmar::form::CharaList;
using quilmar::form::GameForm;
using quilmar::form::Menus;
using quilmar::form::SubForm;
using quilmar::form::Talk;
using quilmar::form::TypeLearn;
using quilmar::game::Camera;
using quilmar::game::Tenant;
using quilmar::game::UserData;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;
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

// The present list after a bout, waiting on its lines: a dumbbell from three givers, training
// points from two and satisfaction points from one.
void ShowPresents(quilmar::main::AppData& hub) {
  namespace rules = quilmar::form::matchrules;
  const auto list = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_PRESENT_LIST);
  list->Local<Vector<rules::Present>>() =
      Vector<rules::Present>{{.box = 0, .kind = 0, .dataId = 1, .value = 1, .num = 3},
                             {.box = 2, .kind = 8, .dataId = 0, .value = 12, .num = 2},
                             {.box = 1, .kind = 9, .dataId = 0, .value = 5, .num = 1}};
  hub.Push(list);
}

// The fixtures of both languages: a new game's town, drawn for real.
class LookTest : public test::TownPlayTest {
 protected:
  using TownPlayTest::TownPlayTest;

  // The friendship bonus's giver, with the greeting he must say inside the scene's wall.
  void ExpectTheGreetingOnTheWall(const Ptr<quilmar::data::CharacterData>& giver,
                                  const std::string& greeting, const std::string& shot) {
    quilmar::main::open::OpenReport(
        {.id = quilmar::main::open::ReportIds::REPORTID_FRIENDPOINT_BONUS,
         .person = giver,
         .value1 = 0,
         .value2 = 20});
    for (int frame = 0; frame < 40; frame++) host.Step();
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    KeepShot(shot);
    ASSERT_TRUE(texts.areas.contains(greeting)) << "no greeting drawn";
    const auto& line = texts.areas.at(greeting);
    const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    // The wall stands from x 23, 52 wide; the balloon's body reaches 8 pixels past its text.
    constexpr int WALL_X = 23, WALL_W = 52;
    EXPECT_GE(line.left, scale * (WALL_X + 8)) << "over the wall's left frame";
    EXPECT_LE(line.right, scale * (WALL_X + WALL_W - 8)) << "over the notice board";
  }
};

class TownLookTest : public LookTest {
 protected:
  TownLookTest() : LookTest(Drawing::Real) {}

  // A new game's town with the first rival's opponent list open over it.
  Ref<quilmar::form::SubForm> OpenFirstRivalsOpponents() {
    StartGame();
    Settle();
    const auto list = quilmar::form::booking::OpenOpponents(hub->organizationData_[1]);
    hub->Push(list);
    TextsAfter(5);
    return list;
  }

  // A new game's settled town and its first wrestler, or null with a failure.
  Ptr<quilmar::data::CharacterData> FirstWrestlerInTown() {
    StartGame();
    Settle();
    if (hub->charaList_.Size() == 0) {
      ADD_FAILURE() << "the town has no wrestler";
      return nullptr;
    }
    return hub->charaList_[0]->Get_characterData();
  }

  // The first rival promotion, and its wrestler whom a new game's first bout is against.
  static constexpr int RIVERSIDE = 1, GENJI = 6;

  // A new game's settled town with the first wrestler booked alone against the first rival's
  // Genji in a singles bout; Genji's row.
  Ptr<quilmar::data::CharacterData> BookSinglesAgainstGenji() {
    StartGame();
    Settle();
    const auto opponent = hub->characterData_[GENJI];
    UserData& state = *UserData::GetInstance();
    state.Set_matchEntry_charaDataId(0, hub->characterData_[0]);
    state.Set_matchEntry_charaDataId(1, nullptr);
    state.Set_matchEntry_charaDataId(2, nullptr);
    state.Regist_matchEntry(hub->organizationData_[RIVERSIDE], 1, opponent, nullptr, false);
    return opponent;
  }
};

// Each label is fitted to the room beside its icon, but all of them at the size that the longest
// needs, so that "Wrestlers" does not shrink alone; none reaches past its tab.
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
    EXPECT_LE(areas.at(labels[i]).right, 2 * (i == menu->select_ ? 65 : 58)) << labels[i];
  }
}

// The triangles of the town's static layer: its ground, roads and buildings.
int StaticTriangles() {
  const auto& target = GameForm::offscreen_;
  if (!target || !target->graStatics_) return 0;
  int indices = 0;
  for (const auto& manager : target->graStatics_->meshManList_) {
    if (!manager) continue;
    for (const auto& entry : manager->layerMeshes_) indices += entry.Layer->GetIndexCount();
  }
  return indices / 3;
}

// A zoom, a month's turn or a build under the menu asks for the town's static layer again; the
// layer stays whole, so that the picture made again behind the menu when its next panel opens,
// or after its pixels are lost, shows the ground and buildings, not the far landscape alone.
TEST_F(TownLookTest, TheTownUnderTheMenuKeepsItsGroundAndBuildings) {
  StartGame();
  Settle();
  hub->Push(MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU));
  TextsAfter(10);
  const int whole = StaticTriangles();
  ASSERT_GT(whole, 100);
  for (const std::string asked : {"redraw", "lost pixels"}) {
    GameForm::Set_allDraw(2);
    if (asked == "lost pixels") GameForm::offscreen_->Clear(0);
    TextsAfter(4);
    EXPECT_EQ(StaticTriangles(), whole) << asked;
  }
  KeepShot("town-under-menu");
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
// runs there too, under the mark, which stays whole.
TEST_F(TownLookTest, TheChosenCellsNewMarkStandsOverItsFrame) {
  StartGame();
  Settle();
  const auto window = MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2);
  window->page_ = 1;
  window->select_ = 0;
  hub->Push(window);
  TextsAfter(3);
  ASSERT_GT(window->buildList_[1].Size(), 0);
  const int kind = window->buildList_[1][0];
  ASSERT_GE(kind, 0);
  hub->tenantData_[kind]->new_ = true;
  TextsAfter(3);
  const platform::Bitmap screen = Screen();
  KeepShot("build-new-mark");
  // The first cell stands from x 11, 66 wide; its frame's two lines run just above it, and the
  // mark hangs over the middle of its top edge.
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  static constexpr platform::Rgba FRAME{253, 255, 87, 255};
  int frameTop = -1;
  for (int y = 0; y < screen.height && frameTop < 0; y++) {
    if (screen.At(scale * 16, y) == FRAME) frameTop = y;
  }
  ASSERT_GE(frameTop, 0) << "no frame round the chosen cell";
  int frameUnderMark = 0;
  for (int y = frameTop; y < frameTop + 2 * scale; y++) {
    for (int x = scale * 38; x < scale * 50; x++) frameUnderMark += screen.At(x, y) == FRAME;
  }
  EXPECT_EQ(frameUnderMark, 0) << "the chosen cell's frame runs through its new mark";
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

// A click on a format tab of the opponent list turns its page and books no one: the page's reset
// puts the first opponent under the cursor, and a tab that also decided opened that opponent.
TEST_F(TownLookTest, AClickOnAnOpponentTabOnlyTurnsThePage) {
  using pivra::morla::surface::TouchEvent;
  using quilmar::surface::GameView;
  const auto list = OpenFirstRivalsOpponents();
  const auto view = GameView::GetInstance();
  for (const int tab : {1, 0}) {
    Ref<pivra::morla::surface::TouchComponent> region;
    for (int i = 0; i < view->GetComponentLength(); i++) {
      if (view->GetComponent(i)->value == (0x50000 | tab)) region = view->GetComponent(i);
    }
    ASSERT_TRUE(region) << "tab " << tab << " takes no touch";
    for (const int type : {TouchEvent::TYPE_DOWN, TouchEvent::TYPE_ENTER, TouchEvent::TYPE_UP}) {
      TouchEvent e(type, region);
      view->OnTouchEvent(e);
      TextsAfter(2);
    }
    EXPECT_EQ(list->page_, tab);
    EXPECT_TRUE(hub->IsTopForm(list)) << "a click on tab " << tab << " opened another window";
  }
}

// "Switch" turns the opponents' last column between cost and friendship; on a page with no
// opponent it would change nothing, so it is not offered there, and a press of its key does
// nothing.
TEST_F(TownLookTest, TheOpponentListOffersSwitchOnlyWhereItChangesAColumn) {
  using pivra::morla::ui::Canvas;
  using quilmar::main::AppData;
  const auto list = OpenFirstRivalsOpponents();
  const auto canvas = Canvas::GetInstance();
  ASSERT_GT(list->arys_[0].Size(), 0) << "the first rival shows no singles opponent";
  ASSERT_EQ(list->arys_[1].Size(), 0) << "the first rival already shows a tag team";
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_CHANGE]);
  canvas->KeyClick(Canvas::KEY_SOFT1);
  TextsAfter(3);
  EXPECT_EQ(list->workI_[1], 1) << "Switch did not turn the singles page to friendship";
  // The tag page, empty: as a touch on its tab turns to it.
  list->page_ = 1;
  TextsAfter(3);
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_NONE]);
  canvas->KeyClick(Canvas::KEY_SOFT1);
  TextsAfter(3);
  EXPECT_EQ(list->workI_[1], 1);
  EXPECT_TRUE(hub->IsTopForm(list));
  list->page_ = 0;
  TextsAfter(3);
  EXPECT_EQ(canvas->GetSoftLabelL(), AppData::softLabels_[AppData::SOFT_CHANGE]);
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

// The wrestler's type and skill grids, three cells a row, have a bar that spans the rows that hold
// cells: a bar that counted one row past a full last row let a drag scroll to an empty row.
TEST_F(TownLookTest, TheTypeAndSkillGridsBarsSpanTheRowsTheyHold) {
  using quilmar::data::CharacterData;
  using quilmar::surface::GameView;
  StartGame();
  Settle();
  const auto view = GameView::GetInstance();
  const auto barRows = [&] {
    int rows = -1;
    for (int i = 0; i < view->GetComponentLength(); i++) {
      const auto c = view->GetComponent(i);
      if (c->id == GameView::ID_VSCROLLBAR_3LINE) rows = c->option->args[0];
    }
    return rows;
  };
  const auto wrestler = hub->characterData_[0];
  // Skills learned, and the rows of three their grid fills, never fewer than the three in view.
  const std::vector<std::pair<int, int>> skillCases = {{1, 3}, {9, 3}, {10, 4}, {12, 4}};
  ASSERT_GE(hub->skillData_.Length(), 12);
  for (const auto& [learned, rows] : skillCases) {
    for (int id = 0; id < hub->skillData_.Length(); id++) wrestler->Set_skillLv(id, id < learned);
    const auto grid = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S4_SKILLLIST);
    grid->charaData_ = wrestler;
    hub->Push(grid);
    TextsAfter(3);
    EXPECT_EQ(barRows(), rows) << learned << " skills";
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(grid);
    TextsAfter(3);
  }
  // The type grid holds the learned types outside the wrestler's slots, padded to full rows.
  wrestler->Find_typeDataAll();
  const auto types = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELIST);
  types->charaData_ = wrestler;
  hub->Push(types);
  TextsAfter(3);
  int cells = 0;
  for (int id = 0; id < hub->typeData_.Length(); id++) {
    const auto& type = hub->typeData_[id];
    bool slotted = false;
    for (int k = 0; k < CharacterData::EQUIP_TYPENUM; k++) {
      slotted = slotted || wrestler->Get_equipTypeDataId(k) == type->id_;
    }
    cells += !slotted && wrestler->Is_learnTypeData(type);
  }
  ASSERT_GT(cells, 0);
  EXPECT_EQ(barRows(), std::max((cells + 2) / 3, 3)) << cells << " types";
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

// The offer to cook for everyone, which opens the cooking plan, is made by a wrestler who has
// learned the Cook type, not by whoever practises first.
TEST_F(TownLookTest, TheOfferToCookComesFromTheWrestlerWhoLearnedToCook) {
  StartGame();
  Settle();
  // The new game's wrestlers come out into the town one after another.
  for (int frame = 0; frame < 3000 && hub->charaList_.Size() < 2; frame++) host.Step();
  ASSERT_GE(hub->charaList_.Size(), 2);
  int cook = -1;
  for (int id = 0; id < hub->typeData_.Length(); id++) {
    if (hub->typeData_[id] && hub->typeData_[id]->tag_.Utf8() == "cook") cook = id;
  }
  ASSERT_GE(cook, 0);
  const auto last = hub->charaList_[hub->charaList_.Size() - 1];
  last->Get_characterData()->Find_typeData(cook);
  EXPECT_EQ(quilmar::form::GameForm::Get_cookOfferSpeaker().get(), last.get());
}

// A type's icon in a text stands on the plate of its colour, as the icon beside the type's name
// does in the notice that tells of it: the window that follows shows the same icon.
TEST_F(TownLookTest, ATypesIconInATextStandsOnItsPlate) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const Ptr<TypeData> rookie = hub->typeData_[0];
  ASSERT_TRUE(rookie);
  const std::string name = rookie->Get_name(false).Utf8();
  UserData::GetInstance()->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, wrestler->id_,
                                              Array<int>{rookie->id_});
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  using Colours = std::map<std::tuple<int, int, int>, int>;
  const auto colours = [&](const platform::Bitmap& screen, int left, int top, int right,
                           int bottom) {
    Colours counts;
    for (int y = std::max(top, 0); y < std::min(bottom, screen.height); y++) {
      for (int x = std::max(left, 0); x < std::min(right, screen.width); x++) {
        const platform::Rgba c = screen.At(x, y);
        counts[{c.r, c.g, c.b}]++;
      }
    }
    return counts;
  };
  // The colours of the room left of the type's name, where its icon stands, 16 pixels wide at
  // most.
  const auto beforeTheName = [&](const char* where) {
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    if (!texts.areas.contains(name)) {
      ADD_FAILURE() << where << " shows no type";
      return Colours();
    }
    const auto& area = texts.areas.at(name);
    return colours(Screen(), static_cast<int>(area.left) - 19 * scale,
                   static_cast<int>(area.top) - 3 * scale, static_cast<int>(area.left),
                   static_cast<int>(area.bottom) + 3 * scale);
  };
  for (int frame = 0; frame < 40; frame++) host.Step();
  const Colours icon = beforeTheName("the notice");
  KeepShot("type-learned-notice");
  for (int frame = 0; frame < 400 && IsTop(AppData::FORMID_GAME); frame++) host.Step();
  for (int frame = 0; frame < 60; frame++) host.Step();
  const Colours shown = beforeTheName("the window");
  KeepShot("type-learned-window");
  // The notice's own background is the colour of most of the room around the icon.
  const auto background = std::max_element(icon.begin(), icon.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                          })->first;
  int checked = 0;
  for (const auto& [colour, count] : icon) {
    if (colour == background || count < 4 * scale * scale) continue;
    checked++;
    EXPECT_TRUE(shown.contains(colour))
        << "the window's icon lacks a colour of the notice's: " << std::get<0>(colour) << ","
        << std::get<1>(colour) << "," << std::get<2>(colour);
  }
  EXPECT_GE(checked, 3);
}

// The names of a move list stand at one size where they fit before their damage figures, as
// the starting wrestler's three do ("Knife-Edge Chop" was a size smaller than "Punch" beside it),
// and a newly learned move's NEW mark follows its name without shrinking it, clear of its last
// letter and before the damage figures.
TEST_F(TownLookTest, ANewMovesNameKeepsItsSizeBesideItsMark) {
  using quilmar::data::CharacterData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const auto mark = [&](bool isNew) {
    for (int i = 0; i < wrestler->actionInfoList_.Size(); i++) {
      int& flag = wrestler->actionInfoList_.ElementAt(i)[CharacterData::ACTIONINFOIDX_FLAG];
      flag = isNew ? flag | CharacterData::ACTIONINFO_FLAG_NEW
                   : flag & ~CharacterData::ACTIONINFO_FLAG_NEW;
    }
  };
  const auto list = quilmar::form::MoveList::Open(wrestler);
  hub->Push(list);
  mark(false);
  const Areas plain = TextsAfter(10);
  mark(true);
  for (int frame = 0; frame < 2; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  TakeLoggedErrors();
  const Areas& marked = drawn.areas;
  const auto& marks = drawn.pictures["new_mark.png"];
  KeepShot("new-moves-names");
  list->Pop();
  // The names are the texts that start at the rows' left edge, in the five rows from y 66 (the
  // game is drawn at scale 2).
  std::vector<std::pair<std::string, float>> heights;
  for (const auto& [text, area] : plain) {
    if (area.left > 2 * 20 || area.top < 2 * 66 || area.top >= 2 * 166) continue;
    heights.emplace_back(text, area.bottom - area.top);
  }
  ASSERT_GE(heights.size(), 2u);
  for (const auto& [text, height] : heights) EXPECT_EQ(height, heights[0].second) << text;
  int compared = 0;
  for (const auto& [text, area] : marked) {
    if (!plain.contains(text) || area.left > 2 * 20 || area.top < 2 * 66 || area.top >= 2 * 166) {
      continue;
    }
    compared++;
    EXPECT_EQ(area.bottom - area.top, plain.at(text).bottom - plain.at(text).top) << text;
    const auto beside = std::find_if(marks.begin(), marks.end(), [&](const auto& m) {
      return m.top < area.bottom && m.bottom > area.top;
    });
    ASSERT_NE(beside, marks.end()) << text;
    EXPECT_GE(beside->left - area.right, 2 * 3) << text;
    for (const auto& figure : drawn.pictures["digits_plus.png"]) {
      if (figure.top < area.bottom && figure.bottom > area.top) {
        EXPECT_LE(beside->right, figure.left) << text;
      }
    }
  }
  EXPECT_GE(compared, 2);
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

// The level-up's question, whether to see the move list, highlights "Skip": a click on its text,
// which meets neither button, must not answer it, while a click on "Check" does.
TEST_F(TownLookTest, AClickBesideTheLevelUpQuestionsButtonsAnswersNothing) {
  namespace open = quilmar::main::open;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  open::OpenReport({.id = open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
                    .person = wrestler,
                    .value1 = 2,
                    .value2 = 3});
  for (int frame = 0; frame < 30; frame++) host.Step();
  // Held here, so that it can be read after it closes.
  const auto held = FormManagerBase::GetInstance()->GetTopForm();
  const auto report = Ptr<SubForm>(dynamic_cast<SubForm*>(held.get()));
  ASSERT_TRUE(report && report->type_ == SubForm::TYPE_REPORT);
  // The question page, as the first press leaves it.
  report->page_ = 1;
  report->select_ = 1;
  const auto click = [&](const std::string& text) {
    const Areas areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains(text)) << text << " is not drawn";
    const auto& area = areas.at(text);
    machine.input().PostMouseMove((area.left + area.right) / 2.0f,
                                  600 - (area.top + area.bottom) / 2.0f);
    TextsAfter(1);
    machine.input().PostMouseButton(0, true);
    TextsAfter(2);
    machine.input().PostMouseButton(0, false);
    TextsAfter(5);
  };
  const auto onStack = [&] {
    const auto forms = FormManagerBase::GetInstance()->GetForms();
    for (int i = 0; i < forms.Length(); i++) {
      if (forms[i].get() == report.get()) return true;
    }
    return false;
  };
  click(SubForm::LT("になりました!").Utf8());
  ASSERT_TRUE(onStack()) << "a click on the text answered the question";
  EXPECT_EQ(report->page_, 1);
  click(SubForm::LT("確認する").Utf8());
  EXPECT_FALSE(onStack()) << "a click on Check did not answer";
  EXPECT_EQ(report->select_, 0);
  const auto top = dynamic_cast<SubForm*>(FormManagerBase::GetInstance()->GetTopForm().get());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->type_, SubForm::TYPE_CHARA_INFO_S1_ACTIONLIST) << "the move list is not open";
}

// The report of a move learned shows the wrestler who learned it performing it. A move for two
// draws every person with the wrestler's own figure, so its partner stood beside him as a second
// copy of him, in the same pose.
TEST_F(TownLookTest, AMoveLearnedIsShownByTheWrestlerAlone) {
  using quilmar::game::Character2;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  auto& figures = UserData::GetInstance()->drawCharaList_;
  ASSERT_GE(figures.Size(), 2);
  constexpr int UNSET = -12345;
  for (const std::string name : {"Armbar", "Sleeper Hold", "Bite"}) {
    Ptr<quilmar::data::ActionData> move;
    for (const auto& row : hub->actionData_) {
      if (row->name_.Utf8() == name) move = row;
    }
    ASSERT_TRUE(move) << name;
    ASSERT_EQ(move->Get_charaNum(), 2) << name << " is no move for two";
    for (const int k : {0, 1}) figures[k]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX] = UNSET;
    quilmar::main::open::OpenReport({.id = quilmar::main::open::ReportIds::REPORTID_ACTION_LEARN,
                                     .person = wrestler,
                                     .move = move});
    for (int frame = 0; frame < 60; frame++) host.Step();
    KeepShot("move-learned-" + name);
    EXPECT_NE(figures[0]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX], UNSET)
        << name << ": the wrestler is not drawn";
    EXPECT_EQ(figures[1]->paramI_[Character2::PARAMI_DRAW_SUBWINIDOW_PX], UNSET)
        << name << ": a second figure is drawn";
    FormManagerBase::GetInstance()->GetTopForm()->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// A move just learned is shown performed on the wall of the report's scene; a move that reaches
// forward stood its figures on the frame of the notice board beside it.
TEST_F(TownLookTest, ANewMovesFiguresStayOffTheNoticeBoard) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  Ptr<quilmar::data::ActionData> move;
  for (const auto& row : hub->actionData_) {
    if (row->name_.Utf8() == "Bite") move = row;
  }
  ASSERT_TRUE(move);
  quilmar::main::open::OpenReport({.id = quilmar::main::open::ReportIds::REPORTID_ACTION_LEARN,
                                   .person = wrestler,
                                   .move = move});
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The board's left frame, from x 75, over the scene's height and a little more, inside the
  // window.
  const auto frame = [&] {
    const platform::Bitmap screen = Screen();
    std::vector<uint32_t> pixels;
    for (int y = scale * 80; y < scale * 150; y++) {
      for (int x = scale * 75; x < scale * 78; x++) {
        const platform::Rgba c = screen.At(x, y);
        pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
      }
    }
    return pixels;
  };
  TextsAfter(2);
  const auto still = frame();
  for (int step = 0; step < 24; step++) {
    TextsAfter(2);
    ASSERT_EQ(frame(), still) << "a figure on the board's frame, " << 2 * step << " frames on";
  }
}

// The friendship bonus's giver says his line on the scene's wall, left of the notice board that
// fills the picture's right part, not over the wall's frame or the board's.
TEST_F(TownLookTest, TheFriendshipBonusGreetingStaysOnTheScenesWall) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ExpectTheGreetingOnTheWall(wrestler, "For you!", "friendship-bonus");
}

// A debt is drawn in red with its minus sign just before its figures, as the other signed amounts
// stand; the sign stood a figure and a half further left, as if the commas took room of their own.
TEST_F(TownLookTest, TheMinusOfADebtStandsAgainstItsFigures) {
  StartGame();
  Settle();
  hub->save_->lngs[AppData::SAVEL_MONEY] = -12345;
  TextsAfter(2);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const platform::Bitmap screen = Screen();
  // The columns of the top bar's right half that hold red, from the sign to the last figure.
  std::vector<int> red;
  for (int x = scale * 120; x < screen.width - scale * 16; x++) {
    for (int y = scale * 6; y < scale * 16; y++) {
      const platform::Rgba c = screen.At(x, y);
      if (c.r >= 150 && c.g <= 110 && c.b <= 110) {
        red.push_back(x / scale);
        break;
      }
    }
  }
  ASSERT_FALSE(red.empty()) << "no red amount";
  int widest = 0;
  for (size_t i = 1; i < red.size(); i++) widest = std::max(widest, red[i] - red[i - 1] - 1);
  EXPECT_LE(widest, 4) << "a gap of " << widest << " pixels in the amount";
}

// A machine chosen on the map is named on the strip, and the word before its gains stands
// between the name and the gains at the strip's right, at the nearest zoom as at the farthest:
// the strip spans the screen, not the part of the town that the zoom shows.
TEST_F(TownLookTest, AChosenMachinesStripNamesItAndPutsItsGainsAtTheRight) {
  StartGame();
  Settle();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  Camera::GetInstance()->Set_subTenant(machine, "test");
  UserData::GetInstance()->Set_btmBarDrawInfo(true);
  for (const int scale : {GameForm::SCALE_MIN1, GameForm::SCALE_MAX}) {
    hub->frmGame_->SetScale(scale);
    const Areas areas = TextsAfter(8);
    ASSERT_TRUE(areas.contains(name)) << name << " is not drawn at " << scale;
    ASSERT_TRUE(areas.contains("Earned")) << scale;
    EXPECT_GT(areas.at("Earned").left, areas.at(name).right) << scale;
    // Twice the game's pixels: the strip's right part starts past its middle.
    EXPECT_GT(areas.at("Earned").left, 2 * 120) << scale;
  }
}

// The register's strip: the words about its sales end short of the check mark after them, not
// against its rim.
TEST_F(TownLookTest, TheRegistersSalesWordsKeepOffTheirMark) {
  StartGame();
  Settle();
  const Ref<Tenant> regi = test::FirstTenantOfKind(TenantData::WTYPE1_REGI);
  ASSERT_TRUE(regi) << "the new game has no register";
  Camera::GetInstance()->Set_subTenant(regi, "test");
  UserData::GetInstance()->Set_btmBarDrawInfo(true);
  const Areas areas = TextsAfter(8);
  const std::string words = "Sales at the gym";
  ASSERT_TRUE(areas.contains(words)) << "the strip does not show its sales";
  const auto area = areas.at(words);
  const platform::Bitmap shot = Screen();
  KeepShot("register-strip");
  const int scale = shot.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The strip's ground, between the facility's name and the words.
  const platform::Rgba ground = shot.At(area.left - 3 * scale, area.top + 1);
  int mark = -1;
  for (int x = area.right; x < shot.width && mark < 0; x++) {
    for (int y = area.top; y < area.bottom; y++) {
      const platform::Rgba p = shot.At(x, y);
      if (p.r != ground.r || p.g != ground.g || p.b != ground.b) {
        mark = x;
        break;
      }
    }
  }
  ASSERT_GE(mark, 0) << "no mark after the words";
  EXPECT_GE(mark - area.right, 2 * scale) << "the words run into the mark";
}

// A chosen facility's strip hides under a window over the town, below whose frame it peeked out
// cut through its words, and comes back when the window closes.
TEST_F(TownLookTest, AChosenFacilitysStripHidesUnderAWindow) {
  StartGame();
  Settle();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const std::string name = machine->Get_tenantData()->Get_name().Utf8();
  // As the facility list's choice does: the camera goes to it, and the strip names it.
  hub->frmGame_->ChangeState(GameForm::STATE_CHASE_TENANT);
  const auto camera = Camera::GetInstance();
  camera->Set_subTenant(machine, "test");
  camera->ChangeState(Camera::STATE_NORMAL);
  EXPECT_TRUE(TextsAfter(30).contains(name)) << "the strip does not name the chosen " << name;
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  for (const auto& window : {CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU),
                             TypeLearn::Open(hub->typeData_[0], wrestler, false)}) {
    hub->Push(window);
    EXPECT_FALSE(TextsAfter(8).contains(name)) << "the strip shows under a window";
    window->Pop();
    EXPECT_TRUE(TextsAfter(4).contains(name)) << "the strip does not come back";
  }
}

// The event list's faces of those keen to take part keep clear of the cost's icon and figures:
// three faces ran into a cost of three figures, and six ran over it.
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
  // The list's columns of the cost, down the list's rows, as drawn with `keen` faces in each row.
  const auto costColumns = [&](int keen) {
    for (const auto& event : hub->clubActivityData_) {
      event->applicantList_.RemoveAllElements();
      for (int i = 0; i < keen; i++) event->applicantList_.AddElement(wrestler);
    }
    const auto list = MakeRef<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_SELECT);
    hub->Push(list);
    TextsAfter(6);
    const platform::Bitmap screen = Screen();
    KeepShot("event-list-keen-" + std::to_string(keen));
    std::vector<uint32_t> pixels;
    for (int y = scale * 80; y < scale * 200; y++) {
      for (int x = scale * costLeft; x < scale * 213; x++) {
        const platform::Rgba c = screen.At(x, y);
        pixels.push_back(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
      }
    }
    list->Pop();
    TextsAfter(3);
    return pixels;
  };
  const auto bare = costColumns(0);
  for (const int keen : {3, 6}) {
    EXPECT_TRUE(costColumns(keen) == bare) << keen << " faces run into the cost";
  }
}

// The stamp of a type just learned stands right of its terms' figures: the English word is wider
// than the Japanese, and centred where the Japanese stands it covered the second term's figure.
TEST_F(TownLookTest, ALearnedTypesStampStandsClearOfItsTermsFigures) {
  StartGame();
  Settle();
  Ptr<TypeData> type;
  for (int i = 0; i < hub->typeData_.Length() && !type; i++) {
    if (hub->typeData_[i]->Get_termNum() >= 2) type = hub->typeData_[i];
  }
  ASSERT_TRUE(type) << "no type has two terms";
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  ASSERT_TRUE(wrestler);
  hub->Push(TypeLearn::Open(type, wrestler, true));
  // Past the stamp's echo, which grows from it over its first frames.
  const Areas areas = TextsAfter(40);
  ASSERT_TRUE(areas.contains("Learned!"));
  const auto& stamp = areas.at("Learned!");
  int figures = 0;
  for (const auto& [text, area] : areas) {
    if (!std::regex_match(text, std::regex("(Lv)?[0-9]+/[0-9]+"))) continue;
    figures++;
    if (area.bottom > stamp.top && area.top < stamp.bottom) {
      EXPECT_GT(stamp.left, area.right) << text;
    }
  }
  EXPECT_GE(figures, 2);
}

// The learning page's column of parameters gives each of its five rows the wrestler's rank mark
// beside its bar, and keeps the column inside the window's frame, which takes the window's last
// 9 pixels.
TEST_F(TownLookTest, TheLearningPageRanksEveryParameterInsideTheFrame) {
  // Every text of a frame, a letter that stands in several rows as often as it is drawn.
  struct AllTexts : pivra::morla::ui::DrawObserver {
    AllTexts() { current = this; }
    ~AllTexts() override { current = nullptr; }
    void OnText(const Text& text) override {
      if (!text.isEffect && text.text) drawn.emplace_back(text.text.Utf8(), text.area);
    }
    std::vector<std::pair<std::string, pivra::morla::graphics::RectangleF>> drawn;
  };
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  hub->Push(TypeLearn::Open(hub->typeData_[0], wrestler, true));
  for (int frame = 0; frame < 10; frame++) host.Step();
  AllTexts texts;
  host.Step();
  TakeLoggedErrors();
  // The window is as wide as the upright view, 240 of its pixels.
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  std::vector<float> rows;
  for (const auto& [text, area] : texts.drawn) {
    if (!std::regex_match(text, std::regex("[GFEDCBAS]")) || area.left < scale * 167) continue;
    rows.push_back(area.top);
    // A column of space parts the mark from the value that ends its bar at x 212.
    EXPECT_GE(area.left, scale * 214) << text;
    EXPECT_LE(area.right, scale * 231) << text;
  }
  ASSERT_EQ(rows.size(), 5u);
  for (size_t row = 1; row < rows.size(); row++) EXPECT_EQ(rows[row] - rows[row - 1], scale * 10);
}

// The page of a type just learned has two buttons side by side, and the hand of the focused one
// stands in the gap between them: the focused button's plate is lit as well, so that it is plain
// which of the two the keys would press.
TEST_F(TownLookTest, TheFocusedOfTwoButtonsIsLit) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  const auto page = TypeLearn::Open(hub->typeData_[0], wrestler, true);
  hub->Push(page);
  // Its first frames choose "OK", which it opens on.
  TextsAfter(3);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The summed brightness of a band of each button's plate under its label: "Change type" stands
  // from x 24, "OK" from x 131, both 87 wide, from y 200.
  const auto plates = [&](int focused) {
    page->select_ = focused;
    TextsAfter(3);
    const platform::Bitmap screen = Screen();
    KeepShot("learned-type-focus-" + std::to_string(focused));
    std::array<int64_t, 2> sums{};
    for (int button = 0; button < 2; button++) {
      const int left = button == 0 ? 24 : 131;
      for (int y = scale * 214; y < scale * 216; y++) {
        for (int x = scale * (left + 12); x < scale * (left + 75); x++) {
          const platform::Rgba c = screen.At(x, y);
          sums[button] += c.r + c.g + c.b;
        }
      }
    }
    return sums;
  };
  const auto onChange = plates(0), onOk = plates(1);
  TakeLoggedErrors();
  EXPECT_GT(onChange[0], onOk[0]) << "the focused \"Change type\" is not lit";
  EXPECT_GT(onOk[1], onChange[1]) << "the focused \"OK\" is not lit";
}

// A wrestler who learns a type cheers in the bonus window and then stands on the learning page:
// both pictures dress him alike, in the training wear the town shows him in.
TEST_F(TownLookTest, TheLearningPageDressesTheWrestlerAsTheBonusWindowDoes) {
  using quilmar::game::Character2;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_GT(hub->typeData_.Length(), 0);
  const auto body = [] {
    return quilmar::game::UserData::GetInstance()
        ->drawCharaList_[0]
        ->draw_param[Character2::DRAW_IMG_BODY];
  };
  // A promotion colour whose training wear is another picture than the ring wear.
  hub->organizationData_[0]->Change_paramValue(4, 3);
  quilmar::main::open::OpenTypeLearnBonus(wrestler, hub->typeData_[0]);
  for (int frame = 0; frame < 10; frame++) host.Step();
  const int cheering = body();
  hub->Push(TypeLearn::Open(hub->typeData_[0], wrestler, true));
  for (int frame = 0; frame < 10; frame++) host.Step();
  TakeLoggedErrors();
  // The ring wear is another picture, so a page that showed it would fail here.
  ASSERT_NE(cheering, wrestler->Get_imgInfo(0)[0]);
  EXPECT_EQ(body(), cheering);
}

// The tactics window shows each attack type's share as a gauge of ten steps beside its arrows:
// the wrestler's fixed share in grey, then the share the player sets in orange. Each press of an
// arrow moves the orange steps with the share.
TEST_F(TownLookTest, TheTacticsGaugesFollowTheirArrows) {
  using quilmar::data::CharacterData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  hub->Push(quilmar::form::TacticsEdit::Open(wrestler, false));
  TextsAfter(10);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // A step is 4 by 10 pixels of its colour; the gauges stand in one column, from x 146, 53 wide.
  const int step = 4 * 10 * scale * scale;
  const auto count = [&](std::initializer_list<platform::Rgba> colours) {
    const platform::Bitmap screen = Screen();
    int n = 0;
    for (int y = 0; y < screen.height; y++) {
      for (int x = scale * 146; x < scale * (146 + 53); x++) {
        for (const platform::Rgba& colour : colours) n += screen.At(x, y) == colour;
      }
    }
    return n;
  };
  const auto orange = [&] {
    return count({{0xbd, 0x52, 0x20, 255}, {0xf0, 0x88, 0x28, 255}, {0xff, 0xc0, 0x62, 255}});
  };
  const auto grey = [&] {
    return count({{0x62, 0x6a, 0x82, 255}, {0x94, 0x9f, 0xb0, 255}, {0xcd, 0xd5, 0xdc, 255}});
  };
  // The steps that the shares of the four types give, the fixed ones first, ten at most.
  const auto steps = [&](bool chosen) {
    int n = 0;
    for (int k = 0; k < 4; k++) {
      const int fixed = wrestler->paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW + k];
      const int set = wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW + k];
      const int all = std::min(fixed + set, 10);
      n += chosen ? std::max(all - fixed, 0) : std::min(fixed, 10);
    }
    return n;
  };
  const auto press = [&](platform::KeyCode key) {
    machine.input().PostKey(key, true);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    machine.input().PostKey(key, false);
    TextsAfter(KEY_FRAMES);
  };
  EXPECT_EQ(grey(), step * steps(false));
  const int first = wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW];
  const int before = orange();
  EXPECT_EQ(before, step * steps(true));
  // The first row is chosen as the window opens; its right arrow raises its share.
  press(platform::KeyCode::RightArrow);
  ASSERT_NE(wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW], first);
  EXPECT_EQ(orange(), step * steps(true));
  EXPECT_NE(orange(), before);
  press(platform::KeyCode::LeftArrow);
  EXPECT_EQ(wrestler->paramI_[CharacterData::PARAMI_TACTICS_BLOW], first);
  EXPECT_EQ(orange(), before);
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

// Every rank mark of the roster's figures page is seen, left of the scroll bar, and stands against
// the first figure of its own value, further from the value before: it is read as that value's
// rank whether either value has two figures or three. The figures are found by their ink outline.
TEST_F(TownLookTest, TheRostersRankMarksStandAgainstTheirOwnValues) {
  StartGame();
  Settle();
  const auto list = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(list);
  host.Step();
  list->page_ = 1;
  for (int frame = 0; frame < 5; frame++) host.Step();
  struct Marks : pivra::morla::ui::DrawObserver {
    Marks() { current = this; }
    ~Marks() override { current = nullptr; }
    void OnText(const Text& text) override {
      if (!text.isEffect && std::regex_match(text.text.Utf8(), std::regex("[GFEDCBAS]"))) {
        areas.push_back(text.area);
      }
    }
    std::vector<pivra::morla::graphics::RectangleF> areas;
  } marks;
  host.Step();
  marks.current = nullptr;
  TakeLoggedErrors();
  const platform::Bitmap screen = Screen();
  KeepShot("roster-ranks");
  // Twice the game's pixels: the faces end at 40, the scroll bar stands at 212.
  constexpr int SCALE = 2, FIGURES_FROM = SCALE * 42;
  const auto inked = [&](int x, const pivra::morla::graphics::RectangleF& rows) {
    for (int y = static_cast<int>(rows.top); y < static_cast<int>(rows.bottom); y++) {
      const platform::Rgba c = screen.At(x, y);
      if (std::max({c.r, c.g, c.b}) < 90) return true;
    }
    return false;
  };
  // Five figures to a row, one row for each of the wrestlers of the new game.
  ASSERT_GE(marks.areas.size(), 5u);
  ASSERT_EQ(marks.areas.size() % 5, 0u);
  for (size_t i = 0; i < marks.areas.size(); i++) {
    const auto& mark = marks.areas[i];
    const int column = static_cast<int>(i % 5);
    EXPECT_LT(mark.right, SCALE * 212) << "column " << column;
    int after = static_cast<int>(mark.right);
    while (after < SCALE * 212 && !inked(after, mark)) after++;
    const int gapAfter = after - static_cast<int>(mark.right);
    EXPECT_LE(gapAfter, SCALE * 3) << "mark " << i;
    if (column == 0) continue;
    int before = static_cast<int>(mark.left) - 1;
    while (before > FIGURES_FROM && !inked(before, mark)) before--;
    EXPECT_GT(static_cast<int>(mark.left) - before, gapAfter + SCALE) << "mark " << i;
  }
}

// A face icon's head stands in its 16-pixel square: in the roster, where the head is drawn alone
// and unclipped, no face or chin spills left of the square or under it; in the opponent list, where
// the figure is cut to the square, the head reaches its left side rather than being cut at the
// right. The squares are found by their grey outline.
TEST_F(TownLookTest, AFaceIconsHeadStandsInItsSquare) {
  static constexpr platform::Rgba OUTLINE{156, 156, 156, 255}, BACK{208, 241, 255, 255};
  // Twice the game's pixels: the squares' top left corners near x `left`, found from the outline's
  // bottom left corner, since a spiky head may cover the top one. A window may stand a few pixels
  // left of the middle, keeping the popularity panel's number whole beside it.
  const auto squares = [](const platform::Bitmap& screen, int left) {
    std::vector<std::pair<int, int>> found;
    for (int y = 32; y < screen.height - 8; y++) {
      for (int x = left - 20; x < left + 4; x++) {
        if (screen.At(x, y) == OUTLINE && screen.At(x, y + 1) != OUTLINE &&
            screen.At(x - 1, y) != OUTLINE && screen.At(x + 31, y) == OUTLINE &&
            screen.At(x, y - 8) == OUTLINE) {
          found.emplace_back(x, y - 31);
        }
      }
    }
    return found;
  };
  StartGame();
  Settle();
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  TextsAfter(5);
  platform::Bitmap screen = Screen();
  KeepShot("face-icons-roster");
  const auto faces = squares(screen, 2 * 24);
  EXPECT_EQ(faces.size(), 3u) << "one for each wrestler of the new game";
  for (size_t face = 0; face < faces.size(); face++) {
    const auto& [x, y] = faces[face];
    // The hand of the chosen row points at it from the window's rim, its tip just left of the
    // face: there only the square's foot is looked at.
    const bool pointedAt = static_cast<int>(face) == roster->select_ - roster->scrollValue_;
    int spilt = 0;
    // From the eyes down: a spiky head's hair may stand out above.
    for (int dy = 12; dy < 36; dy++) {
      const platform::Rgba row = screen.At(x - 8, y + dy);
      for (int dx = -4; dx < 0 && !pointedAt; dx++) spilt += screen.At(x + dx, y + dy) != row;
      if (dy >= 32) {
        for (int dx = 0; dx < 32; dx++) spilt += screen.At(x + dx, y + dy) != row;
      }
    }
    EXPECT_EQ(spilt, 0) << "the face at " << x << ", " << y;
  }
  pivra::morla::form::FormManagerBase::GetInstance()->Pop(roster);
  TextsAfter(2);
  hub->Push(quilmar::form::booking::OpenOpponents(hub->organizationData_[1]));
  TextsAfter(5);
  screen = Screen();
  KeepShot("face-icons-opponents");
  const auto opponents = squares(screen, 2 * 34);
  ASSERT_FALSE(opponents.empty());
  for (const auto& [x, y] : opponents) {
    int head = 0;
    for (int dy = 2; dy < 30; dy++) {
      for (int dx = 2; dx < 8; dx++) head += screen.At(x + dx, y + dy) != BACK;
    }
    EXPECT_GT(head, 0) << "the opponent's face at " << x << ", " << y;
  }
}

// A rival owner's icon, on the tournament row of his promotion's opponent list, shows his face:
// his eyes, under the top of his head. The figure stood too high in its square, so that the icon
// showed a beard and a robe under the eyes at its very top edge.
TEST_F(TownLookTest, EveryOwnersIconShowsHisEyesUnderTheTopOfHisHead) {
  static constexpr platform::Rgba OUTLINE{156, 156, 156, 255}, BACK{208, 241, 255, 255};
  StartGame();
  Settle();
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto ink = [](const platform::Rgba& c) { return std::max({c.r, c.g, c.b}) < 90; };
  const auto face = [&](const platform::Rgba& c) { return !ink(c) && c != BACK && c != OUTLINE; };
  for (int id = 1; id < hub->organizationData_.Length(); id++) {
    const auto org = hub->organizationData_[id];
    using quilmar::data::OrganizationData;
    org->Change_tournament_findState(OrganizationData::TOURNAMENTSTATE_FINDED,
                                     OrganizationData::MATCHFORMAT_SINGLE);
    const auto list = quilmar::form::booking::OpenOpponents(org);
    hub->Push(list);
    TextsAfter(3);
    const platform::Bitmap screen = Screen();
    KeepShot("owner-icon-" + std::to_string(id));
    // The first row's square: its outline's top left corner near x 34.
    int left = -1, top = -1;
    for (int y = 0; y < screen.height - 16 * scale && top < 0; y++) {
      for (int x = 30 * scale; x < 38 * scale && top < 0; x++) {
        if (screen.At(x, y) == OUTLINE && screen.At(x + 15 * scale, y) == OUTLINE &&
            screen.At(x, y + 15 * scale) == OUTLINE && screen.At(x + scale, y + scale) != OUTLINE) {
          left = x, top = y;
        }
      }
    }
    ASSERT_GE(top, 0) << "no owner's icon for promotion " << id;
    // An eye is a short run of ink with the face on both sides (a monocle's lens may hide the
    // other); goggles and glasses pushed up may look alike, so the lowest row with one is the
    // eyes'.
    int eyes = -1;
    for (int y = top + scale; y < top + 15 * scale; y++) {
      int runs = 0;
      for (int x = left + scale; x < left + 15 * scale;) {
        if (!ink(screen.At(x, y))) {
          x++;
          continue;
        }
        const int from = x;
        while (x < left + 15 * scale && ink(screen.At(x, y))) x++;
        const platform::Rgba before = screen.At(from - 1, y), after = screen.At(x, y);
        const int length = x - from;
        if (length >= scale && length <= 3 * scale && face(before) && face(after)) {
          runs++;
        }
      }
      if (runs >= 1) eyes = y;
    }
    EXPECT_GE(eyes, 0) << "promotion " << id << ": the icon holds no eye";
    EXPECT_GE(eyes - top, 6 * scale) << "promotion " << id << ": no head above the eyes";
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(list);
    TextsAfter(2);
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

// The present list's boxes stand inside its frame, and a count of givers between a box and the
// present's icon.
TEST_F(TownLookTest, ThePresentListsBoxesAndCountsStandClearOfTheFrameAndIcons) {
  StartGame();
  Settle();
  ShowPresents(*hub);
  const Areas areas = TextsAfter(120);
  KeepShot("presents");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The first line's opened box, centred on x 28: its lid, thrown back to the left, ends in its
  // outline at the picture's first column rather than cut there.
  const platform::Bitmap screen = Screen();
  int lidTop = -1;
  for (int y = scale * 66; y < scale * 84 && lidTop < 0; y++) {
    const platform::Rgba c = screen.At(scale * 20, y);
    if (c.r + c.g + c.b < 700) lidTop = y;
  }
  ASSERT_GE(lidTop, 0) << "no lid at the box's left end";
  const platform::Rgba lid = screen.At(scale * 20, lidTop + scale);
  EXPECT_LT(lid.r + lid.g + lid.b, 150) << "the lid's left end has no outline";
  for (const std::string count : {"×3", "×2"}) {
    ASSERT_TRUE(areas.contains(count)) << count << " is not drawn";
    EXPECT_LE(areas.at(count).right, scale * 49) << count << " runs into the present's icon";
  }
}

// The friendship screen after a bout: the final excitement's figures stand in the paper strip
// beside "Excitement", not half over its rim.
TEST_F(TownLookTest, TheFriendshipScreensExcitementFiguresStandInTheirStrip) {
  StartGame();
  Settle();
  const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
  window->organizationData_ = hub->organizationData_[1];
  hub->Push(window);
  const Areas areas = TextsAfter(20);
  KeepShot("friendship_excitement");
  ASSERT_TRUE(areas.contains("Excitement"));
  const auto& label = areas.at("Excitement");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const platform::Bitmap screen = Screen();
  // The highest row of the figures' green, right of the meter.
  int top = -1;
  for (int y = static_cast<int>(label.top) - 20 * scale; y < label.bottom && top < 0; y++) {
    for (int x = scale * 185; x < scale * 206; x++) {
      const platform::Rgba c = screen.At(x, y);
      if (c.g > c.r + 40 && c.g > c.b + 40) {
        top = y;
        break;
      }
    }
  }
  ASSERT_GE(top, 0) << "no figures";
  EXPECT_GE(top, static_cast<int>(label.top)) << "the figures stand above the label's line";
}

// The friendship screen after a bout counts each opponent's friendship up to the sum it shows,
// "23 +4" to 27, and writes that sum, however quickly the player reads on.
TEST_F(TownLookTest, TheFriendshipScreensOpponentCountEndsAtItsSum) {
  using quilmar::game::MatchManager;
  const auto opponent = BookSinglesAgainstGenji();
  for (const int pause : {8, 3, 1}) {
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    // An excitement of 60 gives one opponent 60 / 10 × 70 / 100 = 4.
    director.Set_matchInfoParam(0, MatchManager::MATCHINFO_IDX_FINISH_VOLTAGE, Object(60));
    opponent->paramI_[quilmar::data::CharacterData::PARAMI_FRIEND_POINT] = 23;
    const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
    window->organizationData_ = hub->organizationData_[RIVERSIDE];
    hub->Push(window);
    std::string last;
    for (int frame = 0; frame < 2000; frame++) {
      if (FormManagerBase::GetInstance()->GetFormIndex(window.get()) < 0) break;
      const bool down = frame % (pause + 1) == 0;
      machine.input().PostKey(platform::KeyCode::Return, down);
      test::DrawnTexts drawn;
      host.Step();
      if (!drawn.areas.contains("+4")) continue;
      for (int count = 23; count <= 27; count++) {
        if (drawn.areas.contains(std::to_string(count))) last = std::to_string(count);
      }
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
    EXPECT_EQ(last, "27") << "reading on every " << pause << " frames";
    EXPECT_EQ(opponent->Get_friendPoint(), 27) << "reading on every " << pause << " frames";
    Settle();
    director.Init();
  }
  TakeLoggedErrors();
}

// A player who reads the press conference as fast as the presses go cuts each count short: the
// excitement logged for the bout still holds both sides' gains. Comments that move no friendship
// do not say that it went up.
TEST_F(TownLookTest, AQuicklyReadPressConferenceLogsBothGainsAndSaysWhenFriendshipStaysTheSame) {
  BookSinglesAgainstGenji();
  UserData& state = *UserData::GetInstance();
  for (const auto& comment : hub->pressCommentData_) {
    if (comment) comment->friendPoint_ = 0;
  }
  const auto press = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
  hub->Push(press);
  std::set<std::string> said;
  for (int frame = 0; frame < 4000; frame++) {
    if (FormManagerBase::GetInstance()->GetFormIndex(press.get()) < 0) break;
    machine.input().PostKey(platform::KeyCode::Return, frame % 2 == 0);
    test::DrawnTexts drawn;
    host.Step();
    for (const std::string line : {"Friendship went up!", "Friendship stayed the same."}) {
      if (drawn.areas.contains(line)) said.insert(line);
    }
  }
  machine.input().PostKey(platform::KeyCode::Return, false);
  ASSERT_LT(FormManagerBase::GetInstance()->GetFormIndex(press.get()), 0) << "still open";
  EXPECT_EQ(said, std::set<std::string>{"Friendship stayed the same."});
  EXPECT_EQ(state.paramI_[UserData::PARAMI_MATCHLOG_PRESS_VOLTAGE], state.Get_matchVoltage());
  Settle();
  TakeLoggedErrors();
}

// The after-bout window's pages each stand under their own title: the visitors and fight money
// are not friendship, so that page does not keep the friendship page's title. A bout too flat to
// bring the opponent any friendship does not say that his went up.
TEST_F(TownLookTest, TheFightMoneyPageStandsUnderItsOwnTitle) {
  using quilmar::game::MatchManager;
  BookSinglesAgainstGenji();
  struct Case {
    int excitement;
    std::string opponents;
  };
  // One opponent gains excitement / 10 x 70 / 100: 4 at 60, none at 10.
  for (const Case& c : {Case{60, "Friendship went up!"}, Case{10, "Friendship stayed the same."}}) {
    SCOPED_TRACE(c.excitement);
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2);
    director.Set_matchInfoParam(0, MatchManager::MATCHINFO_IDX_FINISH_VOLTAGE,
                                Object(c.excitement));
    const auto window = MakeRef<SubForm>(SubForm::TYPE_AFTERMATCH_ORGANIZATION);
    window->organizationData_ = hub->organizationData_[RIVERSIDE];
    hub->Push(window);
    // The first words of each page, and the titles seen over it.
    std::map<std::string, std::set<std::string>> titles;
    for (int frame = 0; frame < 2000; frame++) {
      if (FormManagerBase::GetInstance()->GetFormIndex(window.get()) < 0) break;
      machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
      test::DrawnTexts drawn;
      host.Step();
      for (const std::string page : {"Closer to Riverside Wrestling!", "Crowd",
                                     "Friendship went up!", "Friendship stayed the same."}) {
        if (!drawn.areas.contains(page)) continue;
        for (const std::string title : {"Friendship Up", "Fight Money"}) {
          if (drawn.areas.contains(title)) titles[page].insert(title);
        }
      }
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
    using Titles = std::set<std::string>;
    EXPECT_EQ(titles["Closer to Riverside Wrestling!"], Titles{"Friendship Up"});
    EXPECT_EQ(titles["Crowd"], Titles{"Fight Money"});
    EXPECT_EQ(titles[c.opponents], Titles{"Friendship Up"});
    EXPECT_EQ(titles.size(), 3u) << "the opponents' page says one thing";
    Settle();
    director.Init();
  }
  TakeLoggedErrors();
}

class TownLookJaTest : public LookTest {
 protected:
  TownLookJaTest() : LookTest(Drawing::Real, "ja") {}
};

TEST_F(TownLookJaTest, TheFriendshipBonusGreetingStaysOnTheScenesWall) {
  StartGame();
  Settle();
  ASSERT_GT(hub->charaList_.Size(), 0);
  ExpectTheGreetingOnTheWall(hub->charaList_[0]->Get_characterData(), "どうぞ!",
                             "friendship-bonus-ja");
}

// A kind of move that levels up is told in one line: its plate, the word after it, then its
// level; the word stands clear of the plate rather than over its last character.
TEST_F(TownLookJaTest, AMoveKindsLevelUpStandsBesideItsPlate) {
  using quilmar::data::ActionData;
  namespace open = quilmar::main::open;
  StartGame();
  Settle();
  open::OpenReport({.id = open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
                    .person = hub->characterData_[0].get(),
                    .value1 = 2,
                    .value2 = 3,
                    .value3 = 1});
  test::DrawnTexts texts;
  for (int frame = 0; frame < 30; frame++) host.Step();
  TakeLoggedErrors();
  const std::string kind = ActionData::ATTACKTYPE_NAME[2];
  ASSERT_TRUE(texts.areas.contains(kind)) << kind << " is not drawn";
  ASSERT_TRUE(texts.areas.contains("が"));
  const auto& plate = texts.areas.at(kind);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const float plateRight = (plate.left + plate.right) / 2 + scale * ActionData::CATEGORYICON_W / 2;
  EXPECT_GE(texts.areas.at("が").left, plateRight);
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

// A rival's tournament that another promotion's wrestler won is told in the town the next week,
// by the tournament's name.
TEST_F(TownLookTest, ATournamentWonElsewhereIsToldByItsName) {
  using quilmar::data::OrganizationData;
  StartGame();
  Settle();
  const auto& rival = hub->organizationData_[1];
  UserData& state = *UserData::GetInstance();
  // The winner with the longest name of the content: the whole sentence still fits its bar.
  int longest = 1;
  for (int id = 1; id < hub->characterData_.Length(); id++) {
    const auto& w = hub->characterData_[id];
    if (w && w->Get_name(0).Length() > hub->characterData_[longest]->Get_name(0).Length()) {
      longest = id;
    }
  }
  state.On_gameFlag(UserData::GAMEFLAG_TVIC_POPUP);
  state.paramI_[UserData::PARAMI_SAVE_TVIC_ORGANIZAION] = rival->id_;
  state.paramI_[UserData::PARAMI_SAVE_TVIC_CHARA] = longest;
  const std::string name = rival->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE).Utf8();
  ASSERT_FALSE(name.empty());
  test::DrawnTexts texts;
  Play(1200);  // more than a week
  EXPECT_TRUE(texts.areas.contains(name + ":")) << name;
  const std::string winner = hub->characterData_[longest]->Get_name(0).Utf8();
  EXPECT_TRUE(texts.areas.contains(winner)) << winner;
  for (const auto& [text, area] : texts.areas) {
    EXPECT_EQ(text.find("<0>"), text.npos) << text;
    // The words after the winner's name end on the screen, inside the bar's right cap.
    if (text.find("champion") != text.npos) {
      EXPECT_LE(area.right, static_cast<float>(Screen().width - 8)) << text;
    }
  }
}

// A rival's bracket, viewed while its first round is booked: the round's name stands light on the
// window's dark band as the tournament's name does, and the words, face and name of the next
// opponent make one line at one size, centred as the round's name is, even for the longest name.
TEST_F(TownLookTest, TheBracketsNextOpponentIsOneCentredLineAtOneSize) {
  using quilmar::data::OrganizationData;
  using quilmar::form::TournamentInfo;
  using quilmar::game::TournamentRound;
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  const auto& rival = hub->organizationData_[1];
  ASSERT_GT(state.memberPlayerDataList_.Size(), 0);
  ASSERT_TRUE(TournamentRound::Start_tournament(rival, state.memberPlayerDataList_[0],
                                                OrganizationData::MATCHFORMAT_SINGLE));
  const auto round = state.Get_nowTournamentRound();
  ASSERT_TRUE(round && round->battleInfoAry_ && round->battleInfoAry_.Length() > 0);
  // The opponent with the longest name of the content.
  int longest = -1;
  std::string name;
  for (int id = 0; id < hub->characterData_.Length(); id++) {
    const auto& w = hub->characterData_[id];
    if (!w || w->Get_name(w->Get_maskTeamId(1)).Length() <= static_cast<int>(name.size())) continue;
    longest = id;
    name = w->Get_name(w->Get_maskTeamId(1)).Utf8();
  }
  ASSERT_GE(longest, 0);
  round->battleInfoAry_[0][TournamentRound::BATTLEINFO_DATAID_2] = longest;
  hub->Push(TournamentInfo::Open(round, false));
  test::DrawnTexts texts;
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  const std::string words = SubForm::LT("次の対戦相手").Utf8();
  const std::string roundName = round->Get_roundStr().Utf8();
  const std::string cup = rival->Get_tournament_name(OrganizationData::MATCHFORMAT_SINGLE).Utf8();
  for (const auto& text : {words, roundName, cup}) {
    ASSERT_TRUE(texts.areas.contains(text)) << text << " is not drawn";
  }
  // The last place the name was drawn is the bottom line's, below its row of the bracket.
  ASSERT_TRUE(texts.areas.contains(name)) << name << " is not drawn";
  const auto& label = texts.areas.at(words);
  const auto& opponent = texts.areas.at(name);
  EXPECT_EQ(opponent.bottom - opponent.top, label.bottom - label.top) << name;
  EXPECT_GT(opponent.left, label.right);
  const auto& title = texts.areas.at(roundName);
  const float middle = (title.left + title.right) / 2;
  EXPECT_NEAR((label.left + opponent.right) / 2, middle, 4);
  EXPECT_EQ(texts.colors.at(roundName), texts.colors.at(cup));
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

// A rival owner speaks under his promotion's name, the longest names of the talks: each stands
// inside the window's frame, which ends at x 221 of the game's pixels.
TEST_F(TownLookTest, ARivalOwnersNameStandsInsideTheTalkWindow) {
  StartGame();
  Settle();
  const auto& organizations = quilmar::main::AppData::GetInstance()->organizationData_;
  ASSERT_GT(organizations.Length(), 3);
  for (int id = 1; id < organizations.Length(); id++) {
    const std::string name = organizations[id]->Get_name().Utf8();
    // A cast talk type above 99 is the owner of the organisation of that number less 100.
    const auto talk = Talk::MakeTalkForm2("Welcome.", nullptr, Talk::TALKTYPE_SPCHARA, 100 + id, 0);
    hub->Push(talk);
    const Areas areas = TextsAfter(10);
    ASSERT_TRUE(areas.contains(name)) << name << " is not drawn";
    // Twice the game's pixels.
    EXPECT_LE(areas.at(name).right, 2 * 216) << name;
    pivra::morla::form::FormManagerBase::GetInstance()->Pop(talk);
    TextsAfter(2);
  }
}

// A combo of four moves has an English title too long for its row's two lines: the second ends
// after a whole word with "...", inside the room before the damage, where it was cut mid-word.
TEST_F(TownLookTest, ALongComboTitleEndsOnAWholeWordInsideItsRow) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const std::string title =
      "Chest Chop into Cobra Twist into Falling Elbow into Cobra Twist Special into Headbutt";
  const auto combo = MakeRef<quilmar::data::ComboInfo>();
  combo->id = 1;
  for (int step = 0; step < 4; step++) combo->comboList.Add(Array<int>{1, 0});
  combo->damage = 120;
  combo->name = title;
  wrestler->Regist_comboInfoList(combo);
  const auto choice = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO2);
  choice->charaData_ = wrestler;
  hub->Push(choice);
  const Areas areas = TextsAfter(5);
  std::vector<std::string> lines;
  for (const auto& [text, area] : areas) {
    if (!title.starts_with(text.substr(0, 10)) && text.find("Cobra") == std::string::npos) continue;
    lines.push_back(text);
    // Twice the game's pixels: the title's room runs from 43 to 160.
    EXPECT_LE(area.right, 2 * 160) << text;
  }
  ASSERT_EQ(lines.size(), 2u);
  const auto shortened = std::find_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.ends_with("..."); });
  ASSERT_NE(shortened, lines.end());
  const std::string kept = shortened->substr(0, shortened->size() - 3);
  EXPECT_NE(title.find(kept + " "), std::string::npos) << *shortened;
}

// A visitor picked in the town shows his face and name on the information bar and no HP: the
// bar's right end, where a wrestler's HP and a facility's figures stand, is then as plain as its
// middle, with no empty panel.
TEST_F(TownLookTest, AVisitorsInformationBarHasNoEmptyPanel) {
  StartGame();
  Settle();
  Play(2000);
  Settle();
  ASSERT_GT(hub->guestList_.Size(), 0) << "no visitor came in the first weeks";
  const Ptr<Camera> camera = Camera::GetInstance();
  camera->Set_cursorChara(hub->guestList_[0]);
  camera->flg_disp = true;
  const Areas areas = TextsAfter(20);
  const std::string name = hub->guestList_[0]->Get_characterData()->Get_name(0).Utf8();
  ASSERT_TRUE(areas.contains(name)) << name << " is not on the bar";
  const platform::Bitmap screen = Screen();
  // Twice the game's pixels; the bar's middle lies past the name, its right end from x 140.
  const int y = 2 * (UserData::GetInstance()->Get_btmBarAy(2) + 12);
  const platform::Rgba middle = screen.At(2 * 125, y);
  EXPECT_EQ(screen.At(2 * 190, y), middle);
  EXPECT_EQ(screen.At(2 * 230, y), middle);
  camera->Set_cursorChara(nullptr);
}

}  // namespace

// A wrestler's balloon stands whole in the view, off the top bar's panels, wherever the camera
// puts him: by either edge it comes in, its tail still at him, and under the money it stands below
// his feet. So too zoomed out, where a scene pixel is half a view pixel.
TEST_F(TownLookTest, ASpeakersBalloonStandsWholeInTheViewAndOffTheTopBar) {
  const auto row = FirstWrestlerInTown();
  ASSERT_TRUE(row);
  const Ref<quilmar::game::Character2> wrestler = hub->charaList_[0];
  const Ref<GameForm> form = hub->frmGame_;
  const std::string line = "Lock up with me, come on!";
  Camera::CAMERA_LIMIT = false;
  const Finally limit([] { Camera::CAMERA_LIMIT = true; });
  struct Case {
    const char* where;
    int zoom;
    float x, y;  // where the wrestler stands in the view, as parts of its width and height
    bool underBar;
  };
  for (const Case& c :
       {Case{"left edge", 100, 0.02f, 0.5f, false}, Case{"right edge", 100, 0.98f, 0.5f, false},
        Case{"under the money", 100, 0.8f, 0.2f, true},
        Case{"zoomed out, left edge", 50, 0.01f, 0.4f, false},
        Case{"zoomed out, under the money", 50, 0.85f, 0.15f, true}}) {
    form->SetScale(c.zoom);
    for (int frame = 0; frame < 12; frame++) {
      // Wherever he walks, the camera keeps him at the same place of the view.
      const int w = form->GetGameWidth();
      const int h = form->GetGameHeight();
      Camera::pos.x_ = static_cast<float>(wrestler->screen_pos_[0] + w / 2 - ToInt(c.x * w));
      Camera::pos.y_ = static_cast<float>(ToInt(c.y * h) - h / 2 + wrestler->screen_pos_[1]);
      if (frame == 0) wrestler->AddEffectCharaFukidashi2(0, 40, String(line.c_str()));
      host.Step();
    }
    const Areas areas = TextsAfter(0);
    ASSERT_TRUE(areas.contains(line)) << c.where << ": no balloon drawn";
    const auto& area = areas.at(line);
    const float viewW =
        static_cast<float>(quilmar::surface::GameView::GetInstance()->GetGameWidth());
    // The texts stand in window pixels, twice the game's. The money's panel and the point plates
    // below it reach some 40 game pixels down.
    EXPECT_GE(area.left, 2) << c.where;
    EXPECT_LE(area.right, 2 * viewW - 2) << c.where;
    if (c.underBar) {
      EXPECT_GE(area.top, 2 * 40) << c.where;
    }
    // At the left edge the balloon's outline stands in the view's first column beside its words,
    // so that it does not look cut by the edge.
    if (c.x < 0.05f) {
      const platform::Bitmap screen = Screen();
      const platform::Rgba side = screen.At(0, ToInt((area.top + area.bottom) / 2));
      EXPECT_LT(side.r + side.g + side.b, 3 * 80) << c.where << ": no outline at the edge";
    }
    KeepShot(std::string("speaker-balloon-") + c.where);
  }
  form->SetScale(100);
}

// A wrestler speaking where the "Type learned!" banner stands at the top left: his balloon keeps
// off the banner, which lay over half of it, and stands whole beside or below it.
TEST_F(TownLookTest, ASpeakersBalloonKeepsOffTheTypeLearnedBanner) {
  const auto row = FirstWrestlerInTown();
  ASSERT_TRUE(row);
  const Ref<quilmar::game::Character2> wrestler = hub->charaList_[0];
  const Ref<GameForm> form = hub->frmGame_;
  const auto banner = hub->resWrestlingCom_->GetImage(quilmar::RESWRESTLINGCOM_IMG_MONTH_WINDOW);
  ASSERT_TRUE(banner);
  UserData::GetInstance()->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, row->id_,
                                              Array<int>{0});
  const std::string line = "Lock up with me, come on!";
  Camera::CAMERA_LIMIT = false;
  const Finally limit([] { Camera::CAMERA_LIMIT = true; });
  for (int frame = 0; frame < 14; frame++) {
    const int w = form->GetGameWidth();
    const int h = form->GetGameHeight();
    Camera::pos.x_ = static_cast<float>(wrestler->screen_pos_[0] + w / 2 - ToInt(0.25f * w));
    Camera::pos.y_ = static_cast<float>(ToInt(0.35f * h) - h / 2 + wrestler->screen_pos_[1]);
    if (frame == 0) wrestler->AddEffectCharaFukidashi2(0, 40, String(line.c_str()));
    host.Step();
  }
  const Areas areas = TextsAfter(0);
  KeepShot("balloon-by-the-banner");
  ASSERT_TRUE(areas.contains("Type learned!")) << "no banner shown";
  ASSERT_TRUE(areas.contains(line)) << "no balloon drawn";
  // Window pixels, twice the game's; the balloon's body reaches 7 past its text.
  const auto& text = areas.at(line);
  const bool beside = text.left - 2 * 7 >= 2 * banner->GetWidth();
  const bool below = text.top >= 2 * (23 + banner->GetHeight());
  EXPECT_TRUE(beside || below) << "the balloon at " << text.left << ", " << text.top
                               << " lies under the banner";
}

// A wrestler handing over a training idea says "For you!" in a balloon that stays on the
// room's picture, whose right side stands 30 pixels in from the window's.
TEST_F(TownLookTest, AGiversBalloonStaysOnTheRoomsPicture) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  using quilmar::form::GetObjEvent;
  quilmar::main::open::OpenGetObjEvent(
      GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_FROMCHARA,
      Array<int>{GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING, 1, 0,
                 GetObjEvent::ANIME_GETOBJEVENT_CHARATYPE_CHARA, wrestler->id_, 0});
  test::DrawnTexts texts;
  for (int frame = 0; frame < 200 && !texts.areas.contains("For you!"); frame++) host.Step();
  TakeLoggedErrors();
  ASSERT_TRUE(texts.areas.contains("For you!")) << "the giver never spoke";
  KeepShot("giver-balloon");
  const auto room = hub->resEvent_->img[quilmar::RESEVENT_IMG_EVENT_INDOOR];
  ASSERT_TRUE(room);
  // Window pixels, twice the game's; the balloon's end reaches 8 past its text.
  EXPECT_LE(texts.areas.at("For you!").right + 2 * 8, 2 * (30 + room->GetWidth()));
}

// The wrestler information's column of parameters gives its five names one size, the one that the
// longest needs, and each name ends before its rating bar, which starts 164 game pixels in.
TEST_F(TownLookTest, TheWrestlerInformationsParameterNamesShareOneSize) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  hub->Push(quilmar::form::CharaInfo::Open(wrestler,
                                           quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST));
  const Areas areas = TextsAfter(5);
  std::vector<std::string> names;
  for (const int id : {1, 3, 4, 5, 6}) {
    names.push_back(SubForm::LT(quilmar::data::CharacterData::PARAM_NAME[id]).Utf8());
  }
  ExpectOneHeight(areas, names);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  for (const std::string& name : names) {
    if (areas.contains(name)) {
      EXPECT_LT(areas.at(name).right, scale * 164) << name;
    }
  }
}

// "Remove" is offered over a slot that holds what it takes off, and not over an empty one, where
// it did nothing.
TEST_F(TownLookTest, TheWrestlersPagesOfferRemoveOnlyOverAFilledSlot) {
  using pivra::morla::ui::Canvas;
  using quilmar::form::CharaInfo;
  using quilmar::main::AppData;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_TRUE(wrestler->Get_equipTypeData(0)) << "the first wrestler starts with a type";
  ASSERT_FALSE(wrestler->Get_equipTypeData(2)) << "the first wrestler has three types";
  const auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  hub->Push(info);
  TextsAfter(3);
  const auto canvas = Canvas::GetInstance();
  struct Slot {
    int section, select;
    bool offered;
  };
  for (const Slot& slot :
       {Slot{CharaInfo::CI_SC_3_TYPE, 0, true}, Slot{CharaInfo::CI_SC_3_TYPE, 2, false}}) {
    info->scrollValue_ = slot.section;
    info->select_ = slot.select;
    TextsAfter(3);
    EXPECT_EQ(canvas->GetSoftLabelL(),
              AppData::softLabels_[slot.offered ? AppData::SOFT_REMOVE : AppData::SOFT_NONE])
        << "slot " << slot.select << " of section " << slot.section;
  }
  EXPECT_TRUE(wrestler->Get_equipTypeData(0));
}

// An equipped item's row in the wrestler's gear section: its name at the size of the empty
// slots' "---" beside it, and a box that shows what the item raises where it has no words of its
// own (a protein shake's box stood empty).
TEST_F(TownLookTest, AnEquippedItemsRowNamesItAtItsNeighboursSizeAndFillsItsBox) {
  using quilmar::form::CharaInfo;
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  Ptr<quilmar::data::ItemData> shake;
  for (const auto& row : hub->itemData_) {
    if (row && row->Get_name().Utf8() == "Protein Shake") shake = row;
  }
  ASSERT_TRUE(shake);
  ASSERT_TRUE(!shake->explain_ || shake->explain_.IsEmpty()) << "the shake has words of its own";
  for (int slot = 0; slot < quilmar::data::CharacterData::EQUIP_NUM; slot++) {
    wrestler->Set_equip(slot, slot == 0 ? shake->id_ : -1, 0);
  }
  const auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_NORMAL);
  hub->Push(info);
  TextsAfter(3);
  info->scrollValue_ = CharaInfo::CI_SC_2_EQUIP;
  info->select_ = 1;
  for (int frame = 0; frame < 3; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  TakeLoggedErrors();
  KeepShot("gear-rows");
  test::ExpectOneHeight(drawn.areas, {"Protein Shake", "---"});
  // Drawn at twice the size: the box from x 106 to 220 over the first slot's row.
  ASSERT_TRUE(drawn.areas.contains("Protein Shake"));
  const auto& name = drawn.areas.at("Protein Shake");
  int inBox = 0;
  for (const auto& [picture, areas] : drawn.pictures) {
    if (picture.find("window") != std::string::npos) continue;  // the frame behind the section
    for (const auto& area : areas) {
      const bool level = area.top < name.bottom && area.bottom > name.top;
      inBox += level && area.left >= 2 * 106 && area.right <= 2 * 220;
    }
  }
  EXPECT_GT(inBox, 0) << "the shake's box is empty";
  info->Pop();
}

// The type change page's growth arrows stand after their values, inside the parameter table:
// drawn 14 pixels past the value, the right column's ran over the table's edge onto the window's
// frame, and the left column's into the next column's icons.
TEST_F(TownLookTest, TheTypeChangePagesArrowsStandInsideTheTable) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  ASSERT_TRUE(wrestler->Get_equipTypeData(0)) << "the first wrestler starts with a type";
  // Every type learned; in the second, empty slot the candidate is the first of them, and its
  // rates show as arrows beside the parameters they raise or lower.
  using quilmar::data::CharacterData;
  for (int i = 0; i < wrestler->typeDataInfoList_.Length(); i++) {
    wrestler->typeDataInfoList_[i][CharacterData::TYPEDATAINFOIDX_FLAG] |=
        CharacterData::TYPEINFO_FLAG_FIND;
  }
  const auto page = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELIST);
  page->charaData_ = wrestler;
  page->value1_ = 1;
  hub->Push(page);
  TextsAfter(5);
  const platform::Bitmap screen = Screen();
  KeepShot("type-change-arrows");
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto green = [&](int x0, int x1) {
    int n = 0;
    for (int y = scale * 40; y < scale * 95; y++) {
      for (int x = scale * x0; x < scale * x1; x++) {
        const platform::Rgba c = screen.At(x, y);
        n += c.g > c.r + 40 && c.g > c.b + 40;
      }
    }
    return n;
  };
  // The arrows are seen, and none lies on the table's last pixels or the frame after them.
  EXPECT_GT(green(0, 240), 0);
  EXPECT_EQ(green(226, 240), 0);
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

// A look in a case's language and window: the case names its language first, then its window:
// upright, or "-wide" and "-1280" for 1280 × 720, "-1100" for 1100 × 620.
class ShapedLookTest : public test::TownPlayTest, public testing::WithParamInterface<std::string> {
 protected:
  ShapedLookTest() : TownPlayTest(Drawing::Real, GetParam().substr(0, 2)) {}

  // A new game in the case's window, settled.
  void StartInShape() {
    StartGame();
    if (GetParam().ends_with("-wide") || GetParam().ends_with("-1280")) {
      machine.headlessWindow().Resize(1280, 720);
    }
    if (GetParam().ends_with("-1100")) machine.headlessWindow().Resize(1100, 620);
    if (GetParam().ends_with("-900")) machine.headlessWindow().Resize(720, 900);
    Settle();
  }
};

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

// The wrestler information's header is a dark bar: its HP as a fraction is drawn light, as the
// name beside it, where black figures could hardly be read; the same for the type section's
// header, which the shared top draws.
TEST_F(TownLookTest, TheHeadersHpFractionIsLightOnItsDarkBar) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const std::string fraction =
      std::to_string(wrestler->Get_gameHp(0)) + "/" + std::to_string(wrestler->Get_gameHpMax());
  const auto info = quilmar::form::CharaInfo::Open(
      wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
  hub->Push(info);
  using quilmar::form::CharaInfo;
  for (const int section : {CharaInfo::CI_SC_0_PARAM, CharaInfo::CI_SC_3_TYPE}) {
    info->scrollValue_ = section;
    for (int frame = 0; frame < 5; frame++) host.Step();
    test::DrawnTexts texts;
    host.Step();
    TakeLoggedErrors();
    ASSERT_TRUE(texts.colors.contains(fraction)) << fraction << " is not drawn in " << section;
    const int color = texts.colors.at(fraction);
    const int light = (color >> 16 & 0xff) + (color >> 8 & 0xff) + (color & 0xff);
    EXPECT_GT(light, 600) << "section " << section;
  }
}

// The wrestler information's empty slots say what they are for: an empty type slot shows a socket
// of its own and "Empty" where a type's name stands, where it was a plain dark cell; an empty gear
// slot's "---" stands on its white row with no blank explanation bar beside it.
TEST_F(TownLookTest, TheWrestlersEmptySlotsSayWhatTheyAreFor) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  using quilmar::form::CharaInfo;
  ASSERT_FALSE(wrestler->Get_equipTypeData(2)) << "the new game's wrestler has one type";
  ASSERT_FALSE(wrestler->Get_equipData(3, 0)) << "and no gear";
  // As Change type and Change gear open it from the locker room.
  auto info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_TYPE_EQUIP);
  hub->Push(info);
  const int scale = 480 / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const auto rgb = [](const platform::Rgba& c) {
    return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  };

  Areas areas = TextsAfter(5);
  // The town under the window has an "Empty" of its own, out of view; the window's is drawn last.
  ASSERT_TRUE(areas.contains("Empty"));
  const auto& label = areas.at("Empty");
  ASSERT_LT(label.right, 480) << "an empty type slot is not named";
  // The last slot's socket, above its label: more than its cell's one colour.
  const int middle = static_cast<int>((label.left + label.right) / 2);
  const platform::Bitmap types = Screen();
  std::set<uint32_t> colours;
  for (int y = static_cast<int>(label.top) - 38 * scale; y < label.top - 6 * scale; y++) {
    for (int x = middle - 12 * scale; x < middle + 12 * scale; x++) {
      colours.insert(rgb(types.At(x, y)));
    }
  }
  EXPECT_GE(colours.size(), 3u) << "the empty type slot is a plain cell";

  info->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  info = CharaInfo::Open(wrestler, CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  hub->Push(info);
  areas = TextsAfter(5);
  ASSERT_TRUE(areas.contains("---"));
  // The last row's "---" starts 32 game pixels into the window; its explanation's room runs from
  // 106 to 220.
  const auto& dashes = areas.at("---");
  const int origin = static_cast<int>(dashes.left) - 32 * scale;
  const int row = static_cast<int>((dashes.top + dashes.bottom) / 2);
  const platform::Bitmap gear = Screen();
  for (const int x : {110, 160, 215}) {
    EXPECT_EQ(rgb(gear.At(origin + x * scale, row)), 0xFFFFFFu) << "at " << x;
  }
}

// A window over the town leaves each figure of the top bar whole or wholly covered: in this
// upright view, 10 pixels taller than the 240 × 240 area, the roster stands below the bar, and the
// wrestler information, which cannot, stands under the money, covering the point counts. Centred,
// their top edges ran through the point counts (26 to 36) and through the date and the money.
TEST_F(TownLookTest, AWindowsTopEdgeCutsNoFigureOfTheTopBar) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const float scale = 480.0f / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The frame's top edge, from its title, which stands 6 game pixels below it.
  const auto frameTop = [&](const Areas& areas, const std::string& title) {
    EXPECT_TRUE(areas.contains(title)) << title << " is not drawn";
    return areas.contains(title) ? areas.at(title).top / scale - 6 : -1.0f;
  };
  const auto roster = CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU);
  hub->Push(roster);
  EXPECT_GE(frameTop(TextsAfter(5), "Roster 1/5"), 37.5f);
  roster->Pop();
  for (int frame = 0; frame < 3; frame++) host.Step();
  hub->Push(quilmar::form::CharaInfo::Open(wrestler,
                                           quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST));
  const float top = frameTop(TextsAfter(5), "Wrestler 1/3");
  EXPECT_GE(top, 15.5f);
  EXPECT_LE(top, 26.5f);
}

namespace {

// A window over the town in the upright window and in two wide ones, in both languages.
class TopBarWindowsTest : public ShapedLookTest {};

// Each figure of the top bar is left whole or covered wholly by a window: the learning page, the
// wrestler information and Buy facilities, which stood over the date's rows with the season's
// flower above the frame in the upright window, and ran their left side through the date's week
// in a 1280 × 720 one. The date's box takes in the bar's rows above it. In a wide view the money
// and points plate counts as one: Choose Opponent and Build stood over its icons in a 1280 × 720
// window, and Match Entry with its corner against it.
TEST_P(TopBarWindowsTest, AWindowLeavesEachFigureWholeOrCoversItWholly) {
  StartInShape();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto wrestler = hub->charaList_[0]->Get_characterData();
  hub->save_->lngs[AppData::SAVEL_MONEY] = 9400;
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(0, 108);
  state.Set_researchPoint(1, 115);
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  struct Box {
    std::string name;
    int left, right, top, bottom;
  };
  // The windows from Match Entry on keep clear of the money and points plate as a whole, in a
  // wide view; an upright one has no room beside the plate, nor always below it, and a window as
  // wide and tall as the wrestler information none in either.
  const bool wide = GetParam().ends_with("-1280") || GetParam().ends_with("-1100");
  // In the 720 × 900 window, 60 pixels taller than the area, the popularity panel at the foot
  // has its figures left whole or covered wholly as well by the windows with room for that: Match
  // Entry ran its right side through the number ("10" read "LO"), Build its foot through the
  // label. The learning page, the wrestler information, Buy facilities and Choose Opponent have
  // none there.
  const bool foot = GetParam().ends_with("-900");
  const std::set<size_t> footRoom{3, 5};
  // The panel stands over the notices while they show, and at its place under a window.
  if (foot) hub->ClearPopupMessages();
  constexpr size_t PANEL_CLEAR_FROM = 3;
  const std::vector<Box> figures{{"date", 0, 100, 0, 13},
                                 {"money", viewW - 48, viewW - 6, 6, 19},
                                 {"training points", viewW - 83, viewW - 59, 26, 36},
                                 {"satisfaction points", viewW - 30, viewW - 6, 26, 36}};
  const Box panel{"money panel", viewW - 114, viewW, 3, 41};
  const std::vector<std::pair<std::string, std::function<Ref<SubForm>()>>> windows{
      {"the learning page", [&] { return TypeLearn::Open(hub->typeData_[0], wrestler, false); }},
      {"the wrestler information",
       [&] {
         return quilmar::form::CharaInfo::Open(
             wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_FROM_LIST);
       }},
      {"Buy facilities", [] { return MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TENANT); }},
      {"Match Entry", [] { return MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_TOP); }},
      {"Choose Opponent",
       [&] { return quilmar::form::booking::OpenOpponents(hub->organizationData_[1]); }},
      {"Build", [] { return MakeRef<SubForm>(SubForm::TYPE_BUILD_YOKO2); }}};
  for (size_t i = 0; i < windows.size(); i++) {
    const auto& [name, open] = windows[i];
    for (int frame = 0; frame < 2; frame++) host.Step();
    const platform::Bitmap bare = Screen();
    const int scale = bare.width / viewW;
    const auto window = open();
    hub->Push(window);
    for (int frame = 0; frame < 8; frame++) host.Step();
    const platform::Bitmap shown = Screen();
    KeepShot("top-bar-" + GetParam() + "-" + std::to_string(i));
    // A figure covered wholly keeps no row or column of the box as it was, though the window's
    // colours may match a pixel of the bar here and there; one cut keeps those on its far side.
    std::vector<Box> boxes = figures;
    if (wide && i >= PANEL_CLEAR_FROM) boxes.push_back(panel);
    if (foot && footRoom.contains(i)) {
      for (const auto& f : state.Get_townPopularFigures()) {
        boxes.push_back({"popularity figure at " + std::to_string(f[0]), f[0], f[2], f[1], f[3]});
      }
    }
    for (const Box& box : boxes) {
      const int w = scale * (box.right - box.left), h = scale * (box.bottom - box.top);
      std::vector<bool> rowKept(h, true), columnKept(w, true);
      int changed = 0;
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
          const platform::Rgba a = bare.At(scale * box.left + x, scale * box.top + y);
          const platform::Rgba b = shown.At(scale * box.left + x, scale * box.top + y);
          if (a.r != b.r || a.g != b.g || a.b != b.b) {
            changed++;
            rowKept[y] = columnKept[x] = false;
          }
        }
      }
      const auto kept = [](const std::vector<bool>& lines) {
        return std::count(lines.begin(), lines.end(), true);
      };
      if (changed == 0) continue;
      EXPECT_EQ(kept(rowKept), 0) << name << " cuts the " << box.name << " across";
      EXPECT_EQ(kept(columnKept), 0) << name << " cuts the " << box.name << " down its side";
    }
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

// The special training top and its training choice ask for training points: the plate of the
// town's count of them, its icon and digits, stays as it was under them in every window shape.
// In the 480 × 600 and 720 × 900 windows the top stood raised over the points row, hiding what the
// player held while it asked for 10.
TEST_P(TopBarWindowsTest, ATrainingWindowLeavesThePointsItSpendsInSight) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  state.Set_researchPoint(0, 22);
  state.Set_researchPoint(1, 115);
  if (GetParam().ends_with("-900")) hub->ClearPopupMessages();
  const int viewW = quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int left = viewW - 105, right = viewW - 59, top = 24, bottom = 38;
  for (const int type : {SubForm::TYPE_TRAINING_TOP, SubForm::TYPE_TRAINING_SELECT_TRAINING}) {
    for (int frame = 0; frame < 2; frame++) host.Step();
    const platform::Bitmap bare = Screen();
    const int scale = bare.width / viewW;
    const auto window = MakeRef<SubForm>(type);
    hub->Push(window);
    for (int frame = 0; frame < 8; frame++) host.Step();
    const platform::Bitmap shown = Screen();
    KeepShot("training-points-" + GetParam() + "-" + std::to_string(type));
    int changed = 0;
    for (int y = scale * top; y < scale * bottom; y++) {
      for (int x = scale * left; x < scale * right; x++) {
        const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) changed++;
      }
    }
    EXPECT_EQ(changed, 0) << "window type " << type << " covers the training points";
    window->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, TopBarWindowsTest,
                         testing::Values("en", "ja", "en-900", "ja-900", "en-1280", "ja-1280",
                                         "ja-1100"));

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

// The rank-up as a player meets it, in English in the tall window and Japanese in the wide one: the
// terms met, the week's turn brings the terms' page, which asks the association, and the ceremony,
// after which the promotion stands a rank higher. Each page is kept as a picture for a look.
class RankUpCeremonyLookTest : public ShapedLookTest {};

TEST_P(RankUpCeremonyLookTest, TermsMetBringTheCeremonyAtTheWeeksTurnAndARankHigher) {
  using quilmar::data::RankUpTermData;
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const int rank = state.Get_townRank();
  const auto terms = RankUpTermData::Get_rankUpTerm(rank);
  ASSERT_TRUE(terms);
  // The popularity and the wins are the promotion's; the members and the facilities of a new
  // game are too few, so those terms ask for what the town has.
  state.townPopuarPoint_ = 1000;
  state.paramI_[UserData::PARAMI_MATCH_WINNUM] = 100;
  for (int i = 0; i < terms->terms_.Length(); i++) {
    const int type = terms->terms_[i];
    if (type != RankUpTermData::TERMTYPE_POPULAR && type != RankUpTermData::TERMTYPE_MATCH_WINNUM) {
      terms->termValues_[i] = 0;
    }
  }
  int frames = 0;
  for (; frames < 20000 && !SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN); frames++) {
    Play(1);
  }
  ASSERT_TRUE(SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN))
      << "no rank-up in " << frames << " frames";
  EXPECT_EQ(state.Get_townRank(), rank);
  for (int frame = 0; frame < 40; frame++) host.Step();
  KeepShot("rank-up-met-" + GetParam());
  // Read on, a picture now and then, until the ceremony has passed.
  for (frames = 0; frames < 6000 && state.Get_townRank() == rank; frames++) {
    if (frames % 40 == 0) KeepShot("rank-up-" + GetParam() + "-" + std::to_string(frames / 40));
    if (SubForm::Is_exsitSubFormType(SubForm::TYPE_AS_RANKUP_TOWN_ANIME_NEW) && frames % 8 != 0) {
      host.Step();
      continue;
    }
    Play(1);
  }
  EXPECT_EQ(state.Get_townRank(), rank + 1);
  Settle();
  KeepShot("rank-up-after-" + GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, RankUpCeremonyLookTest,
                         testing::Values("en", "ja-wide"));

// After a lost round the bracket's bottom band shows the secretary beside "Knocked out here...":
// her head and shoulders fill the band's small frame, her face whole rather than cut below the
// eyes by the box above it.
class LostRoundLookTest : public ShapedLookTest {};

TEST_P(LostRoundLookTest, TheBracketOfALostRoundShowsTheSecretarysFace) {
  using quilmar::data::OrganizationData;
  using quilmar::game::TournamentRound;
  StartInShape();
  UserData& state = *UserData::GetInstance();
  ASSERT_GT(state.memberPlayerDataList_.Size(), 0);
  ASSERT_TRUE(TournamentRound::Start_tournament(hub->organizationData_[1],
                                                state.memberPlayerDataList_[0],
                                                OrganizationData::MATCHFORMAT_SINGLE));
  state.Get_nowTournamentRound()->FinishRound_tournament(false);
  test::DrawnTexts texts;
  for (int frame = 0; frame < 20; frame++) host.Step();
  TakeLoggedErrors();
  ASSERT_TRUE(texts.areas.contains(SubForm::LT("ここで敗退です…").Utf8()));
  KeepShot("bracket-lost-" + GetParam());
  const platform::Bitmap screen = Screen();
  const int scale = screen.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The band's frame, from the view's left edge: a wide view stands the 240-pixel area in its
  // middle.
  const int left = (screen.width - scale * 240) / 2 + scale * 20;
  const int words = static_cast<int>(texts.areas.at(SubForm::LT("ここで敗退です…").Utf8()).top);
  // The box's grey edge above the band, and the highest point of the secretary's skin in the
  // band's frame, which starts at x 20: her face, unless the box cuts it to the chin.
  constexpr platform::Rgba EDGE{115, 115, 115, 255}, SKIN{240, 176, 132, 255};
  int edge = -1, skin = -1;
  for (int y = words - scale * 20; y < words + scale * 20; y++) {
    if (screen.At(left + scale * 100, y) == EDGE) edge = y;
    for (int x = left; x < left + scale * 30 && skin < 0; x++) {
      if (screen.At(x, y) == SKIN) skin = y;
    }
  }
  ASSERT_GE(edge, 0) << "no box above the band";
  ASSERT_GE(skin, 0) << "no secretary in the band";
  EXPECT_GT(skin, edge + scale * 4) << "her face starts under the box's edge, below her hair";
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, LostRoundLookTest,
                         testing::Values("en", "ja-1280", "ja-1100"));

// A type page's growth arrows each stand just after their own figure, whole, and point the way
// the figure goes: HP's stood against the stamina icon, where it read as stamina's; a falling
// rate was drawn as a tall green rising arrow, and on the last row it ran into the terms box's
// grey heading and was cut there.
TEST_F(TownLookTest, ATypePagesGrowthArrowsStandByTheirOwnFiguresWhole) {
  const auto wrestler = FirstWrestlerInTown();
  ASSERT_TRUE(wrestler);
  const Ptr<TypeData> type = hub->typeData_[1];
  // HP, stamina and power rise; the weight, agility, technique and charm fall.
  const int rates[] = {160, 115, 90, 130, 80, 95, 90};
  for (int id = 0; id < 7; id++) type->param_rate_[id] = rates[id];
  for (const auto& [width, height] : {std::pair{720, 900}, {1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    const auto page = TypeLearn::Open(type, wrestler, false);
    hub->Push(page);
    TextsAfter(20);
    const platform::Bitmap screen = Screen();
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    KeepShot("type-page-arrows-" + where);
    page->Pop();
    const int scale = screen.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    const int left = (screen.width - scale * 240) / 2;
    // The terms box's grey heading, down the window's middle.
    constexpr platform::Rgba HEADING{139, 139, 139, 255};
    int heading = -1;
    for (int y = 0; y < screen.height && heading < 0; y++) {
      if (screen.At(left + scale * 60, y) == HEADING) heading = y;
    }
    ASSERT_GE(heading, 0) << where << ": no terms box";
    const int top = heading - scale * 119;  // the window's own 0
    const auto green = [](platform::Rgba c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    const auto red = [](platform::Rgba c) { return c.r > c.g + 60 && c.r > c.b + 60; };
    // The separate arrows of a colour in a band of columns, counted down the page, and the
    // rightmost and lowest of their pixels. An arrow is at least three rows tall, which the mat's
    // one-pixel speckles are not.
    struct Arrows {
      int count = 0, right = -1, bottom = -1;
    };
    const auto arrows = [&](int x0, int x1, auto colour) {
      Arrows found;
      int runTop = -1, runRight = -1;
      for (int y = top + scale * 60; y <= heading + scale * 10; y++) {
        int rowRight = -1;
        for (int x = left + scale * x0; x < left + scale * x1; x++) {
          if (colour(screen.At(x, y))) rowRight = std::max(rowRight, x);
        }
        if (rowRight >= 0) {
          if (runTop < 0) runTop = y;
          runRight = std::max(runRight, rowRight);
          continue;
        }
        if (runTop >= 0 && y - runTop >= scale * 3) {
          found.count++;
          found.right = std::max(found.right, runRight);
          found.bottom = y - 1;
        }
        runTop = runRight = -1;
      }
      return found;
    };
    // Beside HP's and the weight's figures, before the right column's icons at 167.
    const Arrows hpRise = arrows(148, 167, green), weightFall = arrows(148, 167, red);
    EXPECT_EQ(hpRise.count, 1) << where;
    EXPECT_EQ(weightFall.count, 1) << where;
    EXPECT_LE(std::max(hpRise.right, weightFall.right), left + scale * 163)
        << where << ": the left column's arrows stand against the stamina icon";
    // After the right column's ranks: two rising, three falling, each on its own row.
    const Arrows rise = arrows(221, 240, green), fall = arrows(221, 240, red);
    EXPECT_EQ(rise.count, 2) << where;
    EXPECT_EQ(fall.count, 3) << where;
    EXPECT_LT(std::max(rise.bottom, fall.bottom), heading - scale)
        << where << ": an arrow runs into the terms box";
  }
}

// The instruction window's strip shows the wrestler's portrait whole, in every shape of window:
// his head from the tips of the tallest hair (spikes, a crest, curls) to the chin, some 20 pixels,
// and his shoulders and chest under it, all inside the strip's own white. A strip as tall as its
// text cut him at the shoulders, and a box raised over it to keep the hair stood out as a tab.
TEST_F(TownLookTest, TheInstructionStripShowsTheWrestlersHeadAndChestWithinIt) {
  ASSERT_TRUE(FirstWrestlerInTown());
  for (const auto& [width, height] : {std::pair{480, 600}, {720, 900}, {1280, 720}, {1100, 620}}) {
    machine.headlessWindow().Resize(width, height);
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    // Wrestlers of the head pictures of a spiky head, a crest and curls.
    for (const int picture : {0, 23, 24}) {
      Ptr<quilmar::data::CharacterData> wrestler;
      for (int i = 0; i < hub->characterData_.Length() && !wrestler; i++) {
        if (hub->characterData_[i]->Get_faceImgId() == picture) wrestler = hub->characterData_[i];
      }
      ASSERT_TRUE(wrestler) << picture;
      const auto screen = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_DIRECT);
      screen->charaData_ = wrestler;
      hub->Push(screen);
      const Areas areas = TextsAfter(20);
      const std::string what = where + ", picture " + std::to_string(picture);
      KeepShot("instruction-strip-" + where + "-" + std::to_string(picture));
      const std::string prompt = SubForm::LT("何をしますか？").Utf8();
      ASSERT_TRUE(areas.contains(prompt)) << what;
      const auto& line = areas.at(prompt);
      const platform::Bitmap shot = Screen();
      const int s = shot.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
      const auto white = [&](int x, int y) {
        const auto c = shot.At(x, y);
        return c.r == 255 && c.g == 255 && c.b == 255;
      };
      // The strip: white around its text, up, down and to the left along its top row.
      const int middle = static_cast<int>((line.left + line.right) / 2);
      int top = static_cast<int>(line.top), bottom = static_cast<int>(line.bottom);
      while (top > 0 && white(middle, top - 1)) top--;
      while (bottom < shot.height - 1 && white(middle, bottom + 1)) bottom++;
      int left = middle;
      while (left > 0 && white(left - 1, top)) left--;
      // Nothing white stands over the strip's left end, where the portrait is.
      for (int x = left; x < left + 42 * s; x++) {
        ASSERT_FALSE(white(x, top - 1)) << "a white tab over the strip, " << what;
      }
      // The portrait's rows with something drawn in them, between the strip's top and bottom.
      int first = -1, last = -1;
      for (int y = top; y <= bottom; y++) {
        for (int x = left; x < left + 42 * s; x++) {
          if (!white(x, y)) {
            if (first < 0) first = y;
            last = y;
            break;
          }
        }
      }
      ASSERT_GE(first, 0) << "no portrait in the strip, " << what;
      EXPECT_GT(first, top) << "the strip's top cuts the hair, " << what;
      EXPECT_GE(last - first + 1, 25 * s)
          << "the portrait ends at the chin or the shoulders, " << what;
      // The strip stands clear of the buttons under it.
      const std::string items = SubForm::LT("ｱｲﾃﾑを使う").Utf8();
      ASSERT_TRUE(areas.contains(items)) << what;
      EXPECT_LT(bottom, areas.at(items).top) << what;
      screen->Pop();
      for (int frame = 0; frame < 5; frame++) host.Step();
    }
  }
}

}  // namespace

namespace {

// The town with notices showing, in the upright window and in two wide ones, in both languages.
class NoticesLookTest : public ShapedLookTest {};

}  // namespace

// Two notices, one as long as a match between the content's longest names makes it, keep off the
// popularity panel, with and without a chosen facility's strip under them. In a wide window the
// panel stands fixed over the right soft key, and the bars, which ran on past their text by the
// soft keys' width, hid its crest and the left part of its gauge; they now end short of it, and
// no pixel of the panel changes. In the upright window the panel steps up over them.
TEST_P(NoticesLookTest, TheNoticesKeepOffThePopularityPanel) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  std::vector<String> names;
  for (const auto& row : hub->characterData_) {
    if (row) names.push_back(row->Get_name(0));
  }
  ASSERT_GE(names.size(), 2u);
  std::sort(names.begin(), names.end(),
            [](const String& a, const String& b) { return a.Length() > b.Length(); });
  const bool wide = GetParam().find('-') != std::string::npos;
  const std::string label = quilmar::form::MyFormBase::LT("団体人気").Utf8();
  for (const bool strip : {false, true}) {
    const std::string where = GetParam() + (strip ? " over a strip" : "");
    if (strip) {
      Camera::GetInstance()->Set_subTenant(machine, "test");
      state.Set_btmBarDrawInfo(true);
    }
    Settle();
    hub->ClearPopupMessages();
    TextsAfter(20);
    const platform::Bitmap bare = Screen();
    hub->AddPopupMessage(14, names[0] + "\t" + names[1]);
    hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    const Areas areas = TextsAfter(14);
    const platform::Bitmap shown = Screen();
    KeepShot("notices-" + GetParam() + (strip ? "-strip" : ""));
    std::vector<std::string> notices;
    for (const auto& [text, area] : areas) {
      if (text.find(names[1].Utf8()) != text.npos || text.find(names[0].Utf8()) != text.npos) {
        notices.push_back(text);
      }
    }
    ASSERT_EQ(notices.size(), 1u) << where << ": the match's notice is not drawn";
    ASSERT_TRUE(areas.contains(label)) << where << ": the panel is not drawn";
    if (!wide) {
      // The panel stands on top of the notices.
      EXPECT_LE(areas.at(label).bottom, areas.at(notices[0]).top) << where;
      continue;
    }
    // Inside the panel's rounded frame, which shows the town through its corners.
    const auto box = state.Get_townPopularFixedBox();
    const int scale = shown.width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
    int changed = 0;
    for (int y = scale * box[1] + 3; y < scale * box[3] - 3; y++) {
      for (int x = scale * box[0] + 3; x < scale * box[2] - 3; x++) {
        const platform::Rgba a = bare.At(x, y), b = shown.At(x, y);
        changed += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_EQ(changed, 0) << where << ": a notice covers part of the panel";
    // Over the strip they stand beside the panel, not only below it.
    if (strip) {
      EXPECT_GT(areas.at(notices[0]).bottom, scale * box[1]) << where;
    }
  }
}

// The secretary's bust stands taller than a notice's bar. Two notices stacked at once had a bust
// each, and the lower one's head stood on the upper one's chin and body. The secretary reads out
// both once, over the top bar: there her bust is as over a lone notice, and the lower bar's left
// end shows no second head.
TEST_P(NoticesLookTest, TwoStackedNoticesShowTheSecretaryOnce) {
  StartInShape();
  UserData& state = *UserData::GetInstance();
  const int scale = Screen().width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  const int side = quilmar::surface::GameView::GetInstance()->GetSideSoftWidth();
  const int line = state.Get_btmBarAy(4);
  const auto shot = [&](int notices) {
    hub->ClearPopupMessages();
    TextsAfter(20);
    for (int i = 0; i < notices; i++) {
      hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    }
    TextsAfter(14);
    return Screen();
  };
  const platform::Bitmap one = shot(1);
  const platform::Bitmap two = shot(2);
  KeepShot("two-notices-" + GetParam());
  // Inside the bars' left ends, clear of their rounded corners and of the lower bar's top edge.
  const auto same = [&](int twoTop, int oneTop) {
    int changed = 0;
    for (int y = scale * 3; y < scale * 19; y++) {
      for (int x = scale * (side + 4); x < scale * (side + 30); x++) {
        const platform::Rgba a = two.At(x, scale * twoTop + y), b = one.At(x, scale * oneTop + y);
        changed += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    return changed == 0;
  };
  EXPECT_TRUE(same(line - 46, line - 24)) << GetParam() << ": the top bar's bust is covered";
  EXPECT_FALSE(same(line - 24, line - 24)) << GetParam() << ": the lower bar has its own bust";
}

// While a facility is placed, the help line at the bottom left keeps off the popularity panel:
// in a wide window the line ends short of it, in an upright one the panel steps up over it, as
// it does over the notices.
TEST_P(NoticesLookTest, TheBuildHelpLineKeepsOffThePopularityPanel) {
  StartInShape();
  const Ref<Tenant> machine = test::FirstTenantOfKind(TenantData::WTYPE1_TRAINING);
  ASSERT_TRUE(machine) << "the new game has no training machine";
  const String help = quilmar::form::MyFormBase::LT(TenantData::TBMODE_HELPMSG_SELECT_INPRACTICE);
  TenantData::tenantBuildId = machine->Get_tenantData()->id_;
  TenantData::tenantBuildRotate = 0;
  TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
  hub->frmGame_->ChangeState(GameForm::STATE_BUILD);
  TextsAfter(2);
  TenantData::SetHelpMsg(help);
  const Areas areas = TextsAfter(2);
  KeepShot("build-help-" + GetParam());
  const std::string label = quilmar::form::MyFormBase::LT("団体人気").Utf8();
  ASSERT_TRUE(areas.contains(label)) << GetParam() << ": the panel is not drawn";
  ASSERT_TRUE(areas.contains(help.Utf8())) << GetParam() << ": the help line is not drawn";
  const auto panel = areas.at(label), line = areas.at(help.Utf8());
  const int scale = Screen().width / quilmar::surface::GameView::GetInstance()->GetGameWidth();
  // The panel's frame runs from about 7 pixels above its label to 30 below its top; the bar's
  // from 6 pixels above its text.
  const bool apart = panel.top + 26 * scale <= line.top || line.right + 20 * scale <= panel.left;
  EXPECT_TRUE(apart) << GetParam() << ": the help line runs under the panel";
  hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
  TextsAfter(2);
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, NoticesLookTest,
                         testing::Values("en", "ja", "en-1280", "ja-1280", "ja-1100"));

namespace {

// The town's balloons are placed a frame before the strip and the notices over it are drawn: a
// strip that begins to rise, as when a wrestler's strip follows a facility's, and the notice it
// lifts, keep the balloons off the places where they come to rest from the first frame, so that
// no balloon is caught under them as they rise.
TEST_F(TownLookTest, ARisingStripAndItsNoticesKeepTheBalloonsOffWhereTheyComeToRest) {
  using quilmar::game::BalloonRoom;
  ASSERT_TRUE(FirstWrestlerInTown());
  UserData& state = *UserData::GetInstance();
  Ref<Tenant> gym;
  for (int i = 0; i < state.tenantList_.Size() && !gym; i++) {
    const auto& tenant = state.tenantList_[i];
    if (tenant->Get_tenantData()->wType1_ == TenantData::WTYPE1_TRAINING) gym = tenant;
  }
  ASSERT_TRUE(gym) << "the new game has no training machine";
  const int side = quilmar::surface::GameView::GetInstance()->GetSideSoftWidth();
  for (const bool notice : {false, true}) {
    Camera::GetInstance()->Set_subTenant(nullptr, "test");
    hub->ClearPopupMessages();
    if (notice) hub->AddPopupMessage(7, quilmar::form::MyFormBase::LT("選手獲得"));
    TextsAfter(20);
    Camera::GetInstance()->Set_subTenant(gym, "test");
    host.Step();
    TakeLoggedErrors();
    const int rest = state.Get_btmBarRestAy();
    ASSERT_GT(state.Get_btmBarAy(4), rest + 8) << "the strip is not rising";
    if (!notice) {
      EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, {side, rest, side + 1, rest + 1}))
          << "the strip's top, where it comes to rest";
    } else {
      EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN,
                                       {side + 40, rest - 20, side + 41, rest - 19}))
          << "the notice's place over the strip at rest";
    }
  }
}

// The wipes into and out of the press conference cover the whole view by the last picture they
// draw, in wide windows too, where the tiles' diagonals are many more than in the 240 square, and
// when drawing falls behind, so that the frames run on by several between two pictures.
TEST_F(TownLookTest, TheTiledWipeCoversAWideViewByItsLastFrame) {
  StartGame();
  Settle();
  const String wall = hub->resWrestlingCom_->img[quilmar::RESWRESTLINGCOM_IMG_WALL02]->GetName();
  struct Case {
    int width, height, pattern, framesBehind;
  };
  const int speed = hub->save_->ints[AppData::SAVEI_GAME_SPEED];
  for (const auto& [width, height, pattern, behind] :
       {Case{1100, 620, 2, 0}, Case{1280, 720, 2, 0}, Case{1100, 620, 2, 1}, Case{1100, 620, 2, 2},
        Case{1100, 620, 2, 3}, Case{720, 900, 2, 3}, Case{1280, 720, 2, 3}, Case{1100, 620, 1, 3},
        Case{1100, 620, 0, 3}}) {
    const std::string name = std::to_string(width) + "x" + std::to_string(height) + " pattern " +
                             std::to_string(pattern) + ", " + std::to_string(behind) + " behind";
    machine.headlessWindow().Resize(width, height);
    host.Step();
    // A host behind its time plays at the fast speed here, which doubles the wipe's steps.
    hub->save_->ints[AppData::SAVEI_GAME_SPEED] = behind > 0 ? 1 : speed;
    const auto wipe = MakeRef<SubForm>(SubForm::TYPE_FADEOUT_IMG, pattern);
    hub->Push(wipe);
    std::vector<pivra::morla::graphics::RectangleF> last;
    const auto shown = [&] {
      return FormManagerBase::GetInstance()->GetFormIndex(wipe.get()) >= 0 &&
             wipe->GetProcessMode() != pivra::morla::form::FormBase::MODE_FINISH;
    };
    for (int frame = 0; frame < 400 && shown(); frame++) {
      test::DrawnTexts drawn;
      // The frames that a host behind its time runs without drawing.
      if (frame > 0) wipe->frame_ += behind;
      host.Step();
      if (drawn.pictures.contains(wall.Utf8())) last = drawn.pictures[wall.Utf8()];
    }
    ASSERT_FALSE(last.empty()) << name;
    // Every pixel of the town's view, all of the window but a strip of soft keys below it, lies
    // under one piece or more.
    const auto view = quilmar::surface::GameView::GetInstance();
    const int viewW = ToInt(view->GetGameWidth() * view->GetScaleRatio() / 100);
    const int viewH = ToInt(view->GetGameHeight() * view->GetScaleRatio() / 100);
    EXPECT_GE(viewW, width - 3) << name;
    EXPECT_GE(viewH, height * 2 / 3) << name;
    std::vector<bool> covered(static_cast<size_t>(viewW) * viewH);
    for (const auto& piece : last) {
      for (int y = std::max(0, int(piece.top)); y < std::min(viewH, int(piece.bottom)); y++) {
        for (int x = std::max(0, int(piece.left)); x < std::min(viewW, int(piece.right)); x++) {
          covered[static_cast<size_t>(y) * viewW + x] = true;
        }
      }
    }
    const auto open = std::find(covered.begin(), covered.end(), false);
    EXPECT_TRUE(open == covered.end()) << name << ": open at " << (open - covered.begin()) % viewW
                                       << ", " << (open - covered.begin()) / viewW;
  }
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = speed;
  TakeLoggedErrors();
}

// The summed brightness of the town's right half below the top bar, where the menu's column does
// not reach.
int64_t TownBrightness(const platform::Bitmap& screen) {
  int64_t sum = 0;
  for (int y = screen.height / 4; y < screen.height * 3 / 4; y++) {
    for (int x = screen.width * 3 / 5; x < screen.width; x++) {
      const platform::Rgba c = screen.At(x, y);
      sum += c.r + c.g + c.b;
    }
  }
  return sum;
}

// The hour's light turns while a window stands over the town, as when the month begins with a
// match day's talk: the ground behind the window takes the new light with the sky, rather than
// the kept picture of the night staying under a daylight sky.
TEST_F(TownLookTest, TheGroundUnderAWindowTakesTheNewLightOfTheHour) {
  StartGame();
  Settle();
  auto& now = UserData::GetInstance()->timeDay_[UserData::TIMEDAY_NOW];
  const int dayId = now[UserData::TIMEDAY2_TIMEDAYID];
  const int alpha = now[UserData::TIMEDAY2_LIGHT_ALPHA];
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  TextsAfter(10);
  const int64_t day = TownBrightness(Screen());
  // Late at night, by the clock's own request for the layer.
  now[UserData::TIMEDAY2_TIMEDAYID] = 5;
  now[UserData::TIMEDAY2_LIGHT_ALPHA] = 100;
  GameForm::Set_allDraw(2);
  TextsAfter(10);
  const int64_t night = TownBrightness(Screen());
  KeepShot("night-under-menu");
  EXPECT_LT(night, day * 3 / 4) << "the ground kept the day's light";
  // And back to the day, under the same window.
  now[UserData::TIMEDAY2_TIMEDAYID] = dayId;
  now[UserData::TIMEDAY2_LIGHT_ALPHA] = alpha;
  GameForm::Set_allDraw(2);
  TextsAfter(10);
  EXPECT_EQ(TownBrightness(Screen()), day) << "the ground kept the night's light";
  TakeLoggedErrors();
}

// A resize behind an open window moves the ground in the view; the persons drawn behind the
// window move with it, where their updates, stopped by the window, would leave them standing in
// the old view's places, off the grounds.
TEST_F(TownLookTest, ThePersonsBehindAWindowFollowTheGroundWhenTheViewIsResized) {
  StartGame();
  Settle();
  ASSERT_GT(hub->charaList_.Size(), 0);
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  TextsAfter(10);
  for (const auto& [width, height] : {std::pair{1100, 620}, std::pair{720, 900}}) {
    machine.headlessWindow().Resize(width, height);
    TextsAfter(4);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    for (int i = 0; i < hub->charaList_.Size(); i++) {
      const auto& person = hub->charaList_[i];
      Camera::Int2 at{};
      Camera::ConvertGlobalToCamera(person->pos_, at);
      EXPECT_EQ(person->paramI_[quilmar::game::Character2::PARAMI_ANIME_DRAW_PX], at[0])
          << size << ", person " << i;
      EXPECT_EQ(person->paramI_[quilmar::game::Character2::PARAMI_ANIME_DRAW_PY], at[1])
          << size << ", person " << i;
    }
    KeepShot("resized-under-menu-" + size);
  }
  TakeLoggedErrors();
}

}  // namespace

// The plates of a tab's entries share one size too: "Develop goods" does not read smaller alone.
TEST_F(TownLookTest, TheManageTabsEntriesShareOneSize) {
  StartGame();
  Settle();
  UserData& state = *UserData::GetInstance();
  for (const int id : {UserData::MENUOPENID_03_SHOP, UserData::MENUOPENID_06_DEVEL}) {
    state.Open_menu(id, false, false);
  }
  Settle();
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  TextsAfter(10);
  int manage = -1;
  for (int i = 0; i < menu->menus_.Length(); i++) {
    if (menu->menus_[i][0] == Menus::MENU_MANAGE) manage = i;
  }
  ASSERT_GE(manage, 0);
  menu->select_ = manage;
  TextsAfter(2);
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
