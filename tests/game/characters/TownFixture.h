#pragma once

#include <initializer_list>

#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/story/FukidashiData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"
#include "tests/game/data/RowsFixture.h"

namespace test {

// A small town: a grid of tiles, the practice area a rectangle of it, facilities of rows made in
// the test, and persons that live in the hub's lists.
class TownTest : public RowsTest {
 protected:
  using Character2 = quilmar::game::Character2;
  using Map = quilmar::game::Map;
  using Mapchip = quilmar::game::Mapchip;
  using Node = quilmar::game::Node;
  using Tenant = quilmar::game::Tenant;
  using TenantData = quilmar::data::TenantData;
  using UserData = quilmar::game::UserData;

  static constexpr int ROW_PLAIN = 0;
  static constexpr int ROW_PRACTICE = 1;

  explicit TownTest(const platform::HeadlessOptions& options = {}) : RowsTest(options) {
    LoadPeople({PersonRow(0), PersonRow(1)});
    Character2::Setting();
    Tenant::Setting();
    hub.udat_ = UserData::GetInstance();
    auto plain = MakeRef<quilmar::data::MapchipData>();
    auto practice = MakeRef<quilmar::data::MapchipData>();
    practice->id_ = ROW_PRACTICE;
    practice->flag_ = quilmar::data::MapchipData::FLAG_INPRACTICE;
    hub.mapchipData_ = decltype(hub.mapchipData_){plain, practice};
    hub.tenantData_ = decltype(hub.tenantData_)(0);
    // Sprite sets 0 walk, 1 cheer, 2 sit, 3 hand, each of two 10-frame steps.
    using quilmar::data::CharaSebSetData;
    hub.charaSebSetData_ = decltype(hub.charaSebSetData_)(4);
    for (int id = 0; id < 4; id++) {
      auto set = MakeRef<CharaSebSetData>();
      set->id_ = id;
      set->animeFrame_ = Array<int>{10, 20};
      hub.charaSebSetData_[id] = set;
    }
    CharaSebSetData::data_walk = hub.charaSebSetData_[0];
    CharaSebSetData::data_cheer = hub.charaSebSetData_[1];
    CharaSebSetData::data_sit = hub.charaSebSetData_[2];
    CharaSebSetData::data_hand = hub.charaSebSetData_[3];
    // Balloon rows 0 to 38, never shown unless forced: 30 frames after 5 more, two texts each.
    hub.charaFukidashiData_ = decltype(hub.charaFukidashiData_)(39);
    for (int id = 0; id < 39; id++) {
      auto row = MakeRef<quilmar::data::CharaFukidashiData>();
      row->id_ = id;
      row->dispTime_ = 30;
      row->wait_ = 5;
      row->comment_dataId_ = Array<int>{0, 1};
      hub.charaFukidashiData_[id] = row;
    }
    state.tenantList_.Clear();
    state.timeDay_[UserData::TIMEDAY_NOW] = Array<int>(UserData::TIMEDAY2_MAX);
    state.timeDay_[UserData::TIMEDAY_OLD] = Array<int>(UserData::TIMEDAY2_MAX);
    SetClock(10 * 60);
  }

  ~TownTest() override {
    // Facilities and persons hold each other; cut that before they go.
    for (int i = 0; i < state.tenantList_.Size(); i++) {
      const Ref<Tenant> tenant = state.tenantList_[i];
      tenant->roleCharaList_.Clear();
      tenant->tenantUserList_.Clear();
      tenant->orderPlayerList_.Clear();
      tenant->Set_go_useChara(nullptr);
    }
    for (const auto* list : {&hub.charaList_, &hub.guestList_}) {
      for (int i = 0; i < list->Size(); i++) (*list)[i]->Dispose();
    }
    if (hub.mapchip_) {
      for (const auto& row : hub.mapchip_) {
        for (const auto& tile : row) tile->tenant_ = nullptr;
      }
    }
    state.tenantList_.Clear();
    Map::MAPCHIP_WNUM = 0;
    Map::MAPCHIP_HNUM = 0;
    Map::autoDoorList_.Clear();
    using quilmar::data::CharaSebSetData;
    CharaSebSetData::data_walk = nullptr;
    CharaSebSetData::data_cheer = nullptr;
    CharaSebSetData::data_sit = nullptr;
    CharaSebSetData::data_hand = nullptr;
    TenantData::data_cookTable = nullptr;
    TenantData::data_regi = nullptr;
    TenantData::data_table = nullptr;
    TenantData::data_shelf = nullptr;
  }

