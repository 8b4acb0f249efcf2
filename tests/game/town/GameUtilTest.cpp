/*
 * Checks the arithmetic helpers of GameUtil against worked values: range conversion, curves over a
 * frame count, random draws, ground geometry and the parsing of number lists. Most expectations
 * are literals, but several random tests run a second generator, the twin, from the same seed and
 * predict each result from its raw values. The random tests share static state: GameUtil::random,
 * the table switch and the generator logic. They therefore seed before comparing with a twin, and
 * leave a mode they switched on. One draw more or less inside a helper shifts the values after it
 * and breaks the later comparisons.
 */
#include <gtest/gtest.h>

#include "framework/app/input/Keys.h"
#include "game/town/GameUtil.h"

namespace {

// Copies into a std::vector so that a whole row can be compared with a literal in one expectation.
std::vector<int> Ints(const Array<int>& a) { return std::vector<int>(a.begin(), a.end()); }

using quilmar::game::GameUtil;
using Vector3D = GameUtil::Vector3D;

TEST(GameUtilRanges, RateConvertMapsClampsAndTruncates) {
  struct Case {
    int x, c1min, c1max, c2min, c2max;
    // When set, the result is held inside the target range. When clear, the line runs on past its
    // ends, so 15 in 0..10 gives 150.
    bool limit;
    int expected;
  };
  // A reversed source range is legal: in 10..0, 12 lies before the start and is held to 0, while
  // -2 lies past the end and is held to 100. An empty source range such as 4..4 gives c2min, here
  // 9, whatever the limit. Integer results are cut towards zero: -1 of 3 on 0..10 is -3, where
  // rounding down would give -4.
  const Case cases[] = {
      {5, 0, 10, 0, 100, false, 50},  {15, 0, 10, 0, 100, false, 150},
      {15, 0, 10, 0, 100, true, 100}, {-3, 0, 10, 0, 100, true, 0},
      {5, 10, 0, 0, 100, true, 50},   {1, 0, 3, 0, 10, false, 3},
      {12, 10, 0, 0, 100, true, 0},   {-2, 10, 0, 0, 100, true, 100},
      {7, 4, 4, 9, 100, false, 9},    {7, 4, 4, 9, 100, true, 9},
      {5, 0, 10, 100, 0, true, 50},   {-1, 0, 3, 0, 10, false, -3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameUtil::RateConvert(c.x, c.c1min, c.c1max, c.c2min, c.c2max, c.limit), c.expected)
        << c.x << " in " << c.c1min << ".." << c.c1max;
  }
  // The long form serves the clock, whose products pass 32 bits.
  EXPECT_EQ(GameUtil::RateConvert(int64_t{3'000'000'000}, int64_t{0}, int64_t{6'000'000'000},
                                  int64_t{0}, int64_t{4'000'000}, true),
            int64_t{2'000'000});
  // The float form keeps the fraction that the int form drops: 1 of 3 on 0..10 is 3.33 here and 3
  // in the table above.
  EXPECT_FLOAT_EQ(GameUtil::RateConvert(1.0f, 0.0f, 3.0f, 0.0f, 10.0f, false), 10.0f / 3.0f);
  EXPECT_FLOAT_EQ(GameUtil::RateConvert(4.0f, 0.0f, 3.0f, 0.0f, 10.0f, true), 10.0f);
}

TEST(GameUtilRanges, CountAnimeTakesAtMostThreeUnitsAStep) {
  // The plain rate would give 13 * 10 / 100 = 1. The expected 5 fits a step of three counts
  // instead, 13 / 3 + 1, and 27 / 3 + 1 = 10 likewise reaches the end of the range early.
  EXPECT_EQ(GameUtil::RateConvert_countAnime(13, 0, 100, 0, 10, true), 5);
  EXPECT_EQ(GameUtil::RateConvert_countAnime(27, 0, 100, 0, 10, true), 10);
  EXPECT_EQ(GameUtil::RateConvert_countAnime(60, 0, 100, 0, 10, true), 10);
  // Even without the limit the value stops at the end of the range once the count has passed it.
  EXPECT_EQ(GameUtil::RateConvert_countAnime(60, 0, 100, 0, 10, false), 10);
  EXPECT_EQ(GameUtil::RateConvert_countAnime(0, 0, 100, 0, 10, true), 1);
  EXPECT_EQ(GameUtil::RateConvert_countAnime(-5, 0, 100, 0, 10, false), 1);
  // Below the start the limit matters: with it the value stays at 0, without it the first step, 1,
  // is already shown.
  EXPECT_EQ(GameUtil::RateConvert_countAnime(-5, 0, 100, 0, 10, true), 0);
  for (const int x : {0, 20, 50, 100}) {
    EXPECT_EQ(GameUtil::RateConvert_countAnime(x, 0, 100, 4, 5, true), 4);
    EXPECT_EQ(GameUtil::RateConvert_countAnime(x, 0, 100, 10, 0, false), 10);
  }
  // A long count over a short range is spread over the whole range.
  EXPECT_EQ(GameUtil::RateConvert_countAnime(5, 0, 10, 0, 100, true), 50);
}

TEST(GameUtilRanges, SineSwingsStartWhereTheyShould) {
  // The swing starts at the middle of 0..10 and peaks a quarter period later, at count 10 of 40.
  // Count 50 is one whole period further and gives the same value.
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 40, 0), 5);
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 40, 10), 10);
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 40, 50), 10);
  // The last argument moves the start from the middle to the top of the swing.
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 40, 0, true), 10);
  // A period of 0 gives the middle value, as angle 0 does, so a caller may pass an empty period.
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 0, 7), 5);
  // A count against the period is angle 0.
  EXPECT_FLOAT_EQ(GameUtil::Get_sinRateValue(0, 10, 40, -10), 5);
  // This form starts at the low end, not the middle, and reaches the high end at half the period,
  // 20 of 40. A zero period stays at the low end.
  EXPECT_FLOAT_EQ(GameUtil::RateConvert_sin(0, 40, 2, 8), 2);
  EXPECT_FLOAT_EQ(GameUtil::RateConvert_sin(20, 40, 2, 8), 8);
  EXPECT_FLOAT_EQ(GameUtil::RateConvert_sin(5, 0, 2, 8), 2);
}

