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

// Throws std::runtime_error for an empty bitmap or when the encoder fails.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace platform
