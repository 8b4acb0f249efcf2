// How the town screen moves its view: the zoom, the touches of the map region and the chases.

#include <cmath>
#include <cstdlib>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/KInput.h"
#include "framework/app/surface/TouchEvent.h"
#include "game/characters/Character2.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/TouchEffect.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using game::UserData;
using main::AppData;

void GameForm::SetScale(int scale) {
  const int value = AppData::Clamp(scale, SCALE_MIN1, SCALE_MAX);
  if (value == scale_) return;
  scale_ = value;
  const Ptr<UserData> state = udat_ ? udat_ : UserData::GetInstance();
  state->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM] = value;
  update_staticRender(2);
}

namespace {

using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::Canvas;

constexpr int DRAG_LOCK = 3;
constexpr int DRAG_SAMPLES = 5;

// The camera's speed toward a target d map units away.
int ChaseSpeed(float d) {
  return game::GameUtil::RateConvert(static_cast<int>(d), 10, 150, 5, 26, true);
}

// The camera position in whole map units.
FixedArray<int, 2> CameraPos() {
  return {ToInt(game::Camera::pos.x_), ToInt(game::Camera::pos.y_)};
}

// A facility's picture rises about this far above the top of its cells' diamonds: the dorm room's
// walls and the tallest one-cell pieces, such as the goods shelf.
constexpr int GHOST_PICTURE_RISE = 40;

// The footprint of the facility being placed, or none outside the placing modes.
const Array<data::TenantData::Offset>* PlacedFootprint() {
  using data::TenantData;
  const int mode = TenantData::tenantBuildMode;
  if (mode != TenantData::TBMODE_B_TENANT && mode != TenantData::TBMODE_M_TENANT2) return nullptr;
  const Ptr<TenantData> row = TenantData::Get_buildTenantData();
  if (!row) return nullptr;
  return &TenantData::SETMAPCHIP_ADDRESS(row->mapchipPattern_, TenantData::tenantBuildRotate);
}

}  // namespace

void GameForm::Set_cursorPosition(int x, int y) {
  game::Camera::cursor_pos.x_ = static_cast<float>(x);
  game::Camera::cursor_pos.y_ = static_cast<float>(y);
  game::Camera::GetInstance()->SetCameraRect();
}

void GameForm::Set_cameraPosition(int x, int y) {
  game::Camera::cursor_pos.x_ = static_cast<float>(x);
  game::Camera::cursor_pos.y_ = static_cast<float>(y);
  game::Camera::pos.x_ = static_cast<float>(x);
  game::Camera::pos.y_ = static_cast<float>(y);
  game::Camera::GetInstance()->SetCameraRect();
}

bool GameForm::FlyCameraTo(FixedArray<int, 2> target, bool cursorFirst) {
  const FixedArray<int, 2> at = CameraPos();
  const float dx = static_cast<float>(target[0] - at[0]);
  const float dy = static_cast<float>(target[1] - at[1]);
  const float d = std::sqrt(dx * dx + dy * dy);
  const int speed = ChaseSpeed(d);
  if (cursorFirst) Set_cursorPosition(target[0], target[1]);
  if (d < static_cast<float>(speed)) {
    Set_cameraPosition(target[0], target[1]);
    return true;
  }
  Set_cameraPosition(at[0] + ToInt(dx * static_cast<float>(speed) / d),
                     at[1] + ToInt(dy * static_cast<float>(speed) / d));
  return false;
}

