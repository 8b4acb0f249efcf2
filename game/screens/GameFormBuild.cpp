// The town's build mode: what may be built where, the state's step, and building, moving and
// removing facilities.

#include <cstdint>

#include "framework/app/canvas/Canvas.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameFormBuildParts.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using build_parts::Cell;
using data::TenantData;
using game::UserData;
using main::AppData;

// Marks left from the last pass are cleared over the whole grid first, so a cell that has stopped
// qualifying loses its flag. New marks are set only while a TYPE_PORT row is being built; for
// other types, or with no row, the grid stays unmarked. The test uses the current tenantBuildMode,
// so a caller that changes the mode must do so before calling this. The last argument, false, is
// the one Update_state_build passes as `tell`: a scan of the grid must not raise refusals.
void GameForm::UpdateBuildableData() {
  const int w = game::Map::MAPCHIP_WNUM;
  const int h = game::Map::MAPCHIP_HNUM;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      if (const Ptr<game::Mapchip> cell = Cell(x, y)) {
        cell->Off_gameFlag(game::Mapchip::GAMEFLAG_BUILDABLE);
      }
    }
  }
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  if (!row || row->Get_type() != TenantData::TYPE_PORT) return;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      const Ptr<game::Mapchip> cell = Cell(x, y);
      if (cell && Ch_buildAll(x, y, TenantData::tenantBuildMode, row.get(), false)) {
        cell->On_gameFlag(game::Mapchip::GAMEFLAG_BUILDABLE);
      }
    }
  }
}

void GameForm::SetBuildBtmMessage(const String& str, int cnt) {
  buildBtmMessage_ = str;
  buildBtmMessageCnt_ = cnt;
}

// ---- The state's step

namespace {

// Used on the ways out of build mode to STATE_MAIN, where the marks must go without being worked
// out again.
void ClearBuildableMarks() {
  for (int y = 0; y < game::Map::MAPCHIP_HNUM; y++) {
    for (int x = 0; x < game::Map::MAPCHIP_WNUM; x++) {
      if (const Ptr<game::Mapchip> cell = Cell(x, y)) {
        cell->Off_gameFlag(game::Mapchip::GAMEFLAG_BUILDABLE);
      }
    }
  }
}

}  // namespace

