// Reading and writing an image's pixels, and what their alpha says about it.
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/GraphicsBase.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlas.h"

namespace pivra::morla::ui {

using graphics::Texture;
using platform::PixelRect;
using platform::Rgba;

namespace {

// Or-ing this into a packed colour makes it opaque; the RGB variants below differ from the ARGB
// ones only by that.
constexpr int ALPHA_MASK = 0xFF000000;
constexpr int SCAN_TILE = 120;
// Alpha below 0.01 counts as clear.
constexpr int FAINTEST_VISIBLE_ALPHA = 3;

int ToArgb(Rgba pixel) { return static_cast<int>(pixel.ToArgb()); }
int ToRgb(Rgba pixel) { return ToArgb(pixel) | ALPHA_MASK; }
Rgba FromArgb(int argb) { return Rgba::FromArgb(argb); }
Rgba FromRgb(int rgb) { return FromArgb(rgb | ALPHA_MASK); }

// A rectangle from the top left, in the texture's own bottom-up terms.
PixelRect Upturned(const Texture& texture, int x, int y, int width, int height) {
  // In a texture 100 high, 20 rows from y = 10 down start at 100 - 10 - 20 = 70 counted from the
  // bottom.
  return {x, texture.Height() - y - height, width, height};
}

// Reads the whole texture, tile by tile, so that no more than 120 by 120 pixels are held at once;
// a width of 300 gives tiles of 120, 120 and 60. One translucent pixel decides between the first
// two types. Without any, a single clear pixel is enough for ALPHATEST.
int ExamineAlpha(const Texture& texture) {
  bool clear = false, translucent = false, opaque = false;
  for (int y = 0; y < texture.Height(); y += SCAN_TILE) {
    for (int x = 0; x < texture.Width(); x += SCAN_TILE) {
      const PixelRect tile{x, y, std::min(SCAN_TILE, texture.Width() - x),
                           std::min(SCAN_TILE, texture.Height() - y)};
      for (const Rgba& pixel : texture.GetBlock(tile)) {
        (pixel.a == 255 ? opaque : pixel.a < FAINTEST_VISIBLE_ALPHA ? clear : translucent) = true;
      }
    }
  }
  if (translucent) return opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
  return clear ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
}

}  // namespace

// Where some of the image's pixels are to be read.
struct Image::Block {
  Ptr<const Texture> texture;  // null when it has none
  PixelRect area;
};

// An image in an atlas passes the request on to the atlas's image, moved by its place there. The
// coordinates stay top-down on the way and are turned over once, by the image that holds the
// texture; turning them earlier would use the wrong height.
Image::Block Image::Locate(int x, int y, int width, int height) const {
  if (IsInAtlas())
    return atlasRegion_->Atlas->GetImage()->Locate(atlasRegion_->X + x, atlasRegion_->Y + y, width,
                                                   height);
  if (!image_) return {};
  return {image_, Upturned(*image_, x, y, width, height)};
}

Image::Color Image::GetPixel(int x, int y) const {
  const Block block = Locate(x, y, 1, 1);
  return block.texture ? block.texture->GetPixel(block.area.x, block.area.y) : Color::White();
}

Image::Color Image::GetPixelBilinear(float x, float y) const {
  // The one-pixel block gives the image's top left pixel in bottom-up terms, so y is subtracted
  // from it. The division is by the size of the texture found, which for an image in an atlas is
  // the atlas's.
  const auto [texture, corner] = Locate(0, 0, 1, 1);
  if (!texture) return Color::White();
  return texture->GetPixelBilinear((corner.x + x) / texture->Width(),
                                   (corner.y - y) / texture->Height());
}

int Image::GetRGBPixel(int x, int y) const { return GetARGBPixel(x, y) | ALPHA_MASK; }
int Image::GetARGBPixel(int x, int y) const { return ToArgb(Texture::ToPixel(GetPixel(x, y))); }
int Image::GetRGBPixelBilinear(float x, float y) const {
  return GetARGBPixelBilinear(x, y) | ALPHA_MASK;
}
int Image::GetARGBPixelBilinear(float x, float y) const {
  return ToArgb(Texture::ToPixel(GetPixelBilinear(x, y)));
}

// Writes go to the image's own texture and are dropped if it has none; unlike reads, they don't
// follow the image into an atlas. Every call applies the texture, so WriteBlock suits larger areas
// better.
void Image::SetPixel(int x, int y, Color color) {
  if (!image_) return;
  image_->SetPixel(x, image_->Height() - 1 - y, color);
  image_->Apply();
}

void Image::SetRGBPixel(int x, int y, int rgb) { SetPixel(x, y, Texture::ToColor(FromRgb(rgb))); }
void Image::SetARGBPixel(int x, int y, int argb) {
  SetPixel(x, y, Texture::ToColor(FromArgb(argb)));
}

void Image::Clear(int color) {
  if (image_) Clear(0, 0, image_->Width(), image_->Height(), color);
}

void Image::Clear(int x, int y, int width, int height, int color) {
  if (!image_) return;
  // The far edges must be worked out before x and y are clamped. For x = -10 and a width of 30,
  // `right` is 20 and 20 columns are filled; clamping x first would make it 30.
  const int right = std::min(x + width, image_->Width());
  const int bottom = std::min(y + height, image_->Height());
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (right <= x || bottom <= y) return;
  image_->Fill(Upturned(*image_, x, y, right - x, bottom - y), FromArgb(color));
  image_->Apply();
}

void Image::EraseColor(int color) {
  // Clear itself works on the calling thread; this moves it to the UI thread. The lambda holds
  // `color` by reference, so it has to run before this method returns.
  IApplication::RunOnUiThread([&] { Clear(color); });
}

void Image::EraseColor(int r, int g, int b, int a) {
  EraseColor(GraphicsBase::GetColorOfRGB(r, g, b, a));
}

// The rows come bottom-up, as the texture stores them; ReadBlock turns them over. The result is
// empty if there is no texture.
Texture::Pixels Image::GetNativePixels(int x, int y, int width, int height) const {
  return IApplication::RunOnUiThread([&] {
    const Block block = Locate(x, y, width, height);
    return block.texture ? block.texture->GetBlock(block.area) : Texture::Pixels();
  });
}

// Takes rows bottom-up, as GetNativePixels gives them. It does not apply the change, so a caller
// follows its last write with Apply().
void Image::SetNativePixels(int x, int y, int width, int height, const Texture::Pixels& pixels) {
  IApplication::RunOnUiThread([&] {
    if (image_) image_->SetBlock(Upturned(*image_, x, y, width, height), pixels);
  });
}

void Image::Apply() {
  IApplication::RunOnUiThread([&] {
    if (image_) image_->Apply();
  });
}

template <class T, class Convert>
Array<T> Image::ReadBlock(int x, int y, int width, int height, Array<T> pixels, int off,
                          Convert convert) const {
  const Texture::Pixels block = GetNativePixels(x, y, width, height);
  // Without a texture the caller's array comes back untouched, which means null if none was
  // passed.
  if (block.empty()) return pixels;
  // A new array also has room for the `off` elements before the block, so that the same offset
  // works for both cases.
  if (!pixels) pixels = Array<T>(off + width * height);
  const Span<T> out = Span<T>(pixels).Slice(off, width * height);
  for (int row = 0; row < height; row++) {
    // Turns the rows over: of three rows, the first one out is the block's third.
    const auto from = block.begin() + (height - 1 - row) * width;
    std::transform(from, from + width, out.begin() + row * width, convert);
  }
  return pixels;
}

template <class T, class Convert>
void Image::WriteBlock(int x, int y, int width, int height, const Array<T>& pixels, int off,
                       Convert convert) {
  IApplication::RunOnUiThread([&] {
    if (!image_) return;
    // Reading the block first checks the rectangle, before its size is trusted.
    const PixelRect area = Upturned(*image_, x, y, width, height);
    Texture::Pixels block = image_->GetBlock(area);
    const Span<T> in = Span<T>(pixels).Slice(off, width * height);
    for (int row = 0; row < height; row++) {
      const T* from = in.begin() + row * width;
      std::transform(from, from + width, block.begin() + (height - 1 - row) * width, convert);
    }
    image_->SetBlock(area, block);
    image_->Apply();
  });
}

Array<Image::Color> Image::GetPixels(int x, int y, int width, int height, Array<Color> pixels,
                                     int off) const {
  return ReadBlock(x, y, width, height, pixels, off, Texture::ToColor);
}

Array<int> Image::GetARGBPixels(int x, int y, int width, int height, Array<int> pixels,
                                int off) const {
  return ReadBlock(x, y, width, height, pixels, off, ToArgb);
}

Array<int> Image::GetRGBPixels(int x, int y, int width, int height, Array<int> pixels,
                               int off) const {
  return ReadBlock(x, y, width, height, pixels, off, ToRgb);
}

void Image::SetPixels(int x, int y, int width, int height, const Array<Color>& pixels, int off) {
  WriteBlock(x, y, width, height, pixels, off, Texture::ToPixel);
}

void Image::SetARGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off) {
  WriteBlock(x, y, width, height, pixels, off, FromArgb);
}

