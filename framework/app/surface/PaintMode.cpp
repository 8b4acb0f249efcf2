/*
 * Lets a developer draw, reshape and remove measuring rectangles over a surface with the mouse.
 * Update applies the mouse to paintRects_, and Draw shows them with handles and sizes. A rectangle
 * is stored as two opposite corners in any order, in game units, and GetPaintRect puts them in
 * order. currentPaintRect_ and currentPaintPoint_ name the corner being dragged; a rectangle of -1
 * means none.
 */
#include "framework/app/surface/PaintMode.h"

#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/DeveloperOverlays.h"
#include "framework/foundation/config/Config.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/Font.h"
#include "platform/Input.h"

namespace pivra::morla::surface {
namespace {

using common::cfg::Config;
using ui::Graphics;
using ui::IApplication;
namespace context = ui::context;
using Corner = PaintMode::Corner;

// In game units, so the reach on the screen grows with the scale.
constexpr float GRAB_RADIUS = 6;
constexpr int LABEL_SIZE = 6;

bool IsEditing() {
  return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() && context::IsShiftHeld();
}

// Turns screen pixels into game units. With the view at x 10 and a ratio of 200, a mouse at 110 is
// at 50.
Corner MouseOn(const SurfaceBase& view) {
  const platform::Input& mouse = context::Devices();
  return {(mouse.MouseX() - view.x_) * 100 / view.scaleRatio_,
          (context::FlipY(mouse.MouseY()) - view.y_) * 100 / view.scaleRatio_};
}

Corner Inside(const SurfaceBase& view, Corner at) {
  return {std::max(0.0f, std::min(at.x, view.width_ * 100 / view.scaleRatio_)),
          std::max(0.0f, std::min(at.y, view.height_ * 100 / view.scaleRatio_))};
}

void DrawLabel(Graphics& g, const String& text, int x, int y, bool endsAtX) {
  const int width = g.GetFont().StringWidth(text);
  if (endsAtX) x -= width;
  g.FillRect(x, y, width, LABEL_SIZE, Graphics::GetColorOfRGB(0, 0, 0, 150));
  g.DrawString(text, x, y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

void DrawMeasures(Graphics& g, const PaintMode::Area& area, int viewHeight) {
  g.PushFont(LABEL_SIZE);
  Finally popFont([&] { g.PopFont(); });
  // Kept on the surface: for a rectangle at y 3 the label would start at -4, so it moves to 0.
  DrawLabel(g, String::Of(area.x) + "," + area.y, area.x, std::max(0, area.y - LABEL_SIZE - 1),
            false);
  DrawLabel(g, String::Of(area.width) + "x" + area.height, area.x + area.width,
            std::min(area.y + area.height + 1, viewHeight - LABEL_SIZE), true);
}

}  // namespace

PaintMode::Area PaintMode::GetPaintRect(const Corners& points) {
  const auto [left, right] = std::minmax(points[0].x, points[1].x);
  const auto [top, bottom] = std::minmax(points[0].y, points[1].y);
  // The small addition keeps a value such as 49.99 from dropping to 49. The width comes from the
  // two adjusted edges, so it always agrees with them.
  const int x = ToInt(left + 0.1f);
  const int y = ToInt(top + 0.1f);
  return {x, y, ToInt(right + 0.1f) - x, ToInt(bottom + 0.1f) - y};
}

FixedArray<Corner, 4> PaintMode::GetPaintHandlePoint(const Corners& points) {
  const Area area = GetPaintRect(points);
  const float left = area.x - 1, right = area.x + area.width;
  const float top = area.y - 1, bottom = area.y + area.height;
  // Clockwise from the top left. Grab relies on this order to tell the corners apart.
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

std::optional<PaintMode::Handle> PaintMode::GetSelectPaintPoint(Corner at) const {
  std::optional<Handle> nearest;
  float limit = GRAB_RADIUS * GRAB_RADIUS;
  for (int rect = 0; rect < std::ssize(paintRects_); rect++) {
    const FixedArray<Corner, 4> handles = GetPaintHandlePoint(paintRects_.at(rect));
    for (int index = 0; index < handles.Length(); index++) {
      const float dx = handles[index].x - at.x;
      const float dy = handles[index].y - at.y;
      // The limit shrinks with each hit, so the nearest handle wins. On a tie the later rectangle
      // does, which is also drawn on top.
      if (dx * dx + dy * dy > limit) continue;
      limit = dx * dx + dy * dy;
      nearest = Handle{rect, index};
    }
  }
  return nearest;
}

void PaintMode::Update(Ptr<SurfaceBase> view) {
  // Releasing shift in the middle of a drag ends it, and the rectangle stays as it is.
  if (!view || !IsEditing()) {
    currentPaintRect_ = -1;
    return;
  }
  const platform::Input& mouse = context::Devices();
  const Corner at = Inside(*view, MouseOn(*view));
  if (mouse.GetMouseButtonDown(0)) {
    // Uses the position before Inside limits it, since the handles of a rectangle at the edge lie
    // just outside the surface.
    if (const auto handle = GetSelectPaintPoint(MouseOn(*view))) return Grab(*handle);
    // The index that the new rectangle is about to get. Both its corners start at the mouse, and
    // corner 1 follows it.
    currentPaintRect_ = static_cast<int>(paintRects_.size());
    currentPaintPoint_ = 1;
    paintRects_.push_back({at, at});
  } else if (mouse.GetMouseButtonDown(1)) {
    if (!paintRects_.empty()) {
      // Removes the rectangle being dragged, or else the newest.
      paintRects_.erase(currentPaintRect_ < 0 ? paintRects_.end() - 1
                                              : paintRects_.begin() + currentPaintRect_);
    }
    // The old index could now mean another rectangle or none.
    currentPaintRect_ = currentPaintPoint_ = -1;
  } else if (mouse.GetMouseButton(0) && currentPaintRect_ >= 0) {
    paintRects_.at(currentPaintRect_)[currentPaintPoint_] = at;
  } else {
    currentPaintRect_ = -1;
  }
}

// Restates the rectangle by the diagonal that the handle lies on, left corner first.
void PaintMode::Grab(Handle handle) {
  Corners& points = paintRects_.at(handle.rect);
  const Area area = GetPaintRect(points);
  const float left = area.x, right = area.x + area.width;
  const float top = area.y, bottom = area.y + area.height;
  // Handles 0 and 2 lie on the diagonal that falls to the right, 1 and 3 on the one that rises.
  // Handle 3 gives left-bottom and right-top, and corner 0 then moves while the right-top one
  // stays fixed.
  const bool falling = handle.index % 2 == 0;
  points = {Corner{left, falling ? top : bottom}, Corner{right, falling ? bottom : top}};
  currentPaintRect_ = handle.rect;
  currentPaintPoint_ = handle.index == 1 || handle.index == 2 ? 1 : 0;
}

void PaintMode::Draw(Graphics& g, SurfaceBase& view) const {
  // Shift is not needed to see the rectangles, only for their handles.
  if (!Config::DEBUG || paintRects_.empty() || !IApplication::IsPaintModeEnable()) return;
  const SurfaceUnits units(g, view);
  // No handle lights up during a drag.
  const std::optional<Handle> hovered =
      currentPaintRect_ < 0 ? GetSelectPaintPoint(MouseOn(view)) : std::nullopt;
  for (int rect = 0; rect < std::ssize(paintRects_); rect++) {
    const Area area = GetPaintRect(paintRects_.at(rect));
    // The outline lies one unit outside, which leaves the measured area itself uncovered.
    g.DrawRect2(area.x - 1, area.y - 1, area.width + 2, area.height + 2, Graphics::RED);
    if (IsEditing() && rect != currentPaintRect_) DrawHandles(g, rect, hovered);
    DrawMeasures(g, area, view.GetGameHeight());
  }
}

void PaintMode::DrawHandles(Graphics& g, int rect, std::optional<Handle> hovered) const {
  constexpr int PINK = Graphics::GetColorOfRGB(255, 150, 255);
  const FixedArray<Corner, 4> handles = GetPaintHandlePoint(paintRects_.at(rect));
  for (int index = 0; index < handles.Length(); index++) {
    g.FillRect(handles[index].x - 0.5f, handles[index].y - 0.5f, 2, 2,
               hovered == Handle{rect, index} ? Graphics::WHITE : PINK);
  }
}

}  // namespace pivra::morla::surface
