#include "framework/app/root/DepthProbe.h"

#include "framework/foundation/config/Config.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Offscreen.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {
namespace {

using graphics::Offscreen;

constexpr int SIZE = 32;

void SetDepthBits(int bits) {
  Graphics::DepthBits = bits;
  Offscreen::DepthBits = bits;
}

Ref<Image> PlainImage(int color) {
  const auto image = Image::CreateImage(SIZE, SIZE, Image::Format::RGB24);
  image->Clear(color);
  return image;
}

// Red and green are drawn in turn, each one row lower, so every row has to differ from the last.
bool LaterDrawsCoverEarlierOnes() {
  const auto tmpImg = PlainImage(Graphics::BLACK);
  const FixedArray imgs{PlainImage(Graphics::RED), PlainImage(Graphics::LIME)};
  Finally release([&] {
    tmpImg->Dispose();
    for (const auto& image : imgs) image->Dispose();
  });

  Offscreen::Render(*tmpImg, [&](Graphics& g, Offscreen& offscreen) {
    offscreen.Clear(Graphics::BLACK);
    for (int row = 0; row < SIZE; row++) g.DrawImage(imgs[row % 2], 0, row);
    return true;
  });
  for (int row = 1; row < SIZE; row++) {
    if (tmpImg->GetRGBPixel(SIZE / 2, row) == tmpImg->GetRGBPixel(SIZE / 2, row - 1)) return false;
  }
  return true;
}

}  // namespace

void ProbeDepthBits() {
  if (!native::PivraPlugin::SupportsDepth24() || common::cfg::Config::LOWDEPTH_TEST) {
    return SetDepthBits(16);
  }
  SetDepthBits(24);
  // A GPU that only counts its draws has no pixels to judge by.
  if (!platform::Machine::Current().gpu().IsRasterising()) return;
  if (!LaterDrawsCoverEarlierOnes()) SetDepthBits(16);
}

}  // namespace pivra::morla::ui
