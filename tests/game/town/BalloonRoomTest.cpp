#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "game/town/BalloonRoom.h"

namespace {

using quilmar::game::BalloonRoom;
using Box = BalloonRoom::Box;

// A scene 240 x 240 shown at twice its size, under a top bar of two panels and over a strip.
class BalloonRoomTest : public ::testing::Test {
 protected:
  BalloonRoomTest() {
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
    BalloonRoom::Cover(0, 0, 220, 36);      // the date, scene pixels 0-110 x 0-18
    BalloonRoom::Cover(260, 0, 220, 80);    // the money and points, 130-240 x 0-40
    BalloonRoom::Cover(0, 420, 480, 60);    // the strip, from 210 down
    BalloonRoom::Cover(312, 340, 168, 74);  // the popularity panel, 156-240 x 170-207
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
  }
  ~BalloonRoomTest() override { BalloonRoom::Close(); }
};

TEST_F(BalloonRoomTest, ABalloonStandsWholeInTheViewAndOffThePanels) {
  struct Case {
    const char* what;
    Box wanted;
    int drop;
    Box placed;
    bool below;
  };
  const Case cases[] = {
      {"room enough", {60, 100, 100, 122}, 60, {60, 100, 100, 122}, false},
      {"past the left edge", {-15, 100, 25, 122}, 60, {0, 100, 40, 122}, false},
      {"past the right edge", {220, 60, 260, 82}, 60, {200, 60, 240, 82}, false},
      // Beside the date a balloon would stand too far aside to point at its speaker.
      {"under the date's end", {100, 10, 120, 32}, 60, {100, 70, 120, 92}, true},
      // Under the money, with the date's bar at its left: below the speaker.
      {"under the money", {170, 20, 230, 42}, 60, {170, 80, 230, 102}, true},
      // Over the popularity panel it rises above it, its tail still pointing down.
      {"on the popularity panel", {150, 180, 190, 202}, 60, {150, 148, 190, 170}, false},
      // A long one over the panel's edge slides off it, its speaker still under it.
      {"over the panel's edge", {110, 180, 180, 202}, 60, {86, 180, 156, 202}, false},
      // A facility's balloon does not go below; it comes down from under the panels instead.
      {"a facility's under the money", {170, 20, 230, 42}, 0, {170, 40, 230, 62}, false},
      {"behind the strip", {60, 200, 100, 222}, 0, {60, 188, 100, 210}, false},
  };
  for (const Case& c : cases) {
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);  // a render of its own
    const BalloonRoom::Placed placed = BalloonRoom::Place(c.wanted, c.drop);
    EXPECT_EQ(placed.box.left, c.placed.left) << c.what;
    EXPECT_EQ(placed.box.top, c.placed.top) << c.what;
    EXPECT_EQ(placed.box.Width(), c.wanted.Width()) << c.what;
    EXPECT_EQ(placed.box.Height(), c.wanted.Height()) << c.what;
    EXPECT_EQ(placed.below, c.below) << c.what;
  }
}

// Two facilities' balloons pushed in from the left edge to the same place: the second stands clear
// of the first.
TEST_F(BalloonRoomTest, ABalloonKeepsClearOfOnesPlacedBeforeIt) {
  const Box first = BalloonRoom::Place({-20, 150, 40, 172}, 0).box;
  const Box second = BalloonRoom::Place({-10, 160, 50, 182}, 0).box;
  EXPECT_EQ(first.left, 0);
  EXPECT_FALSE(first.Overlaps(second));
  EXPECT_GE(second.left, 0);
  // The next render starts afresh.
  BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
  EXPECT_EQ(BalloonRoom::Place({-10, 160, 50, 182}, 0).box.top, 160);
}

