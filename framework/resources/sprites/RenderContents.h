#pragma once

#include <functional>

#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/Rect.h"
#include "framework/foundation/geometry/RectF.h"

namespace pivra::morla::ui {

class Graphics;
class Seb;

// Something to draw under a blend mode: a frame of a sprite set, a callback, or both.
class RenderContents {
 public:
  using Method = std::function<void(Graphics&, const type::RectF&)>;

  RenderContents(const Ref<ui::Seb>& seb, int frame = 0, int blendMode = 0, int blendColor = 0)
      : RenderContents(seb, frame, nullptr, blendMode, blendColor) {}
  RenderContents(const Ref<ui::Seb>& seb, int frame, Method method, int blendMode = 0,
                 int blendColor = 0);
  RenderContents(Method method, const type::Rect& rect, int blendMode = 0, int blendColor = 0);

  void Draw(Graphics& g, float x, float y) const;
  String ToString() const;

  Ref<ui::Seb> Seb;
  int Frame = 0;
  int BlendMode = 0;
  int BlendColor = 0;
  type::Rect Rectangle;
  Method RenderMethod;
};

}  // namespace pivra::morla::ui
