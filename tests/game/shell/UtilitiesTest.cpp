/*
 * Checks the static helpers of AppData, and AdjustById, against fixed results on small inputs,
 * with no game started. Nodes builds the cost grids that the neighbour test reads, and the
 * geometry test makes an AppData of its own because it calls through an object. The tests share no
 * state but Config::URL_SITE, which the last one overwrites and puts back.
 */
#include <gtest/gtest.h>

#include "framework/foundation/config/Config.h"
#include "game/shell/AppData.h"
#include "game/shell/hub/AdjustById.h"

namespace {

using quilmar::main::AppData;

TEST(HubUtilities, ClampsAndCalendar) {
  // Value, lower bound, upper bound. With the bounds crossed, as here, the lower one wins.
  EXPECT_EQ(AppData::Clamp(5, 10, 3), 10);
  EXPECT_EQ(AppData::Clamp(5, 0, 3), 3);
  EXPECT_EQ(AppData::Clamp(int64_t{-5}, int64_t{0}, int64_t{3}), 0);
  // Months count from 0, so the season numbered 3 spans the year's end: months 11, 0 and 1.
  const int seasons[12] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
  for (int month = 0; month < 12; month++) EXPECT_EQ(AppData::GetSeason(month), seasons[month]);
  // Night wraps round midnight: 21600 is the first value of day and 72000 the first of night.
  EXPECT_FALSE(AppData::CheckNightTime(21600));
  EXPECT_TRUE(AppData::CheckNightTime(21599));
  EXPECT_TRUE(AppData::CheckNightTime(72000));
  EXPECT_FALSE(AppData::CheckNightTime(71999));
  EXPECT_TRUE(AppData::CheckSleepingTime(79200));
  EXPECT_EQ(AppData::GetTime(0, 0), 43200);
  EXPECT_EQ(AppData::GetTime(2, 4), 1);
  // Each argument counts from zero: 1 x 336 + 2 x 28 + 3 x 7 days.
  EXPECT_EQ(AppData::DateToDays(1, 2, 3), 336 + 56 + 21);
  EXPECT_EQ(AppData::FrameToMilliSecond(20), 1000);
}

TEST(HubUtilities, PointInPolygon) {
  // Corners as a flat run of x, y pairs. A point on the right edge counts as inside and one on the
  // left edge as outside; an empty polygon holds nothing.
  const Array<int> square{0, 0, 10, 0, 10, 10, 0, 10};
  EXPECT_TRUE(AppData::CheckPointInPolygon(5, 5, square));
  EXPECT_FALSE(AppData::CheckPointInPolygon(15, 5, square));
  EXPECT_TRUE(AppData::CheckPointInPolygon(10, 5, square));
  EXPECT_FALSE(AppData::CheckPointInPolygon(0, 5, square));
  EXPECT_FALSE(AppData::CheckPointInPolygon(5, 5, Array<int>(0)));
  const Array<int> triangle{0, 0, 20, 10, 0, 20};
  EXPECT_TRUE(AppData::CheckPointInPolygon(5, 10, triangle));
  // Within the triangle's bounding box but outside it: at y = 2 the slanted side is only at x = 4.
  EXPECT_FALSE(AppData::CheckPointInPolygon(19, 2, triangle));
}

// Builds a grid indexed [y][x] from rows of costs. Each node also carries its own x and y, so a
// test can tell which one a helper returned.
AppData::NodeMap Nodes(std::initializer_list<std::initializer_list<int>> costs) {
  AppData::NodeMap map(static_cast<int>(costs.size()));
  int y = 0;
  for (const auto& row : costs) {
    map[y] = Array<Array<int>>(static_cast<int>(row.size()));
    int x = 0;
    for (const int cost : row) {
      map[y][x] = Array<int>(AppData::NODE_END);
      map[y][x][AppData::NODE_COST] = cost;
      map[y][x][AppData::NODE_X] = x;
      map[y][x][AppData::NODE_Y] = y;
      x++;
    }
    y++;
  }
  return map;
}

TEST(HubUtilities, NeighbourNodes) {
  constexpr int U = AppData::NODE_UNREACHED;
  // Only the middle is reached, and a node is not its own neighbour: the search gives null and the
  // list is empty.
  const auto closed = Nodes({{U, U, U}, {U, 0, U}, {U, U, U}});
  EXPECT_FALSE(AppData::GetNearNeighborNode(closed, 1, 1));
  EXPECT_EQ(AppData::GetNeighborNodeList(closed, 1, 1).Size(), 0);
  // Up, right, down, left: the first of the equal costs stays.
  const auto open = Nodes({{9, 4, 9}, {3, 0, 4}, {9, 3, 9}});
  const Array<int> near = AppData::GetNearNeighborNode(open, 1, 1);
  EXPECT_EQ(near[AppData::NODE_X], 1);
  EXPECT_EQ(near[AppData::NODE_Y], 2);
  // The node passed last is returned although it costs 4 and two neighbours cost 3.
  EXPECT_EQ(AppData::GetNearNeighborNode(open, 1, 1, open[1][2]), open[1][2]);
  // Sorted by cost, with ties in the order of the directions: down 3, left 3, up 4, right 4.
  const auto list = AppData::GetNeighborNodeList(open, 1, 1);
  ASSERT_EQ(list.Size(), 4);
  EXPECT_EQ(list[0], open[2][1]);
  EXPECT_EQ(list[1], open[1][0]);
  EXPECT_EQ(list[2], open[0][1]);
  EXPECT_EQ(list[3], open[1][2]);
  // At the map's corner only the two neighbours inside count.
  EXPECT_EQ(AppData::GetNeighborNodeList(open, 0, 0).Size(), 2);
}

TEST(HubUtilities, ArraysAndText) {
  const Array<int> ints = AppData::GetIntArray("3, -4,5");
  EXPECT_TRUE(ints.SameElements(Array<int>{3, -4, 5}));
  EXPECT_ANY_THROW(AppData::GetIntArray("3,x"));
  // The ampersand parts the rows and the comma the numbers within a row.
  EXPECT_EQ(AppData::GetInt2Array("1,2&3")[1][0], 3);
  const Bytes packed = AppData::IntToByteArray(Array<int>{1, -1});
  // A four-byte count, high byte first, then four bytes for each number.
  EXPECT_TRUE(packed.SameElements(Bytes{0, 0, 0, 2, 0, 0, 0, 1, 255, 255, 255, 255}));
  // The second argument sets the result's length: 3 pads the two numbers with a zero, 1 cuts the
  // second off.
  EXPECT_TRUE(AppData::SbyteArrayToInt(packed, 3).SameElements(Array<int>{1, -1, 0}));
  EXPECT_TRUE(AppData::SbyteArrayToInt(packed, 1).SameElements(Array<int>{1}));
  const Bytes bools = AppData::BooleanToByteArray(Array<bool>{true, false});
  EXPECT_TRUE(bools.SameElements(Bytes{0, 0, 0, 2, 1, 0}));
  EXPECT_TRUE(AppData::SbyteArrayToBoolean(bools).SameElements(Array<bool>{true, false}));
  Array<int> up{3, 1, 2};
  AppData::Sort(up);
  EXPECT_TRUE(up.SameElements(Array<int>{1, 2, 3}));
  // Unlike Sort, this puts the largest first.
  AppData::BubbleSort(up);
  EXPECT_TRUE(up.SameElements(Array<int>{3, 2, 1}));
  EXPECT_EQ(AppData::Get_strColorTag("abc", AppData::COLOR_TAG_RED), "<co=FF5151>abc</co>");
}

TEST(HubUtilities, GeometryScratch) {
  AppData hub;
  EXPECT_TRUE(hub.RotatePoint(2, 3, 1).SameElements(Array<int>{-3, 2}));
  // Seven quarter turns equal three, as four bring the point back.
  EXPECT_TRUE(hub.RotatePoint(2, 3, 7).SameElements(Array<int>{3, -2}));
  // Three parts with two gaps of 10 leave (100 - 20) / 3 = 26 each, so part 1 runs from 36 to 62.
  // Zero parts give zeros.
  EXPECT_TRUE(hub.GetEvenlyDivisionArea(0, 100, 10, 1, 3).SameElements(Array<int>{36, 62}));
  EXPECT_TRUE(hub.GetEvenlyDivisionArea(0, 100, 10, 0, 0).SameElements(Array<int>{0, 0}));
  EXPECT_EQ(AppData::GetIsometricX(3, 1), 60);
  EXPECT_EQ(AppData::GetIsometricY(3, 1), 60);
}

struct Row {
  int id_;
};

TEST(HubUtilities, RowsGoToTheIndexOfTheirId) {
  const auto a = MakeRef<Row>(Row{0});
  const auto b = MakeRef<Row>(Row{2});
  const auto c = MakeRef<Row>(Row{5});
  const auto later = MakeRef<Row>(Row{2});
  const auto adjusted = quilmar::main::AdjustById(Array<Ref<Row>>{a, b, c, later});
  // The length is the highest id plus one. Of two rows with the same id the later stays, and
  // unused ids are null.
  ASSERT_EQ(adjusted.Length(), 6);
  EXPECT_EQ(adjusted[0], a);
  EXPECT_EQ(adjusted[2], later);
  EXPECT_EQ(adjusted[5], c);
  EXPECT_FALSE(adjusted[1] || adjusted[3] || adjusted[4]);
}

}  // namespace

