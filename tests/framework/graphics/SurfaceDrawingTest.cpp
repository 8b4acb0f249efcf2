/*
 * Paints small pictures and checks pixels of the screenshots to pin down two things: images packed
 * in an atlas look as they do alone, and an offscreen surface behaves as the screen does. In the
 * surface tests a case sets its painting functions, opens the surface and shows it, and the
 * surface calls back into those functions while frames are drawn. A static function paints a layer
 * that is kept between frames, a dynamic one paints anew. Atlases and some limits are shared by
 * the whole process, so tests that change them put them back.
 */
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/graphics/render/MeshRecord.h"
#include "framework/graphics/render/Offscreen.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"
#include "tests/framework/graphics/DrawingFixture.h"

namespace test {
namespace {

using pivra::morla::graphics::MeshRecord;
using pivra::morla::graphics::Offscreen;
using pivra::morla::ui::ImageAtlasManager;
using platform::Bitmap;

constexpr int RED = int(0xFFFF0000), GREEN = int(0xFF00FF00), BLUE = int(0xFF0000FF);
constexpr int WHITE = int(0xFFFFFFFF), BLACK = int(0xFF000000);

// The pixels of an area, to compare two pictures by.
std::vector<uint32_t> Area(const Bitmap& shot, int x, int y, int width, int height) {
  // Pixels go in row by row as exact ARGB values, so two areas are equal only when every pixel
  // matches, with no tolerance.
  std::vector<uint32_t> pixels;
  for (int row = y; row < y + height; row++) {
    for (int column = x; column < x + width; column++) {
      pixels.push_back(shot.At(column, row).ToArgb());
    }
  }
  return pixels;
}

class SurfaceDrawingTest : public DrawingTest {
 protected:
  // Blue with a white corner, beside a red neighbour that must never show.
  std::pair<Ref<Image>, Ref<Image>> PackedPair() {
    const Ref<Image> own = MakeImage(2, 2, {WHITE, BLUE, BLUE, BLUE});
    // Both pictures go into atlas 0, and red appears nowhere else in the test, so a red pixel on
    // the screen means that sampling strayed out of the first picture.
    const Ref<Image> neighbour = MakeImage(2, 2, {RED, RED, RED, RED});
    ImageAtlasManager::GetInstance()->CreateImageAtlas(0, 32, 32);
    ImageAtlasManager::GetInstance()->ImageToAtlas(0, own);
    ImageAtlasManager::GetInstance()->ImageToAtlas(0, neighbour);
    return {own, neighbour};
  }
  // The atlas manager is a single shared instance, so atlas 0 is disposed of here rather than left
  // for the next test.
  ~SurfaceDrawingTest() override { ImageAtlasManager::GetInstance()->Dispose(); }
};

TEST_F(SurfaceDrawingTest, AtlasImagesDrawAsTheyWouldAlone) {
  const auto [packed, neighbour] = PackedPair();
  ASSERT_TRUE(packed->IsInAtlas());
  ASSERT_TRUE(neighbour->IsInAtlas());
  const Ref<Image> alone = MakeImage(2, 2, {WHITE, BLUE, BLUE, BLUE});
  ASSERT_FALSE(alone->IsInAtlas());

  const auto paint = [&](const Ref<Image>& image) {
    return Draw([&](Graphics& g) {
      g.DrawImage(image, 10, 10);
      // A source rectangle that reaches past the image, scaled up.
      g.DrawScaledImage(image, 30, 10, 16, 8, 0, 0, 4, 2);
      // Six pixels of a picture two wide make three tiles each way. The white corners fall on x =
      // 60, 62, 64 and y = 10, 12, 14, which is the diagonal (at, at - 50) checked below.
      g.DrawImageRepeat(image, 60, 10, 0, 0, 6, 6);
    });
  };
  const Bitmap atlas = paint(packed);
  const Bitmap single = paint(alone);

  EXPECT_TRUE(Near(atlas.At(10, 10), WHITE));
  EXPECT_TRUE(Near(atlas.At(11, 11), BLUE));
  EXPECT_EQ(Area(atlas, 10, 10, 2, 2), Area(single, 10, 10, 2, 2));
  EXPECT_EQ(Area(atlas, 30, 10, 16, 8), Area(single, 30, 10, 16, 8));
  EXPECT_EQ(Area(atlas, 60, 10, 6, 6), Area(single, 60, 10, 6, 6));
  // The repeat shows the white corner in every tile.
  for (const int at : {60, 62, 64}) EXPECT_TRUE(Near(atlas.At(at, at - 50), WHITE)) << at;
  // The area of 80 x 40 takes in all three drawings, which end at x = 65 and y = 17. The assertion
  // stops at the first red pixel instead of reporting each one.
  for (int y = 0; y < 40; y++) {
    for (int x = 0; x < 80; x++) ASSERT_FALSE(Near(atlas.At(x, y), RED)) << x << "," << y;
  }
}

// A surface of 64 x 64 whose layers draw what the test says, shown at (100, 100).
class OffscreenTest : public DrawingTest {
 protected:
  // The painting functions are looked up when a layer is painted, not when the surface is made,
  // and one left empty paints nothing. The first callback is the dynamic layer, the second the
  // static one.
  void Open() {
    surface_ = Offscreen::CreateOffscreen(
        [this](Graphics& g, Offscreen&) {
          if (dynamic_) dynamic_(g);
          return true;
        },
        [this](Graphics& g, Offscreen&) {
          if (statics_) statics_(g);
          return true;
        },
        [](int& width, int& height, int& format, int& filter) {
          width = 64;
          height = 64;
          format = -1;
          filter = -1;
        });
  }
  // Surface pixel (x, y) lands on screen pixel (100 + x, 100 + y), so (8, 0) is checked at (108,
  // 100).
  Bitmap Show() {
    return Draw([this](Graphics& g) { g.DrawImage(surface_->GetImage(), 100, 100); });
  }
  // Tests that go through several cases dispose of each surface themselves and set the pointer to
  // null, so there may be nothing left to dispose of.
  ~OffscreenTest() override {
    if (surface_) surface_->Dispose();
  }

