/*
 * Draws developer aids over the surfaces and lets a click move the previewed sensor housing. The
 * touch regions are converted to screen pixels by hand, while the time skip clock relies on
 * SurfaceUnits to draw in game units. UpdateBezelPreview changes the housing's side in
 * PivraPlugin, and DrawBezelPreview asks PivraPlugin for the side on each call, so the two share
 * no state here.
 */
#include "framework/app/surface/DeveloperOverlays.h"

#include <optional>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/input/InputContext.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/time/TimeUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Input.h"

namespace pivra::morla::surface {
namespace {

using common::cfg::Config;
using native::PivraPlugin;
using ui::Graphics;
using ui::Matrix;
namespace context = ui::context;

// The values are passed to DrawAnchor as frame numbers of the bezel sprite, so their order must
// follow that sprite.
enum BezelFrame {
  TOP_LEFT,
  BOTTOM_LEFT,
  TOP_RIGHT,
  BOTTOM_RIGHT,
  LEFT_HOUSING,
  RIGHT_HOUSING,
  HOME_BAR
};

bool IsBezelPreviewed() { return Config::MORLA_EDITOR && PivraPlugin::IsBezelless(); }

}  // namespace

// scaleRatio_ is a percentage: at 200, one game unit covers two pixels.
SurfaceUnits::SurfaceUnits(Graphics& g, const SurfaceBase& surface) : g_(g) {
  g.SetRenderRect(surface.x_, surface.y_, surface.width_, surface.height_);
  g.Scale(surface.scaleRatio_);
}

// Sets the plain scale and clears the area instead of restoring earlier ones, so two of these must
// not be nested.
SurfaceUnits::~SurfaceUnits() {
  g_.Scale(100);
  g_.ClearRenderRect();
}

void DrawTouchRegions(Graphics& g, const SurfaceBase& surface) {
  const double ratio = surface.scaleRatio_ / 100.0;
  // Goes from the last region to the first, so region 0 is drawn on top.
  for (int i = surface.GetComponentLength() - 1; i >= 0; i--) {
    const Ref<TouchComponent> region = surface.GetComponent(i);
    // With the surface at x 10 and a ratio of 150, a region at x 20 is drawn at 10 + 30 = 40.
    const int x = surface.x_ + ToInt(ratio * region->x);
    const int y = surface.y_ + ToInt(ratio * region->y);
    const int width = ToInt(ratio * region->width);
    const int height = ToInt(ratio * region->height);
    g.SetRenderMode(Graphics::OP_ADD, 32, 223);
    g.FillRect(x, y, width, height, Graphics::AQUA);
    g.SetRenderMode();
    g.DrawRect(x, y, width - 1, height - 1, Graphics::RED);
  }
}

void DrawTimeSkipClock(Graphics& g, SurfaceBase& view) {
  // Kept between frames: set on the first frame that sees a skip and reset on the first without
  // one, so each skip counts from zero.
  static std::optional<int64_t> skipBeganAt;
  if (!ui::Canvas::GetInstance()->IsTimeSkip()) return skipBeganAt.reset();
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  if (!skipBeganAt) skipBeganAt = now;

  const SurfaceUnits units(g, view);
  const int cx = view.GetGameWidth() / 2;
  const int cy = view.GetGameHeight() / 2;
  g.DrawRect(cx - 41, cy - 8, 82, 16, Graphics::RED);
  g.FillRect(cx - 40, cy - 7, 80, 14, Graphics::GetColorOfRGB(0, 0, 0, 128));
  // Anchored by its right end, 5 units inside the box, so a longer time grows to the left.
  g.DrawString(util::TimeUtil::GetTimeText(now - *skipBeganAt, true), cx + 35, cy,
               Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE, Graphics::WHITE);
}

void UpdateBezelPreview() {
  constexpr int HOUSING_DEPTH = 70;
  constexpr int HOUSING_HALF_LENGTH = 310;

  const platform::Input& mouse = context::Devices();
  if (!IsBezelPreviewed() || !mouse.GetMouseButtonDown(0)) return;
  // FlipY turns the mouse's y into the downward direction used here. On a screen 1200 high, clicks
  // from 290 to 910 pass.
  if (Abs(context::FlipY(mouse.MouseY()) - context::ScreenHeight() / 2) > HOUSING_HALF_LENGTH)
    return;
  // Read once, so a single click cannot turn the housing round and back. Only a click on the side
  // where the housing now is has an effect.
  const int side = PivraPlugin::GetSensorHousing();
  if (side == SurfaceBase::HOUSING_LEFT && mouse.MouseX() < HOUSING_DEPTH) {
    PivraPlugin::sensorHousingAlignment_ = SurfaceBase::HOUSING_RIGHT;
  } else if (side == SurfaceBase::HOUSING_RIGHT &&
             mouse.MouseX() >= context::ScreenWidth() - HOUSING_DEPTH) {
    PivraPlugin::sensorHousingAlignment_ = SurfaceBase::HOUSING_LEFT;
  }
}

void DrawBezelPreview(Graphics& g) {
  if (!IsBezelPreviewed()) return;
  const Ref<ui::Seb> bezel = R::Library::Pivralib::IPhoneX();
  const int width = context::ScreenWidth();
  const int height = context::ScreenHeight();
  const bool landscape = width > height;

  g.BeginState();
  // EndState drops the matrices pushed below, which is why none of them is popped.
  Finally restore([&] { g.EndState(); });
  g.PushMatrix(Matrix::ScaleTemporary(2, 2));
  // In portrait only the bottom corners are drawn.
  if (landscape) {
    bezel->DrawAnchor(g, 0, 0, TOP_LEFT, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    bezel->DrawAnchor(g, width, 0, TOP_RIGHT, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
  bezel->DrawAnchor(g, 0, height, BOTTOM_LEFT, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_BOTTOM);
  bezel->DrawAnchor(g, width, height, BOTTOM_RIGHT,
                    Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);

  // The integer division comes first, so the result is always the middle of a pixel row: 1124 and
  // 1125 both give 562.5.
  const float middle = height / 2 + 0.5f;
  if (PivraPlugin::GetSensorHousing() == SurfaceBase::HOUSING_RIGHT) {
    bezel->DrawAnchor(g, width, middle, RIGHT_HOUSING,
                      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE);
  } else if (PivraPlugin::GetSensorHousing() == SurfaceBase::HOUSING_LEFT) {
    bezel->DrawAnchor(g, 0, middle, LEFT_HOUSING, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  }

  // Narrows the home bar to 70 percent in portrait. It must come after the other pieces, which
  // would be squeezed as well.
  if (!landscape) g.PushMatrix(Matrix::ScaleTemporary(0.7f, 1));
  bezel->DrawAnchor(g, width / 2, height - 41, HOME_BAR, Graphics::ANCHOR_CENTER);
}

}  // namespace pivra::morla::surface
