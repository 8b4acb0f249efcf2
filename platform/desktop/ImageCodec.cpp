#include "platform/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL_image sets its codecs up on first use, unguarded.
void LoadCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Pictures also come from servers, so the library's two dozen other decoders stay out of reach.
SDL_Surface* LoadKnownKind(SDL_RWops* in) {
  if (IMG_isPNG(in)) return IMG_LoadPNG_RW(in);
  if (IMG_isJPG(in)) return IMG_LoadJPG_RW(in);
  if (IMG_isGIF(in)) return IMG_LoadGIF_RW(in);
  return nullptr;
}

Stream AppendTo(std::vector<uint8_t>& bytes) {
  Stream out(SDL_AllocRW(), SDL_RWclose);
  if (!out) throw std::bad_alloc();
  out->hidden.unknown.data1 = &bytes;
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& sink = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    sink.insert(sink.end(), first, first + size * count);
    return count;
  };
  out->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return out;
}

template <class Save>
std::vector<uint8_t> Encode(const Bitmap& bitmap, Save save) {
  if (bitmap.width < 1 || bitmap.height < 1 ||
      bitmap.pixels.size() != size_t(bitmap.width) * bitmap.height) {
    throw std::runtime_error("cannot encode an empty picture");
  }
  LoadCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                            32, bitmap.width * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::vector<uint8_t> file;
  if (!surface || save(surface.get(), AppendTo(file).get()) != 0) {
    throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
  }
  return file;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file) {
  if (file.empty() || file.size() > INT_MAX) return std::nullopt;
  LoadCodecs();
  const Stream in(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_RWclose);
  if (!in) return std::nullopt;
  const Surface decoded(LoadKnownKind(in.get()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba || rgba->w < 1 || rgba->h < 1) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; y++) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Rgba));
  }
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  return Encode(
      bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

}  // namespace platform