// Speakers past the left or right edge, or below the view: their balloons are left out rather
// than shown cut by the edge, or brought in to pile up there, point at no one and lie over the
// balloon of a speaker in view. A speaker just in view still has his balloon brought in whole.
TEST_F(BalloonRoomTest, ABalloonOfASpeakerOutOfViewIsLeftOutRatherThanCut) {
  struct Case {
    const char* what;
    Box wanted;
    bool hidden;
  };
  const Case cases[] = {
      {"past the left edge", {-45, 125, -5, 147}, true},
      {"its end in view at the left", {-52, 105, 8, 127}, true},
      {"its end in view at the right", {232, 105, 292, 127}, true},
      {"below the view", {60, 250, 100, 272}, true},
      {"its top in view below", {60, 235, 100, 260}, true},
      {"just in view at the left", {-15, 60, 25, 82}, false},
      {"just in view at the right", {210, 60, 270, 82}, false},
  };
  for (const Case& c : cases) {
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
    const Box inView = BalloonRoom::Place({-15, 100, 45, 122}, 60).box;
    const BalloonRoom::Placed placed = BalloonRoom::Place(c.wanted, 0);
    EXPECT_EQ(placed.hidden, c.hidden) << c.what;
    if (c.hidden) continue;
    EXPECT_TRUE(placed.box.left >= 0 && placed.box.right <= 240) << c.what << ": not whole";
    EXPECT_FALSE(placed.box.Overlaps(inView)) << c.what;
  }
}

// Two facilities' balloons asked for edge to edge, or one just under the other, read as two:
// the second keeps a little room from the first.
TEST_F(BalloonRoomTest, BalloonsSideBySideKeepRoomBetweenThem) {
  struct Case {
    const char* what;
    Box first, second;
  };
  for (const Case& c : {Case{"side by side", {50, 100, 100, 122}, {100, 100, 150, 122}},
                        Case{"one under the other", {50, 100, 100, 122}, {60, 122, 110, 144}}}) {
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
    const Box first = BalloonRoom::Place(c.first, 0).box;
    const Box second = BalloonRoom::Place(c.second, 0).box;
    const bool apartAcross = second.left >= first.right + 2 || first.left >= second.right + 2;
    const bool apartDown = second.top >= first.bottom + 1 || first.top >= second.bottom + 1;
    EXPECT_TRUE(apartAcross || apartDown) << c.what;
  }
}

TEST_F(BalloonRoomTest, OutsideADynamicRenderABalloonStaysWhereItIsAsked) {
  BalloonRoom::Close();
  const Box wanted{-30, -10, 10, 12};
  const BalloonRoom::Placed placed = BalloonRoom::Place(wanted, 60);
  EXPECT_EQ(placed.box.left, -30);
  EXPECT_EQ(placed.box.top, -10);
  EXPECT_FALSE(placed.below);
}