TEST(GameUtilRandom, DrawsOneGeneratorValueEachAndIsNeverNegative) {
  // This generator gives negative ints too.
  java::util::JRandom::SetLogic(java::util::JRandom::Logics::Xorshift128);
  // The same seed on both sides makes the twin yield the raw value that each Random call is about
  // to use.
  GameUtil::random.SetSeed(1234);
  java::util::JRandom twin(1234);
  bool sawNegative = false;
  for (int i = 0; i < 2000; i++) {
    const int raw = twin.NextInt();
    sawNegative = sawNegative || raw < 0;
    const int n = i % 7 + 1;
    const int value = GameUtil::Random(n);
    // The remainder is taken before the absolute value, so the result stays below n for negative
    // raw values too: -9 with n = 7 gives |-2| = 2.
    EXPECT_EQ(value, Abs(raw % n));
    EXPECT_GE(value, 0);
    EXPECT_LT(value, n);
  }
  // Without a negative raw value the loop would pass even if Random left out the absolute value.
  EXPECT_TRUE(sawNegative) << "the generator should give negative ints too";
  const int raw = twin.NextInt();
  // A bound of 0 means no bound: the whole raw value comes back, made positive, and no remainder
  // by zero is taken.
  EXPECT_EQ(GameUtil::Random(0), Abs(raw));
  EXPECT_EQ(GameUtil::Random(-1), 0);
  // The logic is a static setting, so it is put back for whichever test runs next.
  java::util::JRandom::SetLogic(java::util::JRandom::Logics::Default);
}

TEST(GameUtilRandom, TableModeVisitsEveryEntryOnceFromTheDrawnStart) {
  GameUtil::random.SetSeed(99);
  java::util::JRandom twin(99);
  // Starting the table costs one generator draw, which picks the first index, 0..99. The twin
  // makes the same draw here to stay in step.
  const int start = Abs(twin.NextInt() % 100);
  GameUtil::Start_randTable();
  EXPECT_EQ(GameUtil::USE_RANDTABLE_INDEX, start);
  for (int i = 0; i < 100; i++) {
    // The index wraps after 99, so a start of 98 reads 98, 99, 0, 1 and so on.
    const int entry = GameUtil::RANDTABLE_DATA[(start + i) % 100];
    EXPECT_GE(entry, 0);
    EXPECT_EQ(GameUtil::Random(1000), entry % 1000);
  }
  // After 100 reads the index is back at the start. This call reads that entry unreduced and moves
  // on by one, which is why the nested start below uses start + 1.
  EXPECT_EQ(GameUtil::Random(0), GameUtil::RANDTABLE_DATA[start]);
  // Inside the table the generator stands still; a nested start draws from the table.
  const int nextStart = GameUtil::RANDTABLE_DATA[(start + 1) % 100] % 100;
  GameUtil::Start_randTable();
  EXPECT_EQ(GameUtil::USE_RANDTABLE_INDEX, nextStart);
  GameUtil::End_randTable();
  EXPECT_FALSE(GameUtil::USE_RANDTABLE);
  // The twin has drawn once since seeding, so agreement here shows that the table reads and the
  // nested start took nothing from the generator.
  EXPECT_EQ(GameUtil::Random(50), Abs(twin.NextInt() % 50));
}