// The press: a drag of the camera starts, or in the build mode a drag of the cursor when the press
// is on it; in the main state the person or facility under the finger is picked.
bool GameForm::Touch_down(TouchEvent& e, int sx, int sy, FixedArray<int, 2> at,
                          FixedArray<int, 2> touchUnits) {
  const auto camera = game::Camera::GetInstance();
  touchCameraPoint_.RemoveAllElements();
  touchDragCamera_ = true;
  touchBuildDrag_ = false;
  buildDownX_ = e.x;
  buildDownY_ = e.y;
  buildLock_ = true;
  touchBuildDragFrame_ = 0;
  touch_startDragPos = touchUnits;
  touch_startDragSPosCenter = at;
  touch_pos = {sx, sy};
  game::Camera::ConvertScreenToAddress(touch_pos, touch_posAddress);
  if (state_ == STATE_BUILD) {
    buildGrab_ = {0, 0};
    if (touch_posAddress == camera->camera_address) {
      touchDragCamera_ = false;
      touchBuildDrag_ = true;
      const int mode = data::TenantData::tenantBuildMode;
      if (mode == data::TenantData::TBMODE_B_ROAD1 || mode == data::TenantData::TBMODE_M_TENANT1) {
        Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
        touchCameraPoint_.AddElement({0, 0});
      }
    } else if (Is_onBuildGhost(sx, sy)) {
      touchDragCamera_ = false;
      touchBuildDrag_ = true;
    }
    // A facility picked up anywhere on its picture goes with the finger from where it stands.
    if (touchBuildDrag_ && PlacedFootprint()) {
      buildGrab_ = {ToInt(game::Camera::cursor_pos.x_) - sx,
                    ToInt(game::Camera::cursor_pos.y_) - sy};
    }
  } else if (state_ == STATE_MAIN) {
    Pick_underTouch(sx, sy);
  }
  camera->flg_disp = false;
  return true;
}

void GameForm::Pick_underTouch(int sx, int sy) {
  const auto camera = game::Camera::GetInstance();
  const auto view = surface::GameView::GetInstance();
  Set_cursorPosition(sx, sy);
  game::Camera::touchCursorRevision = true;
  camera->subTenant_touchOk_ = false;
  const Ref<game::Tenant> previous = camera->cursorTenant_;
  camera->cursorChara_ = nullptr;
  camera->cursorTenant_ = nullptr;
  camera->old_cursorTenant_ = previous;
  camera->Collision(sx, sy);
  if (camera->cursorChara_ != camera->old_cursorPlayer_) {
    camera->state_ = game::Camera::STATE_NORMAL;
  }
  if (const Ref<game::Character2> picked = camera->cursorChara_;
      picked && !picked->Is_exist_touchFukidashi()) {
    FixedArray<int, 2> at{};
    game::Camera::ConvertScreenToCamera(picked->screen_pos_, at);
    surface::TouchEffectManager::GetInstance()->AddEffect(
        view, surface::TouchEffect::ID_HUMAN, static_cast<float>(at[0] * scale_ / 100),
        static_cast<float>(at[1] * scale_ / 100), nullptr, picked);
  }
  if (camera->cursorTenant_ && previous &&
      camera->cursorTenant_->Get_objId() == previous->Get_objId()) {
    camera->subTenant_touchOk_ = true;
  }
}

// A drag moves the camera or the build cursor, once past the lock distance, and keeps the last
// movements for the inertia.
bool GameForm::Touch_drag(TouchEvent& e, int sx, int sy, FixedArray<int, 2> touchUnits) {
  const auto camera = game::Camera::GetInstance();
  if (buildLock_ && std::abs(e.x - buildDownX_) <= DRAG_LOCK &&
      std::abs(e.y - buildDownY_) <= DRAG_LOCK) {
    return true;
  }
  buildLock_ = false;
  if (touchDragCamera_) {
    Set_cameraPosition(touch_startDragSPosCenter[0] + touch_startDragPos[0] - touchUnits[0],
                       touch_startDragSPosCenter[1] + touchUnits[1] - touch_startDragPos[1]);
  } else if (touchBuildDrag_) {
    Set_cursorPosition(sx + buildGrab_[0], sy + buildGrab_[1]);
    game::Camera::touchCursorRevision = true;
  }
  FixedArray<int, 2> move{e.dx * 100 / scale_, e.dy * 100 / scale_};
  for (int& m : move) {
    if (std::abs(m) <= DRAG_LOCK) m = 0;
  }
  touchCameraPoint_.InsertElementAt(move, 0);
  if (touchCameraPoint_.Size() >= DRAG_SAMPLES) {
    touchCameraPoint_.RemoveElementAt(touchCameraPoint_.Size() - 1);
  }
  camera->flg_disp = false;
  return true;
}

