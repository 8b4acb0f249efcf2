// Drawing a sprite set's frames as they are: plainly, anchored, and by depth groups.
#include <cmath>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"

namespace pivra::morla::ui {

using type::PointF;

namespace {

// Zero and negative numbers are usable depths, so the mark for "none given" is NaN. It is unequal
// even to itself and has to be tested with std::isnan.
constexpr float NO_DEPTH = std::numeric_limits<float>::quiet_NaN();

// False for a sprite that is drawn in the context's own mode.
bool PushSpriteBlend(Graphics& g, const Sprite& sprite) {
  const int blend = sprite.Blend();
  if (blend < Sprite::SPBLEND_ALPHA || blend > Sprite::SPBLEND_SUB) return false;

  int alpha = Graphics::GetColorElements(sprite.Color()).A;
  // A window that fades takes its blended sprites with it.
  if (g.renderOperator_ == Graphics::OP_REPL) alpha = g.renderSrcRatio_ * alpha / 255;
  // The two numbers weigh the sprite and what lies beneath it. Alpha blending at 128 uses 128 and
  // 127; adding and subtracting leave what lies beneath at its full 255. In a window fading at
  // 128, the same sprite drops to 128 * 128 / 255 = 64, against 191.
  g.PushRenderMode(blend == Sprite::SPBLEND_SUB ? Graphics::OP_SUB : Graphics::OP_ADD, alpha,
                   blend == Sprite::SPBLEND_ALPHA ? 255 - alpha : 255);
  return true;
}

void DrawShapeSprite(Graphics& g, float x, float y, const Sprite& sprite) {
  // The sprite's own alpha has already gone into the render mode. OR-ing with BLACK can change
  // nothing but the alpha bits, so the colour itself stays as it was.
  g.SetColor(sprite.Color() | Graphics::BLACK);
  switch (sprite.TexId()) {
    // A line's width and height lead from one end to the other and may be negative, which is why
    // the packed set keeps their sign.
    case Sprite::TEXID_LINE: return g.DrawLine(x, y, x + sprite.W(), y + sprite.H(), 1);
    case Sprite::TEXID_RECT: return g.DrawRect(x, y, sprite.W(), sprite.H());
    default: return g.FillRect(x, y, sprite.W(), sprite.H());
  }
}

// Null, whether there is no map or no entry for the id, sends the caller on to the regular image.
Ptr<Image> FindReplacement(Ptr<const Seb::ImageMap> customImages, int texId) {
  if (!customImages) return nullptr;
  const auto found = customImages->find(texId);
  return found == customImages->end() ? nullptr : found->second;
}

}  // namespace

// One sprite

void Seb::Draw(Graphics& g, float x, float y, const Images& img, const Sprite& sprite) {
  Draw(g, x, y, img, nullptr, sprite);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
               const Sprite& sprite) {
  // This must come before the first push, as nothing would undo one on this way out.
  if (!sprite.IsDrawn()) return;

  // Under a matrix the offset must be scaled and turned with the sprite.
  const bool underMatrix = g.CheckLocalMatrix();
  if (underMatrix) {
    g.PushMatrix(Matrix::Translate(offset_[0] + sprite.X(), offset_[1] + sprite.Y()));
  } else {
    x = x + offset_[0] + sprite.X();
    y = y + offset_[1] + sprite.Y();
  }
  const bool blends = PushSpriteBlend(g, sprite);
  // Gives 0 for no mirroring, 1 for U, 2 for V and 3 for both, which must agree with the Graphics
  // flip constants. Shapes are not mirrored.
  const int flip = sprite.TexId() < 0 ? 0 : sprite.ReverseU() + 2 * sprite.ReverseV();
  if (flip != Graphics::FLIP_NONE) g.SetFlipMode(flip);
  // Undoes the three changes in reverse order on each way out below, so that the next sprite
  // starts from the caller's state.
  Finally restore([&] {
    if (flip != Graphics::FLIP_NONE) g.SetFlipMode(Graphics::FLIP_NONE);
    if (blends) g.PopRenderMode();
    if (underMatrix) g.PopMatrix();
  });

  if (sprite.TexId() < 0) return DrawShapeSprite(g, x, y, sprite);
  Ptr<Image> image = FindReplacement(customImages, sprite.TexId());
  if (!image) image = GetImage(img, sprite.TexId());
  g.DrawImage(image, x, y, sprite.U(), sprite.V(), sprite.W(), sprite.H());
}

// Frames

void Seb::_draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
                int frame, int layer) {
  if (layer != ALL_LAYERS) return Draw(g, x, y, img, customImages, GetSprite(frame, layer));
  // Layers are drawn from 0 upward, so a later one covers those before it.
  for (int i = 0; i < GetLayersNum(); i++) Draw(g, x, y, img, customImages, GetSprite(frame, i));
}

