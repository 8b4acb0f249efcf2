#include <string>
#include <vector>

#include "platform/LabelRenderer.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

class LabelTest : public GlTest {
 protected:
  LabelTest() : GlTest(240, 160) { gpu.SetRasterising(true); }

  // The screen after the labels, drawn by `renderer` one after another, row by row.
  platform::Bitmap Drawn(platform::LabelRenderer& renderer,
                         const std::vector<std::u16string>& texts) {
    gpu.Clear({.color = platform::Color::Black()});
    for (size_t i = 0; i < texts.size(); i++) {
      renderer.Draw({.text = texts[i],
                     .x = 4,
                     .y = static_cast<float>(4 + 18 * i),
                     .size = 14,
                     .color = platform::Color::White()});
    }
    return gpu.ReadPixels(nullptr, {0, 0, gpu.ScreenWidth(), gpu.ScreenHeight()});
  }

  platform::Gpu& gpu = machine.gpu();
};

// The glyphs' texture starts small and grows once it is full, and one at its largest starts over:
// neither changes a pixel of what is drawn, before or after.
TEST_F(LabelTest, AGlyphTextureThatGrowsOrStartsOverDrawsTheSameLabels) {
  const std::vector<std::u16string> texts{u"Iron Harbour", u"Ring 7: 0123456789", u"Quick jabs",
                                          u"WXYZ wxyz!?",  u"Iron Harbour",       u"Last bell"};
  platform::LabelRenderer roomy(gpu, machine.fonts(), 1024);
  // Half of 48 holds a few glyphs of this size, and 48 a few lines of them.
  platform::LabelRenderer cramped(gpu, machine.fonts(), 48);
  const platform::Bitmap expected = Drawn(roomy, texts);
  const platform::Bitmap drawn = Drawn(cramped, texts);
  ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
  int lit = 0;
  for (size_t i = 0; i < expected.pixels.size(); i++) {
    ASSERT_EQ(drawn.pixels[i], expected.pixels[i]) << "pixel " << i;
    if (expected.pixels[i].r > 0) lit++;
  }
  EXPECT_GT(lit, 200) << "the labels drew next to nothing";
  // Drawn again, over glyphs that the cramped texture has let go of.
  EXPECT_EQ(Drawn(cramped, texts).pixels, expected.pixels);
}

}  // namespace
}  // namespace test