TEST(GameUtilRandom, WeightedPicks) {
  // With no weights, or a sum of zero, the answer is index 0. An empty array therefore still gives
  // 0, which a caller must not use to index it.
  EXPECT_EQ(GameUtil::GetAryRateIndex2(Array<int>(0)), 0);
  EXPECT_EQ(GameUtil::GetAryRateIndex2({0, 0, 0}), 0);
  GameUtil::random.SetSeed(5);
  for (int i = 0; i < 50; i++) EXPECT_EQ(GameUtil::GetAryRateIndex2({0, 5}), 1);
  // The pick follows the draw: a below 3 is index 0, 3..9 index 2.
  java::util::JRandom twin(77);
  GameUtil::random.SetSeed(77);
  for (int i = 0; i < 200; i++) {
    const int a = Abs(twin.NextInt() % 10);
    // The weights sum to 10, so the draw is taken modulo 10. Index 1 has weight 0 and no draw can
    // reach it.
    EXPECT_EQ(GameUtil::GetAryRateIndex2({3, 0, 7}), a < 3 ? 0 : 2);
  }
  GameUtil::random.SetSeed(78);
  twin.SetSeed(78);
  for (int i = 0; i < 200; i++) {
    const int a = Abs(twin.NextInt() % 10);
    // Here the entries are running limits, not weights: the last one, 10, is the total. Index 1
    // repeats the limit 3, so its share is empty.
    EXPECT_EQ(GameUtil::GetAryRateIndex({3, 3, 10}), a < 3 ? 0 : 2);
  }
  GameUtil::random.SetSeed(79);
  twin.SetSeed(79);
  // Both ends of the added range can occur: -2..2 holds five values, hence modulo 5 and a result
  // of 8..12.
  const int draw = Abs(twin.NextInt() % 5);
  EXPECT_EQ(GameUtil::AddRand(10, -2, 2, 0, 100), 10 - 2 + draw);
  // The sum lies between -20 and -10 for any draw and is raised to the lower bound 0, so the twin
  // is not needed.
  EXPECT_EQ(GameUtil::AddRand(0, -20, -10, 0, 100), 0);
}

TEST(GameUtilSine, TableCoversEveryQuarter) {
  // Setting runs before the first lookup because the checks below also read the SIN table
  // directly.
  GameUtil::Setting();
  // Angles are in degrees and may lie outside one turn: -90 reads as 270 and 450 as 90.
  EXPECT_FLOAT_EQ(GameUtil::Sin(-90), -1);
  EXPECT_FLOAT_EQ(GameUtil::Sin(450), 1);
  EXPECT_FLOAT_EQ(GameUtil::Cos(360), 1);
  EXPECT_FLOAT_EQ(GameUtil::Cos(90), 0);
  EXPECT_FLOAT_EQ(GameUtil::Cos(180), -1);
  EXPECT_FLOAT_EQ(GameUtil::Sin(210), -0.5f);
  EXPECT_FLOAT_EQ(GameUtil::Cos(300), 0.5f);
  EXPECT_FLOAT_EQ(GameUtil::Cos(-120), -0.5f);
  EXPECT_FLOAT_EQ(GameUtil::MAX_ANGLEDATA_SIN3, GameUtil::SIN[70]);
  EXPECT_FLOAT_EQ(GameUtil::MAX_ANGLEDATA_COS, GameUtil::SIN[67]);
}

