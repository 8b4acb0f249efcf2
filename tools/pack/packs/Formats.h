// The binary files that the game reads. All numbers are big-endian.
#pragma once

#include <map>

#include "tools/pack/art/Bitmap.h"

namespace pack {

using Archive = std::map<std::string, std::string>;

std::string EncodeArchive(const Archive& entries);
// The layer over every archive that lies at the top of the data folder.
std::string Encipher(std::string bytes);

// A sprite as a sprite set records it: a rectangle of an image, and where it goes.
struct Cutout {
  int frame = 0;
  int layer = 0;
  Box source;
  Pair origin;
};

std::string EncodeSpriteSet(const std::vector<Cutout>& cutouts, int frames, int imageIndex);

// Leaves a file alone that has these bytes already, so that nothing is rebuilt for it.
bool WriteIfChanged(const Path& file, const std::string& bytes);

}  // namespace pack
