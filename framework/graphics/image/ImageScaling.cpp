/*
 * Scales pictures on the CPU, in two separate ways. The Resize overloads for an image resample a
 * rectangle of its own texture on the UI thread and put a new texture in place of the old one. The
 * overload for a Texture goes through ThreadedScale, which changes that texture in place and
 * divides the rows among threads. There the pixels are first copied into a Scaling, whose workers
 * touch nothing but its arrays, and the texture is written only once they have all finished.
 */
#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/image/Image.h"
#include "platform/Device.h"
#include "platform/Machine.h"

namespace pivra::morla::ui {

using graphics::Texture;
using java::lang::JThread;

namespace {

// A slice of the result's rows, without `end`.
struct ThreadData {
  int start, end;
};

// One scaling. Its workers only read the source, and each writes rows of its own.
struct Scaling {
  // Clamps to the last row and column, because Blend also asks for the neighbours at left + 1 and
  // low + 1, which lie outside at the far edge.
  platform::Rgba Source(int x, int y) const {
    return texColors[std::min(y, h - 1) * w + std::min(x, w - 1)];
  }

  void PointScale(ThreadData rows) {
    const float ratioX = static_cast<float>(w) / w2;
    const float ratioY = static_cast<float>(h) / h2;
    for (int y = rows.start; y < rows.end; y++) {
      for (int x = 0; x < w2; x++)
        newColors[y * w2 + x] = Source(ToInt(ratioX * x), ToInt(ratioY * y));
    }
  }

  void BilinearScale(ThreadData rows) {
    // This is (w - 1) / w2: from 5 columns to 8 the step is 0.5, and the last column reads at 3.5.
    // For a source one pixel wide the inner division gives infinity and the step 0, so column 0 is
    // used throughout.
    const float ratioX = 1 / (static_cast<float>(w2) / (w - 1.0f));
    const float ratioY = 1 / (static_cast<float>(h2) / (h - 1.0f));
    for (int y = rows.start; y < rows.end; y++) {
      for (int x = 0; x < w2; x++) newColors[y * w2 + x] = Blend(x * ratioX, y * ratioY);
    }
  }

  // Blends along x in two neighbouring rows, then between the two results along y. At x = 3.5,
  // columns 3 and 4 count half each.
  platform::Rgba Blend(float x, float y) const {
    const int left = ToInt(x);
    const int low = ToInt(y);
    const auto row = [&](int at) {
      return Image::ColorLerpUnclamped(Texture::ToColor(Source(left, at)),
                                       Texture::ToColor(Source(left + 1, at)), x - left);
    };
    return Texture::ToPixel(Image::ColorLerpUnclamped(row(low), row(low + 1), y - low));
  }

  // ThreadedScale fills these by position, so their order matters; newColors is sized there
  // afterwards, before a worker starts.
  int w, h;
  Texture::Pixels texColors;
  int w2, h2;
  Texture::Pixels newColors;
};

}  // namespace

Image::Color Image::ColorLerpUnclamped(Color c1, Color c2, float t) {
  return {c1.r + (c2.r - c1.r) * t, c1.g + (c2.g - c1.g) * t, c1.b + (c2.b - c1.b) * t,
          c1.a + (c2.a - c1.a) * t};
}

void Image::Resize(float scaleRatio) {
  // The ratio is in percent: 50 turns 200 by 100 into 100 by 50.
  Resize(ToInt(width_ * scaleRatio / 100), ToInt(height_ * scaleRatio / 100));
}

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
  if (atlasRegion_) throw Exception("アトラス化されています");
  IApplication::RunOnUiThread([&] {
    if (!image_) return;
    const int oldWidth = image_->Width();
    const int oldHeight = image_->Height();
    // A flat copy, since sampling a render target would go to the GPU for every pixel.
    Texture old(oldWidth, oldHeight, image_->Format());
    old.repeat = image_->repeat;
    old.SetBlock(old.Bounds(), image_->GetBlock(old.Bounds()));

    const auto resized = MakeRef<Texture>(width, height, image_->Format(), image_->filterMode);
    Texture::Pixels pixels;
    for (int row = 0; row < height; row++) {
      // The source rectangle is given from the top left, but rows are made bottom-up. With an old
      // height of 100, srcY 10, srcHeight 40 and 20 new rows, row 0 reads at 50 / 100 and row 19
      // at 88 / 100.
      const float v =
          static_cast<float>(oldHeight - srcY - srcHeight * (height - row) / height) / oldHeight;
      for (int column = 0; column < width; column++) {
        const float u = static_cast<float>(srcX + column * srcWidth / width) / oldWidth;
        pixels.push_back(Texture::ToPixel(old.GetPixelBilinear(u, v)));
      }
    }
    resized->SetBlock(resized->Bounds(), pixels);
    resized->Apply();

    // The two calls must stand on either side of the swap, so that the old texture is counted out
    // and the new one in.
    CountArea(-1);
    TakeTexture(resized);
    CountArea(+1);
    if (listedPixels_) JoinSourceList();
  });
}

void Image::Resize(Texture& texture, int newWidth, int newHeight, int filter) {
  ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point);
}

void Image::ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear) {
  // The pixels have to be copied out before the texture is resized. Each worker's lambda holds its
  // own reference to this object.
  const auto work = MakeRef<Scaling>(Scaling{
      texture.Width(), texture.Height(), texture.GetBlock(texture.Bounds()), newWidth, newHeight});
  texture.Resize(newWidth, newHeight);
  work->newColors.resize(static_cast<size_t>(newWidth) * newHeight);

  const auto scale = [work, useBilinear](ThreadData rows) {
    useBilinear ? work->BilinearScale(rows) : work->PointScale(rows);
  };
  // The machine's count, not the host's: a headless run then splits the work alike everywhere.
  const int slices =
      std::clamp(platform::Machine::Current().device().ProcessorCount(), 1, newHeight);
  // newHeight must be at least 1, as the clamp above needs a valid range. The calling thread takes
  // the last slice with the remainder: for 100 rows in 8 slices, seven workers do 12 each and it
  // does 16.
  const int rowsEach = newHeight / slices;
  std::vector<Ref<JThread>> workers;
  for (int k = 0; k < slices - 1; k++) {
    workers.push_back(JThread::StartNew([=] { scale({k * rowsEach, (k + 1) * rowsEach}); }));
  }
  scale({(slices - 1) * rowsEach, newHeight});
  // Without the joins, rows still being written could be missing from the block set below.
  for (const Ref<JThread>& worker : workers) worker->Join();

  texture.SetBlock(texture.Bounds(), work->newColors);
  texture.Apply();
}

}  // namespace pivra::morla::ui
