/*
 * Carries out the town's building tools: placing facilities and roads, removing them, moving them,
 * and drawing the previews, prices and help texts that go with them. The tool's mode, facility id,
 * rotation and first corner are static and shared by these methods. An area action takes two
 * steps: a first-select call stores one corner, then the build, removal or preview call combines
 * it with the end address. Area calls gather the fitting tiles before changing them, and refresh
 * the map once at the end rather than per tile.
 */
#include "Rows.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"

namespace quilmar::data {

using pivra::morla::util::Language;
using pivra::morla::util::StringUtil;

// Indexed directly by tenantBuildMode, so the order of the texts has to follow the TBMODE values.
const FixedArray<const char*, TenantData::TBMODE_MAX> TenantData::TBMODE_HELPMSGS{
    "どこに建てますか",     "どこまで建てますか", "どこから設置しますか",
    "どこまで設置しますか", "どこを撤去しますか", "どこから撤去しますか",
    "どこまで撤去しますか", "どれを移動しますか", "どこに移動しますか"};

int TenantData::tenantBuildMode = TBMODE_B_TENANT;
// -1 stands for no facility chosen; Get_buildTenantData then returns nullptr.
int TenantData::tenantBuildId = -1;
int TenantData::tenantBuildRotate = 0;
FixedArray<int, 2> TenantData::firstSelectAddress{};
int TenantData::firstSelectLayer = 0;
String TenantData::tbmode_helpMsg = "";
int TenantData::tbmode_helpMsgCnt = 0;
bool TenantData::tbmode_helpMsgReport = false;
int TenantData::RD_AREACOST = 0;
// Carries a facility's values from ProcMoveTenant1 to ProcMoveTenant2.
Ref<game::Tenant> TenantData::copyMoveTenant;
FixedArray<int, 2> TenantData::tenant_baseAddress{};
// The tiles picked by the latest area build or removal; each such call starts it afresh.
Vector<FixedArray<int, 2>> TenantData::buildRoadMapchipList;

namespace {

constexpr int SEB_BUILD_ROAD = 175;
constexpr int SEB_BUILD_ARROW = 221;
constexpr int ROOM_DECORATION_IMG = 500;
constexpr int ROOM_DECORATION_DRAWTYPE = 26;

Ptr<game::Mapchip> TileAt(int x, int y) {
  const Ref<game::Map>& map = main::AppData::GetInstance()->map_;
  return map ? map->Get_mapchip(x, y) : nullptr;
}

// The camera position of a tile's screen position.
FixedArray<int, 2> TileCameraPos(int x, int y) {
  FixedArray<int, 2> camera{};
  // The test guards the table lookup below, which is indexed by row first. A tile off the map
  // gives the position {0, 0}.
  if (game::Map::Is_inMap(x, y))
    game::Camera::ConvertScreenToCamera(game::Map::MAPCHIP_SPOS[y][x], camera);
  return camera;
}

// What a moved facility carries to its new place, in this order.
void CopyMoveValues(const game::Tenant& src, game::Tenant& dst) {
  // baseAddress_ and mapchips_ are not among the values, so dst keeps the place and the tiles it
  // was built with.
  dst.paramI_[game::Tenant::PARAMI_OBJID] = src.paramI_[game::Tenant::PARAMI_OBJID];
  dst.tenantObjId_ = src.tenantObjId_;
  dst.tenantDataId_ = src.tenantDataId_;
  dst.state_ = src.state_;
  dst.stateCnt_ = src.stateCnt_;
  dst.build_townPopular = src.build_townPopular;
  dst.paramI_[game::Tenant::PARAMI_ROTATE] = src.paramI_[game::Tenant::PARAMI_ROTATE];
  dst.records_ = src.records_;
  dst.strenBonusData = src.strenBonusData;
  dst.paramI_ = src.paramI_;
  dst.bonusI_ = src.bonusI_;
}

}  // namespace

void TenantData::Reset_buildMode() {
  tenantBuildMode = TBMODE_B_TENANT;
  tenantBuildId = -1;
  tenantBuildRotate = 0;
  firstSelectAddress = {};
  firstSelectLayer = 0;
  tbmode_helpMsg = "";
  tbmode_helpMsgCnt = 0;
  tbmode_helpMsgReport = false;
  // Negative coordinates name no tile, whereas {0, 0} would be a real address.
  tbmode_quietAddress = {-1, -1};
  RD_AREACOST = 0;
  copyMoveTenant = nullptr;
  tenant_baseAddress = {};
  buildRoadMapchipList = Vector<FixedArray<int, 2>>();
}

// The corners may come in either order and both are included. With the first at {5, 2} and the end
// at {3, 3}, x runs 3 to 5 and y 2 to 3, giving six addresses row by row from {3, 2}. Addresses
// are not tested against the map here, so callers look up the tile themselves.
Vector<FixedArray<int, 2>> TenantData::Get_areaAddressList(FixedArray<int, 2> address_end) {
  Vector<FixedArray<int, 2>> list;
  const int x0 = std::min(firstSelectAddress[0], address_end[0]);
  const int x1 = std::max(firstSelectAddress[0], address_end[0]);
  const int y0 = std::min(firstSelectAddress[1], address_end[1]);
  const int y1 = std::max(firstSelectAddress[1], address_end[1]);
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) list.AddElement({x, y});
  }
  return list;
}

