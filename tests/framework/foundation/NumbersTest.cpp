/*
 * Pins exact results of the random generators, easing curves, roots, sorting and the
 * hundredths-based FixedFloat, where a change in rounding or overflow would show as a different
 * number. The choice of generator and the fixed-seed flag in JRandom are static and outlive a
 * test, so each test that changes them puts them back. Draws makes a fresh JRandom for each call,
 * which keeps the sequences independent of one another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/math/FixedFloat.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/math/PivraMath.h"

using java::util::JRandom;
using pivra::morla::graph::Graph;
using pivra::morla::math::PivraMath;
using pivra::morla::type::FixedFloat;

namespace {

// Switches the generator for one test.
struct LogicScope {
  // The old generator is read before the body replaces it. The destructor restores it on every way
  // out of the block, so later tests start from the generator they expect.
  explicit LogicScope(JRandom::Logics logic) : before(JRandom::Logic()) {
    JRandom::SetLogic(logic);
  }
  ~LogicScope() { JRandom::SetLogic(before); }
  JRandom::Logics before;
};

// An n of 0 stands for the call without a bound.
std::vector<int> Draws(int64_t seed, int count, int n = 0) {
  JRandom random(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; i++) draws.push_back(n == 0 ? random.NextInt() : random.NextInt(n));
  return draws;
}

TEST(JRandom, EachGeneratorGivesItsOwnSequence) {
  const struct {
    JRandom::Logics logic;
    int64_t seed;
    std::vector<int> draws;
  } cases[] = {
      {JRandom::Logics::Default, 0, {1559595546, 1755192844, 1649316166}},
      {JRandom::Logics::Default, 12345, {143337951, 150666398, 1663795458}},
      {JRandom::Logics::Default, -5, {726643700, 610783965, 564707973}},
      {JRandom::Logics::Default, 5 + (int64_t{1} << 32), {726643700, 610783965, 564707973}},
      {JRandom::Logics::Morla2018, 0, {1976681210, 551155468, 2145952487}},
      {JRandom::Logics::Morla2018, 12345, {1317118433, 1814323887, 1564632889}},
      {JRandom::Logics::Xorshift128, 0, {88675226, -1027908693, 1291460570}},
      {JRandom::Logics::Xorshift128, 12345, {80308827, -1019534758, 1299867163}},
      {JRandom::Logics::Xorshift128, -5, {-2050411450, 1111190631, -864405498}},
  };
  for (const auto& c : cases) {
    const LogicScope logic(c.logic);
    EXPECT_EQ(Draws(c.seed, 3), c.draws) << static_cast<int>(c.logic) << " seed " << c.seed;
  }
}

TEST(JRandom, RemaindersKeepTheDrawsSign) {
  {
    const LogicScope logic(JRandom::Logics::Xorshift128);
    // The draws are 80308827, -1019534758 and 1299867163. The C++ remainder takes the sign of the
    // dividend, so the second gives -4, and a caller that wants an index must allow for that.
    EXPECT_EQ(Draws(12345, 3, 7), (std::vector{4, -4, 0}));
    EXPECT_EQ(Draws(12345, 1, 0), (std::vector{80308827}));  // n = 0 gives the draw itself
  }
  EXPECT_EQ(Draws(12345, 3, 7), (std::vector{1, 1, 3}));
  // The sign of the bound makes no difference.
  EXPECT_EQ(Draws(12345, 3, -7), (std::vector{1, 1, 3}));
}

TEST(JRandom, AFixedSeedRepeatsEveryGame) {
  // Set before Draws creates its generators and cleared before the checks. While it is on, seeds 1
  // and 99 both act as seed 0.
  JRandom::fix_ = true;
  const auto a = Draws(1, 3), b = Draws(99, 3);
  JRandom::fix_ = false;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, Draws(0, 3));
}

TEST(JRandom, SwitchingGeneratorsContinuesEach) {
  JRandom random(0);
  const int first = random.NextInt();
  {
    // One JRandom keeps a separate state for each generator. The draw in this block does not
    // advance Default, whose next value is its second, 1755192844.
    const LogicScope logic(JRandom::Logics::Xorshift128);
    EXPECT_EQ(random.NextInt(), 88675226);
  }
  EXPECT_EQ(first, 1559595546);
  EXPECT_EQ(random.NextInt(), 1755192844);
}

TEST(Graph, EasingWorksInSinglePrecision) {
  const struct {
    // Frames before the start give v0, and frames at or past the end, or a length of 0, give v1.
    // Positive edging runs ahead of the straight line (81 against 50), negative behind it (18).
    // Frame 53 of 100 gives 52 because the float result falls just short of 53 and is cut.
    int v0, v1, length, frame, edging, expected;
  } cases[] = {
      {0, 100, 10, 5, 0, 50},    {0, 100, 10, 5, 100, 81},  {0, 100, 10, 5, -100, 18},
      {0, 100, 10, -1, 50, 0},   {0, 100, 10, 10, 50, 100}, {100, 0, 10, 5, 0, 50},
      {0, 100, 10, 9, 300, 100}, {0, 100, 100, 53, 0, 52},  {0, 100, 0, 0, 0, 100},
      {7, 7, 10, 3, 100, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Graph::Easing(c.v0, c.v1, c.length, c.frame, c.edging), c.expected)
        << c.v0 << " " << c.v1 << " " << c.length << " " << c.frame << " " << c.edging;
  }
  EXPECT_EQ(Graph::Lerp(0, 100, 4, 1), 40);
  EXPECT_EQ(Graph::Lerp(0, 100, 4, 10), 90);
  // The last argument is the position, with 4096 as the whole, so this is the middle: x = 4096 / 2
  // + 8192 / 4 = 4096 and y = 4096 / 2 = 2048.
  EXPECT_TRUE(Graph::Bezier(0, 0, 4096, 4096, 8192, 0, 2048).SameElements({4096, 2048}));
}

TEST(PivraMath, RootsEndForEveryArgument) {
  const struct {
    int64_t c, root;
  } squares[] = {{0, 0}, {1, 1}, {10, 3}, {15, 4}, {16, 4}, {100, 10}};
  for (const auto& s : squares) EXPECT_EQ(PivraMath::Sqrt(s.c), s.root) << s.c;

  EXPECT_FLOAT_EQ(PivraMath::Cbrt(27), 3);
  EXPECT_FLOAT_EQ(PivraMath::Cbrt(-2), -1.2599211f);
  EXPECT_FLOAT_EQ(PivraMath::Cbrt(-8), -2);
  // EXPECT_FLOAT_EQ allows a few units in the last place, which is next to nothing around 0, so
  // this needs an absolute tolerance.
  EXPECT_NEAR(PivraMath::Cbrt(0), 0, 1e-6);
  constexpr float INF = std::numeric_limits<float>::infinity();
  // Infinities and NaN come back as they are. NaN equals nothing, itself included, hence isnan.
  EXPECT_EQ(PivraMath::Cbrt(INF), INF);
  EXPECT_EQ(PivraMath::Cbrt(-INF), -INF);
  EXPECT_TRUE(std::isnan(PivraMath::Cbrt(std::nanf(""))));
}

TEST(PivraMath, SortsRowsByAColumn) {
  const Array<Array<int>> rows{{3, 0}, {1, 1}, {2, 2}, {1, 3}};
  // Two results: rows itself ends up ascending, although it began with 3, and the returned array
  // holds the rows in descending order.
  const Array<Array<int>> down = PivraMath::QSort(rows, 0, false);
  EXPECT_EQ(rows[0][0], 1);
  EXPECT_EQ(down[0][0], 3);
  EXPECT_EQ(down[3][0], 1);
  const Array<int> list{5, -1, 3};
  PivraMath::Sort(list);
  EXPECT_TRUE(list.SameElements({-1, 3, 5}));
}

TEST(FixedFloat, SignsSurviveTextAndFloats) {
  // The whole part reads as 0, which cannot carry a minus, so the sign has to be taken from the
  // text. Value counts hundredths.
  EXPECT_EQ(FixedFloat::Parse("-0.05").Value(), -5);
  EXPECT_EQ(FixedFloat::Parse(FixedFloat::Parse("-0.05").ToString()).Value(), -5);
  // 2 * 100 + 5 = 205, not 250.
  EXPECT_EQ(FixedFloat::Parse("2.5").Value(), 205);  // the digits behind the point are hundredths
  EXPECT_EQ(FixedFloat::Parse("-1.25").Value(), -125);
  EXPECT_EQ((FixedFloat(1) + -1.5f).Value(), -50);
  EXPECT_EQ((FixedFloat(1) - -1.5f).Value(), 250);
  // 0.53f lies just below 0.53. The addition still arrives at 53, while the constructor in the
  // next check cuts to 52.
  EXPECT_EQ((FixedFloat(0) + 0.53f).Value(), 53);
  EXPECT_EQ(FixedFloat(0.53f).Value(), 52);
  EXPECT_EQ(FixedFloat::Parse("-0.05").ToString(), "-0.05");
  // Dividing by zero gives zero and does not throw.
  EXPECT_EQ((FixedFloat(3) / FixedFloat(0)).Value(), 0);
}

}  // namespace
