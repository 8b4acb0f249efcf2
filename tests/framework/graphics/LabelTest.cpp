#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <utility>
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

// A half-width voiced or semi-voiced mark sits beside its kana, and the next kana follows at once:
// measured and drawn alike, at every size.
TEST_F(LabelTest, AHalfWidthVoicedMarkLeavesNoGapBeforeTheNextKana) {
  platform::Typeface& typeface = *machine.fonts().Load("Fonts/default");
  for (const int size : {8, 14, 28, 42}) {
    SCOPED_TRACE(size);
    for (const auto& [marked, plain] : {std::pair{u"ﾋﾟﾝｸ", u"ﾋﾝｸ"}, {u"ｸﾞﾘｰﾝ", u"ｸﾘｰﾝ"}}) {
      const float mark = typeface.Measure(marked, size, platform::FontStyle::Normal) -
                         typeface.Measure(plain, size, platform::FontStyle::Normal);
      EXPECT_GT(mark, 0) << "the mark takes no room of its own";
      // A half-width cell is half the size; the mark's ink fills little more than half of it.
      EXPECT_LE(mark, size * 0.3f);
    }
  }

  platform::LabelRenderer renderer(gpu, machine.fonts(), 1024);
  const platform::Bitmap drawn = Drawn(renderer, {u"ﾋﾟﾝｸﾞｰ"});
  std::vector<bool> inked(drawn.width, false);
  for (int y = 0; y < 24; y++) {
    for (int x = 0; x < drawn.width; x++)
      inked[x] = inked[x] || drawn.pixels[y * drawn.width + x].r > 60;
  }
  const int first = static_cast<int>(std::ranges::find(inked, true) - inked.begin());
  const int last =
      static_cast<int>(inked.rend() - std::ranges::find(inked | std::views::reverse, true)) - 1;
  ASSERT_LT(first, last) << "nothing was drawn";
  int blank = 0, widestBlank = 0;
  for (int x = first; x <= last; x++) {
    blank = inked[x] ? 0 : blank + 1;
    widestBlank = std::max(widestBlank, blank);
  }
  EXPECT_LE(widestBlank, 2) << "a gap splits the word";
  EXPECT_LE(last - 4, std::ceil(typeface.Measure(u"ﾋﾟﾝｸﾞｰ", 14, platform::FontStyle::Normal)))
      << "the ink runs past the measured width";
}

// A half-width mark stands over its kana's top right, as a full-width kana carries it, so that
// "ﾁｬﾝﾋﾟｵﾝ" reads as one word and not as "ﾁｬﾝﾋﾟ ｵﾝ": below the mark, the clear band between the
// kana and the next is at most a tenth of the size wider than between the two kana without it.
// Nor does the mark run into a stroke of its kana: drawn together they leave as much ink as drawn
// apart.
TEST_F(LabelTest, AHalfWidthVoicedMarkStandsOverItsKanaClearOfItsStrokes) {
  platform::LabelRenderer renderer(gpu, machine.fonts(), 1024);
  const auto drawn = [&](std::u16string_view text, int size) {
    gpu.Clear({.color = platform::Color::Black()});
    renderer.Draw({.text = text, .x = 4, .y = 4, .size = size, .color = platform::Color::White()});
    return gpu.ReadPixels(nullptr, {0, 0, gpu.ScreenWidth(), gpu.ScreenHeight()});
  };
  // The widest run of clear columns inside the text, in the rows from `top` to `bottom`.
  const auto widestGap = [](const platform::Bitmap& b, int top, int bottom) {
    std::vector<bool> inked(b.width, false);
    for (int y = top; y < bottom; y++) {
      for (int x = 0; x < b.width; x++) inked[x] = inked[x] || b.pixels[y * b.width + x].r > 60;
    }
    const auto first = std::ranges::find(inked, true);
    const auto end = std::ranges::find(inked | std::views::reverse, true).base();
    int blank = 0, widest = 0;
    for (auto column = first; column < end; column++) {
      blank = *column ? 0 : blank + 1;
      widest = std::max(widest, blank);
    }
    return widest;
  };
  const auto ink = [&](std::u16string_view text, int size) {
    const platform::Bitmap b = drawn(text, size);
    double sum = 0;
    for (const auto& pixel : b.pixels) sum += pixel.r;
    return sum;
  };
  for (const int size : {14, 20, 30, 42}) {
    SCOPED_TRACE(testing::Message() << size << " px");
    // The marks stand in the top third of the line.
    const int below = 4 + size * 2 / 5, bottom = 4 + size;
    for (const auto& [marked, plain] : {std::pair{u"ﾋﾟｵ", u"ﾋｵ"}, {u"ﾍﾟﾝ", u"ﾍﾝ"}}) {
      EXPECT_LE(widestGap(drawn(marked, size), below, bottom),
                widestGap(drawn(plain, size), below, bottom) + size / 10)
          << "a gap after the mark parts the word";
    }
    for (const char16_t kana : std::u16string_view(u"ｳｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎ")) {
      for (const char16_t mark : {u'ﾞ', u'ﾟ'}) {
        const std::u16string pair{kana, mark};
        EXPECT_GE(ink(pair, size),
                  0.97 * (ink(std::u16string(1, kana), size) + ink(std::u16string(1, mark), size)))
            << "the mark runs into its kana in the pair " << static_cast<int>(kana) << " + "
            << static_cast<int>(mark);
      }
    }
  }
}

