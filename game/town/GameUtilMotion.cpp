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

bool GameUtil::ChRectHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                             bool directUp) {
  if (x1 + w1 < x2 || x2 + w2 < x1) return false;
  if (directUp) return !(y2 < y1 - h1 || y1 < y2 - h2);
  return !(y1 + h1 < y2 || y2 + h2 < y1);
}

}  // namespace quilmar::game
