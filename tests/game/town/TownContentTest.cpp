// The town of a new game, built from the packed tables and map as the game ships them.
#include <gtest/gtest.h>

#include <set>

#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/ShippedTables.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::MapchipData;
using quilmar::data::TenantData;
using quilmar::game::Map;
using quilmar::game::Mapchip;
using quilmar::game::Tenant;
using quilmar::game::UserData;
using quilmar::main::AppData;

class TownContentTest : public test::MachineTest {
 protected:
  TownContentTest() {
    test::LoadShippedTables();
    hub = AppData::GetInstance();
    UserData::GetInstance()->tenantList_.Clear();
    Map::CreateMap();
    // What other parts of the town do not do yet is theirs to say.
    TakeErrors();
  }
  ~TownContentTest() override {
    UserData::GetInstance()->tenantList_.Clear();
    Map::ReleaseGrid();
    AppData::SetInstance(nullptr);
  }

  Ptr<Mapchip> Tile(int x, int y) const { return hub->map_->Get_mapchip(x, y); }
  int Built(const Ptr<TenantData>& row) const {
    int count = 0;
    const auto& tenants = UserData::GetInstance()->tenantList_;
    for (int i = 0; i < tenants.Size(); i++) count += tenants[i]->Get_tenantData() == row ? 1 : 0;
    return count;
  }

  Ptr<AppData> hub;
};

TEST_F(TownContentTest, TheLandGrowsInStepsThatTheFenceCanSurround) {
  ASSERT_GT(Map::EXTEND_RANGE.Length(), 1);
  const auto first = Map::EXTEND_RANGE[0];
  for (int i = 0; i < Map::EXTEND_RANGE.Length(); i++) {
    const auto range = Map::EXTEND_RANGE[i];
    SCOPED_TRACE(i);
    // The fence stands one tile outside the land, the edges of the map beyond it.
    EXPECT_GE(range[0][0], 1);
    EXPECT_GE(range[0][1], 1);
    EXPECT_LE(range[1][0], Map::MAPCHIP_WNUM - 2);
    EXPECT_LE(range[1][1], Map::MAPCHIP_HNUM - 2);
    EXPECT_GE(range[1][1] - range[0][1], 9);
    // It grows away from the gate side and the upper fence, which stay put.
    EXPECT_EQ(range[1][0], first[1][0]);
    EXPECT_EQ(range[0][1], first[0][1]);
    if (i > 0) {
      EXPECT_LT(range[0][0], Map::EXTEND_RANGE[i - 1][0][0]);
      EXPECT_GT(range[1][1], Map::EXTEND_RANGE[i - 1][1][1]);
    }
  }
  // The camera starts over the bought land.
  EXPECT_TRUE(Map::Is_inParactice(22, 12, false));
}

TEST_F(TownContentTest, EveryTileHasGroundAndTheBoughtLandIsForPractice) {
  const auto range = Map::EXTEND_RANGE[0];
  for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
    for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
      ASSERT_TRUE(Tile(x, y)->Get_mapchipData(-1)) << x << "," << y;
      const bool inside =
          x >= range[0][0] && x <= range[1][0] && y >= range[0][1] && y <= range[1][1];
      EXPECT_EQ(Map::Is_inParactice(x, y, false), inside) << x << "," << y;
    }
  }
}

TEST_F(TownContentTest, TheGateIsTheEntranceAndVisitorsArriveOutsideIt) {
  const auto range = Map::EXTEND_RANGE[0];
  const int gateX = range[1][0] + 1;
  const int gateY = range[0][1] + 5;
  EXPECT_EQ(Tile(gateX, gateY)->Get_mapchipData(Mapchip::DATALAYER_OBJ2),
            MapchipData::data_entranceWall);
  ASSERT_EQ(Map::autoDoorList_.Size(), 1);
  // The rest of the right-hand side is fence, which no route crosses.
  for (int y = range[0][1]; y <= range[1][1]; y++) {
    if (y == gateY) continue;
    const Ptr<MapchipData> fence = Tile(gateX, y)->Get_mapchipData(Mapchip::DATALAYER_OBJ2);
    ASSERT_TRUE(fence) << y;
    EXPECT_EQ(fence->Get_routeNotPassDirect(), 0) << y;
  }
  const auto& points = hub->map_->Get_appearPoint();
  ASSERT_FALSE(points.IsEmpty());
  bool mainArrival = false;
  for (int i = 0; i < points.Size(); i++) {
    EXPECT_FALSE(Map::Is_inParactice(points[i][0], points[i][1], false));
    mainArrival = mainArrival || (points[i][0] > Map::MAPCHIP_WNUM / 2 && points[i][1] > 6);
  }
  EXPECT_TRUE(mainArrival);
}