TEST(GameUtilMotion, HopsAndStops) {
  // For length 8 the values fit 0.75 * t * (7 - t): the peak 9 is shared by frames 3 and 4, and
  // the hop lands at frame 7.
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 8, 3, true), 9);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 8, 4, true), 9);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 8, 7, true), 0);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 8, 8, true), 0);
  // Without the flag the curve runs on below the ground: 0.75 * 8 * -1 = -6. With it the same
  // frame gives 0.
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 8, 8, false), -6);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 9, 4, false), 9);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 3, 1, false), 0);
  EXPECT_FLOAT_EQ(GameUtil::GetParabolaValue(9, 1, 2, false), -36);
  // One cycle is 8 frames of hop and 4 of rest. Count 15 is frame 3 of the second hop, 20 falls in
  // the rest, and 26 is frame 2, where 7.5 is cut to 7.
  EXPECT_EQ(GameUtil::Get_jumpAy3(8, 4, 9, 15), 9);
  EXPECT_EQ(GameUtil::Get_jumpAy3(8, 4, 9, 20), 0);
  EXPECT_EQ(GameUtil::Get_jumpAy3(8, 4, 9, 26), 7);
  // A cycle of no frames gives 0 instead of a remainder by zero.
  EXPECT_EQ(GameUtil::Get_jumpAy3(0, 0, 9, 3), 0);
  // After t - 1 frames of the stop formulas the body has covered dis.
  const float v = GameUtil::SetVStop(30.0f, 7);
  const float a = GameUtil::SetAStop(30.0f, 7);
  // Here v is 10 and a is -10 / 7, so six frames cover 60 - 30 = 30 and the speed reaches zero on
  // frame 7.
  EXPECT_FLOAT_EQ(v * 6 + a * 6 * 7 / 2, 30);
  EXPECT_FLOAT_EQ(v + a * 7, 0);
  EXPECT_EQ(GameUtil::SetVStop(30.0f, 1), 0);
  EXPECT_EQ(GameUtil::SetAStop(30.0f, 0), 0);
  EXPECT_FLOAT_EQ(GameUtil::SetVStop(30.0f, 7.0f), v);
  EXPECT_FLOAT_EQ(GameUtil::SetAStop(30.0f, 7.0f), a);
}

TEST(GameUtilGeometry, AnglesDirectionsAndTurns) {
  // A heading along +x is 360, not 0, because 0 is kept for a vector with no ground part, such as
  // (0, 5, 0). Callers can tell the two apart.
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(1, 0, 0)), 360);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(0, 0, 1)), 90);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(-1, 0, 0)), 180);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(0, 0, -1)), 270);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(0, 5, 0)), 0);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(1, 0, 1)), 45);
  EXPECT_EQ(GameUtil::Get_degreeFromV(Vector3D(-1, 0, -1)), 225);
  const int inverse[4] = {2, 3, 0, 1};
  for (int d = 0; d < 4; d++) EXPECT_EQ(GameUtil::Get_inversionDirect(d), inverse[d]);
  EXPECT_EQ(GameUtil::GetRotateVec(1, 0, 360), Vector3D(1, 0, 0));
  // Quarter turns are compared exactly, so they must carry no rounding residue. A positive angle
  // turns +x towards +z.
  EXPECT_EQ(GameUtil::GetRotateVec(1, 0, 90), Vector3D(0, 0, 1));
  EXPECT_EQ(GameUtil::GetRotateVec(1, 0, -90), Vector3D(0, 0, -1));
  EXPECT_EQ(GameUtil::GetRotateVec(2, 3, 180), Vector3D(-2, 0, -3));
  const Vector3D turned = GameUtil::GetRotateVec(2, 0, 30);
  EXPECT_FLOAT_EQ(turned.x_, static_cast<float>(2 * std::cos(3.141592653589793 / 6)));
  EXPECT_FLOAT_EQ(turned.z_, 1.0f);
  // The second point is mirrored through the first: 2 * 1 - 3 = -1 and 2 * 1 + 2 = 4. Height is
  // not mirrored; it comes back as 0.
  EXPECT_EQ(GameUtil::Get_inversePos(Vector3D(1, 4, 1), Vector3D(3, 9, -2)), Vector3D(-1, 0, 4));
  EXPECT_FLOAT_EQ(GameUtil::Get_posDis_xz(Vector3D(0, 7, 0), Vector3D(3, 0, 4)), 5);
  // The flag chooses between the squared distance, 9 + 16 = 25, and its root. The height
  // difference of 7 counts in neither.
  EXPECT_FLOAT_EQ(GameUtil::Get_dis_2point(Vector3D(0, 7, 0), Vector3D(3, 0, 4), false), 25);
  EXPECT_FLOAT_EQ(GameUtil::Get_dis_2point(Vector3D(0, 7, 0), Vector3D(3, 0, 4), true), 5);
}

