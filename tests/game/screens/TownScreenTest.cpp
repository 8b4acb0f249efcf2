// The town screen on the town of a new game as the game ships it: the frame, the build mode's cell
// tests, its carrying out and what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/PopupData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/draw/WindowFrame.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaInfo.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/InfoScreens.h"
#include "game/subscreens/management/ItemList.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/TacticsEdit.h"
#include "game/subscreens/shop/Shop.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/ShippedTables.h"
#include "tests/game/shell/TownPlay.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using quilmar::data::TenantData;
using quilmar::form::GameForm;
using quilmar::form::MyFormBase;
using quilmar::game::Camera;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;

class TownScreenTest : public test::MachineTest {
 protected:
  TownScreenTest() {
    test::LoadShippedTables(test::Events::Left);
    hub = AppData::GetInstance();
    UserData::GetInstance()->tenantList_.Clear();
    Map::CreateMap();
    hub->frmGame_ = town;
    AppData::udat_ = UserData::GetInstance();
    TakeErrors();
  }
  ~TownScreenTest() override {
    TenantData::tenantBuildId = -1;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    // The persons who came while the town ran point at each other and at the grid's nodes.
    for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
      for (int i = 0; *list && i < list->Size(); i++) {
        if ((*list)[i]) (*list)[i]->Dispose();
      }
    }
    UserData::GetInstance()->Clear_tenantList();
    Map::ReleaseGrid();
    AppData::SetInstance(nullptr);
  }

  Ptr<Mapchip> Tile(int x, int y) const { return hub->map_->Get_mapchip(x, y); }
  // Nothing stands on the tile.
  static bool Free(const Mapchip& t) {
    return !t.tenant_ && !t.Is_state(Mapchip::STATE_TENANT) &&
           !t.Is_state(Mapchip::STATE_MAPCHIPOBJ);
  }
  // The first tile that satisfies the test, row by row.
  template <class Test>
  FixedArray<int, 2> Find(Test test) const {
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
        if (test(x, y, *Tile(x, y))) return {x, y};
      }
    }
    ADD_FAILURE() << "no such tile in the town";
    return {0, 0};
  }
  // The help line that a refused test leaves.
  static String Refusal(int x, int y, int mode) {
    TenantData::tbmode_helpMsg = "";
    EXPECT_FALSE(GameForm::Ch_build(x, y, mode, true)) << x << "," << y << " mode " << mode;
    return TenantData::tbmode_helpMsg;
  }

  // A town with no story, so that no event falls due, started at fast speed from the month's
  // first frame; made the current form first where a window is to open over it.
  void StartStorylessTownAtFastSpeed(bool current) {
    hub->eventData_ = Array<Ref<quilmar::data::EventData>>(0);
    AppData::canvas_ = pivra::morla::ui::Canvas::GetInstance();
    GameForm::Setting();
    if (current) quilmar::form::FormManager::GetInstance()->ChangeCurrentForm(town);
    town->Init();
    hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
    UserData::GetInstance()->paramI_[UserData::PARAMI_MONTHFRAME] = 0;
  }

  Ptr<AppData> hub;
  Ref<GameForm> town = MakeRef<GameForm>();
};

TEST_F(TownScreenTest, ACellIsRefusedWithTheMessageOfItsFirstFault) {
  const auto occupied = Find([](int, int, const Mapchip& t) { return t.tenant_ != nullptr; });
  const auto outside = Find(
      [](int x, int y, const Mapchip& t) { return Free(t) && !Map::Is_inParactice(x, y, false); });
  const auto own = Find([](int x, int y, const Mapchip& t) {
    return Free(t) && Map::Is_inParactice(x, y, false) && !t.Is_frontEntrance();
  });
  const auto entrance = Find([](int x, int y, const Mapchip& t) {
    return Free(t) && Map::Is_inParactice(x, y, false) && t.Is_frontEntrance();
  });
  EXPECT_EQ(Refusal(-1, 0, TenantData::TBMODE_B_TENANT),
            MyFormBase::LT(TenantData::TBMODE_HELPMSG_OUTMAP));
  EXPECT_EQ(Refusal(occupied[0], occupied[1], TenantData::TBMODE_B_TENANT),
            MyFormBase::LT(TenantData::TBMODE_HELPMSG_EXISTTENANT));
  EXPECT_EQ(Refusal(outside[0], outside[1], TenantData::TBMODE_B_TENANT),
            MyFormBase::LT(TenantData::TBMODE_HELPMSG_SELECT_INPRACTICE));
  EXPECT_EQ(Refusal(entrance[0], entrance[1], TenantData::TBMODE_B_TENANT),
            MyFormBase::LT(TenantData::TBMODE_HELPMSG_NOTBUILD_ENTRANCE));
  EXPECT_EQ(Refusal(outside[0], outside[1], TenantData::TBMODE_D_TENANT),
            MyFormBase::LT(TenantData::TBMODE_HELPMSG_NOTDESTRUCT));
  EXPECT_TRUE(GameForm::Ch_build(own[0], own[1], TenantData::TBMODE_B_TENANT, true));
  EXPECT_TRUE(GameForm::Ch_build(own[0], own[1], TenantData::TBMODE_B_ROAD1, true));
  // Without a message the test stays silent.
  TenantData::tbmode_helpMsg = "";
  EXPECT_FALSE(GameForm::Ch_build(-1, 0, TenantData::TBMODE_B_TENANT, false));
  EXPECT_EQ(TenantData::tbmode_helpMsg, "");
  TakeErrors();
}

TEST_F(TownScreenTest, ARemovalIsCarriedOutOnCreditAndCostsFifty) {
  const auto at = Find([](int, int, const Mapchip& t) {
    return t.tenant_ && t.tenant_->Get_tenantData()->Get_type() == TenantData::TYPE_TENANT;
  });
  const int before = UserData::GetInstance()->tenantList_.Size();
  hub->save_->lngs[AppData::SAVEL_MONEY] = 0;
  TenantData::tenantBuildId = TenantData::DESTRUCT_TENANTID;
  TenantData::tenantBuildMode = TenantData::TBMODE_D_TENANT;
  EXPECT_TRUE(town->CanPay(TenantData::TBMODE_D_TENANT, nullptr));
  town->Proc_build(at, 0);
  EXPECT_EQ(hub->save_->lngs[AppData::SAVEL_MONEY], -GameForm::DESTRUCT_COST);
  EXPECT_EQ(UserData::GetInstance()->tenantList_.Size(), before - 1);
  EXPECT_FALSE(Tile(at[0], at[1])->tenant_);
  // Moving and building are paid first.
  EXPECT_FALSE(town->CanPay(TenantData::TBMODE_M_TENANT1, nullptr));
  TakeErrors();
}

TEST_F(TownScreenTest, TheFastSpeedRunsTwoClockStepsAFrameInTheMainStateOnly) {
  StartStorylessTownAtFastSpeed(false);
  const auto& steps = UserData::GetInstance()->paramI_;
  town->Update();
  EXPECT_EQ(steps[UserData::PARAMI_MONTHFRAME], 2);
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 0;
  town->Update();
  EXPECT_EQ(steps[UserData::PARAMI_MONTHFRAME], 3);
  // The build state holds the clock.
  TenantData::tenantBuildId = TenantData::DESTRUCT_TENANTID;
  TenantData::tenantBuildMode = TenantData::TBMODE_D_TENANT;
  town->ChangeState(GameForm::STATE_BUILD);
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
  town->Update();
  EXPECT_EQ(steps[UserData::PARAMI_MONTHFRAME], 3);
  town->Finish();
  TakeErrors();
}

// A notice stands as many frames at the fast speed as at the normal one: the clock takes two steps
// a frame, the notices one, so that none is gone before it can be read.
TEST_F(TownScreenTest, ANoticeStandsAsLongAtTheFastSpeed) {
  for (const int speed : {0, 1}) {
    StartStorylessTownAtFastSpeed(false);
    hub->save_->ints[AppData::SAVEI_GAME_SPEED] = speed;
    hub->ClearPopupMessages();
    hub->AddPopupMessage(0, "100");
    int frames = 0;
    while (hub->GetExistPopupNum(0) > 0 && frames < 400) {
      town->Update();
      frames++;
    }
    // Its display time at full height and eight frames each to slide in and out.
    EXPECT_EQ(frames, hub->popupData_[0]->dispTime_ + 17) << "speed " << speed;
    town->Finish();
  }
  TakeErrors();
}

// A notice that a window covered near the end of its time stands its whole time again once the
// window is gone, so that what the window hid can still be read; one that no window covered goes
// at its time.
TEST_F(TownScreenTest, ANoticeCoveredByAWindowStandsItsWholeTimeAfterIt) {
  StartStorylessTownAtFastSpeed(true);
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 0;
  const auto manager = quilmar::form::FormManager::GetInstance();
  const int time = hub->popupData_[0]->dispTime_;
  const auto standing = [&] {
    int frames = 0;
    while (hub->GetExistPopupNum(0) > 0 && frames < 400) {
      town->Update();
      frames++;
    }
    return frames;
  };
  for (const bool covered : {false, true}) {
    hub->ClearPopupMessages();
    hub->AddPopupMessage(0, "100");
    for (int i = 0; i < time; i++) town->Update();
    if (covered) {
      // The town's update in which a window opens over it, as its step opens one.
      manager->Push(MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_SAVE));
      manager->ExecuteInitAndFinish();
      town->Update();
      manager->Pop(manager->GetTopForm());
      manager->ExecuteInitAndFinish();
    }
    // Its slide in was over long ago: in view it slides out in its last 16 frames; covered, it
    // stands at full height for its time again from the end of its slide in, then slides out.
    EXPECT_EQ(standing(), covered ? time + 9 : 17) << (covered ? "covered" : "in view");
  }
  town->Finish();
  TakeErrors();
}