void Image::SetRGBPixels(int x, int y, int width, int height, const Array<int>& pixels, int off) {
  WriteBlock(x, y, width, height, pixels, off, FromRgb);
}

// Only the result of a real scan is stored in alphaType_; the answers given before it are worked
// out again on each call.
int Image::FindAlphaType() {
  if (alpha_ == 0) return ALPHATYPE_ALPHATEST;
  if (alpha_ < 255) return ALPHATYPE_TRANSPARENT;
  if (!image_) return ALPHATYPE_OPAQUE;  // for now: the question stays open until there are pixels
  // image_ is tested again because it may have changed between the first test and the moment the
  // UI thread runs this.
  return IApplication::RunOnUiThread(
      [&] { return image_ ? alphaType_ = ExamineAlpha(*image_) : ALPHATYPE_OPAQUE; });
}

void Image::SetAlpha(int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  IApplication::RunOnUiThread([&] {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    // At full alpha the type depends on the pixels again, so it is reopened. Below that an opaque
    // or alpha-tested image becomes transparent, while the other types stay.
    if (alpha == 255) {
      alphaType_ = ALPHATYPE_UNKNOWN;
    } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
      alphaType_ = ALPHATYPE_TRANSPARENT;
    }
    if (!image_) return;
    Texture::Pixels pixels = image_->GetBlock(image_->Bounds());
    // Replaces the alpha of every pixel rather than scaling it, so clear pixels become visible
    // too, and a later return to 255 does not bring back the old differences.
    for (Rgba& pixel : pixels) pixel.a = static_cast<uint8_t>(alpha);
    image_->SetBlock(image_->Bounds(), pixels);
    image_->Apply();
  });
}

