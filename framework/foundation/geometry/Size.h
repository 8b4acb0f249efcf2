#pragma once

#include "framework/foundation/geometry/Shape.h"

namespace pivra::morla::type {

// A width and a height.
template <class Self, class T>
class BasicSize : public Shape<Self> {
 public:
  constexpr BasicSize() = default;
  constexpr BasicSize(T width, T height, bool empty = false)
      : Shape<Self>(empty), Width(width), Height(height) {}

  constexpr void Set(T width, T height) { Fields(*this) = std::tuple(width, height); }

  String ToString() const {
    return fields::Describe(this->empty_,
                            {{"Width", String::Of(Width)}, {"Height", String::Of(Height)}});
  }
  static constexpr auto Fields(auto& size) { return std::tie(size.Width, size.Height); }

  T Width = 0;
  T Height = 0;
};

class Size : public BasicSize<Size, int> {
 public:
  static const Size Null;

  using BasicSize::BasicSize;
  constexpr int GetHashCode() const { return Width + Height; }
};

class SizeF : public BasicSize<SizeF, float> {
 public:
  using BasicSize::BasicSize;
  constexpr SizeF(const Size& size) : BasicSize(size.Width, size.Height, size.empty_) {}
  constexpr int GetHashCode() const { return ToInt(Width * 10 + Height * 10); }
};

inline constexpr Size Size::Null{0, 0, true};

}  // namespace pivra::morla::type
