// The promotion's goods in a real game: the land grows through every step, each facility kind
// comes on sale at its rank, is bought in the shop and built on the town's land, and the town then
// runs with all of them, its wrestlers and visitors using what they like.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/state/Offers.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/notices/GetObj.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::ClubActivityData;
using quilmar::data::RankUpTermData;
using quilmar::data::TenantData;
using quilmar::form::GameForm;
using quilmar::form::GetObjEvent;
using quilmar::form::SubForm;
using quilmar::game::Map;
using quilmar::game::UserData;

class FacilitiesPlayTest : public test::TownPlayTest {
 protected:
  // The kinds that the starting town does not show: a sauna hut and those after it.
  static constexpr int FIRST_LATER_KIND = 30;
  // The first kind of facility that `is` holds for, or -1.
  int FirstKind(const std::function<bool(const TenantData&)>& is) const {
    const auto& kinds = hub->tenantData_;
    for (int id = 0; id < kinds.Length(); id++) {
      if (is(*kinds[id])) return id;
    }
    return -1;
  }

  FacilitiesPlayTest() : TownPlayTest(Drawing::Real) {}

  UserData& State() { return *UserData::GetInstance(); }

  // Plays until the town is back in its main state with no window over it.
  void SettleTown() {
    for (int frame = 0; frame < 4000 && hub->frmGame_->state_ != GameForm::STATE_MAIN; frame++) {
      Play(1);
    }
    Settle();
    ASSERT_EQ(hub->frmGame_->state_, GameForm::STATE_MAIN);
  }

  std::set<int> OnSale() {
    Vector<Ptr<TenantData>> kinds;
    quilmar::game::Offers::Create_shopTenantList(kinds);
    std::set<int> ids;
    for (int i = 0; i < kinds.Size(); i++) ids.insert(kinds[i]->id_);
    return ids;
  }

  // The first free cell of the town's land, scanning from its far corner, that takes the kind.
  bool FreeCell(const TenantData& kind, FixedArray<int, 2>& at) {
    TenantData::tenantBuildRotate = 0;
    for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
      for (int x = Map::MAPCHIP_WNUM - 1; x >= 0; x--) {
        if (GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, &kind, false)) {
          at = {x, y};
          return true;
        }
      }
    }
    return false;
  }

  // Reserves the first standing facility of the kind for every visitor (or every wrestler) in the
  // town, so that the next of them to choose where to go heads there, and plays until one uses it.
  bool SentOnesUse(int kindId, bool guests) {
    Ref<quilmar::game::Tenant> target;
    const auto& tenants = State().tenantList_;
    for (int i = 0; i < tenants.Size() && !target; i++) {
      if (tenants[i]->tenantDataId_ == kindId) target = tenants[i];
    }
    if (!target) return false;
    for (int frame = 0; frame < 6000; frame += 20) {
      const auto& people = guests ? hub->guestList_ : hub->charaList_;
      for (int i = 0; i < people.Size(); i++) {
        if (guests ? people[i]->Is_objTypeGuest() : people[i]->Is_objTypeChara()) {
          people[i]->Set_reserve_useTenant(target);
        }
      }
      Play(20);
      if (target->tenantUserList_.Size() > 0) return true;
    }
    return false;
  }

  int Standing(int kindId) {
    int n = 0;
    const auto& tenants = State().tenantList_;
    for (int i = 0; i < tenants.Size(); i++) n += tenants[i]->tenantDataId_ == kindId;
    return n;
  }
};

// The pixels where `drawn` shows a facility that `bare` lacks, and how many of them `marked`
// draws otherwise: the part of the facility a mark lies over.
std::pair<int, int> DrawnAndMarked(const platform::Bitmap& drawn, const platform::Bitmap& bare,
                                   const platform::Bitmap& marked) {
  int pixels = 0, changed = 0;
  for (int y = 0; y < drawn.height; y++) {
    for (int x = 0; x < drawn.width; x++) {
      if (drawn.At(x, y) == bare.At(x, y)) continue;
      pixels++;
      changed += !(marked.At(x, y) == drawn.At(x, y));
    }
  }
  return {pixels, changed};
}