// A rising gain is left out where it meets a panel, and only there: what was kept or placed in
// the render, and everything once the render is closed, does not count.
TEST_F(BalloonRoomTest, AGainMeetsOnlyThePanelsOverTheScene) {
  BalloonRoom::Keep({60, 60, 90, 76});
  BalloonRoom::Place({100, 100, 140, 122}, 0);
  const struct {
    const char* what;
    Box box;
    bool under;
  } cases[] = {
      {"under the date", {100, 10, 130, 26}, true},
      {"at the popularity panel's edge", {140, 180, 157, 196}, true},
      {"just beside that panel", {139, 180, 156, 196}, false},
      {"over a kept gain", {70, 64, 100, 80}, false},
      {"over a balloon placed", {110, 105, 130, 121}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(BalloonRoom::UnderPanel(c.box), c.under) << c.what;
  BalloonRoom::Close();
  EXPECT_FALSE(BalloonRoom::UnderPanel({100, 10, 130, 26})) << "no render open";
}

// A balloon that a rising gain is in the way of stands off it by the room kept between two
// balloons, not against its figures.
TEST_F(BalloonRoomTest, ABalloonBesideARisingGainKeepsRoomFromIt) {
  const Box gain{60, 100, 90, 116};
  BalloonRoom::Keep(gain);
  const BalloonRoom::Placed placed = BalloonRoom::Place({84, 100, 144, 122}, 0);
  ASSERT_FALSE(placed.hidden);
  EXPECT_FALSE(placed.box.Overlaps(gain));
  EXPECT_TRUE(placed.box.left >= gain.right + 2 || placed.box.bottom <= gain.top - 1 ||
              placed.box.right <= gain.left - 2)
      << "placed at " << placed.box.left << ", " << placed.box.top;
}

// A figure such as a damage figure goes straight down from behind a panel, past each panel it
// then meets; balloons and kept figures are not in its way, and outside a render it stays.
TEST_F(BalloonRoomTest, AFigureBehindAPanelStandsBelowIt) {
  BalloonRoom::Place({60, 100, 100, 122}, 0);
  BalloonRoom::Keep({140, 100, 180, 120});
  struct Case {
    const char* what;
    Box figure;
    int top;
  };
  const Case cases[] = {
      {"clear of the panels", {20, 60, 36, 68}, 60},
      {"behind the money", {140, 30, 156, 38}, 40},
      {"over the money's foot", {140, 36, 156, 44}, 40},
      {"on a balloon", {70, 104, 86, 112}, 104},
      {"on a kept figure", {150, 104, 166, 112}, 104},
      {"behind the popularity panel, then the strip", {200, 190, 216, 198}, 240},
  };
  for (const Case& c : cases) {
    const Box moved = BalloonRoom::BelowPanels(c.figure);
    EXPECT_EQ(moved.top, c.top) << c.what;
    EXPECT_EQ(moved.left, c.figure.left) << c.what;
    EXPECT_EQ(moved.Height(), c.figure.Height()) << c.what;
  }
  BalloonRoom::Close();
  EXPECT_EQ(BalloonRoom::BelowPanels({140, 30, 156, 38}).top, 30);
}

TEST_F(BalloonRoomTest, ATailPointsAtItsSpeakerButNotFromTheRoundedEnds) {
  const Box body{100, 50, 140, 68};
  EXPECT_EQ(BalloonRoom::TailX(body, 117, 7), 117);
  EXPECT_EQ(BalloonRoom::TailX(body, 80, 7), 104);
  EXPECT_EQ(BalloonRoom::TailX(body, 150, 7), 129);
}

// A facility being placed over the town shows whole: the balloon of a room or person under it is
// left out where it stands, rather than pushed off its room, and one beside it stays.
TEST_F(BalloonRoomTest, ABalloonUnderWhatIsBeingPlacedIsLeftOutWhereItStands) {
  BalloonRoom::Hide({50, 90, 110, 130});
  const Box under{60, 100, 100, 122};
  const BalloonRoom::Placed hidden = BalloonRoom::Place(under, 0);
  EXPECT_TRUE(hidden.hidden);
  EXPECT_EQ(hidden.box, under);
  const Box beside{120, 100, 160, 122};
  const BalloonRoom::Placed shown = BalloonRoom::Place(beside, 0);
  EXPECT_FALSE(shown.hidden);
  EXPECT_EQ(shown.box, beside);
}

// A plate at the top left under the date, such as the booked match's card: a room's balloon
// whose place lies under it is left out rather than hung below the plate over the room beneath
// its own; one that needs to come down only a little stays over its room, pointing at it.
TEST_F(BalloonRoomTest, ARoomsBalloonUnderAPlateIsLeftOutRatherThanHungOverItsNeighbour) {
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
  BalloonRoom::Cover(0, 0, 220, 36);
  BalloonRoom::Cover(260, 0, 220, 80);
  BalloonRoom::Cover(0, 66, 176, 100);  // the plate, 0-88 x 33-83
  struct Case {
    const char* what;
    Box wanted;
    bool hidden;
    int top;
  };
  const Case cases[] = {
      {"deep under the plate", {5, 47, 71, 64}, true, 47},
      {"under the plate's foot", {65, 77, 131, 94}, false, 83},
      {"beside the plate", {100, 47, 166, 64}, false, 47},
  };
  for (const Case& c : cases) {
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
    const BalloonRoom::Placed placed = BalloonRoom::Place(c.wanted, 0);
    EXPECT_EQ(placed.hidden, c.hidden) << c.what;
    if (!c.hidden) {
      EXPECT_EQ(placed.box.top, c.top) << c.what;
      const int speakerX = (c.wanted.left + c.wanted.right) / 2;
      EXPECT_LE(placed.box.left, speakerX) << c.what;
      EXPECT_GE(placed.box.right, speakerX) << c.what;
    }
    BalloonRoom::Close();
  }
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
}

// One frame of the town's scene drawn in a 240 x 240 view at scale 2, with no balloon in it.
void DrawTownScene() {
  BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
  BalloonRoom::Close();
}

// Frames of the town under the covers `frame(first)`, then `frame(!first)`, then `frame(first)`
// again: the picture kept is made again each time the covers change, and not while they stay.
void ExpectMadeAgainAsTheCoversChange(const std::function<void(bool)>& frame, bool first) {
  frame(first);
  DrawTownScene();
  frame(first);
  EXPECT_FALSE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "the same covers";
  frame(!first);
  EXPECT_TRUE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "the covers changed";
  DrawTownScene();
  frame(!first);
  EXPECT_FALSE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "made again under them";
  frame(first);
  EXPECT_TRUE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "the covers changed back";
}

}  // namespace

// A picture kept under a window is made again once the panels or windows over it change, as when
// a menu opens over the town and its column becomes one; not while they stay as they were.
TEST(BalloonRoomCoversTest, APictureIsMadeAgainWhenThePanelsOverItChange) {
  const auto frame = [](bool menu) {
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
    BalloonRoom::Cover(0, 0, 220, 36);
    if (menu) BalloonRoom::CoverWindow(0, 60, 146, 260);
  };
  ExpectMadeAgainAsTheCoversChange(frame, false);  // a menu opens and closes
  frame(true);
  EXPECT_FALSE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_RING)) << "another scene's panels";
}

