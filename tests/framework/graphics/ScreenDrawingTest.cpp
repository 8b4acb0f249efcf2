#include "framework/graphics/image/ImageAtlasManager.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/framework/graphics/DrawingFixture.h"

namespace test {
namespace {

using platform::Bitmap;
using G = pivra::morla::ui::Graphics;

constexpr int RED = int(0xFFFF0000), GREEN = int(0xFF00FF00), BLUE = int(0xFF0000FF);
constexpr int WHITE = int(0xFFFFFFFF);
constexpr int BLACK = int(0xFF000000);

// The pixels of the rectangle that differ from black.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};
Box Lit(const Bitmap& shot) {
  Box box;
  for (int y = 0; y < shot.height; y++) {
    for (int x = 0; x < shot.width; x++) {
      if (shot.At(x, y).ToArgb() == 0xFF000000u) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

// Both ways of drawing on the screen: each call at once, and batched in a GL bracket.
class ScreenDrawingTest : public DrawingTest, public ::testing::WithParamInterface<bool> {
 protected:
  Bitmap Paint(std::function<void(Graphics&)> draw) {
    return Draw([&](Graphics& g) {
      if (GetParam()) g.BeginGLRender();
      draw(g);
      if (GetParam()) g.EndGLRender();
    });
  }
};

TEST_P(ScreenDrawingTest, ShapesCoverTheirPixels) {
  EXPECT_EQ(Lit(Paint([](Graphics& g) { g.FillRect(10, 20, 5, 3, RED); })), (Box{10, 20, 14, 22}));
  EXPECT_EQ(Lit(Paint([](Graphics& g) { g.DrawRect(10, 20, 5, 3, RED); })), (Box{10, 20, 15, 23}));
  // A thin line covers both of its ends, whichever way it is drawn.
  for (const auto& [x1, y1, x2, y2] : std::vector<std::array<int, 4>>{
           {30, 40, 50, 40}, {50, 40, 30, 40}, {30, 40, 30, 60}, {30, 60, 30, 40}}) {
    const Box want = x1 == x2 ? Box{30, 40, 30, 60} : Box{30, 40, 50, 40};
    EXPECT_EQ(Lit(Paint([&](Graphics& g) { g.DrawLine(x1, y1, x2, y2, 1, WHITE); })), want)
        << x1 << "," << y1 << " to " << x2 << "," << y2;
  }
}

struct ModeCase {
  const char* name;
  int op, src, dst;
  uint32_t want;  // over 0xFF643200, of 0xFFC83C00 drawn
};

TEST_P(ScreenDrawingTest, RenderModesMixWithTheTarget) {
  const ModeCase cases[] = {
      {"replace", G::OP_REPL, 255, 0, 0xFFC83C00},
      // A replacement at less strength darkens rather than fades.
      {"dark replace", G::OP_REPL, 128, 0, 0xFF641E00},
      {"add", G::OP_ADD, 255, 255, 0xFFFF6E00},
      {"half fade", G::OP_ADD, 128, 127, 0xFF963700},
      {"faded add", G::OP_ADD, 128, 255, 0xFFC85000},
      {"dimmed target", G::OP_ADD, 0, 128, 0xFF321900},
      {"subtract", G::OP_SUB, 255, 255, 0xFF000000},
      {"half subtract", G::OP_SUB, 128, 255, 0xFF001400},
  };
  for (const ModeCase& mode : cases) {
    const Bitmap shot = Paint([&](Graphics& g) {
      g.FillRect(0, 0, 40, 40, 0xFF643200);
      g.SetRenderMode(mode.op, mode.src, mode.dst);
      g.FillRect(10, 10, 20, 20, 0xFFC83C00);
      g.SetRenderMode();
    });
    EXPECT_TRUE(Near(shot.At(20, 20), mode.want, 3)) << mode.name;
    EXPECT_TRUE(Near(shot.At(5, 5), 0xFF643200)) << mode.name;
  }
}

TEST_P(ScreenDrawingTest, TranslucentColoursBlend) {
  const Bitmap shot = Paint([](Graphics& g) {
    g.FillRect(0, 0, 40, 40, BLUE);
    g.FillRect(10, 10, 20, 20, 0x80FF0000);
  });
  EXPECT_TRUE(Near(shot.At(20, 20), 0xFF80007F));
}

struct BlendCase {
  const char* name;
  int mode;
  uint32_t color;
  int64_t want;  // of the pixel 0xFF2060A0
};

TEST_P(ScreenDrawingTest, BlendModesTintImages) {
  const Ref<Image> image = MakeImage(2, 2,
                                     {
                                         int(0xFF2060A0),
                                         int(0xFF2060A0),
                                         int(0xFF2060A0),
                                         int(0xFF2060A0),
                                     });
  const BlendCase cases[] = {
      {"none", G::BLEND_NONE, 0, 0xFF2060A0},
      {"full colour", G::BLEND_COLOR, 0xFFFFFFFF, 0xFFFFFFFF},
      {"half colour", G::BLEND_COLOR, 0x80FF0000, 0xFF903050},
      {"light", G::BLEND_LIGHT, 0xFFFF8000, 0xFF203000},
      {"grey", G::BLEND_GRAYSCALE, 0, -1},
  };
  for (const BlendCase& blend : cases) {
    const Bitmap shot = Paint([&](Graphics& g) {
      g.SetBlendMode(blend.mode, int(blend.color));
      g.DrawScaledImage(image, 10, 10, 8, 8, 0, 0, 2, 2);
      g.SetBlendMode(G::BLEND_NONE, 0);
    });
    const platform::Rgba at = shot.At(14, 14);
    if (blend.want == -1) {
      EXPECT_TRUE(at.r == at.g && at.g == at.b && at.r > 0x20 && at.r < 0xA0)
          << blend.name << std::hex << " 0x" << at.ToArgb();
    } else {
      EXPECT_TRUE(Near(at, uint32_t(blend.want), 3)) << blend.name;
    }
  }
}

TEST_P(ScreenDrawingTest, ClipsCutEverything) {
  const Ref<Image> image = MakeImage(1, 1, {WHITE});
  const Bitmap shot = Paint([&](Graphics& g) {
    g.SetClip(20, 30, 10, 5);
    g.FillRect(0, 0, 100, 100, RED);
    g.DrawScaledImage(image, 0, 0, 100, 100, 0, 0, 1, 1);
    g.ClearClip();
    g.FillRect(100, 100, 2, 2, GREEN);
  });
  EXPECT_TRUE(Near(shot.At(25, 32), WHITE));
  EXPECT_TRUE(Near(shot.At(19, 32), BLACK));
  EXPECT_TRUE(Near(shot.At(30, 32), BLACK));
  EXPECT_TRUE(Near(shot.At(25, 29), BLACK));
  EXPECT_TRUE(Near(shot.At(25, 35), BLACK));
  EXPECT_TRUE(Near(shot.At(101, 101), GREEN));
}

// Each clip cuts what is drawn while it stands, and the rectangle is back once a figure is done.
TEST_P(ScreenDrawingTest, EachClipCutsWhatIsDrawnUnderIt) {
  const Ref<Image> image = MakeImage(1, 1, {WHITE});
  const Bitmap shot = Paint([&](Graphics& g) {
    g.SetClip(10, 10, 10, 10);
    g.FillRect(0, 0, 100, 100, RED);
    g.SetClip(40, 10, 10, 10);
    g.DrawScaledImage(image, 0, 0, 100, 100, 0, 0, 1, 1);
    g.SetClip(70, 10, 10, 10);
    g.SetFigureClipBegin(true);
    g.FillRect(70, 10, 5, 10, WHITE);
    g.SetFigureClipEnd();
    g.FillRect(0, 0, 100, 100, GREEN);
    g.ClearFigureClip();
    g.FillRect(0, 15, 100, 2, BLUE);
    g.ClearClip();
  });
  EXPECT_EQ(shot.At(15, 12).ToArgb(), uint32_t(RED));
  EXPECT_EQ(shot.At(45, 12).ToArgb(), uint32_t(WHITE));
  EXPECT_EQ(shot.At(72, 12).ToArgb(), uint32_t(GREEN));
  EXPECT_EQ(shot.At(77, 12).ToArgb(), uint32_t(BLACK)) << "outside the figure";
  EXPECT_EQ(shot.At(77, 16).ToArgb(), uint32_t(BLUE)) << "the rectangle again, not the figure";
  for (const auto& [x, y] : std::vector<std::array<int, 2>>{
           {5, 12}, {25, 12}, {35, 12}, {55, 12}, {65, 16}, {85, 16}, {45, 25}}) {
    EXPECT_EQ(shot.At(x, y).ToArgb(), uint32_t(BLACK)) << x << "," << y;
  }
}

TEST_P(ScreenDrawingTest, FigureClipsTakeTheShapeDrawn) {
  const Bitmap shot = Paint([](Graphics& g) {
    g.SetClip(0, 0, 240, 280);
    // Two squares make the figure; a hole is cut out of the second.
    g.SetFigureClipBegin(true);
    g.FillRect(10, 10, 20, 20, WHITE);
    g.FillRect(50, 10, 20, 20, WHITE);
    g.SetFigureClipMode(false);
    g.FillRect(55, 15, 5, 5, WHITE);
    g.SetFigureClipEnd();
    g.FillRect(0, 0, 100, 50, RED);
    g.ClearFigureClip();
    g.FillRect(0, 60, 4, 4, GREEN);
  });
  EXPECT_TRUE(Near(shot.At(15, 15), RED));
  EXPECT_TRUE(Near(shot.At(65, 25), RED));
  EXPECT_TRUE(Near(shot.At(40, 15), BLACK));
  EXPECT_TRUE(Near(shot.At(57, 17), BLACK));
  EXPECT_TRUE(Near(shot.At(90, 40), BLACK));
  EXPECT_TRUE(Near(shot.At(2, 62), GREEN));
}

TEST_P(ScreenDrawingTest, TextInABracketComesOutAboveItsShapes) {
  const Bitmap shot = Paint([](Graphics& g) {
    g.PushFont(20);
    g.DrawString("MW", 20, 20, Graphics::ANCHOR_DEFAULT, WHITE);
    g.PopFont();
    g.FillRect(10, 10, 60, 40, BLUE);
  });
  int white = 0;
  for (int y = 10; y < 50; y++) {
    for (int x = 10; x < 70; x++) white += Near(shot.At(x, y), WHITE, 8) ? 1 : 0;
  }
  // Drawn at once, the rectangle covers the text; batched, the text is drawn last.
  if (GetParam()) {
    EXPECT_GT(white, 20);
  } else {
    EXPECT_EQ(white, 0);
  }
}

TEST_P(ScreenDrawingTest, FlipsTurnTheImage) {
  // Red, green over blue, white; what each corner shows after the flip, the same order.
  const Ref<Image> image = MakeImage(4, 4,
                                     {RED, RED, GREEN, GREEN, RED, RED, GREEN, GREEN, BLUE, BLUE,
                                      WHITE, WHITE, BLUE, BLUE, WHITE, WHITE});
  const std::pair<int, std::array<int, 4>> cases[] = {
      {G::FLIP_NONE, {RED, GREEN, BLUE, WHITE}},
      {G::FLIP_HORIZONTAL, {GREEN, RED, WHITE, BLUE}},
      {G::FLIP_VERTICAL, {BLUE, WHITE, RED, GREEN}},
      {G::FLIP_ROTATE, {WHITE, BLUE, GREEN, RED}},
      // A quarter turn anticlockwise, and one clockwise.
      {G::FLIP_ROTATE_LEFT, {GREEN, WHITE, RED, BLUE}},
      {G::FLIP_ROTATE_RIGHT, {BLUE, RED, WHITE, GREEN}},
  };
  for (const auto& [flip, corners] : cases) {
    const Bitmap shot = Paint([&](Graphics& g) {
      g.SetFlipMode(flip);
      g.DrawImage(image, 40, 40);
      g.SetFlipMode(G::FLIP_NONE);
    });
    EXPECT_TRUE(Near(shot.At(40, 40), corners[0])) << "flip " << flip;
    EXPECT_TRUE(Near(shot.At(43, 40), corners[1])) << "flip " << flip;
    EXPECT_TRUE(Near(shot.At(40, 43), corners[2])) << "flip " << flip;
    EXPECT_TRUE(Near(shot.At(43, 43), corners[3])) << "flip " << flip;
    EXPECT_EQ(Lit(shot), (Box{40, 40, 43, 43})) << "flip " << flip;

    // Stretched to twice its size, it turns within the rectangle it is drawn into.
    const Bitmap scaled = Paint([&](Graphics& g) {
      g.SetFlipMode(flip);
      g.DrawScaledImage(image, 40, 40, 8, 8, 0, 0, 4, 4);
      g.SetFlipMode(G::FLIP_NONE);
    });
    EXPECT_TRUE(Near(scaled.At(41, 41), corners[0])) << "scaled flip " << flip;
    EXPECT_TRUE(Near(scaled.At(46, 41), corners[1])) << "scaled flip " << flip;
    EXPECT_TRUE(Near(scaled.At(41, 46), corners[2])) << "scaled flip " << flip;
    EXPECT_TRUE(Near(scaled.At(46, 46), corners[3])) << "scaled flip " << flip;
    EXPECT_EQ(Lit(scaled), (Box{40, 40, 47, 47})) << "scaled flip " << flip;
  }
}

TEST_P(ScreenDrawingTest, AnImageClipKeepsItsPartOfAStretchedOrFlippedImage) {
  const Ref<Image> image = MakeImage(4, 4,
                                     {RED, RED, GREEN, GREEN, RED, RED, GREEN, GREEN, BLUE, BLUE,
                                      WHITE, WHITE, BLUE, BLUE, WHITE, WHITE});
  // The left half of the rectangle: what the flipped picture shows there.
  for (const auto& [flip, top, bottom] :
       {std::tuple{G::FLIP_NONE, RED, BLUE}, std::tuple{G::FLIP_HORIZONTAL, GREEN, WHITE}}) {
    const Bitmap shot = Paint([&](Graphics& g) {
      g.SetImageClip(40, 0, 4, 100);
      g.SetFlipMode(flip);
      g.DrawScaledImage(image, 40, 40, 8, 8, 0, 0, 4, 4);
      g.SetFlipMode(G::FLIP_NONE);
      g.ClearImageClip();
    });
    EXPECT_EQ(Lit(shot), (Box{40, 40, 43, 47})) << "flip " << flip;
    EXPECT_TRUE(Near(shot.At(41, 41), top)) << "flip " << flip;
    EXPECT_TRUE(Near(shot.At(42, 46), bottom)) << "flip " << flip;
  }
  // A clip that leaves nothing of the rectangle draws nothing; the dot shows the frame was drawn.
  const Bitmap none = Paint([&](Graphics& g) {
    g.FillRect(0, 0, 1, 1, WHITE);
    g.SetImageClip(60, 0, 4, 100);
    g.DrawScaledImage(image, 40, 40, 8, 8, 0, 0, 4, 4);
    g.ClearImageClip();
  });
  EXPECT_EQ(Lit(none), (Box{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Screen, ScreenDrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Batched" : "AtOnce"; });

}  // namespace
}  // namespace test

namespace test {
namespace {

// A plate stretched from three pieces of one picture and a tail below it, as the town's speech
// balloons are drawn: in a fill bracket the pieces go to a batch of meshes; drawn at once they join
// the tail's draw, and the pixels are the same.
TEST_F(DrawingTest, PiecesDrawnAtOnceJoinInOneDrawAndCoverWhatAFillCovers) {
  const Ref<Image> picture = MakeImage(12, 6, [](int x, int y) {
    return int(0xFF000000u | uint32_t(20 * x + 10) << 16 | uint32_t(40 * y) << 8 | 0x80);
  });
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  const auto paint = [&](bool fill, int64_t& draws) {
    return Draw([&, fill](Graphics& g) {
      const int64_t before = gpu.Draws();
      if (fill) g.BeginFill();
      g.DrawImage(picture, 20, 30, 0, 0, 3, 5);
      for (int x = 23; x < 43; x += 6) g.DrawImage(picture, x, 30, 3, 0, std::min(6, 43 - x), 5);
      g.DrawImage(picture, 43, 30, 9, 0, 3, 5);
      if (fill) g.EndFill();
      g.DrawImage(picture, 30, 34, 4, 4, 4, 2);
      draws = gpu.Draws() - before;
    });
  };
  int64_t filledDraws = 0, atOnceDraws = 0;
  const Bitmap filled = paint(true, filledDraws);
  const Bitmap atOnce = paint(false, atOnceDraws);
  EXPECT_EQ(Lit(atOnce), (Box{20, 30, 45, 35}));
  EXPECT_EQ(atOnce.pixels, filled.pixels);
  EXPECT_EQ(atOnceDraws, 1);
  EXPECT_EQ(filledDraws, 2);
}

// Speech balloons over a crowd, each a translucent plate and its text under a clip of its own:
// drawn as they come, the plates and the texts of balloons apart join in a draw each, a balloon
// over another's text is drawn after it, and the pixels are those of each call drawn on its own.
TEST_F(DrawingTest, BalloonsApartShareTheirDrawsAndOnesOverlappingKeepTheirOrder) {
  const Ref<Image> picture = MakeImage(12, 6, [](int x, int y) {
    return int(0x80000000u | uint32_t((y * 12 + x) * 3) << 16 | 0x40C0);
  });
  struct Balloon {
    int x, y, clipWidth;
  };
  // The fourth lies over the first two; the last one's clip cuts it in half.
  const Balloon balloons[] = {{10, 10, 60}, {80, 12, 60}, {150, 8, 60}, {50, 16, 60},
                              {10, 70, 60}, {80, 70, 60}, {150, 70, 26}};
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  const auto paint = [&](bool eachAlone, int64_t& draws) {
    return Draw([&, eachAlone](Graphics& g) {
      const auto call = [&](auto draw) {
        draw();
        if (eachAlone) gpu.FlushDraws();
      };
      g.PushFont(12);
      const int64_t before = gpu.Draws();
      for (const Balloon& b : balloons) {
        call([&] { g.SetClip(b.x - 2, b.y - 2, b.clipWidth, 24); });
        call([&] { g.DrawImage(picture, b.x, b.y, 0, 0, 3, 6); });
        for (int x = b.x + 3; x < b.x + 45; x += 6) {
          call([&] { g.DrawImage(picture, x, b.y, 3, 0, 6, 6); });
        }
        call([&] { g.DrawScaledImage(picture, b.x, b.y + 6, 48, 12, 0, 0, 12, 6); });
        call([&] { g.DrawString("Go!", b.x + 6, b.y + 2, Graphics::ANCHOR_DEFAULT, WHITE); });
      }
      call([&] { g.ClearClip(); });
      draws = gpu.Draws() - before;
      g.PopFont();
    });
  };
  int64_t draws = 0, drawsAlone = 0;
  // The first frame puts the glyphs in their atlas.
  paint(false, draws);
  const Bitmap alone = paint(true, drawsAlone);
  const Bitmap joined = paint(false, draws);
  EXPECT_EQ(Lit(joined), (Box{10, 8, 197, 87}));
  EXPECT_EQ(joined.pixels, alone.pixels);
  // The plates and the texts, again for those after the fourth, and for the cut one, whose scissor
  // parts it from the rest.
  EXPECT_EQ(draws, 6);
  EXPECT_GT(drawsAlone, 50);
}

TEST_F(DrawingTest, ATinyOrMinimisedWindowDoesNoHarm) {
  const auto paint = [](Graphics& g) { g.FillRect(0, 0, 10, 10, int(0xFFFF0000)); };
  Draw(paint);
  for (const auto& [width, height] : {std::pair{1, 1}, {0, 0}, {3, 500}}) {
    machine.headlessWindow().Resize(width, height);
    Draw(paint);
    Draw(paint);
  }
  machine.headlessWindow().minimized = true;
  for (int i = 0; i < 3; i++) host_->Step();
  machine.headlessWindow().minimized = false;

  machine.headlessWindow().Resize(320, 200);
  Draw(paint);
  const platform::Bitmap shot = Draw(paint);
  EXPECT_EQ(shot.width, 320);
  EXPECT_EQ(shot.height, 200);
  EXPECT_TRUE(Near(shot.At(5, 5), 0xFFFF0000));
  EXPECT_TRUE(Near(shot.At(15, 5), 0xFF000000));
}

}  // namespace
}  // namespace test
