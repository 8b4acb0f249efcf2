/*
 * Treats a list of surfaces as one screen for drawing, touches and keys. Surfaces are drawn from
 * first to last, so a later one lies on top, and touches and keys go the other way. A touch cycle
 * begins every surface, merges their regions into components_, offers the touch from the highest
 * priority down until one region takes it, and then ends every surface. The GL render settings and
 * the safe area are static, so all managers share them.
 */
#include "framework/app/surface/SurfaceManagerBase.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/input/Joystick.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/DeveloperOverlays.h"
#include "framework/app/surface/PaintMode.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/native/PivraPlugin.h"

namespace pivra::morla::surface {
namespace {

using common::cfg::Config;
using native::PivraPlugin;
using R::Library::Pivralib;
using ui::Graphics;
using ui::context::ScreenHeight;
using ui::context::ScreenWidth;
using util::Profiler;

template <class Action>
void LastToFirst(const Vector<Ref<SurfaceBase>>& surfaces, Action action) {
  for (int i = surfaces.Size() - 1; i >= 0; i--) action(*surfaces[i]);
}

// A region that is bound to a controller button is clicked by it, once.
bool ClickByButton(const Ref<TouchComponent>& component) {
  const Ptr<TouchOption> option = component->option;
  // A region whose handler has already been used up is passed over as well, so the search goes on
  // below it.
  if (!option || !option->button || !option->onTouchEvent) return false;
  if (!ui::Joystick::CheckKeyPulse(static_cast<ui::Joystick::Buttons>(option->button[0])))
    return false;
  TouchEvent click(TouchEvent::TYPE_CLICK, component);
  // The handler is taken out before it runs, so a new one that it installs during the call stays
  // in place.
  std::exchange(option->onTouchEvent, nullptr)(click);
  return true;
}

void DrawSafeAreaBand(Graphics& g) {
  const int height = SurfaceManagerBase::GetAutoSafeArea(PivraPlugin::SAFEAREA_BOTTOM);
  // The height is also 0 until UpdateAutoSafeArea has stored an area.
  if (!SurfaceManagerBase::IsDrawAutoSafeArea() || height <= 0) return;
  const Ref<ui::Image> band = Pivralib::img(Pivralib::SAFEAREA_BG);
  g.DrawScaledImage(band, 0, ScreenHeight() - height, ScreenWidth(), height, 0, 0, band->GetWidth(),
                    band->GetHeight());
}

}  // namespace

// The header only declares PaintMode, so the constructor and destructor are defined here, where
// the type is complete and unique_ptr can delete it.
SurfaceManagerBase::SurfaceManagerBase() : paintMode_(std::make_unique<PaintMode>()) {}
SurfaceManagerBase::~SurfaceManagerBase() = default;

FixedArray<int, 4> SurfaceManagerBase::GetBoundingRect() const {
  // With no surface the starting limits would remain, and right - left would overflow.
  if (surfaceList_.IsEmpty()) return {};
  int left = std::numeric_limits<int>::max(), top = left;
  int right = std::numeric_limits<int>::min(), bottom = right;
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    left = std::min(left, surface->x_);
    top = std::min(top, surface->y_);
    right = std::max(right, surface->x_ + surface->width_);
    bottom = std::max(bottom, surface->y_ + surface->height_);
  }
  return {left, top, right - left, bottom - top};
}

void SurfaceManagerBase::DoAdjustSurfaceLayout() {
  AdjustSurfaceLayout();
  if (Config::APPLI_TYPE != Config::APPLITYPE_STEAM) return;
  // That target shows the game in the middle of a larger screen.
  const ui::IApplication& app = *ui::IApplication::GetCurrentApp();
  // A 1280 pixel wide game on a 1920 pixel screen moves right by 960 - 640 = 320. The shift is
  // added to what AdjustSurfaceLayout leaves behind, so an override must set every position
  // afresh, or the shift adds up from call to call.
  const int dx = ScreenWidth() / 2 - app.GetWidth() / 2;
  const int dy = ScreenHeight() / 2 - app.GetHeight() / 2;
  for (const Ref<SurfaceBase>& surface : surfaceList_)
    surface->SetLocation(surface->x_ + dx, surface->y_ + dy);
}

void SurfaceManagerBase::ClearTouchComponent() {
  LastToFirst(surfaceList_, [](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  TouchOption::UnlockUnheld();
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.EndTouchRegist(g); });
}

void SurfaceManagerBase::DoEvents() {
  // All surfaces must have begun before any region is offered, because OfferTouch compares regions
  // across surfaces.
  for (const Ref<SurfaceBase>& surface : surfaceList_) surface->DoBegin();
  OfferTouch();
  LastToFirst(surfaceList_, [](SurfaceBase& surface) { surface.DoEnd(); });

  UpdateBezelPreview();
  paintMode_->Update(surfaceList_.FirstElement());
}