// Expects a site that has already been checked: all cells of the pattern must lie on the map,
// because the tiles are used as they are found. The facility is linked to its tiles first, then
// listed, and only then given its node, option drawing and use positions.
Ref<game::Tenant> TenantData::Build(FixedArray<int, 2> address, int tenantDataId, int rotate,
                                    bool mapRefresh, bool processBuild) {
  const Ptr<TenantData> row = apdat_->tenantData_[tenantDataId];
  // A facility that cannot turn is set to 0 before the value is used, so the stored rotation, the
  // cell offsets and the tiles agree.
  if (tenantDataId >= 0 && !row->Check(FLAG_ROTATE)) rotate = 0;
  const Ref<game::Tenant> tenant = MakeRef<game::Tenant>();
  tenant->Init_param(tenantDataId, address);
  tenant->Set_rotate(rotate);
  const int pattern = row->mapchipPattern_;
  tenant->mapchips_ = Array<Ptr<game::Mapchip>>(SETMAPCHIP_SIZE[pattern]);
  if (processBuild) {
    // With a building animation the facility starts in STATE_BUILD and its popularity is not
    // granted here; without one it is granted at once.
    if (row->Check(FLAG_BUILDANIME)) {
      tenant->ChangeState(game::Tenant::STATE_BUILD);
    } else {
      Set_buildTownPopular(*tenant, *row);
    }
  }
  // Cell i, piece i of mapchipDataId_ and entry i of mapchips_ belong together, so the offset
  // table must not hold more cells than SETMAPCHIP_SIZE gives for the pattern.
  const Array<Offset>& cells = SETMAPCHIP_ADDRESS(pattern, rotate);
  for (int i = 0; i < cells.Length(); i++) {
    const Ptr<game::Mapchip> tile = TileAt(address[0] + cells[i].x, address[1] + cells[i].y);
    tile->Build_tenant(tenant, tenantDataId, row->mapchipDataId_[i], rotate);
    tenant->mapchips_[i] = tile;
  }
  udat_->tenantList_.AddElement(tenant);
  tenant->Create_node();
  tenant->Set_optionDraw_afterBuild();
  // The room assignment opens just for a room placed with the single building tool, not while a
  // map is loading, and not when no character lacks a room.
  if (row->Is_data_myRoom() && tenantBuildMode == TBMODE_B_TENANT && !game::Map::IS_LOADMAP_PROC &&
      CharacterData::Get_noneRoomCharaDataList().Size() > 0) {
    apdat_->ExecEvent(rows::EVENT_ROOM_BUILT, nullptr, nullptr, 0, -1, -1, -1);
    main::open::OpenRoomAssignment(tenant);
  }
  tenant->Set_usePosList();
  if (processBuild) Update_tenantAroundBonus(true, tenant);
  // Callers that place many facilities pass false and refresh once after the last.
  if (mapRefresh) game::Map::Proc_updateMapchip("", true);
  return tenant;
}

