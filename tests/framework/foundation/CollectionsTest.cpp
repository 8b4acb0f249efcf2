/*
 * Pins down the exact results of the foundation's sorts, spatial map, enum-indexed array and route
 * finder, including the order of ties, the reported cost and what happens at the bounds. Each test
 * builds its own small data and works without the others. An Array behaves as a handle here: the
 * sorts reorder the elements of arrays declared const, so data needed twice is built twice.
 */
#include <gtest/gtest.h>

#include "framework/foundation/collections/ArrayUtil.h"
#include "framework/foundation/collections/BspMap.h"
#include "framework/foundation/collections/EnumArray.h"
#include "framework/foundation/geometry/Dir.h"
#include "framework/foundation/math/PassFinder.h"

using pivra::morla::graph::PassFinder;
using pivra::morla::type::Dir;
using pivra::morla::type::Location;
using pivra::morla::type::RectF;
using pivra::morla::util::ArrayUtil;

namespace {

struct Card {
  int key;
  char name;
  bool operator==(const Card&) const = default;
};

std::string Names(const Array<Card>& cards) {
  std::string names;
  for (const Card& card : cards) names += card.name;
  return names;
}

// The names stay out of the comparison, so cards with equal keys tie and their letters show where
// each one went.
const ArrayUtil::CompareMethod<Card> BY_KEY = [](const Card& a, const Card& b) {
  return (a.key > b.key) - (a.key < b.key);
};

TEST(ArrayUtil, SortsKeepTheirOwnOrderOfTies) {
  const auto deck = [] {
    return Array<Card>{{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {3, 'f'}, {2, 'g'}};
  };
  const Array<Card> bubbled = deck();
  ArrayUtil::Sort(bubbled, BY_KEY);
  EXPECT_EQ(Names(bubbled), "bedgacf");  // stable
  const Array<Card> quick = deck();
  ArrayUtil::QuickSort(quick, BY_KEY);
  // Unstable, yet fixed: the key 3 cards went in as a, c, f and come out as c, f, a. Another pivot
  // or swap order would change this string.
  EXPECT_EQ(Names(quick), "ebgdcfa");

  const Array<int> part{9, 8, 7, 6, 5};
  // A last argument of -1 means up to the end, so 7, 6, 5 from index 2 on are sorted and 9, 8
  // stay.
  ArrayUtil::Sort(part, 2, -1);
  EXPECT_TRUE(part.SameElements({9, 8, 5, 6, 7}));
  ArrayUtil::QuickSort(Array<int>(), 0, -1);
  EXPECT_THROW(ArrayUtil::Sort(part, 3, 5), IndexOutOfRangeException);
}

TEST(ArrayUtil, AChangeCallbackMovesCompanionData) {
  const Array<int> keys{3, 1, 2};
  const Array<char> names{'c', 'a', 'b'};
  // The callback does the swapping itself, in both arrays, so each name follows its key.
  ArrayUtil::QuickSort(keys, nullptr, [&](int i, int j) {
    std::swap(keys[i], keys[j]);
    std::swap(names[i], names[j]);
  });
  EXPECT_TRUE(keys.SameElements({1, 2, 3}));
  EXPECT_TRUE(names.SameElements({'a', 'b', 'c'}));
}

// A wrestler standing on the plane.
struct Standee : jvq::bsp::IBspObject, Shareable {
  explicit Standee(RectF where) : rect(where) {}
  bool GetBspRect(RectF& out) override {
    out = rect;
    return true;
  }
  Ref<jvq::bsp::BspKey> GetBspKey() override { return key; }
  void SetBspKey(const Ref<jvq::bsp::BspKey>& k) override { key = k; }
  RectF rect;
  Ref<jvq::bsp::BspKey> key;
};

TEST(BspMap, AnObjectRemovedAndUpdatedComesBackWhole) {
  jvq::bsp::BspMap<Standee> map(10, 10);
  const auto a = MakeRef<Standee>(RectF{-15, 5, 30, 10});
  const auto b = MakeRef<Standee>(RectF{40, 40, 5, 5});
  map.Add(a);
  map.Add(b);
  EXPECT_EQ(map.GetRange(0, 0, 10, 10).Length(), 1);
  map.Remove(a);
  EXPECT_FALSE(a->key);
  EXPECT_EQ(map.GetRange(-20, 0, 100, 100).Length(), 1);
  // The object moves while it is out of the map; Update then has to put it in at the new place,
  // with nothing left at the old one.
  a->rect = {41, 41, 2, 2};
  map.Update(a);
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.GetRange(40, 40, 1, 1).Length(), 2);
  EXPECT_EQ(map.GetRange(0, 0, 10, 10).Length(), 0);
}

enum class Stat { Power, Speed, Last = Speed };

TEST(EnumArray, ACloneKeepsTheLengthItCopies) {
  // Four elements against the two values of Stat: the clone must take its length from the array,
  // not from the enum.
  const Array<int> adopted{1, 2, 3, 4};
  const pivra::morla::util::EnumInts<Stat> stats(&adopted);
  const auto copy = stats.Clone();
  EXPECT_EQ(copy.Length(), 4);
  EXPECT_EQ(copy[3], 4);
  EXPECT_NE(copy.SyncRoot(), adopted);
  EXPECT_EQ(pivra::morla::util::EnumInts<Stat>()[Stat::Speed], 0);
  EXPECT_THROW(pivra::morla::util::EnumInts<Stat>()[2], IndexOutOfRangeException);
}

Array<Array<int>> Grid(int width, int height, int cost = 1) {
  Array<Array<int>> grid(height);
  for (int y = 0; y < height; y++) {
    grid[y] = Array<int>(width);
    grid[y].Fill(cost);
  }
  return grid;
}

TEST(PassFinder, FindsTheCheapestRoute) {
  PassFinder finder;
  int cost = 0;
  finder.Init(Grid(3, 3));
  const auto straight = finder.Search(0, 0, 2, 0, -1, &cost);
  ASSERT_TRUE(straight);
  EXPECT_TRUE(straight.SameElements({Location(0, 0), Location(1, 0), Location(2, 0)}));
  EXPECT_EQ(cost, 3);

  finder.Init(Grid(2, 2));
  // Two routes are equally short, and the starting direction decides between them: DOWN goes by
  // (0, 1), RIGHT by (1, 0).
  EXPECT_EQ(finder.Search(0, 0, 1, 1, Dir::DOWN, &cost)[1], Location(0, 1));
  EXPECT_EQ(cost, 4);
  EXPECT_EQ(finder.Search(0, 0, 1, 1, Dir::RIGHT)[1], Location(1, 0));
  EXPECT_EQ(finder.Search(1, 1, 1, 1, -1, &cost).Length(), 1);
  EXPECT_EQ(cost, 0);

  Array<Array<int>> walled = Grid(3, 3);
  // A cost of -1 blocks a cell; the whole middle column is shut, so no way round remains.
  walled[0][1] = walled[1][1] = walled[2][1] = -1;
  finder.Init(walled);
  EXPECT_FALSE(finder.Search(0, 0, 2, 2, -1, &cost));
  EXPECT_EQ(cost, -1);
}

TEST(PassFinder, ALargeSearchLosesNoQueuedCell) {
  // Some 400 cells wait in the open list at once, more than a ring of 256 would hold.
  PassFinder finder;
  finder.Init(Grid(200, 200));
  const auto route = finder.Search(0, 0, 199, 199);
  ASSERT_TRUE(route);
  // 199 steps across and 199 down, plus the starting cell.
  EXPECT_EQ(route.Length(), 399);
  EXPECT_EQ(route[398], Location(199, 199));
}

}  // namespace
