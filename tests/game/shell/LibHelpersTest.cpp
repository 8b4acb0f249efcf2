/*
 * Pins the results of small numeric, text, layout and parsing helpers at their edges, such as zero
 * divisors, reversed bounds, unmatched tags and cells that run out. Random results are checked by
 * their range or as a sorted copy. The pacing test writes static fields of Lib before each check,
 * and the platform test swaps the plugin installed for the process, so in these two the order of
 * the steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/language/Language.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/shell/AppDataToolkit.h"
#include "game/shell/lib/Lib.h"
#include "game/shell/lib/StringArrayStream.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::ext::util::Lib;
using quilmar::ext::util::StringArrayStream;
using quilmar::main::AppDataToolkit;

TEST(LibRatios, TheFullRangeIsOnlyACap) {
  struct Case {
    int64_t now, max;
    int range, ratio;
  };
  // The ratio is now * range / max, so 7 of 10 at 150 gives 105, while 150 of 100 at 1000 would
  // give 1500 and is capped at 1000. A max or range of 0 gives 0.
  for (const Case& c : {Case{50, 200, 100, 25}, Case{300, 200, 100, 100}, Case{0, 200, 100, 0},
                        Case{1, 10, 50, 5}, Case{7, 10, 150, 105}, Case{150, 100, 1000, 1000},
                        Case{5, 10, 150, 75}, Case{5, 0, 150, 0}, Case{5, 10, 0, 0}}) {
    EXPECT_EQ(Lib::GetRatio(c.now, c.max, c.range), c.ratio) << c.now << "/" << c.max;
  }
  EXPECT_EQ(Lib::GetRatio(50, 200), 25);
  EXPECT_EQ(Lib::GetRatio(300, 200), 100);
  EXPECT_EQ(Lib::GetRatio(0, 200), 0);
  EXPECT_EQ(Lib::GetRatio(50.9, 200.5), 25);  // both truncated first
  EXPECT_EQ(Lib::GetRatio(0.9, 10.0, 100), 0);
}

TEST(LibRatios, ASmallNonZeroValueNeverRoundsToZero) {
  // A tenth of 3 truncates to 0 and is lifted to 1, or to -1 for -3, while 0 itself stays 0.
  EXPECT_EQ(Lib::GetRatioValue(3, 10, 10), 1);
  EXPECT_EQ(Lib::GetRatioValue(-3, 10, 10), -1);
  EXPECT_EQ(Lib::GetRatioValue(500, 10, 10), 50);
  EXPECT_EQ(Lib::GetRatioValue(0, 10, 10), 0);
}

TEST(LibRandom, DrawsStayInTheirRanges) {
  for (int i = 0; i < 200; i++) {
    // A negative bound counts by its size, so -7 draws from 0 to 6. GetRand includes both ends and
    // accepts the larger one first.
    const int r = Lib::Random(-7);
    EXPECT_TRUE(r >= 0 && r < 7);
    const int g = Lib::GetRand(3, -2);
    EXPECT_TRUE(g >= -2 && g <= 3);
  }
  EXPECT_EQ(Lib::Random(0), 0);
  EXPECT_EQ(Lib::GetRand(-1), 0);
  EXPECT_EQ(Lib::GetRand(4, 4), 4);
}

TEST(LibRandom, ARandomTableIsAPermutationWithoutItsUpperBound) {
  // Equal bounds give that one value, although the upper bound is otherwise left out: 9 and 7,
  // given in reverse, yield 7 and 8.
  EXPECT_TRUE(Lib::GetRandTable(3, 3).SameElements(Array<int>{3}));
  auto table = Lib::GetRandTable(5);
  std::vector<int> sorted(table.begin(), table.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
  auto reversed = Lib::GetRandTable(9, 7);
  std::vector<int> values(reversed.begin(), reversed.end());
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int>{7, 8}));
}

TEST(LibChecks, RangeChecksAndBits) {
  const Array<int> ints{1, 2, 3};
  EXPECT_FALSE(Lib::CheckLength(ints, -1));
  EXPECT_FALSE(Lib::CheckLength(Array<int>(), 0));
  EXPECT_TRUE(Lib::CheckLength(ints, 2));
  const Array<Array<int>> rows{Array<int>{1, 2, 3}, Array<int>{1}};
  EXPECT_TRUE(Lib::CheckLength(rows, 2, 0));   // column 2 of row 0
  EXPECT_FALSE(Lib::CheckLength(rows, 2, 1));  // row 1 has one column
  EXPECT_FALSE(Lib::CheckLength(rows, 0, 2));
  EXPECT_FALSE(Lib::CheckLength(Vector<int>(), 0));
  EXPECT_TRUE(Lib::BitCheck(6, 4));
  EXPECT_EQ(Lib::BitON(1, 4), 5);
  EXPECT_EQ(Lib::BitOFF(5, 4), 1);
}

TEST(LibMath, CurvesSinesAndOperators) {
  // Here t runs from 0 to 4096, so 2048 is the middle, where the end point counts with a quarter:
  // 4096 / 4 = 1024.
  EXPECT_EQ(Lib::Bezier(0, 0, 4096, 2048), 1024);
  EXPECT_EQ(Lib::Bezier(0, 0, 4096, 9999), 4096);  // t is clamped
  EXPECT_FLOAT_EQ(Lib::Sin(-90), -1);
  EXPECT_FLOAT_EQ(Lib::Sin(210), -0.5f);
  EXPECT_FLOAT_EQ(Lib::Cos(0), 1);
  EXPECT_FLOAT_EQ(Lib::Sin(30), 0.5f);
  EXPECT_TRUE(Lib::Comp(3, 1, 3));
  EXPECT_FALSE(Lib::Comp(3, 6, 3));
  EXPECT_EQ(Lib::Col(4, 7, 0), 0);
  EXPECT_EQ(Lib::Col(5, 7, 0), 0);
  EXPECT_EQ(Lib::Col(4, 7, -1), -7);
  EXPECT_EQ(Lib::Col(5, 7, -1), 0);
  EXPECT_EQ(Lib::Col(9, 7, 3), 7);
  // The exponent comes first: Pow(3, 5) is 5 to the power of 3. Exponent 0 gives 1, and -3 gives
  // the base back unchanged.
  EXPECT_EQ(Lib::Pow(0, 5), 1);
  EXPECT_EQ(Lib::Pow(-3, 5), 5);
  EXPECT_EQ(Lib::Pow(3, 5), 125);
  // No entries or a page size of 0 still make one page, and 21 entries at 10 a page round up to 3.
  EXPECT_EQ(Lib::GetPageMax(0, 10), 1);
  EXPECT_EQ(Lib::GetPageMax(10, 0), 1);
  EXPECT_EQ(Lib::GetPageMax(21, 10), 3);
  EXPECT_EQ(Lib::GetDir(-1, 0), 3);
  EXPECT_EQ(Lib::GetDir(1, 1), -1);
  EXPECT_EQ(Lib::GetLvParam(3, 0, 10, 20), 10);
  EXPECT_EQ(Lib::GetLvParam(3, 4, 10, 20), 15);
}

TEST(LibText, NumbersTimesAndTags) {
  EXPECT_EQ(Lib::GetYesNoStr(true), "YES");
  EXPECT_EQ(Lib::GetYesNoStr(false), "NO");
  EXPECT_EQ(Lib::ConvBlockWord(nullptr), "");
  // INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow before its
  // 19 digits are counted. The sign does not count.
  EXPECT_EQ(Lib::GetNumWidth(INT64_MIN), 19);
  EXPECT_EQ(Lib::GetNumWidth(0), 1);
  EXPECT_EQ(Lib::CommaMoney(-1234), "-1,234G");
  // Hours only from one on, minutes when either is above 0, two digits below the hour.
  using pivra::morla::util::Language;
  const String h = Language::LT("<0>時間", "1"), m = Language::LT("<0>分", "02");
  EXPECT_EQ(Lib::GetTimeStr(3725), h + m + Language::LT("<0>秒", "05"));
  EXPECT_EQ(Lib::GetTimeStr(65), Language::LT("<0>分", "01") + Language::LT("<0>秒", "05"));
  EXPECT_EQ(Lib::GetTimeStr(0), Language::LT("<0>秒", "00"));
  EXPECT_EQ(Lib::GetTimeStr(-5), Language::LT("<0>秒", "00"));
  EXPECT_EQ(Lib::GetEraseTagStr("<co=ff0000>Hit</co> 3>", ""), "Hit 3");
  // The placeholder has to be filled in before the tags are erased, or it would vanish as a tag
  // itself.
  EXPECT_EQ(Lib::GetEraseTagStr("<0> got <pic=ite1>", "Kai"), "Kai got ");
}

TEST(LibText, AnchorsPlaceABoxInItsArea) {
  auto at = [](int anchor) {
    const auto& p = Lib::GetAnchorPos(20, 10, 1, 2, 100, 50, anchor);
    return std::pair(p[0], p[1]);
  };
  EXPECT_EQ(at(0), std::pair(1, 2));
  // The box is 20 by 10, the area 100 by 50 at (1, 2). Anchor 2 centres on both axes: 1 + (100 -
  // 20) / 2 = 41 and 2 + (50 - 10) / 2 = 22.
  EXPECT_EQ(at(2), std::pair(41, 22));
  EXPECT_EQ(at(2 | 4), std::pair(81, 22));  // right wins over centre
  EXPECT_EQ(at(0x100 | 0x40), std::pair(41, 42));
}

TEST(LibClip, APartLeftOfLessThanAPixelIsNone) {
  const auto inside = Lib::ClipArea(0, 0, 100, 100, 90, -5, 20, 20);
  // The rectangle spans (90, -5) to (110, 15), of which 10 by 15 lies in the area. One that starts
  // at x = 100 keeps no width and yields no array.
  EXPECT_TRUE(inside.SameElements(Array<int>{90, 0, 10, 15}));
  EXPECT_FALSE(Lib::ClipArea(0, 0, 100, 100, 100, 0, 20, 20));
}

// Equal keys are never swapped with each other, but swaps across them can still reorder them.
TEST(LibSort, AnExchangeSortInTheSystemsOwnOrder) {
  using Pair = std::pair<int, int>;
  // The second number is the starting place. (3, 0) is swapped with (1, 1) and then with (2, 3),
  // which puts it behind (3, 2); a stable sort would end in 1, 3, 0, 2.
  const Vector<Pair> list{{3, 0}, {1, 1}, {3, 2}, {2, 3}};
  Lib::Sort<Pair>(false, list, [](const Pair& p) { return p.first; });
  std::vector<int> order;
  for (int i = 0; i < list.Size(); i++) order.push_back(list.ElementAt(i).second);
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
  Lib::Sort<Pair>(true, list, [](const Pair& p) { return p.first; });
  EXPECT_EQ(list.ElementAt(0).first, 3);
  EXPECT_EQ(list.ElementAt(3).first, 1);
}

TEST(LibPacing, TheSkipListFollowsTheAverageRate) {
  Lib::InitFpsBoost();
  // The average covers slot 1 and the new count; spread over all five slots it would be 4.
  Lib::fpsAve_ = {0, 10, 0, 0, 0};
  Lib::fpsAveFocus_ = 0;
  Lib::fpsCount_ = 10;
  Lib::nextTime_ = -1;  // a second has ended
  EXPECT_TRUE(Lib::CheckFpsBoost());
  EXPECT_EQ(Lib::aveFps_, 10);  // (1 + 10 + 10) / 2
  EXPECT_TRUE(Lib::frameSkipList_.SameElements(Array<int>{2}));

  Lib::fpsAve_ = {0, 16, 0, 0, 0};
  Lib::fpsAveFocus_ = 0;
  Lib::fpsCount_ = 16;
  Lib::nextTime_ = -1;
  EXPECT_FALSE(Lib::CheckFpsBoost());
  EXPECT_EQ(Lib::aveFps_, 16);
  ASSERT_EQ(Lib::frameSkipList_.Length(), 16);
  EXPECT_EQ(std::count(Lib::frameSkipList_.begin(), Lib::frameSkipList_.end(), 2), 2);
  EXPECT_EQ(Lib::GetFpsSkipNum() + Lib::GetFpsSkipNum() > 0, true);
}

TEST(AppDataText, CommasDigitsAndTags) {
  EXPECT_EQ(AppDataToolkit::CommaSeparate(-1234), "-1,234");
  EXPECT_EQ(AppDataToolkit::CommaSeparate(999), "999");
  EXPECT_EQ(AppDataToolkit::CommaSeparate(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_EQ(AppDataToolkit::GetFig(-1234), 4);
  EXPECT_EQ(AppDataToolkit::GetFig(0), 1);
  EXPECT_EQ(AppDataToolkit::Get_removeColorTagStr("a<co=2a34f8>b</co>c<br>"), "abc<br>");
  EXPECT_EQ(AppDataToolkit::Get_removeTagStr("a<x>b<yy>c"), "abc");
  EXPECT_EQ(AppDataToolkit::Get_picTagNum("<pic=a> <pic=b <pic=c>"), 2);
  EXPECT_TRUE(AppDataToolkit::ColRect(5, 5, 0, 0, 10, 10));
  EXPECT_FALSE(AppDataToolkit::ColRect(0, 5, 0, 0, 10, 10));           // strict
  EXPECT_TRUE(AppDataToolkit::ColRect(0, 0, 10, 10, 10, 10, 20, 20));  // touching counts
}

TEST(StringArrayStream, CellsCountsAndNestedRows) {
  StringArrayStream ints("3\t1\t2\t5");
  EXPECT_TRUE(ints.GetIntArray().SameElements(Array<int>{1, 2, 5}));
  EXPECT_FALSE(ints.IsRead());

  StringArrayStream absent("-1\t4");
  EXPECT_FALSE(absent.GetIntArray());
  // A count of -1 means no array; only that cell is taken, and the 4 is left for the next read.
  EXPECT_EQ(absent.pos, 1);

  StringArrayStream rows("2\t1\t7\t0");
  const auto table = rows.GetDoubleArray();
  ASSERT_EQ(table.Length(), 2);
  EXPECT_TRUE(table[0].SameElements(Array<int>{7}));
  EXPECT_EQ(table[1].Length(), 0);

  EXPECT_FALSE(StringArrayStream("").IsRead());
  StringArrayStream spaced(" 12 ");
  EXPECT_EQ(spaced.GetString(), " 12 ");
  spaced.pos = 0;
  EXPECT_EQ(spaced.GetInt(), 12);

  StringArrayStream empties("a\t\tb");
  EXPECT_EQ(empties.GetString(), "a");
  EXPECT_EQ(empties.GetString(), "");
  EXPECT_EQ(empties.GetString(), "b");
  EXPECT_ANY_THROW(empties.GetString());
  // The read past the last cell throws but still moves pos on, from 3 to 4.
  EXPECT_EQ(empties.pos, 4);

  StringArrayStream lines("2\n1,2\nx", "\n");
  EXPECT_EQ(lines.GetInt(), 2);
  // The second line becomes a stream of its own, split at commas, and lines moves on to x, which
  // is no number.
  auto inner = lines.GetStringArrayStream(",");
  EXPECT_EQ(inner.GetInt() + inner.GetInt(), 3);
  EXPECT_ANY_THROW(lines.GetInt());
}

class LibPlatform : public test::MachineTest {};

TEST_F(LibPlatform, AnApplicationIsInstalledOnlyWhereTheDeviceHasIt) {
  using pivra::morla::native::PivraPlugin;
  PivraPlugin::Install(nullptr);
  EXPECT_FALSE(Lib::IsInstalledApplication("org.example.other")) << "the desktop has no other";
  const auto device = MakeRef<pivra::morla::native::ScriptedPlugin>();
  device->installedApplications.insert("org.example.other");
  PivraPlugin::Install(device);
  EXPECT_TRUE(Lib::IsInstalledApplication("org.example.other"));
  EXPECT_FALSE(Lib::IsInstalledApplication("org.example.third"));
  // The plugin is shared by the process, so the scripted device is taken out again before other
  // tests run.
  PivraPlugin::Install(nullptr);
}

}  // namespace
