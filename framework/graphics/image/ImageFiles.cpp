// What can be told from a picture file, and changed in it, without decoding it.
#include <algorithm>
#include <bit>
#include <string_view>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/image/Image.h"

namespace pivra::morla::ui {

namespace {

using Size = FixedArray<int, 2>;
using Palette = std::optional<FixedArray<int, 2>>;

constexpr int BYTES_PER_COLOR = 3;
constexpr int GIF_FLAGS = 10, GIF_HEADER_SIZE = 13;
constexpr int GIF_EXTENSION = 0x21, GIF_IMAGE = 0x2C, GIF_IMAGE_FLAGS = 9, GIF_HAS_TABLE = 0x80;

// A null array matches nothing, so the three tests below are false for it, and the public
// functions that ask them first can take null without a check of their own.
bool StartsWith(const Bytes& bytes, std::string_view signature) {
  return bytes && std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())
                      .starts_with(signature);
}

bool IsGif(const Bytes& bytes) { return StartsWith(bytes, "GIF"); }
bool IsPng(const Bytes& bytes) { return StartsWith(bytes, "\x89PNG\r\n\x1A\n"); }
bool IsJpeg(const Bytes& bytes) { return StartsWith(bytes, "\xFF\xD8"); }

int Little16(const Bytes& bytes, int at) { return bytes[at] | bytes[at + 1] << 8; }
int Big16(const Bytes& bytes, int at) { return bytes[at] << 8 | bytes[at + 1]; }
int Big32(const Bytes& bytes, int at) { return Big16(bytes, at) << 16 | Big16(bytes, at + 2); }

// 0xC0 to 0xCF start a frame, but for the three that hold tables.
bool IsStartOfFrame(int marker) {
  return (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments that follow the two-byte signature until a frame header gives the size. That
// header holds the height before the width, hence the order of the offsets. Each step moves at
// least one byte on, so the loop ends; data that stops short or breaks the chain gives a default
// Size.
Size JpegSize(const Bytes& bytes) {
  constexpr int FRAME_HEADER_SIZE = 9;
  for (int at = 2; at <= bytes.Length() - FRAME_HEADER_SIZE && bytes[at] == 0xFF;) {
    const int marker = bytes[at + 1];
    if (IsStartOfFrame(marker)) return {Big16(bytes, at + 7), Big16(bytes, at + 5)};
    // A segment's length counts its own two bytes but not the marker's: a stored 16 moves `at` by
    // 18.
    at += marker == 0xFF ? 1 : Big16(bytes, at + 2) + 2;  // a marker may be padded with more 0xFF
  }
  return {};
}

// The table that a flags byte announces, if it lies inside the data.
Palette TableAt(const Bytes& gif, int offset, int flags) {
  // The low three bits give 2 to 256 colours; flags of 0x87 announce 256 colours, which take 768
  // bytes.
  const int colors = 2 << (flags & 7);
  if (!(flags & GIF_HAS_TABLE) || offset + colors * BYTES_PER_COLOR > gif.Length())
    return std::nullopt;
  return FixedArray{offset, colors};
}

Palette FirstLocalTable(const Bytes& gif) {
  int at = GIF_HEADER_SIZE;
  while (at + 2 < gif.Length() && gif[at] == GIF_EXTENSION) {
    // An extension starts with its marker, a label and a length. A length of 4 moves `at` by 7,
    // and the zero that closes the extension makes it 8.
    at += 3 + gif[at + 2];
    if (at < gif.Length() && gif[at] == 0) at++;
  }
  if (at + GIF_IMAGE_FLAGS >= gif.Length() || gif[at] != GIF_IMAGE) return std::nullopt;
  return TableAt(gif, at + GIF_IMAGE_FLAGS + 1, gif[at + GIF_IMAGE_FLAGS]);
}

}  // namespace

String Image::GetFileFormat(const Bytes& bytes) {
  if (IsGif(bytes)) return "gif";
  if (IsPng(bytes)) return "png";
  if (IsJpeg(bytes)) return "jpg";
  return nullptr;
}

int Image::GetAlphaType(const Bytes& bytes) {
  if (IsGif(bytes)) return ALPHATYPE_ALPHATEST;
  return IsJpeg(bytes) ? ALPHATYPE_OPAQUE : ALPHATYPE_UNKNOWN;
}

Size Image::GetAreaSize(const Bytes& bytes) {
  if (IsGif(bytes) && bytes.Length() >= 10) return {Little16(bytes, 6), Little16(bytes, 8)};
  if (IsPng(bytes) && bytes.Length() >= 24) return {Big32(bytes, 16), Big32(bytes, 20)};
  return IsJpeg(bytes) ? JpegSize(bytes) : Size{};
}

Palette Image::GetPaletteInfo(const Bytes& bytes) {
  if (common::cfg::Config::DEBUG && IsPng(bytes))
    util::Log::Info("getPaletteInfo:PNGは対応していません");
  if (!IsGif(bytes) || bytes.Length() < GIF_HEADER_SIZE) return std::nullopt;
  // The global table comes first. If it is announced but cut off, the result is empty and no local
  // table is looked for.
  if (bytes[GIF_FLAGS] & GIF_HAS_TABLE) return TableAt(bytes, GIF_HEADER_SIZE, bytes[GIF_FLAGS]);
  return FirstLocalTable(bytes);
}

Bytes Image::OverwritePaletteData(const Bytes& image, const Bytes& palette) {
  return palette ? OverwritePaletteData(image, palette, 0, 0, palette.Length() / BYTES_PER_COLOR)
                 : image;
}

// Writes into the data of `image` itself and returns it, so a caller who still needs the old
// colours must copy them first.
Bytes Image::OverwritePaletteData(const Bytes& image, const Bytes& palette, int imageOffset,
                                  int paletteOffset, int colors) {
  if (!image || !palette) return image;
  const Palette table = GetPaletteInfo(image);
  if (!table) return image;
  if (imageOffset < 0 || paletteOffset < 0) throw ArgumentOutOfRangeException("offset");

  // Keeps the copy inside both tables. With 8 colours asked for, a palette of 10 read from 4 on
  // and a table of 16 written from 12 on, the limits are 8, 6 and 4, so 4 colours are copied.
  const int count = std::min(
      {colors, palette.Length() / BYTES_PER_COLOR - paletteOffset, (*table)[1] - imageOffset});
  if (count > 0) {
    std::copy_n(palette.begin() + paletteOffset * BYTES_PER_COLOR, count * BYTES_PER_COLOR,
                image.begin() + (*table)[0] + imageOffset * BYTES_PER_COLOR);
  }
  return image;
}

int Image::GetPowerOf2Value(int value) {
  // 100 gives 128, and 128 stays 128. Zero and negative values must not reach the unsigned cast,
  // which would make a negative one huge.
  return value <= 0 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

String Image::GetOptionFile(const String& file) {
  if (!file) return nullptr;
  // Only the part before the first comma names the file, and only its last dot counts: "a.b.png,2"
  // gives "a.b.opt".
  const String name = file.Split(u',')[0];
  const int dot = name.LastIndexOf(u'.');
  return (dot < 0 ? name : name.Substring(0, dot)) + ".opt";
}

}  // namespace pivra::morla::ui
