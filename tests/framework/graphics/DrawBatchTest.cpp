// The GPU joins draws that follow one another with the same call, or an earlier one where nothing
// between touches the same pixels, and sends what it holds before anything that could see or change
// their result. Clears that would change nothing are skipped.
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
  // The square of column `column`, with the whole of the texture; `columns` wide.
  void Square(const DrawCall& call, int column, int columns = 1, float z = 0) {
    const float left = float(column * SIDE), right = left + float(SIDE * columns);
    const Vertex a{{left, 0, z}, {0, 0}}, b{{right, 0, z}, {1, 0}}, c{{right, SIDE, z}, {1, 1}},
        d{{left, SIDE, z}, {0, 1}};
    gpu.Draw(call, Primitive::Triangles, std::vector<Vertex>{a, b, c, a, c, d});
  }
  DrawCall Textured(platform::GpuTexture& texture) {
    return {.state = {.shading = platform::Shading::Texture, .blend = platform::Blend::Off},
            .matrix = platform::Matrix4::Ortho(0, SIDE * 3, 0, SIDE, 1, -1),
            .texture = &texture};
  }
  DrawCall Translucent(platform::GpuTexture& texture) {
    DrawCall call = Textured(texture);
    call.state.blend = platform::Blend::Alpha;
    return call;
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

// Squares of half-transparent colours, drawn in turn: where they overlap, the order shows.
TEST_F(DrawBatchTest, ADrawJoinsAnEarlierOneOfItsCallOnlyPastDrawsOnOtherPixels) {
  const auto red = Plain({255, 0, 0, 128}), blue = Plain({0, 0, 255, 128});
  struct Piece {
    platform::GpuTexture* texture;
    int column, columns;
  };
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    int64_t draws;
  };
  const Case cases[] = {
      {"apart", {{red.get(), 0, 1}, {blue.get(), 1, 1}, {red.get(), 2, 1}}, 2},
      {"over the draw between", {{red.get(), 0, 1}, {blue.get(), 1, 2}, {red.get(), 2, 1}}, 3},
      {"under the draw between", {{red.get(), 0, 2}, {blue.get(), 1, 1}, {red.get(), 2, 1}}, 2},
      {"edge to edge", {{red.get(), 0, 1}, {blue.get(), 1, 1}, {red.get(), 1, 1}}, 3},
      // The last blue joins the blue held last, over the reds before it.
      {"back and forth",
       {{red.get(), 0, 1}, {blue.get(), 1, 1}, {red.get(), 2, 1}, {blue.get(), 0, 1}},
       2},
      {"back over the first",
       {{red.get(), 0, 1},
        {blue.get(), 1, 1},
        {red.get(), 2, 1},
        {blue.get(), 0, 1},
        {red.get(), 0, 1}},
       3},
  };
  // More differing draws over one another than the GPU holds at once: the first go early.
  Case many{"more than are held", {}, 40};
  for (int i = 0; i < 40; i++)
    many.pieces.push_back({i % 2 ? blue.get() : red.get(), 0, 1 + i % 3});
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.push_back(many);
  for (const Case& test : all) {
    // One at a time, each sent before the next, and then held together.
    std::vector<Rgba> alone, together;
    int64_t draws = 0;
    for (const bool join : {false, true}) {
      gpu.Clear({.color = platform::Color::Black()});
      const int64_t before = gpu.Draws();
      for (const Piece& piece : test.pieces) {
        Square(Translucent(*piece.texture), piece.column, piece.columns);
        if (!join) gpu.FlushDraws();
      }
      draws = gpu.Draws() - before;
      (join ? together : alone) = gpu.ReadPixels(nullptr, {0, 0, SIDE * 3, SIDE}).pixels;
    }
    EXPECT_EQ(together, alone) << test.name;
    EXPECT_EQ(draws, test.draws) << test.name;
  }
}

