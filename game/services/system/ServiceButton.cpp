/*
 * Draws the icon under nested scales, then registers the touch area under the same kind and value
 * that CheckTouch is asked about to choose the held look. Without an icon or an area, nothing is
 * drawn or registered.
 */
#include "game/services/system/ServiceButton.h"

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/sprites/Seb.h"
#include "game/screens/GameView.h"

namespace quilmar::system {
namespace {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Matrix;

constexpr int PRESSED_BLEND = 0x80FFFFFF;  // white at alpha 128

}  // namespace

void DrawServiceButton(Graphics& g, int x, int y, const Ref<pivra::morla::ui::Seb>& icon, int frame,
                       const Ref<pivra::morla::ui::Seb>& area, int kind, int value) {
  g.PushOrigin(0, 0, false);
  // Set up before the early returns, so the pushed origin is popped on each of them.
  Finally popOrigin([&] { g.PopOrigin(); });
  if (!area || !icon) return;
  const pivra::morla::ui::Sprite sprite = area->GetSprite(0, 0);
  const bool held = surface::GameView::GetInstance()->CheckTouch(kind, value);
  if (held) {
    g.PushBlendMode(Graphics::BLEND_COLOR, PRESSED_BLEND);
    g.PushMatrix(Matrix::ScaleTemporary(1.1f, 1.1f));
  }
  {
    // Declared before popScale and therefore run after it: the half scale comes off first, then
    // the held scale and blend.
    Finally pop([&] {
      if (!held) return;
      g.PopMatrix();
      g.PopBlendMode();
    });
    g.PushMatrix(Matrix::ScaleTemporary(0.5f, 0.5f));
    Finally popScale([&] { g.PopMatrix(); });
    icon->Draw(g, x, y, frame);
  }
  if (!sprite) return;
  using S = pivra::morla::ui::Sprite;
  // Halved to match the icon's scale: a sprite 120 wide gives an area 60 wide, held or not.
  surface::GameView::AddTouch(g, kind, x + sprite[S::SP_TRANS_X] / 2, y + sprite[S::SP_TRANS_Y] / 2,
                              sprite[S::SP_W] / 2, sprite[S::SP_H] / 2, value);
}

}  // namespace quilmar::system
