// The limits on what a context draws: clip rectangle, figure clip, image clip and culling. The
// first two live in the stencil buffer.
#include <cmath>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/geometry/Size.h"
#include "framework/graphics/context/Internals.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/MaterialManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {

using graphics::RectangleF;

namespace {

constexpr int SCREEN_FALLBACK_SIZE = 1024;

// An edge that scaling left just short of a whole pixel still reaches it.
int ToPixel(float edge) { return ToInt(edge + 0.01f); }

}  // namespace

// The clip rectangle

void Graphics::StoreClip(float x, float y, float w, float h) {
  // Called just for its one-time log; the clip is stored even while clipping is off.
  CheckClip();
  clipRect_ = {x, y, w, h};
  // The far edges are rounded, not the width and height, so clips that share an edge meet without
  // a gap.
  clipRegion_ = {ToPixel(x), ToPixel(y), ToPixel(x + w), ToPixel(y + h)};
  // The clip rectangle is not part of the cache key, so cached batches would carry on under the
  // old one.
  renderCache_.Reset();
}

void Graphics::SetClip(float x, float y, float w, float h) {
  const RenderMatrixScope matrix(*this, x, y);
  const RectangleF r = GetTransRect(x, y, w, h);
  StoreClip(r.left, r.top, r.Width(), r.Height());
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  if (push) PushClip();
  const RenderMatrixScope matrix(*this, x, y);
  const RectangleF r = GetTransRect(x, y, width, height);
  // Narrows the current clip, where SetClip replaces it: 0 to 100 cut with 80 to 150 leaves 80 to
  // 100. Rectangles that do not meet give a size of 0, not a negative one.
  const float left = std::max(r.left, clipRect_[0]);
  const float top = std::max(r.top, clipRect_[1]);
  const float right = std::min(r.left + r.Width(), clipRect_[0] + clipRect_[2]);
  const float bottom = std::min(r.top + r.Height(), clipRect_[1] + clipRect_[3]);
  StoreClip(left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f));
}

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::PopClip() {
  // The saved rectangle is already transformed and goes back directly; SetClip would transform it
  // again. An empty stack leaves the clip alone.
  if (const auto r = clipStack_.Pop()) StoreClip((*r)[0], (*r)[1], (*r)[2], (*r)[3]);
}

void Graphics::ClearClip() {
  StoreClip(renderRect_[0], renderRect_[1], renderRect_[2], renderRect_[3]);
}

FixedArray<int, 4> Graphics::GetClip() const {
  FixedArray<int, 4> clip;
  std::ranges::transform(clipRect_, clip.begin(), ToInt);

  const platform::Gpu& screen = platform::Machine::Current().gpu();
  if (IApplication::screenLimit_) {
    const int margins = screen.ScreenWidth() - Canvas::GetInstance()->GetWidth();
    // Takes off the border on one side: a screen 1200 wide with a canvas of 1000 shifts x by 100.
    clip[0] = ToInt(clipRect_[0] - margins * 0.5f);
  }
  if (Config::Platform() == common::cfg::Platforms::x86 &&
      screen.ScreenHeight() > native::PivraPlugin::GetSteamScreenSize().Height) {
    const int margins = screen.ScreenHeight() - Canvas::GetInstance()->GetHeight();
    clip[1] = ToInt(clipRect_[1] - margins * 0.5f);
  }
  return clip;
}

bool Graphics::CheckClip() const {
  static bool clipWarning_ = false;
  // The exchange marks the warning as given, so it is logged at most once for all contexts
  // together.
  if (!clipEnable_ && !std::exchange(clipWarning_, true) && Config::PRINT) {
    util::Log::Info("クリップが無効です");
  }
  return clipEnable_;
}

bool Graphics::SetClipEnable(bool enable) {
  clipEnable_ = enable;
  // Marks the written clip as stale, since the switch decides whether WriteClipRegion touches the
  // stencil.
  isClipRegionGL = false;
  return true;
}

bool Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  if (const auto saved = clipEnableStack_.Pop()) SetClipEnable(*saved);
}

void Graphics::UpdateGUIGroup() {
  if (!setFigureClip_ && !useFigureClip_) guiGroupRect_ = clipRegion_;
}

// The stencil

void Graphics::WriteClipRegion() {
  // While a figure is being drawn or used, the stencil belongs to it and a rectangle must not
  // overwrite it.
  if (setFigureClip_ || useFigureClip_) return;
  clipRegionGL_ = clipRegion_;
  // Set even when clipping is off and nothing is written; SetClipEnable clears it again when the
  // switch changes.
  isClipRegionGL = true;
  if (!clipEnable_) return;

  if (!offscreen_ && (IsRenderGUIMode() || glRender_)) {
    // What has been batched belongs under the old clip. Drawn at once, a rectangle clips as a
    // scissor, and the stencil is left clear.
    if (glRender_) FlushMeshes();
    GLClear(true, false, true);
    graphics::Immediate::SetClipRectangle(platform::PixelRect{
        clipRegion_.left, clipRegion_.top, clipRegion_.Width(), clipRegion_.Height()});
  } else if (offscreen_ || glRender_) {
    // What has been batched belongs under the old clip.
    FlushMeshes();
    GLClear(true, false, true);
    {
      // The rectangle is drawn into the stencil as though it were a figure. The flag also makes a
      // nested call of this method return at once.
      setFigureClip_ = true;
      isFigureClipMask_ = false;
      Finally endFigure([&] { setFigureClip_ = false; });
      FillClipRect(clipRegion_.left, clipRegion_.top, clipRegion_.Width(), clipRegion_.Height());
    }
    // The rectangle has to reach the stencil before anything is drawn against it.
    FlushMeshes();
  }
}