TEST(GameUtilGeometry, RectanglesOverlapAtTouchingEdges) {
  EXPECT_TRUE(GameUtil::ChRectHitRect(0, 0, 10, 10, 10, 0, 5, 5, false));
  EXPECT_FALSE(GameUtil::ChRectHitRect(0, 0, 10, 10, 11, 0, 5, 5, false));
  EXPECT_TRUE(GameUtil::ChRectHitRect(0, 0, 10, 10, 0, 10, 5, 5, false));
  EXPECT_FALSE(GameUtil::ChRectHitRect(0, 0, 10, 10, 0, 11, 5, 5, false));
  // Upward rectangles hang from y towards -y.
  EXPECT_TRUE(GameUtil::ChRectHitRect(0, 0, 10, 10, 0, -10, 5, 5, true));
  EXPECT_FALSE(GameUtil::ChRectHitRect(0, 0, 10, 10, 0, -11, 5, 5, true));
  // The second rectangle covers 1..6 and the first -10..0, so they miss although 6 lies within ten
  // units of 0.
  EXPECT_FALSE(GameUtil::ChRectHitRect(0, 0, 10, 10, 0, 6, 5, 5, true));
  EXPECT_TRUE(GameUtil::ChRectHitRect(0.0f, 0.0f, 1.5f, 1.0f, 1.5f, 0.0f, 1.0f, 1.0f, false));
  EXPECT_FALSE(GameUtil::ChRectHitRect(0.0f, 0.0f, 1.5f, 1.0f, 1.51f, 0.0f, 1.0f, 1.0f, false));
}

TEST(GameUtilTables, NeighbourhoodsInTheirOrder) {
  EXPECT_EQ(GameUtil::DIRECT[1], (GameUtil::Offset{1, 0}));
  EXPECT_EQ(GameUtil::DIRECT_RECT2[0], (GameUtil::Offset{-2, 2}));
  EXPECT_EQ(GameUtil::DIRECT_RECT2[12], (GameUtil::Offset{0, 0}));
  EXPECT_EQ(GameUtil::DIRECT_RECT2[24], (GameUtil::Offset{2, -2}));
  for (int i = 0; i < 8; i++) {
    // The eight-entry table is the nine-entry one without entry 4, so entries 4..7 match 5..8
    // there.
    EXPECT_EQ(GameUtil::DIRECT_RECT_NONCENTER[i], GameUtil::DIRECT_RECT[i < 4 ? i : i + 1]);
  }
}

TEST(GameUtilText, WidthsAndCells) {
  // Width is counted in half-width cells, not characters: a, b and the half-width kana take one
  // each, the kanji two.
  EXPECT_EQ(GameUtil::GetStringLength(String("abｱ技")), 5);
  EXPECT_EQ(GameUtil::GetStringLength(String("")), 0);
  const auto two = GameUtil::Load_intAry2(String("1,2&3"));
  ASSERT_EQ(two.Length(), 2);
  EXPECT_EQ(Ints(two[0]), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ints(two[1]), (std::vector<int>{3}));
  // A closing separator still opens a row, which stays empty and is not dropped.
  const auto open = GameUtil::Load_intAry2(String("1,2&"));
  ASSERT_EQ(open.Length(), 2);
  EXPECT_EQ(open[1].Length(), 0);
  // The # separates the outer level and & the middle one, so this text reads as {{{1}, {2}},
  // {{3}}}.
  const auto three = GameUtil::Load_intAry3(String("1&2#3"));
  ASSERT_EQ(three.Length(), 2);
  ASSERT_EQ(three[0].Length(), 2);
  EXPECT_EQ(Ints(three[0][1]), (std::vector<int>{2}));
  EXPECT_EQ(Ints(three[1][0]), (std::vector<int>{3}));
  EXPECT_THROW(GameUtil::Load_intAry2(String("1,x")), Exception);
}