// One step of build mode. Counters and balloons run first, then at most one key is acted on, in
// the order select, back, rotate, because each branch that handles a key returns or is the last. A
// select passes the place test, then the money test, and only then reaches Proc_build, so a cell
// that cannot be built on is refused for its place even when the money is short too.
void GameForm::Update_state_build() {
  const auto camera = game::Camera::GetInstance();
  // A report such as "Built" keeps its time while a window hides it.
  if (!Is_underWindow()) TenantData::UpdateHelpMsg();
  for (int i = 0; i < udat_->tenantList_.Size(); i++) udat_->tenantList_[i]->Update_fukidashi();
  game::Character2::Update_chara_animeDrawInfoAll();
  udat_->Update_buildEff();
  if (blinkCnt_ > 0) {
    blinkCnt_--;
    // Draw_buildObj shows the preview during the first 10 of every 20 counts of stateCnt_, or
    // while blinkCnt_ runs. Starting again from 0 lets the steady picture pass into a full visible
    // phase instead of vanishing at once.
    if (blinkCnt_ == 0) stateCnt_ = 0;
  }
  const FixedArray<int, 2> at = game::Camera::camera_address;
  if (at[0] != udat_->paramI_[UserData::PARAMI_SIDELINE_ADDRESSX] ||
      at[1] != udat_->paramI_[UserData::PARAMI_SIDELINE_ADDRESSY]) {
    game::Tenant::Check_selectSideLine(at[0], at[1], false);
  }
  const int mode = TenantData::tenantBuildMode;
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  // The quiet cell holds just as long as the cursor stays on it; moving to another cell or
  // pressing select drops it.
  if (at != TenantData::tbmode_quietAddress) TenantData::tbmode_quietAddress = {-1, -1};
  if (canvas_->CheckKeyPulse(pivra::morla::ui::Canvas::KEY_SELECT)) {
    // A second select on what was just built, as a double tap on the new machine gives, leaves
    // the report its time; the refusal's mark shows meanwhile and its words come after it.
    const bool tell = !(TenantData::Is_reportMsgShowing() && at == buildReportAddress_);
    TenantData::tbmode_quietAddress = {-1, -1};
    if (!Ch_buildAll(at[0], at[1], mode, row.get(), tell)) {
      camera->flg_disp = true;
      camera->cursorCnt_ = 0;
      return;
    }
    if (!CanPay(mode, row.get())) {
      apdat_->ExecEvent(EVENT_NONE_MONEY, nullptr, nullptr, 0, -1, 0, 0);
      return;
    }
    Proc_build(at, TenantData::tenantBuildRotate);
    return;
  }
  // Back undoes one phase at a time: a mode waiting for its second cell returns to its first
  // phase, and any other mode leaves building altogether. Removal of a stretch goes back to
  // TBMODE_D_TENANT, since that is the mode that started it.
  if (apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    switch (mode) {
      case TenantData::TBMODE_B_TENANT2:
        TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
        break;
      case TenantData::TBMODE_B_ROAD2: TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD1); break;
      case TenantData::TBMODE_D_ROAD2: TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT); break;
      case TenantData::TBMODE_M_TENANT2:
        TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
        // Picking up took this id from the facility itself, so cancelling drops it. Nothing has to
        // be put back, as the old facility is taken down only in Move_pickedTenant.
        TenantData::tenantBuildId = -1;
        break;
      default:
        ChangeState(STATE_MAIN);
        ClearBuildableMarks();
        return;
    }
    // The rotate label depends on the row now being built, so the labels are set after the mode
    // and the id have changed.
    SetBuildSoftLabels();
    return;
  }
  if (apdat_->IsPushSoftLabel(AppData::SOFT_ROTATE)) {
    const bool inverse = row && row->Check(TenantData::FLAG_ROTATE_INVERSE);
    // Adding 3 modulo 4 is one step backwards without a negative remainder: from 0 the usual turn
    // gives 1 and the inverse one 3; from 3 they give 0 and 2.
    TenantData::tenantBuildRotate = (TenantData::tenantBuildRotate + (inverse ? 3 : 1)) % 4;
    if (row && row->Get_type() == TenantData::TYPE_PORT) UpdateBuildableData();
    apdat_->PlaySe(SE_ROTATE);
    // Holds the preview visible for a while, so the new direction is seen even if the turn came in
    // the hidden half of the blink.
    blinkCnt_ = BLINK_NONE_TIME;
  }
}

// The price of the action of `mode` and whether the money covers it.
bool GameForm::CanPay(int mode, const TenantData* row) const {
  const int64_t money = apdat_->save_->lngs[AppData::SAVEL_MONEY];
  int64_t price = 0;
  // When this is false the action goes ahead whatever the money is; a price of zero, as with no
  // row, passes as well.
  bool tested = true;
  switch (mode) {
    case TenantData::TBMODE_B_TENANT:
    case TenantData::TBMODE_B_ROAD1: price = row ? row->Get_buildCost() : 0; break;
    case TenantData::TBMODE_B_TENANT2:
    // Draw_buildPrice stores the amount it last drew here, the buildable cells of the area times
    // the cost of one: 5 cells at 200 give 1000. The test therefore matches the figure the player
    // sees.
    case TenantData::TBMODE_B_ROAD2: price = TenantData::RD_AREACOST; break;
    case TenantData::TBMODE_D_TENANT:
    case TenantData::TBMODE_D_ROAD1:
      price = DESTRUCT_COST;
      tested = false;
      break;
    case TenantData::TBMODE_D_ROAD2: {
      price = TenantData::RD_AREACOST;
      // Removing trees costs money while there is some; other stretches are removed on credit.
      const FixedArray<int, 2> first = TenantData::firstSelectAddress;
      const Ptr<game::Mapchip> cell = Cell(first[0], first[1]);
      const Ptr<TenantData> road =
          cell ? cell->Get_tenantData(TenantData::firstSelectLayer) : nullptr;
      // With trees priced at 300, money of 100 is tested and refused, while money of 0 leaves the
      // test off and the removal goes through.
      tested = road && road->IsSpProc(TenantData::SPPROCTYPE_EQUIP_TREE) && money >= 1;
      break;
    }
    case TenantData::TBMODE_M_TENANT1:
    case TenantData::TBMODE_M_TENANT2: price = TENANTMOVE_COST; break;
    default: tested = false; break;
  }
  return price <= 0 || !tested || money >= price;
}

