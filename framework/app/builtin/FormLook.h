// The one look that the framework's own forms share.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/graphics/context/GraphicsBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::form::look {

inline constexpr int TITLE_COLOR = ui::GraphicsBase::GetColorOfRGB(250, 250, 225);
inline constexpr int TEXT_COLOR = ui::GraphicsBase::GetColorOfRGB(44, 21, 10);
inline constexpr int HIGHLIGHT_COLOR = ui::GraphicsBase::GetColorOfRGB(48, 181, 236);
inline constexpr int INK_COLOR = ui::GraphicsBase::GetColorOfRGB(30, 30, 30);

inline constexpr int LIGHT_VEIL = 128;
inline constexpr int DARK_VEIL = 192;
inline constexpr int LINE_SPACE = 6;
// A list's rows begin this far below the window's top.
inline constexpr int LIST_TOP = 24;
inline constexpr int ROW_H = 28;

// Frames of the window's sprite set.
enum class Strip { Normal = 1, Highlighted = 2, Current = 3 };

// In logical units.
struct Extent {
  float width, height;
};
Extent RenderExtent(const ui::Graphics& g);
Extent ScreenExtent();

// Drawing is in screen coordinates while one of these lives.
class ScreenOrigin {
 public:
  explicit ScreenOrigin(ui::Graphics& g);
  ScreenOrigin(const ScreenOrigin&) = delete;
  ScreenOrigin& operator=(const ScreenOrigin&) = delete;
  ~ScreenOrigin();

 private:
  ui::Graphics& g_;
};

// Scales what is drawn while it lives, around each drawing position.
class Scaled {
 public:
  Scaled(ui::Graphics& g, float scale);
  Scaled(const Scaled&) = delete;
  Scaled& operator=(const Scaled&) = delete;
  ~Scaled();

 private:
  ui::Graphics& g_;
};

constexpr int LabelColor(bool highlighted) { return highlighted ? HIGHLIGHT_COLOR : TEXT_COLOR; }

void DrawVeil(ui::Graphics& g, Extent extent, int alpha);
// The frame lies around the rectangle, and the title bar along its top.
void DrawWindow(ui::Graphics& g, float x, float y, float width, float height);
void DrawTitle(ui::Graphics& g, const String& title, float centerX, float windowY);
void DrawStrip(ui::Graphics& g, float x, float y, float width, Strip strip);
void DrawStrip(ui::Graphics& g, float x, float y, float width, bool highlighted);
// Marked-up text in the middle of a box.
void DrawCentred(ui::Graphics& g, const String& text, float x, float y, float width, float height,
                 int color);

}  // namespace pivra::morla::form::look