TEST_F(DrawBatchTest, AScissorThatCutsNothingPartsNoDrawsAndADrawThatLightsNothingIsNotMade) {
  const auto red = Plain({255, 0, 0, 255});
  gpu.Clear({.color = platform::Color::Black()});
  DrawCall first = Textured(*red), second = Textured(*red), cut = Textured(*red);
  first.scissor = {0, 0, SIDE, SIDE};
  second.scissor = {SIDE - 1, 0, SIDE + 2, SIDE};
  cut.scissor = {SIDE * 2, 0, 2, SIDE};
  DrawCall nowhere = Textured(*red);
  nowhere.scissor = {0, 0, SIDE, SIDE};
  const int64_t before = gpu.Draws();
  Square(first, 0);
  Square(second, 1);
  Square(nowhere, 2);
  // Outside the target altogether.
  Square(Textured(*red), 3);
  EXPECT_EQ(gpu.Draws(), before + 1);
  Square(cut, 2);
  EXPECT_EQ(gpu.Draws(), before + 2);
  EXPECT_EQ(At(0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(At(1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(gpu.ReadPixels(nullptr, {SIDE * 2 + 1, 0, 1, 1}).pixels.front(),
            (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(gpu.ReadPixels(nullptr, {SIDE * 2 + 2, 0, 1, 1}).pixels.front(), (Rgba{0, 0, 0, 255}));

  // A frame that draws only outside the screen still paints it, with the clear that it is owed.
  const int64_t painted = gpu.ScreenDraws();
  gpu.OweScreenClear(true);
  Square(Textured(*red), 3);
  gpu.OweScreenClear(false);
  EXPECT_EQ(gpu.ScreenDraws(), painted + 1);
  EXPECT_EQ(At(0), (Rgba{0, 0, 0, 255}));
}

// A draw that writes depth changes what later draws see beyond its own pixels' colours, so none
// passes it.
TEST_F(DrawBatchTest, NoDrawPassesOneThatWritesDepth) {
  const auto red = Plain({255, 0, 0, 255}), blue = Plain({0, 0, 255, 128});
  gpu.Clear({.color = platform::Color::Black(), .depth = true});
  DrawCall behind = Textured(*red), written = Translucent(*blue);
  behind.state.depth = platform::Depth::Test;
  written.state.depth = platform::Depth::TestAndWrite;
  const int64_t before = gpu.Draws();
  // The greater z is the nearer.
  Square(behind, 0, 1, -0.5f);
  Square(written, 1, 1, 0.5f);
  Square(behind, 1, 1, -0.5f);
  EXPECT_EQ(gpu.Draws(), before + 3);
  EXPECT_EQ(At(0), (Rgba{255, 0, 0, 255}));
  // The red behind the blue is not drawn, and the blue lies over black.
  EXPECT_EQ(At(1).r, 0);
  EXPECT_NEAR(At(1).b, 128, 1);
}

TEST_F(DrawBatchTest, AClearThatWouldChangeNothingIsSkippedAndOneAfterAStencilWriteIsMade) {
  const auto red = Plain({255, 0, 0, 255});
  gpu.Clear({.color = platform::Color::Black(), .depth = true, .stencil = true});
  // Nothing has touched depth or stencil: the clear between the squares splits nothing.
  int64_t before = gpu.Draws();
  Square(Textured(*red), 0);
  gpu.Clear({.depth = true, .stencil = true});
  Square(Textured(*red), 1);
  EXPECT_EQ(gpu.Draws(), before + 1);

  // The stencil set under the first column, while that draw is still held, is cleared again, so
  // that a draw where it is set draws nothing.
  gpu.Clear({.color = platform::Color::Black()});
  DrawCall mark = Textured(*red), where = Textured(*red);
  mark.state.stencil = platform::Stencil::Set;
  mark.state.writeColor = false;
  where.state.stencil = platform::Stencil::WhereSet;
  Square(mark, 0);
  gpu.Clear({.stencil = true});
  Square(where, 0, 3);
  EXPECT_EQ(At(0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(At(2), (Rgba{0, 0, 0, 255}));
}

TEST_F(DrawBatchTest, ANewTargetLeavesTheHeldDrawsToTheScreen) {
  const auto red = Plain({255, 0, 0, 255});
  gpu.Clear({.color = platform::Color::Black()});
  Square(Textured(*red), 1);
  const auto target = gpu.CreateTarget(SIDE, SIDE);
  EXPECT_EQ(At(1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(gpu.ReadPixels(target.get(), {0, 0, 1, 1}).pixels.front(), (Rgba{0, 0, 0, 0}));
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