TEST_F(FacilitiesPlayTest, EveryKindIsSoldAtItsRankBoughtBuiltAndUsedOnLandThatGrowsFourTimes) {
  StartGame();
  Settle();
  // Each step of growth makes the land larger; the last one leaves room for every kind.
  const int steps = Map::EXTEND_RANGE.Length();
  ASSERT_EQ(steps, 5);
  for (int step = 1; step < steps; step++) {
    const int wide = Map::EXTEND_RANGE[step][0][0];
    EXPECT_FALSE(Map::Is_inParactice(wide, Map::EXTEND_RANGE[step][1][1], false)) << step;
    State().Proc_extend(step);
    SettleTown();
    EXPECT_EQ(State().Get_extendIndex(), step);
    EXPECT_TRUE(Map::Is_inParactice(wide, Map::EXTEND_RANGE[step][1][1], false)) << step;
  }

  // Rank by rank, the shop offers the kinds of that rank beside the earlier ones.
  const auto& kinds = hub->tenantData_;
  std::set<int> sold;
  for (int rank = 0; rank <= RankUpTermData::RANK_MAX; rank++) {
    State().Set_townRank(rank);
    const std::set<int> offered = OnSale();
    for (int id = 0; id < kinds.Length(); id++) {
      const TenantData& kind = *kinds[id];
      if (kind.state_ == TenantData::STATE_HAVE || kind.sellTownRank_ < 0) continue;
      EXPECT_EQ(offered.count(id) == 1, kind.sellTownRank_ <= rank)
          << kind.name_.Utf8() << " at rank " << rank;
      if (kind.sellTownRank_ == rank) sold.insert(id);
    }
  }

  // Every buildable kind is bought as the shop sells it, and built where the land allows.
  int built = 0;
  for (int id = 0; id < kinds.Length(); id++) {
    const TenantData& kind = *kinds[id];
    if (!kind.Check(TenantData::FLAG_BUILDABLE) ||
        kind.IsSpProc(TenantData::SPPROCTYPE_TENANT_ROAD)) {
      continue;
    }
    if (kind.state_ != TenantData::STATE_HAVE) {
      ASSERT_TRUE(sold.count(id)) << kind.name_.Utf8() << " is never on sale";
      hub->Push(GetObjEvent::Make_getObj_event(
          GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA,
          Array<int>{GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TENANTBUY, id, 0, 0, 0, 0}));
      Settle();
      ASSERT_EQ(kind.state_, TenantData::STATE_HAVE) << kind.name_.Utf8();
    }
    FixedArray<int, 2> at{};
    ASSERT_TRUE(FreeCell(kind, at)) << "no room for " << kind.name_.Utf8();
    hub->Add_money(kind.Get_buildCost(), 0);
    const int before = Standing(id);
    TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
    TenantData::Set_buildTenantDataId(id);
    hub->frmGame_->Proc_build(at, 0);
    SettleTown();
    EXPECT_EQ(Standing(id), before + 1) << kind.name_.Utf8();
    built++;
  }
  EXPECT_GE(built, 40);

  // Two weeks of the town with everything in it: people come and go without a fault, and use the
  // later kinds as well as the old.
  std::set<int> used;
  const auto& tenants = State().tenantList_;
  for (int chunk = 0; chunk < 400; chunk++) {
    Play(20);
    for (int i = 0; i < tenants.Size(); i++) {
      if (tenants[i]->tenantUserList_.Size() > 0) used.insert(tenants[i]->tenantDataId_);
    }
  }
  Settle();
  // The visitors choose among all the stalls at random and the wrestlers mostly keep to the ring,
  // so which kinds two weeks happen to show is luck; that the old kinds are in use is not.
  EXPECT_GE(used.size(), 5u);
  // Each later kind that the wrestlers use takes the first of them sent its way. The visitors'
  // stalls are left out: a visitor sent on may be leaving town, and whether one reaches a stall
  // in time depends on where each happens to stand.
  for (int id = FIRST_LATER_KIND; id < kinds.Length(); id++) {
    const TenantData& kind = *kinds[id];
    if (kind.Is_guestUseTenant() || !kind.IsSpProc(TenantData::SPPROCTYPE_CHARA_USETENANT)) {
      continue;
    }
    EXPECT_TRUE(SentOnesUse(id, false)) << kind.name_.Utf8();
  }
  // A look at the later kinds where they stand, from a little farther away.
  for (int press = 0; press < 3; press++) {
    machine.input().PostKey(platform::KeyCode::Minus, true);
    Play(KEY_FRAMES);
    machine.input().PostKey(platform::KeyCode::Minus, false);
    Play(KEY_FRAMES);
  }
  for (int i = 0; i < tenants.Size(); i++) {
    const int id = tenants[i]->tenantDataId_;
    if (id != FIRST_LATER_KIND && id != FIRST_LATER_KIND + 8) continue;
    quilmar::game::Camera::GetInstance()->SetDungeonPos(*tenants[i]);
    Play(20);
    KeepShot("facilities-town-" + std::to_string(id));
  }
}

