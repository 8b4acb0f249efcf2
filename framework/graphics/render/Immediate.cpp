/*
 * Draws at once to the bound target, or to the screen when none is bound, in pixels counted from
 * the bottom left corner. Draw has a material set the pass, and DrawMesh and DrawIndexed go on
 * using that pass, so they draw nothing until there is one. These three send their call through
 * Clipped, which may put the clip rectangle in place of a stencil test. DrawGuiTexture needs no
 * pass: it builds its own call and takes its areas from the top left.
 */
#include "framework/graphics/render/Immediate.h"

#include <algorithm>

#include "framework/graphics/image/Texture.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

using platform::Matrix4;

namespace {

// Each primitive of a batch steps towards the front, so there is as much room again beyond z = 0.
constexpr float PIXEL_FRONT = 100;
constexpr float PIXEL_BACK = -100;

platform::Gpu& TheGpu() { return platform::Machine::Current().gpu(); }

platform::PixelRect TargetBounds() {
  const platform::Gpu& gpu = TheGpu();
  if (const auto& target = gpu.BoundTarget()) return {0, 0, target->width, target->height};
  return {0, 0, gpu.ScreenWidth(), gpu.ScreenHeight()};
}

Matrix4 Projection(float front, float back) {
  const platform::PixelRect bounds = TargetBounds();
  return Matrix4::Ortho(0, bounds.width, 0, bounds.height, front, back);
}

// The corners must go round the quad in order, as both triangles share the diagonal from 0 to 2.
FixedArray<platform::Vertex, 6> Triangles(const FixedArray<platform::Vertex, 4>& quad) {
  return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

}  // namespace

Matrix4 Immediate::PixelMatrix() { return Projection(PIXEL_FRONT, PIXEL_BACK); }

void Immediate::Draw(Material& material, platform::Primitive primitive,
                     Span<const Vertex> vertices) {
  if (!material.SetPass()) return;
  pass_->call.matrix = PixelMatrix();
  TheGpu().Draw(Clipped(pass_->call), primitive, {vertices.data(), vertices.size()});
}

void Immediate::DrawQuad(Material& material, const FixedArray<Vertex, 4>& corners) {
  Draw(material, platform::Primitive::Triangles, Triangles(corners));
}

void Immediate::Clear(bool depth, bool color, bool stencil, platform::Color value) {
  TheGpu().Clear({color ? std::optional(value) : std::nullopt, depth, stencil});
}

void Immediate::DrawGuiTexture(const Texture& texture, Area to, Area uv, bool alphaBlend,
                               std::optional<Area> clip) {
  const int height = TargetBounds().height;
  platform::DrawCall call{
      .state = {.shading = platform::Shading::Texture,
                .blend = alphaBlend ? platform::Blend::Alpha : platform::Blend::Off},
      .matrix = PixelMatrix(),
      .texture = texture.OnGpu().get()};
  if (clip) {
    // The scissor counts from the bottom: on a target 600 high, a clip at y 100 with height 50
    // starts at 600 - 150 = 450.
    call.scissor = {ToInt(clip->x), height - ToInt(clip->y + clip->height), ToInt(clip->width),
                    ToInt(clip->height)};
  }
  // s and t run from the picture's top left corner to its bottom right one.
  const auto corner = [&](float s, float t) {
    // Both axes turn over here: t = 0 gives the highest y on the target and the top of the uv
    // area, since texture rows run from the bottom up.
    return Vertex{{to.x + s * to.width, height - (to.y + t * to.height), 0},
                  {uv.x + s * uv.width, uv.y + (1 - t) * uv.height}};
  };
  TheGpu().Draw(call, platform::Primitive::Triangles,
                Triangles({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}));
}

void Immediate::DrawMesh(platform::GpuMesh& mesh, const Matrix4& matrix) {
  if (!pass_) return;
  pass_->call.matrix = Projection(0, MeshManager::DEPTH_MAX) * matrix;
  TheGpu().DrawMesh(Clipped(pass_->call), mesh);
}

void Immediate::DrawIndexed(Span<const Vertex> vertices, Span<const uint32_t> indices,
                            const Matrix4& matrix) {
  if (!pass_) return;
  pass_->call.matrix = PixelMatrix() * matrix;
  TheGpu().DrawIndexed(Clipped(pass_->call), {vertices.data(), vertices.size()},
                       {indices.data(), indices.size()});
}

// The height used to turn the area over is that of the target bound now, so bind the target first.
// The rectangle then holds for that target alone, where null stands for the screen.
void Immediate::SetClipRectangle(std::optional<platform::PixelRect> area) {
  clipRectangle_.reset();
  if (!area) return;
  const platform::PixelRect bounds = TargetBounds();
  clipRectangle_ = {TheGpu().BoundTarget().get(),
                    {area->x, bounds.height - area->y - area->height, area->width, area->height}};
}

// Works on a copy of the call, so the pass keeps its stencil test for later draws, when the
// rectangle may be gone or another target bound.
platform::DrawCall Immediate::Clipped(platform::DrawCall call) {
  if (call.state.stencil != platform::Stencil::WhereSet || !clipRectangle_ ||
      clipRectangle_->target != TheGpu().BoundTarget().get()) {
    return call;
  }
  call.state.stencil = platform::Stencil::Ignore;
  platform::PixelRect cut = clipRectangle_->scissor;
  if (const auto& own = call.scissor) {
    const int left = std::max(cut.x, own->x), bottom = std::max(cut.y, own->y);
    const int right = std::min(cut.x + cut.width, own->x + own->width);
    const int top = std::min(cut.y + cut.height, own->y + own->height);
    // Areas that do not meet give an empty scissor, not a negative one: 0 to 100 against 150 to
    // 200 has left 150 and right 100, so the width is 0.
    cut = {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
  }
  call.scissor = cut;
  return call;
}

// The earlier target is held before the new one is bound, so scopes can nest as long as they end
// in reverse order.
Immediate::TargetScope::TargetScope(const Texture& target) : previous_(TheGpu().BoundTarget()) {
  TheGpu().BindTarget(target.OnGpu());
}

Immediate::TargetScope::~TargetScope() { TheGpu().BindTarget(std::move(previous_)); }

}  // namespace pivra::morla::graphics
