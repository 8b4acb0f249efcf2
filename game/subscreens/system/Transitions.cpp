// The short steps between screens: black fades (31, 32), the picture transition and its end
// (34, 33), the change of main screen (35) and of its backdrop (36), the camera glide to the
// first wrestler or guest (23), and the drag handler of touch lists.
#include "game/subscreens/system/Transitions.h"

#include <cmath>

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/MapMatch.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using game::Camera;
using game::Character2;
using game::GameUtil;
using game::UserData;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::Graphics;

namespace {

// By picture pattern: frames until the end, columns, rows, frames a piece grows, frames between
// the starts of neighbouring pieces.
constexpr FixedArray<int, 3> SCENE_CHANGE_TIME{60, 60, 90};
constexpr FixedArray<int, 3> SCENE_IMG_DIV_X{8, 20, 8};
constexpr FixedArray<int, 3> SCENE_IMG_DIV_Y{8, 8, 8};
constexpr FixedArray<int, 3> SCENE_CHANGE_ONETIME{12, 35, 8};
constexpr FixedArray<int, 3> SCENE_CHANGE_WAIT{4, 1, 2};
// The picture repeats every this many pixels across.
constexpr int WALL_PERIOD = 120;
constexpr int TOUCH_MOVES_MAX = 5;
constexpr int DRAG_SLOP = 3;

int ViewWidth() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameWidth() : 240;
}
int ViewHeight() {
  const auto view = surface::SurfaceManager::view_;
  return view ? view->GetGameHeight() : 240;
}

void RepaintAll() {
  FormManagerBase::GetInstance()->DrawAllForms();
  GameForm::Set_allDraw(2);
}

GameForm& Town() { return *SubForm::apdat_->frmGame_; }

// ---- Black fades

void DrawFade(SubForm& f, Graphics& g, int from, int to) {
  const float ox = g.GetOriginFX(), oy = g.GetOriginFY();
  g.SetOrigin(0, 0);
  const int alpha = GameUtil::RateConvert(f.frame_, 0, f.value1_, from, to, true);
  g.FillRect(0, 0, ViewWidth(), ViewHeight(), Graphics::GetColorOfRGB(0, 0, 0, alpha));
  g.SetColor(AppData::COLOR_BLACK);
  g.SetOrigin(ox, oy);
}

void Draw_type_fadeIn(SubForm& f, Graphics& g) { DrawFade(f, g, 255, 0); }
void Draw_type_fadeOut(SubForm& f, Graphics& g) { DrawFade(f, g, 0, 255); }

void UpdateFade(SubForm& f) {
  RepaintAll();
  if (f.frame_ >= f.value1_) f.Pop();
}

void Update_type_fadeIn(SubForm& f) {
  if (f.frame_ == 1) SubForm::udat_->Off_gameFlag(UserData::GAMEFLAG_MAP_ALLBLACK);
  UpdateFade(f);
}
void Update_type_fadeOut(SubForm& f) { UpdateFade(f); }

// ---- Picture transition

int Pattern(const SubForm& f) { return AppData::Clamp(f.value1_, 0, 2); }

// The first frame at which every piece of the pattern is whole in a view of W by H.
int CoveredFrame(int p, int W, int H) {
  const int wait = SCENE_CHANGE_WAIT[p], grow = SCENE_CHANGE_ONETIME[p];
  if (p == 0) return wait * (SCENE_IMG_DIV_Y[p] - 1) + grow;
  if (p == 1) return wait * (SCENE_IMG_DIV_X[p] - 1) + grow;
  return std::min(wait * (W / 20 + H / 20), SCENE_CHANGE_TIME[p] - 2 - grow) + grow;
}

struct WipeState {
  // Whether a picture with every piece whole has been drawn. When drawing falls behind, the
  // frames run on by more than one between two pictures, and the last one drawn before the
  // change could still show the town through the last pieces.
  bool coveredDrawn = false;
};