TEST(GameUtilEvaluations, CurvesAndShares) {
  EXPECT_EQ(GameUtil::ConvertGameEva(-1), 0);
  EXPECT_EQ(GameUtil::ConvertGameEva(255), 79);
  EXPECT_EQ(GameUtil::ConvertGameEva(1000), 100);
  EXPECT_EQ(GameUtil::ConvertGameEva(5000), 100);
  EXPECT_EQ(GameUtil::Get_paramConvertEva(250), 300);
  EXPECT_EQ(GameUtil::Get_paramConvertEva(500), 600);
  EXPECT_EQ(GameUtil::Get_paramConvertEva(2000), 750);
  // The integer division gives 111, so the expected value is 1111.
  EXPECT_EQ(GameUtil::Get_paramConvertEva(199999), 1000 + 100000 * 100 / 90000);
  // The two shares split 100 in the ratio 1 to 3. With both parts 0 the share is 0 and nothing is
  // divided by their sum.
  EXPECT_EQ(GameUtil::RateChA(1, 3, 100), 25);
  EXPECT_EQ(GameUtil::RateChB(1, 3, 100), 75);
  EXPECT_EQ(GameUtil::RateChA(0, 0, 100), 0);
  EXPECT_EQ(GameUtil::Pow(3, 4), 81);
  EXPECT_EQ(GameUtil::Pow(3, 0), 1);
  // The values fit five equal areas of width 2 over 0..10: 9 * 5 / 10 = 4, 1 * 5 / 10 = 0 and 2 *
  // 5 / 10 = 1.
  EXPECT_EQ(GameUtil::RateConvertArea(9, 0, 10, 0, 4, true), 4);
  EXPECT_EQ(GameUtil::RateConvertArea(1, 0, 10, 0, 4, true), 0);
  EXPECT_EQ(GameUtil::RateConvertArea(2, 0, 10, 0, 4, true), 1);
}

TEST(GameUtilMotion, RepeatedHopsAndOtherCurves) {
  // The helper writes the number of the current hop here. The odd start value shows that it is
  // really set.
  int hop = -1;
  EXPECT_EQ(GameUtil::Get_jumpAy(8, 4, 9, false, 15, hop), 9);
  EXPECT_EQ(hop, 1);
  EXPECT_EQ(GameUtil::Get_jumpAy(8, 4, 9, true, 27, hop), 0);  // the third hop rests
  EXPECT_EQ(hop, 2);
  EXPECT_EQ(GameUtil::Get_jumpAy2(8, 4, 9, false, 27, hop), 9);
  // Six whole cycles of 12 frames bring the hop number back to 0, and frame 3 is again the peak.
  EXPECT_EQ(GameUtil::Get_jumpAy(8, 4, 9, false, 72 + 3, hop), 9);
  EXPECT_EQ(hop, 0);
  EXPECT_FLOAT_EQ(GameUtil::SetAMSet(30, 2, 3), 3);
  EXPECT_EQ(GameUtil::SetAMSet(30, 0, 3), 0);
  // A there-and-back of t frames: out at speed v, pulled back by a.
  const float v = GameUtil::SetVReturn(10, 8);
  const float a = GameUtil::SetAReturn(10, 8);
  // The outward speed is used up halfway: 2 - 0.5 * 4 = 0 after 4 of the 8 frames.
  EXPECT_FLOAT_EQ(v, 2);
  EXPECT_FLOAT_EQ(a, -0.5f);
  EXPECT_FLOAT_EQ(GameUtil::SetVVelocity(10, 4), 2.5f);
  EXPECT_EQ(GameUtil::SetAVelocity(10, 4), 0);
  // The speed curve with a rate: its start speed and its change per frame.
  const float v0 = GameUtil::SetVdecreV(3, 42, 10);
  const float decel = GameUtil::SetAdecreV(3, 42, 10);
  // Over 10 frames the distance is 2 * 10 + 0.4 * 55 = 42, and the last speed, 6, is 3 times the
  // first. The change is positive, so this curve speeds up.
  EXPECT_FLOAT_EQ(v0, 2);
  EXPECT_FLOAT_EQ(decel, 0.4f);
  // Both calls solve v * t + a * t * (t + 1) / 2 = 20 for t = 4: with a = 1 the speed is 2.5, with
  // v = 1 the change is 1.6.
  EXPECT_FLOAT_EQ(GameUtil::SetV(1, 20, 4), 2.5f);
  EXPECT_FLOAT_EQ(GameUtil::GetA_fixV0DIS(1, 20, 4), 1.6f);
  EXPECT_EQ(GameUtil::Convert_return(0, 8, 16), 0);
  EXPECT_EQ(GameUtil::Convert_return(9, 8, 16), 0);
  // Halfway through the 8 counts the curve stands at its height: -20 + 9 * 4 = 16. Past the end,
  // as at count 9 above, the result is 0.
  EXPECT_FLOAT_EQ(GameUtil::Convert_return(4, 8, 16),
                  4 * 5 * -2 * 0.5f + (4 + -2 * 10 * -0.25f) * 4);
  EXPECT_EQ(GameUtil::ConvertKeyToGameKey(pivra::morla::ui::KeyBits::KEY_RIGHT), 3);
  EXPECT_EQ(GameUtil::ConvertKeyToGameKey(pivra::morla::ui::KeyBits::KEY_SELECT), 4);
  EXPECT_EQ(GameUtil::ConvertKeyToGameKey(pivra::morla::ui::KeyBits::KEY_SOFT1), -1);
}