void Seb::DrawWithPack(Graphics& g, float x, float y, int frame, int layer) {
  if (!Resource) return _draw(g, x, y, nullptr, nullptr, frame, layer);
  _draw(g, x, y, Resource->img, &Resource->CustomImages, frame, layer);
}

// The whole turns are counted on the result of GetRemoveFlipFrame but taken off the frame itself,
// so whatever that call strips is still in the result. With 30 frames, a plain 65 becomes 65 - 30
// * 2 = 5. maxFrame_ is the divisor and must not be zero.
int Seb::WrapFrame(int frame) const {
  return frame - maxFrame_ * Div(GetRemoveFlipFrame(frame), maxFrame_);
}

void Seb::Draw(Graphics& g, float x, float y) {
  PushThisFrameRender();
  DrawWithPack(g, x, y, currentFrame_, ALL_LAYERS);
}

void Seb::Draw(Graphics& g, float x, float y, int frame, int layer) {
  if (maxFrame_ > 0) DrawWithPack(g, x, y, WrapFrame(frame), layer);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, int layer) {
  Draw(g, x, y, img, nullptr, layer);
}

void Seb::Draw(Graphics& g, float x, float y, const Images& img, Ptr<const ImageMap> customImages,
               int layer) {
  PushThisFrameRender();
  _draw(g, x, y, img, customImages, currentFrame_, layer);
}

// Unlike the Draw that is given a frame, this passes the frame on without wrapping it.
void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img, int frame, int layer) {
  _draw(g, x, y, img, nullptr, frame, layer);
}

void Seb::DrawFrame(Graphics& g, float x, float y, const Images& img,
                    Ptr<const ImageMap> customImages, int frame, int layer) {
  _draw(g, x, y, img, customImages, frame, layer);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int anchor) {
  PushThisFrameRender();
  DrawAnchor(g, x, y, currentFrame_, ALL_LAYERS, anchor);
}

// The number of trailing integers picks the overload: two are frame and anchor, three are frame,
// layer and anchor.
void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int anchor) {
  DrawAnchor(g, x, y, frame, ALL_LAYERS, anchor);
}

void Seb::DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor) {
  if (maxFrame_ <= 0) return;
  frame = WrapFrame(frame);
  // The anchor is worked out about (0, 0) and kept apart from x and y, because Draw must put it
  // into the matrix when there is one. The offset is a member that all drawing of this set reads,
  // so it has to be cleared again afterwards.
  offset_ = GetAnchorPosition(0, 0, frame, anchor);
  Finally clearOffset([&] { ClearOffset(); });
  DrawWithPack(g, x, y, frame, layer);
}

// Depth groups