// A rank's four terms can all be met: the facility that one asks for is sold by then, a
// tournament belongs to a rival; and each rank-up but the last gives a land meeting, which buys a
// step of land once it is held.
TEST_F(FacilitiesPlayTest, EveryRankAsksForWhatCanBeHadByThen) {
  const auto& ranks = hub->rankUpTermData_;
  ASSERT_EQ(ranks.Length(), RankUpTermData::RANK_MAX);
  for (int rank = 0; rank < RankUpTermData::RANK_MAX; rank++) {
    const Ptr<RankUpTermData> row = RankUpTermData::Get_rankUpTerm(rank);
    ASSERT_TRUE(row) << rank;
    ASSERT_EQ(row->terms_.Length(), RankUpTermData::TERM_NUM) << rank;
    for (int i = 0; i < RankUpTermData::TERM_NUM; i++) {
      const int value = row->termValues_[i];
      switch (row->terms_[i]) {
        case RankUpTermData::TERMTYPE_TENANT: {
          const TenantData& kind = *hub->tenantData_[value];
          EXPECT_TRUE(kind.Check(TenantData::FLAG_BUILDABLE)) << rank;
          EXPECT_GE(kind.sellTownRank_, 0) << rank;
          EXPECT_LE(kind.sellTownRank_, rank) << rank;
          break;
        }
        case RankUpTermData::TERMTYPE_TOURNAMENT:
          EXPECT_TRUE(hub->organizationData_[value]) << rank;
          break;
        default:
          EXPECT_GE(row->terms_[i], 0);
          EXPECT_LT(row->terms_[i], RankUpTermData::TERMTYPE_MAX);
          EXPECT_GT(value, 0) << rank;
      }
    }
  }
  // The land meetings that the rank-ups give add up to the town's steps of growth.
  int meetings = 0;
  for (const auto& row : ranks) {
    for (const auto* script : {&row->execsScript_, &row->execsScript2_}) {
      for (int i = 0; *script && i < script->Length(); i++) {
        const Array<int>& line = (*script)[i];
        meetings += line.Length() >= 3 &&
                    line[0] == quilmar::data::EventData::SCR_BONUSGET_NORMAL &&
                    line[1] == GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY &&
                    hub->clubActivityData_[line[2]] == ClubActivityData::data_extend;
      }
    }
  }
  EXPECT_EQ(meetings, 4);

  // The first rank-up's gift puts the land meeting among the events that can be held.
  StartGame();
  Settle();
  ASSERT_EQ(State().Get_extend_getNum(), 0);
  hub->ExecuteScript(ranks[0]->execsScript2_, 0, "Iron Harbour\t1", nullptr, 0);
  Settle();
  EXPECT_EQ(State().Get_extend_getNum(), 1);
  Vector<Ptr<ClubActivityData>> offered;
  quilmar::game::Offers::Create_clubActivityList(offered);
  bool meeting = false;
  for (int i = 0; i < offered.Size(); i++) meeting |= offered[i] == ClubActivityData::data_extend;
  EXPECT_TRUE(meeting);

  // As the promotion's name spreads, each area opens in turn and its first visitors walk in.
  const auto& areas = hub->surroundAreaData_;
  ASSERT_EQ(areas.Length(), 5);
  State().townPopuarPoint_ = 5000;
  for (int frame = 0; frame < 400 && IsTop(AppData::FORMID_GAME); frame++) Play(1);
  Play(40);
  KeepShot("area-visitors");
  Settle();
  for (int i = 0; i < areas.Length(); i++) {
    if (areas[i]->state_ == 0) {
      Play(100);
      Settle();
    }
  }
  for (int i = 0; i < areas.Length(); i++) EXPECT_EQ(areas[i]->state_, 1) << i;
}