// The month's report waits under a window over the town, as the notices do, and the page the
// window covered shows its whole time again after it: the income page from the end of its slide
// in, the bonus page from its start. A bonus page already sliding out goes.
TEST_F(TownScreenTest, AMonthReportPageCoveredByAWindowStandsItsWholeTimeAfterIt) {
  StartStorylessTownAtFastSpeed(true);
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 0;
  const auto manager = quilmar::form::FormManager::GetInstance();
  auto& state = *UserData::GetInstance();
  struct Case {
    int page;
    int shown;  // frames the page had stood when the window came
    bool covered;
    int left;  // frames it stands after
  };
  const Case cases[] = {
      {UserData::MWSTATE_INCOME, 90, false, 10},     {UserData::MWSTATE_INCOME, 90, true, 94},
      {UserData::MWSTATE_INCOME, 3, true, 96},       {UserData::MWSTATE_TENANTBONUS, 50, true, 100},
      {UserData::MWSTATE_TENANTBONUS, 66, true, 33},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.shown
                                    << (c.covered ? " covered" : " in view"));
    state.ChangeMWState(c.page);
    state.paramI_[UserData::PARAMI_MONTHWINDOW_STATECNT] = c.shown;
    if (c.covered) {
      manager->Push(MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_SAVE));
      manager->ExecuteInitAndFinish();
      // The town's update in which a window opens over it, as its step opens one.
      town->Update();
      manager->Pop(manager->GetTopForm());
      manager->ExecuteInitAndFinish();
    }
    int frames = 0;
    while (state.paramI_[UserData::PARAMI_MONTHWINDOW_STATE] == c.page && frames < 300) {
      town->Update();
      frames++;
    }
    EXPECT_EQ(frames, c.left);
  }
  town->Finish();
  TakeErrors();
}

TEST_F(TownScreenTest, AWindowOpenedInTheFirstFastStepHoldsTheTownForTheRestOfTheFrame) {
  // The town's one delayed word opens a window in the frame's first step.
  StartStorylessTownAtFastSpeed(true);
  const auto manager = quilmar::form::FormManager::GetInstance();
  const auto& steps = UserData::GetInstance()->paramI_;
  town->Update();
  ASSERT_EQ(steps[UserData::PARAMI_MONTHFRAME], 2);
  const quilmar::game::DelayEvent::Script script{
      Array<int>{quilmar::data::EventData::SCR_WAIT, 30}};
  hub->delayEvents_.AddElement(
      MakeRef<quilmar::game::DelayEvent>(script, 0, 1, -1, -1, "", Array<int>(0)));
  const int forms = manager->GetFormsNum();
  town->Update();
  // The window is on top, and the second step, which would have run the clock (or opened a second
  // window over the first), did not run.
  EXPECT_EQ(manager->GetFormsNum(), forms + 1);
  EXPECT_NE(manager->GetTopForm().get(), town.get());
  EXPECT_EQ(steps[UserData::PARAMI_MONTHFRAME], 3);
  manager->Pop(manager->GetTopForm());
  town->Finish();
  TakeErrors();
}

TEST_F(TownScreenTest, TheMenuKeyOpensTheMainMenuOnceAFrameAndTheSameMenuNextTime) {
  const auto manager = quilmar::form::FormManager::GetInstance();
  manager->ChangeCurrentForm(town);
  town->Init();
  const auto count = [&] {
    int menus = 0;
    for (const auto& form : manager->GetForms()) menus += form.get() == town->menu_.get() ? 1 : 0;
    return menus;
  };
  // The main step and the end of the update step both see the one press; the stack holds the
  // menu once.
  town->Push_menuForm();
  const Ptr<quilmar::form::SubForm> menu = town->menu_;
  town->Push_menuForm();
  ASSERT_TRUE(menu);
  EXPECT_EQ(count(), 1);
  // Next time the menu that closed comes back as it was.
  manager->Pop(menu);
  town->Push_menuForm();
  EXPECT_EQ(town->menu_.get(), menu.get());
  town->Finish();
  TakeErrors();
}

// Escape first lets go of what the town has picked, closing a facility's strip or leaving a
// wrestler the camera follows; only with nothing picked does it go on to ask to end the game.
TEST_F(TownScreenTest, TheBackKeyLetsGoOfWhatTheTownPickedBeforeItAsksToQuit) {
  StartStorylessTownAtFastSpeed(true);
  const auto camera = Camera::GetInstance();
  const Ref<Tenant> facility = UserData::GetInstance()->tenantList_.Size() > 0
                                   ? UserData::GetInstance()->tenantList_.ElementAt(0)
                                   : nullptr;
  const auto wrestler = MakeRef<quilmar::game::Character2>();
  ASSERT_TRUE(facility);
  camera->cursorTenant_ = facility;
  camera->cursorCnt_ = 0;
  EXPECT_TRUE(town->ProcessBackKey());
  EXPECT_FALSE(camera->cursorTenant_);

  camera->cursorChara_ = wrestler;
  camera->state_ = Camera::STATE_CHASE;
  town->ChangeState(GameForm::STATE_CHASE_CHARA);
  EXPECT_TRUE(town->ProcessBackKey());
  EXPECT_FALSE(camera->cursorChara_);
  EXPECT_EQ(camera->state_, Camera::STATE_NORMAL);
  EXPECT_EQ(town->state_, GameForm::STATE_MAIN);

  EXPECT_FALSE(town->ProcessBackKey()) << "nothing picked: the key goes on to the quit question";
  town->Finish();
  TakeErrors();
}

// A window that the town opens lets go of what it picked and rests the cursor: the presses that
// close the window, and any one too many, act on nothing once it is gone; an arrow key shows the
// cursor again, and the press then opens the facility it stands on.
TEST_F(TownScreenTest, AfterAWindowTheTownsPressActsOnlyOnWhatTheCursorShowsAgain) {
  StartStorylessTownAtFastSpeed(true);
  const auto manager = quilmar::form::FormManager::GetInstance();
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  const auto camera = Camera::GetInstance();
  Ref<Tenant> facility;
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size() && !facility; i++) {
    if (!tenants.ElementAt(i)->Is_building()) facility = tenants.ElementAt(i);
  }
  ASSERT_TRUE(facility);
  // The cursor and the view on the middle of the facility's first cell.
  const auto cell = facility->mapchips_[0]->address_;
  const auto spos = Map::MAPCHIP_SPOS[cell[1]][cell[0]];
  for (auto* at : {&Camera::pos, &Camera::cursor_pos}) {
    at->x_ = static_cast<float>(spos[0] + 30);
    at->y_ = static_cast<float>(spos[1] - 15);
  }
  // As an arrow key leaves it: the cursor shows, and picks what it stands on.
  const auto shown = [&] {
    camera->cursorCnt_ = 0;
    camera->flg_disp = true;
  };
  const auto press = [&] {
    canvas->KeyClickImmediate(pivra::morla::ui::Canvas::KEY_SELECT);
    town->Update();
  };
  shown();
  town->Update();
  EXPECT_EQ(camera->cursorTenant_.get(), facility.get());
  const int forms = manager->GetFormsNum();
  press();
  ASSERT_EQ(manager->GetFormsNum(), forms + 1);
  const auto top = manager->GetTopForm();
  const auto* window = dynamic_cast<quilmar::form::SubForm*>(top.get());
  ASSERT_TRUE(window);
  EXPECT_EQ(window->type_, quilmar::form::SubForm::TYPE_TENANT_INFO);
  EXPECT_FALSE(camera->cursorTenant_) << "the pick outlived the window";
  EXPECT_EQ(camera->cursorCnt_, Camera::CURSOR_MAX);
  manager->Pop(top);
  manager->ExecuteInitAndFinish();
  const int closed = manager->GetFormsNum();
  press();
  press();
  EXPECT_EQ(manager->GetFormsNum(), closed) << "the presses after a window reached the town";
  shown();
  press();
  EXPECT_EQ(manager->GetFormsNum(), closed + 1);
  manager->Pop(manager->GetTopForm());
  town->Finish();
  TakeErrors();
}

// The balloon kinds a facility has queued.
std::set<int> Balloons(const Tenant& tenant) {
  std::set<int> kinds;
  for (int i = 0; i < tenant.tenantFukidashi_.Size(); i++) {
    kinds.insert(tenant.tenantFukidashi_.ElementAt(i)[0]);
  }
  return kinds;
}