TEST(GameUtilGeometry, GroundVectorsAndTriangles) {
  EXPECT_FLOAT_EQ(GameUtil::Dot_xz(Vector3D(1, 9, 2), Vector3D(3, 9, 4)), 11);
  EXPECT_FLOAT_EQ(GameUtil::Cross_xz(Vector3D(1, 9, 2), Vector3D(3, 9, 4)), -2);
  const Vector3D turned = GameUtil::Rotate_vec_xz(Vector3D(2, 7, 0), 90);
  // A tolerance is needed here, since a cosine of 90 degrees computed in floating point may leave
  // a tiny residue.
  EXPECT_NEAR(turned.x_, 0, 1e-6);
  EXPECT_FLOAT_EQ(turned.y_, 7);
  EXPECT_FLOAT_EQ(turned.z_, 2);
  EXPECT_NEAR(GameUtil::Get_triangleCos(Vector3D(0, 0, 0), Vector3D(3, 0, 0), Vector3D(0, 0, 4)), 0,
              1e-6);
  EXPECT_FLOAT_EQ(
      GameUtil::Get_triangleCos(Vector3D(0, 0, 0), Vector3D(3, 0, 0), Vector3D(5, 0, 0)), 1);
  // A side of length zero has no angle, and the result is 0 instead of a division by zero.
  EXPECT_EQ(GameUtil::Get_triangleCos(Vector3D(0, 0, 0), Vector3D(0, 0, 0), Vector3D(1, 0, 0)), 0);
}

TEST(GameUtilRandom, SpreadPicksKeepTheirDistance) {
  GameUtil::random.SetSeed(31);
  Vector<Array<int>> taken;
  taken.AddElement(Array<int>{0, 0});
  taken.AddElement(Array<int>{9, 9});  // outside the grid: ignored
  const Vector<int> picks = GameUtil::Get_notOverLapPosList(taken, 3, 3, 3, 1);
  ASSERT_EQ(picks.Size(), 3);
  // Around (0, 0) only the far column and row are free; one pick there clears the rest.
  const int first = picks.ElementAt(0);
  // The taken corner blocks columns and rows 0..1, which leaves cells 2, 5, 6, 7 and 8. Cell
  // numbers are row * 3 + column.
  EXPECT_TRUE(first % 3 == 2 || first / 3 == 2) << first;
  for (int i = 0; i < 3; i++) {
    // Later picks are held only to the grid: after a first pick of 5, cell 6 alone keeps the
    // distance, yet three picks are still returned.
    EXPECT_GE(picks.ElementAt(i), 0);
    EXPECT_LT(picks.ElementAt(i), 9);
  }
  // The same seed gives the same picks: one draw a pick.
  GameUtil::random.SetSeed(31);
  const Vector<int> again = GameUtil::Get_notOverLapPosList(taken, 3, 3, 3, 1);
  for (int i = 0; i < 3; i++) EXPECT_EQ(again.ElementAt(i), picks.ElementAt(i));
}

