/*
 * Turns PNG, JPEG and GIF files in memory into RGBA bitmaps, writes bitmaps as PNG, and tells a
 * picture's size. DecodeImage picks a decoder by the file's content and converts its result to one
 * pixel format. ReadImageSize walks a PNG's chunks without unpacking its pixels, and decodes other
 * kinds in full. EncodePng goes through Encode, which lets SDL_image write into a growing vector.
 * Unreadable input gives nullopt, while a failed encoding throws.
 */
#include "platform/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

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
  // Each check puts the stream back where it was, so the next check or the loader starts at the
  // same byte.
  if (IMG_isPNG(in)) return IMG_LoadPNG_RW(in);
  if (IMG_isJPG(in)) return IMG_LoadJPG_RW(in);
  if (IMG_isGIF(in)) return IMG_LoadGIF_RW(in);
  return nullptr;
}

// The stream borrows the vector, which must stay in place until the stream is closed.
Stream AppendTo(std::vector<uint8_t>& bytes) {
  Stream out(SDL_AllocRW(), SDL_RWclose);
  if (!out) throw std::bad_alloc();
  out->hidden.unknown.data1 = &bytes;
  // Size and seek report failure, since bytes can only be added at the end.
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& sink = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    sink.insert(sink.end(), first, first + size * count);
    // SDL counts objects here, not bytes.
    return count;
  };
  // Frees only the stream's own record; the bytes stay with the caller's vector.
  out->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return out;
}

template <class Save>
std::vector<uint8_t> Encode(const Bitmap& bitmap, Save save) {
  // The surface reads the bitmap's memory directly, so the pixel count must match the sides
  // exactly.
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
  // The stream is a temporary, closed as soon as the condition has been evaluated, so the file is
  // complete before it is returned.
  if (!surface || save(surface.get(), AppendTo(file).get()) != 0) {
    throw std::runtime_error(std::string("cannot encode the picture: ") + SDL_GetError());
  }
  return file;
}

constexpr std::array<uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Bytes 0, 0, 1, 2 give 258.
uint32_t BigEndian(const uint8_t* bytes) {
  return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The CRC of PNG chunks (ISO 3309), as the PNG specification gives it.
uint32_t Crc(std::span<const uint8_t> bytes) {
  // Entry n is what eight single-bit steps make of the byte n, so the loop below takes a whole
  // byte at a time.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> values{};
    for (uint32_t n = 0; n < 256; n++) {
      uint32_t c = n;
      for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      values[n] = c;
    }
    return values;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (const uint8_t byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

bool IsPng(std::span<const uint8_t> file) {
  return file.size() >= PNG_SIGNATURE.size() &&
         std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), file.begin());
}

// A header that the decoder takes, then chunks whole to the last, none damaged.
std::optional<ImageSize> PngSize(std::span<const uint8_t> file) {
  std::optional<ImageSize> size;
  // Expects the signature to have been checked, so that at starts within the file. A chunk has 12
  // bytes besides its data: length, type and CRC, four each. As a chunk must fit before it is
  // stepped over, at never passes the end and the subtraction cannot wrap.
  for (size_t at = PNG_SIGNATURE.size(); file.size() - at >= 12;) {
    const uint32_t length = BigEndian(&file[at]);
    // Compared with what is left rather than added to at, so a huge length cannot overflow.
    if (length > file.size() - at - 12) return std::nullopt;
    // The CRC covers the type and the data, but not the length.
    const std::span<const uint8_t> chunk = file.subspan(at + 4, 4 + size_t(length));
    if (Crc(chunk) != BigEndian(&file[at + 8 + length])) return std::nullopt;
    const std::string_view type(reinterpret_cast<const char*>(chunk.data()), 4);
    const uint8_t* data = chunk.data() + 4;
    // The first chunk must be the header. With its 13 bytes of data it moves at from 8 to 33.
    if (!size) {
      if (type != "IHDR" || length != 13) return std::nullopt;
      const uint32_t width = BigEndian(data), height = BigEndian(data + 4);
      const int depth = data[8], colour = data[9];
      // The bit depths that PNG allows for each colour type; 16 bits with a palette, type 3, is
      // refused.
      const bool known =
          (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
          (colour == 3 && (depth == 1 || depth == 2 || depth == 4 || depth == 8)) ||
          ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
      // Sides must fit the int fields of ImageSize. The last three bytes are compression and
      // filter, where only 0 is defined, and interlacing, 0 or 1.
      if (width < 1 || height < 1 || width > INT_MAX || height > INT_MAX || !known ||
          data[10] != 0 || data[11] != 0 || data[12] > 1) {
        return std::nullopt;
      }
      size = ImageSize{int(width), int(height)};
    } else if (type == "IEND") {
      // The size counts only once the end chunk is reached intact; bytes after it are not looked
      // at.
      return size;
    }
    at += 12 + size_t(length);
  }
  // The file ran out before its end chunk, as a partial download does.
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const uint8_t> file) {
  if (file.empty() || file.size() > INT_MAX) return std::nullopt;
  if (IsPng(file)) return PngSize(file);
  const std::optional<Bitmap> picture = DecodeImage(file);
  if (!picture) return std::nullopt;
  return ImageSize{picture->width, picture->height};
}

std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file) {
  // SDL takes the length as an int, hence the upper limit.
  if (file.empty() || file.size() > INT_MAX) return std::nullopt;
  LoadCodecs();
  const Stream in(SDL_RWFromConstMem(file.data(), int(file.size())), SDL_RWclose);
  if (!in) return std::nullopt;
  const Surface decoded(LoadKnownKind(in.get()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;
  // Palette, grey and RGB pictures all become four bytes a pixel, in the order R, G, B, A on any
  // machine.
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba || rgba->w < 1 || rgba->h < 1) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; y++) {
    // Rows are copied singly because a surface may pad them: its pitch can exceed four bytes times
    // the width.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Rgba));
  }
  return bitmap;
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  // The 0 leaves the stream open for Encode's Stream to close; with 1 it would be closed twice.
  return Encode(
      bitmap, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

}  // namespace platform