// A tap that was no drag selects what it picks, or in the build mode moves the camera there.
bool GameForm::Touch_click(int sx, int sy) {
  const auto camera = game::Camera::GetInstance();
  camera->flg_disp = true;
  if (touchCameraPoint_.Size() > 0) return true;
  camera->cursorChara_ = nullptr;
  camera->cursorTenant_ = nullptr;
  camera->Collision(sx, sy);
  const bool picked = camera->cursorChara_ || camera->cursorTenant_;
  bool select = picked;
  if (state_ == STATE_BUILD) {
    FixedArray<int, 2> address{};
    game::Camera::ConvertScreenToAddress(FixedArray<int, 2>{sx, sy}, address);
    if (address == camera->camera_address) {
      select = true;
    } else if (Is_onBuildGhost(sx, sy)) {
      // A tap on the rest of the facility's picture leaves it where it stands.
    } else if (game::Map::Is_inParactice(address[0], address[1], false)) {
      camera->state_ = game::Camera::STATE_MOVE;
      camera->camera_gopos = Get_buildGhostTarget(sx, sy);
    }
  } else if (state_ == STATE_MAIN) {
    if (!camera->cursorTenant_) {
      const Array<int> address{camera->camera_address[0], camera->camera_address[1]};
      select = picked || data::ExtendData::Get_extendData(address);
    } else {
      select = camera->cursorTenant_->Is_lvUpOk() || camera->subTenant_touchOk_;
      if (!select) {
        buildCursor_pos = {sx, sy};
        game::Camera::ConvertScreenToAddress(buildCursor_pos, buildCursor_address);
      }
    }
  } else if (state_ == STATE_CHASE_CHARA) {
    select = camera->cursorChara_ && camera->cursorChara_ == camera->old_cursorPlayer_;
  }
  if (camera->cursorChara_ != camera->old_cursorPlayer_) {
    camera->state_ = game::Camera::STATE_NORMAL;
  }
  if (select) Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  return true;
}

bool GameForm::Is_onBuildGhost(int sx, int sy) const {
  const FixedArray<int, 2> base = game::Camera::camera_address;
  FixedArray<int, 2> touched{};
  game::Camera::ConvertScreenToAddress(FixedArray<int, 2>{sx, sy}, touched);
  const Array<data::TenantData::Offset>* footprint = PlacedFootprint();
  if (!footprint) return touched == base;
  for (const data::TenantData::Offset& cell : *footprint) {
    const FixedArray<int, 2> address{base[0] + cell.x, base[1] + cell.y};
    if (touched == address) return true;
    // The cell's screen point is its diamond's left corner (screen y runs upwards); the picture
    // stands in the diamond's column from the diamond's middle up, below which the cells decide.
    FixedArray<int, 2> at{};
    game::Camera::ConvertAddressToScreen(address, at);
    if (sx >= at[0] && sx < at[0] + game::Camera::MAP_STEP_SW && sy >= at[1] &&
        sy <= at[1] + game::Camera::MAP_STEP_SH / 2 + GHOST_PICTURE_RISE) {
      return true;
    }
  }
  return false;
}

FixedArray<int, 2> GameForm::Get_buildGhostTarget(int sx, int sy) {
  const Array<data::TenantData::Offset>* footprint = PlacedFootprint();
  if (!footprint || footprint->Length() == 0) return {sx, sy};
  int sumX = 0, sumY = 0;
  for (const data::TenantData::Offset& cell : *footprint) {
    sumX += cell.x;
    sumY += cell.y;
  }
  // The footprint's middle from the base cell's, in screen units: a cell step in x is (30, -15),
  // one in y (30, 15).
  const int n = footprint->Length();
  const int dx = Div(30 * (sumX + sumY), n);
  const int dy = Div(15 * (sumY - sumX), n);
  return {sx - dx, sy - dy};
}