template <class DrawLayer>
void Seb::RenderGroups(Graphics& g, const PointF& pos, float depth, int frame,
                       DrawLayer drawLayer) {
  const DepthGroups groups = GetDepthInfo(WrapFrame(frame), 1);
  if (!groups) return;

  const bool hasDepth = !std::isnan(depth);
  // Shifts all groups alike, so that the position itself lands on the given depth. With a depth of
  // 100 where DepthMethod gives 80, the correction is 20, and a group whose own spot gives 85 is
  // drawn at 105.
  const float correction = hasDepth && DepthMethod ? depth - DepthMethod(pos.X, pos.Y) : 0;
  for (const Ref<DepthInfo>& group : groups) {
    // Without DepthMethod a group's depth is added to the given one, or to pos.Y if there is none:
    // 200 and 5 make 205.
    g.SetDepth(DepthMethod ? correction + DepthMethod(pos.X + group->x, pos.Y + group->y)
                           : (hasDepth ? depth : pos.Y) + group->depth);
    for (int layer = group->start; layer <= group->GetLast(); layer++) drawLayer(layer);
  }
}

void Seb::Render(Graphics& g, float x, float y, int frame) { Render(g, x, y, NO_DEPTH, frame); }

void Seb::Render(Graphics& g, float x, float y, float depth, int frame) {
  Render(g, PointF(x, y, 0), depth, frame);
}

void Seb::Render(Graphics& g, const PointF& pos, int frame) { Render(g, pos, NO_DEPTH, frame); }

void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame) {
  RenderLayer(g, pos, depth, frame, ALL_LAYERS);
}

// Draws one group. The given depth counts just where there is no DepthMethod, and must then be a
// real number, as NO_DEPTH is not replaced here.
void Seb::Render(Graphics& g, const PointF& pos, float depth, int frame,
                 const DepthInfo& depthInfo) {
  g.SetDepth(DepthMethod ? DepthMethod(pos.X + depthInfo.x, pos.Y + depthInfo.y)
                         : depthInfo.depth + depth);
  for (int layer = depthInfo.start; layer <= depthInfo.GetLast(); layer++) {
    Draw(g, pos.X, pos.Y - pos.H, frame, layer);
  }
}

void Seb::RenderLayer(Graphics& g, float x, float y, int frame, int layer) {
  RenderLayer(g, x, y, NO_DEPTH, frame, layer);
}

void Seb::RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer) {
  RenderLayer(g, PointF(x, y, 0), depth, frame, layer);
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, int frame, int layer) {
  RenderLayer(g, pos, NO_DEPTH, frame, layer);
}

void Seb::RenderLayer(Graphics& g, const PointF& pos, float depth, int frame, int layer) {
  // Height moves the drawing up the screen, while the depth is still taken from pos.Y on the
  // ground.
  const auto drawLayer = [&](int i) { Draw(g, pos.X, pos.Y - pos.H, frame, i); };
  if (layer == ALL_LAYERS) return RenderGroups(g, pos, depth, frame, drawLayer);
  // A single layer takes the plain depth: neither its group nor DepthMethod is consulted.
  g.SetDepth(std::isnan(depth) ? pos.Y : depth);
  drawLayer(layer);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int anchor) {
  RenderAnchor(g, PointF(x, y, 0), depth, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor) {
  RenderAnchor(g, x, y, depth, frame, ALL_LAYERS, anchor);
}

void Seb::RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer,
                       int anchor) {
  RenderAnchor(g, PointF(x, y, 0), depth, frame, layer, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor) {
  PushThisFrameRender();
  RenderAnchor(g, pos, depth, currentFrame_, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor) {
  RenderAnchor(g, pos, depth, frame, ALL_LAYERS, anchor);
}

void Seb::RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer,
                       int anchor) {
  const auto drawLayer = [&](int i) { DrawAnchor(g, pos.X, pos.Y - pos.H, frame, i, anchor); };
  if (layer == ALL_LAYERS) return RenderGroups(g, pos, depth, frame, drawLayer);
  // There is no fallback to pos.Y here, unlike in RenderLayer, so the caller must supply a depth.
  g.SetDepth(depth);
  drawLayer(layer);
}

}  // namespace pivra::morla::ui
