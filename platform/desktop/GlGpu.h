#pragma once

#include <memory>

#include "platform/Gpu.h"

namespace platform {

// The GPU on OpenGL ES 3.0. A context must be current on this thread, and stay so for the GPU's
// life. The window's own buffer needs no alpha, depth or stencil. Throws std::runtime_error when
// the driver is not up to it.
std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight);

}  // namespace platform
