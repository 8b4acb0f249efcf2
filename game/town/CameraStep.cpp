// The camera's step: keys, gliding, following a person and touch inertia; the limits of the map;
// picking what lies under the cursor; the cursor and the facility marker; the view kept around a
// match.

#include <cmath>
#include <cstdlib>

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/PresentObj.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Tenant.h"
#include "game/town/TownBuild.h"
#include "slots/common.h"
#include "slots/zorvik_com.h"

namespace quilmar::game {

using data::TenantData;
using main::AppData;
using pivra::morla::ui::Canvas;

namespace {

// The strength of the edge of a chosen facility's marker that shows through its picture: enough
// to find it on a tall facility that hides its floor, faint enough that a small one's picture
// still reads as itself.
constexpr int MARKER_THROUGH_ALPHA = 56;

int Trunc(float value) { return ToInt(value); }

int TownScale() { return main::screens::TownExists() ? main::screens::TownZoom() : 100; }

bool InMatch() {
  const auto state = UserData::GetInstance();
  return state && state->Is_matchForm();
}

// Whether the list that holds persons of the chased one's kind still has it.
bool StillListed(const Character2& chara) {
  const auto hub = AppData::GetInstance();
  const Vector<Ref<Character2>>* list = nullptr;
  switch (chara.Get_objType()) {
    case Character2::OBJTYPE_CHARA: list = &hub->charaList_; break;
    case Character2::OBJTYPE_MATCHCHARA:
    case Character2::OBJTYPE_REFEREE: list = &hub->matchCharaList_; break;
    case Character2::OBJTYPE_GUEST: list = &hub->guestList_; break;
    case Character2::OBJTYPE_MATCHGUEST: list = &hub->matchGuestList_; break;
    case Character2::OBJTYPE_VEHICLE: list = &hub->zooVehicleList_; break;
    default: return true;
  }
  if (!*list) return true;
  for (int i = 0; i < list->Size(); i++) {
    if (list->ElementAt(i).get() == &chara) return true;
  }
  return false;
}

// The exchange sort of the pick: the first entry stays when it is the nearest, otherwise the last
// of the nearest wins.
void SortByDistance(Vector<Ref<Character2>>& list) {
  const int n = list.Size();
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list.ElementAt(j)->temp_dis < list.ElementAt(i)->temp_dis) {
        const Ref<Character2> swap = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(swap, j);
      }
    }
  }
}

}  // namespace

void Camera::Set_initPos() {
  if (InMatch()) {
    const auto& grid = AppData::GetInstance()->mapchipMatch_;
    const int h = grid ? grid.Length() : 0;
    const int w = h > 0 ? grid[0].Length() : 0;
    Int2 spos{};
    ConvertAddressToScreen(Int2{w / 2, h / 2}, spos);
    Set_initPos(Int2{spos[0], spos[1] + CAMERA_OY});
    return;
  }
  // The town opens on address (22, 12), shifted onto the starting land.
  Int2 spos{};
  ConvertAddressToScreen(Int2{22, 12}, spos);
  Set_initPos(Int2{spos[0] - 22, spos[1] + 103});
}