// Under a talk window the town draws no strip. Its balloons keep the strip's room, yet the picture
// under the window is made again when the window opens and the panels named change, as it is made
// again for any other change of them; once made it is kept while they stay.
TEST(BalloonRoomCoversTest, UnderHeldPanelsAPictureIsMadeAgainWhenThoseNamedChange) {
  const auto frame = [](bool onTop) {
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, onTop, 480, 480);
    BalloonRoom::Cover(0, 0, 220, 36);
    if (onTop) BalloonRoom::Cover(0, 400, 480, 80);  // the strip
  };
  ExpectMadeAgainAsTheCoversChange(frame, true);  // a window opens and closes
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
}

// What stands over the view is what the last frame drew there, as the ghost of a facility to build
// asks: under a window the strip the balloons still keep clear of is not drawn, the menu's column
// is.
TEST(BalloonRoomCoversTest, WhatCoversTheViewUnderAWindowIsWhatThatFrameDrew) {
  const Box inStrip{200, 420, 260, 440}, inColumn{20, 200, 60, 220}, clear{300, 200, 340, 220};
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, true, 480, 480);
  BalloonRoom::Cover(0, 400, 480, 80);  // the strip
  EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, inStrip));
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 480, 480);
  BalloonRoom::Cover(0, 0, 220, 36);
  BalloonRoom::CoverWindow(0, 160, 140, 120);
  EXPECT_FALSE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, inStrip)) << "no strip drawn";
  EXPECT_TRUE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, inColumn));
  EXPECT_FALSE(BalloonRoom::Covered(BalloonRoom::SCENE_TOWN, clear));
  EXPECT_FALSE(BalloonRoom::Covered(BalloonRoom::SCENE_RING, inColumn)) << "another scene";
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
}

// The crowd cheering the winner at once, from the front rows just over the ring's commentary bar:
// with no room left beside or above their speakers, the last balloons stand over earlier ones,
// which they are drawn after, rather than under the bar where the bar cuts them.
TEST(BalloonRoomCrowdTest, ACrowdsLastBalloonsStayOffTheBarAtTheFoot) {
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_RING);
  const Box bar{0, 212, 240, 252};
  BalloonRoom::Cover(bar.left, bar.top, bar.Width(), bar.Height());
  BalloonRoom::Cover(0, 0, 240, 60);  // the plates, the clock and the meter over the top
  BalloonRoom::Open(BalloonRoom::SCENE_RING, 240, 252, 1);
  for (int i = 0; i < 24; i++) {
    // A spectator at x, his head just above the bar; a balloon of "Well done, ..." over him.
    const int x = 20 + (i * 37) % 200;
    const Box wanted{x - 45, 178, x + 45, 195};
    const Box placed = BalloonRoom::Place(wanted, 40).box;
    EXPECT_FALSE(placed.Overlaps(bar)) << i << ": " << placed.top << "-" << placed.bottom;
    EXPECT_GE(placed.top, 0) << i;
  }
  BalloonRoom::Close();
}