// ---- Carrying out

// One facility built at the cell; false when nothing is built.
bool GameForm::Build_tenantAt(FixedArray<int, 2> address, int rotate, const Ptr<TenantData>& row,
                              int buildId) {
  if (!row) return false;
  const bool stock = row->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT);
  if (stock && row->Get_haveNum() <= 0) {
    apdat_->ExecEvent(EVENT_NUMTENANT_NONE, row->Get_name(), nullptr, 0, -1, 0, 0);
    ChangeState(STATE_MAIN);
    ClearBuildableMarks();
    return false;
  }
  const bool anime = row->Check(TenantData::FLAG_BUILDANIME);
  // Holds back the map's update while an animated facility is built. It must be lifted again
  // before the forced Proc_updateMapchip below, so no return may come between the two calls.
  if (anime) game::Map::Set_stopProcUpdateMapchip(true);
  // A row that cannot be turned is built at 0, whatever turn tenantBuildRotate still holds.
  TenantData::Build(address, buildId, row->Check(TenantData::FLAG_ROTATE) ? rotate : 0, true, true);
  if (anime) game::Map::Set_stopProcUpdateMapchip(false);
  TenantData::SetReportMsg(LT(TenantData::TBMODE_HELPMSG_BUILD));
  apdat_->PlaySe(SE_BUILD);
  if (stock) {
    row->Add_haveNum(-1);
    // Using up the last one ends build mode: a count of 1 becomes 0 and the state changes here.
    // The rest of the method still runs and returns true, because the facility was built.
    if (row->Get_haveNum() <= 0) {
      row->Set_haveNum(0);
      ChangeState(STATE_MAIN);
      ClearBuildableMarks();
    }
  } else {
    apdat_->Sub_money(row->Get_buildCost(), UserData::RECORD_ID_BUILD);
  }
  if (HasOverwritePictures(*row)) Set_allDraw(2);
  game::Map::Proc_updateMapchip("GameForm.Proc_build", true);
  // This position comes from the last Draw_buildObj, which sets it from the cursor's cell; it is
  // not worked out from `address`.
  TenantData::effect_pos = buildTenant_cpos;
  if (view_) {
    surface::TouchEffectManager::GetInstance()->AddEffect(
        view_, surface::TouchEffect::ID_MAPCHIP, static_cast<float>(buildTenant_cpos[0]),
        static_cast<float>(buildTenant_cpos[1]), nullptr,
        Array<int>{address[0], address[1], buildId});
  }
  udat_->Count_testLogParam(STATISTICS_BUILD, 1);
  return true;
}

// Picks up the facility at the cell to move it; false when there is none.
bool GameForm::Pick_tenantToMove(FixedArray<int, 2> address, const Ptr<game::Mapchip>& cell) {
  if (!cell || !cell->tenant_) return false;
  const Ref<game::Tenant> picked = cell->tenant_;
  TenantData::tenantBuildRotate = picked->Get_rotate();
  const Ptr<TenantData> pickedRow = picked->Get_tenantData();
  if (pickedRow && (pickedRow->Get_type() == TenantData::TYPE_MAPOBJ ||
                    pickedRow->Get_type() == TenantData::TYPE_TENANT)) {
    // Set ahead of the soft labels, which look up the row being built to decide whether Rotate is
    // offered.
    TenantData::tenantBuildId = pickedRow->id_;
    TenantData::MoveTenantFirstSelect(address);
    TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT2);
    SetBuildSoftLabels();
  }
  return true;
}

