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

bool CanBuildAt(int x, int y, int mode) { return form::GameForm::Ch_build(x, y, mode, false); }

void DrawBuildSelectEffect(pivra::morla::ui::Graphics& g, int x, int y) {
  form::GameForm::Draw_buildSelectEffect(g, x, y);
}

Ref<pivra::morla::surface::SurfaceBase> View() { return surface::GameView::GetInstance(); }
int SideSoftWidth() { return surface::GameView::GetInstance()->GetSideSoftWidth(); }
int SideSoftHeight() { return surface::GameView::GetInstance()->GetSideSoftHeight(); }
int SideCornerHeight() { return surface::GameView::GetInstance()->GetSideCornerHeight(); }

}  // namespace quilmar::main::screens
