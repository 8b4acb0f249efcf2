#pragma once

#include <optional>
#include <vector>

#include "framework/app/surface/SurfaceBase.h"

namespace pivra::morla::surface {

// A ruler for laying out screens. With Shift held, the left button draws a rectangle or drags one
// of its corners, and the right button removes one; each is labelled with its place and size.
class PaintMode {
 public:
  struct Corner {
    float x, y;
  };
  using Corners = FixedArray<Corner, 2>;  // opposite ones, in the view's game units
  struct Area {
    int x, y, width, height;
  };
  // Handles count clockwise from the top left.
  struct Handle {
    int rect, index;
    bool operator==(const Handle&) const = default;
  };

  static Area GetPaintRect(const Corners& points);
  static FixedArray<Corner, 4> GetPaintHandlePoint(const Corners& points);
  std::optional<Handle> GetSelectPaintPoint(Corner at) const;

  void Update(Ptr<SurfaceBase> view);
  void Draw(ui::Graphics& g, SurfaceBase& view) const;

 private:
  void Grab(Handle handle);
  void DrawHandles(ui::Graphics& g, int rect, std::optional<Handle> hovered) const;

  std::vector<Corners> paintRects_;
  int currentPaintRect_ = -1;
  int currentPaintPoint_ = -1;
};

}  // namespace pivra::morla::surface