void Graphics::DrawClipRegionNow(const char* logName) {
  const auto material = graphics::MaterialManager::GetInstance()->GetMaterial(
      *this, nullptr, /*alpha=*/1, /*clipRegion=*/true);
  // The region is already in transformed coordinates, hence no second transform.
  const Quad quad = GetTransRectGL(clipRegion_.left, clipRegion_.top, clipRegion_.Width(),
                                   clipRegion_.Height(), /*transform=*/false);
  graphics::Immediate::DrawQuad(*material, {{{quad[0]}, {quad[1]}, {quad[2]}, {quad[3]}}});
  CountDrawCall(logName);
}

void Graphics::FlushMeshes() {
  if (offscreen_) offscreen_->Flush();
  // Texts stay queued, and outside a GL bracket this does nothing. The reset below is then still
  // needed, because an offscreen may have flushed its batches.
  FlushGLRender(true);
  renderCache_.Reset();
}

// The figure clip

void Graphics::SetFigureClipBegin(bool clear) {
  // With clipping off the call has no effect, and neither has SetFigureClipEnd, so the pair stays
  // balanced.
  if (!CheckClip()) return;
  // Earlier batches must be drawn before the stencil they rely on is cleared.
  FlushMeshes();
  // From here the stencil holds a figure, which no rectangle stands for.
  if (!offscreen_) graphics::Immediate::SetClipRectangle(std::nullopt);
  setFigureClip_ = true;
  isFigureClipMask_ = false;
  GLClear(true, false, true);
  // Without `clear` the present clip rectangle goes in first, as the base of the figure.
  if (!clear) DrawClipRegionNow("* SetFigureClipBegin");
}

void Graphics::SetFigureClipMode(bool clip) {
  // Batches are not drawn in call order, and the stencil has no depth to put that right.
  if (setFigureClip_ && isFigureClipMask_ == clip) FlushMeshes();
  isFigureClipMask_ = !clip;
}

void Graphics::SetFigureClipEnd() {
  if (!CheckClip()) return;
  // The figure must be in the stencil before later drawing is tested against it.
  FlushMeshes();
  setFigureClip_ = false;
  useFigureClip_ = true;
  isFigureClipMask_ = false;
}

void Graphics::ClearFigureClip() {
  if (!CheckClip()) return;
  useFigureClip_ = false;
  // The figure replaced the rectangle in the stencil, so the rectangle has to be written again.
  isClipRegionGL = false;
  renderCache_.Reset();
}

// Image clip and culling

void Graphics::SetImageClip(float x, float y, float width, float height) {
  imageClip_ = {x, y, width, height};
}

// NaN stands for no image clip, as every ordinary number could be a real edge. GetImageClip tests
// the first value.
void Graphics::ClearImageClip() { imageClip_.Fill(std::numeric_limits<float>::quiet_NaN()); }

std::optional<FixedArray<float, 4>> Graphics::GetImageClip() const {
  if (std::isnan(imageClip_[0])) return std::nullopt;
  return imageClip_;
}

void Graphics::PushImageClip(float x, float y, float width, float height) {
  PushImageClip();
  SetImageClip(x, y, width, height);
}

void Graphics::SetCulling(float x, float y, float width, float height) {
  culling_ = type::RectF(x, y, width, height);
}

void Graphics::PushCulling(float x, float y, float width, float height) {
  PushCulling();
  SetCulling(x, y, width, height);
}

// The render rectangle

void Graphics::SetRenderArea(const FixedArray<int, 4>& area) {
  renderRect_ = area;
  SetOrigin(0, 0);
  // Must come after renderRect_ is stored, because it resets the clip to that rectangle.
  ClearClip();
}

void Graphics::SetRenderRect(float x, float y, float w, float h) {
  // scale_ is a percentage: at 150, a value of 40 becomes 60.
  const auto scaled = [&](float value) { return ToPixel(scale_ * value / 100); };
  SetRenderArea({scaled(x), scaled(y), scaled(w), scaled(h)});
}

void Graphics::ClearRenderRect() { SetRenderArea({0, 0, width_, height_}); }

void Graphics::Screen(int w, int h) {
  const int targetWidth = render_ ? render_->Width() : SCREEN_FALLBACK_SIZE;
  const int targetHeight = render_ ? render_->Height() : SCREEN_FALLBACK_SIZE;

  worldMatrix_.Reset();
  UpdateScreenMatrix();
  SetRenderMode(OP_ADD, 128, 127);
  SetColor(BLACK);
  // The fill comes before SetRenderRect, which narrows the clip to the centred area. At a scale of
  // 100, a width of 800 in a target of 1024 starts at x = 112.
  FillRect(0, 0, targetWidth, targetHeight);
  SetRenderMode();
  SetRenderRect((targetWidth - w) / 2, (targetHeight - h) / 2, w, h);
}

}  // namespace pivra::morla::ui