int TenantData::Build_multiTenant(FixedArray<int, 2> address_end, int tenantDataId, bool mapRefresh,
                                  bool /*isOutOK*/) {
  buildRoadMapchipList = Vector<FixedArray<int, 2>>();
  const Ptr<TenantData> row = apdat_->tenantData_[tenantDataId];
  const bool oneLine = row->IsSpProc(SPPROCTYPE_TENANT_BRIDGE);
  const Vector<FixedArray<int, 2>> area = Get_areaAddressList(address_end);
  for (int i = 0; i < area.Size(); i++) {
    const FixedArray<int, 2> at = area.ElementAt(i);
    // A bridge keeps to one line through the first tile. Rotation 0 or 2 holds x fixed: from {4,
    // 4} to {6, 8} the tiles {4, 4} to {4, 8} remain, five in all. Rotations 1 and 3 hold y fixed
    // instead.
    if (oneLine) {
      const bool alongY = tenantBuildRotate == 0 || tenantBuildRotate == 2;
      if (alongY ? at[0] != firstSelectAddress[0] : at[1] != firstSelectAddress[1]) continue;
    }
    const Ptr<game::Mapchip> tile = TileAt(at[0], at[1]);
    if (tile && tile->Is_buildTenantAble(tenantDataId, at[0], at[1])) {
      buildRoadMapchipList.AddElement(at);
    }
  }
  int built = 0;
  for (int i = 0; i < buildRoadMapchipList.Size(); i++) {
    const FixedArray<int, 2> at = buildRoadMapchipList.ElementAt(i);
    // Asked again right before each placement, since facilities placed earlier in this loop may
    // have changed the answer. Refused tiles are left out of the returned count.
    if (!game::TownBuild::Ch_build(at[0], at[1], tenantBuildMode, false)) continue;
    Build(at, tenantBuildId, tenantBuildRotate, false, true);
    built++;
  }
  if (mapRefresh) game::Map::Proc_updateMapchip("", true);
  return built;
}

// All tiles are tested before the first road is laid, so new pieces do not affect the tests of the
// rest of the area. The result is the number of tiles laid, 0 if none fitted.
int TenantData::Build_road(FixedArray<int, 2> address_end, int tenantDataId, bool mapRefresh,
                           bool /*isOutOK*/) {
  buildRoadMapchipList = Vector<FixedArray<int, 2>>();
  const Vector<FixedArray<int, 2>> area = Get_areaAddressList(address_end);
  for (int i = 0; i < area.Size(); i++) {
    const FixedArray<int, 2> at = area.ElementAt(i);
    const Ptr<game::Mapchip> tile = TileAt(at[0], at[1]);
    if (tile && tile->Is_buildRoadAble(tenantDataId, at[0], at[1])) {
      buildRoadMapchipList.AddElement(at);
    }
  }
  int laid = 0;
  for (int i = 0; i < buildRoadMapchipList.Size(); i++) {
    const FixedArray<int, 2> at = buildRoadMapchipList.ElementAt(i);
    TileAt(at[0], at[1])->Build_road(tenantDataId);
    laid++;
  }
  if (mapRefresh) game::Map::Proc_updateMapchip("", true);
  return laid;
}