void Update_type_fadeOutImg(SubForm& f) {
  if (f.apdat_->save_ && f.apdat_->save_->ints[AppData::SAVEI_GAME_SPEED] == 1) f.frame_ += 1;
  const int end = SCENE_CHANGE_TIME[Pattern(f)];
  // A wipe that is never drawn, as under a window, still ends, a while later.
  if (f.frame_ >= end && (f.Local<WipeState>().coveredDrawn || f.frame_ >= 2 * end)) {
    Town().ChangeState(GameForm::STATE_BACK);
    f.Pop();
  }
}

// A piece of the picture, which repeats every WALL_PERIOD pixels across, at view point (x, y).
void DrawWallPiece(Graphics& g, const Ptr<pivra::morla::ui::Image>& wall, int x, int y, int w,
                   int h) {
  const int iw = wall->GetWidth(), ih = wall->GetHeight();
  if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0) return;
  // Across, a piece passing the picture's edge goes on from its left edge.
  for (int done = 0; done < w;) {
    const int u = Mod(x + done, std::min(WALL_PERIOD, iw));
    const int part = std::min(w - done, std::min(WALL_PERIOD, iw) - u);
    for (int down = 0; down < h;) {
      const int v = Mod(y + down, ih);
      const int rows = std::min(h - down, ih - v);
      g.DrawImage(wall, x + done, y + down, u, v, part, rows);
      down += rows;
    }
    done += part;
  }
}

void Draw_type_fadeOutImg(SubForm& f, Graphics& g) {
  const float ox = g.GetOriginFX(), oy = g.GetOriginFY();
  g.SetOrigin(0, 0);
  const auto wall = f.apdat_->resWrestlingCom_->img[RESWRESTLINGCOM_IMG_WALL02];
  const int W = ViewWidth(), H = ViewHeight(), p = Pattern(f);
  const int wait = SCENE_CHANGE_WAIT[p], grow = SCENE_CHANGE_ONETIME[p];
  if (p == 0) {
    const int bands = SCENE_IMG_DIV_Y[p], cols = SCENE_IMG_DIV_X[p];
    // Each band and column reaches the next one's edge, so that a view whose size the counts do
    // not divide is covered to its last pixel.
    for (int i = 0; i < bands; i++) {
      const int bandH = (i + 1) * H / bands - i * H / bands;
      const int h = GameUtil::RateConvert(f.frame_ - wait * i, 0, grow, 0, bandH, true);
      for (int j = 0; j < cols; j++) {
        DrawWallPiece(g, wall, j * W / cols, i * H / bands, (j + 1) * W / cols - j * W / cols, h);
      }
    }
  } else if (p == 1) {
    const int cols = SCENE_IMG_DIV_X[p];
    for (int i = 0; i <= H / 40; i++) {
      const int rowH = std::min(40, H - 40 * i);
      for (int j = 0; j < cols; j++) {
        const int w = GameUtil::RateConvert(f.frame_ - wait * j, 0, grow, 0, W / cols + 1, true);
        DrawWallPiece(g, wall, j * W / cols, 40 * i, w, rowH);
      }
    }
  } else {
    // The tiles' diagonals start `wait` frames apart, which covers a view of the 240 square in
    // time; in a wider or taller view they start closer together, so that the last tile is whole
    // by the last frame drawn, fast speed's included, before the screen changes.
    const int diagonals = W / 20 + H / 20;
    const int lastStart = SCENE_CHANGE_TIME[p] - 2 - grow;
    const auto start = [&](int diagonal) {
      return wait * diagonals <= lastStart ? wait * diagonal : diagonal * lastStart / diagonals;
    };
    for (int i = 0; i <= H / 20; i++) {
      for (int j = 0; j <= W / 20; j++) {
        const int side = GameUtil::RateConvert(f.frame_ - start(i + j), 0, grow, 0, 20, true);
        if (side > 0) DrawWallPiece(g, wall, 20 * j, 20 * i, side, side);
      }
    }
  }
  if (f.frame_ >= CoveredFrame(p, W, H)) f.Local<WipeState>().coveredDrawn = true;
  g.SetOrigin(ox, oy);
}

void Update_type_fadeInImg(SubForm& f) {
  Town().ChangeState(GameForm::STATE_MAIN);
  GameForm::Set_allDraw(2);
  f.Pop();
}

// ---- Main screens

