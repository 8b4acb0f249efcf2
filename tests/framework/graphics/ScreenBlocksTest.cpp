// Where the screen's art is made of blocks, the GPU draws what is no finer than them at a pixel a
// block and scales it up: each block then has one colour, that of its centre drawn at full size,
// while finer draws (texts, pictures drawn smaller) keep every pixel. A frame that asks for just
// the draws of the frame before leaves the picture as it is.
#include <memory>
#include <utility>
#include <vector>

#include "platform/Gpu.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using platform::DrawCall;
using platform::Primitive;
using platform::Rgba;
using platform::Vertex;

constexpr int WIDTH = 24, HEIGHT = 12, SIDE = 3;

class ScreenBlocksTest : public GlTest {
 protected:
  ScreenBlocksTest() : GlTest(WIDTH, HEIGHT) { gpu.SetRasterising(true); }

  // A picture of `columns` × `rows` texels, each a colour of its own.
  std::shared_ptr<platform::GpuTexture> Picture(int columns, int rows) {
    std::vector<Rgba> texels;
    for (int i = 0; i < columns * rows; i++) {
      texels.push_back({uint8_t(40 * (i % 6)), uint8_t(255 - 30 * (i % 8)), uint8_t(17 * i), 255});
    }
    auto texture = gpu.CreateTexture(columns, rows);
    gpu.WriteTexture(*texture, {0, 0, columns, rows}, texels);
    return texture;
  }
  DrawCall Textured(platform::GpuTexture& texture) {
    return {.state = {.shading = platform::Shading::Texture},
            .matrix = platform::Matrix4::Ortho(0, WIDTH, 0, HEIGHT, 1, -1),
            .texture = &texture};
  }
  void Quad(const DrawCall& call, float left, float bottom, float right, float top) {
    const Vertex a{{left, bottom, 0}, {0, 0}}, b{{right, bottom, 0}, {1, 0}},
        c{{right, top, 0}, {1, 1}}, d{{left, top, 0}, {0, 1}};
    gpu.Draw(call, Primitive::Triangles, std::vector<Vertex>{a, b, c, a, c, d});
  }
  void NewPicture() {
    gpu.Clear({.color = platform::Color::Black(), .depth = true, .stencil = true});
  }
  std::vector<Rgba> Screen() { return gpu.ReadPixels(nullptr, {0, 0, WIDTH, HEIGHT}).pixels; }
  // The screen after `draw` at full size, and after it in blocks of SIDE pixels.
  template <class Draw>
  std::pair<std::vector<Rgba>, std::vector<Rgba>> FullAndBlocks(Draw draw) {
    draw();
    std::vector<Rgba> full = Screen();
    gpu.SetScreenBlocks(SIDE, 0, 0);
    draw();
    std::vector<Rgba> blocks = Screen();
    gpu.SetScreenBlocks(1, 0, 0);
    return {std::move(full), std::move(blocks)};
  }
  // Clears the target `target` to `colour`, and goes back to drawing on the screen.
  void Fill(const std::shared_ptr<platform::GpuTexture>& target, platform::Color colour) {
    gpu.BindTarget(target);
    gpu.Clear({.color = colour});
    gpu.BindTarget(nullptr);
  }
  static Rgba At(const std::vector<Rgba>& screen, int x, int y) { return screen[y * WIDTH + x]; }

  platform::Gpu& gpu = machine.gpu();
};

TEST_F(ScreenBlocksTest, ArtTakesTheColourOfEachBlocksCentreAndFinerDrawsKeepTheirPixels) {
  const auto art = Picture(3, 2), fine = Picture(WIDTH, 1);
  // Texels of two blocks, a little off the blocks' edges, as pictures are drawn; and then a
  // picture of a texel a pixel over part of it, two rows from the sixth up.
  const auto [full, blocks] = FullAndBlocks([&] {
    NewPicture();
    Quad(Textured(*art), -0.6f, -0.6f, 17.4f, 11.4f);
    Quad(Textured(*fine), 0, 4, WIDTH, 6);
  });

  // Rows from the top, as the screen is read.
  const int fineTop = HEIGHT - 6, fineBottom = HEIGHT - 5;
  bool edgesMoved = false;
  for (int y = 0; y < HEIGHT; y++) {
    for (int x = 0; x < WIDTH; x++) {
      if (y == fineTop || y == fineBottom) {
        EXPECT_EQ(At(blocks, x, y), At(full, x, y)) << x << "," << y;
        continue;
      }
      const int centreX = x / SIDE * SIDE + 1, centreY = y / SIDE * SIDE + 1;
      // The fine rows lie over the centres of a row of blocks.
      if (centreY == fineTop || centreY == fineBottom) continue;
      EXPECT_EQ(At(blocks, x, y), At(full, centreX, centreY)) << x << "," << y;
      edgesMoved = edgesMoved || !(At(full, x, y) == At(full, centreX, centreY));
    }
  }
  // Drawn at full size, the texels' edges fall between the blocks'.
  EXPECT_TRUE(edgesMoved);
}

TEST_F(ScreenBlocksTest, TranslucentArtOverAFinerDrawBlendsAsItWouldAtFullSize) {
  const auto fine = Picture(WIDTH, HEIGHT);
  auto glass = gpu.CreateTexture(1, 1);
  gpu.WriteTexture(*glass, {0, 0, 1, 1}, std::vector<Rgba>{{200, 40, 90, 128}});
  const auto [full, blocks] = FullAndBlocks([&] {
    NewPicture();
    Quad(Textured(*fine), 0, 0, WIDTH, HEIGHT);
    Quad(Textured(*glass), 3, 3, 12, 9);
  });
  for (size_t i = 0; i < full.size(); i++) {
    EXPECT_NEAR(blocks[i].r, full[i].r, 1) << i;
    EXPECT_NEAR(blocks[i].g, full[i].g, 1) << i;
    EXPECT_NEAR(blocks[i].b, full[i].b, 1) << i;
  }
}

TEST_F(ScreenBlocksTest, AFrameOfTheSameDrawsKeepsThePictureAndOneOverAChangedTextureRedraws) {
  const auto picture = Picture(1, 1);
  const auto target = gpu.CreateTarget(1, 1);
  Fill(target, platform::Color{1, 0, 0, 1});
  const auto frame = [&] {
    NewPicture();
    Quad(Textured(*picture), 0, 0, 12, HEIGHT);
    Quad(Textured(*target), 12, 0, WIDTH, HEIGHT);
  };
  frame();
  const Rgba first = At(Screen(), 0, 0);
  EXPECT_EQ(At(Screen(), 20, 0), (Rgba{255, 0, 0, 255}));
  frame();
  EXPECT_EQ(At(Screen(), 0, 0), first);

  // A texture written, and a target drawn into, since the last frame.
  gpu.WriteTexture(*picture, {0, 0, 1, 1}, std::vector<Rgba>{{0, 0, 255, 255}});
  Fill(target, platform::Color{0, 1, 0, 1});
  frame();
  EXPECT_EQ(At(Screen(), 0, 0), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(At(Screen(), 20, 0), (Rgba{0, 255, 0, 255}));

  // A target changed within the frame, after a draw that samples it: the draw sees it as it was.
  NewPicture();
  Quad(Textured(*target), 12, 0, WIDTH, HEIGHT);
  Fill(target, platform::Color{1, 1, 1, 1});
  EXPECT_EQ(At(Screen(), 20, 0), (Rgba{0, 255, 0, 255}));
}

}  // namespace
}  // namespace test
