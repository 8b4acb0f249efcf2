/*
 * Stores the four margins of a box, in an int and a float form over one template, and sums them
 * into the size they take. Left, top, right, bottom is the order throughout. The int form becomes
 * float implicitly, and the other direction is explicit.
 */
#pragma once

#include "framework/foundation/geometry/Size.h"

namespace pivra::morla::type {

// The four inner margins of a box.
template <class Self, class T>
class BasicPadding : public Shape<Self> {
 public:
  constexpr BasicPadding() = default;
  constexpr explicit BasicPadding(T all) : BasicPadding(all, all, all, all) {}
  constexpr BasicPadding(T left, T top, T right, T bottom, bool empty = false)
      : Shape<Self>(empty), Left(left), Top(top), Right(right), Bottom(bottom) {}

  constexpr void Set(T all) { Set(all, all, all, all); }
  constexpr void Set(T left, T top, T right, T bottom) {
    // Fields returns a tuple of references, so this assignment writes into the members themselves.
    // The empty flag is not among them and keeps its value.
    Fields(*this) = std::tuple(left, top, right, bottom);
  }

  // The room that the margins take together.
  constexpr std::conditional_t<std::integral<T>, Size, SizeF> GetSize() const {
    // Margins of 4, 1, 6 and 2 take 10 across and 3 down. The result is a Size for whole numbers
    // and a SizeF otherwise.
    return {Left + Right, Top + Bottom};
  }

  String ToString() const {
    return fields::Describe(this->empty_, {{"Left", String::Of(Left)},
                                           {"Top", String::Of(Top)},
                                           {"Right", String::Of(Right)},
                                           {"Bottom", String::Of(Bottom)}});
  }
  // Set assigns through this tuple by position, so both must keep the same order.
  static constexpr auto Fields(auto& p) { return std::tie(p.Left, p.Top, p.Right, p.Bottom); }

  T Left = 0;
  T Top = 0;
  T Right = 0;
  T Bottom = 0;
};

class PaddingF;

class Padding : public BasicPadding<Padding, int> {
 public:
  static const Padding Null;

  using BasicPadding::BasicPadding;
  constexpr explicit Padding(const PaddingF& padding);
};

class PaddingF : public BasicPadding<PaddingF, float> {
 public:
  static const PaddingF Null;

  using BasicPadding::BasicPadding;
  constexpr PaddingF(const Padding& p) : BasicPadding(p.Left, p.Top, p.Right, p.Bottom, p.empty_) {}
};

inline constexpr Padding Padding::Null{0, 0, 0, 0, true};
inline constexpr PaddingF PaddingF::Null{0, 0, 0, 0, true};

// Converts each margin by itself, so GetSize of the result can be less than the converted GetSize
// of the source.
constexpr Padding::Padding(const PaddingF& p)
    : BasicPadding(ToInt(p.Left), ToInt(p.Top), ToInt(p.Right), ToInt(p.Bottom), p.empty_) {}

}  // namespace pivra::morla::type