void TenantData::Build_backGroundObj(FixedArray<int, 2> address, int tenantDataId, int rotate,
                                     bool mapRefresh, bool /*processBuild*/) {
  TileAt(address[0], address[1])->Build_backObj(tenantDataId, rotate);
  if (mapRefresh) game::Map::Proc_updateMapchip("", true);
}

// The address may be any tile of the facility, because each of its tiles leads to the same object.
// An empty tile or one off the map ends the call without a change.
void TenantData::Destruct_tenant(FixedArray<int, 2> address, bool effect) {
  const Ptr<game::Mapchip> tile = TileAt(address[0], address[1]);
  if (!tile || !tile->tenant_) return;
  // Held until the end: the facility leaves every list before its users are sent home.
  const Ref<game::Tenant> tenant = tile->tenant_;
  // Copied out now, so the place is still known once the facility is disposed of.
  tenant_baseAddress = tenant->baseAddress_;
  tenant->Destruct_passList();
  if (tenant->Get_tenantData()->Is_data_myRoom()) {
    // The link runs both ways, so both ends are cleared; otherwise the character would keep a room
    // that no longer stands.
    const Ptr<CharacterData> owner = tenant->Get_myRoomChara();
    if (owner) {
      owner->myRoom_ = nullptr;
      tenant->Set_myRoomChara(nullptr);
    }
  }
  for (int i = 0; i < tenant->mapchips_.Length(); i++) {
    if (tenant->mapchips_[i]) tenant->mapchips_[i]->Destruct_tenant(effect);
  }
  const auto& tenants = game::UserData::GetInstance()->tenantList_;
  tenants.RemoveElement(tenant);
  for (int i = 0; i < tenant->mapchips_.Length(); i++) {
    if (!tenant->mapchips_[i]) continue;
    const FixedArray<int, 2> tile = tenant->mapchips_[i]->address_;
    const FixedArray<int, 2> at{tile[0], tile[1]};
    // Also drops other list entries based on one of the freed tiles. Walking backwards keeps the
    // indexes still to be visited valid after a removal.
    for (int k = tenants.Size() - 1; k >= 0; k--) {
      if (tenants.ElementAt(k)->baseAddress_ == at) tenants.RemoveElementAt(k);
    }
  }
  game::Map::Proc_updateMapchip("", true);
  main::screens::RedrawTown(2);
  Update_tenantAroundBonus(effect, nullptr);
  // Comes after the tiles, the list and the bonuses are done with the facility, as the loops above
  // still read its mapchips_.
  tenant->Dispose();
  game::Map::Proc_fixBridgeRoute();
}

int TenantData::Destruct_road(FixedArray<int, 2> address_end, bool effect) {
  const Ptr<game::Mapchip> first = TileAt(firstSelectAddress[0], firstSelectAddress[1]);
  // Read before anything is cleared, because the first tile is usually part of the area and its
  // piece changes with the removal.
  const int kind = first ? first->Get_mapchipDataId(firstSelectLayer) : -1;
  buildRoadMapchipList = Vector<FixedArray<int, 2>>();
  const Vector<FixedArray<int, 2>> area = Get_areaAddressList(address_end);
  for (int i = 0; i < area.Size(); i++) {
    const FixedArray<int, 2> at = area.ElementAt(i);
    const Ptr<game::Mapchip> tile = TileAt(at[0], at[1]);
    // Tiles with another piece on the chosen layer stay, so dragging across mixed roads clears one
    // kind.
    if (tile && tile->Get_mapchipDataId(firstSelectLayer) == kind) {
      buildRoadMapchipList.AddElement(at);
    }
  }
  int cleared = 0;
  for (int i = 0; i < buildRoadMapchipList.Size(); i++) {
    const FixedArray<int, 2> at = buildRoadMapchipList.ElementAt(i);
    TileAt(at[0], at[1])->Destruct_road(effect);
    cleared++;
  }
  game::Map::Proc_updateMapchip("", true);
  return cleared;
}