TEST_F(TownScreenTest, AGiverRaisesEachNeighbourOnceButNeitherAnExcludedKindNorItself) {
  const auto& kinds = hub->tenantData_;
  Ptr<TenantData> giver, receiver;
  for (int i = 0; i < kinds.Length(); i++) {
    const Ptr<TenantData> kind = kinds[i];
    if (kind->mapchipPattern_ != TenantData::MAPCHIPPATTERN_1_1 || kind->Is_data_myRoom()) continue;
    // Range kinds 0 to 3 all reach the tile beside.
    if (!giver && kind->Is_distribute_aroundBonus() && kind->effectAroundTenantBuild_ <= 3) {
      giver = kind;
    }
    if (!receiver && kind->Get_type() == TenantData::TYPE_TENANT &&
        !kind->Is_distribute_aroundBonus() && !kind->Is_notDrawEnvironmentParam()) {
      receiver = kind;
    }
  }
  const Ptr<TenantData> excluded = TenantData::data_regi;
  ASSERT_TRUE(giver);
  ASSERT_TRUE(receiver);
  ASSERT_TRUE(excluded);
  ASSERT_EQ(excluded->mapchipPattern_, TenantData::MAPCHIPPATTERN_1_1);
  // Four free tiles in a row: giver, receiver, giver, register.
  const auto at = Find([&](int x, int y, const Mapchip&) {
    for (int dx = 0; dx < 4; dx++) {
      if (!Map::Is_inParactice(x + dx, y, false) || !Free(*Tile(x + dx, y))) return false;
    }
    return true;
  });
  const auto build = [&](int dx, const Ptr<TenantData>& kind) {
    return TenantData::Build({at[0] + dx, at[1]}, kind->id_, 0, false, false);
  };
  build(0, giver);
  const Ref<Tenant> middle = build(1, receiver);
  const Ref<Tenant> regi = build(3, excluded);
  TenantData::Update_tenantAroundBonus(false, nullptr);
  const auto before = middle->bonusValue_;
  const auto regiBefore = regi->bonusValue_;
  for (const Ref<Tenant>& t : {middle, regi}) t->tenantFukidashi_.RemoveAllElements();
  const Ref<Tenant> second = build(2, giver);
  second->tenantFukidashi_.RemoveAllElements();
  TenantData::Update_tenantAroundBonus(true, second);
  FixedArray<int, 4> gain{};
  std::set<int> shown{8};
  for (int k = 0; k < giver->effectAroundTenantType_.Length(); k++) {
    const int type = giver->effectAroundTenantType_[k];
    if (type < 0 || type > 3) continue;
    gain[type] += giver->effectAroundTenantValue_[k];
    if (type < 3 && giver->effectAroundTenantValue_[k] > 0) shown.insert(type + 1);
  }
  int entries = 0;
  for (int i = 0; i < middle->tenantBonusList_.Size(); i++) {
    if (middle->tenantBonusList_.ElementAt(i)[0] == giver->id_) entries++;
  }
  EXPECT_EQ(entries, 2);
  for (int type = 0; type < 4; type++) {
    EXPECT_EQ(middle->bonusValue_[type], before[type] + gain[type]) << type;
    EXPECT_EQ(regi->bonusValue_[type], regiBefore[type]) << type;
  }
  EXPECT_EQ(Balloons(*middle), shown);
  EXPECT_TRUE(Balloons(*regi).empty());
  EXPECT_TRUE(Balloons(*second).empty());
  // A floor kind under a facility adds its environment once, however often it is counted.
  const auto& tiles = hub->mapchipData_;
  Ptr<quilmar::data::MapchipData> floor;
  for (int i = 0; i < tiles.Length() && !floor; i++) {
    if (tiles[i]->layerId_ == Mapchip::DATALAYER_GROUND2 && tiles[i]->Get_tenantData()) {
      floor = tiles[i];
    }
  }
  ASSERT_TRUE(floor);
  Tile(at[0] + 3, at[1])->Set_mapchipDataId(floor->id_, Mapchip::DATALAYER_GROUND2, 0);
  TenantData::Update_tenantAroundBonus(false, nullptr);
  TenantData::Update_tenantAroundBonus(false, nullptr);
  EXPECT_EQ(regi->bonusValue_[TenantData::BUILDAROUNDBONUS_ENVIRONMENT_UP],
            regiBefore[TenantData::BUILDAROUNDBONUS_ENVIRONMENT_UP] + 10);
  TakeErrors();
}

TEST_F(TownScreenTest, AMovedRoomKeepsItsOwnerAndARemovedOneLeavesTheOwnerWithoutARoom) {
  Ptr<TenantData> room;
  for (int i = 0; i < hub->tenantData_.Length() && !room; i++) {
    if (hub->tenantData_[i]->Is_data_myRoom()) room = hub->tenantData_[i];
  }
  ASSERT_TRUE(room);
  const auto takes = [&](int mode) {
    return [&, mode](int x, int y, const Mapchip&) {
      return GameForm::Ch_buildAll(x, y, mode, room.get(), false);
    };
  };
  TenantData::tenantBuildRotate = 0;
  const auto first = Find(takes(TenantData::TBMODE_B_TENANT));
  // Built as a move builds, so that no wrestler is asked to move in.
  TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
  const Ref<Tenant> built = TenantData::Build(first, room->id_, 0, true, true);
  const Ptr<quilmar::data::CharacterData> owner = hub->characterData_[0];
  built->Set_myRoomChara(owner);
  owner->myRoom_ = built;
  TenantData::tenantBuildId = room->id_;
  TenantData::MoveTenantFirstSelect(first);
  const auto second = Find([&](int x, int y, const Mapchip& t) {
    return (x != first[0] || y != first[1]) && !t.tenant_ &&
           takes(TenantData::TBMODE_M_TENANT2)(x, y, t);
  });
  town->Proc_build(second, 0);
  const Ref<Tenant> moved = Tile(second[0], second[1])->tenant_;
  ASSERT_TRUE(moved);
  EXPECT_NE(moved.get(), built.get());
  EXPECT_FALSE(UserData::GetInstance()->tenantList_.Contains(built));
  EXPECT_EQ(owner->myRoom_.get(), moved.get());
  EXPECT_EQ(moved->Get_myRoomChara().get(), owner.get());
  TenantData::tenantBuildMode = TenantData::TBMODE_D_TENANT;
  town->Proc_build(second, 0);
  EXPECT_FALSE(Tile(second[0], second[1])->tenant_);
  EXPECT_FALSE(owner->myRoom_);
  EXPECT_FALSE(moved->Get_myRoomChara());
  TakeErrors();
}

// The build mode with the dorm room, two cells by two, over a free cell of the grounds that has
// room for it, with the camera on that cell's middle.
class BuildTouchTest : public TownScreenTest {
 protected:
  BuildTouchTest() {
    for (int i = 0; i < hub->tenantData_.Length() && !room; i++) {
      if (hub->tenantData_[i]->Is_data_myRoom()) room = hub->tenantData_[i];
    }
    TenantData::tenantBuildRotate = 0;
    TenantData::tenantBuildId = room->id_;
    TenantData::tenantBuildMode = TenantData::TBMODE_B_TENANT;
    town->scale_ = 100;
    town->state_ = GameForm::STATE_BUILD;
    // The visible part of the town, as drawing sets it; the cursor keeps within it.
    const auto view = quilmar::surface::GameView::GetInstance();
    view->SetSize(240, 280);
    GameForm::GAME_VIEW_W = town->GetGameWidth();
    GameForm::GAME_VIEW_H = town->GetGameHeight();
    GameForm::VIEW_W = view->GetGameWidth() - GameForm::VIEW_X;
    GameForm::VIEW_H = view->GetGameHeight() - GameForm::VIEW_Y;
    // The town stands on top and has drawn no frame: no panel of an earlier screen is in the way.
    quilmar::game::BalloonRoom::BeginCovers(quilmar::game::BalloonRoom::SCENE_TOWN, true,
                                            view->GetGameWidth(), view->GetGameHeight());
    AppData::canvas_ = pivra::morla::ui::Canvas::GetInstance();
    GameForm::Setting();
    quilmar::form::FormManager::GetInstance()->ChangeCurrentForm(town);
    Camera::GetInstance()->Init();
    // Away from the town's edges, where the camera would stop short of the cell.
    base = Find([&](int x, int y, const Mapchip&) {
      if (!GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, room.get(), false) ||
          !Map::Is_inParactice(x + 4, y, false)) {
        return false;
      }
      middle = Middle(x, y);
      town->Set_cameraPosition(middle[0], middle[1]);
      return View() == std::make_pair(static_cast<float>(middle[0]), static_cast<float>(middle[1]));
    });
    middle = Middle(base[0], base[1]);
    town->Set_cameraPosition(middle[0], middle[1]);
    Camera::camera_address = base;
    TakeErrors();
  }

  // The middle of a cell's diamond, in screen units.
  static FixedArray<int, 2> Middle(int x, int y) {
    FixedArray<int, 2> corner{};
    Camera::ConvertAddressToScreen(FixedArray<int, 2>{x, y}, corner);
    return {corner[0] + 30, corner[1]};
  }

  // A touch so many pixels right of and above the camera's point, at the zoom of 100.
  void Touch(int type, int right, int up) {
    const auto view = quilmar::surface::GameView::GetInstance();
    TouchEvent e(type, nullptr);
    e.x = view->GetGameWidth() / 2 + right;
    e.y = view->GetGameHeight() / 2 - up;
    town->OnTouchCamera(type, 0, e);
  }
  static std::pair<float, float> Cursor() { return {Camera::cursor_pos.x_, Camera::cursor_pos.y_}; }
  static std::pair<float, float> View() { return {Camera::pos.x_, Camera::pos.y_}; }

  Ptr<TenantData> room;
  FixedArray<int, 2> base{};
  FixedArray<int, 2> middle{};
};

TEST_F(BuildTouchTest, AFingerOnTheFacilitysPictureCarriesItAndOneBesideItScrollsTheTown) {
  struct Press {
    const char* where;
    int right, up;
    bool carries;
  };
  // The base cell is the room's front cell; its back cell stands 30 above, and the picture's walls
  // rise above that.
  for (const Press& p :
       {Press{"base cell", 0, 0, true}, Press{"back cell", 0, 30, true},
        Press{"left cell", -30, 15, true}, Press{"wall above", 0, 70, true},
        Press{"three cells right", 90, 0, false}, Press{"two cells in front", 0, -60, false}}) {
    town->Set_cameraPosition(middle[0], middle[1]);
    Camera::camera_address = base;
    const auto cursor = Cursor();
    const auto view = View();
    Touch(TouchEvent::TYPE_DOWN, p.right, p.up);
    EXPECT_EQ(town->touchBuildDrag_, p.carries) << p.where;
    Touch(TouchEvent::TYPE_GRID_DRAG, p.right + 20, p.up - 10);
    if (p.carries) {
      // The facility keeps its place under the finger, and the town stands still.
      EXPECT_EQ(Cursor(), std::make_pair(cursor.first + 20, cursor.second - 10)) << p.where;
      EXPECT_EQ(View(), view) << p.where;
    } else {
      EXPECT_EQ(View(), std::make_pair(view.first - 20, view.second + 10)) << p.where;
    }
    Touch(TouchEvent::TYPE_UP, p.right + 20, p.up - 10);
  }
  TakeErrors();
}