void Image::SetTransparentEnabled(bool enabled) {
  IApplication::RunOnUiThread([&] {
    if (!image_) return;
    // Keeps the old texture alive past TakeTexture, since its size, format and settings are still
    // needed. Its pixels are read before the swap for the same reason.
    const Ref<Texture> old = image_;
    Texture::Pixels pixels = old->GetBlock(old->Bounds());
    if (enabled != IsAlphaFormat(old->Format())) {
      TakeTexture(MakeRef<Texture>(old->Width(), old->Height(),
                                   enabled ? Format::ARGB32 : Format::RGB24, old->filterMode));
      // The constructor is given the filter mode but not the repeat setting, so that one is
      // carried over by hand.
      image_->repeat = old->repeat;
    }
    // A format without alpha has made, or will make, every pixel opaque.
    if (enabled) {
      for (Rgba& pixel : pixels) {
        // Both sides are made opaque before they are compared, so a pixel matches the key colour
        // whatever its alpha was.
        if (ToRgb(pixel) == (transparentColor_ | ALPHA_MASK)) pixel.a = 0;
      }
    }
    image_->SetBlock(image_->Bounds(), pixels);
    image_->Apply();

    if (!enabled) {
      alphaType_ = ALPHATYPE_OPAQUE;
    } else if (alphaType_ == ALPHATYPE_OPAQUE) {
      alphaType_ = ALPHATYPE_ALPHATEST;
    }
  });
}

}  // namespace pivra::morla::ui
