#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::ui {
class Graphics;
class Seb;
}  // namespace pivra::morla::ui

namespace quilmar::game {

// The game's shared toolbox: its one random source, its range maps, the sine table, the motion
// formulas, the ground-plane geometry, the neighbourhood tables of the tile map and the text
// measures. Everything is class-level and runs on the UI thread.
class GameUtil {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Offset = FixedArray<int, 2>;

  // The four-way direction codes: indexes into DIRECT.
  static constexpr int UP = 0;
  static constexpr int DOWN = 1;
  static constexpr int LEFT = 2;
  static constexpr int RIGHT = 3;

  // Tile-address offsets (dx along the columns, dy along the rows).
  static constexpr FixedArray<Offset, 4> DIRECT{Offset{0, 1}, Offset{1, 0}, Offset{0, -1},
                                                Offset{-1, 0}};
  // A cell's four neighbours and the cell itself.
  static constexpr FixedArray<Offset, 5> DRAW_DIRECT{Offset{0, -1}, Offset{0, 1}, Offset{-1, 0},
                                                     Offset{1, 0}, Offset{0, 0}};
  // The 2 x 2 block that a cell spans towards +x and -y.
  static constexpr FixedArray<Offset, 4> BLOCK_4{Offset{0, 0}, Offset{1, 0}, Offset{1, -1},
                                                 Offset{0, -1}};
  static constexpr FixedArray<Offset, 9> DIRECT_RECT{Offset{-1, 1},  Offset{0, 1},  Offset{1, 1},
                                                     Offset{-1, 0},  Offset{0, 0},  Offset{1, 0},
                                                     Offset{-1, -1}, Offset{0, -1}, Offset{1, -1}};
  static constexpr FixedArray<Offset, 8> DIRECT_RECT_NONCENTER{
      Offset{-1, 1}, Offset{0, 1},   Offset{1, 1},  Offset{-1, 0},
      Offset{1, 0},  Offset{-1, -1}, Offset{0, -1}, Offset{1, -1}};
  static const FixedArray<Offset, 25> DIRECT_RECT2;
  static constexpr FixedArray<Offset, 13> DIRECT_PYRAMID{
      Offset{0, 2},  Offset{-1, 1}, Offset{0, 1}, Offset{1, 1}, Offset{-2, 0},
      Offset{-1, 0}, Offset{0, 0},  Offset{1, 0}, Offset{2, 0}, Offset{-1, -1},
      Offset{0, -1}, Offset{1, -1}, Offset{0, -2}};

  // Points (value, evaluation) of the evaluation curve, after (0, 0).
  static constexpr FixedArray<Offset, 5> PARAMEVA_DATA{Offset{500, 600}, Offset{1000, 700},
                                                       Offset{3000, 800}, Offset{9999, 900},
                                                       Offset{99999, 1000}};

  // Degrees.
  static constexpr int MAX_ANGLE = 23;
  static constexpr int MAX_ANGLE2 = 28;
  static constexpr int MAX_ANGLE3 = 70;

  // The one random source of every game decision.
  static inline java::util::JRandom random;

  // A fixed sequence that stands in for the generator while table mode is on, so that a burst of
  // draws (a computer bout, the crowd before a match, the prize draw) needs no generator state.
  static constexpr int RANDTABLE_SIZE = 100;
  static const FixedArray<int, RANDTABLE_SIZE> RANDTABLE_DATA;
  static inline bool USE_RANDTABLE = false;
  static inline int USE_RANDTABLE_INDEX = 0;

  // SIN[i] is the sine of i degrees, i = 0..90; filled by Setting.
  static inline FixedArray<float, 91> SIN{};
  static inline bool sinReady_ = false;
  static inline float MAX_ANGLEDATA_SIN = 0;
  static inline float MAX_ANGLEDATA_COS = 0;
  static inline float MAX_ANGLEDATA_SIN2 = 0;
  static inline float MAX_ANGLEDATA_COS2 = 0;
  static inline float MAX_ANGLEDATA_SIN3 = 0;
  static inline float MAX_ANGLEDATA_COS3 = 0;

  // Fills the sine table; the boot runs it once.
  static void Setting();
  // Any angle in degrees; the table must be filled.
  static float Sin(int degrees);
  static float Cos(int degrees);