void Camera::Update_pos() {
  if (!apdat_) apdat_ = AppData::GetInstance();
  // The canvas belongs to the root, which a restart of the program's host replaces.
  canvas_ = Canvas::GetInstance();
  if (!udat_) udat_ = UserData::GetInstance();
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  diffKeyTime_ = now - lastKeyTime_;
  if (diffKeyTime_ < 0) diffKeyTime_ = 0;
  if (diffKeyTime_ > 1000) diffKeyTime_ = 1000;
  lastKeyTime_ = now;
  old_pos = pos;
  const bool match = InMatch();
  const bool anyKey =
      !match && canvas_ &&
      (canvas_->CheckKeyState(Canvas::KEY_UP) || canvas_->CheckKeyState(Canvas::KEY_DOWN) ||
       canvas_->CheckKeyState(Canvas::KEY_LEFT) || canvas_->CheckKeyState(Canvas::KEY_RIGHT));
  cursorAccel_ = AppData::Clamp(static_cast<float>(diffKeyTime_) / 50.0f, 1.0f, 2.0f);
  // Key scrolling keeps the cursor at the view's centre. A cursor the player cannot see (faded,
  // or left beyond the view's edge, as placing a facility leaves it) comes back there with the
  // first arrow key, as after a touch, rather than dragging the view off to where it was. While a
  // facility is being placed the cursor is the facility's place and keeps it.
  if (anyKey && state_ == STATE_NORMAL && !main::screens::TownIsBuilding() && !Is_cursorInSight()) {
    touchCursorRevision = true;
  }
  if (cursorCnt_ < CURSOR_MAX) cursorCnt_++;
  if (anyKey) {
    cursorCnt_ = 0;
    cursorChara_ = nullptr;
    cursorTenant_ = nullptr;
  }
  switch (state_) {
    case STATE_MOVE: {
      const Vector3D before = cursor_pos;
      Update_move();
      SetCameraRect();
      // A place the limits keep the cursor from is never reached: the glide ends where they stop
      // it, and the keys and the cursor are the player's again.
      if (state_ == STATE_MOVE && cursor_pos.x_ == before.x_ && cursor_pos.y_ == before.y_) {
        state_ = STATE_NORMAL;
      }
      break;
    }
    case STATE_CHASE: Update_chase(); break;
    case STATE_NORMAL:
      Update_normal();
      SetCameraRect();
      Update_holdLimit();
      break;
    default: break;
  }
  ConvertScreenToAddress(cursor_pos, camera_address);
  camera_spos = {Trunc(cursor_pos.x_), Trunc(cursor_pos.y_)};
  ConvertScreenToGlobal(camera_spos, camera_gpos);
  if (udat_) {
    const bool show =
        (cursorChara_ && cursorChara_->Get_objType() != Character2::OBJTYPE_VEHICLE) ||
        cursorTenant_;
    udat_->Set_btmBarDrawInfo(flg_disp && show);
  }
}

void Camera::Update_holdLimit() {
  if (subCursorCnt_ > SUBCURSOR_MAX - 1 || (cursorChara_ && subCursorCnt_ >= SUBCURSOR_MAX - 1)) {
    subCursorCnt_ = 0;
    cursorChara_ = nullptr;
  } else if (cursorChara_) {
    subCursorCnt_++;
  }
}

void Camera::Update_move() {
  const float dx = static_cast<float>(camera_gopos[0]) - cursor_pos.x_;
  const float dy = static_cast<float>(camera_gopos[1]) - cursor_pos.y_;
  const float d = static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  float speed;
  if (d < 10) {
    speed = 10;
  } else if (d > 150) {
    speed = 50;
  } else {
    speed = (d - 10) * 40 / 140 + 10;
  }
  if (speed > d) {
    cursor_pos.x_ = static_cast<float>(camera_gopos[0]);
    cursor_pos.y_ = static_cast<float>(camera_gopos[1]);
    pos = cursor_pos;
    state_ = STATE_NORMAL;
    return;
  }
  v.x_ = speed * dx / d;
  v.y_ = speed * dy / d;
  cursor_pos.x_ += v.x_;
  cursor_pos.y_ += v.y_;
  pos = cursor_pos;
}

void Camera::Update_chase() {
  if (!cursorChara_) {
    state_ = STATE_NORMAL;
    return;
  }
  ConvertGlobalToScreen(cursorChara_->shadowPos_, temp_spos);
  if (InMatch()) KeepToTheEntrance();
  cursor_pos.x_ = static_cast<float>(temp_spos[0]);
  cursor_pos.y_ = static_cast<float>(temp_spos[1]);
  pos = cursor_pos;
  if (!StillListed(*cursorChara_)) {
    cursorChara_ = nullptr;
    state_ = STATE_NORMAL;
  }
}

// While a side walks in, the camera stays on the ring's side of the entrance point: not left of
// it for the red corner, not right of it for the blue.
void Camera::KeepToTheEntrance() {
  const Ptr<MatchManager> match = MatchManager::GetInstance();
  if (!match || !match->Is_state(MatchManager::STATE_ENTER)) return;
  const int step = match->paramI_[MatchManager::PARAMI_STEP];
  if (step >= MatchManager::ENTERSTEP_101_ENTER_CAMERAMOVE_RED &&
      step <= MatchManager::ENTERSTEP_103_ENTER_RED) {
    temp_spos[0] = AppData::Max(temp_spos[0], work_spos[0]);
  } else if (step >= MatchManager::ENTERSTEP_121_ENTER_CAMERAMOVE_BLUE &&
             step <= MatchManager::ENTERSTEP_123_ENTER_BLUE) {
    temp_spos[0] = AppData::Min(temp_spos[0], work_spos[0]);
  }
}

