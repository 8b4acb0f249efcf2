#include "platform/Gpu.h"

#include <atomic>
#include <stdexcept>

namespace platform {
namespace {
std::atomic<uint64_t> lastSerial = 0;
}

Gpu::Gpu() : serial_(++lastSerial) {}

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
