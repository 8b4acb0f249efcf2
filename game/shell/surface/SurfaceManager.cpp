#include "game/shell/surface/SurfaceManager.h"

#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/ads/AdMobView.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/Property.h"
#include "game/screens/GameForm.h"
#include "game/screens/GamePad.h"
#include "game/screens/GameView.h"
#include "game/screens/MatchForm.h"
#include "game/services/GameBanner.h"
#include "game/shell/AppData.h"
#include "game/shell/surface/TouchEffect.h"

namespace quilmar::surface {

using pivra::morla::surface::SurfaceBase;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;

namespace {

constexpr int MEDIA_RESOURCE = 3;
constexpr int SDK_FULLSCREEN_FROM = 26;  // devices above level 25 always show full screen

// trunc(ratio × value / 100 + 0.01): a design size in screen pixels.
int Scaled(float ratio, int value) { return static_cast<int>(ratio * value / 100 + 0.01f); }

int PadSetting() {
  const auto hub = main::AppData::GetInstance();
  return hub->sysSave_ ? hub->sysSave_->ints[main::AppData::SYSSAVEI_PADMODE] : GamePad::MODE_PLAIN;
}

// After a surface changed size its effects and the screens' cached layers are stale.
void SizeChanged(SurfaceBase& surface, int oldWidth, int oldHeight) {
  if (surface.GetWidth() == oldWidth && surface.GetHeight() == oldHeight) return;
  TouchEffectManager::GetInstance()->RemoveSurface(&surface);
  form::GameForm::Set_allDraw(2);
  form::MatchForm::Set_allDraw(2);
}

}  // namespace

void SurfaceManager::Release() {
  instance_ = nullptr;
  view_ = nullptr;
  gpad_ = nullptr;
  gban_ = nullptr;
  GameView::ReleaseInstance();
  GamePad::ReleaseInstance();
  system::surface::GameBanner::ReleaseInstance();
}

void SurfaceManager::Setup() {
  if (instance_) return;
  const auto manager = MakeRef<SurfaceManager>();
  instance_ = manager.get();
  const auto app = IApplication::GetCurrentApp();
  const int w = app->GetWidth(), h = app->GetHeight();
  manager->wide_ = app->IsSide() ? w < h : w > h;
  Canvas::GetInstance()->SetSurfaceManager(manager);
  try {
    const Bytes layouts = pivra::morla::io::Storage::Read(MEDIA_RESOURCE, 0, "system.dat");
    // Without its layouts the view and the pad have no soft keys: a fault of the installation,
    // logged as one.
    if (!layouts) {
      pivra::morla::util::Log::Error("The packaged file system.dat is missing");
    } else {
      pivra::morla::util::JarInflater archive(layouts);
      if (const auto view = GameView::GetInstance()) view->Load(archive);
      if (const auto pad = GamePad::GetInstance()) pad->Load(archive);
      archive.Close();
    }
  } catch (const Exception& error) {
    pivra::morla::util::Log::Error("The packaged file system.dat cannot be read", error);
  }
  const Ref<GameView> view = GameView::GetInstance();
  const Ref<GamePad> pad = GamePad::GetInstance();
  const Ref<system::surface::GameBanner> banner = system::surface::GameBanner::GetInstance();
  view_ = view;
  gpad_ = pad;
  gban_ = banner;
  for (const Ref<SurfaceBase>& surface :
       {Ref<SurfaceBase>(view), Ref<SurfaceBase>(pad), Ref<SurfaceBase>(banner)}) {
    if (surface) manager->surfaceList_.AddElement(surface);
  }
}

void SurfaceManager::AdjustSurfaceLayout() {
  const auto forms = pivra::morla::form::FormManagerBase::GetInstance();
  if (!forms || forms->GetFormsNum() == 0 || !view_ || !gpad_) return;
  const auto app = IApplication::GetCurrentApp();
  const auto canvas = Canvas::GetInstance();
  GameView& view = *view_;
  GamePad& pad = *gpad_;
  const int oldPadHeight = pad.GetHeight();
  int a = app->GetWidth(), b = app->GetHeight();
  int ca = canvas->GetWidth2(), cb = canvas->GetHeight2();
  const bool side = app->IsSide();
  if (!((wide_ == side && a > b) || (wide_ != side && a < b))) {
    std::swap(a, b);
    std::swap(ca, cb);
  }
  // Pixel art stays sharp at whole multiples of the game's size: the largest that fits the
  // window, as it opens at, and again after every resize.
  const auto whole = [](float ratio) {
    return ratio < 100 ? ratio : std::floor(ratio / 100) * 100;
  };
  const float viewScale = whole(app->GetScaleRatio(false));
  const float padScale = whole(app->GetScaleRatio(true)) * 240 / 100 * 100 / 320;
  const int viewW = view.GetWidth(), viewH = view.GetHeight();
  const int padW = pad.GetWidth(), padH = pad.GetHeight();
  // The scale follows the window: a window made smaller or larger lays everything out anew.
  view.SetScaleRatio(viewScale);
  pad.SetScaleRatio(padScale);

  const int side240 = Scaled(viewScale, 240);
  view.SetSize(side240, side240);
  pad.SetSize(view.GetWidth(), ca);
  const int full = Scaled(padScale, GamePad::SIZE_FULL);
  const int plain = Scaled(padScale, GamePad::SIZE_PLAIN);
  const int plainMin = Scaled(padScale, GamePad::SIZE_PLAIN_MIN);
  const int small = Scaled(padScale, PAD_SMALL);
  // A window of no width, as a minimised one, has no aspect to ease by.
  const int aspect = ca == 0 ? 0 : cb * 100 / ca;
  const int eased = pivra::morla::graph::Graph::Easing(plain, small, 10, aspect - 55, 0);
  // Below the square that fits the window exactly lies the room for the pad. A window lying on
  // its side has none, as the square takes its whole height, and so the pad lies over the view;
  // the rounding to a whole multiple must not turn that into a strip under a narrow column.
  const int freeHeight = side ? 0 : a - view.GetHeight();
  const int mode = freeHeight < plainMin ? GamePad::MODE_OVERLAP
                   : freeHeight < full   ? GamePad::MODE_PLAIN
                                         : PadSetting();
  if (pad.mode_ != mode) pad.mode_ = mode;
  const int strip = mode == GamePad::MODE_FULL ? full
                    : mode == GamePad::MODE_PLAIN
                        ? std::min(freeHeight - canvas->GetStatusBarHeight(), eased)
                        : 0;
  const bool fullscreen = mode == GamePad::MODE_OVERLAP || a < b ||
                          pivra::morla::native::PivraPlugin::GetSDK() >= SDK_FULLSCREEN_FROM;
  if (canvas->IsFullscreen() != fullscreen) {
    canvas->Fullscreen(fullscreen);
    if (oldPadHeight == 0) {
      try {
        java::lang::JThread::Sleep(100);
      } catch (const ThreadInterruptedException&) {
        // An interruption only shortens the wait for the new size.
      }
    }
  }
  const int w2 = canvas->GetWidth2(), h2 = canvas->GetHeight2();
  if (mode == GamePad::MODE_OVERLAP) {
    view.SetSize(w2, h2);
    view.SetLocation(0, 0);
  } else {
    const int v = layoutMode_ ? Scaled(viewScale, app->GetViewport()[1]) : 0;
    view.SetSize(view.GetWidth(), v > 0 && v < h2 - strip ? v : h2 - strip);
    view.SetLocation((w2 - view.GetWidth()) / 2, h2 - strip - view.GetHeight());
  }
  pad.SetSize(w2, h2);
  pad.SetLocation((w2 - pad.GetWidth()) / 2, 0);
  if (view.GetY() < 0) view.SetLocation(view.GetX(), 0);
  SizeChanged(pad, padW, padH);
  SizeChanged(view, viewW, viewH);
  if (gban_) {
    gban_->SetLocation(0, h2);
    gban_->SetSize(b, pivra::morla::ad::AdMobView::GetAdHeight());
  }
}

void SurfaceManager::Draw(pivra::morla::ui::Graphics& g) {
  SurfaceManagerBase::Draw(g);
  const auto effects = TouchEffectManager::GetInstance();
  effects->Draw(g);
  effects->Frame();
}

void SurfaceManager::DrawComponents(pivra::morla::ui::Graphics& g) {
  if (gpad_ && gpad_->visibleTouchRange_ && (gpad_->IsTouch() || (view_ && view_->IsTouch()))) {
    SurfaceManagerBase::DrawComponents(g);
  }
}

}  // namespace quilmar::surface