TEST_F(BuildTouchTest, ATapBesideTheFacilityBringsItsMiddleToTheTappedPoint) {
  const auto camera = Camera::GetInstance();
  // Four cells on in x, on the grounds: the camera glides so that the room's middle, half a cell
  // above its base cell's, comes to the tapped point.
  Touch(TouchEvent::TYPE_DOWN, 120, -60);
  Touch(TouchEvent::TYPE_CLICK, 120, -60);
  EXPECT_EQ(camera->state_, Camera::STATE_MOVE);
  EXPECT_EQ(camera->camera_gopos, (FixedArray<int, 2>{middle[0] + 120, middle[1] - 60 - 15}));
  // A one-cell kind goes onto the tapped point itself.
  camera->state_ = Camera::STATE_NORMAL;
  Ptr<TenantData> bench = TenantData::data_benchPress;
  ASSERT_TRUE(bench);
  TenantData::tenantBuildId = bench->id_;
  Touch(TouchEvent::TYPE_DOWN, 120, -60);
  Touch(TouchEvent::TYPE_CLICK, 120, -60);
  EXPECT_EQ(camera->camera_gopos, (FixedArray<int, 2>{middle[0] + 120, middle[1] - 60}));
  // A tap on the room's picture leaves it where it stands and chooses nothing; one on its base
  // cell chooses the place.
  TenantData::tenantBuildId = room->id_;
  const auto canvas = pivra::morla::ui::Canvas::GetInstance();
  for (const auto& [up, chooses] : {std::pair{70, false}, std::pair{0, true}}) {
    camera->state_ = Camera::STATE_NORMAL;
    canvas->DecideKeyState();
    Touch(TouchEvent::TYPE_DOWN, 0, up);
    Touch(TouchEvent::TYPE_CLICK, 0, up);
    EXPECT_EQ(camera->state_, Camera::STATE_NORMAL) << up;
    canvas->DecideKeyState();
    EXPECT_EQ(canvas->CheckKeyPulse(pivra::morla::ui::Canvas::KEY_SELECT), chooses) << up;
  }
  TakeErrors();
}

TEST_F(BuildTouchTest, ARoomToPlaceStartsOnFreeGroundInViewOrTakesTheCameraThere) {
  const auto inView = [&] {
    const float halfW = static_cast<float>(town->GetGameWidth()) / 2;
    const float halfH = static_cast<float>(town->GetGameHeight()) / 2;
    return std::abs(Camera::cursor_pos.x_ - Camera::pos.x_) <= halfW &&
           std::abs(Camera::cursor_pos.y_ - Camera::pos.y_) <= halfH;
  };
  const auto free = [&] {
    return GameForm::Ch_buildAll(Camera::camera_address[0], Camera::camera_address[1],
                                 TenantData::TBMODE_B_TENANT, room.get(), false);
  };
  // Over free ground the room starts where the view is, and the view stays.
  Camera::camera_address = {0, 0};
  town->ChangeState(GameForm::STATE_BUILD);
  EXPECT_EQ(Camera::camera_address, base);
  EXPECT_EQ(View(), std::make_pair(static_cast<float>(middle[0]), static_cast<float>(middle[1])));
  // With the view over the meadows at the town's corner, far from the grounds, the camera goes to
  // the nearest free ground and the room stands there.
  town->Set_cameraPosition(0, 0);
  const auto away = View();
  Camera::camera_address = {0, 0};
  town->ChangeState(GameForm::STATE_BUILD);
  EXPECT_NE(View(), away);
  EXPECT_TRUE(free());
  EXPECT_TRUE(inView());
  TakeErrors();
}

// A balloon that would hang over the facility being placed, over its cell or over its picture,
// is left out where it stands, so that the facility always shows where it would stand and no
// room's balloon is pushed off its room; dorm rooms beside the grounds ask for wrestlers in such
// balloons all the time.
TEST_F(BuildTouchTest, TheTownsBalloonsOverTheFacilityBeingPlacedAreLeftOut) {
  using quilmar::game::BalloonRoom;
  // As the town's render lays out its picture: the cell under the camera stands in its middle.
  Camera::SetDrawCenter(0, 0, GameForm::GAME_VIEW_W, GameForm::GAME_VIEW_H);
  FixedArray<int, 2> c{};
  Camera::ConvertScreenToCamera(Map::MAPCHIP_SPOS[base[1]][base[0]], c);
  ASSERT_GT(c[1], 60) << "the cell stands too near the top of the picture";
  // In camera pixels: the cell's diamond, and the picture standing on it.
  const BalloonRoom::Box cell{c[0], c[1], c[0] + 60, c[1] + 30};
  const BalloonRoom::Box picture{c[0], c[1] - 30, c[0] + 60, c[1]};
  for (const BalloonRoom::Box& over : {cell, picture}) {
    const BalloonRoom::Box wanted{over.left + 10, over.top + 8, over.right - 10, over.top + 20};
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, GameForm::GAME_VIEW_W, GameForm::GAME_VIEW_H, 1);
    town->Keep_balloonsOffBuild();
    const BalloonRoom::Placed placed = BalloonRoom::Place(wanted, 40);
    BalloonRoom::Close();
    EXPECT_TRUE(placed.hidden) << "shown over it, from a balloon at " << wanted.top;
    EXPECT_EQ(placed.box, wanted) << "moved, from a balloon at " << wanted.top;
  }
  TakeErrors();
}

// The pictures drawn while it listens, by name.
class Drawn : public DrawObserver {
 public:
  Drawn() { current = this; }
  ~Drawn() override { current = nullptr; }
  void OnImage(Image& image) override {
    if (image.GetName()) names.insert(image.GetName().Utf8());
  }
  std::set<std::string> names;
};

class TownDrawingTest : public test::TownPlayTest {
 protected:
  using TownPlayTest::TownPlayTest;

  // A list whose chosen row has a hand pointing at it, to be opened over the town.
  struct List {
    std::string name;
    Ref<quilmar::form::SubForm> screen;
    // Where the row's first picture is no small picture of its own, as a face, whose picture is
    // wider than the face it shows, so many of the game's pixels inside the window's edge; 0
    // where it is found among the pictures.
    float firstPictureInside;
    // Its rows leave the hand room inside the window's frame.
    bool roomy = true;
  };
  // The lists with a hand, in a new game whose first wrestler is `wrestler`.
  std::vector<List> ListsWithAHand(const Ptr<quilmar::data::CharacterData>& wrestler);
  // The new game's first page, from the title, a few frames after it opens.
  Ref<quilmar::form::SubForm> OpenNewGame() {
    EXPECT_TRUE(IsTop(AppData::FORMID_TITLE));
    const auto title = hub->frmTitle_.As<quilmar::form::TitleForm>();
    title->NewGame(true);
    for (int frame = 0; frame < 10; frame++) host.Step();
    return title->newGame_form;
  }
  // The promotion's first wrestler, in a new game whose town has settled.
  auto FirstWrestlerOfANewGame() {
    StartGame();
    Settle();
    return hub->characterData_[0];
  }
};

TEST_F(TownDrawingTest, AStretchRemovalShowsTheSelectionEffectOnTheChosenTile) {
  StartGame();
  Settle();
  const FixedArray<int, 2> at{quilmar::game::Camera::camera_address[0],
                              quilmar::game::Camera::camera_address[1]};
  ASSERT_TRUE(Map::Is_inMap(at[0], at[1]));
  TenantData::DestructRoadFirstSelect(at,
                                      hub->map_->Get_mapchip(at[0], at[1])->Get_existDataLayer());
  TenantData::ChangeTBMode(TenantData::TBMODE_D_ROAD2);
  Graphics g(Image::CreateImage(480, 600));
  std::set<std::string> effect;
  {
    Drawn drawn;
    GameForm::Draw_buildSelectEffect(g, at[0], at[1]);
    effect = drawn.names;
  }
  ASSERT_FALSE(effect.empty());
  Drawn drawn;
  TenantData::Draw_destructArea(g, at);
  for (const std::string& name : effect) EXPECT_TRUE(drawn.names.contains(name)) << name;
  TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
  TakeLoggedErrors();
}

// The town's balloons keep off the menu's columns, which stand over it with gaps between their
// tabs and plates: beside a short tab, and between the chosen tab and the plates beside it.
TEST_F(TownDrawingTest, TheTownsBalloonsKeepOffTheMenusColumnsAndTheirGaps) {
  using quilmar::form::SubForm;
  using quilmar::game::BalloonRoom;
  StartGame();
  Settle();
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  hub->Push(menu);
  for (int frame = 0; frame < 5; frame++) host.Step();
  const auto sub = MakeRef<SubForm>(SubForm::TYPE_CHARA_MENU);
  sub->select_ = 1;  // beside the wrestlers' tab
  hub->Push(sub);
  for (int frame = 0; frame < 5; frame++) host.Step();
  ASSERT_TRUE(FormManagerBase::GetInstance()->GetTopForm() == sub);
  const bool wide = sub->Is_useYokoMenu();
  const int top = sub->Get_menuFormOffsetY() + sub->Get_mainMenuIconAy();
  const int H = sub->Get_mainMenuIconH();
  // The tabs not chosen are the shortest; the chosen one reaches further, and the plates start a
  // little beyond it.
  const int shortEnd = wide ? 65 : 58, chosenEnd = wide ? 73 : 65, platesStart = wide ? 76 : 70;
  const BalloonRoom::Box besideFirstTab{shortEnd + 1, top + 4, shortEnd + 3, top + 8};
  const BalloonRoom::Box betweenTabAndPlates{chosenEnd, top + H + 4, platesStart, top + H + 8};
  const BalloonRoom::Box farRight{200, top + H + 4, 204, top + H + 8};
  EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, besideFirstTab));
  EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, betweenTabAndPlates));
  EXPECT_FALSE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, farRight));
  TakeLoggedErrors();
}

