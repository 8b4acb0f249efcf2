#include "platform/LabelRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/Machine.h"

namespace platform {

LabelRenderer& LabelRenderer::Current() {
  static std::unique_ptr<LabelRenderer> current;
  Machine& machine = Machine::Current();
  if (!current || !machine.gpu().Owns(*current->atlas_))
    current = std::make_unique<LabelRenderer>(machine.gpu(), machine.fonts());
  return *current;
}

LabelRenderer::LabelRenderer(Gpu& gpu, Fonts& fonts, int atlasSize)
    : gpu_(gpu), fonts_(fonts), largest_(std::max(std::min(atlasSize, gpu.MaxTextureSize()), 1)) {
  const int side = std::max(largest_ / 2, 1);
  atlas_ = gpu.CreateTexture(side, side);
}

void LabelRenderer::Add(const Label& label) {
  if (observer) observer(label);
  if (label.size < 1 || label.color.a <= 0) return;
  if (label.scissor != scissor_) {
    Flush();
    scissor_ = label.scissor;
  }

  Typeface& typeface = label.typeface ? *label.typeface : fonts_.BuiltIn();
  glyphs_.clear();
  typeface.Shape(label.text, label.size, label.style, glyphs_);
  // Quads sit on whole pixels to stay sharp, and a glyph is drawn a fraction of a pixel on within
  // its quad to keep the font's spacing. The corner is rounded on its own, so that the letters of a
  // moving label keep their distances.
  const float x = std::round(label.x);
  const float y = std::round(label.y);
  for (const PlacedGlyph& placed : glyphs_) {
    const PenPixel pen = PenPixelOf(placed.x);
    const Slot slot = SlotFor(typeface, placed.glyph, label.size, pen.step);
    if (slot.area.width > 0)
      AddQuad(slot, x + static_cast<float>(pen.pixel), y + std::round(placed.y), label.color);
  }
}

void LabelRenderer::Flush() {
  if (vertices_.empty()) return;
  const auto& target = gpu_.BoundTarget();
  const int width = target ? target->width : gpu_.ScreenWidth();
  const int height = target ? target->height : gpu_.ScreenHeight();

  DrawCall call;
  call.state.shading = Shading::TintedTexture;
  call.matrix = Matrix4::Ortho(0, width, height, 0, -1, 1);
  call.texture = atlas_.get();
  call.scissor = scissor_;
  gpu_.Draw(call, Primitive::Triangles, vertices_);
  vertices_.clear();
}

LabelRenderer::Slot LabelRenderer::SlotFor(Typeface& typeface, GlyphId glyph, int size, int step) {
  const uint64_t key = static_cast<uint64_t>(size * PEN_STEPS + step) << 32 | glyph;
  if (auto known = slots_.find(key); known != slots_.end()) return known->second;

  const GlyphBitmap bitmap = typeface.Rasterize(glyph, size, step);
  if (std::max(bitmap.width, bitmap.height) > atlas_->width) StartOver();
  Slot slot{{}, bitmap.left, bitmap.top};
  if (!bitmap.coverage.empty() && std::max(bitmap.width, bitmap.height) <= atlas_->width) {
    std::vector<Rgba> pixels;
    pixels.reserve(bitmap.coverage.size());
    for (uint8_t coverage : bitmap.coverage) pixels.push_back({255, 255, 255, coverage});
    slot.area = Reserve(bitmap.width, bitmap.height);
    gpu_.WriteTexture(*atlas_, slot.area, pixels);
  }
  return slots_[key] = slot;
}

PixelRect LabelRenderer::Reserve(int width, int height) {
  if (shelf_.width + width > atlas_->width) shelf_ = {0, shelf_.y + shelf_.height, 0, 0};
  if (shelf_.y + height > atlas_->height) StartOver();
  const PixelRect area{shelf_.width, shelf_.y, width, height};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  return area;
}

// A first atlas that is full gives way to one of the largest size; one of that size is full mostly
// of sizes from before the window was resized, and starts over.
void LabelRenderer::StartOver() {
  // What is waiting still needs the glyphs where they are.
  Flush();
  slots_.clear();
  shelf_ = {};
  if (atlas_->width < largest_) atlas_ = gpu_.CreateTexture(largest_, largest_);
}

void LabelRenderer::AddQuad(const Slot& slot, float penX, float penY, Color color) {
  static constexpr Vector2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  const float texel = 1.0f / atlas_->width;
  for (const Vector2& corner : CORNERS) {
    const float dx = corner.x * slot.area.width;
    const float dy = corner.y * slot.area.height;
    vertices_.push_back({{penX + slot.left + dx, penY + slot.top + dy, 0},
                         {(slot.area.x + dx) * texel, (slot.area.y + dy) * texel},
                         color});
  }
}

}  // namespace platform