void Camera::Update_normal() {
  v = Vector3D();
  const bool match = InMatch();
  bool up = !match && canvas_ && canvas_->CheckKeyState(Canvas::KEY_UP);
  bool down = !match && canvas_ && canvas_->CheckKeyState(Canvas::KEY_DOWN);
  bool left = !match && canvas_ && canvas_->CheckKeyState(Canvas::KEY_LEFT);
  bool right = !match && canvas_ && canvas_->CheckKeyState(Canvas::KEY_RIGHT);
  bool edgeScroll = false;
  int tx = 0;
  int ty = 0;
  const bool buildDrag = main::screens::TownBuildDrag(tx, ty);
  if (!match && buildDrag) {
    const main::screens::SceneArea view = main::screens::TownArea();
    if (ty < view.y + 24) up = true;
    if (tx > view.x + view.w - 24) right = true;
    if (ty > view.y + view.h - 46) down = true;
    if (tx < view.x + 24) left = true;
    edgeScroll = up || down || left || right;
  }
  int stage = 2;
  if (cursorPressCnt_ <= Trunc(3.0f / cursorAccel_)) {
    stage = 0;
  } else if (cursorPressCnt_ <= Trunc(20.0f / cursorAccel_)) {
    stage = 1;
  }
  const int straight = Trunc(cursorAccel_ * static_cast<float>(KEY_MOVE_TW[stage]));
  const int diag = Trunc(cursorAccel_ * static_cast<float>(KEY_MOVE_NW[stage]));
  int vx = 0;
  int vy = 0;
  if (up && right) {
    vx = diag, vy = diag / 2;
  } else if (down && right) {
    vx = diag, vy = -diag / 2;
  } else if (up && left) {
    vx = -diag, vy = diag / 2;
  } else if (down && left) {
    vx = -diag, vy = -diag / 2;
  } else if (up) {
    vy = straight;
  } else if (down) {
    vy = -straight;
  } else if (right) {
    vx = straight;
  } else if (left) {
    vx = -straight;
  }
  v.x_ = static_cast<float>(vx);
  v.y_ = static_cast<float>(vy);
  cursor_pos.x_ += v.x_;
  cursor_pos.y_ += v.y_;
  if (vx != 0 || vy != 0) {
    cursorPressCnt_++;
    if (edgeScroll) {
      pos.x_ += v.x_;
      pos.y_ += v.y_;
    } else {
      if (touchCursorRevision) {
        cursor_pos = pos;
        touchCursorRevision = false;
      }
      pos = cursor_pos;
    }
    flg_disp = true;
    return;
  }
  cursorPressCnt_ = 0;
  if (!main::screens::TownExists()) return;
  Vector3D& s = touchCameraSpeed_;
  Vector3D& r = touchCameraDecimal_;
  if (s.x_ == 0 && s.z_ == 0) return;
  r.x_ += s.x_;
  r.y_ += s.y_;
  r.z_ += s.z_;
  s.x_ /= 1.75f;
  s.y_ /= 1.75f;
  s.z_ /= 1.75f;
  if (std::fabs(s.x_) < 0.5f) s.x_ = 0;
  if (std::fabs(s.z_) < 0.5f) s.z_ = 0;
  const int ix = Trunc(r.x_);
  const int iz = Trunc(r.z_);
  r.x_ -= static_cast<float>(ix);
  r.z_ -= static_cast<float>(iz);
  cursor_pos.x_ += static_cast<float>(ix);
  cursor_pos.y_ -= static_cast<float>(iz);
  cursorPressCnt_ = 1;
  pos = cursor_pos;
}