// Puts the picked-up facility down at the cell; false when it cannot stand there.
bool GameForm::Move_pickedTenant(FixedArray<int, 2> address, int rotate, const Ptr<TenantData>& row,
                                 int buildId, int mode) {
  // The place is tested here as well, with its refusal told, before anything is taken down; a
  // failure leaves the facility where it was and the mode unchanged.
  if (!Ch_buildAll(address[0], address[1], mode, row.get(), true) || !row) return false;
  const FixedArray<int, 2> first = TenantData::firstSelectAddress;
  const Ptr<game::Mapchip> firstCell = Cell(first[0], first[1]);
  const bool anime = row->Check(TenantData::FLAG_BUILDANIME);
  if (firstCell && firstCell->tenant_) {
    // The facility keeps what it was: its state moves over to the new one built here.
    const Ref<game::Tenant> old = firstCell->tenant_;
    // The order matters: the new turn is set before ProcMoveTenant1 reads the old facility, and
    // that happens before the facility is destroyed. Destroying comes before building, so the new
    // footprint may overlap the cells just freed. ProcMoveTenant2 then needs the finished new
    // facility to work on.
    old->Set_rotate(rotate);
    TenantData::ProcMoveTenant1(*old);
    TenantData::Destruct_tenant(first, false);
    if (anime) game::Map::Set_stopProcUpdateMapchip(true);
    const Ref<game::Tenant> moved = TenantData::Build(address, buildId, rotate, true, true);
    if (moved) {
      TenantData::ProcMoveTenant2(*moved);
      if (anime) moved->ChangeState(0);
      moved->tenantFukidashi_.RemoveAllElements();
    }
    if (anime) game::Map::Set_stopProcUpdateMapchip(false);
  } else {
    // With no facility on the first cell, what was picked is removed as a road piece and built
    // anew, with no state to carry over.
    TenantData::Destruct_road(first, false);
    TenantData::Build(address, buildId, rotate, true, true);
  }
  TenantData::ChangeTBMode(TenantData::TBMODE_M_TENANT1);
  SetBuildSoftLabels();
  apdat_->PlaySe(SE_BUILD);
  // A flat price, the same TENANTMOVE_COST that CanPay tested, however far the facility went.
  apdat_->Sub_money(TENANTMOVE_COST, UserData::RECORD_ID_BUILD);
  game::Map::Proc_updateMapchip("GameForm.Proc_build", true);
  return true;
}