void SurfaceManagerBase::OfferTouch() {
  components_.Clear();
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    for (const Ref<TouchComponent>& component : surface->components_) components_.Add(component);
    surface->ProcessTouchDown();
  }
  // The sort keeps equal priorities in the order they were added. Walking back from the end thus
  // asks the last surface's regions first among equals, while a top priority region on the first
  // surface still comes before them.
  TouchComponent::SortByPriority(components_);

  for (int i = components_.Size() - 1; i >= 0; i--) {
    const Ref<TouchComponent> component = components_[i];
    // The touch has precedence over the controller: a button is looked at only when the region did
    // not take the touch. Either success ends the search, so regions further down get neither a
    // touch nor a button click in this cycle.
    if (component->surface_->DoEvent(component) || ClickByButton(component)) return;
  }
}

// Reads the surfaces' own lists, since components_ holds only what the last touch cycle gathered.
bool SurfaceManagerBase::CheckTouchRightComponent(float x, float y) {
  // Nothing can cover such a region, so their order does not matter here.
  for (const Ref<SurfaceBase>& surface : surfaceList_) {
    for (const Ref<TouchComponent>& component : surface->components_) {
      const bool accepts =
          component->option && (component->option->flag & TouchOption::FLAG_RIGHT_CLICK);
      if (accepts && surface->CheckTouchComponent(*component, x, y)) return true;
    }
  }
  return false;
}

void SurfaceManagerBase::Draw(Graphics& g) {
  // Read once, so a change made while a surface draws applies from the next frame and not to half
  // of this one.
  const bool glRender = autoGLRender_;
  for (int i = 0; i < surfaceList_.Size(); i++) DrawSurface(g, *surfaceList_[i], glRender);

  // The band and the developer overlays come after the surfaces, or they would be painted over.
  DrawSafeAreaBand(g);
  DrawBezelPreview(g);
  if (const Ref<SurfaceBase> view = surfaceList_.FirstElement()) {
    paintMode_->Draw(g, *view);
    DrawTimeSkipClock(g, *view);
  }
}

void SurfaceManagerBase::DrawSurface(Graphics& g, SurfaceBase& surface, bool glRender) {
  // With the profiler off, the && skips BeginSample and the type name is never fetched.
  const Profiler::Controller sample(Profiler::Enabled() &&
                                    Profiler::BeginSample(surface.GetTypeName()));
  g.ResetRender();
  if (glRender) g.BeginGLRender(autoGLRenderClipEnable_);
  currentSurface_ = &surface;
  // Also runs when OnDraw throws, so the GL bracket is closed and CurrentSurface does not go on
  // naming a surface that is no longer being drawn.
  Finally leave([&] {
    currentSurface_ = nullptr;
    if (glRender) g.EndGLRender();
  });
  surface.OnDraw(g);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  for (const Ref<SurfaceBase>& surface : surfaceList_) DrawTouchRegions(g, *surface);
}

// Unlike a touch, a key reaches every surface; none can keep it from those beneath.
void SurfaceManagerBase::OnKeyDown(int key) {
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(key); });
}

void SurfaceManagerBase::OnKeyUp(int key) {
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyUp(key); });
}

void SurfaceManagerBase::OnKeyDown(platform::KeyCode keyCode, const ui::KeyEvent& evt) {
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(keyCode, evt); });
}

void SurfaceManagerBase::OnKeyUp(platform::KeyCode keyCode, const ui::KeyEvent& evt) {
  LastToFirst(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyUp(keyCode, evt); });
}

void SurfaceManagerBase::SetAutoGLRender(bool use, bool clipEnable) {
  autoGLRender_ = use;
  autoGLRenderClipEnable_ = clipEnable;
}

bool SurfaceManagerBase::IsDrawAutoSafeArea() {
  switch (Config::SAFEAREA_TYPE_BOTTOM) {
    case Config::SAFEAREA_B_NONE: return false;
    // A square screen counts as portrait, so exactly one of the two orientations holds.
    case Config::SAFEAREA_B_PORTRAIT: return ScreenHeight() >= ScreenWidth();
    case Config::SAFEAREA_B_LANDSCAPE: return ScreenWidth() > ScreenHeight();
    default: return true;
  }
}

void SurfaceManagerBase::UpdateAutoSafeArea() {
  // The area is kept until the next call, so a change of orientation needs this again. Null makes
  // GetAutoSafeArea answer 0 for every side.
  safeArea_ = IsDrawAutoSafeArea() ? PivraPlugin::GetSafeArea() : nullptr;
}

int SurfaceManagerBase::GetAutoSafeArea(int index) {
  constexpr int PIXELS_PER_UNIT = 3;
  // An inset of 34 units is 102 pixels. The remainder wraps an index past the last side, but a
  // negative one stays negative.
  return safeArea_ ? safeArea_[index % PivraPlugin::SAFEAREA_MAX] * PIXELS_PER_UNIT : 0;
}

}  // namespace pivra::morla::surface