// A bench press put down where the register's customer stands: the customer's place goes round to
// a free side of the register, so the visitor who pays stands beside it and not inside the bench;
// with the bench gone the place is where it was.
TEST_F(FacilitiesPlayTest, AFacilityBuiltOnAUsersPlaceSendsTheUserRoundToAFreeSide) {
  using quilmar::game::Camera;
  StartGame();
  Settle();
  const Ref<quilmar::game::Tenant> shop = test::FirstTenantOfKind(TenantData::WTYPE1_REGI);
  ASSERT_TRUE(shop) << "the new game has no register";
  const int bench = FirstKind([](const TenantData& k) { return k.name_.Utf8() == "Bench Press"; });
  ASSERT_GE(bench, 0);
  const auto tileOf = [](const Camera::Vector3D& g) {
    FixedArray<int, 2> address{};
    Camera::ConvertGlobalToAddress(g, address);
    return address;
  };
  const auto spots = [&] {
    std::vector<FixedArray<int, 2>> tiles;
    for (int i = 0; i < shop->nodeList_.Size(); i++)
      tiles.push_back(tileOf(shop->nodeList_[i]->pos_));
    return tiles;
  };
  const std::vector<FixedArray<int, 2>> before = spots();
  // The first of its users' places off its own tile that takes the bench.
  FixedArray<int, 2> at{-1, -1};
  int moved = -1;
  for (int i = 0; i < static_cast<int>(before.size()) && moved < 0; i++) {
    if (before[i] == shop->baseAddress_) continue;
    TenantData::tenantBuildRotate = 0;
    if (!GameForm::Ch_buildAll(before[i][0], before[i][1], TenantData::TBMODE_B_TENANT,
                               hub->tenantData_[bench].get(), false)) {
      continue;
    }
    at = before[i];
    moved = i;
  }
  ASSERT_GE(moved, 0) << "no user's place of the register is free to build on";
  ASSERT_TRUE(TenantData::Build(at, bench, 0, true, true));
  Map::Proc_updateMapchip("test", true);
  const std::vector<FixedArray<int, 2>> after = spots();
  const auto& grid = hub->mapchip_;
  for (int i = 0; i < static_cast<int>(after.size()); i++) {
    const FixedArray<int, 2> tile = after[i];
    const auto standing = grid[tile[1]][tile[0]]->tenant_;
    EXPECT_TRUE(!standing || standing == shop) << "place " << i << " lies in another facility";
    EXPECT_LE(std::abs(tile[0] - shop->baseAddress_[0]) + std::abs(tile[1] - shop->baseAddress_[1]),
              1)
        << "place " << i << " left the register";
    EXPECT_FALSE(shop->nodeList_[i]->passList_.IsEmpty()) << "place " << i << " joins no way";
    if (i != moved) {
      EXPECT_EQ(tile, before[i]) << "place " << i << " moved";
    }
  }
  EXPECT_NE(after[moved], at);
  // A visitor sent to pay stands at the new place, clear of the bench.
  ASSERT_TRUE(SentOnesUse(shop->tenantDataId_, true)) << "no visitor used the register";
  for (int i = 0; i < shop->tenantUserList_.Size(); i++) {
    EXPECT_NE(tileOf(shop->tenantUserList_[i]->shadowPos_), at) << "a user stands in the bench";
  }
  Camera::Vector3D centre;
  Camera::ConvertAddressToGlobal_center(at[0], at[1], centre);
  Camera::Set_centerGlobal(centre);
  for (int i = 0; i < 3; i++) host.Step();
  KeepShot("register-user-beside-a-bench");
  // The bench removed, the place is the register's own again.
  TenantData::Destruct_tenant(at, false);
  Map::Proc_updateMapchip("test", true);
  EXPECT_EQ(spots(), before);
}

}  // namespace

