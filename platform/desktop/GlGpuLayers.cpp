// The layers of the screen at a pixel a block, into which the GPU draws what is no finer than the
// blocks, to scale it up once.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/desktop/GlGpuInternals.h"

namespace platform::gl {
namespace {

// corners. `texture` is the one sampled, if any. `bounds` grows by the pixels that it may light.
bool FitsBlocks(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                std::span<const uint32_t> indices, int width, int height, const Blocks& blocks,
                const GpuTexture* texture, PixelBounds& bounds) {
  if (primitive != Primitive::Triangles || blocks.side < 2) return false;
  if (texture && texture->linear) return false;
  const auto& m = call.matrix.m;
  if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return false;
  const size_t count = indices.empty() ? vertices.size() : indices.size();
  if (count % 3 != 0) return false;

  constexpr float SLACK = 1.0f / 64;
  // Pictures are drawn a little beyond their edges, and their texels read a little short of them,
  // so that a texel is a whole number of blocks only within this much of a block over a picture.
  constexpr float DRIFT = 0.75f;
  const float side = float(blocks.side);
  const float texelsWide = texture ? float(texture->width) : 0;
  const float texelsHigh = texture ? float(texture->height) : 0;
  // Texels of `texelsAPixel` a pixel, `texels` of them: each a whole number of blocks, nearly.
  const auto wholeBlocks = [&](float texelsAPixel, float texels) {
    const float blocksATexel = 1 / (std::abs(texelsAPixel) * side);
    const float whole = std::round(blocksATexel);
    return whole >= 1 && std::abs(blocksATexel - whole) * texels <= DRIFT;
  };
  const auto onCorner = [&](float pixels, int origin) {
    const float along = (pixels - float(origin)) / side;
    return std::abs(along - std::round(along)) < SLACK;
  };
  const auto tiny = [](float value) { return std::abs(value) < 1e-5f; };
  const auto extent = [](const float(&values)[3]) {
    return std::max({values[0], values[1], values[2]}) -
           std::min({values[0], values[1], values[2]});
  };

  for (size_t i = 0; i < count; i += 3) {
    float x[3], y[3], s[3], t[3];
    for (size_t k = 0; k < 3; k++) {
      const size_t index = indices.empty() ? i + k : indices[i + k];
      if (index >= vertices.size()) return false;
      const Vertex& vertex = vertices[index];
      const Vector3 p = call.matrix.MultiplyPoint(vertex.position);
      x[k] = (p.x + 1) * 0.5f * float(width);
      y[k] = (p.y + 1) * 0.5f * float(height);
      if (!std::isfinite(x[k]) || !std::isfinite(y[k])) return false;
      s[k] = vertex.uv.x * texelsWide;
      t[k] = vertex.uv.y * texelsHigh;
    }
    const float ex1 = x[1] - x[0], ey1 = y[1] - y[0], ex2 = x[2] - x[0], ey2 = y[2] - y[0];
    const float det = ex1 * ey2 - ey1 * ex2;
    // A triangle of no area lights no pixel.
    if (std::abs(det) < 1e-3f) continue;
    for (int k = 0; k < 3; k++) bounds.Add(x[k], y[k]);
    // Texels a pixel, along x and along y of the screen, for each axis of the texture.
    const float ds1 = s[1] - s[0], ds2 = s[2] - s[0], dt1 = t[1] - t[0], dt2 = t[2] - t[0];
    const float sx = (ds1 * ey2 - ds2 * ey1) / det, sy = (ds2 * ex1 - ds1 * ex2) / det;
    const float tx = (dt1 * ey2 - dt2 * ey1) / det, ty = (dt2 * ex1 - dt1 * ex2) / det;
    if (tiny(sx) && tiny(sy) && tiny(tx) && tiny(ty)) {
      for (int k = 0; k < 3; k++) {
        if (!onCorner(x[k], blocks.x) || !onCorner(y[k], blocks.y)) return false;
      }
      continue;
    }
    const float texelsS = extent(s), texelsT = extent(t);
    for (const auto& [along, across, texels] :
         {std::tuple(sx, sy, texelsS), std::tuple(tx, ty, texelsT)}) {
      if (tiny(along) && tiny(across)) continue;
      // Turned aside or slanted, its texels are finer than the blocks in places.
      if (!tiny(along) && !tiny(across)) return false;
      if (!wholeBlocks(tiny(along) ? across : along, texels)) return false;
    }
  }
  return true;
}

}  // namespace

void GlGpu::SetScreenBlocks(int side, int originX, int originY) {
  FlushDraws();
  side = std::max(side, 1);
  const auto corner = [&](int origin) {
    const int offset = origin % side;
    return offset > 0 ? offset - side : offset;
  };
  const Blocks wanted{side, corner(originX), corner(originY)};
  if (wanted == blocks_) return;
  Play();
  Flatten();
  shown_ = false;
  blocks_ = wanted;
  base_ = over_ = nullptr;
}

void GlGpu::Aim(Layer layer) {
  if (layer == aimed_) return;
  if (layer == Layer::None) return Reactivate();
  const GlTexture& target = layer == Layer::Base ? *base_ : *over_;
  glBindFramebuffer(GL_FRAMEBUFFER, target.names.framebuffer);
  glViewport(0, 0, target.width, target.height);
  aimed_ = layer;
}

std::shared_ptr<GlTexture> GlGpu::LayerTarget(std::shared_ptr<GlTexture> layer) {
  const int side = blocks_.side;
  const int width = (screen_->width - blocks_.x + side - 1) / side;
  const int height = (screen_->height - blocks_.y + side - 1) / side;
  if (layer && layer->width == width && layer->height == height) return layer;
  layer = nullptr;
  try {
    return NewTarget(width, height);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void GlGpu::StartBase() {
  holds_ = Layer::None;
  if (blocks_.side < 2) return;
  base_ = LayerTarget(std::move(base_));
  // Without room for it the screen is drawn at full size, as without blocks.
  if (!base_) return;
  holds_ = Layer::Base;
  baseMarked_ = false;
}

bool GlGpu::StartOver() {
  over_ = LayerTarget(std::move(over_));
  if (!over_) return false;
  Aim(Layer::Over);
  ClearBound({.color = Color{}});
  holds_ = Layer::Over;
  overBounds_ = {};
  return true;
}

DrawCall GlGpu::Aimed(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, bool readable) {
  if (bound_) return call;
  // The clear that the screen is owed may begin a picture in the base layer.
  NoteClear();
  const RenderState& state = call.state;
  PixelBounds bounds;
  const GpuTexture* sampled = state.shading == Shading::Flat ? nullptr : call.texture;
  const bool fits = blocks_.side > 1 && readable &&
                    FitsBlocks(call, primitive, vertices, indices, screen_->width, screen_->height,
                               blocks_, sampled, bounds);
  if (holds_ == Layer::Base && !fits) Flatten();
  if (holds_ == Layer::Base) {
    baseTouched_ = true;
    if (state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite ||
        state.stencil == Stencil::Set || state.stencil == Stencil::Unset) {
      baseMarked_ = true;
    }
  } else {
    // Laid over what is there, premultiplied, a draw gives what it gives drawn there only when
    // it blends by its alpha and leaves depth and stencil alone.
    const bool over = fits && state.blend == Blend::Alpha && state.depth == Depth::Ignore &&
                      state.stencil == Stencil::Ignore && state.writeColor;
    if (!over) {
      Flatten();
      Aim(Layer::None);
      return call;
    }
    if (holds_ != Layer::Over && !StartOver()) {
      Aim(Layer::None);
      return call;
    }
    overBounds_.Add(bounds);
  }
  Aim(holds_);
  // Clip space stays that of the screen buffer: it is moved onto the layer's.
  const float side = float(blocks_.side);
  const GlTexture& layer = holds_ == Layer::Base ? *base_ : *over_;
  const float width = side * float(layer.width), height = side * float(layer.height);
  const float screenWidth = float(screen_->width), screenHeight = float(screen_->height);
  DrawCall inLayer = call;
  inLayer.matrix = Matrix4::TranslateScale({(screenWidth - 2 * float(blocks_.x)) / width - 1,
                                            (screenHeight - 2 * float(blocks_.y)) / height - 1, 0},
                                           {screenWidth / width, screenHeight / height, 1}) *
                   call.matrix;
  if (const auto& box = call.scissor) {
    const auto [left, bottom] = FirstBlock(float(box->x), float(box->y));
    const auto [right, top] = FirstBlock(float(box->x + box->width), float(box->y + box->height));
    inLayer.scissor = PixelRect{left, bottom, right - left, top - bottom};
  }
  return inLayer;
}

std::pair<int, int> GlGpu::FirstBlock(float x, float y) const {
  const float side = float(blocks_.side);
  return {int(std::ceil((x - float(blocks_.x)) / side - 0.5f)),
          int(std::ceil((y - float(blocks_.y)) / side - 0.5f))};
}

void GlGpu::BlitBase(GLuint framebuffer, GLbitfield buffers) {
  const int side = blocks_.side;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, base_->names.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, base_->width, base_->height, blocks_.x, blocks_.y,
                    blocks_.x + side * base_->width, blocks_.y + side * base_->height, buffers,
                    GL_NEAREST);
  aimed_ = Layer::Unknown;
}

void GlGpu::Flatten() {
  const Layer held = std::exchange(holds_, Layer::None);
  if (held == Layer::Base && !baseTouched_) {
    // Nothing but its clear: the screen buffer is cleared alike, which is quicker than a copy.
    Activate(*screen_);
    ClearBound(baseClear_);
    Reactivate();
  } else if (held == Layer::Base) {
    SetState({});
    glDisable(GL_SCISSOR_TEST);
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    if (baseMarked_) buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    BlitBase(screen_->names.framebuffer, buffers);
    Activate(*screen_);
    // Untouched since its clear, the layer's depth and stencil are what a clear leaves.
    if (!baseMarked_) ClearBound({.depth = true, .stencil = true});
    Reactivate();
  } else if (held == Layer::Over && !overBounds_.IsEmpty()) {
    LayOver();
  }
}

void GlGpu::LayOver() {
  const auto [left, bottom] = FirstBlock(overBounds_.left, overBounds_.bottom);
  const auto [right, top] = FirstBlock(overBounds_.right, overBounds_.top);
  const int x0 = std::max(left - 1, 0), y0 = std::max(bottom - 1, 0);
  const int x1 = std::min(right + 1, over_->width), y1 = std::min(top + 1, over_->height);
  if (x0 >= x1 || y0 >= y1) return;
  Activate(*screen_);
  SetState({.shading = Shading::Texture});
  // Premultiplied over: the layer's colours are already weighed by their alpha.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  state_.reset();
  glDisable(GL_SCISSOR_TEST);
  const GlPrograms::Program& program = programs_.Get(Shading::Texture, AlphaTest::All);
  glUseProgram(program.name);
  const Matrix4 identity;
  glUniformMatrix4fv(program.matrix, 1, GL_FALSE, identity.m.data());
  over_->BindForSampling();
  const float side = float(blocks_.side);
  const auto corner = [&](int x, int y) {
    return Vertex{{2 * (float(blocks_.x) + side * float(x)) / float(screen_->width) - 1,
                   2 * (float(blocks_.y) + side * float(y)) / float(screen_->height) - 1, 0},
                  {float(x) / float(over_->width), float(y) / float(over_->height)}};
  };
  const Vertex a = corner(x0, y0), b = corner(x1, y0), c = corner(x1, y1), d = corner(x0, y1);
  const Vertex quad[] = {a, b, c, a, c, d};
  stream_->Write(quad, {});
  glDrawArrays(GL_TRIANGLES, 0, 6);
  Reactivate();
}

void GlGpu::ClearScreen(const ClearRequest& what) {
  // A clear of everything begins a new picture, which the base layer takes where there are
  // blocks.
  if (what.color && what.depth && what.stencil) {
    StartBase();
    baseClear_ = what;
    baseTouched_ = false;
  } else if (holds_ == Layer::Over) {
    Flatten();
  } else if (holds_ == Layer::Base) {
    baseTouched_ = true;
  }
  Aim(holds_);
  ClearBound(what);
}

}  // namespace platform::gl
