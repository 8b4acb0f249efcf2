/*
 * Draws random numbers, maps values between ranges and turns counters into swings, evaluations and
 * text widths. The weighted picks and AddRand all take their numbers from Random, so they follow
 * whichever source is in force: the shared generator or, between Start_randTable and
 * End_randTable, the fixed table with its shared index. The range maps first let Limit settle an x
 * outside the source range, then interpolate. Both swing functions reduce a frame count to an
 * angle and pass it to SwingValue.
 */
#include "game/town/GameUtil.h"

#include <algorithm>
#include <optional>

#include "framework/foundation/lang/JMath.h"

namespace quilmar::game {

using java::lang::JMath;

namespace {

// The limits of a range map, which either range may run downwards; none when x is inside.
template <class T>
std::optional<T> Limit(T x, T c1min, T c1max, T c2min, T c2max) {
  // A range is handled by its direction: with 10..0, an x of 12 lies before the start and gives
  // c2min. When both ends are equal neither test holds, so callers check for that case before they
  // divide.
  if ((x < c1min && c1min < c1max) || (x > c1min && c1max < c1min)) return c2min;
  if ((c1min < c1max && x > c1max) || (c1max < c1min && x < c1max)) return c2max;
  return std::nullopt;
}

// The whole-number conversion, in the width of T: the product wraps before the division.
template <class T>
T WholeRateConvert(T x, T c1min, T c1max, T c2min, T c2max, bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1max == c1min) return c2min;
  // Multiplying before dividing keeps the fraction: 3 in 0..10 mapped onto 0..5 is 15 / 10 = 1,
  // where dividing first would give 0.
  return c2min + Div((c2max - c2min) * (x - c1min), c1max - c1min);
}

}  // namespace

// No entry is negative, and Random relies on that: its table branch takes the remainder without
// Abs.
const FixedArray<int, GameUtil::RANDTABLE_SIZE> GameUtil::RANDTABLE_DATA{
    734640949,  1542261706, 1170325819, 721514584,  2078791089, 481827478,  2021733911, 1514748420,
    603134957,  659769890,  391716019,  1025634928, 1374849513, 494921326,  784257295,  193709468,
    1935727525, 1774713722, 1931570987, 459120520,  413699361,  1665815878, 650498823,  1190210612,
    341826141,  1648787410, 23238819,   311351200,  1380237145, 292079390,  1971067903, 1016712652,
    569964565,  131479338,  1870690587, 612104888,  1904083089, 2012781558, 1789103095, 877791844,
    863048909,  2131394946, 2004545683, 962029776,  1829187785, 1633891278, 274334447,  1460814332,
    667488389,  1065533146, 1466818315, 20939240,   1125068801, 266202790,  446259431,  679400596,
    1631439677, 1768574770, 957424771,  96380416,   1824579129, 1793731710, 1186432479, 812130860,
    1892164853, 1257804426, 154706171,  1800090904, 1103305585, 1557482838, 719737303,  1414171332,
    832372141,  368109794,  1062483059, 1657245488, 1270400937, 1614328110, 1974707407, 1624141404,
    1420637541, 1159901754, 351256299,  1258427464, 163627745,  1031387142, 495541959,  1128803572,
    1545972765, 837373586,  758325347,  37037152,   603319577,  2018099678, 2973631,    1933059724,
    116343253,  1504452074, 744634587,  1736908664,
};

int GameUtil::Random(int n) {
  if (USE_RANDTABLE) {
    const int value = RANDTABLE_DATA[USE_RANDTABLE_INDEX];
    USE_RANDTABLE_INDEX = (USE_RANDTABLE_INDEX + 1) % RANDTABLE_SIZE;
    return Mod(value, n);
  }
  const int value = random.NextInt();
  // The remainder can be negative, hence Abs. For n above 0 it comes first, because the absolute
  // value of the smallest int does not fit in an int.
  return Abs(Mod(value, n));
}

void GameUtil::Start_randTable() {
  // The draw must come before the switch, so that the start position comes from the generator and
  // differs from burst to burst.
  const int start = Random(RANDTABLE_SIZE);
  USE_RANDTABLE_INDEX = start;
  USE_RANDTABLE = true;
}

void GameUtil::End_randTable() { USE_RANDTABLE = false; }

int GameUtil::GetAryRateIndex2(Span<const int> weights) {
  int sum = 0;
  for (const int weight : weights) sum += weight;
  // Leaving before the draw means an empty or zero-sum list does not advance the random sequence.
  if (weights.Length() == 0 || sum == 0) return 0;
  int a = Random(sum);
  for (int i = 0; i < weights.Length(); i++) {
    // With weights 2, 0, 3 a draw of 3 fails the first, drops to 1, passes over the zero weight
    // and lands on index 2. A weight of 0 is never picked.
    if (a < weights[i]) return i;
    a -= weights[i];
  }
  return 0;
}

int GameUtil::RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
  return WholeRateConvert(x, c1min, c1max, c2min, c2max, ch_limit);
}

int64_t GameUtil::RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                              bool ch_limit) {
  return WholeRateConvert(x, c1min, c1max, c2min, c2max, ch_limit);
}

float GameUtil::RateConvert(float x, float c1min, float c1max, float c2min, float c2max,
                            bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1max == c1min) return c2min;
  return ((x - c1min) * (c2max - c2min)) / (c1max - c1min) + c2min;
}

int GameUtil::GetAryRateIndex(Span<const int> cumulative) {
  if (cumulative.Length() == 0) return 0;
  // The bounds must ascend and the last one is the total. Bounds 2, 2, 5 give index 0 for draws 0
  // and 1, and index 2 for 2 to 4.
  const int a = Random(cumulative[cumulative.Length() - 1]);
  for (int i = 0; i < cumulative.Length(); i++) {
    if (a < cumulative[i]) return i;
  }
  return 0;
}

