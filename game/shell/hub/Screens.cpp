// The hub's interface to the screens, for the rules of the game.
#include "game/shell/Screens.h"

#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"

namespace quilmar::main::screens {

namespace {

template <class Scene>
SceneArea AreaOf() {
  return {Scene::VIEW_X, Scene::VIEW_Y,      Scene::VIEW_W,
          Scene::VIEW_H, Scene::GAME_VIEW_W, Scene::GAME_VIEW_H};
}

}  // namespace

SceneArea TownArea() { return AreaOf<form::GameForm>(); }
SceneArea RingArea() { return AreaOf<form::MatchForm>(); }

void RedrawTown(int frames) { form::GameForm::Set_allDraw(frames); }
void RedrawRing(int frames) { form::MatchForm::Set_allDraw(frames); }

bool TownIsTopForm() {
  AppData& hub = *AppData::GetInstance();
  return hub.IsTopForm(hub.frmGame_.get());
}

int TownZoom() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  return town ? town->scale_ : 0;
}

void BeginTownExtension() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  if (town) town->ChangeState(form::GameForm::STATE_EXTEND);
}

void EndTownExtension() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  if (town) town->ChangeState(form::GameForm::STATE_MAIN);
}

bool TownIsBuilding() {
  const Ref<form::GameForm>& town = AppData::GetInstance()->frmGame_;
  return town && town->state_ == form::GameForm::STATE_BUILD;
}

bool CanBuildAt(int x, int y, int mode) { return form::GameForm::Ch_build(x, y, mode, false); }

void DrawBuildSelectEffect(pivra::morla::ui::Graphics& g, int x, int y) {
  form::GameForm::Draw_buildSelectEffect(g, x, y);
}

bool RingButtonSituation(int buttonId) { return form::MatchForm::Is_buttonSituation(buttonId); }
int RingZoom() { return form::MatchForm::Get_scale(); }
int RingZoomMax() { return form::MatchForm::Get_scaleMax(); }
void SetRingZoom(int zoom) { form::MatchForm::Set_scale(zoom); }

int RingEntranceWait() {
  return form::MatchForm::ENTERINFO_ANIME[form::MatchForm::ENTERINFO_ANIME_ID_0_WAIT];
}

void EndRingEntrance() {
  const Ref<form::MatchForm>& ring = AppData::GetInstance()->frmMatch_;
  if (ring) ring->ChangeState(form::MatchForm::STATE_MAIN);
}

Ref<pivra::morla::surface::SurfaceBase> View() { return surface::GameView::GetInstance(); }
int SideSoftWidth() { return surface::GameView::GetInstance()->GetSideSoftWidth(); }
int SideSoftHeight() { return surface::GameView::GetInstance()->GetSideSoftHeight(); }
int SideCornerHeight() { return surface::GameView::GetInstance()->GetSideCornerHeight(); }

}  // namespace quilmar::main::screens
