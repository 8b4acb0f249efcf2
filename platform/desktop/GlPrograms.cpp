/*
 * Builds GLSL programs from one vertex and one fragment source and keeps them by shading and alpha
 * test. Get links a missing program on demand: Link puts the chosen expressions in front of the
 * fragment source as macros, and Attach compiles each stage. Get and the destructor both call GL,
 * so the context must be current for both.
 */
#include "platform/desktop/GlPrograms.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// GLSL wants the version directive first, so Link puts this before its own defines.
constexpr const char* HEADER = "#version 300 es\nprecision highp float;\n";

constexpr const char* VERTEX_SOURCE = R"(
uniform mat4 matrix;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = inUv;
  color = clamp(inColor, 0.0, 1.0);
  gl_Position = matrix * vec4(inPosition, 1.0);
}
)";

// SHADE and TEST are macros that Link defines. Blended scales the blend colour by the texel's
// alpha, as suits premultiplied texels: alpha 0.5 blended wholly to white gives 0.5 in each
// channel.
constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D image;
uniform vec4 blendColor;
in vec2 uv;
in vec4 color;
out vec4 result;
vec4 Blended(vec4 texel) { return vec4(mix(texel.rgb, blendColor.rgb * texel.a, blendColor.a), texel.a); }
void main() {
  result = SHADE;
  TEST
}
)";

const char* ShadeExpression(Shading shading) {
  switch (shading) {
    case Shading::Flat: return "color";
    case Shading::Texture: return "texture(image, uv)";
    case Shading::TintedTexture: return "texture(image, uv) * color";
    case Shading::BlendedTexture: return "Blended(texture(image, uv)) * color";
  }
  return "";
}

// Opaque and Translucent split fragments without overlap: an alpha of exactly 0.99 fails the first
// and passes the second.
const char* TestStatement(AlphaTest test) {
  switch (test) {
    case AlphaTest::All: return "";
    case AlphaTest::Visible: return "if (result.a < 0.01) discard;";
    case AlphaTest::Opaque: return "if (result.a <= 0.99) discard;";
    case AlphaTest::Translucent: return "if (result.a > 0.99) discard;";
  }
  return "";
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // A failed compile is not checked here; it makes the link fail, which Link reports.
  glAttachShader(program, shader);
  // Only marks the shader: it lives on until the program it is attached to goes.
  glDeleteShader(shader);
}

GLuint Link(Shading shading, AlphaTest test) {
  const std::string header = HEADER;
  const std::string choices = std::string("#define SHADE ") + ShadeExpression(shading) +
                              "\n#define TEST " + TestStatement(test) + "\n";
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, header + VERTEX_SOURCE);
  Attach(program, GL_FRAGMENT_SHADER, header + choices + FRAGMENT_SOURCE);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  std::array<char, 512> reason{};
  glGetProgramInfoLog(program, GLsizei(reason.size()), nullptr, reason.data());
  glDeleteProgram(program);
  throw std::runtime_error(std::string("the OpenGL ES 3 driver rejects our shaders: ") +
                           reason.data());
}

}  // namespace

GlPrograms::~GlPrograms() {
  // Pairs never asked for still have name 0, which glDeleteProgram ignores.
  for (const auto& row : programs_) {
    for (const Program& program : row) glDeleteProgram(program.name);
  }
}

const GlPrograms::Program& GlPrograms::Get(Shading shading, AlphaTest test) {
  Program& program = programs_.at(size_t(shading)).at(size_t(test));
  // If Link throws, the name stays 0 and the next call tries again.
  if (program.name == 0) {
    program.name = Link(shading, test);
    program.matrix = glGetUniformLocation(program.name, "matrix");
    program.blendColor = glGetUniformLocation(program.name, "blendColor");
  }
  return program;
}

}  // namespace platform