void Camera::SetCameraRect() {
  if (!CAMERA_LIMIT || InMatch()) return;
  const auto hub = AppData::GetInstance();
  if (!hub || !hub->mapchip_ || !Map::MAPCHIP_SPOS) return;
  const int h = Map::MAPCHIP_SPOS.Length();
  if (h == 0) return;
  const int w = Map::MAPCHIP_SPOS[0].Length();
  if (w == 0) return;
  const auto& spos = Map::MAPCHIP_SPOS;
  const int left = spos[0][0][0] - 100;
  const int top = spos[h - 1][0][1] + 120;
  const int right = spos[h - 1][w - 1][0] + 140;
  const int bottom = spos[0][w - 1][1] - 135;
  CAMERA_RECT = {{{left, top}, {right, bottom}}};
  const auto raise = [](float& value, float bound) {
    if (value < bound) value = bound;
  };
  const auto lower = [](float& value, float bound) {
    if (value > bound) value = bound;
  };
  const auto F = [](int value) { return static_cast<float>(value); };
  raise(pos.x_, F(left + 120));
  lower(pos.x_, F(right - 120));
  raise(pos.y_, F(bottom + 120));
  lower(pos.y_, F(top - 120));
  // Around the camera the bounds keep its fraction of a pixel; only the halves of the view are
  // whole.
  const main::screens::SceneArea view = main::screens::TownArea();
  const int gw = view.gameW;
  const int gh = view.gameH;
  raise(cursor_pos.x_, pos.x_ - F(gw / 2));
  lower(cursor_pos.x_, pos.x_ + F(gw / 2));
  raise(cursor_pos.y_, pos.y_ - F(gh / 2));
  lower(cursor_pos.y_, pos.y_ + F(gh / 2 - view.y));
  raise(cursor_pos.x_, F(left + CURSOR_LIMIT_OFF[2]));
  lower(cursor_pos.x_, F(right + CURSOR_LIMIT_OFF[3]));
  raise(cursor_pos.y_, F(bottom + CURSOR_LIMIT_OFF[1]));
  lower(cursor_pos.y_, F(top - view.y + CURSOR_LIMIT_OFF[0]));
}

void Camera::Collision(int cursor_sx, int cursor_sy) {
  const auto manager = form::FormManager::GetInstance();
  const auto current = manager ? manager->GetCurrentForm() : nullptr;
  if (!current) return;
  const bool inTown = current->GetId() == AppData::FORMID_GAME && main::screens::TownIsMain();
  const auto hub = AppData::GetInstance();
  const bool inMatch = current->GetId() == AppData::FORMID_MATCH && main::screens::RingIsMain();
  if (!(inTown || inMatch) || cursorChara_ || cursorCnt_ > CURSOR_MAX - 1) return;
  cursorTenant_ = nullptr;
  hitList.RemoveAllElements();
  if (inMatch) {
    Proc_updateTouchChara(cursor_sx, cursor_sy, 20, 18);
    return;
  }
  if (Proc_updateTouchGetBonusItemTenant(cursor_sx, cursor_sy)) return;
  if (Proc_updateTouchChara(cursor_sx, cursor_sy, 20, 18)) return;
  if (!hub->map_) return;
  Int2 address{};
  ConvertScreenToAddress(Int2{cursor_sx, cursor_sy}, address);
  // A practice ring's mat stands raised over the front of the cells behind it: a point on the mat
  // is over the ring, whatever stands on the cell beneath.
  Int2 onMat{};
  ConvertScreenToAddress(
      Int2{cursor_sx, cursor_sy - static_cast<int>(RingObj::BASE_RING_GROUNDPOSY)}, onMat);
  const Ptr<Mapchip> matTile = hub->map_->Get_mapchip(onMat[0], onMat[1]);
  const Ptr<TenantData> matRow =
      matTile && matTile->tenant_ ? matTile->tenant_->Get_tenantData() : Ptr<TenantData>();
  if (matRow && matRow->Is_data_practiceRing()) address = onMat;
  const Ptr<Mapchip> tile = hub->map_->Get_mapchip(address[0], address[1]);
  if (!tile || !tile->tenant_) return;
  touch_obj = true;
  const Ptr<TenantData> row = tile->tenant_->Get_tenantData();
  if (!row) return;
  const int type = row->type_;
  if (type != TenantData::TYPE_MAPOBJ && type != TenantData::TYPE_TENANT &&
      type != TenantData::TYPE_RESIDENT && type != TenantData::TYPE_PORT) {
    return;
  }
  if (row->mapchipPattern_ == TenantData::MAPCHIPPATTERN_2_2 &&
      !Map::Is_inParactice(address[0], address[1], false)) {
    return;
  }
  cursorTenant_ = tile->tenant_;
}

