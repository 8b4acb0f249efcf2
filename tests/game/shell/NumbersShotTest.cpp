// Numbers in digit sprites, on real pixels with the packed small-number pack.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "platform/ImageCodec.h"
#include "tests/game/shell/PackShot.h"

namespace {

using pivra::morla::ui::Graphics;
using quilmar::main::AppData;

class NumbersShotTest : public test::PackShotTest {
 protected:
  NumbersShotTest() : PackShotTest(&AppData::resComNumber2_, AppData::RSRES_COMNUMBER2, 240, 280) {}

  // Draws value with the given sign frame, right-aligned at x 200, and gives the leftmost
  // column that the drawing changed (240 when it changed none).
  int LeftEdge(int value, int signFrame) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff406080);
    hub_->Draw_multiValue2(g_, 200, 100, value, 3, signFrame, 0, Graphics::ANCHOR_RIGHT, 0);
    g_.EndGLRender(true);
    screen_ = Screen();
    const auto ground = screen_.At(0, 0);
    for (int x = 0; x < 240; x++) {
      for (int y = 90; y < 130; y++) {
        const auto c = screen_.At(x, y);
        if (c.r != ground.r || c.g != ground.g || c.b != ground.b) return x;
      }
    }
    return 240;
  }

  // Whether the pixel is the strip's dark ink.
  bool IsInk(int x, int y) {
    const auto c = screen_.At(x, y);
    return c.r + c.g + c.b < 150;
  }

  // The rows in the columns from x0 to x1 (excluded) that hold a figure's light colour rather
  // than the ground or the strip's ink, as the first and one past the last; both 0 when none.
  std::pair<int, int> RowsLit(int x0, int x1) {
    const auto ground = screen_.At(0, 0);
    int top = 0, bottom = 0;
    for (int y = 0; y < 280; y++) {
      for (int x = x0; x < x1; x++) {
        const auto c = screen_.At(x, y);
        if ((c.r == ground.r && c.g == ground.g && c.b == ground.b) || IsInk(x, y)) continue;
        if (bottom == 0) top = y;
        bottom = y + 1;
      }
    }
    return {top, bottom};
  }

  // The columns the drawing changed from the ground, as the first and one past the last, and
  // whether every column between them was changed somewhere (one strip, with no gap of ground).
  struct Run {
    int left = 240, right = 0;
    bool whole = true;
  };
  Run Changed() {
    const auto ground = screen_.At(0, 0);
    Run run;
    std::vector<bool> touched(240, false);
    for (int x = 0; x < 240; x++) {
      for (int y = 80; y < 130; y++) {
        const auto c = screen_.At(x, y);
        if (c.r != ground.r || c.g != ground.g || c.b != ground.b) touched[x] = true;
      }
      if (touched[x]) run.left = std::min(run.left, x), run.right = x + 1;
    }
    for (int x = run.left; x < run.right; x++) run.whole = run.whole && touched[x];
    return run;
  }
};

// The match-day card draws its totals with no sign: a negative sign frame draws the number
// alone, and the sign frame of the times sign widens it to the left.
TEST_F(NumbersShotTest, ANumberWithoutSignDrawsOnlyItsDigits) {
  const int plain = LeftEdge(735, -1);
  KeepShot("number_without_sign");
  EXPECT_LT(plain, 200);
  EXPECT_GT(plain, 160);
  const int signed_ = LeftEdge(735, AppData::NUMFRAME_MINUS);
  EXPECT_LT(signed_, plain);
  TakeErrors();
}

// A weight is drawn with a point between its kilograms and tenths: in the wide digit sets the
// comma stands between the figures as tall as their lower half, and a weight drawn with it read as
// "75,1".
TEST_F(NumbersShotTest, AWeightsPointIsADotAtTheFiguresFoot) {
  g_.BeginGLRender(false);
  g_.FillRect(0, 0, 240, 280, 0xff406080);
  // Two figures, the point's 4 columns and one figure, 8 wide each, end at x 200.
  hub_->Draw_demicalPoint(g_, 200, 100, 3, 75, 1, Graphics::ANCHOR_RIGHT);
  g_.EndGLRender(true);
  screen_ = Screen();
  KeepShot("weight_point");
  const auto figures = RowsLit(172, 188);
  const auto point = RowsLit(188, 192);
  ASSERT_GT(figures.second - figures.first, 6);
  // A dot of two rows, standing on the figures' foot.
  EXPECT_GT(point.second, point.first);
  EXPECT_LE(point.second - point.first, 2);
  EXPECT_EQ(point.second, figures.second);
  TakeErrors();
}

