#pragma once

#include <optional>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Another size and place for one drawn string outside Japanese, written as "font,x,y,anchor".
// An empty part keeps its value; x and y may start with an operator, as in "10,+2.5,*1.5".
class TextFormat {
 public:
  static constexpr int KEEP = -1;

  explicit TextFormat(const String& format = nullptr) { Init(format); }
  // For use in place: g.DrawString(TextFormat::Create("10"), text, x, y).
  static Ref<TextFormat> Create(const String& format) { return MakeRef<TextFormat>(format); }

  void Init(const String& format);

  int GetFont() const { return font_; }
  float GetX(float x) const { return GetXY(x, x_); }
  float GetY(float y) const { return GetXY(y, y_); }
  int GetAnchor(int anchor) const;

  int font_ = KEEP;
  int anchor_ = KEEP;

 private:
  struct Rule {
    char16_t operation;  // one of + - * /, or = for an absolute value
    int tenths;
  };

  static Rule ReadRule(const String& part);
  static float GetXY(float basis, const std::optional<Rule>& rule);

  std::optional<Rule> x_;
  std::optional<Rule> y_;
};

}  // namespace pivra::morla::ui