// Ground that a facility stands on is taken: no kind, at any rotation, may be placed with a cell
// of its outline on a cell of a standing facility, however the outline meets it.
TEST_F(FacilitiesPlayTest, NoOutlinePlacedOverAStandingFacility) {
  StartGame();
  Settle();
  const auto& kinds = hub->tenantData_;
  const int before = State().tenantList_.Size();
  // Built by the player beside those the town starts with, and kept in a save and loaded again.
  for (const char* name : {"Bench Press", "Bench Press", "Goods Shelf", "Dorm Room"}) {
    for (int id = 0; id < kinds.Length(); id++) {
      if (kinds[id]->name_.Utf8() != name) continue;
      FixedArray<int, 2> at{};
      ASSERT_TRUE(FreeCell(*kinds[id], at)) << name;
      hub->Add_money(kinds[id]->Get_buildCost(), 0);
      TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
      TenantData::Set_buildTenantDataId(id);
      hub->frmGame_->Proc_build(at, 0);
      SettleTown();
    }
  }
  hub->OnSaveGame(false);
  hub->LoadGame(0, false);
  TakeLoggedErrors();
  Settle();
  ASSERT_EQ(State().tenantList_.Size(), before + 4);
  const auto& grid = hub->mapchip_;
  const auto taken = [&](int x, int y) {
    return y >= 0 && y < grid.Length() && x >= 0 && x < grid[y].Length() && grid[y][x]->tenant_;
  };
  int tried = 0;
  for (int id = 0; id < kinds.Length(); id++) {
    const TenantData& kind = *kinds[id];
    if (!kind.Check(TenantData::FLAG_BUILDABLE)) continue;
    for (int rotate = 0; rotate < 4; rotate++) {
      TenantData::tenantBuildRotate = rotate;
      const auto& outline = TenantData::SETMAPCHIP_ADDRESS(kind.mapchipPattern_, rotate);
      for (int y = 0; y < Map::MAPCHIP_HNUM; y++) {
        for (int x = 0; x < Map::MAPCHIP_WNUM; x++) {
          if (!GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, &kind, false)) continue;
          tried++;
          for (int i = 0; i < outline.Length(); i++) {
            EXPECT_FALSE(taken(x + outline[i].x, y + outline[i].y))
                << kind.name_.Utf8() << " turned " << rotate << " at " << x << "," << y;
          }
        }
      }
    }
  }
  TenantData::tenantBuildRotate = 0;
  EXPECT_GT(tried, 0);
}

