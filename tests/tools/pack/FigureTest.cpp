/*
 * Builds a three-pose figure from part pictures in a sandbox folder and compares each frame, drawn
 * as rows of letters, with the picture expected.
 */
#include <gtest/gtest.h>

#include "tests/tools/pack/Sandbox.h"
#include "tools/pack/art/Figure.h"

namespace pack {
namespace {

// A stick of three pixels, turned about its first pixel: each pose is a frame, later parts on top.
TEST(FigureTest, PosesPlaceAndTurnTheParts) {
  const Sandbox sandbox({
      {"art/people/parts.art",
       "picture stick 3x1\n  rect 0 0 3 1 red2\npicture dot 1x1\n  fill blue2\n"},
      {"figure/man.figure",
       "figure man 7x7 origin 3,6\n"
       "  part stick people/stick 0,0\n  part dot people/dot 0,0\n"
       "  pose flat\n    stick 3 3\n"
       "  pose down\n    stick 3 3 turn 90\n    dot 3 4\n"
       "  pose back\n    stick 3 3 flip\n"},
  });
  Content content(sandbox.Folder());
  const Picture* man = content.gallery.Find("figure/man");
  ASSERT_TRUE(man);
  ASSERT_EQ(man->frames, 3);
  const Palette& palette = content.gallery.Colours();
  const Colour red = palette.Parse("red2", {});
  const Colour blue = palette.Parse("blue2", {});
  const auto lit = [&](int frame) {
    std::string rows;
    const Bitmap& bitmap = man->Find(frame)->bitmap;
    for (int y = 0; y < 7; y++) {
      for (int x = 0; x < 7; x++) {
        const Colour pixel = bitmap.At(x, y);
        // Any colour but the two parts' own, clear pixels included, becomes a dot.
        rows += pixel == red ? 'r' : pixel == blue ? 'b' : '.';
      }
      rows += '\n';
    }
    return rows;
  };
  EXPECT_EQ(lit(0), ".......\n.......\n.......\n...rrr.\n.......\n.......\n.......\n");
  // Turned 90, the stick keeps its first pixel at 3,3 and runs down through 3,4 and 3,5; the dot,
  // a later part, covers 3,4.
  EXPECT_EQ(lit(1), ".......\n.......\n.......\n...r...\n...b...\n...r...\n.......\n");
  // Flipped about that same pixel, the stick runs left, from x 3 to x 1.
  EXPECT_EQ(lit(2), ".......\n.......\n.......\n.rrr...\n.......\n.......\n.......\n");
  EXPECT_EQ(man->Find(0)->origin, (Pair{3, 6}));
}

}  // namespace
}  // namespace pack
