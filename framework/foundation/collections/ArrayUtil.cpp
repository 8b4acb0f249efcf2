/*
 * Finds extremes and their positions in int arrays, drives the random reordering behind the public
 * Shuffle, and measures the filled part of a cell grid. Shuffle and GetTrimArea hold no data and
 * reach it through their callbacks.
 */
#include "framework/foundation/collections/ArrayUtil.h"

#include <climits>

#include "framework/foundation/lang/JRandom.h"

namespace pivra::morla::util {
namespace {

// The first and the last of `count` lines that have content; -1 for both without any.
template <class HasContent>
std::pair<int, int> ContentBounds(int count, HasContent hasContent) {
  int first = 0;
  while (first < count && !hasContent(first)) first++;
  if (first >= count) return {-1, -1};
  int last = count - 1;
  while (last > first && !hasContent(last)) last--;
  return {first, last};
}

}  // namespace

int ArrayUtil::GetHigh(Span<const int> ary) {
  return ary.Length() == 0 ? INT_MIN : std::ranges::max(ary);
}

int ArrayUtil::GetLow(Span<const int> ary) {
  return ary.Length() == 0 ? INT_MAX : std::ranges::min(ary);
}

Array<int> ArrayUtil::IndicesOf(Span<const int> ary, int value) {
  std::vector<int> indices;
  for (int i = 0; i < ary.Length(); i++) {
    if (ary[i] == value) indices.push_back(i);
  }
  return Array<int>::CopyOf(indices);
}

void ArrayUtil::Shuffle(int count, const ChangeMethod& change) {
  java::util::JRandom random;
  // Each position in turn is exchanged with one drawn from the whole list, so it may meet itself;
  // a count of 0 draws nothing.
  for (int i = 0; i < count; i++) change(i, Abs(random.NextInt(count)));
}

type::Rect ArrayUtil::GetTrimArea(int width, int height, const CheckTrimMethod& method) {
  // A missing method matters only when there is a cell to ask about; with a width or height of 0
  // neither scan calls it.
  if (!method && width >= 1 && height >= 1) checks::ThrowNull();
  const auto [left, right] = ContentBounds(width, [&](int x) {
    for (int y = 0; y < height; y++) {
      if (!method(x, y)) return true;
    }
    return false;
  });
  const auto [top, bottom] = ContentBounds(height, [&](int y) {
    for (int x = 0; x < width; x++) {
      if (!method(x, y)) return true;
    }
    return false;
  });
  // Both ends are inclusive: content in columns 1 to 3 gives a width of 3 - 1 + 1 = 3.
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace pivra::morla::util
