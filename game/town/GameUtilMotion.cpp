/*
 * Provides table-based sine and cosine, the decelerating-motion and parabola formulas behind the
 * hops, rectangle tests, and the conversion of ground vectors to angles and directions. Setting
 * must run before the table is read, because Sin and Cos throw until it is filled. Positive angles
 * turn from +x towards +z. The parabola takes its speed and acceleration from the stopping
 * formulas, and the hop heights are built on it.
 */
#include <cmath>

#include "framework/foundation/lang/JMath.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using java::lang::JMath;

// Offsets of a 5 by 5 square, row by row from dy 2 down: index 0 is (-2, 2), 12 is the centre and
// 24 is (2, -2).
const FixedArray<GameUtil::Offset, 25> GameUtil::DIRECT_RECT2 = [] {
  FixedArray<Offset, 25> offsets;
  int i = 0;
  for (int dy = 2; dy >= -2; dy--) {
    for (int dx = -2; dx <= 2; dx++) offsets[i++] = Offset{dx, dy};
  }
  return offsets;
}();

void GameUtil::Setting() {
  for (int i = 0; i < SIN.Length(); i++) {
    SIN[i] = static_cast<float>(JMath::Sin(i * JMath::PI / 180));
  }
  // Must follow the fill and precede the calls below, which would otherwise throw.
  sinReady_ = true;
  MAX_ANGLEDATA_SIN = Sin(MAX_ANGLE);
  MAX_ANGLEDATA_COS = Cos(MAX_ANGLE);
  MAX_ANGLEDATA_SIN2 = Sin(MAX_ANGLE2);
  MAX_ANGLEDATA_COS2 = Cos(MAX_ANGLE2);
  MAX_ANGLEDATA_SIN3 = Sin(MAX_ANGLE3);
  MAX_ANGLEDATA_COS3 = Cos(MAX_ANGLE3);
}

namespace {

int WholeTurn(int degrees) {
  // The remainder keeps the sign of a negative angle, so -90 needs the extra turn to become 270.
  const int a = degrees % 360;
  return a < 0 ? a + 360 : a;
}

void RequireSineTable() {
  if (!GameUtil::sinReady_) throw InvalidOperationException("the sine table is not filled yet");
}

}  // namespace

// The lookups use entries 0 to 90 and mirror the rest of the circle onto them: 200 degrees reads
// -SIN[20].
float GameUtil::Sin(int degrees) {
  RequireSineTable();
  const int a = WholeTurn(degrees);
  if (a <= 90) return SIN[a];
  if (a <= 180) return SIN[180 - a];
  if (a <= 270) return -SIN[a - 180];
  return -SIN[360 - a];
}

// Reads the sine table at the complementary angle, so 200 degrees gives -SIN[70].
float GameUtil::Cos(int degrees) {
  RequireSineTable();
  const int a = WholeTurn(degrees);
  if (a <= 90) return SIN[90 - a];
  if (a <= 180) return -SIN[a - 90];
  if (a <= 270) return -SIN[270 - a];
  return SIN[a - 270];
}

// Pairs with SetAStop to cover dis and stop after t steps, the acceleration being added before
// each move. For dis 10 and t 5 they give 5 and -1, so the moves are 4, 3, 2, 1 and 0. The special
// cases avoid dividing by 0.
float GameUtil::SetVStop(float dis, int t) {
  if (t == 1) return 0;
  return (dis + dis) / static_cast<float>(t - 1);
}

float GameUtil::SetAStop(float dis, int t) {
  if (t == 0 || t == 1) return 0;
  return (dis * -2) / static_cast<float>(t * (t - 1));
}

float GameUtil::SetVStop(float dis, float t) {
  if (t == 1) return 0;
  return 2 * dis / (t - 1);
}

float GameUtil::SetAStop(float dis, float t) {
  if (t == 0 || t == 1) return 0;
  return -2 * dis / ((t - 1) * t);
}

// Height at step nowCnt of a rise and fall lasting about time steps. For dis 10 and time 10 it is
// 10 at steps 4 and 5, and back to 0 at step 9. limitPy cuts off the negative values after that.
// Halving drops a remainder, and a time of 2 or 3 stays flat at 0.
float GameUtil::GetParabolaValue(float dis, int time, int nowCnt, bool limitPy) {
  const int half = time / 2;
  const float v = SetVStop(dis, half);
  const float a = SetAStop(dis, half);
  const float n = static_cast<float>(nowCnt);
  const float value = v * n + ((a * n) * static_cast<float>(nowCnt + 1)) * 0.5f;
  return limitPy && value <= 0 ? 0 : value;
}