// Picks tiles by the same test as Destruct_road, so the marked tiles and the price match what a
// removal of this area would take.
void TenantData::Draw_destructArea(Graphics& g, FixedArray<int, 2> address_end) {
  const Ptr<game::Mapchip> first = TileAt(firstSelectAddress[0], firstSelectAddress[1]);
  const int kind = first ? first->Get_mapchipDataId(firstSelectLayer) : -1;
  int n = 0;
  const Vector<FixedArray<int, 2>> area = Get_areaAddressList(address_end);
  for (int i = 0; i < area.Size(); i++) {
    const FixedArray<int, 2> at = area.ElementAt(i);
    const Ptr<game::Mapchip> tile = TileAt(at[0], at[1]);
    if (!tile || tile->Get_mapchipDataId(firstSelectLayer) != kind) continue;
    const FixedArray<int, 2> camera = TileCameraPos(at[0], at[1]);
    Draw_buildRoad(g, camera[0], camera[1]);
    n++;
  }
  // The selection effect takes the tile; the amount stands at the tile's camera position.
  main::screens::DrawBuildSelectEffect(g, address_end[0], address_end[1]);
  const FixedArray<int, 2> target = TileCameraPos(address_end[0], address_end[1]);
  // With the end tile off the map no price is drawn, and RD_AREACOST keeps its previous value.
  if (!game::Map::Is_inMap(address_end[0], address_end[1])) return;
  const int cost = n * DESTRUCT_AREA_COST;
  int style = 3;
  const Ptr<MapchipData> piece =
      kind >= 0 ? Ptr<MapchipData>(main::AppData::GetInstance()->mapchipData_[kind]) : nullptr;
  const Ptr<TenantData> owner = piece ? piece->Get_tenantData() : nullptr;
  // The other style appears only if the piece belongs to an SPPROCTYPE_EQUIP_TREE facility and the
  // money does not cover the cost; for other pieces the money is not looked at.
  if (owner && owner->IsSpProc(SPPROCTYPE_EQUIP_TREE) &&
      !game::UserData::GetInstance()->CheckPay_costType_value(game::UserData::COSTTYPE_MONEY, cost,
                                                              false, false, -1)) {
    style = 6;
  }
  main::AppData::GetInstance()->Draw_money2(g, target[0] + 30, target[1] + 34, cost, style, 2, 0);
  // Holds the price of the last area drawn, so a reader gets the current one only after this
  // method has run for that area.
  RD_AREACOST = cost;
}

void TenantData::BuildRoadFirstSelect(FixedArray<int, 2> address) { firstSelectAddress = address; }
void TenantData::MoveTenantFirstSelect(FixedArray<int, 2> address) { firstSelectAddress = address; }

// Address and layer are set together because the kind to remove is looked up from both.
void TenantData::DestructRoadFirstSelect(FixedArray<int, 2> address, int layer) {
  firstSelectAddress = address;
  firstSelectLayer = layer;
}

Ptr<TenantData> TenantData::Get_buildTenantData() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  if (tenantBuildId < 0 || tenantBuildId >= table.Length()) return nullptr;
  return table[tenantBuildId];
}

void TenantData::ProcMoveTenant1(game::Tenant& src) {
  copyMoveTenant = MakeRef<game::Tenant>();
  // Turning the source before the copy is what brings the newly chosen rotation along to the
  // target.
  src.Set_rotate(tenantBuildRotate);
  CopyMoveValues(src, *copyMoveTenant);
}

