// The looks' fixtures: a new game's town drawn for real, in English or Japanese, in the upright
// window or in a case's language and shape.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/screens/GameView.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/menus/Menus.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"

namespace test {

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

  // A new game's town with the roster's last page open over it; the texts it draws.
  auto OpenTheRostersLastPage() {
    StartGame();
    Settle();
    const auto roster =
        quilmar::form::CharaList::Open(quilmar::form::CharaList::PROCTYPE_CHARALIST_INFOMENU);
    hub->Push(roster);
    host.Step();
    roster->page_ = 4;
    return TextsAfter(5);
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

  // A click of the mouse at (x, y) of the 480 x 600 window, from its top left, let land.
  void ClickAt(float x, float y) {
    machine.input().PostMouseMove(x, 600 - y);
    TextsAfter(1);
    machine.input().PostMouseButton(0, true);
    TextsAfter(2);
    machine.input().PostMouseButton(0, false);
    TextsAfter(5);
  }
  // A click on the middle of a text the window draws.
  void ClickText(const std::string& text) {
    const auto areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains(text)) << text << " is not drawn";
    const auto& area = areas.at(text);
    ClickAt((area.left + area.right) / 2.0f, (area.top + area.bottom) / 2.0f);
  }
  // Whether `form` still stands among the screens, unanswered.
  static bool OnStack(const void* form) {
    const auto forms = FormManagerBase::GetInstance()->GetForms();
    for (int i = 0; i < forms.Length(); i++) {
      if (forms[i].get() == form) return true;
    }
    return false;
  }

  // The Change type page of `wrestler`'s second slot, with every type found, drawn a few frames.
  Ref<quilmar::form::SubForm> OpenTypeChangeWithEveryTypeFound(
      const Ptr<quilmar::data::CharacterData>& wrestler) {
    using quilmar::data::CharacterData;
    for (int i = 0; i < wrestler->typeDataInfoList_.Length(); i++) {
      wrestler->typeDataInfoList_[i][CharacterData::TYPEDATAINFOIDX_FLAG] |=
          CharacterData::TYPEINFO_FLAG_FIND;
    }
    const auto page =
        MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_CHARA_INFO_S3_TYPELIST);
    page->charaData_ = wrestler;
    page->value1_ = 1;
    hub->Push(page);
    TextsAfter(5);
    return page;
  }

  // The Build window pushed over the town on its tab `page`, drawn a few frames.
  Ref<quilmar::form::SubForm> OpenBuildWindow(int page) {
    const auto window = MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_BUILD_YOKO2);
    window->page_ = page;
    hub->Push(window);
    TextsAfter(3);
    return window;
  }

  // The main menu pushed over the town with its Manage tab chosen, drawn a few frames.
  Ref<quilmar::form::SubForm> OpenMenuOnManage() {
    const auto menu = MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_MAIN_MENU);
    hub->Push(menu);
    TextsAfter(10);
    int manage = -1;
    for (int i = 0; i < menu->menus_.Length(); i++) {
      if (menu->menus_[i][0] == quilmar::form::Menus::MENU_MANAGE) manage = i;
    }
    EXPECT_GE(manage, 0) << "the menu has no Manage tab";
    menu->select_ = std::max(manage, 0);
    TextsAfter(2);
    return menu;
  }

  // The first rival promotion, and its wrestler whom a new game's first bout is against.
  static constexpr int RIVERSIDE = 1, GENJI = 6;

  // A new game's settled town with the first wrestler booked alone against the first rival's
  // Genji in a singles bout; Genji's row.
  Ptr<quilmar::data::CharacterData> BookSinglesAgainstGenji() {
    StartGame();
    Settle();
    const auto opponent = hub->characterData_[GENJI];
    quilmar::game::UserData& state = *quilmar::game::UserData::GetInstance();
    state.Set_matchEntry_charaDataId(0, hub->characterData_[0]);
    state.Set_matchEntry_charaDataId(1, nullptr);
    state.Set_matchEntry_charaDataId(2, nullptr);
    state.Regist_matchEntry(hub->organizationData_[RIVERSIDE], 1, opponent, nullptr, false);
    return opponent;
  }
};

class TownLookJaTest : public LookTest {
 protected:
  TownLookJaTest() : LookTest(Drawing::Real, "ja") {}
};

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

}  // namespace test