// Small letters keep the font's even spacing. Placed on whole pixels, the stems of a row of "l"
// stood 3 or 4 pixels apart at random, and "m" to "e" of "Someone" at 12 pixels left a gap twice
// as wide as the others, which read as a space.
TEST_F(LabelTest, TheLettersOfSmallTextStandAsEvenlyAsTheFontSpacesThem) {
  platform::LabelRenderer renderer(gpu, machine.fonts(), 1024);
  // Each column's ink across the line, summed or the strongest, from the label's left edge at x 4.
  const auto inkOf = [&](std::u16string_view text, int size, bool strongest) {
    gpu.Clear({.color = platform::Color::Black()});
    renderer.Draw({.text = text, .x = 4, .y = 4, .size = size, .color = platform::Color::White()});
    const platform::Bitmap drawn =
        gpu.ReadPixels(nullptr, {0, 0, gpu.ScreenWidth(), gpu.ScreenHeight()});
    std::vector<float> ink(drawn.width, 0);
    for (int y = 0; y < 4 + 2 * size; y++) {
      for (int x = 0; x < drawn.width; x++)
        ink[x] = strongest ? std::max<float>(ink[x], drawn.pixels[y * drawn.width + x].r)
                           : ink[x] + drawn.pixels[y * drawn.width + x].r;
    }
    return ink;
  };

  for (const int size : {11, 12, 13, 14}) {
    for (const char16_t letter : {u'l', u'i'}) {
      SCOPED_TRACE(testing::Message() << size << " px, " << static_cast<char>(letter));
      const std::vector<float> ink = inkOf(std::u16string(10, letter), size, false);
      // The stems part at the columns of weakest ink, which give half of it to either side; each
      // stem's centre is the middle of its ink.
      const int first =
          static_cast<int>(std::ranges::find_if(ink, [](float v) { return v > 0; }) - ink.begin());
      std::vector<int> parts{first - 1};
      for (int x = first + 1; x + 1 < static_cast<int>(ink.size()); x++) {
        if (ink[x] <= ink[x - 1] && ink[x] < ink[x + 1]) parts.push_back(x);
      }
      parts.push_back(static_cast<int>(ink.size()));
      std::vector<float> centres;
      for (size_t i = 1; i < parts.size(); i++) {
        float sum = 0, moment = 0;
        for (int x = std::max(parts[i - 1], 0); x <= std::min<int>(parts[i], ink.size() - 1); x++) {
          const float share = x == parts[i - 1] || x == parts[i] ? ink[x] / 2 : ink[x];
          sum += share;
          moment += share * static_cast<float>(x);
        }
        if (sum > 0) centres.push_back(moment / sum);
      }
      ASSERT_EQ(centres.size(), 10u) << "the stems ran together";
      std::vector<float> steps;
      for (size_t i = 1; i < centres.size(); i++) steps.push_back(centres[i] - centres[i - 1]);
      const auto [closest, farthest] = std::ranges::minmax(steps);
      EXPECT_LT(farthest - closest, 0.5f)
          << "stems from " << closest << " to " << farthest << " pixels apart";
    }
  }

  // No run of clear columns inside the word is wider than one.
  const std::vector<float> ink = inkOf(u"Someone", 12, true);
  const auto first = std::ranges::find_if(ink, [](float v) { return v > 40; });
  const auto end =
      std::ranges::find_if(ink | std::views::reverse, [](float v) { return v > 40; }).base();
  ASSERT_LT(first, end) << "nothing was drawn";
  int blank = 0, widestBlank = 0;
  for (auto column = first; column != end; column++) {
    blank = *column > 40 ? 0 : blank + 1;
    widestBlank = std::max(widestBlank, blank);
  }
  EXPECT_LE(widestBlank, 1) << "a gap inside \"Someone\" reads as a space";
}

}  // namespace
}  // namespace test
