// The town screen on the town of a new game as the game ships it: the frame, the build mode's cell
// tests and its carrying out.
#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/ShippedTables.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::TenantData;
using quilmar::form::GameForm;
using quilmar::form::MyFormBase;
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
  // A town without story: no event is due.
  hub->eventData_ = Array<Ref<quilmar::data::EventData>>(0);
  AppData::canvas_ = pivra::morla::ui::Canvas::GetInstance();
  GameForm::Setting();
  town->Init();
  hub->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
  const auto& steps = UserData::GetInstance()->paramI_;
  steps[UserData::PARAMI_MONTHFRAME] = 0;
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

}  // namespace