// A window opens over the town, which no longer draws its strip: the balloons keep the places they
// had under the panels of the town's last frame on top, and one whose place lies behind the menu's
// column is left out rather than moved. In a view of another size those panels no longer count.
TEST(BalloonRoomCoversTest, UnderAWindowBalloonsKeepTheirPlacesAndThoseBehindItAreLeftOut) {
  const Box overStrip{150, 195, 190, 217}, behindMenu{10, 100, 50, 122},
      besideMenu{80, 100, 120, 122};
  const auto place = [](const Box& wanted) {
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
    const BalloonRoom::Placed placed = BalloonRoom::Place(wanted, 0);
    BalloonRoom::Close();
    return placed;
  };
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, true, 480, 480);
  BalloonRoom::Cover(0, 0, 220, 36);
  BalloonRoom::Cover(0, 400, 480, 80);  // the strip, from 200 down
  const BalloonRoom::Placed onTop = place(overStrip);
  ASSERT_EQ(onTop.box.top, 178) << "risen above the strip";
  const BalloonRoom::Placed beside = place(besideMenu);
  for (int frame = 0; frame < 2; frame++) {
    BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 480, 480);
    BalloonRoom::Cover(0, 0, 220, 36);           // the top bar, drawn under the window as well
    BalloonRoom::CoverWindow(0, 160, 140, 120);  // the menu's column, 0-70 x 80-140
    const BalloonRoom::Placed stays = place(overStrip);
    EXPECT_EQ(stays.box, onTop.box) << "frame " << frame << ": the strip's room is kept";
    EXPECT_FALSE(stays.hidden);
    EXPECT_TRUE(place(behindMenu).hidden) << "frame " << frame;
    const BalloonRoom::Placed next = place(besideMenu);
    EXPECT_EQ(next.box, beside.box) << "frame " << frame << ": not moved off the column";
    EXPECT_FALSE(next.hidden);
  }
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 480, 400);
  BalloonRoom::Cover(0, 0, 220, 36);
  EXPECT_EQ(place(overStrip).box, overStrip) << "a view of another size";
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
}

// A window opens over the town: the render of its first frame comes before any frame has named
// the window, and a balloon placed then would be cut by its frame, drawn after it, or peek past
// its edge. That render leaves every balloon and figure out; the next, with the window named,
// places those beside it and leaves out those behind it.
TEST(BalloonRoomCoversTest, BalloonsWaitOutTheFirstFrameOfAWindowOverTheScene) {
  const Box behind{40, 100, 80, 122}, beside{160, 100, 200, 122};
  const auto place = [](const Box& wanted, bool covered) {
    const bool unseen = BalloonRoom::WindowsUnseen(BalloonRoom::SCENE_TOWN, covered);
    BalloonRoom::Open(BalloonRoom::SCENE_TOWN, 240, 240, 2);
    if (unseen) BalloonRoom::HideEverything();
    const BalloonRoom::Placed placed = BalloonRoom::Place(wanted, 0);
    const bool gainOut = BalloonRoom::UnderPanel({wanted.left, 60, wanted.left + 10, 70});
    BalloonRoom::Close();
    return std::pair{placed.hidden, gainOut};
  };
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, true, 480, 480);
  BalloonRoom::Cover(0, 0, 220, 36);
  EXPECT_EQ(place(beside, false), (std::pair{false, false})) << "the town on top";
  // The window is pushed: the town is covered, and the last frame drew it on top.
  EXPECT_TRUE(BalloonRoom::WindowsUnseen(BalloonRoom::SCENE_TOWN, true));
  EXPECT_FALSE(BalloonRoom::WindowsUnseen(BalloonRoom::SCENE_RING, true)) << "another scene";
  EXPECT_EQ(place(beside, true), (std::pair{true, true})) << "the window's first frame";
  EXPECT_TRUE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "that picture is kept";
  // That frame names the window, 0-120 x 40-200 of the scene.
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 480, 480);
  BalloonRoom::Cover(0, 0, 220, 36);
  BalloonRoom::CoverWindow(0, 80, 240, 320);
  EXPECT_FALSE(BalloonRoom::WindowsUnseen(BalloonRoom::SCENE_TOWN, true));
  EXPECT_EQ(place(beside, true), (std::pair{false, false})) << "beside the window";
  EXPECT_TRUE(place(behind, true).first) << "behind the window";
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN, false, 480, 480);
  BalloonRoom::Cover(0, 0, 220, 36);
  BalloonRoom::CoverWindow(0, 80, 240, 320);
  EXPECT_FALSE(BalloonRoom::MissedCovers(BalloonRoom::SCENE_TOWN)) << "the next picture is kept";
  BalloonRoom::BeginCovers(BalloonRoom::SCENE_TOWN);
}
