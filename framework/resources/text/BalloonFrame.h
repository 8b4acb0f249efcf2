#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Rectangle.h"

namespace pivra::morla::ui {

class Graphics;
class Seb;

// The outline of a speech balloon: nine slices and a tail, each a frame of one sprite set.
class BalloonFrame {
 public:
  static constexpr int TAIL_LENGTH = 2;  // how far the tail reaches below the box

  // Without a sprite set the corners have no size and nothing is drawn.
  explicit BalloonFrame(Ref<Seb> seb);

  void Draw(Graphics& g, const graphics::RectangleF& box) const;
  // Left out when it would come too near a corner.
  void DrawTail(Graphics& g, const graphics::RectangleF& box, float pointX) const;
  // Frame and tail in one piece. False when the template has none for this box.
  bool DrawFromTemplate(Graphics& g, const graphics::RectangleF& box) const;

  int leftWidth = 0;
  int rightWidth = 0;
  int topHeight = 0;
  int bottomHeight = 0;

 private:
  Ref<Seb> seb_;
};

}  // namespace pivra::morla::ui