// Carries out the current mode's action at the cell and moves the mode on to its next phase. Cases
// that break go on to the shared ending, which records the cell and renews the routes; cases that
// return skip it. Place and money are tested by Update_state_build beforehand.
void GameForm::Proc_build(FixedArray<int, 2> address, int rotate) {
  const int mode = TenantData::tenantBuildMode;
  const int buildId = TenantData::tenantBuildId;
  // Read before the switch, so the charges and reports below still refer to the row the action
  // began with after ChangeTBMode has run.
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  const auto camera = game::Camera::GetInstance();
  const Ptr<game::Mapchip> cell = Cell(address[0], address[1]);
  switch (mode) {
    case TenantData::TBMODE_B_TENANT:
      if (!Build_tenantAt(address, rotate, row, buildId)) return;
      break;
    case TenantData::TBMODE_B_TENANT2: {
      const int n = TenantData::Build_multiTenant(address, buildId, true, false);
      // The mode returns to its first phase before UpdateBuildableData, which tests the cells
      // under the mode it finds.
      TenantData::ChangeTBMode(TenantData::TBMODE_B_TENANT);
      // The charge follows the number actually built: 3 at 500 cost 1500, and none built costs
      // nothing. The product is taken in 64 bits so that a large area cannot overflow an int.
      if (row) apdat_->Sub_money(int64_t{n} * row->Get_buildCost(), UserData::RECORD_ID_BUILD);
      TenantData::SetReportMsg(LT(TenantData::TBMODE_HELPMSG_BUILD));
      UpdateBuildableData();
      apdat_->PlaySe(SE_BUILD);
      TenantData::Update_tenantAroundBonus(true, nullptr);
      SetBuildSoftLabels();
      break;
    }
    case TenantData::TBMODE_B_ROAD1:
      // Only the first end of the stretch is fixed here; building and payment wait for the second
      // select.
      TenantData::BuildRoadFirstSelect(address);
      TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD2);
      break;
    case TenantData::TBMODE_B_ROAD2: {
      const int n = TenantData::Build_road(address, buildId, true, false);
      TenantData::ChangeTBMode(TenantData::TBMODE_B_ROAD1);
      if (row) {
        apdat_->Sub_money(int64_t{n} * row->Get_buildCost(), UserData::RECORD_ID_BUILD);
        TenantData::SetReportMsg(LT(TenantData::TBMODE_HELPMSG_BUILD_ROAD, row->Get_name()));
      }
      UpdateBuildableData();
      apdat_->PlaySe(SE_BUILD);
      TenantData::Update_tenantAroundBonus(true, nullptr);
      SetBuildSoftLabels();
      break;
    }
    case TenantData::TBMODE_D_TENANT:
      if (cell && cell->tenant_) {
        const Ptr<TenantData> built = cell->tenant_->Get_tenantData();
        // A facility drawn from a count goes back into it. This has to be read through the
        // facility before Destruct_tenant removes it.
        if (built && built->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT)) built->Add_haveNum(1);
        TenantData::Destruct_tenant(address, true);
        TenantData::SetReportMsg(LT(TenantData::TBMODE_HELPMSG_DESTRUCT));
        apdat_->PlaySe(SE_DESTRUCT);
        apdat_->Sub_money(DESTRUCT_COST, UserData::RECORD_ID_BUILD);
        // The camera must not go on holding a facility that has just been removed.
        camera->cursorTenant_ = nullptr;
      } else if (cell) {
        const int layer = cell->Get_existDataLayer();
        // Bare ground, or a cell with no layer at all, starts nothing. Any other layer becomes the
        // first end of a stretch, and the next select removes it in TBMODE_D_ROAD2.
        if (layer != game::Mapchip::DATALAYER_GROUND && layer != -1) {
          TenantData::DestructRoadFirstSelect(address, layer);
          TenantData::ChangeTBMode(TenantData::TBMODE_D_ROAD2);
        }
      }
      break;
    case TenantData::TBMODE_D_ROAD2: {
      const int n = TenantData::Destruct_road(address, true);
      TenantData::ChangeTBMode(TenantData::TBMODE_D_TENANT);
      TenantData::SetReportMsg(LT(TenantData::TBMODE_HELPMSG_DESTRUCT));
      // Charged by the piece: a stretch of 4 costs four times DESTRUCT_COST.
      apdat_->Sub_money(int64_t{n} * DESTRUCT_COST, UserData::RECORD_ID_BUILD);
      apdat_->PlaySe(SE_DESTRUCT);
      TenantData::Update_tenantAroundBonus(true, nullptr);
      break;
    }
    case TenantData::TBMODE_M_TENANT1:
      if (!Pick_tenantToMove(address, cell)) return;
      break;
    case TenantData::TBMODE_M_TENANT2:
      if (!Move_pickedTenant(address, rotate, row, buildId, mode)) return;
      break;
    default: return;
  }
  // Update_state_build compares the cursor with this cell to keep a second select there from
  // replacing the report while it shows.
  buildReportAddress_ = address;
  TenantData::tbmode_quietAddress = address;
  // This is the mode after the action, not `mode`: a finished move is already back in
  // TBMODE_M_TENANT1, so its routes are renewed at once, while a single animated building in
  // TBMODE_B_TENANT puts that off.
  const int now = TenantData::tenantBuildMode;
  const bool waitsForConstruction =
      (now == TenantData::TBMODE_B_TENANT || now == TenantData::TBMODE_M_TENANT2) && row &&
      row->Check(TenantData::FLAG_BUILDANIME);
  if (!waitsForConstruction) game::RouteSearch::Set_tenantRoute();
}

// True as soon as one tile of the row has an overwrite picture. A row without tiles gives false,
// and ids outside the table or with an empty entry are skipped.
bool GameForm::HasOverwritePictures(const TenantData& row) {
  const auto& chips = AppData::GetInstance()->mapchipData_;
  for (int i = 0; row.mapchipDataId_ && i < row.mapchipDataId_.Length(); i++) {
    const int id = row.mapchipDataId_[i];
    if (!chips || id < 0 || id >= chips.Length() || !chips[id]) continue;
    const auto& over = chips[id]->mapchipOverWriteImgId_;
    if (over && over.Length() > 0) return true;
  }
  return false;
}

}  // namespace quilmar::form
