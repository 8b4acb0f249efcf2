#include <cmath>

#include "game/town/GameUtil.h"

namespace quilmar::game {

float GameUtil::SetVStop(float dis, int t) {
  if (t == 1) return 0;
  return (dis + dis) / static_cast<float>(t - 1);
}

float GameUtil::SetAStop(float dis, int t) {
  if (t == 0 || t == 1) return 0;
  return (dis * -2) / static_cast<float>(t * (t - 1));
}

float GameUtil::GetParabolaValue(float dis, int time, int nowCnt, bool limitPy) {
  const int half = time / 2;
  const float v = SetVStop(dis, half);
  const float a = SetAStop(dis, half);
  const float n = static_cast<float>(nowCnt);
  const float value = v * n + ((a * n) * static_cast<float>(nowCnt + 1)) * 0.5f;
  return limitPy && value <= 0 ? 0 : value;
}

bool GameUtil::ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                             bool directUp) {
  if (x1 + w1 < x2 || x2 + w2 < x1) return false;
  if (directUp) return !(y2 < y1 - h1 || y1 < y2 - h2);
  return !(y1 + h1 < y2 || y2 + h2 < y1);
}

float GameUtil::Get_posDis_xz(const pivra::morla::m3d4::util3d::Vector3D& a,
                              const pivra::morla::m3d4::util3d::Vector3D& b) {
  const float dx = a.x_ - b.x_;
  const float dz = a.z_ - b.z_;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace quilmar::game
