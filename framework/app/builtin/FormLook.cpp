/*
 * Draws the veil, window, title, strips and centred text that the built-in forms are made of, and
 * converts sizes to the logical units they are laid out in. ScreenOrigin and Scaled push state on
 * the graphics when constructed and pop it when destroyed, so the enclosing block decides how long
 * it holds.
 */
#include "framework/app/builtin/FormLook.h"

#include "framework/app/canvas/Pivralib.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::form::look {
namespace {

using R::Library::Pivralib;
using ui::Graphics;

constexpr int FRAME_WIDTH = 8;
constexpr int TITLE_LAYER = 9;

Extent ToLogical(float width, float height) {
  // The scale is a percentage: at 200, a width of 1280 becomes 640.
  const float scale = ui::IApplication::instance_->GetScaleRatio();
  return {width / scale * 100, height / scale * 100};
}

}  // namespace

Extent RenderExtent(const Graphics& g) {
  const auto rect = g.GetRenderRect();
  return ToLogical(rect[2], rect[3]);
}

Extent ScreenExtent() {
  const auto app = ui::IApplication::instance_;
  return ToLogical(app->GetWidth(), app->GetHeight());
}

ScreenOrigin::ScreenOrigin(Graphics& g) : g_(g) { g.PushOrigin(0, 0, false); }
ScreenOrigin::~ScreenOrigin() { g_.PopOrigin(); }

Scaled::Scaled(Graphics& g, float scale) : g_(g) {
  g.PushMatrix(ui::Matrix::ScaleTemporary(scale, scale));
}
Scaled::~Scaled() { g_.PopMatrix(); }

void DrawVeil(Graphics& g, Extent extent, int alpha) {
  g.SetColor(0, 0, 0, alpha);
  g.FillRect(0, 0, extent.width, extent.height);
}

void DrawWindow(Graphics& g, float x, float y, float width, float height) {
  const auto skin = Pivralib::Window();
  // The frame adds 8 on each side, so a window 200 wide covers 216, starting at x - 8. The title
  // bar is drawn second so that it lies over the skin.
  skin->DrawRectLayer(g, x - FRAME_WIDTH, y - FRAME_WIDTH, width + 2 * FRAME_WIDTH,
                      height + 2 * FRAME_WIDTH, 0, 0);
  skin->DrawHorizontalLayer(g, x, y, width, 0, TITLE_LAYER);
}

void DrawTitle(Graphics& g, const String& title, float centerX, float windowY) {
  g.SetColor(TITLE_COLOR);
  g.DrawString(title, centerX, windowY + 5, Graphics::ANCHOR_CENTER);
}

void DrawStrip(Graphics& g, float x, float y, float width, Strip strip) {
  // The enum's number is passed on as the sprite frame, so its values are tied to the order of the
  // sprite set.
  Pivralib::Window()->DrawHorizontalLayer(g, x, y, width, static_cast<int>(strip), 0);
}

void DrawStrip(Graphics& g, float x, float y, float width, bool highlighted) {
  DrawStrip(g, x, y, width, highlighted ? Strip::Highlighted : Strip::Normal);
}

void DrawCentred(Graphics& g, const String& text, float x, float y, float width, float height,
                 int color) {
  ui::TextLayout::Draw(g, text, x, y, width, height, color, LINE_SPACE,
                       Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
}

}  // namespace pivra::morla::form::look