bool Camera::Proc_updateTouchGetBonusItemTenant(int sx, int sy) {
  const auto state = UserData::GetInstance();
  for (int i = 0; i < state->tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = state->tenantList_.ElementAt(i);
    if (tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] == 0) continue;
    const FixedArray<int, 2> centre = tenant->Get_centerSpos();
    if (sx < centre[0] - 27 || sx > centre[0] + 27 || sy < centre[1] + 26 || sy > centre[1] + 80) {
      continue;
    }
    cursorTenant_ = tenant;
    // A pick-up already under way keeps its count: the cursor resting on the box hits every
    // step, and a second start would credit only what is left.
    if (tenant->paramI_[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] > 0 &&
        tenant->paramI_[Tenant::PARAMI_GETBONUS_EFF_STATE] == Tenant::GETBONUS_EFFSTATE_NONE) {
      tenant->Proc_getTenantBonusItem();
    }
    return true;
  }
  return false;
}

bool Camera::Proc_updateTouchChara(int sx, int sy, int addW, int addH) {
  const auto hub = AppData::GetInstance();
  const int left = sx - addW / 2;
  const int right = sx + addW / 2;
  const int top = sy - addH / 2;
  const int bottom = sy + addH / 2;
  const auto test = [&](const Ref<Character2>& chara, int e) {
    const int cx = chara->screen_pos_[0];
    const int cy = chara->screen_pos_[1];
    if (right < cx - 7 || left > cx + 7 || bottom < cy || top > cy + 28 + e) return false;
    const int ddx = sx - cx;
    const int ddy = sy - (cy + 14 + e / 2);
    chara->temp_dis = static_cast<float>(ddx * ddx + ddy * ddy);
    hitList.AddElement(chara);
    return true;
  };
  const bool match = InMatch();
  const Vector<Ref<Character2>>& own = match ? hub->matchCharaList_ : hub->charaList_;
  const Vector<Ref<Character2>>& guests = match ? hub->matchGuestList_ : hub->guestList_;
  constexpr int BALLOON_EXTRA = 30;
  bool balloonHit = false;
  for (int i = 0; own && i < own.Size(); i++) {
    const Ref<Character2> chara = own.ElementAt(i);
    if (chara->Check_gameFlag(Character2::GAMEFLAG_NOTDISP)) continue;
    if (!chara->Is_exist_touchFukidashi()) continue;
    if (test(chara, BALLOON_EXTRA)) balloonHit = true;
  }
  if (!balloonHit) {
    for (int i = 0; own && i < own.Size(); i++) {
      const Ref<Character2> chara = own.ElementAt(i);
      if (chara->Check_gameFlag(Character2::GAMEFLAG_NOTDISP)) continue;
      if (chara->Is_exist_touchFukidashi()) continue;
      test(chara, 0);
    }
  }
  for (int i = 0; guests && i < guests.Size(); i++) {
    const Ref<Character2> chara = guests.ElementAt(i);
    if (chara->Check_gameFlag(Character2::GAMEFLAG_NOTDISP)) continue;
    test(chara, 0);
  }
  SortByDistance(hitList);
  if (hitList.Size() == 0) return false;
  cursorChara_ = hitList.ElementAt(0);
  return true;
}

bool Camera::Is_cursorInSight() const {
  if (!flg_disp || cursorCnt_ > CURSOR_MAX - 1) return false;
  // The view shows half of its part of the scene, at the zoom it has, on each side of the camera.
  const main::screens::SceneArea view = main::screens::TownArea();
  if (view.gameW <= 0 || view.gameH <= 0) return true;
  return std::fabs(cursor_pos.x_ - pos.x_) <= static_cast<float>(view.gameW / 2) &&
         std::fabs(cursor_pos.y_ - pos.y_) <= static_cast<float>(view.gameH / 2);
}

bool Camera::Check_drawCursor2() const {
  if (!main::screens::TownIsTopFormMain()) return false;
  return main::screens::TownIsMain() || main::screens::TownIsBuilding();
}

bool Camera::Check_drawCursor() const {
  return flg_disp && cursorCnt_ <= CURSOR_MAX - 1 && state_ == STATE_NORMAL && Check_drawCursor2();
}