  // 0 to n - 1 for n above 0: the absolute value of the generator's remainder; the generator's
  // value itself for n 0. In table mode the next table entry instead.
  static int Random(int n);
  // Table mode starts at a position drawn with the mode then in force. There is no nesting.
  static void Start_randTable();
  static void End_randTable();
  // A weighted pick: 0 when the weights are empty, sum to 0, or nothing is picked.
  static int GetAryRateIndex2(Span<const int> weights);
  // A pick over cumulative weights: the first index whose bound exceeds a draw below the last.
  static int GetAryRateIndex(Span<const int> cumulative);
  // value plus a draw in rand_min..rand_max, kept within ret_min..ret_max.
  static int AddRand(int value, int rand_min, int rand_max, int ret_min, int ret_max);

  // Maps x from c1min..c1max onto c2min..c2max; with ch_limit an x outside the source range gives
  // the nearer end. c1min = c1max gives c2min.
  static int RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
  static int64_t RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                             bool ch_limit);
  static float RateConvert(float x, float c1min, float c1max, float c2min, float c2max,
                           bool ch_limit);
  // A count from c2min to c2max while x runs over the source range, at most 3 source units a step.
  static int RateConvert_countAnime(int x, int c1min, int c1max, int c2min, int c2max,
                                    bool ch_limit);
  // Equal shares of the source range for each target value.
  static int RateConvertArea(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit);
  // A swing between the two values once a period, starting at minValue.
  static float RateConvert_sin(int cnt, int periodTime, float minValue, float maxValue);
  // A swing between the two values once a period, starting half-way.
  static float Get_sinRateValue(float minValue, float maxValue, int oneLoopTime, int cnt,
                                bool proc_cos = false);
  // A wrestler parameter (0..1000 and beyond) as an evaluation of 0..100.
  static int ConvertGameEva(int p);
  // A raw value on the curve of PARAMEVA_DATA.
  static int Get_paramConvertEva(int value);
  // a and b's shares of X; 0 when a + b is 0.
  static int RateChA(int a, int b, int X);
  static int RateChB(int a, int b, int X);
  // 1 when y is below 1.
  static int Pow(int x, int y);

  // The start speed that covers dis in t frames under constant deceleration (0 when t is 1), and
  // that deceleration (0 when t is below 2).
  static float SetVStop(float dis, int t);
  static float SetAStop(float dis, int t);
  static float SetVStop(float dis, float t);
  static float SetAStop(float dis, float t);
  // The height at step nowCnt of a hop of peak dis over time steps; with limitPy, never below 0.
  static float GetParabolaValue(float dis, int time, int nowCnt, bool limitPy);
  // A repeating hop of jumpTime frames with wait frames on the ground between.
  static int Get_jumpAy3(int jumpTime, int wait, int jumpH, int updateCnt);

  // A hop that repeats every jumpTime + jumpMa frames; jumpIndex counts the hops 0 to 5, and with
  // rest hops 2 and 5 stay on the ground.
  static int Get_jumpAy(int jumpTime, int jumpMa, int jumpH, bool rest, int updateCnt,
                        int& jumpIndex);
  static int Get_jumpAy2(int jumpTime, int jumpMa, int jumpH, bool rest, int updateCnt,
                         int& jumpIndex);
  // More motion curves: a two-phase stop, a there-and-back, a constant speed, the curve whose
  // speed changes by a rate, and the speed or acceleration that covers dis in time frames.
  static float SetAMSet(float dis, int t1, int t2);
  static float SetVReturn(float dis, float t);
  static float SetAReturn(float dis, float t);
  static float SetVVelocity(float dis, float t);
  static float SetAVelocity(float dis, float t);
  static float SetVdecreV(float rate, float dis, float time);
  static float SetAdecreV(float rate, float dis, float time);
  static float SetV(float a, float dis, float time);
  static float GetA_fixV0DIS(float startV, float dis, float time);
  // The position at a frame of a there-and-back of a frames that peaks at dis.
  static float Convert_return(int time, int a, float dis);
  // The game key index (up, down, left, right, select) of a key bit, or -1.
  static int ConvertKeyToGameKey(int key);

