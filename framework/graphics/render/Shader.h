#pragma once

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace pivra::morla::graphics {

// One way of drawing: a named set of render states, and its place in the drawing order.
struct Shader {
  static constexpr int QUEUE_GEOMETRY = 2000;
  static constexpr int QUEUE_ALPHATEST = 2500;
  static constexpr int QUEUE_TRANSPARENT = 3000;

  String name;
  int renderQueue = QUEUE_GEOMETRY;
  platform::RenderState state;
};

}  // namespace pivra::morla::graphics
