#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/graphics/geometry/Rectangle.h"

namespace pivra::morla::ui {

class Graphics;
class Matrix;
class Seb;

// A speech balloon around one line of text, its tail pointing down at a spot. Its owner may keep
// room on each side of the text and draw there through a callback.
class Balloon {
 public:
  static constexpr int COLOR_BLUE = static_cast<int>(0xFF0C45FB);
  static constexpr int COLOR_RED = static_cast<int>(0xFFFF3838);
  static constexpr int COLOR_BLACK = static_cast<int>(0xFF1E1E1E);
  static constexpr int COLOR_SHADOW = static_cast<int>(0xFFACACAC);
  enum class Colors {
    Blue = COLOR_BLUE,
    Red = COLOR_RED,
    Black = COLOR_BLACK,
    Shadow = COLOR_SHADOW
  };

  // Called with the top of the text and the two side spaces; the second kind also with Frame().
  // A balloon drawn into an image calls it later, when the image is shown: capture by value.
  using BalloonRender = std::function<void(Graphics& g, float y, const graphics::RectangleF& left,
                                           const graphics::RectangleF& right)>;
  using BalloonRender2 = std::function<void(Graphics& g, float y, const graphics::RectangleF& left,
                                            const graphics::RectangleF& right, int frame)>;

  Balloon(const String& text, int color);

  const String& Text() const { return text_; }
  void SetText(const String& text);  // translates it
  int TextColor() const { return textColor_; }
  void SetTextColor(int color) { textColor_ = color; }
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }
  // The nine slices and the tail; null draws no frame.
  const Ref<Seb>& GetSeb() const { return seb_; }
  void SetSeb(Ref<Seb> seb) { seb_ = std::move(seb); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  // When above 0, the font shrinks until the text is no wider.
  int WidthMax() const { return widthMax_.pixels; }
  void SetWidthMax(int width) { widthMax_.pixels = width; }
  // Counts the draws.
  int Frame() const { return frame_; }
  void SetFrame(int frame) { frame_ = frame; }
  void SetTail(bool show) { isTail_ = show; }
  void SetShadow(bool show, int color);

  // An area that the balloon must not cover.
  void AddMask(int x, int y, int width, int height);
  void SetClip(float x, float y, float width, float height);

  void SetSpace(int left, int right, int top, int bottom, std::nullptr_t = nullptr);
  void SetSpace(int left, int right, int top, int bottom, BalloonRender render);
  void SetSpace(int left, int right, int top, int bottom, BalloonRender2 render);
  // With a sprite on either side of the text.
  void SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                int bottom, std::nullptr_t = nullptr);
  void SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                int bottom, BalloonRender render);
  void SetSpace(Ref<Seb> leftSeb, int leftFrame, Ref<Seb> rightSeb, int rightFrame, int top,
                int bottom, BalloonRender2 render);

  // The tail points at x, y. `transform` leads from the space of clip, masks and borders to g's.
  void Draw(Graphics& g, float x, float y);
  void Draw(Graphics& g, float x, float y, const Matrix& transform);

  // Keeps all balloons within these edges; NaN leaves an edge open.
  static void SetBorder(float left, float right, float top, float bottom);

  // The template: an image of ready-made frames in the common widths.
  static void MakeTemplate();
  static bool HasTemplate();
  static void DrawTemplate(Graphics& g, float x, float y, int width, int height);
  // Tiles the area with the first sprite of a frame; -1 stands for the sprite's own size.
  static void DrawRepeat(Graphics& g, float x, float y, int width, int height, Seb& seb, int frame);

  static float ClampMin(float value, float min) { return value < min ? min : value; }
  static float ClampMax(float value, float max) { return value > max ? max : value; }
  static float Clamp(float value, float min, float max) {
    return ClampMax(ClampMin(value, min), max);
  }

  float scale2_ = 1;  // the scale at which the image that holds this balloon is being shown

 private:
  friend class BalloonPainter;

  struct SideSpace {
    int width = 0;
    Ref<Seb> seb;
    int frame = 0;
  };

  // A copy of a balloon starts without a limit.
  struct WidthLimit {
    WidthLimit() = default;
    WidthLimit(const WidthLimit&) {}
    WidthLimit& operator=(const WidthLimit&) = default;
    int pixels = 0;
  };

  void QueueOnImage(Graphics& g, float x, float y) const;

  String text_;
  int textColor_;
  float scale_ = 1;
  Ref<Seb> seb_;
  int fontSize_ = 9;
  WidthLimit widthMax_;
  int frame_ = 0;
  bool isTail_ = true;
  bool isShadow_ = true;
  int shadowColor_ = COLOR_SHADOW;
  SideSpace leftSpace_;
  SideSpace rightSpace_;
  int topSpace_ = 0;
  int bottomSpace_ = 0;
  BalloonRender render_;
  BalloonRender2 render2_;
  std::optional<graphics::RectangleF> clip_;
  std::vector<graphics::Rectangle> maskList_;
};

}  // namespace pivra::morla::ui
