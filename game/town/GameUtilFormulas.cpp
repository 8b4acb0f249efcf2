/*
 * Supplies the arithmetic for movement and placement: hop heights, start speeds with their
 * accelerations, ground-plane vectors, key lookup and the picking of free grid cells. The motion
 * formulas count in whole steps, and some come in pairs that describe one motion, so a start speed
 * belongs with its own acceleration. Vector measures use x and z and leave height out.
 */
#include <cmath>

#include "framework/app/input/Keys.h"
#include "framework/foundation/lang/JMath.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using java::lang::JMath;
using pivra::morla::ui::KeyBits;

// Splits the counter into cycles of jumpTime + jumpMa, numbers them 0 to 5 through jumpIndex, and
// gives the height within the current one. With rest set, cycles 2 and 5 stay on the ground. For
// times 10 and 5, count 32 falls in cycle 2 and yields 0. jumpIndex is written even when the
// height is 0.
int GameUtil::Get_jumpAy(int jumpTime, int jumpMa, int jumpH, bool rest, int updateCnt,
                         int& jumpIndex) {
  const int period = jumpTime + jumpMa;
  jumpIndex = Mod(Div(updateCnt, period), 6);
  if (rest && (jumpIndex == 2 || jumpIndex == 5)) return 0;
  const int phase = Mod(updateCnt, period);
  if (phase >= jumpTime) return 0;
  return ToInt(GetParabolaValue(static_cast<float>(jumpH), jumpTime, phase, true));
}

int GameUtil::Get_jumpAy2(int jumpTime, int jumpMa, int jumpH, bool rest, int updateCnt,
                          int& jumpIndex) {
  return Get_jumpAy(jumpTime, jumpMa, jumpH, rest, updateCnt, jumpIndex);
}

// The divisor is the area under a speed that climbs for t1, holds for t2 and falls for t1.
float GameUtil::SetAMSet(float dis, int t1, int t2) {
  const int product = t1 * (t1 + t2);
  if (product == 0) return 0;
  return dis / static_cast<float>(product);
}

// Pairs with SetAReturn: the speed is exactly reversed after t additions. For dis 8 and t 2 the
// values are 4 and -4, so the speeds run 4, 0, -4 and sum to nothing.
float GameUtil::SetVReturn(float dis, float t) { return 2 * dis / (t + 2); }

float GameUtil::SetAReturn(float dis, float t) { return -4 * dis / (t * (t + 2)); }

float GameUtil::SetVVelocity(float dis, float t) { return dis / t; }

float GameUtil::SetAVelocity(float /*dis*/, float /*t*/) { return 0; }

// Start speed for covering dis in time steps while the speed grows to rate times itself. With rate
// 4, dis 18 and time 3 it is 2, SetAdecreV gives 2, and the steps are 4, 6 and 8.
float GameUtil::SetVdecreV(float rate, float dis, float time) {
  return 2 * dis / ((rate - 1) * (time + 1) + 2 * time);
}

float GameUtil::SetAdecreV(float rate, float dis, float time) {
  return (rate - 1) * SetVdecreV(rate, dis, time) / time;
}

float GameUtil::SetV(float a, float dis, float time) { return dis / time - (time + 1) * a * 0.5f; }

// Solves SetV for the acceleration. Both assume it is added before each move.
float GameUtil::GetA_fixV0DIS(float startV, float dis, float time) {
  return (dis - time * startV) * 2 / (time * (time + 1));
}

// Offset at step time of an out-and-back move lasting a steps, with its peak dis halfway. For a 4
// and dis 8 the offsets are 6, 8, 6, 0.
float GameUtil::Convert_return(int time, int a, float dis) {
  if (time <= 0 || time > a) return 0;
  const float fa = static_cast<float>(a);
  const float t = static_cast<float>(time);
  const float k = -8 * dis / (fa * fa);
  return (t + 1) * t * k * 0.5f + (2 * dis / fa + k * (fa + 2) * -0.25f) * t;
}

int GameUtil::ConvertKeyToGameKey(int key) {
  // The position in this table is the returned code, so its order must not change.
  static constexpr FixedArray<int, 5> KEYS{KeyBits::KEY_UP, KeyBits::KEY_DOWN, KeyBits::KEY_LEFT,
                                           KeyBits::KEY_RIGHT, KeyBits::KEY_SELECT};
  for (int i = 0; i < KEYS.Length(); i++) {
    if (KEYS[i] == key) return i;
  }
  return -1;
}

float GameUtil::Dot_xz(const Vector3D& a, const Vector3D& b) { return a.x_ * b.x_ + a.z_ * b.z_; }

float GameUtil::Cross_xz(const Vector3D& a, const Vector3D& b) { return a.x_ * b.z_ - a.z_ * b.x_; }

GameUtil::Vector3D GameUtil::Rotate_vec_xz(const Vector3D& vec, int degrees) {
  const double radians = JMath::ToRadians(degrees);
  const double c = JMath::Cos(radians);
  const double s = JMath::Sin(radians);
  return Vector3D(static_cast<float>(c * vec.x_ - s * vec.z_), vec.y_,
                  static_cast<float>(c * vec.z_ + s * vec.x_));
}

float GameUtil::Get_triangleCos(const Vector3D& A, const Vector3D& B, const Vector3D& C) {
  const float ab = Get_posDis_xz(A, B);
  const float ca = Get_posDis_xz(C, A);
  const float bc = Get_posDis_xz(B, C);
  // Guards the division. The 0 also reads as a right angle at A.
  if (ab == 0 || ca == 0) return 0;
  return (ab * ab + ca * ca - bc * bc) / (2 * ab * ca);
}

// Draws setNum cell indices (y * divNumW + x) from weights of 1 for free and 0 for blocked,
// blocking the surroundings of each pick before the next draw.
Vector<int> GameUtil::Get_notOverLapPosList(const Vector<Array<int>>& existAddressList, int divNumW,
                                            int divNumH, int setNum, int dis) {
  Array<int> weights(divNumW * divNumH);
  for (int& weight : weights) weight = 1;
  // Clears the square of half-width dis around a cell, cut to the grid.
  const auto clear = [&](int cx, int cy) {
    for (int y = std::max(0, cy - dis); y <= std::min(divNumH - 1, cy + dis); y++) {
      for (int x = std::max(0, cx - dis); x <= std::min(divNumW - 1, cx + dis); x++) {
        weights[y * divNumW + x] = 0;
      }
    }
  };
  for (int i = 0; i < existAddressList.Size(); i++) {
    const Array<int> address = existAddressList.ElementAt(i);
    if (address[0] >= 0 && address[0] < divNumW && address[1] >= 0 && address[1] < divNumH) {
      clear(address[0], address[1]);
    }
  }
  Vector<int> picked;
  for (int n = 0; n < setNum; n++) {
    bool empty = true;
    for (const int weight : weights) empty = empty && weight == 0;
    // A full grid is freed entirely, occupied addresses included, so spacing and uniqueness hold
    // only until this happens. On a 3 by 3 grid with dis 1, a centre pick already fills it.
    if (empty) {
      for (int& weight : weights) weight = 1;
    }
    const int index = GetAryRateIndex2(weights);
    picked.AddElement(index);
    clear(Mod(index, divNumW), Div(index, divNumW));
  }
  return picked;
}

}  // namespace quilmar::game