int GameUtil::AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max) {
  // The + 1 makes rand_max reachable: -5..5 draws 0 to 10, which moves value by -5 to 5.
  const int draw = Random(rand_max - rand_min + 1);
  const int v = value + rand_min + draw;
  if (v < ret_min) return ret_min;
  if (v > ret_max) return ret_max;
  return v;
}

int GameUtil::RateConvert_countAnime(int x, int c1min, int c1max, int c2min, int c2max,
                                     bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1min == c1max) return c2min;
  // The count starts one step past c2min. For 0..100 onto 0..10, first is 1 and the source end
  // shrinks to 3 * 9 = 27, so x = 9 gives 1 + 81 / 27 = 4 and the count stays at 10 from x = 27
  // on.
  const int first = c2min < c2max ? c2min + 1 : (c2min > c2max ? c2min - 1 : c2min);
  if (first == c2max) return c2min;
  int end = c1max;
  if (c1min < c1max) {
    // The count takes at most 3 source units a step.
    end = std::clamp(c1min + 3 * (c2max - first), c1min, c1max);
    if (end == c1min) return c2min;
  }
  // These bounds use the shortened end and apply even without ch_limit.
  if ((x < c1min && c1min < end) || (x > c1min && end < c1min)) return first;
  if ((c1min < end && x > end) || (end < c1min && x < end)) return c2max;
  return first + Div((c2max - first) * (x - c1min), end - c1min);
}

int GameUtil::RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1min == c1max) return c2min;
  // The + 1 gives the last value a full share: 0..100 onto 0..4 changes value every 20 units. x =
  // 100 itself works out as 5, which the cap below brings back to 4.
  const int value = c2min + Div((x - c1min) * (c2max - c2min + 1), c1max - c1min);
  return value > c2max ? c2max : value;
}

namespace {

// The angle in degrees of count c in a period, or none when the period is empty or the count
// runs against it.
std::optional<int> PeriodAngle(int cnt, int period) {
  const int c = Mod(cnt, period);
  if (period == 0 || (c < 0 && period > 0) || (c > 0 && period < 0)) return std::nullopt;
  // Since c is already within one period, the angle stays below 360: count 75 in a period of 60
  // leaves 15, which is 90 degrees.
  return Div(c * 360, period);
}

float SwingValue(float minValue, float maxValue, double radians, bool cosine) {
  const float s = static_cast<float>(cosine ? JMath::Cos(radians) : JMath::Sin(radians));
  if (s < -1) return minValue;
  if (s > 1) return maxValue;
  // Shifts the wave from -1..1 to 0..2 and halves it, so s = 0 between 10 and 20 gives 15.
  return ((maxValue - minValue) * (s + 1)) * 0.5f + minValue;
}

}  // namespace

float GameUtil::Get_sinRateValue(float minValue, float maxValue, int oneLoopTime, int cnt,
                                 bool proc_cos) {
  // Without a usable period the angle stays 0, which holds the sine at the midpoint and the cosine
  // at maxValue.
  const int angle = PeriodAngle(cnt, oneLoopTime).value_or(0);
  return SwingValue(minValue, maxValue, JMath::ToRadians(angle), proc_cos);
}

float GameUtil::RateConvert_sin(int cnt, int periodTime, float minValue, float maxValue) {
  // The sine is -1 at 270 degrees, so the swing begins at minValue, reaches maxValue after half a
  // period, and rests at minValue when there is no angle.
  const int angle = 270 + PeriodAngle(cnt, periodTime).value_or(0);
  return SwingValue(minValue, maxValue, JMath::ToRadians(angle), false);
}

int GameUtil::ConvertGameEva(int p) {
  if (p < 0) return 0;
  if (p <= 255) return p * 80 / 256;
  // The two slopes join: 255 gives 79, 256 gives 80 and 1000 gives 14880 / 744 + 80 = 100.
  if (p <= 1000) return (20 * p - 5120) / 744 + 80;
  return 100;
}

int GameUtil::Get_paramConvertEva(int value) {
  // Starting from the last point lets values of 99999 and above continue along the final segment,
  // since the conversion below runs without a limit.
  int index = PARAMEVA_DATA.Length() - 1;
  for (int i = 0; i < PARAMEVA_DATA.Length(); i++) {
    // The points must ascend by value for this search. 750 stops at (1000, 700) and, measured from
    // (500, 600), becomes 650.
    if (PARAMEVA_DATA[i][0] > value) {
      index = i;
      break;
    }
  }
  const Offset to = PARAMEVA_DATA[index];
  const Offset from = index == 0 ? Offset{0, 0} : PARAMEVA_DATA[index - 1];
  return ToInt(RateConvert(static_cast<float>(value), static_cast<float>(from[0]),
                           static_cast<float>(to[0]), static_cast<float>(from[1]),
                           static_cast<float>(to[1]), false));
}

// Each share is rounded separately, so the two may not add up to X: 1 and 2 sharing 100 get 33 and
// 66.
int GameUtil::RateChA(int a, int b, int X) { return Div(a * X, a + b); }

int GameUtil::RateChB(int a, int b, int X) { return Div(b * X, a + b); }

int GameUtil::Pow(int x, int y) {
  int value = 1;
  for (int i = 0; i < y; i++) value *= x;
  return value;
}

bool GameUtil::IsSimpleChara(char16_t c) {
  return (c >= 32 && c <= 126) || (c >= 0xFF61 && c <= 0xFF9F);
}

int GameUtil::GetStringLength(const String& s) {
  int width = 0;
  for (const char16_t unit : s) {
    width += IsSimpleChara(unit) ? 1 : 2;
  }
  return width;
}

}  // namespace quilmar::game
