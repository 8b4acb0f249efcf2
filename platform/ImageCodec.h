#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/Bitmap.h"

// Picture files. These need no machine, window or GPU, and may be called from any thread.
namespace platform {

// Reads a PNG, JPEG or GIF file. Gives nothing for damaged bytes or any other kind of file.
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> file);

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The size of a picture that DecodeImage reads, without decoding it where it can: a PNG is read
// chunk by chunk, each checked against its CRC, to its closing chunk. Other kinds are decoded.
// Gives nothing where DecodeImage would, and for a PNG cut short anywhere.
std::optional<ImageSize> ReadImageSize(std::span<const uint8_t> file);

// Throws std::runtime_error for an empty bitmap or when the encoder fails.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace platform