// What is being placed stands among the town as it will once built: a facility in front of one of
// its cells covers its picture there, so that it never seems to lie over its neighbours.
TEST_F(FacilitiesPlayTest, APlacedFacilitysPictureStaysBehindWhatStandsInFrontOfIt) {
  StartGame();
  Settle();
  const auto& kinds = hub->tenantData_;
  const int room = FirstKind([](const TenantData& k) { return k.Is_data_myRoom(); });
  ASSERT_GE(room, 0);
  const TenantData& kind = *kinds[room];
  TenantData::tenantBuildRotate = kind.Get_defaultDispDirect();
  // A free place for the room whose front cell has a facility in front of it, to its lower left.
  const auto& grid = hub->mapchip_;
  FixedArray<int, 2> at{-1, -1};
  for (int y = 1; y < Map::MAPCHIP_HNUM && at[0] < 0; y++) {
    for (int x = 0; x < Map::MAPCHIP_WNUM && at[0] < 0; x++) {
      if (y - 1 < grid.Length() && x < grid[y - 1].Length() && grid[y - 1][x]->tenant_ &&
          GameForm::Ch_buildAll(x, y, TenantData::TBMODE_B_TENANT, &kind, false)) {
        at = {x, y};
      }
    }
  }
  ASSERT_GE(at[0], 0) << "no free place before a facility";
  const Ref<quilmar::game::Tenant> neighbour = grid[at[1] - 1][at[0]]->tenant_;
  TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
  TenantData::tenantBuildId = room;
  hub->frmGame_->ChangeState(GameForm::STATE_BUILD);
  quilmar::game::Camera::Vector3D centre;
  quilmar::game::Camera::ConvertAddressToGlobal_center(at[0], at[1], centre);
  quilmar::game::Camera::Set_centerGlobal(centre);
  GameForm& town = *hub->frmGame_;
  // The preview blinks: shown while the state's count is below 10 of every 20. The cell's own
  // mark pulses with the screen's frame count, which each picture starts alike.
  const int frame = town.frame_;
  const auto screen = [&](bool shown) {
    town.blinkCnt_ = 0;
    town.stateCnt_ = shown ? -1 : 9;
    town.frame_ = frame;
    host.Step();
    return Screen();
  };
  for (int i = 0; i < 3; i++) host.Step();
  ASSERT_EQ(quilmar::game::Camera::camera_address[0], at[0]);
  ASSERT_EQ(quilmar::game::Camera::camera_address[1], at[1]);
  const platform::Bitmap hidden = screen(false);
  const platform::Bitmap shown = screen(true);
  KeepShot("placing-before-a-facility");
  TenantData::Destruct_tenant(neighbour->baseAddress_, false);
  hub->frmGame_->Set_allDraw(2);
  for (int i = 0; i < 3; i++) host.Step();
  const platform::Bitmap without = screen(false);
  int neighbours = 0, covered = 0;
  for (int y = 0; y < hidden.height; y++) {
    for (int x = 0; x < hidden.width; x++) {
      if (hidden.At(x, y) == without.At(x, y)) continue;
      neighbours++;
      covered += hidden.At(x, y) != shown.At(x, y);
    }
  }
  ASSERT_GT(neighbours, 0) << "the facility in front was not drawn";
  EXPECT_EQ(covered, 0) << "of " << neighbours << " pixels of "
                        << neighbour->Get_tenantData()->name_.Utf8();
}

