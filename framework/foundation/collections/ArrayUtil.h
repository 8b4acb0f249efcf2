#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/collections/FastVector.h"
#include "framework/foundation/collections/JTool.h"
#include "framework/foundation/geometry/Rect.h"

namespace pivra::morla::util {

// Tools for arrays. A `List` is anything that keeps its elements side by side: an Array, a
// FixedArray, a VList or a std::vector. A `length` of -1 reaches to its end.
class ArrayUtil {
  template <class List>
  using ElementOf = typename std::remove_cvref_t<List>::value_type;
  template <class T>
  using Plain = std::type_identity_t<T>;

 public:
  // Negative when a sorts before b. Without one, elements keep their natural order.
  template <class T>
  using CompareMethod = std::function<int(const T& a, const T& b)>;
  template <class T, class TVal>
  using EqualsMethod = std::function<bool(const T& a, const TVal& b)>;
  // Exchanges two positions of the list in place of the sort, and with them any companion data.
  using ChangeMethod = std::function<void(int index1, int index2)>;
  // True for a cell that is empty.
  using CheckTrimMethod = std::function<bool(int x, int y)>;

  // A bubble sort: equal elements keep their order.
  template <class List>
  static void Sort(List&& ary, CompareMethod<ElementOf<List>> compare = nullptr,
                   const ChangeMethod& change = nullptr) {
    Sort(ary, 0, -1, std::move(compare), change);
  }
  template <class List>
  static void Sort(List&& ary, int index, int length,
                   CompareMethod<ElementOf<List>> compare = nullptr,
                   const ChangeMethod& change = nullptr) {
    const int last = LastOf(ary, index, length);
    if (last < index) return;
    const Span<ElementOf<List>> items(ary);
    if (!compare) compare = GetCompareMethod<ElementOf<List>>();
    for (int i = index; i < last; i++) {
      for (int j = last; j > i; j--) {
        if (compare(items[j - 1], items[j]) > 0) Exchange(items, j - 1, j, change);
      }
    }
  }

  // Not stable, but the order in which it leaves equal elements never varies.
  template <class List>
  static void QuickSort(List&& ary, CompareMethod<ElementOf<List>> compare = nullptr,
                        const ChangeMethod& change = nullptr) {
    QuickSort(ary, 0, -1, std::move(compare), change);
  }
  template <class List>
  static void QuickSort(List&& ary, int index, int length,
                        CompareMethod<ElementOf<List>> compare = nullptr,
                        const ChangeMethod& change = nullptr) {
    const int last = LastOf(ary, index, length);
    if (last < index) return;
    const Span<ElementOf<List>> items(ary);
    if (!compare) compare = GetCompareMethod<ElementOf<List>>();
    std::vector<std::pair<int, int>> pending{{index, last}};
    while (!pending.empty()) {
      const auto [left, right] = pending.back();
      pending.pop_back();
      const int split = Partition(items, left, right, compare, change);
      if (split <= left || split > right) continue;
      pending.emplace_back(split, right);
      pending.emplace_back(left, split - 1);
    }
  }

  // The first match of a scan from the front, or -1.
  template <class List>
  static int Search(const List& ary, const ElementOf<List>& key,
                    CompareMethod<ElementOf<List>> compare = nullptr) {
    return Search(ary, key, 0, -1, std::move(compare));
  }
  template <class List>
  static int Search(const List& ary, const ElementOf<List>& key, int index, int length,
                    CompareMethod<ElementOf<List>> compare = nullptr) {
    if (LastOf(ary, index, length) < index) return -1;
    if (!compare) compare = GetCompareMethod<ElementOf<List>>();
    return Search(ary, key, index, length,
                  [&](const auto& a, const auto& b) { return compare(a, b) == 0; });
  }
  template <class List, class TVal, class Test>
  requires std::same_as < std::invoke_result_t < Test, const ElementOf<List>
  &, const TVal& >, bool > static int Search(const List& ary, const TVal& key, Test equals) {
    return Search(ary, key, 0, -1, equals);
  }
  template <class List, class TVal, class Test>
  requires std::same_as < std::invoke_result_t < Test, const ElementOf<List>
  &, const TVal& >,
      bool >
          static int Search(const List& ary, const TVal& key, int index, int length, Test equals) {
    for (int i = index, last = LastOf(ary, index, length); i <= last; i++) {
      if (equals(Span<const ElementOf<List>>(ary)[i], key)) return i;
    }
    return -1;
  }

  template <class List>
  static void Shuffle(List&& ary) {
    const Span<ElementOf<List>> items(ary);
    Shuffle(items.Length(), [&](int i, int j) { std::swap(items[i], items[j]); });
  }

  // New arrays; the given one stays as it is. Except in Expand, absent gives absent.

