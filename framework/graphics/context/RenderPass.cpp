/*
 * Splits one drawing into passes that together give the context's operator and ratios.
 * GetRenderPass fills a shared array from the current render mode, or from the forced material.
 * For each pass the caller runs Begin or BeginShape, which push the pass's modes and return scaled
 * colours, then ChooseMaterial, which works from the context with those modes in force, and at
 * last End, which pops them. Push and pop go through the context's own stacks, so the calls must
 * pair up within a pass.
 */
#include "framework/graphics/context/RenderPass.h"

#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/MaterialManager.h"

namespace pivra::morla::ui {

void Graphics::RenderPass::Init(Graphics& g, const Ref<graphics::Material>& material,
                                Span<const Color> colors) {
  Init(g, OP_REPL, 255, 0, 255, 255, colors);
  // Set last, because the other Init clears it.
  Material = material;
}

void Graphics::RenderPass::Init(Graphics& g, int renderOperator, int renderSrcRatio,
                                int renderDstRatio, int colorRatio, int alphaRatio,
                                Span<const Color> colors) {
  g_ = &g;
  RenderOperator = renderOperator;
  RenderSrcRatio = renderSrcRatio;
  RenderDstRatio = renderDstRatio;
  colorRatio_ = colorRatio;
  alphaRatio_ = alphaRatio;
  Material = nullptr;
  opaqueTransOrder_ = ORDER_NONE;
  // Later code reads the first colour and divides by their number, so the list is never left
  // empty.
  if (colors.Length() == 0) colors = DefaultColors;
  Colors.assign(colors.begin(), colors.end());
}

void Graphics::RenderPass::PushState() {
  resultColors_ = Colors;
  pushBlendColor_ = false;
  if (Material) return;
  if (RenderOperator != KEEP_OPERATOR) {
    g_->PushRenderMode(RenderOperator, RenderSrcRatio, RenderDstRatio);
  }
  // The pass that only darkens the target has no colour to blend.
  pushBlendColor_ = RenderSrcRatio == 0 && RenderDstRatio < 255 && g_->blendMode_ == BLEND_COLOR;
  if (pushBlendColor_) g_->PushBlendMode(BLEND_NONE, 0);
}

Span<const Graphics::Color> Graphics::RenderPass::Begin() {
  PushState();
  return ScaleResult();
}

// Images get the blend colour from their material; shapes have it mixed in here.
Span<const Graphics::Color> Graphics::RenderPass::BeginShape() {
  PushState();
  // Tested after PushState, which turns this mode off for the darkening pass.
  if (g_->blendMode_ == BLEND_COLOR) {
    const Color& b = g_->blendColor_;
    for (Color& c : resultColors_) {
      c = {b.r * b.a + c.r * (1 - b.a), b.g * b.a + c.g * (1 - b.a), b.b * b.a + c.b * (1 - b.a),
           c.a};
    }
  }
  return ScaleResult();
}

Span<const Graphics::Color> Graphics::RenderPass::ScaleResult() {
  const Color light = g_->blendMode_ == BLEND_LIGHT ? g_->blendColor_ : Color::White();
  for (Color& c : resultColors_) {
    c = {c.r * colorRatio_ / 255 * light.r * light.a, c.g * colorRatio_ / 255 * light.g * light.a,
         c.b * colorRatio_ / 255 * light.b * light.a, c.a * alphaRatio_ / 255};
  }
  return resultColors_;
}

void Graphics::RenderPass::End() {
  if (std::exchange(pushBlendColor_, false)) g_->PopBlendMode();
  if (!Material && RenderOperator != KEEP_OPERATOR) g_->PopRenderMode();
}

Span<Graphics::RenderPass> Graphics::GetRenderPass(Ptr<Image> image, Span<const Color> colors) {
  // Shared by all contexts, so the returned span holds only until the next call.
  static FixedArray<RenderPass, RenderCache::MAX_PASSES> passes;
  if (renderForceMaterial_) {
    passes[0].Init(*this, renderForceMaterial_, colors);
    return {passes.data(), 1};
  }

  const int op = renderOperator_;
  const int src = renderSrcRatio_;
  const int dst = renderDstRatio_;
  int count = 0;
  if (renderIsReplace_ || setFigureClip_ || (op != OP_ADD && op != OP_SUB)) {
    passes[count++].Init(*this, RenderPass::KEEP_OPERATOR, 255, 255, src, 255, colors);
  } else if (src + dst == 255) {
    // With 100 and 155, one blend at an alpha of 100 / 255 serves both ratios.
    passes[count++].Init(*this, op, src, dst, 255, src, colors);
  } else {
    // With 200 and 100, the first pass only darkens the target, at alpha 155, and the second draws
    // the colours at alpha 200. A pass that would change nothing is left out.
    if (dst < 255) passes[count++].Init(*this, op, 0, dst, 255, 255 - dst, colors);
    if (src > 0) passes[count++].Init(*this, op, src, 255, 255, src, colors);
  }

  // In a batch, only the opaque pixels of an image may write depth.
  if (image && !IsRenderGUIMode() && image->GetAlphaType() == Image::ALPHATYPE_OPATRANS) {
    // The opaque halves of all passes come before the translucent ones: two passes become 0 and 1
    // opaque, 2 and 3 translucent. MAX_PASSES must therefore be at least four.
    for (int i = 0; i < count; i++) {
      passes[count + i].Copy(passes[i]);
      passes[i].opaqueTransOrder_ = RenderPass::ORDER_OPAQUE;
      passes[count + i].opaqueTransOrder_ = RenderPass::ORDER_TRANSLUCENT;
    }
    count *= 2;
  }
  return {passes.data(), count};
}

Ref<graphics::Material> Graphics::ChooseMaterial(const RenderPass& pass, Ptr<Image> image,
                                                 float alpha, Span<const Color> colors) {
  graphics::MaterialManager& materials = *graphics::MaterialManager::GetInstance();
  if (pass.Material) return materials.GetMaterial(*pass.Material, image);
  return materials.GetMaterial(*this, image, colors, /*clipRegion=*/false, pass.opaqueTransOrder_,
                               /*clearDepth=*/false, /*clearColor=*/false, alpha,
                               /*clearStencil=*/false);
}

}  // namespace pivra::morla::ui
