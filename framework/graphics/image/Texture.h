#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/Core.h"
#include "platform/Bitmap.h"
#include "platform/GpuTypes.h"

namespace platform {
class Gpu;
class GpuTexture;
}  // namespace platform

namespace pivra::morla::graphics {

// The pixels behind an image. Rows run from the bottom up, here and on the GPU.
//
// A flat texture keeps its pixels in memory and sends them to the GPU when it is next drawn, so one
// that only feeds an atlas never gets there. One made from a picture file, and not written since,
// keeps the file instead: it decodes the pixels when they are read or sent, and lets them go once
// they are on the GPU, so a picture is held as pixels only while something reads it. A render
// target lives on the GPU alone, with a depth and a stencil buffer.
class Texture {
 public:
  using Pixels = std::vector<platform::Rgba>;

  // Transparent black, or black in a format without alpha. `format` is an Image::Format.
  Texture(int width, int height, int format, int filterMode = 0);
  static Ref<Texture> CreateTarget(int width, int height, int format, int filterMode = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // As asked for: every format is stored with 8 bits a channel.
  int Format() const { return format_; }
  bool IsRenderTarget() const { return isTarget_; }

  int filterMode = 0;
  bool repeat = false;

  // A position outside the texture wraps or clamps when read, and is ignored when written.
  platform::Color GetPixel(int x, int y) const;
  platform::Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, platform::Color color);

  // A block that does not lie inside the texture is an argument error.
  Pixels GetBlock(platform::PixelRect area) const;
  void SetBlock(platform::PixelRect area, const Pixels& pixels);
  void Fill(platform::PixelRect area, platform::Rgba color);
  platform::PixelRect Bounds() const { return {0, 0, width_, height_}; }

  // Lets the GPU have what was written.
  void Apply();

  // Takes the size and pixels of a picture file; false, with nothing changed, when it cannot be
  // decoded.
  bool LoadImage(const Bytes& file);
  // Whether the pixels are in memory now, beside the GPU's copy or the file.
  bool HoldsPixels() const { return !pixels_.empty(); }
  // Decodes the picture file on a worker thread, so that its first use finds the pixels ready; a
  // use that comes first waits for the worker rather than decoding the file again. Nothing is done
  // for a texture that holds its pixels or a GPU copy, or that has no file. On the thread that
  // uses the texture.
  void DecodeAhead();
  Bytes EncodeToPNG() const;
  // The pixels are lost.
  bool Resize(int width, int height);

  // The GPU's copy, brought up to date. UI thread only.
  const std::shared_ptr<platform::GpuTexture>& OnGpu() const;
  // Called once a frame, on the UI thread: the GPU's copies of pictures that are not drawn for a
  // while go, and the file makes them again when they are next drawn. Large ones, such as the
  // atlases, stay, as they take long to decode.
  static void LetIdleCopiesGo();

  static platform::Color ToColor(platform::Rgba pixel);
  static platform::Rgba ToPixel(platform::Color color);

 private:
  Texture() = default;
  void CheckInside(platform::PixelRect area) const;
  void NoteWritten(platform::PixelRect area);
  // The pixels, decoded again from the file when they were let go.
  const Pixels& Own() const;
  const Pixels& PixelsForGpu(platform::Gpu& gpu) const;
  void LetPixelsGo() const;
  static std::optional<Pixels> Decode(const Bytes& file, int format, int& width, int& height);
  // The pixels that a worker decoded ahead, when they fit; false when there were none.
  bool TakeDecodedAhead() const;

  int width_ = 0;
  int height_ = 0;
  int format_ = 0;
  bool isTarget_ = false;
  // Empty while `file_` stands for them.
  mutable Pixels pixels_;
  // The picture file that the pixels are, until something is written over them.
  Bytes file_;
  // A decoding of the file on a worker, until its pixels are taken or the file is let go.
  struct Ahead;
  mutable std::shared_ptr<Ahead> ahead_;

  // The rows [first, end) that the GPU has not seen.
  struct Rows {
    int first = 0, end = 0;
    void Include(Rows more);
  };
  Rows written_;
  mutable Rows applied_;
  mutable std::shared_ptr<platform::GpuTexture> gpuTexture_;

  // The frame in which a GPU copy that the file can make again was last drawn; the sweep finds
  // the copy through it while the texture lives. Copies of the texture start without one.
  struct Idle {
    const Texture* owner = nullptr;
    uint64_t drawnIn = 0;
  };
  struct IdleMark {
    IdleMark() = default;
    IdleMark(const IdleMark&) {}
    IdleMark& operator=(const IdleMark&) {
      idle = nullptr;
      return *this;
    }
    std::shared_ptr<Idle> idle;
  };
  mutable IdleMark idle_;
};

}  // namespace pivra::morla::graphics
