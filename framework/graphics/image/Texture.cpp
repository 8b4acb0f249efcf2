#include "framework/graphics/image/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/image/Image.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

using platform::Color;
using platform::PixelRect;
using platform::Rgba;
using ui::Image;

namespace {

constexpr int MAX_SIDE = 16384;
// A copy of the GPU's is let go after this many frames undrawn, half a minute at the game's pace;
// the sweep looks every so many frames. Pictures of more pixels keep theirs.
constexpr uint64_t IDLE_FRAMES = 600;
constexpr uint64_t SWEEP_FRAMES = 20;
constexpr int64_t MOST_IDLE_PIXELS = 512 * 512;

uint64_t frame = 0;
// The textures that hold a GPU copy that their file can make again. UI thread only.
std::vector<std::weak_ptr<void>>& IdleCopies() {
  static auto& copies = *new std::vector<std::weak_ptr<void>>;
  return copies;
}

platform::Gpu& TheGpu() { return platform::Machine::Current().gpu(); }

void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
    throw ArgumentException(String("No texture can be ") + width + " x " + height);
  }
}

int Wrap(int position, int size, bool repeat) {
  return repeat ? (position % size + size) % size : std::clamp(position, 0, size - 1);
}

uint8_t ToByte(float component) {
  return component > 0 ? static_cast<uint8_t>(std::min(component, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

// The worker writes the rest before `done`, and no one reads them before.
struct Texture::Ahead {
  std::atomic<bool> done = false;
  int width = 0, height = 0;
  // None when the file could not be decoded, or once a copy of the texture took them.
  std::optional<Pixels> pixels;
};

void Texture::Rows::Include(Rows more) {
  if (more.first == more.end) return;
  *this = first == end ? more : Rows{std::min(first, more.first), std::max(end, more.end)};
}

Texture::Texture(int width, int height, int format, int filter)
    : filterMode(filter), format_(format) {
  Resize(width, height);
}

Ref<Texture> Texture::CreateTarget(int width, int height, int format, int filterMode) {
  auto target = MakeRef<Texture>(Texture());
  target->isTarget_ = true;
  target->format_ = format;
  target->filterMode = filterMode;
  target->Resize(width, height);
  return target;
}

bool Texture::Resize(int width, int height) {
  CheckSize(width, height);
  const Rgba blank = Image::IsAlphaFormat(format_) ? Rgba{} : Rgba{0, 0, 0, 255};
  if (!isTarget_) pixels_.assign(static_cast<size_t>(width) * height, blank);
  file_ = nullptr;
  ahead_ = nullptr;
  width_ = width;
  height_ = height;
  written_ = applied_ = {};
  gpuTexture_ = nullptr;
  return true;
}

Color Texture::ToColor(Rgba pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Rgba Texture::ToPixel(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Texture::GetPixel(int x, int y) const {
  x = Wrap(x, width_, repeat);
  y = Wrap(y, height_, repeat);
  return ToColor(isTarget_ ? GetBlock({x, y, 1, 1}).front() : Own()[y * width_ + x]);
}

// Texel i lies at i / size, so a sample at a whole position is that texel alone.
Color Texture::GetPixelBilinear(float u, float v) const {
  const float x = u * width_;
  const float y = v * height_;
  const int left = ToInt(std::floor(x));
  const int low = ToInt(std::floor(y));
  const auto row = [&](int at) {
    return Image::ColorLerpUnclamped(GetPixel(left, at), GetPixel(left + 1, at), x - left);
  };
  return Image::ColorLerpUnclamped(row(low), row(low + 1), y - low);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) Fill({x, y, 1, 1}, ToPixel(color));
}

void Texture::CheckInside(PixelRect area) const {
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
      area.width > width_ - area.x || area.height > height_ - area.y) {
    throw ArgumentException("The block lies outside the texture.");
  }
}

Texture::Pixels Texture::GetBlock(PixelRect area) const {
  CheckInside(area);
  if (isTarget_) {
    platform::Bitmap picture = TheGpu().ReadPixels(OnGpu().get(), area);
    picture.FlipRows();
    return std::move(picture.pixels);
  }
  const Pixels& pixels = Own();
  Pixels block(static_cast<size_t>(area.width) * area.height);
  for (int row = 0; row < area.height; row++) {
    std::copy_n(pixels.begin() + (area.y + row) * width_ + area.x, area.width,
                block.begin() + row * area.width);
  }
  return block;
}

void Texture::SetBlock(PixelRect area, const Pixels& pixels) {
  CheckInside(area);
  if (std::ssize(pixels) < area.width * area.height)
    throw ArgumentException("Too few pixels for the block.");
  if (isTarget_) return TheGpu().WriteTexture(*OnGpu(), area, pixels);

  // From here on the pixels are no longer the file's.
  Own();
  file_ = nullptr;
  ahead_ = nullptr;
  for (int row = 0; row < area.height; row++) {
    std::copy_n(pixels.begin() + row * area.width, area.width,
                pixels_.begin() + (area.y + row) * width_ + area.x);
  }
  NoteWritten(area);
}

void Texture::Fill(PixelRect area, Rgba color) {
  CheckInside(area);
  SetBlock(area, Pixels(static_cast<size_t>(area.width) * area.height, color));
}

void Texture::NoteWritten(PixelRect area) {
  written_.Include({area.y, area.y + area.height});
  if (Image::IsAlphaFormat(format_)) return;
  for (int y = area.y; y < area.y + area.height; y++) {
    for (int x = area.x; x < area.x + area.width; x++) pixels_[y * width_ + x].a = 255;
  }
}

void Texture::Apply() { applied_.Include(std::exchange(written_, {})); }

std::optional<Texture::Pixels> Texture::Decode(const Bytes& file, int format, int& width,
                                               int& height) {
  auto picture = platform::DecodeImage({file.data(), file.size()});
  if (!picture || std::max(picture->width, picture->height) > MAX_SIDE) return std::nullopt;
  picture->FlipRows();
  if (!Image::IsAlphaFormat(format)) {
    for (Rgba& pixel : picture->pixels) pixel.a = 255;
  }
  width = picture->width;
  height = picture->height;
  return std::move(picture->pixels);
}

// The picture is only read through here, to be sure that it is whole: most are not drawn for a long
// while, or only through an atlas, and are decoded when something reads them.
bool Texture::LoadImage(const Bytes& file) {
  if (!file || isTarget_) return false;
  const std::optional<platform::ImageSize> size =
      platform::ReadImageSize({file.data(), file.size()});
  if (!size || std::max(size->width, size->height) > MAX_SIDE) return false;
  CheckSize(size->width, size->height);
  width_ = size->width;
  height_ = size->height;
  LetPixelsGo();
  file_ = file;
  ahead_ = nullptr;
  written_ = {};
  applied_ = {0, height_};
  gpuTexture_ = nullptr;
  return true;
}

// Assigning {} would keep the memory.
void Texture::LetPixelsGo() const { Pixels().swap(pixels_); }

void Texture::DecodeAhead() {
  if (!file_ || isTarget_ || !pixels_.empty() || gpuTexture_ || ahead_) return;
  const auto ahead = std::make_shared<Ahead>();
  ahead_ = ahead;
  // The worker has the file and the format to itself; the texture may go meanwhile.
  java::lang::JThread::StartNew([ahead, file = file_, format = format_] {
    // However the decoding ends, no one waits for ever.
    Finally finished([&] {
      ahead->done = true;
      platform::Machine::Current().clock().Notify();
    });
    ahead->pixels = Decode(file, format, ahead->width, ahead->height);
  });
}

bool Texture::TakeDecodedAhead() const {
  const std::shared_ptr<Ahead> ahead = std::exchange(ahead_, nullptr);
  if (!ahead) return false;
  // Through the machine's clock, as every wait is, so that a headless run can go on.
  platform::Machine::Current().clock().Wait(platform::Clock::FOREVER,
                                            [&] { return ahead->done.load(); });
  if (!ahead->pixels || ahead->width != width_ || ahead->height != height_) return false;
  pixels_ = std::move(*ahead->pixels);
  ahead->pixels.reset();
  return true;
}

const Texture::Pixels& Texture::Own() const {
  if (pixels_.empty() && file_ && !TakeDecodedAhead()) {
    int width = 0, height = 0;
    std::optional<Pixels> pixels = Decode(file_, format_, width, height);
    if (!pixels || width != width_ || height != height_)
      throw IOException("A picture that was read before cannot be decoded now.");
    pixels_ = std::move(*pixels);
  }
  return pixels_;
}

Bytes Texture::EncodeToPNG() const {
  platform::Bitmap picture;
  picture.width = width_;
  picture.height = height_;
  picture.pixels = GetBlock(Bounds());
  picture.FlipRows();
  try {
    return Bytes::CopyOf(platform::EncodePng(picture));
  } catch (const std::runtime_error& error) {
    throw IOException(error.what());
  }
}

// A picture that cannot be decoded now leaves a blank texture, and says so once.
const Texture::Pixels& Texture::PixelsForGpu(platform::Gpu& gpu) const {
  try {
    return Own();
  } catch (const IOException&) {
    gpuTexture_ = gpu.CreateTexture(width_, height_);
    applied_ = {};
    throw;
  }
}

const std::shared_ptr<platform::GpuTexture>& Texture::OnGpu() const {
  platform::Gpu& gpu = TheGpu();
  if (!gpuTexture_ || !gpu.Owns(*gpuTexture_)) {
    try {
      // A texture goes to the GPU with its pixels at once, not cleared first and written after.
      gpuTexture_ = isTarget_ ? gpu.CreateTarget(width_, height_)
                              : gpu.CreateTextureOf(width_, height_, PixelsForGpu(gpu));
    } catch (const std::bad_alloc&) {
      throw NotSupportedException(String("The GPU cannot hold a texture of ") + width_ + " x " +
                                  height_);
    }
    if (!isTarget_) {
      applied_ = {};
      if (file_) LetPixelsGo();
    }
    if (file_ && !isTarget_ && int64_t{width_} * height_ <= MOST_IDLE_PIXELS && !idle_.idle) {
      idle_.idle = std::make_shared<Idle>(Idle{this, frame});
      IdleCopies().push_back(idle_.idle);
    }
  }
  if (idle_.idle) idle_.idle->drawnIn = frame;
  if (const Rows rows = std::exchange(applied_, {}); rows.first != rows.end) {
    gpu.WriteTexture(*gpuTexture_, {0, rows.first, width_, rows.end - rows.first},
                     std::span(Own()).subspan(static_cast<size_t>(rows.first) * width_));
    // The file can give them again, should the GPU lose its copy or something read them.
    if (file_) LetPixelsGo();
  }
  gpuTexture_->linear = filterMode > Image::Filter::Point;
  gpuTexture_->repeat = repeat;
  return gpuTexture_;
}

}  // namespace pivra::morla::graphics

namespace pivra::morla::graphics {

void Texture::LetIdleCopiesGo() {
  if (++frame % SWEEP_FRAMES != 0) return;
  std::erase_if(IdleCopies(), [](const std::weak_ptr<void>& entry) {
    const auto idle = std::static_pointer_cast<Idle>(entry.lock());
    if (!idle) return true;
    const Texture& texture = *idle->owner;
    // Written over since, the texture has no file to make the copy again from.
    if (!texture.file_ || !texture.gpuTexture_) {
      texture.idle_.idle = nullptr;
      return true;
    }
    if (frame - idle->drawnIn < IDLE_FRAMES) return false;
    texture.gpuTexture_ = nullptr;
    texture.applied_ = {0, texture.height_};
    texture.idle_.idle = nullptr;
    return true;
  });
}

}  // namespace pivra::morla::graphics