// Needs ProcMoveTenant1 to have run first, since it reads copyMoveTenant without a test. A
// facility without a room owner is finished after the copy.
void TenantData::ProcMoveTenant2(game::Tenant& dst) {
  CopyMoveValues(*copyMoveTenant, dst);
  const Ptr<CharacterData> owner = dst.Get_myRoomChara();
  if (!owner) return;
  // Points the character at the new facility; the old link would still lead to the one being left.
  owner->myRoom_ = RefTo(&dst);
  dst.Set_myRoomChara(owner);
  const int rotate = dst.Get_rotate();
  constexpr FixedArray<int, 3> DEPTH_ADD{2, 2, 5};
  for (int i = 0; i < 3; i++) {
    // Three decoration layers share one image, and each has its own group of four rotations:
    // rotation 1 uses sprites 1, 5 and 9.
    dst.Regist_optionDraw(i, i == 0, 0, 0, 2, DEPTH_ADD[i], ROOM_DECORATION_IMG,
                          ROOM_DECORATION_IMG, rotate + 4 * i, 255, ROOM_DECORATION_DRAWTYPE);
  }
}

// For TBMODE_D_ROAD2 the first tile has to be stored before this call, as the help text is built
// from it.
void TenantData::ChangeTBMode(int nextMode) {
  tenantBuildMode = nextMode;
  SetHelpMsgInit();
}

void TenantData::SetHelpMsgInit() {
  tbmode_helpMsg = TBMODE_HELPMSGS[tenantBuildMode];
  tbmode_helpMsgCnt = 0;
  tbmode_helpMsgReport = false;
  // The other modes are done with the plain text. This one tries to name the road being removed
  // and keeps the plain text if no tile or matching facility is found.
  if (tenantBuildMode != TBMODE_D_ROAD2) return;
  const Ptr<game::Mapchip> first = TileAt(firstSelectAddress[0], firstSelectAddress[1]);
  if (!first) return;
  const int kind = first->Get_mapchipDataId(firstSelectLayer);
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    const Ptr<MapchipData> base = table[i]->Get_buildBaseMapchipData();
    // Compares the first tile's piece with the facility's base piece; the first match in table
    // order supplies the name.
    if (!base || base->id_ != kind) continue;
    tbmode_helpMsg =
        StringUtil::Replace(Language::LT(TBMODE_HELPMSG_D_ROAD2_2), String("<0>"),
                            String(main::AppData::COLOR_TAG_BLUE) + table[i]->Get_name() + "</co>");
    return;
  }
}

// The text stays for HELPMSG_TIME calls of UpdateHelpMsg, after which the mode's own text returns.
void TenantData::SetHelpMsg(const String& helpMsg) {
  tbmode_helpMsg = helpMsg;
  tbmode_helpMsgCnt = HELPMSG_TIME;
  tbmode_helpMsgReport = false;
}

void TenantData::SetReportMsg(const String& helpMsg) {
  SetHelpMsg(helpMsg);
  // Set after SetHelpMsg, which clears the mark.
  tbmode_helpMsgReport = true;
}

void TenantData::UpdateHelpMsg() {
  // A count of 0 means the mode's standing text, which does not run out.
  if (tbmode_helpMsgCnt < 1) return;
  tbmode_helpMsgCnt--;
  if (tbmode_helpMsgCnt == 0) SetHelpMsgInit();
}

void TenantData::Set_buildTownPopular(game::Tenant& tenant, TenantData& tenantData) {
  // A value other than 0 shows that this facility has already had its popularity, so a second call
  // neither grants nor halves again.
  if (tenant.build_townPopular != 0) return;
  tenant.build_townPopular = tenantData.paramI_[PARAMI_BUILD_TOWNPOPULAR];
  // Each further facility of the kind brings half as much, down to 1: 20, 10, 5, 2, 1 and then 1
  // again.
  tenantData.paramI_[PARAMI_BUILD_TOWNPOPULAR] =
      std::max(tenantData.paramI_[PARAMI_BUILD_TOWNPOPULAR] / 2, 1);
}

// Puts the halved values back to full, 10 for map objects and 20 for the rest.
void TenantData::UpdateTownPopular() {
  const auto& table = main::AppData::GetInstance()->tenantData_;
  for (int i = 0; i < table.Length(); i++) {
    table[i]->paramI_[PARAMI_BUILD_TOWNPOPULAR] = table[i]->type_ == TYPE_MAPOBJ ? 10 : 20;
  }
}

