#include "game/town/GameUtil.h"

namespace quilmar::game {

namespace {

// The limits of a range map, which either range may run downwards; none when x is inside.
template <class T>
std::optional<T> Limit(T x, T c1min, T c1max, T c2min, T c2max) {
  if ((x < c1min && c1min < c1max) || (x > c1min && c1max < c1min)) return c2min;
  if ((c1min < c1max && x > c1max) || (c1max < c1min && x < c1max)) return c2max;
  return std::nullopt;
}

}  // namespace

int GameUtil::Random(int n) {
  const int value = random.NextInt();
  return n == 0 ? Abs(value) : Abs(value % n);
}

int GameUtil::GetAryRateIndex2(Span<const int> weights) {
  int sum = 0;
  for (const int weight : weights) sum += weight;
  if (weights.Length() == 0 || sum == 0) return 0;
  int a = Random(sum);
  for (int i = 0; i < weights.Length(); i++) {
    if (a < weights[i]) return i;
    a -= weights[i];
  }
  return 0;
}

int GameUtil::RateConvert(int x, int c1min, int c1max, int c2min, int c2max, bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1max == c1min) return c2min;
  return c2min + (c2max - c2min) * (x - c1min) / (c1max - c1min);
}

int64_t GameUtil::RateConvert(int64_t x, int64_t c1min, int64_t c1max, int64_t c2min, int64_t c2max,
                              bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1max == c1min) return c2min;
  return c2min + (c2max - c2min) * (x - c1min) / (c1max - c1min);
}

float GameUtil::RateConvert(float x, float c1min, float c1max, float c2min, float c2max,
                            bool ch_limit) {
  if (ch_limit) {
    if (const auto limit = Limit(x, c1min, c1max, c2min, c2max)) return *limit;
  }
  if (c1max == c1min) return c2min;
  return ((x - c1min) * (c2max - c2min)) / (c1max - c1min) + c2min;
}

int GameUtil::GetStringLength(const String& s) {
  int width = 0;
  for (const char16_t unit : s) {
    const bool narrow = (unit >= 32 && unit <= 126) || (unit >= 0xFF61 && unit <= 0xFF9F);
    width += narrow ? 1 : 2;
  }
  return width;
}

}  // namespace quilmar::game
