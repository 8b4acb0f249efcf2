/*
 * Counts draws, clears, writes and presents, and passes them on to a real GPU if it was given one.
 * The textures and meshes it hands out wrap the real ones, and calls are unwrapped on the way
 * through. Writes, target changes and screen sizes reach the real GPU at all times; draws, clears
 * and presents do so only while rasterising. A target that missed a draw or clear stays marked
 * until TakeStale reports it.
 */
#include "platform/headless/CountingGpu.h"

#include <algorithm>
#include <new>
#include <utility>

namespace platform {
namespace {
constexpr int PRETENDED_MAX_SIDE = 8192;
}

struct CountingGpu::Texture final : GpuTexture {
  Texture(uint64_t owner, int w, int h) : GpuTexture(owner, w, h) {}

  std::shared_ptr<GpuTexture> real;
  // Whether a draw or clear on this target was counted but not passed on, so that the real pixels
  // lag behind.
  bool stale = false;
};

struct CountingGpu::Mesh final : GpuMesh {
  explicit Mesh(uint64_t owner) : GpuMesh(owner) {}

  std::shared_ptr<GpuMesh> real;
  // Kept from the last WriteMesh, since DrawMesh is given no indices to count.
  size_t triangles = 0;
};

CountingGpu::CountingGpu(int screenWidth, int screenHeight, std::unique_ptr<Gpu> real)
    : real_(std::move(real)) {
  // Needs real_ in place, as the size is clamped to that GPU's limit.
  ResizeScreen(screenWidth, screenHeight);
}

int CountingGpu::MaxTextureSize() const {
  return real_ ? real_->MaxTextureSize() : PRETENDED_MAX_SIDE;
}

std::shared_ptr<CountingGpu::Texture> CountingGpu::NewTexture(int width, int height) const {
  // Without a real GPU, 0 by 16 and 8193 by 16 both fail here, as a lack of memory.
  if (std::min(width, height) < 1 || std::max(width, height) > MaxTextureSize())
    throw std::bad_alloc();
  return std::make_shared<Texture>(serial_, width, height);
}

std::shared_ptr<GpuTexture> CountingGpu::CreateTexture(int width, int height) {
  auto texture = NewTexture(width, height);
  if (real_) texture->real = real_->CreateTexture(width, height);
  return texture;
}

std::shared_ptr<GpuTexture> CountingGpu::CreateTarget(int width, int height) {
  auto target = NewTexture(width, height);
  if (real_) target->real = real_->CreateTarget(width, height);
  return target;
}

void CountingGpu::WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) {
  FlushDraws();
  CheckArea(area, texture.width, texture.height);
  const Texture& own = Unwrap<Texture>(texture);
  counts_.textureWrites++;
  if (real_) real_->WriteTexture(*own.real, area, pixels);
}

std::shared_ptr<GpuMesh> CountingGpu::CreateMesh() {
  auto mesh = std::make_shared<Mesh>(serial_);
  if (real_) mesh->real = real_->CreateMesh();
  return mesh;
}

void CountingGpu::WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  FlushDraws();
  Mesh& own = Unwrap<Mesh>(mesh);
  own.triangles = indices.size() / 3;
  counts_.meshWrites++;
  if (real_) real_->WriteMesh(*own.real, vertices, indices);
}

void CountingGpu::BindTarget(std::shared_ptr<GpuTexture> target) {
  // Held draws belong to the old target, so they go out before it changes.
  FlushDraws();
  auto realTarget = target ? Unwrap<Texture>(*target).real : nullptr;
  if (real_) real_->BindTarget(std::move(realTarget));
  bound_ = std::move(target);
}

bool CountingGpu::LetThrough() {
  // The screen, a null target, has no mark to set. A true result also promises that real_ exists,
  // since SetRasterising stays off without it; callers rely on that.
  if (!rasterising_ && bound_) Unwrap<Texture>(*bound_).stale = true;
  return rasterising_;
}

bool CountingGpu::CountDraw(const DrawCall& call, size_t primitives) {
  // A draw too short for one whole primitive is not counted, not sent, and leaves no target stale.
  if (primitives == 0) return false;
  NoteDraw(call.state);
  counts_.draws++;
  counts_.primitives += int64_t(primitives);
  return LetThrough();
}

DrawCall CountingGpu::ForReal(DrawCall call) const {
  if (!call.texture) return call;
  const Texture& own = Unwrap<Texture>(*call.texture);
  // Callers set the sampling flags on the wrapper, so they are copied to the real texture at each
  // draw.
  own.real->linear = own.linear;
  own.real->repeat = own.repeat;
  call.texture = own.real.get();
  return call;
}

void CountingGpu::ClearNow(const ClearRequest& what) {
  FlushDraws();
  NoteClear();
  counts_.clears++;
  if (LetThrough()) real_->Clear(what);
}

void CountingGpu::DrawNow(const DrawCall& call, Primitive primitive,
                          std::span<const Vertex> vertices) {
  // Seven vertices count as 3 lines or 2 triangles; the remainder is ignored.
  if (CountDraw(call, vertices.size() / (primitive == Primitive::Lines ? 2 : 3))) {
    real_->Draw(ForReal(call), primitive, vertices);
  }
}

void CountingGpu::DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices) {
  FlushDraws();
  if (CountDraw(call, indices.size() / 3)) real_->DrawIndexed(ForReal(call), vertices, indices);
}

void CountingGpu::DrawMesh(const DrawCall& call, GpuMesh& mesh) {
  FlushDraws();
  const Mesh& own = Unwrap<Mesh>(mesh);
  if (CountDraw(call, own.triangles)) real_->DrawMesh(ForReal(call), *own.real);
}

Bitmap CountingGpu::ReadPixels(GpuTexture* target, PixelRect area) {
  FlushDraws();
  // The real GPU is read even while rasterising is off, and then shows only what reached it
  // earlier.
  if (real_) return real_->ReadPixels(target ? Unwrap<Texture>(*target).real.get() : nullptr, area);
  CheckArea(area, target ? target->width : screenWidth_, target ? target->height : screenHeight_);
  return Bitmap(area.width, area.height);
}

void CountingGpu::ResizeScreen(int width, int height) {
  FlushDraws();
  ForgetClears();
  screenWidth_ = std::clamp(width, 1, MaxTextureSize());
  screenHeight_ = std::clamp(height, 1, MaxTextureSize());
  if (real_) real_->ResizeScreen(width, height);
}

void CountingGpu::Present(int windowWidth, int windowHeight) {
  FlushDraws();
  counts_.presents++;
  if (rasterising_) real_->Present(windowWidth, windowHeight);
}

void CountingGpu::Finish() {
  FlushDraws();
  if (real_) real_->Finish();
}

bool CountingGpu::TakeStale(GpuTexture& target) {
  FlushDraws();
  // While rasterising is off the mark is left alone, so the first call after switching on still
  // reports it, once.
  return rasterising_ && std::exchange(Unwrap<Texture>(target).stale, false);
}

}  // namespace platform
