#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/math/Vector3D.h"

namespace quilmar::game {

// The game's shared toolbox: its one random source, its range maps and the text measures.
class GameUtil {
 public:
  // The one random source of every game decision.
  static inline java::util::JRandom random;

  // 0 to n - 1 for n above 0: the absolute value of the generator's remainder; the generator's
  // value itself for n 0.
  static int Random(int n);
  // A weighted pick: 0 when the weights are empty, sum to 0, or nothing is picked.
  static int GetAryRateIndex2(Span<const int> weights);

  // Maps x from c1min..c1max onto c2min..c2max; with ch_limit an x outside the source range gives
  // the nearer end. c1min = c1max gives c2min.
  static int RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
  static int64_t RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                             bool ch_limit);
  static float RateConvert(float x, float c1min, float c1max, float c2min, float c2max,
                           bool ch_limit);

  // A table cell as an int table: rows cut at "&" (an empty row kept), numbers at "," (empty
  // pieces skipped).
  static Array<Array<int>> Load_intAry2(const String& text);
  // Blocks cut at "#", each read as Load_intAry2 into a script.
  static Array<Array<Array<int>>> Load_intAry3(const String& text);

  // The start speed that covers dis in t frames under constant deceleration (0 when t is 1), and
  // that deceleration (0 when t is below 2).
  static float SetVStop(float dis, int t);
  static float SetAStop(float dis, int t);
  // The height at step nowCnt of a hop of peak dis over time steps; with limitPy, never below 0.
  static float GetParabolaValue(float dis, int time, int nowCnt, bool limitPy);
  // Whether two rectangles overlap; touching edges count. y grows downward unless directUp.
  static bool ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                            bool directUp);
  // The distance of two positions on the ground plane.
  static float Get_posDis_xz(const pivra::morla::m3d4::util3d::Vector3D& a,
                             const pivra::morla::m3d4::util3d::Vector3D& b);

  // Display width: ASCII 32 to 126 and half-width katakana count 1, any other character 2.
  static int GetStringLength(const String& s);
};

}  // namespace quilmar::game