// The menu's hand beside its chosen tab, and the sub-menu's beside its chosen plate, stand out past
// the column; the town's balloons and rising gains keep off them as off the column, rather than
// stand under the hand with its fingers over their words.
TEST_F(TownDrawingTest, TheTownsBalloonsKeepOffTheMenusHands) {
  using quilmar::form::SubForm;
  using quilmar::game::BalloonRoom;
  StartGame();
  Settle();
  const float scale =
      std::round(static_cast<float>(480) /
                 static_cast<float>(quilmar::surface::GameView::GetInstance()->GetGameWidth()));
  const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
  const auto sub = MakeRef<SubForm>(SubForm::TYPE_CHARA_MENU);
  for (const auto& [name, screen] : {std::pair{"menu", menu}, std::pair{"sub-menu", sub}}) {
    hub->Push(screen);
    for (int frame = 0; frame < 12; frame++) host.Step();
    ASSERT_TRUE(FormManagerBase::GetInstance()->GetTopForm() == screen) << name;
    test::DrawnTexts drawn;
    host.Step();
    const auto& hands = drawn.pictures["finger_left.png"];
    ASSERT_FALSE(hands.empty()) << name << ": no hand";
    for (const auto& hand : hands) {
      // The hand's middle, and its tip's and cuff's ends, in the view's pixels.
      const int left = static_cast<int>(hand.left / scale),
                right = static_cast<int>(hand.right / scale);
      const int middle = static_cast<int>((hand.top + hand.bottom) / 2 / scale);
      for (const int x : {left + 1, (left + right) / 2, right - 2}) {
        EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, {x, middle, x + 1, middle + 1}))
            << name << " at " << x << ", " << middle;
      }
    }
  }
  TakeLoggedErrors();
}

std::vector<TownDrawingTest::List> TownDrawingTest::ListsWithAHand(
    const Ptr<quilmar::data::CharacterData>& wrestler) {
  using quilmar::form::CharaList;
  using quilmar::form::SubForm;
  const auto favourites = MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT_COMBO_FAVOR2);
  favourites->charaData_ = wrestler;
  favourites->select_ = 0;
  // The first rival is known from the start; its first singles opponent is found here, as the
  // opening talk finds him.
  using quilmar::data::OrganizationData;
  Ptr<OrganizationData> rival;
  for (const auto& org : hub->organizationData_) {
    if (rival || !org || org->state_ != OrganizationData::STATE_FINDED || org->Is_userData()) {
      continue;
    }
    for (auto entry : org->belongCharaInfoList_) {
      if (rival || entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] != 1) continue;
      entry[OrganizationData::BELONGCHARAINFO_IDX_FIND_STATE] = 1;
      rival = org;
    }
  }
  EXPECT_TRUE(rival);
  if (!rival) return {};
  // Instruct's first button, whose plate is no small picture, stands 26 pixels inside its window.
  const auto instruct = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_DIRECT);
  instruct->charaData_ = wrestler;
  // The food shop's one item, and the older quantity window, over the town.
  Ptr<quilmar::data::ItemData> food;
  for (const auto& item : hub->itemData_) {
    if (!food && item) food = item;
  }
  EXPECT_TRUE(food);
  if (!food) return {};
  const auto oneItem = MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT2, 1);
  oneItem->itemData_ = food;
  oneItem->select_ = 0;
  const auto howMany = quilmar::form::Shop::OpenQuantity(food, 0, nullptr);
  const auto useItems = quilmar::form::Shop::OpenQuantity(
      food, quilmar::form::Shop::PROCTYPE_ITEMSELECT2_USEITEM, wrestler);
  useItems->select_ = 1;
  const auto types = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S3_TYPELEARN_LIST);
  types->charaData_ = wrestler;
  const auto gear = quilmar::form::CharaInfo::Open(
      wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  // The singles line-up, its slot held by the wrestler, whose face is the slot's first picture,
  // and the roster it opens for the slot.
  UserData::GetInstance()->Set_matchEntry_charaDataId(0, wrestler);
  const auto lineUp = MakeRef<SubForm>(SubForm::TYPE_MATCHENTRY_MY_TOP);
  lineUp->value2_ = OrganizationData::MATCHFORMAT_SINGLE;
  // The moves list, whose rows start with the move's name: its first text level with the hand.
  const auto moves = MakeRef<SubForm>(SubForm::TYPE_CHARA_INFO_S1_ACTIONLIST);
  moves->charaData_ = wrestler;
  return {
      {"roster", CharaList::Open(CharaList::PROCTYPE_CHARALIST_INFOMENU), 26},
      {"opponents", quilmar::form::booking::OpenOpponents(rival), 0},
      {"favourite combos", favourites, 0},
      {"tactics", quilmar::form::TacticsEdit::Open(wrestler, false), 0},
      {"shop", MakeRef<SubForm>(SubForm::TYPE_SHOPPING_ITEMSELECT, 0), 0},
      {"special training", MakeRef<SubForm>(SubForm::TYPE_TRAINING_SELECT_TRAINING), 0},
      {"item list",
       quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler),
       0},
      {"instruct", instruct, 26},
      {"one item", oneItem, 0},
      {"how many", howMany, 0},
      // A question's first button, 25 pixels inside its window. The grids' hands stand inside
      // their chosen cell (`AGridsHandStandsInsideTheChosenCell`).
      {"question", SubForm::Make_dialog(String("?"), SubForm::BUTTONSTR_HAI_IIE, 0), 25},
      {"use items", useItems, 25},
      {"facility shop", MakeRef<SubForm>(SubForm::TYPE_SHOPPING_TENANT), 35},
      {"facilities", MakeRef<SubForm>(SubForm::TYPE_INFO_TENANT), 0},
      {"goods", MakeRef<SubForm>(SubForm::TYPE_MAGICPOT2_RECIPELIST), 0},
      {"scouting", MakeRef<SubForm>(SubForm::TYPE_TRADE_TOP), 0},
      {"gear", gear, 0},
      {"types", types, 0},
      {"line-up", lineUp, 0},
      {"line-up's roster", CharaList::OpenMatchEntry(0, OrganizationData::MATCHFORMAT_SINGLE), 26},
      {"moves", moves, 0},
  };
}

