// The GPU joins draws that follow one another with the same call, and sends what it holds before
// anything that could see or change their result.
#include <vector>

#include "platform/Gpu.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using platform::DrawCall;
using platform::Primitive;
using platform::Rgba;
using platform::Vertex;

constexpr int SIDE = 8;

class DrawBatchTest : public GlTest {
 protected:
  DrawBatchTest() : GlTest(SIDE * 3, SIDE) { gpu.SetRasterising(true); }

  std::shared_ptr<platform::GpuTexture> Plain(Rgba colour) {
    auto texture = gpu.CreateTexture(1, 1);
    gpu.WriteTexture(*texture, {0, 0, 1, 1}, std::vector<Rgba>{colour});
    return texture;
  }
  // The square of column `column`, with the whole of the texture.
  void Square(const DrawCall& call, int column) {
    const float left = float(column * SIDE), right = left + SIDE;
    const Vertex a{{left, 0, 0}, {0, 0}}, b{{right, 0, 0}, {1, 0}}, c{{right, SIDE, 0}, {1, 1}},
        d{{left, SIDE, 0}, {0, 1}};
    gpu.Draw(call, Primitive::Triangles, std::vector<Vertex>{a, b, c, a, c, d});
  }
  DrawCall Textured(platform::GpuTexture& texture) {
    return {.state = {.shading = platform::Shading::Texture, .blend = platform::Blend::Off},
            .matrix = platform::Matrix4::Ortho(0, SIDE * 3, 0, SIDE, 1, -1),
            .texture = &texture};
  }
  Rgba At(int column) {
    return gpu.ReadPixels(nullptr, {column * SIDE + SIDE / 2, SIDE / 2, 1, 1}).pixels.front();
  }

  platform::Gpu& gpu = machine.gpu();
};

TEST_F(DrawBatchTest, DrawsOfOneCallJoinAndADifferentTextureStartsAnother) {
  const auto red = Plain({255, 0, 0, 255}), blue = Plain({0, 0, 255, 255});
  const int64_t before = gpu.Draws();
  Square(Textured(*red), 0);
  Square(Textured(*red), 1);
  Square(Textured(*blue), 2);
  // Three squares, two draws; asking for the count sends what is held.
  EXPECT_EQ(gpu.Draws(), before + 2);
  EXPECT_EQ(At(0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(2), (Rgba{0, 0, 255, 255}));
}

TEST_F(DrawBatchTest, AWriteToTheTextureComesAfterTheDrawsBeforeIt) {
  const auto texture = Plain({255, 0, 0, 255});
  Square(Textured(*texture), 0);
  gpu.WriteTexture(*texture, {0, 0, 1, 1}, std::vector<Rgba>{{0, 255, 0, 255}});
  Square(Textured(*texture), 1);
  EXPECT_EQ(At(0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(1), (Rgba{0, 255, 0, 255}));
}

TEST_F(DrawBatchTest, AHeldDrawKeepsItsTextureAlive) {
  auto texture = Plain({0, 0, 255, 255});
  Square(Textured(*texture), 0);
  texture = nullptr;
  gpu.Finish();
  EXPECT_EQ(At(0), (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace test