// Segments on the ground: distances to the segment's ends and its middle, proper crossings, the
// meeting point, and the band around a screen line.
TEST(GameUtilGeometry, SegmentsLinesAndBands) {
  using V = GameUtil::Vector3D;
  const V a{0, 0, 0}, b{10, 0, 0};
  // Beyond an end the distance is taken to that end: 3 and 4 give 5. Beside the middle it is the
  // perpendicular, 2.
  EXPECT_FLOAT_EQ(GameUtil::GetDistanceFromPos(a, b, V{-3, 0, 4}), 5);
  EXPECT_FLOAT_EQ(GameUtil::GetDistanceFromPos(a, b, V{13, 0, 4}), 5);
  EXPECT_FLOAT_EQ(GameUtil::GetDistanceFromPos(a, b, V{5, 0, -2}), 2);
  EXPECT_TRUE(GameUtil::ChCrossLine(a, b, V{5, 0, -5}, V{5, 0, 5}));
  // Touching at an end is no proper crossing.
  EXPECT_FALSE(GameUtil::ChCrossLine(a, b, V{10, 0, 0}, V{10, 0, 5}));
  const V cross = GameUtil::GetCrossPoint(a, b, V{4, 0, -2}, V{4, 0, 6});
  EXPECT_FLOAT_EQ(cross.x_, 4);
  EXPECT_FLOAT_EQ(cross.z_, 0);
  // With the flag the foot is held to the segment, so 14 becomes 10; without it the line runs on.
  // The height comes from the point, not the line.
  const V foot = GameUtil::GetCrossPoint(a, b, V{14, 7, 3}, true);
  EXPECT_FLOAT_EQ(foot.x_, 10);
  EXPECT_FLOAT_EQ(foot.y_, 7);
  EXPECT_FLOAT_EQ(GameUtil::GetCrossPoint(a, b, V{14, 7, 3}, false).x_, 14);
  // The band is measured along z and reaches half the width to each side: at x = 5 the line has z
  // = 5, so 5.9 is inside and 6.1 is outside.
  EXPECT_TRUE(GameUtil::ChOnLine(a, V{10, 0, 10}, 2, V{5, 0, 5.9f}));
  EXPECT_FALSE(GameUtil::ChOnLine(a, V{10, 0, 10}, 2, V{5, 0, 6.1f}));
  // A segment with no extent in x gives false, even for a point on it.
  EXPECT_FALSE(GameUtil::ChOnLine(a, V{0, 0, 10}, 2, V{0, 0, 5}));
  // Screen points: a vertical line is a box; others a box and a signed band.
  EXPECT_TRUE(GameUtil::ChOnLine(Array<int>{5, 0}, Array<int>{5, 10}, 4, Array<int>{6, 11}));
  EXPECT_FALSE(GameUtil::ChOnLine(Array<int>{5, 0}, Array<int>{5, 10}, 4, Array<int>{8, 5}));
  EXPECT_FALSE(GameUtil::ChOnLine(Array<int>{0, 0}, Array<int>{10, 0}, 4, Array<int>{20, 0}));
  EXPECT_TRUE(GameUtil::ChOnLine(Array<int>{0, 0}, Array<int>{10, 0}, 4, Array<int>{5, 1}));
}

TEST(GameUtilGeometry, PlanesStepsAndColours) {
  using V = GameUtil::Vector3D;
  const V up{0, 1, 0};
  const V p0{0, -2, 0}, p1{0, 6, 0}, centre{0, 0, 0};
  EXPECT_TRUE(GameUtil::Is_plane_cross(&p0, &p1, &centre, up));
  EXPECT_FALSE(GameUtil::Is_plane_cross(&p1, &p1, &centre, up));
  EXPECT_FALSE(GameUtil::Is_plane_cross(nullptr, &p1, &centre, up));
  // The plane is a quarter of the way up from -2 to 6, at height 0.
  EXPECT_FLOAT_EQ(GameUtil::Get_plane_cross_pos(p0, p1, centre, up).y_, 0);
  EXPECT_TRUE(GameUtil::Ch_movePointOver(V{0, 0, 0}, V{5, 0, 0}, V{5, 0, 9}));
  EXPECT_FALSE(GameUtil::Ch_movePointOver(V{0, 0, 0}, V{4, 0, 4}, V{5, 0, 9}));
  EXPECT_TRUE(GameUtil::ChRectHitParallel(0, 10, 20, 10, 5, 8, 15, 2));
  EXPECT_FALSE(GameUtil::ChRectHitParallel(0, 10, 20, 10, -1, 8, 15, 2));
  // Each pair of hex digits becomes one decimal number: FF is 255, 80 is 128 and 00 is 0.
  EXPECT_EQ(GameUtil::Get_convertToColorInt("FF8000"), "255,128,0");
}

}  // namespace
