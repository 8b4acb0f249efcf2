/*
 * Draws numbers and shuffled tables from the shared random_, and works out ratios in integer
 * arithmetic. The floating-point ratios truncate their inputs and pass them to the whole-number
 * forms.
 */
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

int Lib::Random(int range) {
  if (range == 0) return 0;
  // The remainder can be negative, as the draw can; Abs folds it into an index.
  return Abs(Mod(random_.NextInt(), range));
}

int Lib::GetRand(int range) {
  if (range == 0) return random_.NextInt();
  if (range == -1) return 0;
  return Mod(random_.NextInt(), range);
}

int Lib::GetRand(int range1, int range2) {
  if (range1 == range2) return range1;
  const int lo = std::min(range1, range2);
  const int hi = std::max(range1, range2);
  return lo + GetRand(Abs(hi - lo) + 1);
}

Array<int> Lib::GetRandTable(int min, int max) {
  // Equal bounds still give one entry, although the larger bound is otherwise left out: 3 and 7
  // give 3 to 6.
  if (min == max) return Array<int>{min};
  const int lo = std::min(min, max);
  const int hi = std::max(min, max);
  Array<int> table(hi - lo);
  for (int i = 0; i < table.Length(); i++) table[i] = lo + i;
  // Swapping keeps each number in the table exactly once.
  for (int i = 0; i < table.Length(); i++) ArrayChange(table, i, Random(table.Length()));
  return table;
}

int Lib::GetRatioWhole(int64_t now, int64_t max) {
  // Also keeps a zero max out of the division.
  if (now < 1 || max < 1) return 0;
  return static_cast<int>(std::min<int64_t>(now * 100 / max, 100));
}

int Lib::GetRatioReal(double now, double max) { return GetRatioWhole(ToLong(now), ToLong(max)); }

int Lib::GetRatioWhole(int64_t now, int64_t max, int range) {
  if (now < 1 || max < 1 || range < 1) return 0;
  const int v = static_cast<int>(now * range / max);
  // Only capped at the range: the value below it is kept as it is.
  return std::clamp(v, 0, range);
}

int Lib::GetRatioReal(double now, double max, int range) {
  if (range <= 0) return 0;
  const int64_t n = ToLong(now);
  const int64_t m = ToLong(max);
  if (n <= 0 || m <= 0) return 0;
  return GetRatioWhole(n, m, range);
}

int Lib::GetRatioValue(int value, int minRatio, int maxRatio) {
  const int r = GetRand(minRatio, maxRatio);
  const int p = value * r;
  // These products would divide to 0, so the result becomes 1 with the value's sign: 5 at 10
  // percent is 50 and gives 1.
  if (value != 0 && p >= -99 && p <= 99) return value > 0 ? 1 : -1;
  return p / 100;
}

void Lib::ArrayChange(const Array<int>& list, int index1, int index2) {
  std::swap(list[index1], list[index2]);
}

}  // namespace quilmar::ext::util