bool GameForm::OnTouchCamera(int type, int /*value*/, TouchEvent& e) {
  const auto camera = game::Camera::GetInstance();
  const auto view = surface::GameView::GetInstance();
  camera->touch_obj = false;
  camera->old_cursorPlayer_ = camera->cursorChara_;
  camera->old_cursorTenant_ = camera->cursorTenant_;
  const int w = view->GetGameWidth();
  const int h = view->GetGameHeight();
  const FixedArray<int, 2> at = CameraPos();
  const int sx = at[0] + (e.x - w / 2) * 100 / scale_;
  const int sy = at[1] - (e.y - h / 2) * 100 / scale_;
  const FixedArray<int, 2> touchUnits{e.x * 100 / scale_, (e.y - VIEW_Y) * 100 / scale_};
  switch (type) {
    case TouchEvent::TYPE_DOWN: return Touch_down(e, sx, sy, at, touchUnits);
    case TouchEvent::TYPE_GRID_DRAG: return Touch_drag(e, sx, sy, touchUnits);
    case TouchEvent::TYPE_UP:
      camera->flg_disp = true;
      if (touchCameraPoint_.Size() == 0) camera->cursorCnt_ = 0;
      return true;
    case TouchEvent::TYPE_CLICK: return Touch_click(sx, sy);
    case TouchEvent::TYPE_PINCH: {
      touchBuildDrag_ = false;
      pinchScaleValue_ = AppData::Clamp(pinchScaleValue_ + e.pinch, PINCH_MIN, PINCH_MAX);
      udat_->Set_cameraScalePinch(pinchScaleValue_);
      SetScale(PinchToScale(pinchScaleValue_));
      touchDragCamera_ = false;
      return true;
    }
    default: return true;
  }
}

void GameForm::Zoom_byStep() {
  using pivra::morla::ui::KInput;
  using platform::KeyCode;
  if (!IsTopFormMain()) return;
  int steps = 0;
  // "+" is Shift and "=" on many keyboards, and "=" alone zooms in as well.
  if (KInput::GetKeyDown(KeyCode::Plus) || KInput::GetKeyDown(KeyCode::KeypadPlus) ||
      KInput::GetKeyDown(KeyCode::Equals)) {
    steps++;
  }
  if (KInput::GetKeyDown(KeyCode::Minus) || KInput::GetKeyDown(KeyCode::KeypadMinus)) steps--;
  // A notch away from the player zooms in, as spreading two fingers does.
  steps += static_cast<int>(std::lround(KInput::GetMouseWheel() * 10));
  if (steps == 0) return;
  const int scale = AppData::Clamp(scale_ + steps * ZOOM_KEY_STEP, SCALE_MIN1, SCALE_MAX);
  pinchScaleValue_ = scale <= 100 ? scale : scale + PINCH_SACLE_PADDING;
  udat_->Set_cameraScalePinch(pinchScaleValue_);
  SetScale(scale);
}

int GameForm::PinchToScale(int pinch) {
  if (pinch <= 100) return pinch;
  return AppData::Max(pinch - PINCH_SACLE_PADDING, 100);
}

void GameForm::Update_state_chaseChara() {
  const auto camera = game::Camera::GetInstance();
  const Ref<game::Character2> chara = camera->cursorChara_;
  if (!chara) {
    ChangeState(STATE_MAIN);
    return;
  }
  if (FlyCameraTo(chara->screen_pos_, true)) ChangeState(STATE_MAIN);
  if (canvas_ && canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    ChangeState(STATE_MAIN);
    Open_charaWindow(chara);
  }
  UserData::drawAbleBtmBarCnt++;
  game::Character2::Update_chara_animeDrawInfoAll();
}

void GameForm::Update_state_chaseTenant() {
  const auto camera = game::Camera::GetInstance();
  if (state_ == STATE_CHASE_TENANT) {
    if (!camera->cursorTenant_) {
      ChangeState(STATE_MAIN);
      return;
    }
    chasePos_ = camera->cursorTenant_->Get_centerSpos();
  } else {
    const auto& spos = game::Map::MAPCHIP_SPOS[chaseAddress_[1]][chaseAddress_[0]];
    chasePos_ = {spos[0] + 30, spos[1] - 15};
  }
  if (FlyCameraTo(chasePos_, false)) ChangeState(STATE_MAIN);
  game::Character2::Update_chara_animeDrawInfoAll();
}

}  // namespace quilmar::form