  // Tests often let these capture their locals by reference, so the surface must not be painted
  // once the test body has ended.
  std::function<void(Graphics&)> statics_, dynamic_;
  Ref<Offscreen> surface_;
};

TEST(OffscreenDensity, IsLoweredUntilTheSurfaceFitsTheDevice) {
  // The limit is a static that other surfaces use too: it is set to 2048 for known results, and
  // the measured value comes back when the scope is left.
  const int measured = std::exchange(Offscreen::RESOLUTION_MAX, 2048);
  Finally restore([measured] { Offscreen::RESOLUTION_MAX = measured; });
  struct Case {
    int width, height, density, expected;
  };
  // The larger side decides: 682 x 3 = 2046 fits into 2048, while 683 x 3 = 2049 does not and
  // drops to 2. A side of 5000 is too long even at 1, yet the density goes no lower than that.
  for (const Case& c : {Case{1500, 800, 2, 1}, Case{600, 600, 3, 3}, Case{700, 700, 3, 2},
                        Case{682, 10, 3, 3}, Case{10, 683, 3, 2}, Case{5000, 10, 2, 1}}) {
    EXPECT_EQ(Offscreen::AdjustDensity(c.width, c.height, c.density), c.expected)
        << c.width << " x " << c.height << " at " << c.density;
  }
}

TEST_F(OffscreenTest, TheStartFindsAFullDepthBuffer) {
  for (int i = 0; i < 3; i++) Draw([](Graphics&) {});
  // At 16 bits every depth would be scaled up to keep layers apart.
  EXPECT_EQ(Offscreen::GetDepthBits(), 24);
}

TEST_F(OffscreenTest, KeepsItsPictureUpright) {
  // The marks are wider than tall and sit in opposite corners with different colours, so a picture
  // flipped or turned on its side fails. Upside down, red would land on rows 160 to 163 and leave
  // (100, 100) without it.
  dynamic_ = [](Graphics& g) {
    g.FillRect(0, 0, 64, 64, BLACK);
    g.FillRect(0, 0, 8, 4, RED);
    g.FillRect(56, 60, 8, 4, GREEN);
  };
  Open();
  Show();
  const Bitmap shot = Show();
  EXPECT_TRUE(Near(shot.At(100, 100), RED));
  EXPECT_TRUE(Near(shot.At(107, 103), RED));
  EXPECT_TRUE(Near(shot.At(108, 100), BLACK));
  EXPECT_TRUE(Near(shot.At(163, 163), GREEN));
  EXPECT_TRUE(Near(shot.At(163, 159), BLACK));
}

TEST_F(OffscreenTest, LayersHideEachOtherByDepth) {
  struct Case {
    float staticDepth, dynamicDepth;
    int overlap;
  };
  // The greater depth is in front, whichever layer it belongs to. The squares overlap on 20 to 39,
  // shown at 120 to 139, so (130, 130) tells which one won.
  for (const Case& c : {Case{10, 5, RED}, Case{5, 10, GREEN}}) {
    statics_ = [&](Graphics& g) {
      g.SetDepth(c.staticDepth);
      g.FillRect(0, 0, 40, 40, RED);
    };
    dynamic_ = [&](Graphics& g) {
      g.SetDepth(c.dynamicDepth);
      g.FillRect(20, 20, 40, 40, GREEN);
    };
    Open();
    Show();
    const Bitmap shot = Show();
    EXPECT_TRUE(Near(shot.At(110, 110), RED)) << c.staticDepth;
    EXPECT_TRUE(Near(shot.At(150, 150), GREEN)) << c.staticDepth;
    EXPECT_TRUE(Near(shot.At(130, 130), c.overlap)) << c.staticDepth;
    // A static layer is painted once and kept, so each case needs a new surface for its own depth
    // to be used.
    surface_->Dispose();
    surface_ = nullptr;
  }
}

TEST_F(OffscreenTest, LaterDrawsWinAtTheSameDepth) {
  dynamic_ = [](Graphics& g) {
    g.FillRect(0, 0, 40, 40, RED);
    g.FillRect(20, 20, 40, 40, BLUE);
    // Alpha 0x80 is 128 of 255: green adds about 128 and the red below keeps about 127, both
    // within 3 of the wanted value.
    g.FillRect(10, 10, 4, 4, 0x8000FF00);
  };
  Open();
  Show();
  const Bitmap shot = Show();
  EXPECT_TRUE(Near(shot.At(130, 130), BLUE));
  EXPECT_TRUE(Near(shot.At(111, 111), 0xFF807F00, 3));
}

TEST_F(OffscreenTest, RenderModesMixAsOnTheScreen) {
  // Each wanted channel is drawn * src / 255 + target * dst / 255, capped at 255. For the half
  // fade, red is 200 * 128 / 255 + 100 * 127 / 255, about 150 or 0x96; for the add, 200 + 100 is
  // capped at 0xFF.
  const struct {
    const char* name;
    int op, src, dst;
    uint32_t want;  // over 0xFF643200, of 0xFFC83C00 drawn
  } cases[] = {
      {"dark replace", Graphics::OP_REPL, 128, 0, 0xFF641E00},
      {"add", Graphics::OP_ADD, 255, 255, 0xFFFF6E00},
      {"half fade", Graphics::OP_ADD, 128, 127, 0xFF963700},
      {"faded add", Graphics::OP_ADD, 128, 255, 0xFFC85000},
      {"dimmed target", Graphics::OP_ADD, 0, 128, 0xFF321900},
      // Subtraction also takes from the surface's alpha, so it shows otherwise through the image.
  };
  for (const auto& mode : cases) {
    dynamic_ = [&](Graphics& g) {
      g.FillRect(0, 0, 40, 40, int(0xFF643200));
      g.SetRenderMode(mode.op, mode.src, mode.dst);
      g.FillRect(10, 10, 20, 20, int(0xFFC83C00));
      g.SetRenderMode();
    };
    Open();
    Show();
    const Bitmap shot = Show();
    EXPECT_TRUE(Near(shot.At(120, 120), mode.want, 3)) << mode.name;
    EXPECT_TRUE(Near(shot.At(105, 105), 0xFF643200)) << mode.name;
    surface_->Dispose();
    surface_ = nullptr;
  }
}

TEST_F(OffscreenTest, ClipsAndBlendsAsOnTheScreen) {
  const Ref<Image> image = MakeImage(1, 1, {int(0xFF2060A0)});
  dynamic_ = [&](Graphics& g) {
    g.FillRect(0, 0, 64, 64, BLACK);
    // A surface starts with clipping off.
    g.SetClipEnable(true);
    // The clip keeps 8 to 23 each way, shown at 108 to 123, so 124 is the first column outside. It
    // has to be cleared before the images at 40 and 50, which it would cut away.
    g.SetClip(8, 8, 16, 16);
    g.FillRect(0, 0, 64, 64, RED);
    g.ClearClip();
    // Light multiplies each channel by the colour: 0x60 * 0x80 / 255 is 0x30, and blue times 0 is
    // 0. The opaque colour blend further down replaces the image's own colour with white.
    g.SetBlendMode(Graphics::BLEND_LIGHT, int(0xFFFF8000));
    g.DrawScaledImage(image, 40, 40, 8, 8, 0, 0, 1, 1);
    g.SetBlendMode(Graphics::BLEND_COLOR, int(0xFFFFFFFF));
    g.DrawScaledImage(image, 50, 40, 8, 8, 0, 0, 1, 1);
    g.SetBlendMode(Graphics::BLEND_NONE, 0);
  };
  Open();
  Show();
  const Bitmap shot = Show();
  EXPECT_TRUE(Near(shot.At(110, 110), RED));
  EXPECT_TRUE(Near(shot.At(106, 110), BLACK));
  EXPECT_TRUE(Near(shot.At(124, 110), BLACK));
  EXPECT_TRUE(Near(shot.At(110, 125), BLACK));
  EXPECT_TRUE(Near(shot.At(144, 144), 0xFF203000, 3));
  EXPECT_TRUE(Near(shot.At(154, 144), 0xFFFFFFFF, 3));
}

TEST_F(OffscreenTest, TheStaticLayerIsDrawnOnceAndKept) {
  int staticPaints = 0;
  statics_ = [&](Graphics& g) {
    staticPaints++;
    g.FillRect(0, 0, 20, 20, GREEN);
  };
  int frame = 0;
  // The colour changes with each paint, so two shots in a row differ only if this layer was
  // painted again between them.
  dynamic_ = [&](Graphics& g) { g.FillRect(30, 0, 10, 10, ++frame % 2 ? RED : BLUE); };
  Open();
  Show();
  const Bitmap first = Show();
  const Bitmap second = Show();
  EXPECT_EQ(staticPaints, 1);
  EXPECT_TRUE(Near(first.At(105, 105), GREEN));
  EXPECT_TRUE(Near(second.At(105, 105), GREEN));
  EXPECT_FALSE(Near(first.At(135, 105), second.At(135, 105).ToArgb()));

  // Asked for, it is drawn again.
  surface_->RenderStatics();
  Show();
  EXPECT_EQ(staticPaints, 2);
}

TEST_F(OffscreenTest, RecordedStaticGeometryCanBeTakenOutPieceByPiece) {
  Ref<MeshRecord> first, second;
  statics_ = [&](Graphics& g) {
    g.BeginMeshRecord();
    g.FillRect(0, 0, 10, 10, RED);
    first = g.EndMeshRecord();
    g.BeginMeshRecord();
    g.FillRect(20, 0, 10, 10, GREEN);
    second = g.EndMeshRecord();
    // This rectangle is in neither record, so it must outlast both deletions.
    g.FillRect(40, 0, 10, 10, BLUE);
  };
  // Clearing each frame makes a rectangle that was taken out turn black, instead of lingering from
  // the frame before.
  dynamic_ = [&](Graphics&) { surface_->Clear(BLACK); };
  Open();
  // The static layer is painted during this frame, which is what fills in the two records used
  // below.
  Show();
  const auto colours = [&] {
    const Bitmap shot = Show();
    std::vector<int> seen;
    for (const int x : {105, 125, 145}) seen.push_back(static_cast<int>(shot.At(x, 105).ToArgb()));
    return seen;
  };
  EXPECT_EQ(colours(), (std::vector<int>{RED, GREEN, BLUE}));
  ASSERT_TRUE(first->Delete());
  EXPECT_EQ(colours(), (std::vector<int>{BLACK, GREEN, BLUE}));
  // The second record's geometry has moved up in its group, and is found where it is now.
  ASSERT_TRUE(second->Delete());
  EXPECT_EQ(colours(), (std::vector<int>{BLACK, BLACK, BLUE}));
  // Taken out already, the first takes nothing more.
  first->Delete();
  EXPECT_EQ(colours(), (std::vector<int>{BLACK, BLACK, BLUE}));
}

TEST_F(OffscreenTest, ASurfaceOfAnyFormatKeepsItsTarget) {
  for (const int format : {Image::Format::RGB565, Image::Format::ARGB4444, Image::Format::RGB24}) {
    surface_ = Offscreen::CreateOffscreen(
        [](Graphics& g, Offscreen&) {
          g.FillRect(0, 0, 8, 8, RED);
          return true;
        },
        nullptr,
        [format](int& width, int& height, int& asked, int& filter) {
          width = 40;
          height = 40;
          asked = format;
          filter = -1;
        });
    Show();
    // The image itself is compared after more frames, not its pixels: a surface that made its
    // target anew would show the same red.
    const Ptr<Image> first = surface_->GetImage();
    for (int i = 0; i < 3; i++) Show();
    EXPECT_EQ(surface_->GetImage(), first) << "made again for format " << format;
    EXPECT_TRUE(Near(Show().At(103, 103), RED)) << format;
    surface_->Dispose();
    surface_ = nullptr;
  }
}

// A screen covered by a window keeps its last picture and draws nothing, until that picture is
// cleared or was skipped on a GPU that did not rasterise: then it must draw once more.
TEST_F(OffscreenTest, ACoveredSurfaceDrawsAgainOnceItsPictureIsLost) {
  bool covered = false;
  int paints = 0;
  surface_ = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen& self) {
        // Returning false leaves the target as it is. Being covered is not enough for that:
        // without a picture to keep, the surface has to paint.
        if (covered && self.HoldsPicture()) return false;
        paints++;
        g.FillRect(0, 0, 64, 64, RED);
        return true;
      },
      nullptr,
      [](int& width, int& height, int& format, int& filter) {
        width = 64;
        height = 64;
        format = -1;
        filter = -1;
      });
  EXPECT_FALSE(surface_->HoldsPicture());
  Show();
  ASSERT_TRUE(Near(Show().At(110, 110), RED));
  EXPECT_TRUE(surface_->HoldsPicture());

