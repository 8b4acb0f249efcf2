// Where an anchored text ends up when the context draws at another scale than the window's: a view
// of whole multiples in a window between two, or a picture scaled by its own transform.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/graphics/context/DrawObserver.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/framework/graphics/DrawingFixture.h"

namespace test {
namespace {

using pivra::morla::graphics::RectangleF;

constexpr int WHITE = int(0xFFFFFFFF);

// Where each text of a frame was drawn, in window pixels.
struct Placed : pivra::morla::ui::DrawObserver {
  Placed() { current = this; }
  ~Placed() override { current = nullptr; }
  void OnText(const Text& text) override {
    if (!text.isEffect && text.text) areas.push_back(text.area);
  }
  std::vector<RectangleF> areas;
};

struct Case {
  const char* why;
  int scale;        // the context's whole multiple
  int extraWidth;   // window pixels beyond 240 times it, which the window's own ratio takes in
  float transform;  // a further scale of the picture, as a title's pulse gives
};

// A text anchored at its right ends on the anchor and one anchored at its centre stands on it, and
// the width that the context measures is the width drawn, at every scale from 1 to 5.
TEST_F(DrawingTest, AnAnchoredTextEndsOnItsAnchorAndMeasuresAsDrawnAtEveryScale) {
  std::vector<Case> cases;
  for (int scale = 1; scale <= 5; scale++) {
    cases.push_back({"whole window", scale, 0, 1});
    // The window's ratio is then a quarter more than the view's whole multiple.
    cases.push_back({"window between two multiples", scale, 60, 1});
    cases.push_back({"shrunk picture", scale, 0, 0.75f});
    cases.push_back({"pulsing picture", scale, 0, 1.1f});
  }
  const std::u16string texts[] = {u"Cooking at the gym", u"Popularity 347", u"練習場の料理作成"};
  for (const Case& c : cases) {
    machine.headlessWindow().Resize(240 * c.scale + c.extraWidth, 300 * c.scale);
    for (const auto& units : texts) {
      const String text(units);
      for (const int size : {7, 10, 12, 13}) {
        float measured = 0;
        Placed placed;
        Draw([&](Graphics& g) {
          g.Scale(100.0f * c.scale * c.transform);
          g.PushFont(size);
          measured = g.StringWidthF(text);
          g.DrawString(text, 200, 20, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, WHITE);
          g.DrawString(text, 110, 60, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, WHITE);
          g.PopFont();
        });
        const std::string what = std::string(c.why) + " at " + std::to_string(c.scale) + ", size " +
                                 std::to_string(size) + ": " + text.Utf8();
        ASSERT_EQ(placed.areas.size(), 2u) << what;
        const float pixels = c.scale * c.transform;
        const RectangleF& right = placed.areas[0];
        const RectangleF& centred = placed.areas[1];
        EXPECT_NEAR(right.right, 200 * pixels, 0.5f) << what;
        EXPECT_NEAR((centred.left + centred.right) / 2, 110 * pixels, 0.5f) << what;
        EXPECT_NEAR(measured * pixels, right.right - right.left, 0.5f) << what;
      }
    }
  }
}

}  // namespace
}  // namespace test
