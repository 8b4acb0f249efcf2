/*
 * Converts between screen pixels, a surface's own game units and map positions, and brackets each
 * drawing pass. A pixel count becomes game units by * 100 / scaleRatio_, and a position first
 * loses the surface's origin. OnDraw keeps graphics_ for the length of Draw, and BeginWindow and
 * EndWindow change the drawing scale inside it. Sizes therefore follow the scale in force, while
 * positions use scaleRatio_ alone.
 */
#include "framework/app/surface/SurfaceBase.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/foundation/geometry/Point.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::surface {

using native::PivraPlugin;
using ui::Canvas;
using ui::IApplication;
namespace context = ui::context;

SurfaceBase::SurfaceBase() = default;
SurfaceBase::~SurfaceBase() = default;

bool SurfaceBase::CanForceRegistTouch() { return CanForceRegistTouch(context::CurrentForm()); }

void SurfaceBase::SetLocation(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceBase::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int SurfaceBase::GetGameWidth() { return ToGameSize(width_); }
int SurfaceBase::GetGameHeight() { return ToGameSize(height_); }

// The 0.01 lifts a quotient that float division left just under a whole number. If the graphics
// has another scale, as inside a window, the size is corrected for it: 640 pixels at 200 percent
// are 320 units, and with the graphics at 100 they become 320 * 100 / 50 = 640.
int SurfaceBase::ToGameSize(int pixels) const {
  const int size = ToInt(pixels * 100 / scaleRatio_ + 0.01f);
  if (!graphics_ || graphics_->GetScale() == scaleRatio_) return size;
  return ToInt(size * 100 / (graphics_->GetScale() * 100 / scaleRatio_));
}

// Follows the screen's density: -18 becomes -27 at 480 dpi and a resolution ratio of 100. The
// height of a status bar at position 0 comes off even when the application has its touch offset
// turned off.
int SurfaceBase::GetTouchOffset() const {
  int offset = 0;
  if (const Ptr<IApplication> app = IApplication::GetCurrentApp(); app && app->TouchOffset) {
    const float dpi = platform::Machine::Current().window().Dpi();
    offset = ToInt(dpi * touchOffset_ / 320 * app->GetResolutionScaleRatio() / 100);
  }
  const Canvas& canvas = *Canvas::GetInstance();
  const bool barOnTop = !canvas.IsFullscreen() && canvas.GetStatusBarPosition() == 0;
  return barOnTop ? offset - canvas.GetStatusBarHeight() : offset;
}

SurfaceBase::Position SurfaceBase::ToLocal(float x, float y) const {
  const double ratio = scaleRatio_ / 100.0;
  return {ToInt((x - x_) / ratio), ToInt((y - y_) / ratio)};
}

SurfaceBase::Position SurfaceBase::ScreenTouchToLocal(float x, float y) const {
  return ToLocal(x, y + GetTouchOffset());
}

SurfaceBase::Position SurfaceBase::LocalTouchToScreen(float x, float y) const {
  const double ratio = scaleRatio_ / 100.0;
  return {ToInt(x * ratio + x_), ToInt(y * ratio + y_ - GetTouchOffset())};
}

void SurfaceBase::OnDraw(ui::Graphics& g) {
  graphics_ = &g;
  windows_.clear();
  // Runs however Draw ends, an exception included, so that no later call reads this pass's
  // graphics.
  Finally leave([&] {
    graphics_ = nullptr;
    windows_.clear();
  });
  Draw(g);
}

void SurfaceBase::BeginWindow(ui::Graphics& g) {
  const FixedArray<int, 2> viewport = IApplication::GetCurrentApp()->GetViewport();
  BeginWindow(g, viewport[0], viewport[1]);
}

void SurfaceBase::BeginWindow(ui::Graphics& g, int viewWidth, int viewHeight) {
  // The tighter side decides, and 100 keeps a small view from being enlarged. A 640 by 400 view on
  // 320 by 240 units gives min(100, 50, 60) = 50, which takes a scaleRatio_ of 200 down to 100.
  const int percent =
      std::min({100, Div(GetGameWidth() * 100, viewWidth), Div(GetGameHeight() * 100, viewHeight)});
  if (percent == 100) return;
  windows_.push_back({&g, g.GetScale()});
  g.Scale(scaleRatio_ * percent / 100);
}

void SurfaceBase::EndWindow() {
  // BeginWindow pushes nothing for a view that already fits, so the stack may be empty here.
  if (windows_.empty()) return;
  windows_.back().graphics->Scale(windows_.back().scale);
  windows_.pop_back();
}

bool SurfaceBase::IsBezelless() const {
  if (!PivraPlugin::IsBezelless()) return false;
  const Canvas& canvas = *Canvas::GetInstance();
  // On an upright canvas only a surface that reaches the bottom edge counts.
  return canvas.GetWidth() >= canvas.GetHeight() || y_ + height_ >= canvas.GetHeight();
}

int SurfaceBase::GetSensorHousing() const {
  return IsBezelless() ? PivraPlugin::GetSensorHousing() : 0;
}

type::Padding SurfaceBase::GetBezellessSafeArea() const {
  // The platform counts in units of three pixels, and leaves more room than the housing needs.
  constexpr int SPARE_ROOM = 14;
  // The 300 is three pixels times 100 percent: an inset of 44 less the spare 14 is 30 units, or 45
  // game units at scaleRatio_ 200.
  const auto toGame = [&](int units) { return ToInt(units * 300 / scaleRatio_); };

  type::Padding padding(0, 0, 0, 0);
  if (!IsBezelless()) return padding;
  const Array<int> area = PivraPlugin::GetSafeArea();
  if (GetSensorHousing() == HOUSING_RIGHT) {
    padding.Right = toGame(std::max(area[PivraPlugin::SAFEAREA_RIGHT] - SPARE_ROOM, 0));
  } else if (GetSensorHousing() == HOUSING_LEFT) {
    padding.Left = toGame(std::max(area[PivraPlugin::SAFEAREA_LEFT] - SPARE_ROOM, 0));
  }
  if (context::ScreenWidth() > context::ScreenHeight())
    padding.Bottom = toGame(area[PivraPlugin::SAFEAREA_BOTTOM]);
  return padding;
}

type::Point SurfaceBase::GetMouseCursor() const {
  const type::Point mouse = IApplication::GetMouseCursor();
  if (mouse == nullptr) return mouse;
  return {ToInt((mouse.X - x_) * 100 / scaleRatio_), ToInt((mouse.Y - y_) * 100 / scaleRatio_)};
}

type::Point SurfaceBase::GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX,
                                        int camY, int zoom) const {
  // A held button gives null, whereas a missing mouse falls back to the caller's cursor.
  if (context::Devices().GetMouseButton(0)) return type::Point::Null;
  const type::Point mouse = GetMouseCursor();
  if (mouse == nullptr) return {cursorX, cursorY};
  return {camX + Div((mouse.X - viewX) * 100, zoom), camY + Div((mouse.Y - viewY) * 100, zoom)};
}

}  // namespace pivra::morla::surface