// The hand that points at a list's chosen row keeps off the row's first picture (the roster's
// face, the favourite combos' number badge, the tactics row's plate, the shop's and the item
// list's item icon, the opponents' star or win mark, Instruct's first button, a question's first
// button, the moves list's name), at each step of its bob, and stands inside the window's frame
// (the shop's wooden one is wider) where the row leaves it room; in the lists that leave none it
// stands out no further than it must.
TEST_F(TownDrawingTest, TheHandOfAListKeepsOffTheRowsPictureAndInsideItsWindow) {
  using quilmar::form::CharaList;
  using quilmar::form::SubForm;
  const auto wrestler = FirstWrestlerOfANewGame();
  ASSERT_TRUE(wrestler);
  // In the upright window and in the others a player may give the game: the lists' places are
  // the game's pixels, but the window's edges, the view's and the hand's fall on whole pixels of
  // the screen at each scale.
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{480, 600}, {720, 900}, {1100, 620}, {1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    for (int frame = 0; frame < 3; frame++) host.Step();
    const std::string shape = std::to_string(width) + "x" + std::to_string(height) + " ";
    // The game's pixels are whole pixels of the screen.
    const float scale =
        std::round(static_cast<float>(width) /
                   static_cast<float>(quilmar::surface::GameView::GetInstance()->GetGameWidth()));
    const std::vector<List> lists = ListsWithAHand(wrestler);
    ASSERT_FALSE(lists.empty()) << shape;
    for (const auto& [list, screen, firstPictureInside, roomy] : lists) {
      ASSERT_TRUE(OpenOverTheTown(screen)) << shape << list;
      test::DrawnTexts drawn;
      for (int frame = 0; frame < 8; frame++) host.Step();
      const auto* window = quilmar::main::WindowFrame::Last();
      ASSERT_TRUE(window) << shape << list;
      const float windowLeft = static_cast<float>(window->left) * scale;
      int hands = 0;
      for (const auto& [name, areas] : drawn.pictures) {
        if (name.find("finger") == std::string::npos) continue;
        for (const auto& hand : areas) {
          hands++;
          // The row's first picture: the leftmost small picture right of the hand's tip's column
          // that stands level with the hand, in the window and not of its frame.
          float first = firstPictureInside > 0 ? windowLeft + scale * firstPictureInside : 1e9f;
          for (const auto& [other, placed] : drawn.pictures) {
            if (firstPictureInside > 0) break;
            if (other.find("finger") != std::string::npos) continue;
            if (other.find("window") != std::string::npos) continue;
            for (const auto& area : placed) {
              const bool level = area.top < hand.bottom - 4 && area.bottom > hand.top + 4;
              const bool small =
                  area.right - area.left <= scale * 24 && area.bottom - area.top <= scale * 24;
              if (level && small && area.left > windowLeft + scale * 6 && area.right > hand.left) {
                first = std::min(first, area.left);
              }
            }
          }
          for (const auto& [text, area] : drawn.areas) {
            if (list != "moves") break;
            const bool level = area.top < hand.bottom - 4 && area.bottom > hand.top + 4;
            if (level && area.right > hand.left) first = std::min(first, area.left);
          }
          ASSERT_LT(first, 1e9f) << shape << list << ": no picture in the row";
          EXPECT_LE(hand.right, first) << shape << list;
          // The quantity windows' icons fill their square to its edge, as the curry's plate does:
          // there the hand's tip keeps two pixels from it at the forward step of its bob.
          const bool count = list == "one item" || list == "how many";
          if (count) {
            EXPECT_LE(hand.right, first - scale * 2) << shape << list;
          }
          // So does it from the moves list's name, from the tactics row's plate, whose white edge
          // stands two pixels before its fist, from the roster's face, whose grey frame is the
          // face picture's first column, from the favourite combos' number badge and from the
          // opponents' star, whose left point is level with the tip: the letter, the edge, the
          // frame, the badge's plate and the point are solid to their first column, and flush
          // with them or a pixel short the tip read as touching them. The line-up's hand stands
          // on its slot's cream, a column of it clear of the plate's gold rim (the plate's first
          // three columns) at the outer step, two pixels short of the face.
          const bool faces = list == "roster" || list == "line-up's roster" || list == "line-up";
          if (list == "line-up") {
            const auto& plates = drawn.pictures["lineup_row.png"];
            ASSERT_FALSE(plates.empty()) << shape << list;
            for (const auto& plate : plates) {
              if (plate.top < hand.bottom && plate.bottom > hand.top) {
                EXPECT_GE(hand.left, plate.left + scale * 4) << shape << list << ": on the rim";
              }
            }
          }
          if (list == "moves" || list == "tactics" || list == "favourite combos" || faces ||
              list == "opponents") {
            const float solid = list == "tactics" ? first - scale * 2 : first;
            EXPECT_LE(hand.right, solid - scale * 2) << shape << list;
          }
          // Inside the window's frame, where the row leaves it room.
          const float handWidth = hand.right - hand.left;
          const float inside = windowLeft + scale * static_cast<float>(window->frame);
          // And clear of the first column inside the frame, where a list's box has its grey
          // border and a window its frame's last line: on it, the cuff read as lying on the line.
          EXPECT_GE(hand.left,
                    roomy ? inside + scale : std::min(inside, first - handWidth - scale * 3))
              << shape << list;
          // A question's hand keeps two pixels off the frame's inner line, and so do the quantity
          // windows': flush with it, its cuff read as lying on the frame.
          if (list == "question" || list == "how many" || list == "use items") {
            EXPECT_GE(hand.left, inside + scale * 2) << shape << list;
          }
          // A list's box may stand further in than the frame, as the shop's and the line-up's
          // do: the hand keeps off its grey border too, with a column of the box's white between
          // them (the glove's first column is empty at both steps of its bob), and a row of white
          // below the box's top border and above its bottom one at its first and last row.
          const auto* box = quilmar::main::WindowFrame::BoxAt(
              static_cast<int>((hand.left + hand.right) / 2 / scale),
              static_cast<int>((hand.top + hand.bottom) / 2 / scale));
          if (roomy && box) {
            EXPECT_GE(hand.left, scale * static_cast<float>(box->left + 1))
                << shape << list << ": on the box's left border";
            EXPECT_GE(hand.top, scale * static_cast<float>(box->top + 2))
                << shape << list << ": on the box's top border";
            EXPECT_LE(hand.bottom, scale * static_cast<float>(box->bottom - 2))
                << shape << list << ": on the box's bottom border";
          }
        }
      }
      EXPECT_GT(hands, 0) << shape << list << ": no hand was drawn";
      TakeLoggedErrors();
      screen->Pop();
      for (int frame = 0; frame < 3; frame++) host.Step();
    }
  }
}

// The same lists drawn for real: what the hand keeps clear of is what the screen shows, not the
// pictures' boxes, most of which have clear margins while a face's frame, a type's icon or a
// letter is solid to its first column.
class ListHandPixelsTest : public TownDrawingTest {
 protected:
  ListHandPixelsTest() : TownDrawingTest(Drawing::Real) {}
};

// At every frame of its bob the hand's cuff keeps a column of the box's white, or of the window's
// face, off the box's grey border and the frame's dark inner lines, and its tip two columns off
// the first thing of its row, picture or letter, where either touching read as lying on it; and
// the hand still bobs.
TEST_F(ListHandPixelsTest, TheHandOfAListKeepsAColumnOffTheBorderAndTwoOffTheRowsFirstInk) {
  const auto wrestler = FirstWrestlerOfANewGame();
  ASSERT_TRUE(wrestler);
  const auto gloveColour = [](const platform::Rgba& c) {
    const int rgb = c.r << 16 | c.g << 8 | c.b;
    return rgb == 0x1B1526 || rgb == 0xFDFDF6 || rgb == 0xCDD5DC;
  };
  const auto line = [](const platform::Rgba& c) {
    const int rgb = c.r << 16 | c.g << 8 | c.b;
    // The box's border, the frame's inner shade and the ink of its last line.
    return rgb == 0x737373 || rgb == 0x1E2458 || rgb == 0x1B1526;
  };
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{480, 600}, {1280, 720}}) {
    machine.headlessWindow().Resize(width, height);
    for (int frame = 0; frame < 3; frame++) host.Step();
    const std::string shape = std::to_string(width) + "x" + std::to_string(height) + " ";
    const int scale = static_cast<int>(
        std::round(static_cast<float>(width) /
                   static_cast<float>(quilmar::surface::GameView::GetInstance()->GetGameWidth())));
    const std::vector<List> lists = ListsWithAHand(wrestler);
    ASSERT_FALSE(lists.empty()) << shape;
    for (const auto& entry : lists) {
      // The line-up's hand stands on its slot's plate, whose rim and rows of cream cross the
      // hand's picture: the list test measures it by the plate's and the face's places.
      if (entry.name == "line-up") continue;
      const std::string list = shape + entry.name;
      ASSERT_TRUE(OpenOverTheTown(entry.screen)) << list;
      for (int frame = 0; frame < 4; frame++) host.Step();
      const bool button =
          entry.name == "question" || entry.name == "use items" || entry.name == "instruct";
      std::set<int> cuffs;
      for (int frame = 0; frame < 12; frame++) {
        test::DrawnTexts drawn;
        host.Step();
        const platform::Bitmap screen = Screen();
        if (frame == 0 || frame == 3) KeepShot("list-hand-" + list + "-" + std::to_string(frame));
        for (const auto& hand : drawn.pictures["finger_right.png"]) {
          const int left = static_cast<int>(hand.left), top = static_cast<int>(hand.top);
          // The screen at the game's pixel (c, r) of the hand's 16 × 16 picture, or beside it.
          const auto at = [&](int c, int r) {
            return screen.At(std::clamp(left + c * scale + scale / 2, 0, screen.width - 1),
                             std::clamp(top + r * scale + scale / 2, 0, screen.height - 1));
          };
          // Under the picture's empty top right corner: the row's own face.
          const platform::Rgba face = at(15, 3);
          // The glove's ink, white and shade, in a column.
          const auto gloved = [&](int c) {
            for (int r = 0; r < 16; r++) {
              if (gloveColour(at(c, r))) return true;
            }
            return false;
          };
          int cuff = 0;
          while (cuff < 16 && !gloved(cuff)) cuff++;
          ASSERT_LT(cuff, 16) << list << ": no hand drawn in its picture";
          cuffs.insert(left + cuff * scale);
          int tip = cuff;
          while (tip < 40 && gloved(tip + 1)) tip++;
          // Glove and shadow reach 16 columns at most: past them the tip runs into the row's ink.
          EXPECT_LT(tip, 16) << list << ": the tip touches the row's first thing";
          // A button's hand stands still beside the button, its tip a column off the plate.
          const int tipGap = button ? 1 : 2;
          // The row's first thing, on the rows where the face shows beside the tip (above and
          // below a highlight the box's white does).
          int first = 40;
          for (int r = 0; r < 16 && tip < 16; r++) {
            if (!(at(tip + 1, r) == face)) continue;
            for (int c = tip + 2; c < first; c++) {
              if (!(at(c, r) == face)) first = c;
            }
          }
          if (tip < 16 && first < 40) {
            EXPECT_GE(first - tip - 1, tipGap)
                << list << ": the tip is " << first - tip - 1 << " pixel off the row's first thing";
          }
          // The cuff's column next to it, level with the cuff.
          for (int r = 4; r < 12; r++) {
            EXPECT_FALSE(line(at(cuff - 1, r))) << list << ": the cuff lies against a line";
          }
        }
      }
      // The glove pokes a pixel forward in its second frame; the bob moves it out besides.
      std::string at;
      for (const int x : cuffs) at += " " + std::to_string(x / scale);
      EXPECT_GE(cuffs.size(), button ? 2u : 3u)
          << list << ": the hand does not bob, its cuff at" << at;
      TakeLoggedErrors();
      entry.screen->Pop();
      for (int frame = 0; frame < 3; frame++) host.Step();
    }
  }
}

// Give item's list keeps a row used up while it is open, faded under a white veil: the hand that
// points at it is drawn whole over the veil, as over a held row, not washed out with the row.
TEST_F(ListHandPixelsTest, TheHandOverAUsedUpItemIsDrawnWhole) {
  const auto wrestler = FirstWrestlerOfANewGame();
  ASSERT_TRUE(wrestler);
  const auto list =
      quilmar::form::ItemList::Open(quilmar::form::ItemList::ITEMLIST_PROCTYPE_USEITEM, wrestler);
  ASSERT_TRUE(OpenOverTheTown(list));
  list->select_ = 0;
  // The glove's own white, counted in its picture at the same step of its bob and frame.
  const auto white = [&] {
    test::DrawnTexts drawn;
    host.Step();
    const platform::Bitmap screen = Screen();
    const auto& hands = drawn.pictures["finger_right.png"];
    EXPECT_EQ(hands.size(), 1u);
    int count = 0;
    for (const auto& hand : hands) {
      for (int y = static_cast<int>(hand.top); y < static_cast<int>(hand.bottom); y++) {
        for (int x = static_cast<int>(hand.left); x < static_cast<int>(hand.right); x++) {
          const auto& p = screen.At(x, y);
          count += (p.r << 16 | p.g << 8 | p.b) == 0xFDFDF6;
        }
      }
    }
    return count;
  };
  list->frame2_ = 0;
  const int held = white();
  ASSERT_GT(held, 0);
  // Every item the list shows is used up; the list keeps their rows until it is opened again.
  for (const auto& item : hub->itemData_) {
    if (item && item->Get_haveNum() > 0) item->Set_haveNum(0);
  }
  list->frame2_ = 0;
  KeepShot("list-hand-used-up");
  EXPECT_EQ(white(), held) << "the hand is veiled with its row";
  TakeLoggedErrors();
}