  // Whether two rectangles overlap; touching edges count. y grows downward unless directUp.
  static bool ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                            bool directUp);
  static bool ChRectHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                            float h2, bool directUp);
  // The distance of two positions on the ground plane.
  static float Get_posDis_xz(const Vector3D& a, const Vector3D& b);
  // The squared ground distance, or the distance with sqrt.
  static float Get_dis_2point(const Vector3D& a, const Vector3D& b, bool sqrt);
  // The ground angle of v from +x towards +z, 1..360; 0 for the zero vector.
  static int Get_degreeFromV(const Vector3D& v);
  // The direction code of a step from one position towards another, as the screen shows it.
  static int Get_moveDirect(const Vector3D& from, const Vector3D& to);
  static int Get_inversionDirect(int direct);
  // (vx, vy) turned by the angle onto the ground plane (x, z); exact at right angles.
  static Vector3D GetRotateVec(float vx, float vy, int degrees);
  static float Dot_xz(const Vector3D& a, const Vector3D& b);
  static float Cross_xz(const Vector3D& a, const Vector3D& b);
  // vec turned on the ground plane by the angle; y kept.
  static Vector3D Rotate_vec_xz(const Vector3D& vec, int degrees);
  // The cosine of the angle at A of a ground triangle; 0 when a side from A has no length.
  static float Get_triangleCos(const Vector3D& A, const Vector3D& B, const Vector3D& C);
  // setNum cells of a divNumW x divNumH grid, each at least dis cells from the listed addresses
  // and from each other while there is room; then anywhere. Indexes are y * divNumW + x.
  static Vector<int> Get_notOverLapPosList(const Vector<Array<int>>& existAddressList, int divNumW,
                                           int divNumH, int setNum, int dis);
  // p2 mirrored through p1 on the ground plane.
  static Vector3D Get_inversePos(const Vector3D& p1, const Vector3D& p2);

  // ---- Segments and planes (GameUtilGeometry.cpp) ----
  // The ground distance from c to the segment a-b.
  static float GetDistanceFromPos(const Vector3D& a, const Vector3D& b, const Vector3D& c);
  static float GetDistanceFromPos_xz(const Vector3D& a, const Vector3D& b, const Vector3D& c);
  // Whether the segments a1-a2 and b1-b2 cross properly on the ground plane.
  static bool ChCrossLine(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                          const Vector3D& b2);
  static bool ChCrossLine_xz(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                             const Vector3D& b2);
  // Where a1-a2 meets the line b1-b2, at height 0.
  static Vector3D GetCrossPoint(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1,
                                const Vector3D& b2);
  // The foot of c on the line a-b, kept to the segment with limit; c's height.
  static Vector3D GetCrossPoint(const Vector3D& a, const Vector3D& b, const Vector3D& c,
                                bool limit);
  // Whether target lies within a band of height h around the line through p1 and p2.
  static bool ChOnLine(const Vector3D& p1, const Vector3D& p2, float h, const Vector3D& target);
  static bool ChOnLine(const Array<int>& p1, const Array<int>& p2, int h, const Array<int>& target);
  // Whether p0 and p1 lie on either side of the plane through centre with that normal.
  static bool Is_plane_cross(Ptr<const Vector3D> p0, Ptr<const Vector3D> p1,
                             Ptr<const Vector3D> centre, const Vector3D& normal);
  static float Get_plane_dis(const Vector3D& p0, const Vector3D& p1, const Vector3D& normal);
  // Where the segment p0-p1 meets that plane.
  static Vector3D Get_plane_cross_pos(const Vector3D& p0, const Vector3D& p1,
                                      const Vector3D& centre, const Vector3D& normal);
  // Whether the step v from pos reaches or passes over in x or in z.
  static bool Ch_movePointOver(const Vector3D& pos, const Vector3D& v, const Vector3D& over);
  static bool ChRectHitParallel(int left, int top, int w, int h, int p1x, int p1y, int p2x,
                                int p2y);
  // A hexadecimal colour "RRGGBB" as "r,g,b" in decimal.
  static String Get_convertToColorInt(const String& text);
  // One frame of a sprite set with a highlight band sweeping over the layers of shineLayerBits;
  // a shineFrame of -1 takes the class's own counter, which restarts after a pause of a second.
  static void DrawShine(pivra::morla::ui::Graphics& g, int x, int y,
                        const Ref<pivra::morla::ui::Seb>& seb, int frame, float shineScale,
                        int interval, float rapid, int shineFrame, int shineLayerBits);
  static inline int shineFrame_ = 0;
  static inline int64_t shineLastTime_ = 0;
  static inline int shineLastFrame_ = 0;
  // A developer tool's text file, "Text/デバックモード/<name>.txt" in the data folder; false
  // when it could not be written.
  static bool Logout_file(const String& name, const String& text);

  // Display width: ASCII 32 to 126 and half-width katakana count 1, any other character 2.
  static int GetStringLength(const String& s);
  static bool IsSimpleChara(char16_t c);
  // A table cell as an int table: rows cut at "&" (an empty row kept), numbers at "," (empty
  // pieces skipped).
  static Array<Array<int>> Load_intAry2(const String& text);
  // Blocks cut at "#", each read as Load_intAry2 into a script.
  static Array<Array<Array<int>>> Load_intAry3(const String& text);
};

}  // namespace quilmar::game
