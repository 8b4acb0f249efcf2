#include "platform/Gpu.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {
std::atomic<uint64_t> lastSerial = 0;
}

Gpu::Gpu() : serial_(++lastSerial) {}

void Gpu::Draw(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  const DrawCall& held = held_.call;
  const bool joins = holding_ && held_.primitive == primitive && held.texture == call.texture &&
                     held.state == call.state && held.matrix == call.matrix &&
                     held.blendColor == call.blendColor && held.scissor == call.scissor;
  if (!joins) {
    FlushDraws();
    held_.call = call;
    held_.primitive = primitive;
    held_.texture = call.texture ? call.texture->shared_from_this() : nullptr;
    holding_ = true;
  }
  held_.vertices.insert(held_.vertices.end(), vertices.begin(), vertices.end());
}

void Gpu::FlushDraws() {
  if (!holding_) return;
  holding_ = false;
  // Cleared on the way out, even when the draw throws, so that nothing is drawn twice.
  struct Release {
    HeldDraws& held;
    ~Release() {
      held.vertices.clear();
      held.texture = nullptr;
    }
  } release{held_};
  DrawNow(held_.call, held_.primitive, held_.vertices);
}

void Gpu::NoteDraw() {
  NoteClear();
  draws_++;
  if (!BoundTarget()) screenDraws_++;
}

void Gpu::NoteClear() {
  if (!screenClearOwed_ || BoundTarget()) return;
  screenClearOwed_ = false;
  Clear({.color = Color::Black(), .depth = true, .stencil = true});
}

Bitmap Gpu::CaptureScreen() {
  Bitmap picture = ReadPixels(nullptr, {0, 0, ScreenWidth(), ScreenHeight()});
  for (Rgba& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Gpu::CheckArea(PixelRect area, int width, int height) {
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
      area.width > width - area.x || area.height > height - area.y) {
    throw std::out_of_range("area outside the texture");
  }
}

void Gpu::CheckOwned(const GpuResource& resource) const {
  if (!Owns(resource)) throw std::invalid_argument("resource of another GPU");
}

}  // namespace platform
