// A visitor of the town that ships: from where visitors arrive to the entrance, over the real map.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/ShippedTables.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::TenantData;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::Map;
using quilmar::game::Node;
using quilmar::game::UserData;
using quilmar::main::AppData;

class PersonTownWalkTest : public test::MachineTest {
 protected:
  PersonTownWalkTest() {
    test::LoadShippedTables();
    hub = AppData::GetInstance();
    UserData::GetInstance()->tenantList_.Clear();
    Map::CreateMap();
    hub->udat_ = UserData::GetInstance();
    hub->udat_->Set_collisionPos();
    Character2::Setting();
    // What other parts of the town do not do yet is theirs to say.
    TakeErrors();
  }
  ~PersonTownWalkTest() override {
    for (int i = 0; i < hub->guestList_.Size(); i++) hub->guestList_[i]->Dispose();
    for (int i = 0; i < hub->charaList_.Size(); i++) hub->charaList_[i]->Dispose();
    UserData::GetInstance()->tenantList_.Clear();
    Map::ReleaseGrid();
    // The shipped town's size and doors go with it.
    Map::MAPCHIP_WNUM = 0;
    Map::MAPCHIP_HNUM = 0;
    Map::autoDoorList_.Clear();
    AppData::SetInstance(nullptr);
  }

  // One frame of the person's own walking: its commands, and the route while it has none.
  static void Frame(Character2& person) {
    person.Off_gameFlag(Character2::GAMEFLAG_NOTDISP);
    person.Script();
    if (person.script_.IsEmpty() && person.Get_state() == Character2::STATE_GOTENANT) {
      person.Proc_moveRoute();
    }
    Camera::ConvertGlobalToAddress(person.pos_, person.address_);
  }

  // A visitor standing where visitors arrive, with the way to the entrance planned.
  Ref<Character2> ArrivedGuest() {
    int guestRow = -1;
    for (int i = 0; i < hub->characterData_.Length() && guestRow == -1; i++) {
      if (hub->characterData_[i]->Is_guestData()) guestRow = i;
    }
    if (guestRow == -1) return nullptr;
    const Ref<Character2> guest =
        Character2::Generate_chara(Character2::OBJTYPE_GUEST, guestRow, 0);
    const auto start = hub->map_->appearPoint2_[0];
    guest->pos_.Set(static_cast<float>(start[0] * 100 + 50), 0,
                    static_cast<float>(start[1] * 100 + 50));
    guest->address_ = start;
    guest->Add_commandGoTenant(Character2::GOTYPE_GO_ENTRANCE);
    Frame(*guest);
    return guest;
  }

  // Whether every step of the route still to walk follows a link of the town's route graph.
  static bool RouteAheadIsLinked(const Character2& person) {
    const auto& route = person.nodeList_;
    const int from = std::max(0, person.paramI_[Character2::PARAMI_NODE_ROUTEINDEX] - 1);
    for (int i = from; i + 1 < route.Size(); i++) {
      bool linked = false;
      for (int k = 0; k < route[i]->passList_.Size(); k++) {
        linked = linked || route[i]->passList_[k] == route[i + 1];
      }
      if (!linked) return false;
    }
    return true;
  }

  Ptr<AppData> hub;
};

