#pragma once

#include "framework/graphics/context/Graphics.h"

namespace test {

// Runs `draw` with a drawing context over a bare w x h canvas, as one frame of a screen would.
template <typename Draw>
void DrawOnBareCanvas(int w, int h, Draw&& draw) {
  pivra::morla::ui::Graphics g;
  g.Init(nullptr);
  g.SetClip(0, 0, w, h);
  g.BeginGLRender(false);
  draw(g);
  g.EndGLRender(true);
}

}  // namespace test