void Camera::Draw_cursor(pivra::morla::ui::Graphics& g) {
  // While a facility is being placed, a refused place keeps its stop mark after the cursor has
  // faded and while the facility is carried, so that it is seen before OK is pressed.
  const bool placing = state_ == STATE_NORMAL && main::screens::TownIsTopFormMain() &&
                       main::screens::TownIsBuilding();
  // The refusal's words go on the help line only while the cursor itself shows, as before.
  const bool shown = Check_drawCursor();
  if (!shown && !placing) return;
  const auto hub = AppData::GetInstance();
  if (!hub->resCom_) return;
  const int scale = TownScale();
  const int cx = ((Trunc(cursor_pos.x_ - pos.x_) + DRAW_CENTER_X) * scale) / 100;
  const int cy =
      ((DRAW_VIEW_Y + DRAW_VIEW_H - (Trunc(cursor_pos.y_ - pos.y_) + DRAW_CENTER_Y)) * scale) / 100;
  if (main::screens::TownIsBuilding()) {
    const Ptr<TenantData> row = TenantData::Get_buildTenantData();
    // What was just built stands on the cursor's place; its report keeps the help line over
    // the refusal of that place, and after it the line stays quiet of that refusal until the
    // cursor moves or a select is made there.
    const bool tell = shown && !TenantData::Is_reportMsgShowing() &&
                      camera_address != TenantData::tbmode_quietAddress;
    if (row && !TownBuild::Ch_buildAll(camera_address[0], camera_address[1],
                                       TenantData::tenantBuildMode, row.get(), tell)) {
      g.DrawImage(hub->resCom_->img[RESCOM_IMG_REFUSAL_MARK], static_cast<float>(cx - 11),
                  static_cast<float>(cy - 11));
    }
  }
  if (!shown) return;
  g.DrawImage(hub->resCom_->img[RESCOM_IMG_CURSOR], static_cast<float>(cx), static_cast<float>(cy));
}

void Camera::Draw_cameraPos(pivra::morla::ui::Graphics& g) {
  if (cursorCnt_ > CURSOR_MAX - 1 || !flg_disp || !cursorTenant_) return;
  const auto hub = AppData::GetInstance();
  const auto manager = form::FormManager::GetInstance();
  const auto top = manager ? manager->GetTopForm() : nullptr;
  if (!top || top->GetId() != AppData::FORMID_GAME || !hub->map_ || !hub->resZorvikCom_) return;
  const Ptr<TenantData> row = cursorTenant_->Get_tenantData();
  if (!row || row->type_ != TenantData::TYPE_TENANT) return;
  const Ptr<Mapchip> tile = hub->map_->Get_mapchip(camera_address[0], camera_address[1]);
  if (!tile || !tile->tenant_ || tile->tenant_->Get_objId() != cursorTenant_->Get_objId()) return;
  const Int2 base = cursorTenant_->baseAddress_;
  if (!Map::Is_inMap(base[0], base[1])) return;
  ConvertScreenToCamera(Map::MAPCHIP_SPOS[base[1]][base[0]], camera_cpos);
  int marker = RESZORVIKCOM_SEB_FACILITY_MARKER;
  switch (row->mapchipPattern_) {
    case TenantData::MAPCHIPPATTERN_1_2: marker = RESZORVIKCOM_SEB_FACILITY_MARKER_1X2; break;
    case TenantData::MAPCHIPPATTERN_2_2: marker = RESZORVIKCOM_SEB_FACILITY_MARKER_2X2; break;
    case TenantData::MAPCHIPPATTERN_2_3: marker = RESZORVIKCOM_SEB_FACILITY_MARKER_2X3; break;
    case TenantData::MAPCHIPPATTERN_3_3: marker = RESZORVIKCOM_SEB_FACILITY_MARKER_3X3; break;
    default: break;
  }
  // The marker lies on the floor of the footprint: the facility stands over it, as a person does
  // who walks onto its cells.
  const auto mesh = g.GetMeshManager();
  const float depthBefore = mesh ? mesh->CurrentDepth : 0;
  const int under = Map::Get_underFacilityDepth(*cursorTenant_);
  if (mesh && under != 0) mesh->SetDepth(under);
  const auto draw = [&] {
    hub->resZorvikCom_->DrawSeb(g, static_cast<float>(camera_cpos[0]),
                                static_cast<float>(camera_cpos[1]), marker,
                                cursorTenant_->Get_rotate());
  };
  draw();
  if (mesh) mesh->CurrentDepth = depthBefore;
  // A tall facility hides most of its floor, and with it the mark of what the cursor chose: the
  // mark's bright edge shows through the picture, added as light so that its dark floor does not
  // cover it. It shows through the facility only: what stands in front of it covers the edge too.
  if (mesh && under != 0) {
    mesh->SetDepth(Map::Get_overFacilityDepth(*cursorTenant_));
    g.SetRenderMode(pivra::morla::ui::Graphics::OP_ADD, MARKER_THROUGH_ALPHA);
    draw();
    g.SetRenderMode();
    mesh->CurrentDepth = depthBefore;
  }
}