TEST_F(PersonTownWalkTest, AVisitorWalksFromItsArrivalPointToTheEntranceAndIsSentIn) {
  const auto& points = hub->map_->appearPoint2_;
  ASSERT_GT(points.Size(), 0);
  ASSERT_TRUE(Character2::Get_goMapchip_entrance());
  int guestRow = -1;
  for (int i = 0; i < hub->characterData_.Length() && guestRow == -1; i++) {
    if (hub->characterData_[i]->Is_guestData()) guestRow = i;
  }
  ASSERT_NE(guestRow, -1);
  const Ref<Character2> guest = Character2::Generate_chara(Character2::OBJTYPE_GUEST, guestRow, 0);
  const auto start = points[0];
  guest->pos_.Set(static_cast<float>(start[0] * 100 + 50), 0,
                  static_cast<float>(start[1] * 100 + 50));
  guest->address_ = start;
  guest->Add_commandGoTenant(Character2::GOTYPE_GO_ENTRANCE);
  Frame(*guest);
  ASSERT_FALSE(guest->nodeList_.IsEmpty());
  ASSERT_TRUE(guest->Check_goalAddress());
  int frames = 1;
  while (guest->Get_routeInfo() == Character2::ROUTEINFO_OUT_TO_ENTRANCE && frames < 3000) {
    Frame(*guest);
    frames++;
  }
  // At the entrance it is handed on into the town.
  EXPECT_TRUE(guest->Is_goMapchip_entrance());
  EXPECT_EQ(guest->Get_routeInfo(), Character2::ROUTEINFO_ENTRANCE_TO_IN);
  ASSERT_FALSE(guest->script_.IsEmpty());
  EXPECT_EQ(guest->script_[0][0], Character2::SCR_GOTENANT);
  EXPECT_FALSE(guest->Check_gameFlag(Character2::GAMEFLAG_OBJ_DELETE));
  // Inside, it picks a facility open to visitors and walks there; arriving, it queues to order.
  while (!guest->Is_existScriptFirst(Character2::SCR_TENANT_ORDER) && frames < 6000) {
    Frame(*guest);
    frames++;
  }
  ASSERT_TRUE(guest->Is_existScriptFirst(Character2::SCR_TENANT_ORDER)) << frames;
  EXPECT_EQ(guest->usePlaceNum_[Character2::USEPLACE_TENANT], 1);
  const Ref<quilmar::game::Tenant> used = guest->Get_usingTenant();
  ASSERT_TRUE(used);
  EXPECT_EQ(guest->lastUseTenant_objId_, used->Get_objId());
}

// A dorm room put down on the way a visitor is walking: the visitor does not walk on through its
// walls over links that are gone, and no remembered route leads new visitors through it either.
TEST_F(PersonTownWalkTest, ARoomBuiltAcrossAVisitorsWayMakesItFindAnotherWay) {
  ASSERT_GT(hub->map_->appearPoint2_.Size(), 0);
  ASSERT_TRUE(Character2::Get_goMapchip_entrance());
  const Ref<Character2> guest = ArrivedGuest();
  ASSERT_TRUE(guest);
  ASSERT_GT(guest->nodeList_.Size(), 8);
  int roomRow = -1;
  for (int i = 0; i < hub->tenantData_.Length() && roomRow == -1; i++) {
    if (hub->tenantData_[i]->Is_data_myRoom()) roomRow = i;
  }
  ASSERT_NE(roomRow, -1);
  const auto start = guest->address_;
  const auto goal = guest->nodeList_[guest->nodeList_.Size() - 1]->address_;
  ASSERT_TRUE(hub->map_->Is_guestRouteCache(start[0], start[1], goal[0], goal[1]));
  // The room goes down on a cell the route crosses, a few steps ahead.
  const Ref<Node> ahead = guest->nodeList_[guest->nodeList_.Size() / 2];
  const FixedArray<int, 2> at{ahead->address_[0], ahead->address_[1]};
  ASSERT_FALSE(hub->map_->Get_mapchip(at[0], at[1])->tenant_);
  ASSERT_TRUE(RouteAheadIsLinked(*guest));
  ASSERT_TRUE(TenantData::Build(at, roomRow, 0, true, false));

  EXPECT_TRUE(RouteAheadIsLinked(*guest));
  EXPECT_FALSE(guest->nodeList_.IsEmpty());
  EXPECT_TRUE(guest->Check_goalAddress());
  EXPECT_FALSE(hub->map_->Is_guestRouteCache(start[0], start[1], goal[0], goal[1]));
  // It still gets to the entrance and is handed on into the town.
  for (int frames = 0;
       guest->Get_routeInfo() == Character2::ROUTEINFO_OUT_TO_ENTRANCE && frames < 3000; frames++) {
    Frame(*guest);
  }
  EXPECT_TRUE(guest->Is_goMapchip_entrance());
}

}  // namespace
