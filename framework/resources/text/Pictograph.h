#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Matrix.h"

namespace pivra::morla::ui {

class Graphics;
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

  // Pixels per unit of the design, in a line of this size.
  static float Unit(int fontSize) { return static_cast<float>(fontSize) / DESIGN_SIZE; }
  // Its sprite set has no frames, or has been disposed.
  bool IsBlank() const;
  // A copy with the values of one tag's "key,frame,wait,x,y"; empty parts keep their value.
  Pictograph With(const Array<String>& param) const;
  // The room that it takes in a line of this size.
  int Advance(int fontSize) const;
  int LastSpriteWidth() const;
  // The frame to show at a layout's nth draw.
  int FrameAt(int draws) const;
  // With its origin at x, y.
  void Draw(Graphics& g, float x, float y, int frame, int fontSize, int textColor) const;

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
