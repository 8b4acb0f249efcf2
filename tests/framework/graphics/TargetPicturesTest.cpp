// A target asked, from its first clear, for just the steps that made the picture it holds keeps
// that picture; any change to what the steps draw or sample, to the target since, or to what
// the picture starts from, draws them again.
#include <vector>

#include "platform/Gpu.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using platform::ClearRequest;
using platform::Color;
using platform::DrawCall;
using platform::Primitive;
using platform::Rgba;
using platform::Vertex;

constexpr int SIDE = 4;
constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

class TargetPicturesTest : public GlTest {
 protected:
  TargetPicturesTest() : GlTest(SIDE, SIDE) { gpu.SetRasterising(true); }

  std::shared_ptr<platform::GpuTexture> Plain(Rgba colour) {
    auto texture = gpu.CreateTexture(1, 1);
    gpu.WriteTexture(*texture, {0, 0, 1, 1}, std::vector<Rgba>{colour});
    return texture;
  }
  static DrawCall Textured(platform::GpuTexture& texture, bool translucent = false) {
    return {.state = {.shading = platform::Shading::Texture,
                      .blend = translucent ? platform::Blend::Alpha : platform::Blend::Off},
            .matrix = platform::Matrix4::Ortho(0, SIDE, 0, SIDE, 1, -1),
            .texture = &texture};
  }
  // The left half of the target, or all of it.
  static std::vector<Vertex> Square(bool half = false) {
    const float right = half ? SIDE / 2.0f : SIDE;
    const Vertex a{{0, 0, 0}, {0, 0}}, b{{right, 0, 0}, {1, 0}}, c{{right, SIDE, 0}, {1, 1}},
        d{{0, SIDE, 0}, {0, 1}};
    return {a, b, c, a, c, d};
  }
  // A frame of the target: a clear and then `draw`, as an offscreen picture is made.
  template <class Draw>
  void Frame(Draw draw, const ClearRequest& clear = {
                            .color = Color::Black(), .depth = true, .stencil = true}) {
    gpu.BindTarget(target);
    gpu.Clear(clear);
    draw();
    gpu.BindTarget(nullptr);
  }
  Rgba Left() { return gpu.ReadPixels(target.get(), {0, 0, 1, 1}).pixels.front(); }
  Rgba Right() { return gpu.ReadPixels(target.get(), {SIDE - 1, 0, 1, 1}).pixels.front(); }

  platform::Gpu& gpu = machine.gpu();
  std::shared_ptr<platform::GpuTexture> target = gpu.CreateTarget(SIDE, SIDE);
};

TEST_F(TargetPicturesTest, TheSameStepsKeepThePictureAndAChangedMeshOrTextureRedrawsIt) {
  const auto red = Plain(RED);
  const auto mesh = gpu.CreateMesh();
  const std::vector<uint32_t> indices{0, 1, 2, 3, 4, 5};
  gpu.WriteMesh(*mesh, Square(), indices);
  const auto frame = [&] { Frame([&] { gpu.DrawMesh(Textured(*red), *mesh); }); };
  for (int i = 0; i < 3; i++) {
    frame();
    EXPECT_EQ(Left(), RED) << i;
    EXPECT_EQ(Right(), RED) << i;
  }
  // The mesh written again with the same, and then with the left half only.
  gpu.WriteMesh(*mesh, Square(), indices);
  frame();
  EXPECT_EQ(Right(), RED);
  gpu.WriteMesh(*mesh, Square(true), indices);
  frame();
  EXPECT_EQ(Left(), RED);
  EXPECT_EQ(Right(), (Rgba{0, 0, 0, 255}));
  // The texture that it samples written.
  gpu.WriteTexture(*red, {0, 0, 1, 1}, std::vector<Rgba>{BLUE});
  frame();
  EXPECT_EQ(Left(), BLUE);
  // Immediate draws, kept alike.
  const auto green = Plain(GREEN);
  for (int i = 0; i < 2; i++) {
    Frame([&] { gpu.Draw(Textured(*green), Primitive::Triangles, Square()); });
    EXPECT_EQ(Right(), GREEN) << i;
  }
}

TEST_F(TargetPicturesTest, ATargetChangedSinceItsPictureOrStepsThatDrawOverWhatItHeldRedraw) {
  const auto red = Plain(RED);
  const auto frame = [&] {
    Frame([&] { gpu.Draw(Textured(*red), Primitive::Triangles, Square()); });
  };
  frame();
  frame();
  // Written over between two frames of the same steps.
  gpu.WriteTexture(*target, {0, 0, 1, 1}, std::vector<Rgba>{GREEN});
  EXPECT_EQ(Left(), GREEN);
  frame();
  EXPECT_EQ(Left(), RED);

  // Steps that clear only the depth and stencil draw over what the last ones left: a translucent
  // blue over red, and over that again, each time darker.
  const auto blue = Plain({0, 0, 255, 128});
  const auto over = [&] {
    DrawCall call = Textured(*blue, true);
    call.state.depth = platform::Depth::TestAndWrite;
    Frame([&] { gpu.Draw(call, Primitive::Triangles, Square()); },
          {.depth = true, .stencil = true});
  };
  std::vector<int> reds;
  for (int i = 0; i < 3; i++) {
    over();
    reds.push_back(Left().r);
  }
  EXPECT_LT(reds[1], reds[0]);
  EXPECT_LT(reds[2], reds[1]);
}

TEST_F(TargetPicturesTest, TheStepsKeptForATargetAreDrawnBeforeItIsReadOrSampled) {
  const auto red = Plain(RED);
  gpu.BindTarget(target);
  gpu.Clear({.color = Color::Black(), .depth = true, .stencil = true});
  gpu.Draw(Textured(*red), Primitive::Triangles, Square());
  // Read while still bound.
  EXPECT_EQ(Left(), RED);
  gpu.BindTarget(nullptr);

  // Sampled on the screen after a new picture of it.
  Frame([&] { gpu.Clear({.color = Color{0, 1, 0, 1}}); });
  gpu.Clear({.color = Color::Black(), .depth = true, .stencil = true});
  gpu.Draw(Textured(*target), Primitive::Triangles, Square());
  EXPECT_EQ(gpu.ReadPixels(nullptr, {0, 0, 1, 1}).pixels.front(), GREEN);
}

}  // namespace
}  // namespace test
