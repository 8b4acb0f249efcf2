#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Matrix.h"

namespace pivra::morla::ui {

class Seb;

// A small picture that texts show inline with "<pic=key>". Pictographs are drawn for a 12-pixel
// font: they, their offsets and their margin all scale with the text.
class Pictograph {
 public:
  static constexpr int DESIGN_SIZE = 12;
  static constexpr int ANIMATE = -1;  // as a frame: all frames in turn

  Pictograph(const String& key, Ref<ui::Seb> seb, int frame, int wait, int x, int y, int margin,
             int scale, bool enableColor);

  const String& Key() const { return key_; }

  Ref<ui::Seb> Seb;
  int Frame;
  int Wait;  // draws per frame of the animation
  int X;
  int Y;
  int Margin;
  Matrix Transform;
  int Scale;         // percent
  bool EnableColor;  // takes the colour of the text

 private:
  String key_;
};

}  // namespace pivra::morla::ui