void Camera::Save_cameraPos() {
  save_pos.x_ = pos.x_;
  save_pos.y_ = pos.y_;
  save_cursorPos.x_ = cursor_pos.x_;
  save_cursorPos.y_ = cursor_pos.y_;
  const auto state = UserData::GetInstance();
  if (main::screens::TownExists() && state) {
    state->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM] = main::screens::TownZoom();
    state->Set_cameraScalePinch(main::screens::TownPinch());
  }
}

void Camera::Back_cameraPos() {
  pos.x_ = save_pos.x_;
  pos.y_ = save_pos.y_;
  cursor_pos.x_ = save_cursorPos.x_;
  cursor_pos.y_ = save_cursorPos.y_;
  old_pos = pos;
  const auto state = UserData::GetInstance();
  int scale = state->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM];
  if (scale == 0) {
    scale = 100;
    state->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM] = scale;
  }
  if (main::screens::TownExists()) {
    main::screens::SetTownZoom(scale, state->Get_cameraScalePinch());
  }
  main::screens::RedrawTown(2);
}

void Camera::SetDungeonPos(const Tenant& tenant) {
  Map::GetGlobalPosFromAddress(tenant.baseAddress_, camera_gpos);
  ConvertGlobalToScreen(camera_gpos, camera_spos);
  pos.x_ = cursor_pos.x_ = static_cast<float>(camera_spos[0]);
  pos.y_ = cursor_pos.y_ = static_cast<float>(camera_spos[1]);
}

bool Camera::Proc_updateTouchPresent(int sx, int sy, int addW, int addH) {
  const auto hub = AppData::GetInstance();
  const int left = sx - addW / 2;
  const int top = sy + addH / 2 - addH;
  for (int i = 0; i < hub->presentObjList_.Size(); i++) {
    const Ref<PresentObj> present = hub->presentObjList_.ElementAt(i);
    if (present->Check_gameFlag(1)) continue;
    const int px = present->screen_pos_[0];
    const int py = present->screen_pos_[1];
    if (left + addW < px || left > px + 1 || top + addH < py + 1 || top > py + 12) continue;
    present->Proc_touchHit();
    return true;
  }
  return false;
}

int Camera::Get_cameraRect_leftTopY() const {
  const auto hub = AppData::GetInstance();
  const int w = Map::MAPCHIP_WNUM;
  const int h = Map::MAPCHIP_HNUM;
  int best = 0;
  for (const int x : {0, w - 1}) {
    for (int y = h - 1; y >= 0; y--) {
      Ptr<data::ExtendData> holder;
      for (int i = 0; hub->extendData_ && i < hub->extendData_.Length() && !holder; i++) {
        const Ptr<data::ExtendData> row = hub->extendData_[i];
        if (!row || row->type_ == 1) continue;
        if (row->addressOffset_ < 0 || row->addressOffset_ >= Map::extendBaseAddressList_.Size()) {
          continue;
        }
        const Array<int> base = Map::extendBaseAddressList_.ElementAt(row->addressOffset_);
        const int bx = base[0] + (row->addressOffset2_ ? row->addressOffset2_[0] : 0);
        const int by = base[1] + (row->addressOffset2_ ? row->addressOffset2_[1] : 0);
        if (x >= bx - row->extendW_ + 1 && x <= bx && y >= by && y <= by + row->extendH_ - 1) {
          holder = row;
        }
      }
      if (holder && !holder->Is_finsh()) continue;
      if (y > best) best = y;
      break;
    }
  }
  return best;
}

bool Camera::Is_inScreen(int sx, int sy) {
  if (!main::screens::TownExists()) return false;
  const int zoom = main::screens::TownZoom();
  const int scale = zoom == 0 ? 100 : zoom;
  return Trunc(std::fabs(pos.x_ - static_cast<float>(sx))) * 100 / scale <=
             main::screens::TownGameWidth() / 2 &&
         Trunc(std::fabs(pos.y_ - static_cast<float>(sy))) * 100 / scale <=
             main::screens::TownGameHeight() / 2;
}

}  // namespace quilmar::game