  template <class T>
  static Array<T> Copy(const Array<T>& ary) {
    return ary.Clone();
  }
  template <class T>
  static Array<T> Expand(const Array<T>& ary, int newLength) {
    const Array<T> expanded(newLength);
    std::copy_n(ary.begin(), std::min(ary.Length(), newLength), expanded.begin());
    return expanded;
  }
  template <class T>
  static Array<T> Insert(const Array<T>& ary, int index, const Plain<T>& item) {
    if (!ary) return nullptr;
    checks::Range(index, 0, ary.Length());
    const Array<T> longer = Expand(ary, ary.Length() + 1);
    std::copy(ary.begin() + index, ary.end(), longer.begin() + index + 1);
    longer[index] = item;
    return longer;
  }
  template <class T>
  static Array<T> Add(const Array<T>& ary, const Plain<T>& item) {
    return Insert(ary, ary ? ary.Length() : 0, item);
  }
  template <class T>
  static Array<T> Remove(const Array<T>& ary, int index) {
    if (!ary) return nullptr;
    checks::Range(index, 1, ary.Length());
    const Array<T> shorter = Expand(ary, ary.Length() - 1);
    std::copy(ary.begin() + index + 1, ary.end(), shorter.begin() + index);
    return shorter;
  }
  template <class T>
  static T MakeArray(Span<const int> counts) {
    return java::util::JTool::MakeArray<T>(counts);
  }

  template <class List>
  static void Init(List&& ary, const ElementOf<List>& value) {
    std::ranges::fill(Span<ElementOf<List>>(ary), value);
  }
  template <class T>
  static bool Equals(const Array<T>& a, const Plain<Array<T>>& b) {
    return a == b || a.SameElements(b);
  }

  template <class List>
  static void Change(List&& list, int index1, int index2) {
    if constexpr (requires { list.elementData; }) {
      std::swap(list.elementData[index1], list.elementData[index2]);
    } else if constexpr (requires { list.SetElementAt(list.ElementAt(0), 0); }) {
      const auto first = list.ElementAt(index1);
      list.SetElementAt(list.ElementAt(index2), index1);
      list.SetElementAt(first, index2);
    } else {
      Exchange(Span<ElementOf<List>>(list), index1, index2, nullptr);
    }
  }

  // Of an empty array the highest is the smallest int, the lowest the largest, and the index -1.
  static int GetHigh(Span<const int> ary);
  static int GetLow(Span<const int> ary);
  static int GetHighIndex(Span<const int> ary) { return Search(ary, GetHigh(ary)); }
  static int GetLowIndex(Span<const int> ary) { return Search(ary, GetLow(ary)); }
  static Array<int> GetHighIndices(Span<const int> ary) { return IndicesOf(ary, GetHigh(ary)); }
  static Array<int> GetLowIndices(Span<const int> ary) { return IndicesOf(ary, GetLow(ary)); }

  // The smallest rectangle around the cells that are not empty; (-1, -1, 1, 1) without any.
  static type::Rect GetTrimArea(int width, int height, const CheckTrimMethod& method);

 private:
  static void Shuffle(int count, const ChangeMethod& change);
  static Array<int> IndicesOf(Span<const int> ary, int value);

  // The last position of a range; less than `index` when there is nothing to do.
  template <class List>
  static int LastOf(const List& ary, int index, int length) {
    if constexpr (std::is_convertible_v<std::nullptr_t, List>) {
      if (!ary) return index - 1;
    }
    return length == -1 ? static_cast<int>(std::size(ary)) - 1 : index + length - 1;
  }

  template <class T>
  static CompareMethod<T> GetCompareMethod() {
    if constexpr (std::totally_ordered<T>) {
      return [](const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; };
    } else {
      throw Exception("比較メソッドを指定してください。");
    }
  }

  template <class T>
  static void Exchange(Span<T> items, int index1, int index2, const ChangeMethod& change) {
    if (change) return change(index1, index2);
    std::swap(items[index1], items[index2]);
  }

  // Moves what is less than the pivot to the front, and returns where the rest begins. The pivot
  // is the greater of the first two different values; without any, nothing moves.
  template <class T>
  static int Partition(Span<T> items, int left, int right, const CompareMethod<T>& compare,
                       const ChangeMethod& change) {
    int different = left;
    int order = 0;
    while (order == 0) {
      if (++different > right) return left;
      order = compare(items[left], items[different]);
    }
    const T pivot = items[order < 0 ? different : left];
    int lo = left;
    for (int hi = right; lo <= hi; lo++, hi--) {
      while (lo <= right && compare(items[lo], pivot) < 0) lo++;
      while (hi >= left && compare(items[hi], pivot) >= 0) hi--;
      if (lo > hi) break;
      Exchange(items, lo, hi, change);
    }
    return lo;
  }
};

}  // namespace pivra::morla::util
