// The hub's interface to the screens, for the rules of the game.
#include "game/shell/Screens.h"

#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"

namespace quilmar::main::screens {

namespace {

// Reads only constants of the scene's class, so the area is known before the screen is made. The
// six values are matched to SceneArea by position, so their order must follow its fields.
template <class Scene>
SceneArea AreaOf() {
  return {Scene::VIEW_X, Scene::VIEW_Y,      Scene::VIEW_W,
          Scene::VIEW_H, Scene::GAME_VIEW_W, Scene::GAME_VIEW_H};
}

// The town and the ring screens, none before they are made or without a hub.
Ptr<form::GameForm> Town() {
  const auto hub = AppData::GetInstance();
  return hub ? Ptr<form::GameForm>(hub->frmGame_) : nullptr;
}

Ptr<form::MatchForm> Ring() {
  const auto hub = AppData::GetInstance();
  return hub ? Ptr<form::MatchForm>(hub->frmMatch_) : nullptr;
}

}  // namespace

SceneArea TownArea() { return AreaOf<form::GameForm>(); }
SceneArea RingArea() { return AreaOf<form::MatchForm>(); }

void RedrawTown(int frames) { form::GameForm::Set_allDraw(frames); }
void RedrawRing(int frames) { form::MatchForm::Set_allDraw(frames); }

bool TownIsTopForm() {
  // The hub must exist here, since the instance is dereferenced at once; Town() is the way in that
  // also allows for no hub.
  AppData& hub = *AppData::GetInstance();
  return hub.IsTopForm(hub.frmGame_.get());
}

int TownZoom() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  // 0 stands for no town, so a caller that divides by the zoom has to rule it out first.
  return town ? town->scale_ : 0;
}

void BeginTownExtension() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  if (town) town->ChangeState(form::GameForm::STATE_EXTEND);
}

void EndTownExtension() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  // Goes to STATE_MAIN whatever state the town was in before BeginTownExtension; the earlier state
  // is not kept.
  if (town) town->ChangeState(form::GameForm::STATE_MAIN);
}

bool TownIsBuilding() {
  // Allows for a missing town but needs the hub, unlike TownIsMain below, which answers false
  // without either.
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  return town && town->state_ == form::GameForm::STATE_BUILD;
}

bool TownIsMain() {
  const auto town = Town();
  return town && town->state_ == form::GameForm::STATE_MAIN;
}

bool TownExists() { return static_cast<bool>(Town()); }

bool TownIsTopFormMain() {
  const auto town = Town();
  return town && town->IsTopFormMain();
}

int TownGameWidth() {
  const auto town = Town();
  return town ? town->GetGameWidth() : 0;
}

int TownGameHeight() {
  const auto town = Town();
  return town ? town->GetGameHeight() : 0;
}

int TownPinch() {
  const auto town = Town();
  return town ? town->pinchScaleValue_ : 0;
}

void SetTownZoom(int zoom, int pinch) {
  const auto town = Town();
  if (!town) return;
  // The pinch value is set after the scale, so the caller's value is the one that stands when this
  // returns. Without a town both are dropped.
  town->SetScale(zoom);
  town->pinchScaleValue_ = pinch;
}

// Gives the last touch point only while the town is in STATE_BUILD, the camera area holds the
// first touch, a build drag is on and isBuildTrack_ is off. On false x and y keep what the caller
// put in them, so the result must be checked before they are used.
bool TownBuildDrag(int& x, int& y) {
  const auto town = Town();
  const auto view = surface::GameView::GetInstance();
  if (!town || town->state_ != form::GameForm::STATE_BUILD || !view ||
      !view->CheckFirstTouch(surface::GameView::ID_CAMERA) || town->isBuildTrack_ ||
      !town->touchBuildDrag_) {
    return false;
  }
  x = view->lastTouchX;
  y = view->lastTouchY;
  return true;
}

void DrawBuildSelectEffect(pivra::morla::ui::Graphics& g, int x, int y) {
  form::GameForm::Draw_buildSelectEffect(g, x, y);
}

bool RingButtonSituation(int buttonId) { return form::MatchForm::Is_buttonSituation(buttonId); }

bool RingIsMain() {
  const auto ring = Ring();
  return ring && ring->state_ == form::MatchForm::STATE_MAIN;
}
// The zoom is reached through static members of the ring's class, so these three calls, unlike
// RingIsMain, need neither a hub nor a ring.
int RingZoom() { return form::MatchForm::Get_scale(); }
int RingZoomMax() { return form::MatchForm::Get_scaleMax(); }
void SetRingZoom(int zoom) { form::MatchForm::Set_scale(zoom); }

int RingEntranceWait() {
  return form::MatchForm::ENTERINFO_ANIME[form::MatchForm::ENTERINFO_ANIME_ID_0_WAIT];
}

void EndRingEntrance() {
  // Does nothing when there is no ring, but the hub itself must be there.
  const Ref<form::MatchForm>& ring = AppData::GetInstance()->frmMatch_;
  if (ring) ring->ChangeState(form::MatchForm::STATE_MAIN);
}

// View passes on whatever GetInstance gives, null included; the three sizes below dereference it
// and so need the view to be made first.
Ref<pivra::morla::surface::SurfaceBase> View() { return surface::GameView::GetInstance(); }
int SideSoftWidth() { return surface::GameView::GetInstance()->GetSideSoftWidth(); }
int SideSoftHeight() { return surface::GameView::GetInstance()->GetSideSoftHeight(); }
int SideCornerHeight() { return surface::GameView::GetInstance()->GetSideCornerHeight(); }

}  // namespace quilmar::main::screens