// The title's save slot panel: the hand at either row stands inside the window's frame, two pixels
// clear of its inner line, where its cuff read as lying on the frame, inside the row's own grey
// border (columns 18 and 19) with a column of the row's white between, and clear of the row's icon,
// at both frames of its bob.
TEST_F(TownDrawingTest, TheSaveSlotsHandStandsClearOfTheFrameAndTheIcon) {
  ASSERT_TRUE(IsTop(AppData::FORMID_TITLE));
  const auto title = hub->frmTitle_.As<quilmar::form::TitleForm>();
  title->state_ = quilmar::form::TitleForm::STATE_SAVESLOT;
  title->titleFrame_ = quilmar::form::TitleForm::title_anime[2];
  for (const int row : {0, 1}) {
    title->selectSaveType_ = row;
    for (int frame = 0; frame < 3; frame++) host.Step();
    test::DrawnTexts drawn;
    for (int frame = 0; frame < 8; frame++) host.Step();
    const auto* window = quilmar::main::WindowFrame::Last();
    ASSERT_TRUE(window);
    // Drawn at twice the size.
    const float inside = 2.0f * static_cast<float>(window->left + window->frame);
    const auto& hands = drawn.pictures["finger_right.png"];
    ASSERT_FALSE(hands.empty()) << "row " << row;
    const auto& icons = drawn.pictures["slot_icons.png"];
    ASSERT_FALSE(icons.empty());
    for (const auto& hand : hands) {
      EXPECT_GE(hand.left, inside + 2 * 2) << "row " << row;
      EXPECT_GE(hand.left, 2 * (18 + 2 + 1)) << "row " << row;
      for (const auto& icon : icons) EXPECT_LE(hand.right, icon.left) << "row " << row;
    }
  }
  TakeLoggedErrors();
}

// Under the message that tells no gear is held, which is narrower than the wrestler's window, only
// the message's hand shows: the gear slot's hand stood beside it, over the window's frame.
TEST_F(TownDrawingTest, TheGearSlotsHandWaitsUnderAMessage) {
  const auto wrestler = FirstWrestlerOfANewGame();
  ASSERT_TRUE(wrestler);
  const auto gear = quilmar::form::CharaInfo::Open(
      wrestler, quilmar::form::CharaInfo::PROCTYPE_CHARAINFO_EDIT_EQUIP);
  hub->Push(gear);
  for (int frame = 0; frame < 10; frame++) host.Step();
  const auto count = [&] {
    test::DrawnTexts drawn;
    host.Step();
    size_t hands = 0;
    for (const auto& [name, areas] : drawn.pictures) {
      if (name.find("finger") != std::string::npos) hands += areas.size();
    }
    return hands;
  };
  ASSERT_EQ(count(), 1u) << "the gear slot shows no hand";
  hub->Push(quilmar::form::SubForm::Make_dialog(String("!"), String(), 0));
  for (int frame = 0; frame < 8; frame++) host.Step();
  EXPECT_EQ(count(), 1u);
  TakeLoggedErrors();
}

// The facility list's names stand at one size: a room named after its resident ("Ryu Aoyama's
// room") stood a size smaller than the rooms and facilities beside it.
TEST_F(TownDrawingTest, TheFacilityListsNamesShareOneSize) {
  using quilmar::form::InfoScreens;
  using quilmar::form::SubForm;
  const auto wrestler = FirstWrestlerOfANewGame();
  ASSERT_TRUE(wrestler);
  const auto list = InfoScreens::Create_infoTenantList();
  int chosen = -1;
  for (int i = 0; i < list.Size() && chosen < 0; i++) {
    if (list[i]->Get_tenantData()->Is_data_myRoom()) chosen = i;
  }
  ASSERT_GE(chosen, 0) << "the town has no room";
  list[chosen]->Set_myRoomChara(wrestler);
  wrestler->myRoom_ = list[chosen];
  // The list opens on the room, which it keeps in view.
  const auto screen = MakeRef<SubForm>(SubForm::TYPE_INFO_TENANT);
  hub->Push(screen);
  screen->select_ = chosen;
  host.Step();
  std::vector<std::string> names;
  for (int i = screen->scrollValue_; i < list.Size() && i < screen->scrollValue_ + 6; i++) {
    names.push_back(InfoScreens::Get_tenantRowName(*list[i]).Utf8());
  }
  ASSERT_GE(names.size(), 2u);
  test::ExpectOneHeight(TextsAfter(5), names);
}

// On the new game's colour row the swatch keeps a gap from the left arrow, and stands level with
// it in the middle of the row.
TEST_F(TownDrawingTest, TheNewGamesColourSwatchKeepsAGapFromItsArrow) {
  const auto screen = OpenNewGame();
  ASSERT_TRUE(screen);
  screen->select_ = 2;  // the colour row
  test::DrawnTexts drawn;
  host.Step();
  const auto& arrows = drawn.pictures["arrow02.png"];
  const auto& swatches = drawn.pictures["icon_team01.png"];
  ASSERT_EQ(arrows.size(), 2u);
  ASSERT_EQ(swatches.size(), 1u);
  const auto& left = arrows[0].left < arrows[1].left ? arrows[0] : arrows[1];
  const auto& swatch = swatches[0];
  // Drawn at twice the size: a gap of three of the game's pixels at the least, and the two
  // middles at most one apart.
  EXPECT_GE(swatch.left - left.right, 3 * 2);
  EXPECT_LE(std::abs((swatch.top + swatch.bottom) - (left.top + left.bottom)) / 2, 1 * 2);
  TakeLoggedErrors();
}

// On the new game's own wrestler, the chosen type row's left arrow keeps clear inside the row's
// box, off its outline, and the type's icon keeps a gap from the arrow as the face row's face
// does; the type's name still stands whole between the icon and the right arrow.
TEST_F(TownDrawingTest, TheNewGamesTypeRowKeepsItsArrowClearOfTheBoxAndTheIcon) {
  ASSERT_TRUE(OpenNewGame());
  const auto create = MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  for (int frame = 0; frame < 5; frame++) host.Step();
  create->select_ = 3;  // the type row
  host.Step();
  test::DrawnTexts drawn;
  host.Step();
  // Drawn at twice the size; the row's box has its outline at 140 of the window's 240.
  constexpr float SCALE = 2;
  const auto* window = quilmar::main::WindowFrame::Last();
  ASSERT_TRUE(window);
  const float boxLeft = SCALE * static_cast<float>(window->left + 140);
  const auto& arrows = drawn.pictures["arrow02.png"];
  ASSERT_EQ(arrows.size(), 2u);
  const auto& left = arrows[0].left < arrows[1].left ? arrows[0] : arrows[1];
  EXPECT_GE(left.left - boxLeft, (1 + 2) * SCALE) << "the arrow stands on the box's outline";
  const std::string icon = "type_icon_small.png";
  ASSERT_TRUE(drawn.pictures.contains(icon));
  EXPECT_GE(drawn.pictures[icon][0].left - left.right, 3 * SCALE) << "the icon touches the arrow";
  // Every type offered, stepped through with the right arrow key.
  const auto types = create->ary2_.As<Ptr<quilmar::data::TypeData>>();
  ASSERT_GT(types.Size(), 1);
  std::set<std::string> whole;
  for (int k = 0; k < types.Size(); k++) {
    test::DrawnTexts names;
    host.Step();
    for (int t = 0; t < types.Size(); t++) {
      const std::string name = types.ElementAt(t)->Get_name(false).Utf8();
      if (names.areas.contains(name)) whole.insert(name);
    }
    TapKey(platform::KeyCode::RightArrow);
  }
  for (int t = 0; t < types.Size(); t++) {
    const std::string name = types.ElementAt(t)->Get_name(false).Utf8();
    EXPECT_TRUE(whole.contains(name)) << name << " is cut or never shown";
  }
  TakeLoggedErrors();
}