TEST_F(TownContentTest, TheStartingTownHasWhatTheFirstDaysNeed) {
  for (const Ptr<TenantData>& row :
       {TenantData::data_table, TenantData::data_cookTable, TenantData::data_stove,
        TenantData::data_regi, TenantData::data_shelf, TenantData::data_benchPress}) {
    ASSERT_TRUE(row);
    EXPECT_GE(Built(row), 1) << row->Get_name().Utf8();
  }
  int rings = 0;
  int rooms = 0;
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Ptr<TenantData> row = tenants[i]->Get_tenantData();
    rings += row->Is_data_practiceRing() ? 1 : 0;
    rooms += row->Is_data_myRoom() ? 1 : 0;
    // Everything stands on the bought land, open from the first frame.
    EXPECT_TRUE(
        Map::Is_inParactice(tenants[i]->baseAddress_[0], tenants[i]->baseAddress_[1], false));
  }
  EXPECT_EQ(rings, 1);
  EXPECT_EQ(rooms, 3);
}

TEST_F(TownContentTest, EveryKindThatIsUsedHasAPlaceToBeUsedFromInEveryTurn) {
  const auto& kinds = hub->tenantData_;
  for (int id = 0; id < kinds.Length(); id++) {
    const TenantData& kind = *kinds[id];
    if (kind.useType_ == 0 || kind.Is_data_practiceRing()) continue;
    for (int r = 0; r < 4; r++) {
      const auto positions = kind.Get_usePosInfoAry(r);
      EXPECT_TRUE(positions && positions.Length() > 0) << kind.Get_name().Utf8() << " turn " << r;
    }
  }
  // A wrestler in the video room lights its screen's two pictures, decorations 2 and 3.
  ASSERT_TRUE(TenantData::data_theaterRoom);
  EXPECT_GE(TenantData::data_theaterRoom->optionDrawParamAry_.Length(), 4);
  // The placed ones stand in the route graph: each use place links to its tile.
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < tenants.Size(); i++) {
    const Tenant& tenant = *tenants[i];
    if (tenant.Get_tenantData()->useType_ == 0 || tenant.Get_tenantData()->Is_data_practiceRing()) {
      continue;
    }
    ASSERT_FALSE(tenant.nodeList_.IsEmpty()) << tenant.Get_tenantData()->Get_name().Utf8();
    for (int k = 0; k < tenant.nodeList_.Size(); k++) {
      EXPECT_FALSE(tenant.nodeList_[k]->passList_.IsEmpty());
    }
  }
}

TEST_F(TownContentTest, TheKitchenStandsBesideItsServingCounter) {
  const auto& tenants = UserData::GetInstance()->tenantList_;
  Ref<Tenant> stove;
  for (int i = 0; i < tenants.Size(); i++) {
    if (tenants[i]->Get_tenantData() == TenantData::data_stove) stove = tenants[i];
  }
  ASSERT_TRUE(stove);
  stove->Proc_setAroundTenantList();
  ASSERT_EQ(stove->aroundTenantList_.Size(), 1);
  EXPECT_EQ(stove->aroundTenantList_[0]->Get_tenantData(), TenantData::data_cookTable);
}