  covered = true;
  const int before = paints;
  EXPECT_TRUE(Near(Show().At(110, 110), RED)) << "the last picture stays";
  EXPECT_EQ(paints, before);

  surface_->Clear(GREEN);
  EXPECT_FALSE(surface_->HoldsPicture());
  EXPECT_TRUE(Near(Show().At(110, 110), RED)) << "drawn again after a clear";
  EXPECT_EQ(paints, before + 1);

  // Uncovered for a frame whose draws a headless GPU skipped (the frame shows the surface, as the
  // last one did), then covered again.
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  covered = false;
  gpu.SetRasterising(false);
  host_->Step();
  // Rasterising must be back on before the next frame, or the repaint would be skipped as well.
  gpu.SetRasterising(true);
  covered = true;
  EXPECT_TRUE(Near(Show().At(110, 110), RED)) << "drawn again after a frame that was skipped";
  // One paint followed the clear, one ran in the frame whose draws were skipped, and one made up
  // for it.
  EXPECT_EQ(paints, before + 3);
}

TEST_F(OffscreenTest, ClearsOnlyItsOwnTarget) {
  // Called outside the composition, while the screen is the target.
  dynamic_ = [](Graphics& g) { g.FillRect(0, 0, 64, 64, BLUE); };
  Open();
  Show();
  // The surface was painted blue, so green at (110, 110) comes from the clear, and red at (5, 5)
  // shows that the screen was not cleared with it. The image is drawn after the clear, which also
  // needs the screen to be the target again.
  const Bitmap shot = Draw([this](Graphics& g) {
    g.FillRect(0, 0, 20, 20, RED);
    surface_->Clear(GREEN);
    g.DrawImage(surface_->GetImage(), 100, 100);
  });
  EXPECT_TRUE(Near(shot.At(5, 5), RED));
  EXPECT_TRUE(Near(shot.At(110, 110), GREEN));
}

}  // namespace
}  // namespace test