// In a view as narrow as the new game's window the hand that points at the chosen row shows
// whole, off the view's edge, where it stood flush with it and read as cut in half, and inside the
// window's frame, clear of its inner line; beside a row's right arrow it stays clear of the arrow.
// On every row of both pages.
TEST_F(TownDrawingTest, TheNewGamesHandStaysWholeInANarrowView) {
  const auto promotion = OpenNewGame();
  ASSERT_TRUE(promotion);
  // The view is the window's 240 pixels, drawn at twice the size.
  constexpr float SCALE = 2, VIEW_RIGHT = 240 * SCALE;
  const auto check = [&](const Ptr<quilmar::form::SubForm>& screen, int rows) {
    for (int row = 0; row < rows; row++) {
      screen->select_ = row;
      host.Step();
      test::DrawnTexts drawn;
      host.Step();
      EXPECT_FALSE(drawn.pictures["finger_l.png"].empty())
          << "type " << screen->type_ << ", row " << row;
      const auto* window = quilmar::main::WindowFrame::Last();
      ASSERT_TRUE(window);
      // Inside the window's frame, whose right edge the view's edge is here, and two pixels clear
      // of the frame's inner line: against it, the hand's outline read as running into the frame.
      const float inside = SCALE * static_cast<float>(window->right - window->frame - 2);
      for (const auto& hand : drawn.pictures["finger_l.png"]) {
        EXPECT_LT(hand.right, VIEW_RIGHT) << "type " << screen->type_ << ", row " << row;
        EXPECT_LE(hand.right, inside) << "type " << screen->type_ << ", row " << row;
        for (const auto& arrow : drawn.pictures["arrow02.png"]) {
          if (arrow.left > VIEW_RIGHT / 2 && arrow.top < hand.bottom && hand.top < arrow.bottom) {
            EXPECT_GT(hand.left, arrow.right) << "type " << screen->type_ << ", row " << row;
          }
        }
      }
    }
  };
  check(promotion, 5);
  const auto create = MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  for (int frame = 0; frame < 5; frame++) host.Step();
  // The wrestler's face and type rows too, whose right arrow stands as far in as the figures'.
  check(create, 10);
  TakeLoggedErrors();
}

// The hand that points at the new game's chosen row stands inside the row's box, a column of the
// box's fill clear of its outline, on every row of both pages and in an upright and a wide window:
// it stood over the box's end, its cuff on the window's blue or against the frame's inner line.
TEST_F(TownDrawingTest, TheNewGamesHandStandsInsideTheChosenRowsBox) {
  const auto promotion = OpenNewGame();
  ASSERT_TRUE(promotion);
  const auto create = MakeRef<quilmar::form::SubForm>(quilmar::form::SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  // The box's outline, left and right, in the window's pixels: the promotion's rows, then the
  // own wrestler's face, name, short name and type.
  const auto check = [&](const Ptr<quilmar::form::SubForm>& screen, int rows, int left, int right,
                         const std::string& shape) {
    for (int row = 0; row < rows; row++) {
      const std::string where =
          shape + " type " + std::to_string(screen->type_) + ", row " + std::to_string(row);
      screen->select_ = row;
      host.Step();
      test::DrawnTexts drawn;
      host.Step();
      const auto& hands = drawn.pictures["finger_l.png"];
      ASSERT_EQ(hands.size(), 1u) << where;
      const auto& hand = hands[0];
      // The hand is 16 of the game's pixels wide; its first column is empty and its last is the
      // shadow's.
      const float scale = (hand.right - hand.left) / 16;
      const auto* window = quilmar::main::WindowFrame::Last();
      ASSERT_TRUE(window) << where;
      EXPECT_LE(hand.right, scale * static_cast<float>(window->left + right - 1)) << where;
      EXPECT_GT(hand.left, scale * static_cast<float>(window->left + left)) << where;
    }
  };
  for (const auto& [width, height] : {std::pair{480, 600}, std::pair{1280, 720}}) {
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    machine.headlessWindow().Resize(width, height);
    for (int frame = 0; frame < 3; frame++) host.Step();
    check(promotion, 5, 96, 226, shape);
    hub->Push(create);
    for (int frame = 0; frame < 5; frame++) host.Step();
    check(create, 4, 140, 231, shape);
    create->Pop();
    for (int frame = 0; frame < 3; frame++) host.Step();
  }
  TakeLoggedErrors();
}

// The facility information's row of the neighbourhood bonus shows the raised parameter's icon
// beside the value, clear of the kind's picture at the left, whose frame ends at 101.
TEST_F(TownDrawingTest, TheBonusIconOfAFacilityStandsClearOfItsPicture) {
  StartGame();
  Settle();
  Ptr<TenantData> kind;
  for (int i = 0; i < hub->tenantData_.Length() && !kind; i++) {
    const Ptr<TenantData> candidate = hub->tenantData_[i];
    if (candidate && candidate->Get_buildArroundBonusId() >= 0 &&
        !quilmar::form::FacilityInfo::Init_tenantInfoDrawElement(*candidate).IsEmpty()) {
      kind = candidate;
    }
  }
  ASSERT_TRUE(kind) << "no kind raises its neighbours";
  hub->Push(quilmar::form::FacilityInfo::Open(kind));
  for (int frame = 0; frame < 10; frame++) host.Step();
  test::DrawnTexts drawn;
  host.Step();
  const auto& icons = drawn.pictures["param_icons.png"];
  ASSERT_FALSE(icons.empty()) << kind->Get_name().Utf8();
  // Drawn at twice the size.
  for (const auto& icon : icons) EXPECT_GE(icon.left, (101 + 2) * 2) << kind->Get_name().Utf8();
  TakeLoggedErrors();
}

// The arrows round the facility being dragged are drawn over the view, after the town's picture
// has been scaled into it: at any zoom they stand round the cell as the view shows it.
TEST_F(TownDrawingTest, TheDragArrowsStandRoundTheCellAtAnyZoom) {
  StartGame();
  Settle();
  const auto town = hub->frmGame_.As<GameForm>();
  const auto view = quilmar::surface::GameView::GetInstance();
  for (const int zoom : {100, 200}) {
    town->scale_ = zoom;
    host.Step();
    const FixedArray<int, 2> at = Camera::camera_address;
    ASSERT_TRUE(Map::Is_inMap(at[0], at[1]));
    FixedArray<int, 2> c{};
    Camera::ConvertScreenToCamera(Map::MAPCHIP_SPOS[at[1]][at[0]], c);
    // Away from the view's edges, whose bars would be drawn too.
    view->lastTouchX = view->GetGameWidth() / 2;
    view->lastTouchY = view->GetGameHeight() / 2;
    town->touchBuildDrag_ = true;
    town->touchBuildDragFrame_ = 0;
    Graphics g(Image::CreateImage(view->GetGameWidth(), view->GetGameHeight()));
    std::vector<pivra::morla::graphics::RectangleF> arrows;
    {
      test::DrawnTexts drawn;
      town->Draw_buildDragEdges(g);
      for (const auto& [name, areas] : drawn.pictures) {
        arrows.insert(arrows.end(), areas.begin(), areas.end());
      }
    }
    town->touchBuildDrag_ = false;
    ASSERT_EQ(arrows.size(), 4u) << zoom;
    float x = 0, y = 0;
    for (const auto& a : arrows) {
      x += (a.left + a.right) / 8;
      y += (a.top + a.bottom) / 8;
    }
    // The middle of the cell's diamond, in view pixels.
    const float ratio = zoom / 100.0f;
    EXPECT_NEAR(x, (c[0] + 30) * ratio, 30) << zoom;
    EXPECT_NEAR(y, (c[1] + 15) * ratio, 30) << zoom;
  }
  town->scale_ = 100;
  TakeLoggedErrors();
}

// A facility's balloon just under a window's foot: the plate, which rises a little above the
// point it is asked at, is left out while any row of it would stand under the window, and placed
// once it clears the foot. A balloon placed stands in the way of the next.
TEST_F(TownDrawingTest, AFacilitysBalloonUnderAWindowsFootIsLeftOutRatherThanCut) {
  using quilmar::game::BalloonRoom;
  StartGame();
  Settle();
  const auto view = quilmar::surface::GameView::GetInstance();
  const int w = view->GetGameWidth(), h = view->GetGameHeight();
  Graphics g(Image::CreateImage(w, h));
  constexpr int FOOT = 100;
  const auto placedAt = [&](int y) {
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, true, w, h);
    BalloonRoom::CoverWindow(0, 0, w, FOOT);
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, w, h, 1);
    Tenant::Draw_fukidasi_cpos(g, w / 2, y, "Wanted", 0xFFFF0000, Tenant::FUKIDASHI_BACK_YELLOW);
    const bool placed = !BalloonRoom::Whole({w / 2 - 1, y + 8, w / 2 + 1, y + 10});
    BalloonRoom::Close();
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
    return placed;
  };
  EXPECT_FALSE(placedAt(FOOT + 1)) << "its top row under the foot";
  EXPECT_TRUE(placedAt(FOOT + 2)) << "clear of the foot";
  TakeLoggedErrors();
}

// In the building window the status icons of the cells (the pan of a cooking facility, the
// register of a shop's) stand inside their cell's border, not on it.
TEST_F(TownDrawingTest, TheStatusIconsOfTheBuildingWindowStandInsideTheirCells) {
  using quilmar::form::SubForm;
  StartGame();
  Settle();
  test::DrawnTexts& drawn = DrawnOnOpening(SubForm::TYPE_BUILD_YOKO2, 10);
  // The window's frame starts at the screen's own left and at 19 from its top; drawn at twice
  // the size. The cells are 66 wide at 11, 82 and 153, their rows at 67 and 126.
  const auto& frame = drawn.pictures["window.png"];
  ASSERT_FALSE(frame.empty());
  float left = frame[0].left, top = frame[0].top;
  for (const auto& piece : frame) {
    left = std::min(left, piece.left);
    top = std::min(top, piece.top);
  }
  const float ox = left / 2, oy = top / 2 - 19;
  int icons = 0;
  for (const auto& icon : drawn.pictures["facility_icons.png"]) {
    const float x = icon.left / 2 - ox, y = icon.top / 2 - oy;
    if (y < 67 || y >= 67 + 2 * 59) continue;  // the tabs' and the name bar's icons
    icons++;
    const int column = static_cast<int>((x - 11) / 71);
    const float cellLeft = 11 + 71.0f * column;
    EXPECT_GE(x, cellLeft + 1) << "the icon at " << x << ", " << y;
    EXPECT_LE(icon.right / 2 - ox, cellLeft + 66 - 1) << "the icon at " << x << ", " << y;
  }
  EXPECT_GT(icons, 0) << "no cell shows a status icon";
  TakeLoggedErrors();
}

}  // namespace