  // A w x h town whose tiles in columns x0..x1 and rows y0..y1 are practice ground; every tile
  // is plain walkable ground.
  void MakeTown(int w, int h, int x0, int y0, int x1, int y1) {
    Map::MAPCHIP_WNUM = w;
    Map::MAPCHIP_HNUM = h;
    hub.mapchip_ = Array<Array<Ref<Mapchip>>>(h);
    for (int y = 0; y < h; y++) {
      hub.mapchip_[y] = Array<Ref<Mapchip>>(w);
      for (int x = 0; x < w; x++) {
        const Ref<Mapchip> tile = MakeRef<Mapchip>(x, y);
        const bool practice = x0 <= x && x <= x1 && y0 <= y && y <= y1;
        tile->mapchipDataId_[Mapchip::DATALAYER_GROUND] = practice ? ROW_PRACTICE : ROW_PLAIN;
        tile->Change_routeState(Mapchip::ROUTESTATE_PLAIN);
        tile->Change_state(Mapchip::STATE_PLAIN);
        hub.mapchip_[y][x] = tile;
      }
    }
    hub.map_ = MakeRef<Map>();
  }

  Ref<Mapchip> Tile(int x, int y) { return hub.mapchip_[y][x]; }

  // A facility row; the test sets what it needs.
  Ref<TenantData> Row(int role = TenantData::ROLE_TENANT, int spProc = 0) {
    auto row = MakeRef<TenantData>();
    row->id_ = hub.tenantData_.Length();
    row->role_ = role;
    row->spProcType_ = spProc;
    Array<Ref<TenantData>> rows(row->id_ + 1);
    for (int i = 0; i < row->id_; i++) rows[i] = hub.tenantData_[i];
    rows[row->id_] = row;
    hub.tenantData_ = rows;
    return row;
  }

  // A facility of the row standing on the given tiles, the first its base, open and listed.
  Ref<Tenant> Build(const Ref<TenantData>& row, std::initializer_list<FixedArray<int, 2>> tiles) {
    const Ref<Tenant> tenant = MakeRef<Tenant>();
    tenant->tenantDataId_ = row->id_;
    tenant->Set_objId(state.tenantList_.Size());
    tenant->state_ = Tenant::STATE_NORMAL;
    tenant->mapchips_ = Array<Ptr<quilmar::game::Mapchip>>(static_cast<int>(tiles.size()));
    int i = 0;
    for (const auto& at : tiles) {
      const Ref<Mapchip> tile = Tile(at[0], at[1]);
      tile->tenant_ = tenant;
      tenant->mapchips_[i++] = tile;
    }
    tenant->baseAddress_ = *tiles.begin();
    state.tenantList_.Add(tenant);
    return tenant;
  }

  // An own person (type 0) or guest (type 1) of the hub's lists, standing at the tile's centre.
  Ref<Character2> Person(int objType, int x, int y) {
    const Ref<Character2> person = Character2::Generate_chara(objType, 0, 0);
    Place(*person, x, y);
    return person;
  }

  static void Place(Character2& person, int x, int y) {
    person.pos_.Set(static_cast<float>(x * 100 + 50), 0, static_cast<float>(y * 100 + 50));
    person.address_ = {x, y};
  }

  void SetClock(int minute) {
    state.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = minute;
    state.timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE] = minute;
  }

  static std::vector<int> Codes(const Character2& person) {
    std::vector<int> codes;
    for (int i = 0; i < person.script_.Size(); i++) codes.push_back(person.script_[i][0]);
    return codes;
  }
};

}  // namespace test
