#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "platform/GpuTypes.h"

namespace platform {

// The shader programs of the GL back end: one source, compiled on first use for each shading and
// alpha test, so that a draw without a test pays for no `discard`.
class GlPrograms {
 public:
  enum Attribute : GLuint { POSITION, UV, COLOR };

  struct Program {
    GLuint name = 0;
    GLint matrix = -1;
    GLint blendColor = -1;
  };

  GlPrograms() = default;
  GlPrograms(const GlPrograms&) = delete;
  GlPrograms& operator=(const GlPrograms&) = delete;
  ~GlPrograms();

  const Program& Get(Shading shading, AlphaTest test);

 private:
  std::array<std::array<Program, 4>, 4> programs_;
};

}  // namespace platform
