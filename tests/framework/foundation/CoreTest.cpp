/*
 * Pins down the rules of the base types: checked indexing, arithmetic with a result for awkward
 * arguments, counted references, UTF-16 strings and growing vectors. Each test builds its own
 * values, so the tests can run in any order. Null and empty are kept apart throughout: a
 * default-built Array, Ref or String throws on use where an empty one answers. The Vector tests
 * rely on copies being handles to the same elements.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/foundation/Core.h"

namespace {

// Polymorphic, so a Champion held by a Ref to Wrestler is destroyed through its base.
struct Wrestler : Shareable {
  virtual ~Wrestler() = default;
  int hp = 10;
};
struct Champion : Wrestler {};

TEST(Core, BadAccessThrows) {
  const Array<int> three(3);
  constexpr FixedArray table{1, 2, 3};
  EXPECT_THROW(three[3], IndexOutOfRangeException);
  EXPECT_THROW(table[-1], IndexOutOfRangeException);
  // 2 + INT_MAX overflows an int, so the bounds check must refuse this range without trusting that
  // sum.
  EXPECT_THROW(Span<const int>(table).Slice(2, INT_MAX), ArgumentOutOfRangeException);
  EXPECT_THROW(Array<int>(-1), ArgumentOutOfRangeException);
  EXPECT_THROW(Array<int>().Length(), NullReferenceException);
  EXPECT_THROW(Ref<Wrestler>()->hp++, NullReferenceException);
  EXPECT_THROW(Ptr<Wrestler>()->hp++, NullReferenceException);
  EXPECT_THROW(String().Length(), NullReferenceException);
  EXPECT_THROW(String("abc").Substring(2, 2), ArgumentOutOfRangeException);
  EXPECT_THROW(Vector<int>(nullptr).Size(), NullReferenceException);
}

TEST(Core, ArithmeticIsDefinedEverywhere) {
  EXPECT_EQ(Div(7, 0), 0);
  // The remainder by zero is the dividend, which fits the quotient of 0 above: 0 * 0 + 7 = 7.
  EXPECT_EQ(Mod(7, 0), 7);
  EXPECT_EQ(Div(-7, 2), -3);
  // The true quotient, 2147483648, does not fit an int, so it wraps back to INT_MIN.
  EXPECT_EQ(Div(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(Mod(INT_MIN, -1), 0);
  EXPECT_EQ(ToInt(-2.9f), -2);
  for (const double unfit : {HUGE_VAL, -HUGE_VAL, std::nan(""), 2147483648.0}) {
    EXPECT_EQ(ToInt(unfit), INT_MIN);
  }
}

TEST(Core, RefsShareAndWeakLinksLapse) {
  Ref<Wrestler> owner = MakeRef<Champion>();
  const Ptr<Wrestler> pointer = owner;
  const Weak<Wrestler> link = owner;
  // A second strong reference: the object outlives owner = nullptr and goes when this one is
  // cleared too. The Ptr named pointer is still in scope then and does not keep it alive.
  Ref<Champion> second = RefTo(pointer.As<Champion>());
  EXPECT_TRUE(pointer == second && owner == pointer && owner == second && pointer != nullptr);
  owner = nullptr;
  EXPECT_TRUE(link.Lock());
  second = nullptr;
  EXPECT_TRUE(link.Lock() == nullptr);
}

TEST(Core, AnErrorInCleanUpDoesNotHideTheFirstError) {
  const auto fail = [] {
    // This runs while the FormatException is unwinding. An exception leaving a destructor at that
    // moment would end the program, so the IOException has to be swallowed.
    Finally cleanUp([] { throw IOException(); });
    throw FormatException();
  };
  EXPECT_THROW(fail(), FormatException);
}

TEST(String, CountsUtf16AndTellsAbsentFromEmpty) {
  const String text = "ﾘﾝｸﾞ🏆";
  // Four half-width characters take one unit each and the trophy a surrogate pair: 4 + 2 = 6.
  EXPECT_EQ(text.Length(), 6);
  EXPECT_EQ(text.Utf8(), "ﾘﾝｸﾞ🏆");
  // Unit 4 is the first half of the pair. Alone it has no UTF-8 form and becomes U+FFFD.
  EXPECT_EQ(text.Substring(4, 1).Utf8(), "\uFFFD");
  EXPECT_EQ(String("a\xFFz"), "a\uFFFDz");
  EXPECT_NE(String(), String(""));
  EXPECT_EQ(String() + 12 + u'x' + "y", "12xy");
  EXPECT_EQ(String("a,,b,").Split(u',').Length(), 4);
  // Trim also takes the ideographic space U+3000, and Replace does not search the text it has just
  // put in.
  EXPECT_EQ(String("\u3000aXa ").Trim().Replace("a", "aa"), "aaXaa");
}

TEST(Vector, GrowsByDoublingAndKeepsOrder) {
  Vector<int> numbers;
  EXPECT_EQ(numbers.LastElement(), 0);
  for (int i = 0; i < 5; i++) numbers.AddElement(i * 10);
  EXPECT_EQ(numbers.Capacity(), 8);
  // From 0 10 20 30 40 this makes 0 5 10 20 30 40. Remove then takes an index and RemoveElement a
  // value, leaving 5 10 20 40, and SetSize fills the fifth place with 0.
  numbers.Add(1, 5);
  numbers.Remove(0);
  EXPECT_TRUE(numbers.RemoveElement(30));
  numbers.SetSize(5);
  EXPECT_TRUE(numbers.ToArray().SameElements({5, 10, 20, 40, 0}));
  // A start equal to the size is allowed and finds nothing; one more is out of range.
  EXPECT_EQ(numbers.IndexOf(5, 5), -1);
  EXPECT_THROW(numbers.IndexOf(5, 6), IndexOutOfRangeException);
  // The refused call still empties the vector, as the last check shows.
  EXPECT_THROW(numbers.SetSize(-1), IndexOutOfRangeException);
  EXPECT_TRUE(numbers.IsEmpty());
}

TEST(Vector, AnUntypedViewSharesTheElements) {
  const Ref<Wrestler> first = MakeRef<Wrestler>();
  const Vector<Ref<Wrestler>> roster{first};
  // The view has no element type at compile time but keeps the one of roster at run time, so
  // adding an int is refused below.
  const Vector<> view = roster;
  view.AddElement(nullptr);
  EXPECT_EQ(roster.IndexOf(nullptr), 1);
  EXPECT_TRUE(roster.Contains(first.get()) && view.Contains(first));
  EXPECT_TRUE(view == roster && view.As<Ref<Wrestler>>() == roster);
  EXPECT_THROW(view.AddElement(3), InvalidCastException);
  EXPECT_THROW(view.As<int>(), InvalidCastException);
}

TEST(Vector, AChangeEndsAWalk) {
  const Vector<String> names{"a", "b"};
  const auto walk = [&] {
    // The first pass stores "a" over itself. Neither size nor content changes, yet it counts as a
    // change and ends the walk.
    for (const String& name : names) names.SetElementAt(name, 0);
  };
  EXPECT_THROW(walk(), InvalidOperationException);
}

}  // namespace