void TenantData::Draw_buildRoad(Graphics& g, int ox, int oy) {
  main::AppData::GetInstance()->resZorvikCom_->DrawSeb(g, static_cast<float>(ox),
                                                       static_cast<float>(oy), SEB_BUILD_ROAD, 0);
}

TenantData::Offset TenantData::Get_buildArrowOffset(int direct) const {
  // Outside 0 to 3 the tables have no entry, so a default offset is returned.
  if (direct < 0 || direct > 3) return {};
  constexpr FixedArray<Offset, 4> SINGLE{{{30, -15}, {30, 15}, {-30, 15}, {-30, -15}}};
  constexpr FixedArray<Offset, 4> SQUARE{{{45, -37}, {45, 8}, {-45, 8}, {-45, -37}}};
  constexpr FixedArray<Offset, 4> PAIR{{{15, 25}, {-45, 13}, {-15, -23}, {45, -7}}};
  constexpr FixedArray<Offset, 4> PAIR_ADJUST{{{30, 15}, {-30, 15}, {-30, -15}, {30, -15}}};
  switch (mapchipPattern_) {
    case MAPCHIPPATTERN_1_1: return SINGLE[direct];
    case MAPCHIPPATTERN_2_2: return SQUARE[direct];
    case MAPCHIPPATTERN_1_2:
      return IsSpProc(SPPROCTYPE_BUILDARROW_ADJUST) ? PAIR_ADJUST[direct] : PAIR[direct];
    default: return {};
  }
}

void TenantData::Draw_buildArrow(Graphics& g, int ox, int oy, int direct) const {
  if (!Check(FLAG_ROTATE)) return;
  // The adjusted kind turns the direction back by one quarter, so 0 becomes 3 and 1 becomes 0,
  // before both the offset and the frame are chosen.
  if (IsSpProc(SPPROCTYPE_BUILDARROW_ADJUST)) direct = Mod(direct + 3, 4);
  const Offset offset = Get_buildArrowOffset(direct);
  // The one-by-two pattern shows the next frame. For an adjusted facility this undoes the turn
  // above: direction 0 became 3, and 3 + 1 wraps to frame 0.
  const int frame = mapchipPattern_ == MAPCHIPPATTERN_1_2 ? Mod(direct + 1, 4) : direct;
  apdat_->resZorvikCom_->DrawSeb(g, static_cast<float>(ox + offset.x),
                                 static_cast<float>(oy + offset.y), SEB_BUILD_ARROW, frame);
}

// The three tool ids are answered from constants, and other ids must be valid rows of the facility
// table. Only removal sets notCheck_buildCost. The pin leaves explain untouched, so the caller's
// text stands.
void TenantData::Proc_setBuildInfo(int tenantDataId, String& name, int& cost,
                                   bool& notCheck_buildCost, String& explain) {
  notCheck_buildCost = false;
  if (tenantDataId == DESTRUCT_TENANTID) {
    name = Language::LT(DESTRUCT_NAME);
    cost = DESTRUCT_COST;
    notCheck_buildCost = true;
    explain = Language::LT("施設を撤去します");
  } else if (tenantDataId == TENANTMOVE_TENANTID) {
    name = Language::LT(TENANTMOVE_NAME);
    cost = TENANTMOVE_COST;
    explain = Language::LT("施設を移動します");
  } else if (tenantDataId == PIN_TENANTID) {
    name = Language::LT(PIN_NAME);
    cost = PIN_COST;
  } else {
    const Ptr<TenantData> row = main::AppData::GetInstance()->tenantData_[tenantDataId];
    name = row->Get_name();
    cost = row->Get_buildCost();
    explain = row->Get_explainStr();
  }
}

}  // namespace quilmar::data