// The site's address as the portal setting makes it: without a host the "Site" key is not
// offered, and the menu shows no label in its place.
TEST(HubUtilities, TheSiteKeyNeedsAHost) {
  using pivra::common::cfg::Config;
  // The address is static and outlives the test, so it is restored at the end. The checks in
  // between are EXPECT, which lets a failed one still reach that line.
  const String before = Config::URL_SITE;
  struct Case {
    const char* url;
    bool offered;
  };
  for (const auto& [url, offered] :
       {Case{"/android/en/?pid=31&from=app&_lh=en", false}, Case{"", false},
        Case{"https:///android/", false}, Case{"https://portal.example/android/?pid=31", true}}) {
    Config::URL_SITE = url;
    EXPECT_EQ(AppData::IsSiteKeyOffered(), offered) << url;
    EXPECT_EQ(AppData::OfferedSoftLabel(AppData::SOFT_SITE),
              offered ? AppData::SOFT_SITE : AppData::SOFT_NONE)
        << url;
    // Other labels pass through unchanged, whatever the address.
    EXPECT_EQ(AppData::OfferedSoftLabel(AppData::SOFT_MODORU), AppData::SOFT_MODORU);
  }
  Config::URL_SITE = nullptr;
  EXPECT_FALSE(AppData::IsSiteKeyOffered());
  Config::URL_SITE = before;
}