// Repeats one hop and a wait, with no resting cycles. For times 10 and 5, count 19 is phase 4, the
// top of the hop.
int GameUtil::Get_jumpAy3(int jumpTime, int wait, int jumpH, int updateCnt) {
  const int phase = Mod(updateCnt, jumpTime + wait);
  if (phase >= jumpTime) return 0;
  return ToInt(GetParabolaValue(static_cast<float>(jumpH), jumpTime, phase, true));
}

// Touching edges count as a hit. With directUp, y is the upper edge and the rectangle reaches down
// to y - h. Otherwise it reaches to y + h.
bool GameUtil::ChRectHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                             float h2, bool directUp) {
  if (x1 + w1 < x2 || x2 + w2 < x1) return false;
  if (directUp) return !(y2 < y1 - h1 || y1 < y2 - h2);
  return !(y1 + h1 < y2 || y2 + h2 < y1);
}

bool GameUtil::ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                             bool directUp) {
  if (x1 + w1 < x2 || x2 + w2 < x1) return false;
  if (directUp) return !(y2 < y1 - h1 || y1 < y2 - h2);
  return !(y1 + h1 < y2 || y2 + h2 < y1);
}

float GameUtil::Get_posDis_xz(const Vector3D& a, const Vector3D& b) {
  const float dx = a.x_ - b.x_;
  const float dz = a.z_ - b.z_;
  return std::sqrt(dx * dx + dz * dz);
}

// Without sqrt the result is squared, so it must be compared with a squared range.
float GameUtil::Get_dis_2point(const Vector3D& a, const Vector3D& b, bool sqrt) {
  const float dx = a.x_ - b.x_;
  const float dz = a.z_ - b.z_;
  const float squared = dx * dx + dz * dz;
  return sqrt ? std::sqrt(squared) : squared;
}

// Takes the acute angle to the x axis, then places it in a quadrant by the signs of x and z. The
// zero vector gives 0, while (1, 0, 0) gives 360.
int GameUtil::Get_degreeFromV(const Vector3D& v) {
  const float squared = v.x_ * v.x_ + v.z_ * v.z_;
  const double length = std::sqrt(static_cast<double>(squared));
  if (length == 0) return 0;
  const int e = ToInt(JMath::ToDegrees(std::acos(std::abs(v.x_) / length)));
  if (v.x_ > 0) return v.z_ > 0 ? e : 360 - e;
  return v.z_ > 0 ? 180 - e : e + 180;
}

// Compares the two points on the screen, where each pair of signs stands for one direction. Equal
// points fall through to UP.
int GameUtil::Get_moveDirect(const Vector3D& from, const Vector3D& to) {
  // The step is stretched a hundredfold so that a short one still shows on the screen.
  const Vector3D start(from.x_, 0, from.z_);
  const Vector3D end(from.x_ + 100 * (to.x_ - from.x_), 0, from.z_ + 100 * (to.z_ - from.z_));
  FixedArray<int, 2> a{};
  FixedArray<int, 2> b{};
  Camera::ConvertGlobalToScreen(start, a);
  Camera::ConvertGlobalToScreen(end, b);
  const bool left = b[0] < a[0];
  if (b[1] < a[1]) return left ? LEFT : DOWN;
  return left ? RIGHT : UP;
}

int GameUtil::Get_inversionDirect(int direct) {
  // Swaps 0 with 2 and 1 with 3.
  return (direct & ~2) == 0 ? 2 - direct : 4 - direct;
}

GameUtil::Vector3D GameUtil::GetRotateVec(float vx, float vy, int degrees) {
  double c = 0;
  double s = 0;
  if (degrees % 90 == 0) {
    // Right angles are exact, so a quarter turn of (1, 0) is (0, 1) and not almost so.
    static constexpr FixedArray<int, 4> COS{1, 0, -1, 0};
    static constexpr FixedArray<int, 4> SIN4{0, 1, 0, -1};
    // Normalising first keeps the index between 0 and 3, so -90 picks entry 3.
    const int quarter = WholeTurn(degrees) / 90;
    c = COS[quarter];
    s = SIN4[quarter];
  } else {
    const double radians = JMath::ToRadians(degrees);
    c = JMath::Cos(radians);
    s = JMath::Sin(radians);
  }
  return Vector3D(static_cast<float>(c * vx - s * vy), 0, static_cast<float>(s * vx + c * vy));
}

// Mirrors p2 through p1 on the ground: x values of 5 and 8 give 2.
GameUtil::Vector3D GameUtil::Get_inversePos(const Vector3D& p1, const Vector3D& p2) {
  return Vector3D(p1.x_ - (p2.x_ - p1.x_), 0, p1.z_ - (p2.z_ - p1.z_));
}

}  // namespace quilmar::game
