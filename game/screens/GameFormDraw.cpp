// The town screen's picture: the map's offscreen with its static and dynamic layers, the zoom blit
// and the interface over it.

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/SubFormTypes.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"

namespace quilmar::form {

using main::AppData;

void GameForm::update_staticRender(int frames) {
  isUpdateStaticRender = true;
  updateStaticRenderNum = frames;
  if (const Ptr<FormManager> manager = FormManager::GetInstance()) {
    const auto top = manager->GetTopForm();
    const auto sub = dynamic_cast<const SubForm*>(top.get());
    if (sub && sub->type_ == SubFormTypes::TYPE_CAMERAMOVE) updateStaticRenderNum = 2;
  }
  if (offscreen_) offscreen_->RenderStatics();
}

void GameForm::GetLayoutMethod(int& width, int& height, int& format, int& filterMode) {
  const auto view = surface::GameView::GetInstance();
  width = view->GetGameWidth() * 100 / SCALE_MIN1 + 1;
  height = view->GetGameHeight() * 100 / SCALE_MIN1 + 1;
  format = 5;
  filterMode = 0;
}

int GameForm::GetGameWidth() const {
  if (scale_ == 0) return 0;
  return (surface::GameView::GetInstance()->GetGameWidth() - VIEW_X) * 100 / scale_;
}

int GameForm::GetGameHeight() const {
  if (scale_ == 0) return 0;
  return (surface::GameView::GetInstance()->GetGameHeight() - VIEW_Y) * 100 / scale_;
}

bool GameForm::StaticRender(Graphics& g, Offscreen& offscreen) {
  if ((offscreen.GetImage() && !Active()) || !apdat_->map_) return false;
  const auto camera = game::Camera::GetInstance();
  game::Camera::staticRender_cameraPos = game::Camera::pos;
  game::Camera::pos.x_ = 0;
  game::Camera::pos.y_ = 0;
  GAME_VIEW_W = GetGameWidth();
  GAME_VIEW_H = GetGameHeight();
  camera->SetDrawCenter(VIEW_X, VIEW_Y, GAME_VIEW_W, GAME_VIEW_H);
  apdat_->ClearZSortObjects();
  apdat_->map_->Draw_staticRender(g);
  apdat_->zsort(0);
  apdat_->DrawZSortObjects(g, 0);
  game::Camera::pos = game::Camera::staticRender_cameraPos;
  return true;
}

bool GameForm::DynamicRender(Graphics& g, Offscreen& offscreen) {
  if ((offscreen.GetImage() && !Active()) || !apdat_->map_) return false;
  const auto camera = game::Camera::GetInstance();
  offscreen.Clear(255, 0, 255, 0);
  g.SetClipEnable(false);
  offscreen.SetStaticsTransform(static_cast<float>(-ToInt(game::Camera::pos.x_)),
                                static_cast<float>(ToInt(game::Camera::pos.y_)), 0, 1, 1);
  g.SetDepthScale(1024.0f / AppData::ZSCALE);
  if (isUpdateStaticRender) {
    const int left = updateStaticRenderNum;
    updateStaticRenderNum = left - 1;
    if (left <= 1) isUpdateStaticRender = false;
    offscreen.RenderStatics();
  }
  apdat_->ClearZSortObjects();
  apdat_->map_->Draw_dynamicRender(g);
  udat_->Draw_dynamicRender_game(g);
  apdat_->zsort(0);
  apdat_->DrawZSortObjects(g, 0);
  if (const auto mesh = g.GetMeshManager()) mesh->SetDepth(3000);
  udat_->Draw_afterZSort(g);
  apdat_->Draw_effect(g);
  camera->Draw_cameraPos(g);
  return true;
}

void GameForm::Draw(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  VIEW_W = view->GetGameWidth() - VIEW_X;
  VIEW_H = view->GetGameHeight() - VIEW_Y;
  errFunc_ = 2;
  errLine_ = 0;
  if (scale_ < SCALE_MIN1) SetScale(SCALE_MIN1);
  if (scale_ > PINCH_MAX) SetScale(PINCH_MAX);
  const int64_t start = java::lang::JSystem::CurrentTimeMillis();
  try {
    if (state_ == STATE_BACK) {
      SubForm::Draw_eventBackAll(g, udat_->Get_fadeOutImgPattern());
    } else {
      Draw_main(g);
      if (state_ == STATE_MAIN) udat_->Draw_monthWindow(g);
    }
  } catch (const Exception& e) {
    pivra::morla::util::Log::Error("GameForm.Draw", e);
    throw;
  }
  errFunc_ = -1;
  draw_time = java::lang::JSystem::CurrentTimeMillis() - start;
}

void GameForm::Draw_main(Graphics& g) {
  const auto view = surface::GameView::GetInstance();
  if (udat_->Check_gameFlag(game::UserData::GAMEFLAG_MAP_ALLBLACK)) {
    g.SetColor(0, 0, 0);
    g.FillRect(0, 0, static_cast<float>(view->GetGameWidth()),
               static_cast<float>(view->GetGameHeight()));
    return;
  }
  udat_->Draw_weather_back(g);
  if (offscreen_ && offscreen_->GetImage()) {
    g.DrawScaledImage(offscreen_->GetImage(), VIEW_X, VIEW_Y, static_cast<float>(VIEW_W),
                      static_cast<float>(VIEW_H), VIEW_X, VIEW_Y,
                      static_cast<float>(GetGameWidth()), static_cast<float>(GetGameHeight()));
  }
  udat_->Draw_weather_front(g);
  game::Camera::GetInstance()->Draw_cursor(g);
}

}  // namespace quilmar::form
