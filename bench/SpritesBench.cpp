// 2,000 sprites of 16 x 16 from one atlas, drawn through the drawing context and by hand.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/Gpu.h"
#include "platform/headless/HeadlessMachine.h"

namespace {

using pivra::morla::host::Host;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Image;
using pivra::morla::ui::ImageAtlasManager;

constexpr int SPRITES = 2000;
constexpr int SIDE = 16;
constexpr int KINDS = 16;  // different pictures in the atlas
constexpr int WIDTH = 480, HEIGHT = 560;

// Where sprite i goes, and which picture it shows.
struct Placement {
  int x, y, kind;
};
Placement Place(int i) {
  return {(i * 37) % (WIDTH - SIDE), (i * 53) % (HEIGHT - SIDE), i % KINDS};
}

class Root : public IApplication {
 public:
  std::function<void(Graphics&)> draw;
  void OnUpdate() override {}
  void OnDraw() override {
    const auto canvas = Canvas::GetInstance();
    const auto g = canvas->BeginPaint();
    if (!g) return;
    Finally end([&] { canvas->EndPaint(); });
    if (draw) draw(*g);
  }
};

// A headless machine on real GL, with a root that paints on demand.
struct Stage {
  platform::HeadlessMachine machine{[] {
    platform::HeadlessOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.graphics = platform::HeadlessOptions::Graphics::Real;
    const auto empty = std::filesystem::temp_directory_path() / "quilmar-bench-no-packs";
    std::filesystem::create_directories(empty);
    options.packageFolder = empty.string();
    return options;
  }()};
  Ref<Root> root = MakeRef<Root>();
  std::unique_ptr<Host> host;

  Stage() {
    IApplication::TerminateCheckEnable = false;
    host = std::make_unique<Host>([this] { return root; },
                                  MakeRef<pivra::morla::native::ScriptedPlugin>());
  }
  ~Stage() {
    host.reset();
    IApplication::TerminateCheckEnable = true;
  }
};

Ref<Image> Sprite(int kind) {
  const Ref<Image> image = Image::CreateImage(SIDE, SIDE);
  const Array<int> pixels(SIDE * SIDE);
  for (int i = 0; i < pixels.Length(); i++) {
    pixels[i] = i % SIDE == 0 || i / SIDE == 0 ? 0 : int(0xFF000000u | (kind * 0x0F0F0F + i));
  }
  image->SetARGBPixels(0, 0, SIDE, SIDE, pixels);
  image->Apply();
  return image;
}

void Sprites_Graphics(benchmark::State& state) {
  Stage stage;
  ImageAtlasManager::GetInstance()->CreateImageAtlas(0, 128, 128);
  std::vector<Ref<Image>> kinds;
  for (int kind = 0; kind < KINDS; kind++) {
    kinds.push_back(Sprite(kind));
    ImageAtlasManager::GetInstance()->ImageToAtlas(0, kinds.back());
    if (!kinds.back()->IsInAtlas()) state.SkipWithError("a sprite is not in the atlas");
  }
  platform::Gpu& gpu = stage.machine.gpu();
  stage.root->draw = [&](Graphics& g) {
    for (auto _ : state) {
      g.BeginGLRender();
      for (int i = 0; i < SPRITES; i++) {
        const Placement at = Place(i);
        g.DrawImage(kinds[at.kind], float(at.x), float(at.y));
      }
      g.EndGLRender();
      gpu.Finish();
    }
  };
  const int64_t drawsBefore = gpu.ScreenDraws();
  stage.host->StepAndCapture();
  state.SetItemsProcessed(state.iterations() * SPRITES);
  // GPU draw calls a frame: one batch holds all the sprites.
  state.counters["draws"] = double(gpu.ScreenDraws() - drawsBefore) / double(state.iterations());
  ImageAtlasManager::GetInstance()->Dispose();
}
BENCHMARK(Sprites_Graphics)->Name("Sprites/Graphics")->Unit(benchmark::kMicrosecond);

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

void Sprites_RawGl(benchmark::State& state) {
  Stage stage;
  platform::Gpu& gpu = stage.machine.gpu();
  gpu.BindTarget(nullptr);
  gpu.Clear({.color = platform::Color::Black(), .depth = true, .stencil = true});

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, R"(#version 300 es
      layout(location = 0) in vec3 position;
      layout(location = 1) in vec2 uv;
      layout(location = 2) in vec4 colour;
      uniform mat4 matrix;
      out vec2 fragmentUv;
      out vec4 fragmentColour;
      void main() {
        gl_Position = matrix * vec4(position, 1.0);
        fragmentUv = uv;
        fragmentColour = colour;
      })"));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, R"(#version 300 es
      precision highp float;
      uniform sampler2D picture;
      in vec2 fragmentUv;
      in vec4 fragmentColour;
      out vec4 colour;
      void main() { colour = texture(picture, fragmentUv) * fragmentColour; })"));
  glLinkProgram(program);

  constexpr int ATLAS = 128;
  std::vector<uint32_t> atlas(ATLAS * ATLAS, 0xFF808080u);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS, ATLAS, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               atlas.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  struct Vertex {
    float x, y, z, u, v, r, g, b, a;
  };
  GLuint vertexArray = 0, buffer = 0;
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &buffer);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(5 * sizeof(float)));

  glUseProgram(program);
  const float matrix[16] = {2.0f / WIDTH, 0,  0, 0, 0, 2.0f / HEIGHT, 0, 0, 0, 0, 1, 0,
                            -1,           -1, 0, 1};
  glUniformMatrix4fv(glGetUniformLocation(program, "matrix"), 1, GL_FALSE, matrix);
  glUniform1i(glGetUniformLocation(program, "picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<Vertex> vertices;
  for (auto _ : state) {
    vertices.clear();
    for (int i = 0; i < SPRITES; i++) {
      const Placement at = Place(i);
      const float left = float(at.x), right = left + SIDE;
      const float top = float(HEIGHT - at.y), bottom = top - SIDE;
      const float u0 = float(at.kind % 7 * (SIDE + 1)) / ATLAS, u1 = u0 + float(SIDE) / ATLAS;
      const float v0 = float(at.kind / 7 * (SIDE + 1)) / ATLAS, v1 = v0 + float(SIDE) / ATLAS;
      const Vertex corners[4] = {{left, top, 0, u0, v1, 1, 1, 1, 1},
                                 {right, top, 0, u1, v1, 1, 1, 1, 1},
                                 {right, bottom, 0, u1, v0, 1, 1, 1, 1},
                                 {left, bottom, 0, u0, v0, 1, 1, 1, 1}};
      for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * SPRITES);

  glBindVertexArray(0);
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteTextures(1, &texture);
  glDeleteProgram(program);
}
BENCHMARK(Sprites_RawGl)->Name("Sprites/RawGl")->Unit(benchmark::kMicrosecond);

}  // namespace