void Update_type_changeForm(SubForm& f) {
  auto& hub = *f.apdat_;
  auto& forms = *FormManagerBase::GetInstance();
  if (f.value1_ == AppData::FORMID_MATCH) {
    const auto camera = Camera::GetInstance();
    camera->Save_cameraPos();
    camera->ChangeState(Camera::STATE_NORMAL);
    camera->Set_cursorChara(nullptr);
    f.udat_->On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    game::MapMatch::CreateMap();
    forms.ChangeCurrentForm(hub.frmMatch_);
  } else if (f.value1_ == AppData::FORMID_GAME) {
    f.udat_->Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    forms.ChangeCurrentForm(hub.frmGame_);
  }
  f.Pop();
}

void Update_type_changeBackDraw(SubForm& f) {
  const bool match = f.udat_->Is_matchForm();
  if (f.value1_ == 0) {
    if (match) {
      f.apdat_->frmMatch_->ChangeState(MatchForm::STATE_BACK);
    } else {
      Town().ChangeState(GameForm::STATE_BACK);
    }
  } else if (f.value1_ == 1) {
    if (match) {
      f.apdat_->frmMatch_->ChangeState(MatchForm::STATE_MAIN);
      MatchForm::Set_allDraw(2);
    } else {
      Town().ChangeState(GameForm::STATE_MAIN);
      GameForm::Set_allDraw(2);
    }
  }
  f.Pop();
}

// ---- Camera glide

Ref<Character2> CameraTarget(int cameraMoveType) {
  auto& hub = *SubForm::apdat_;
  const bool chara = cameraMoveType == CameraMove::CAMERAMOVE_TYPE_FIRSTCHARA;
  if (!chara && cameraMoveType != CameraMove::CAMERAMOVE_TYPE_FIRSTGUEST) return nullptr;
  const auto& list = chara ? hub.charaList_ : hub.guestList_;
  for (int i = 0; list && i < list.Size(); i++) {
    const auto person = list.ElementAt(i);
    if (chara ? person->Check_gameFlag2(Character2::GAMEFLAG2_FIRST_CHARA)
              : person->Check_gameFlag3(Character2::GAMEFLAG3_FIRST_GUEST_IN)) {
      return person;
    }
  }
  return nullptr;
}

void Update_cameraMove(SubForm& f) {
  RepaintAll();
  const auto target = CameraTarget(f.value1_);
  if (!target) {
    f.Pop();
    return;
  }
  const float tx = static_cast<float>(target->screen_pos_[0]);
  const float ty = static_cast<float>(target->screen_pos_[1]);
  const float dx = tx - Camera::pos.x_, dy = ty - Camera::pos.y_;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float s = GameUtil::RateConvert(d, 10.0F, 150.0F, 5.0F, 26.0F, true);
  if (d >= s) {
    const float mx = dx / d * s, my = dy / d * s;
    Camera::pos.x_ += mx;
    Camera::pos.y_ += my;
    Camera::cursor_pos.x_ += mx;
    Camera::cursor_pos.y_ += my;
    Character2::Update_chara_animeDrawInfoAll();
    return;
  }
  Camera::pos.x_ = Camera::cursor_pos.x_ = tx;
  Camera::pos.y_ = Camera::cursor_pos.y_ = ty;
  const auto camera = Camera::GetInstance();
  camera->Set_cursorChara(target);
  Town().ChangeState(GameForm::STATE_CHASE_CHARA);
  camera->ChangeState(Camera::STATE_CHASE);
  if (f.value1_ == CameraMove::CAMERAMOVE_TYPE_FIRSTCHARA &&
      !f.apdat_->CheckAlreadyEvent(rows::EVENT_CAMERA_REACHES_FIRST_WRESTLER)) {
    f.apdat_->ExecEvent(rows::EVENT_CAMERA_REACHES_FIRST_WRESTLER,
                        target->Get_characterData()->Get_name(0), nullptr, -1, -1, 0, -1);
  }
  Character2::Update_chara_animeDrawInfoAll();
  f.Pop();
}

}  // namespace

// ---- The drag handler of touch lists