// A sum's figures stand on one dark strip, and its thousands comma in the middle of the three ink
// columns between two figures, clear of both: on a light row, a comma between the figures'
// outlines joined them, and "14,680" read "14680"; the strip keeps the gold figures readable on
// the yellow of a chosen row. The comma keeps inside the strip: its tail, hung below the strip's
// foot on a patch of its own, read as dropped out of a price's plate on a light cell, and on the
// strip's last row it still read so.
TEST_F(NumbersShotTest, AThousandsCommaStandsClearOfTheFiguresOnTheirStrip) {
  g_.BeginGLRender(false);
  g_.FillRect(0, 0, 240, 280, 0xffffff55);
  // Figures of 8 columns from x 40: 1, 4, then the comma two columns before the 6 at x 56.
  hub_->DrawNumImageComma2(g_, 2, 14680, 40, 100, 0, 0, AppData::NUM_ANCHOR_LEFT);
  g_.EndGLRender(true);
  screen_ = Screen();
  KeepShot("thousands_comma");
  const auto figures = RowsLit(40, 54);
  ASSERT_GT(figures.second - figures.first, 6);
  // Between the 4 and the 6 nothing but the strip's ink shows beside the comma, but for its tail
  // on the strip's last row, under the figures...
  for (int y = figures.first - 1; y <= figures.second; y++) {
    if (y < figures.second) {
      EXPECT_TRUE(IsInk(54, y)) << "row " << y;
    }
    EXPECT_TRUE(IsInk(56, y)) << "row " << y;
  }
  // ...and the comma's gold stands in the column between them, down to the figures' foot.
  const auto comma = RowsLit(55, 56);
  EXPECT_GT(comma.second, comma.first);
  EXPECT_GE(comma.first, (figures.first + figures.second) / 2);
  EXPECT_GE(comma.second, figures.second);
  // Its tail, left of the stroke, has a row of the strip under it: standing on the strip's last
  // row, it made a notch of gold in the strip's foot and read as hung out of it on a light cell.
  const auto tail = RowsLit(54, 55);
  ASSERT_GT(tail.second, tail.first) << "the comma has no tail";
  EXPECT_TRUE(IsInk(54, tail.second)) << "the tail stands on the strip's foot";
  // Nothing of it stands below the strip, two rows under the figures.
  const auto ground = screen_.At(0, 0);
  for (int x = 40; x < 80; x++) {
    for (int y = figures.second + 2; y < figures.second + 6; y++) {
      const auto c = screen_.At(x, y);
      EXPECT_TRUE(c.r == ground.r && c.g == ground.g && c.b == ground.b) << x << ", " << y;
    }
  }
  TakeErrors();
}

// The small sets, 5 wide, have no room for a thousands comma: their figures stand on plates with
// one column of ink between them, and a comma there ran into one of the figures. A number with
// four figures or more is drawn in them as its figures alone, as a number of the same sets is
// where a row leaves commas out: drawn with commas, "12,345" lost the 2's right side in the raised
// and lowered sets and read "12+345" in the plain and badge sets, whose tenth frame is a plus.
TEST_F(NumbersShotTest, ASmallSetsLongNumberKeepsItsFiguresWhole) {
  for (const int set : {15, 16, 17, 18}) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff406080);
    hub_->DrawNumImageComma2(g_, set, 12345, 40, 100, 0, 0, AppData::NUM_ANCHOR_LEFT);
    hub_->DrawNumImage2(g_, set, 12345, 40, 140, 0, AppData::NUM_ANCHOR_LEFT);
    g_.EndGLRender(true);
    screen_ = Screen();
    KeepShot("small_long_number_" + std::to_string(set));
    int differ = 0;
    for (int y = 0; y < 30; y++) {
      for (int x = 30; x < 80; x++) {
        const auto a = screen_.At(x, 95 + y), b = screen_.At(x, 135 + y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) differ++;
      }
    }
    EXPECT_EQ(differ, 0) << "set " << set;
  }
  TakeErrors();
}

// A gain's sign and a rate's percent belong to their figures: the sign's plate meets the
// figures' plate with no column of ground between (a room's "+22%" read as "+" and "22%"), and the
// percent's plate ends a column past its ring, as each figure's does (its ring stood on the
// plate's edge and read as cut off there).
TEST_F(NumbersShotTest, ASignedValueAndItsPercentStandOnOneStrip) {
  struct Case {
    const char* what;
    int set, sign;
    bool percent;
    // Drawn as a loss, by the drawing of the minus figures.
    bool loss = false;
  };
  const Case cases[] = {
      {"gain in the sums' set", 3, AppData::NUMFRAME_PLUS, false},
      {"loss in the sums' set", 6, AppData::NUMFRAME_MINUS, false},
      {"loss drawn as a loss", 6, AppData::NUMFRAME_MINUS, false, true},
      {"small lowered loss", 16, AppData::NUMFRAME_MINUS, false, true},
      {"small raised gain", 15, AppData::NUMFRAME_PLUS, false},
      {"plain gain", 17, AppData::NUMFRAME_PLAIN_PLUS, false},
      {"plain rate", 17, AppData::NUMFRAME_PERCENT, true},
      {"raised rate", 15, AppData::NUMFRAME_PERCENT, true},
      {"lowered rate", 16, AppData::NUMFRAME_PERCENT, true},
  };
  for (const Case& c : cases) {
    g_.BeginGLRender(false);
    g_.FillRect(0, 0, 240, 280, 0xff406080);
    if (c.percent) {
      hub_->Draw_parsent(g_, 200, 100, 22, c.set, 0, Graphics::ANCHOR_RIGHT, c.sign, 0);
    } else if (c.loss) {
      hub_->Draw_minusValue2(g_, 200, 100, 22, c.set, Graphics::ANCHOR_RIGHT, 0, c.sign, 0);
    } else {
      hub_->Draw_plusValue2(g_, 200, 100, 22, c.set, Graphics::ANCHOR_RIGHT, 0, c.sign, 0);
    }
    g_.EndGLRender(true);
    screen_ = Screen();
    const Run run = Changed();
    ASSERT_LT(run.left, run.right) << c.what;
    EXPECT_TRUE(run.whole) << c.what << ": a gap of ground between the sign and the figures";
    if (c.percent) {
      EXPECT_EQ(run.right, 200) << c.what;
      // The plate's last column is ink, clear of the ring.
      for (int y = 80; y < 130; y++) {
        const auto p = screen_.At(run.right - 1, y);
        const auto ground = screen_.At(0, 0);
        if (p.r == ground.r && p.g == ground.g && p.b == ground.b) continue;
        EXPECT_TRUE(IsInk(run.right - 1, y))
            << c.what << ": the ring at the plate's edge, row " << y;
      }
    }
  }
  KeepShot("signed_values");
  TakeErrors();
}

}  // namespace