// A place just behind a facility, whose picture the facility in front rises over, shows that it
// lies behind: nothing of its marks, not even the pulse growing out of the chosen cell, is drawn
// over the facility in front, wherever that stands before it, whether a facility is placed there,
// the one to move is looked for there, a path starts there or the removal cursor stands there.
TEST_F(FacilitiesPlayTest, NothingOfAPlaceBehindAFacilityIsDrawnOverIt) {
  StartGame();
  Settle();
  const auto& kinds = hub->tenantData_;
  const int bar = FirstKind([](const TenantData& k) { return k.name_.Utf8() == "Pull-up Bar"; });
  ASSERT_GE(bar, 0);
  const int path = FirstKind([](const TenantData& k) { return k.name_.Utf8() == "Path"; });
  ASSERT_GE(path, 0);
  const auto& grid = hub->mapchip_;
  GameForm& town = *hub->frmGame_;
  struct Front {
    const char* side;
    int dx, dy;
  };
  // The bar placed in two turns, the cell of a facility to move, and the start of a path.
  struct Way {
    const char* name;
    int mode, id, rotate;
  };
  // Where the register stands from the place: to its lower left, its lower right, right below.
  for (const Front front :
       {Front{"lower left", 0, -1}, Front{"lower right", 1, 0}, Front{"below", 1, -1}}) {
    for (const Way way : {Way{"bar", TenantData::TBMODE_B_TENANT, bar, 0},
                          Way{"bar", TenantData::TBMODE_B_TENANT, bar, 2},
                          Way{"move", TenantData::TBMODE_M_TENANT1, -1, 0},
                          Way{"path", TenantData::TBMODE_B_ROAD1, path, 0},
                          Way{"remove", TenantData::TBMODE_D_TENANT, -1, 0}}) {
      const int rotate = way.rotate;
      const Ref<quilmar::game::Tenant> shop = test::FirstTenantOfKind(TenantData::WTYPE1_REGI);
      ASSERT_TRUE(shop) << "the new game has no register";
      const FixedArray<int, 2> base = shop->baseAddress_;
      const FixedArray<int, 2> at{base[0] - front.dx, base[1] - front.dy};
      TenantData::tenantBuildRotate = rotate;
      ASSERT_TRUE(way.id < 0 ||
                  GameForm::Ch_buildAll(at[0], at[1], way.mode, kinds[way.id].get(), false))
          << front.side;
      TenantData::ChangeTBMode(way.mode);
      TenantData::tenantBuildId = way.id;
      town.ChangeState(GameForm::STATE_BUILD);
      quilmar::game::Camera::Vector3D centre;
      quilmar::game::Camera::ConvertAddressToGlobal_center(at[0], at[1], centre);
      quilmar::game::Camera::Set_centerGlobal(centre);
      for (int i = 0; i < 3; i++) host.Step();
      ASSERT_EQ(quilmar::game::Camera::camera_address, at) << front.side;
      // The picture's blink in its hidden half, the pulse at its strongest (frame 6) and at its
      // faintest (frame 5).
      const auto screen = [&](int frame) {
        town.blinkCnt_ = 0;
        town.stateCnt_ = 9;
        town.frame_ = frame;
        host.Step();
        return Screen();
      };
      // The same with no marks at all: a facility moved to a place, with none chosen.
      const auto unmarked = [&] {
        TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
        TenantData::tenantBuildId = -1;
        const platform::Bitmap shot = screen(6);
        TenantData::tenantBuildMode = way.mode;
        TenantData::tenantBuildId = way.id;
        return shot;
      };
      const platform::Bitmap strong = screen(6);
      const platform::Bitmap faint = screen(5);
      const platform::Bitmap plain = unmarked();
      KeepShot(std::string("place-behind-register-") + way.name + "-" + std::to_string(front.dx) +
               std::to_string(-front.dy) + "-" + std::to_string(rotate));
      const int id = shop->tenantDataId_, turned = shop->Get_rotate();
      TenantData::Destruct_tenant(base, false);
      town.Set_allDraw(2);
      for (int i = 0; i < 3; i++) host.Step();
      const platform::Bitmap without = screen(6);
      const platform::Bitmap bare = unmarked();
      // Of the register's pixels, those the pulse changes and those the marks are drawn over; a
      // facility being placed shows the way it faces by an arrow over everything, as the buttons.
      const bool arrow = way.mode == TenantData::TBMODE_B_TENANT;
      int pixels = 0, over = 0;
      for (int y = 0; y < strong.height; y++) {
        for (int x = 0; x < strong.width; x++) {
          if (plain.At(x, y) == bare.At(x, y)) continue;
          pixels++;
          over += !(strong.At(x, y) == faint.At(x, y)) ||
                  (!arrow && !(strong.At(x, y) == plain.At(x, y)));
        }
      }
      ASSERT_GT(pixels, 0) << front.side << ": the register was not drawn";
      EXPECT_EQ(over, 0) << way.name << " " << front.side << ", turn " << rotate
                         << ": of the register's " << pixels << " pixels";
      // The register again, as the town had it.
      TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
      TenantData::Build(base, id, turned, true, true);
      ASSERT_TRUE(grid[base[1]][base[0]]->tenant_);
      town.ChangeState(GameForm::STATE_MAIN);
      town.Set_allDraw(2);
      for (int i = 0; i < 3; i++) host.Step();
    }
  }
  TenantData::tenantBuildRotate = 0;
}