void SubForm::OnTouchCamera(int type, int /*value*/, TouchEvent& e) {
  if (type == TouchEvent::TYPE_DOWN) {
    touchCameraPoint_ = Vector<Array<int>>();
    touchDragCamera_ = true;
    touchBuildDrag_ = false;
    touch_startDragPos[0] = e.x;
    touch_startDragPos[1] = e.y - GameForm::VIEW_Y;
    touch_startDragSPosCenter[0] = static_cast<int>(Camera::pos.x_);
    touch_startDragSPosCenter[1] = static_cast<int>(Camera::pos.y_);
    if (!autoSliding_) touchScroll_speed_ = 0;
    listTouchComponentEnable_ = true;
    isSliding_ = false;
  } else if (type == TouchEvent::TYPE_GRID_DRAG) {
    if (!touchDragCamera_) return;
    if (listAreaH_ >= 1) {
      touchScroll_ = AppData::Clamp(touchScroll_ + e.dy, -touchScrollMin_, 0);
      touchDrag_distance_ += static_cast<float>(e.dy);
    } else if (listBoxWidth_ >= 1) {
      const int low =
          std::min((elementView_w_ - elementNum_) * (listBoxWidth_ + elementSpaceH_), 0);
      touchScroll_ = AppData::Clamp(touchScroll_ + e.dx, low, 0);
      touchDrag_distance_ += static_cast<float>(e.dx);
    }
    if (std::abs(touchDrag_distance_) > DRAG_SLOP) listTouchComponentEnable_ = false;
    // The newest move first; the fifth record is reused.
    Array<int> move = touchCameraPoint_.Size() >= TOUCH_MOVES_MAX
                          ? touchCameraPoint_.ElementAt(TOUCH_MOVES_MAX - 1)
                          : Array<int>(2);
    if (touchCameraPoint_.Size() >= TOUCH_MOVES_MAX) {
      touchCameraPoint_.RemoveElementAt(TOUCH_MOVES_MAX - 1);
    }
    move[0] = e.dx;
    move[1] = e.dy;
    touchCameraPoint_.InsertElementAt(move, 0);
  } else if (type == TouchEvent::TYPE_UP) {
    if (touchCameraPoint_ && touchCameraPoint_.Size() > 0 && touchDragCamera_) {
      const auto newest = touchCameraPoint_.ElementAt(0);
      touchScroll_speed_ = listAreaH_ >= 1 ? static_cast<float>(e.dy - newest[1])
                                           : static_cast<float>(e.dx - newest[0]);
      if (slideDirection_ != 0) isSliding_ = autoSliding_ = true;
      touchScroll_decimal_ = 0;
    }
    touchDrag_distance_ = 0;
    touchDragCamera_ = false;
    lastTouchTime_ = -1;
  }
}

Ref<SubForm> CameraMove::Open(int cameraMoveType) {
  return MakeRef<SubForm>(SubForm::TYPE_CAMERAMOVE, cameraMoveType);
}

Ref<SubForm> FadeOutImage::Open(int pattern) {
  return MakeRef<SubForm>(SubForm::TYPE_FADEOUT_IMG, pattern);
}

namespace subform {

extern const ScreenOps kFadeIn{nullptr, Draw_type_fadeIn, Update_type_fadeIn};
extern const ScreenOps kFadeOut{nullptr, Draw_type_fadeOut, Update_type_fadeOut};
extern const ScreenOps kFadeInImg{nullptr, nullptr, Update_type_fadeInImg};
extern const ScreenOps kFadeOutImg{nullptr, Draw_type_fadeOutImg, Update_type_fadeOutImg};
extern const ScreenOps kChangeForm{nullptr, nullptr, Update_type_changeForm};
extern const ScreenOps kChangeBackDraw{nullptr, nullptr, Update_type_changeBackDraw};
extern const ScreenOps kCameraMove{nullptr, nullptr, Update_cameraMove};

}  // namespace subform

}  // namespace quilmar::form

namespace quilmar::main::open {

void OpenBackdrawChange(int backdraw) {
  const auto window = MakeRef<form::SubForm>(form::SubForm::TYPE_CHANGE_BACKDRAW);
  window->value1_ = backdraw;
  AppData::GetInstance()->Push(window);
}

}  // namespace quilmar::main::open