TEST_F(TownContentTest, TheEmptyTownRunsItsFacilitiesForAWhile) {
  const auto& tenants = UserData::GetInstance()->tenantList_;
  for (int frame = 0; frame < 300; frame++) {
    for (int i = 0; i < tenants.Size(); i++) tenants[i]->Update();
  }
  for (int i = 0; i < tenants.Size(); i++) {
    EXPECT_FALSE(tenants[i]->Is_building());
    EXPECT_TRUE(tenants[i]->tenantUserList_.IsEmpty());
  }
}

TEST_F(TownContentTest, TheOpeningOpensTheMenusAndLetsTheFirstVisitorsCome) {
  constexpr int EVENT_OPENING = 7;
  constexpr int CMD_MENU_OPEN = 41;
  constexpr int CMD_FIRST_VISITORS = 69;
  constexpr int TERM_NEVER = 0;
  const auto script = hub->eventData_[EVENT_OPENING]->execsScript_;
  ASSERT_TRUE(script);
  std::set<int> first;
  bool visitors = false;
  for (int i = 0; i < script.Length(); i++) {
    if (script[i][0] == CMD_MENU_OPEN) first.insert(script[i][1]);
    visitors = visitors || script[i][0] == CMD_FIRST_VISITORS;
  }
  // The opening opens the match menu at once, and giving items, which the wrestlers' menu shows
  // from the start; the others open one at a time, each by an event that runs by itself. Nothing
  // else opens these menus, and without the first visitors nobody ever comes.
  EXPECT_EQ(first, (std::set<int>{5, 10}));
  EXPECT_TRUE(visitors);
  std::set<int> later;
  const auto& events = hub->eventData_;
  for (int id = 0; id < events.Length(); id++) {
    if (id == EVENT_OPENING || !events[id]) continue;
    const auto& terms = events[id]->termsScript_;
    // A condition line is {negated, term, values...}; the default is a single plain "never".
    const bool runsByItself =
        terms && !(terms.Length() == 1 && terms[0][0] == 0 && terms[0][1] == TERM_NEVER);
    const auto& lines = events[id]->execsScript_;
    int opened = 0;
    for (int i = 0; lines && i < lines.Length(); i++) {
      if (lines[i][0] != CMD_MENU_OPEN) continue;
      EXPECT_TRUE(runsByItself) << "event " << id;
      later.insert(lines[i][1]);
      opened++;
    }
    EXPECT_LE(opened, 1) << "event " << id << " opens more than one menu";
  }
  EXPECT_EQ(later, (std::set<int>{1, 2, 3, 4, 6}));
  int starters = 0;
  for (int i = 0; i < hub->characterData_.Length(); i++) {
    const auto& row = *hub->characterData_[i];
    starters += row.Is_guestData() && row.Check(quilmar::data::BaseData::FLAG_INIT) ? 1 : 0;
  }
  EXPECT_GE(starters, 2);
}

// A wrestler at a facility plays the facility's own motion, or walks in place where it has none;
// either is a town motion, so that he stands there in the promotion's training wear and not in
// his ring gear.
TEST_F(TownContentTest, AWrestlerUsingAFacilityStandsThereInTrainingWear) {
  using quilmar::data::ActionData;
  using quilmar::data::CharaSebSetWData;
  ASSERT_TRUE(ActionData::data_practice_walk);
  int used = 0;
  for (int i = 0; i < hub->tenantData_.Length(); i++) {
    const Ptr<TenantData> row = hub->tenantData_[i];
    if (!row || !row->IsSpProc(TenantData::SPPROCTYPE_CHARA_USETENANT)) continue;
    used++;
    SCOPED_TRACE(row->Get_name().Utf8());
    const int id =
        row->use_actionDataId_ == -1 ? ActionData::data_practice_walk->id_ : row->use_actionDataId_;
    ASSERT_TRUE(id >= 0 && id < hub->actionData_.Length() && hub->actionData_[id]);
    const Ptr<CharaSebSetWData> set =
        CharaSebSetWData::Get_charaSebSetWData(hub->actionData_[id]->Get_sebId(0));
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->Is_matchSeb()) << "plays " << hub->actionData_[id]->name_.Utf8();
  }
  EXPECT_GT(used, 10);
}

}  // namespace