// A shower room may be built right in front of a bench press and hide it whole. With the build
// cursor on the bench, looking for what to move, its outline on the floor shows over the shower
// room, so that the bench is still found.
TEST_F(FacilitiesPlayTest, TheBuildCursorsFacilityIsOutlinedOverWhatStandsInFrontOfIt) {
  StartGame();
  Settle();
  for (const auto* list : {&hub->charaList_, &hub->guestList_}) {
    for (int i = 0; i < list->Size(); i++) {
      (*list)[i]->On_gameFlag(quilmar::game::Character2::GAMEFLAG_NOTDISP);
    }
  }
  const Ref<quilmar::game::Tenant> bench = test::FirstTenant(
      [](const TenantData& kind) { return &kind == TenantData::data_benchPress.get(); });
  ASSERT_TRUE(bench) << "a new town has no bench press";
  const FixedArray<int, 2> at = bench->baseAddress_;
  // The cell right below it on the screen, or else to its lower left or lower right.
  const TenantData& shower = *TenantData::data_showerRoom;
  FixedArray<int, 2> front{-1, -1};
  for (const FixedArray<int, 2> d : {FixedArray<int, 2>{1, -1}, {0, -1}, {1, 0}}) {
    if (front[0] < 0 && GameForm::Ch_buildAll(at[0] + d[0], at[1] + d[1],
                                              TenantData::TBMODE_B_TENANT, &shower, false)) {
      front = {at[0] + d[0], at[1] + d[1]};
    }
  }
  ASSERT_GE(front[0], 0) << "no free cell in front of the bench press";
  TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
  ASSERT_TRUE(TenantData::Build(front, shower.id_, 0, true, true));
  GameForm& town = *hub->frmGame_;
  TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
  TenantData::tenantBuildId = TenantData::TENANTMOVE_TENANTID;
  town.ChangeState(GameForm::STATE_BUILD);
  town.SetScale(100);
  quilmar::game::Camera::Vector3D centre;
  quilmar::game::Camera::ConvertAddressToGlobal_center(at[0], at[1], centre);
  quilmar::game::Camera::Set_centerGlobal(centre);
  const int frame = town.frame_;
  const auto screen = [&] {
    town.frame_ = frame;
    town.stateCnt_ = 0;
    GameForm::Set_allDraw(2);
    for (int i = 0; i < 3; i++) host.Step();
    return Screen();
  };
  const platform::Bitmap chosen = screen();
  ASSERT_EQ(quilmar::game::Camera::camera_address[0], at[0]);
  ASSERT_EQ(quilmar::game::Camera::camera_address[1], at[1]);
  KeepShot("outline-behind-a-shower-room");
  // The bench gone, the cursor on its empty cell; then the shower room gone too.
  TenantData::Destruct_tenant(at, false);
  const platform::Bitmap empty = screen();
  TenantData::Destruct_tenant(front, false);
  const platform::Bitmap bare = screen();
  const auto [showerPixels, outlined] = DrawnAndMarked(empty, bare, chosen);
  ASSERT_GT(showerPixels, 0) << "the shower room was not drawn";
  EXPECT_GT(outlined, 20) << "of the shower room's " << showerPixels << " pixels";
}

// The removal cursor on a facility shows its cross over that facility, not under its picture.
TEST_F(FacilitiesPlayTest, TheRemovalCrossLiesOverTheFacilityToRemove) {
  StartGame();
  Settle();
  const Ref<quilmar::game::Tenant> shop = test::FirstTenantOfKind(TenantData::WTYPE1_REGI);
  ASSERT_TRUE(shop) << "the new game has no register";
  const FixedArray<int, 2> base = shop->baseAddress_;
  GameForm& town = *hub->frmGame_;
  TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT);
  TenantData::tenantBuildId = -1;
  town.ChangeState(GameForm::STATE_BUILD);
  quilmar::game::Camera::Vector3D centre;
  quilmar::game::Camera::ConvertAddressToGlobal_center(base[0], base[1], centre);
  quilmar::game::Camera::Set_centerGlobal(centre);
  for (int i = 0; i < 3; i++) host.Step();
  const int frame = town.frame_;
  const auto screen = [&](int mode) {
    TenantData::tenantBuildMode = mode;
    town.stateCnt_ = 0;
    town.frame_ = frame;
    host.Step();
    return Screen();
  };
  const platform::Bitmap marked = screen(TenantData::TBMODE_D_TENANT);
  KeepShot("removal-cross-on-register");
  const platform::Bitmap plain = screen(TenantData::TBMODE_M_TENANT2);
  const int id = shop->tenantDataId_, turned = shop->Get_rotate();
  TenantData::Destruct_tenant(base, false);
  town.Set_allDraw(2);
  for (int i = 0; i < 3; i++) host.Step();
  const platform::Bitmap bare = screen(TenantData::TBMODE_M_TENANT2);
  const auto [pixels, crossed] = DrawnAndMarked(plain, bare, marked);
  TenantData::tenantBuildMode = TenantData::TBMODE_M_TENANT2;
  TenantData::Build(base, id, turned, true, true);
  ASSERT_GT(pixels, 0) << "the register was not drawn";
  EXPECT_GT(crossed, pixels / 10) << "of the register's " << pixels << " pixels";
}
