/*
 * Draws a frame of a sprite set and then a callback, both under one blend mode that is popped even
 * when drawing throws.
 */
#include "framework/resources/sprites/RenderContents.h"

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

// The rectangle comes from the set, so `seb` must not be null and the frame must exist.
RenderContents::RenderContents(const Ref<ui::Seb>& seb, int frame, Method method, int blendMode,
                               int blendColor)
    : RenderContents(std::move(method), seb->GetBRect(frame), blendMode, blendColor) {
  Seb = seb;
  Frame = frame;
}

RenderContents::RenderContents(Method method, const type::Rect& rect, int blendMode, int blendColor)
    : BlendMode(blendMode),
      BlendColor(blendColor),
      Rectangle(rect),
      RenderMethod(std::move(method)) {}

void RenderContents::Draw(Graphics& g, float x, float y) const {
  const bool blends = BlendMode != Graphics::BLEND_NONE;
  Finally popBlend([&] {
    if (blends) g.PopBlendMode();
  });
  if (blends) g.PushBlendMode(BlendMode, BlendColor);

  if (Seb) Seb->Draw(g, x, y, Frame);
  if (!RenderMethod) return;
  // The call gets x and y by address and may change them, so the set is drawn before it and the
  // callback's rectangle is built after it. The local coordinates end before the blend mode is
  // popped.
  g.BeginLocalCoordination(&x, &y);
  Finally endLocal([&] { g.EndLocalCoordination(); });
  RenderMethod(g, type::RectF(x + Rectangle.X, y + Rectangle.Y, Rectangle.Width, Rectangle.Height));
}

String RenderContents::ToString() const {
  return Seb ? Seb->GetName().OrEmpty() : "RenderContents";
}

}  // namespace pivra::morla::ui
