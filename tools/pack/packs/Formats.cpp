/*
 * Encodes archives and sprite sets into the byte strings that the game loads, and saves files. The
 * encoders build everything in memory with Put; only WriteIfChanged touches the disk.
 */
#include "tools/pack/packs/Formats.h"

#include <algorithm>
#include <fstream>

#include "framework/storage/codec/DefaultKeys.h"

namespace pack {
namespace {

// Writes the highest of the chosen bytes first: 258 in two bytes becomes 1, 2, and -1 becomes two
// bytes of 255. Higher bits that do not fit are dropped.
void Put(std::string& out, int byteCount, int64_t value) {
  while (byteCount-- > 0) out += static_cast<char>(value >> 8 * byteCount);
}

void PutSprite(std::string& out, int frame, int imageIndex, const Cutout* cutout) {
  constexpr int NO_IMAGE = -1;
  Put(out, 2, frame);
  Put(out, 2, cutout ? imageIndex : NO_IMAGE);
  // The record holds where the corner lies as seen from the origin, hence the sign: origin 8,12 is
  // written as -8,-12.
  Put(out, 2, cutout ? -cutout->origin.x : 0);
  Put(out, 2, cutout ? -cutout->origin.y : 0);
  Put(out, 1, 0);  // Blend.
  if (!cutout) return Put(out, 4, 0);
  const Box& source = cutout->source;
  for (const int value : {source.x, source.y, source.width, source.height}) Put(out, 2, value);
  Put(out, 1, 0);  // Mirror flags.
}

}  // namespace

std::string EncodeArchive(const Archive& entries) {
  std::string names, offsets, sizes, data;
  for (const auto& [name, bytes] : entries) {
    Put(names, 4, std::ssize(name));
    names += name;
    // An offset counts from the start of the data block and points at the entry's repeated length,
    // not its first byte. Entries of 5 and 3 bytes get offsets 0 and 9.
    Put(offsets, 4, std::ssize(data));
    Put(sizes, 4, std::ssize(bytes));
    Put(data, 4, std::ssize(bytes));
    data += bytes;
  }
  std::string header;
  Put(header, 4, 0);
  Put(header, 4, std::ssize(data));
  Put(header, 4, std::ssize(entries));
  const std::string flags(entries.size(), '\0');
  return header + names + offsets + sizes + flags + data;
}

std::string Encipher(std::string bytes) {
  const auto& key = pivra::morla::util::DEFAULT_RECORD_KEY;
  for (size_t i = 0; i < bytes.size(); i++)
    bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

// Every frame gets a key on every layer: between keys a sprite would slide.
std::string EncodeSpriteSet(const std::vector<Cutout>& cutouts, int frames, int imageIndex) {
  constexpr int VERSION = 1;
  int layers = 1;
  std::map<std::pair<int, int>, const Cutout*> keys;
  for (const Cutout& cutout : cutouts) {
    layers = std::max(layers, cutout.layer + 1);
    // Of two cutouts with the same layer and frame, the later one wins. A pair without a cutout
    // yields a null pointer below, which PutSprite writes as an empty key.
    keys[{cutout.layer, cutout.frame}] = &cutout;
  }
  std::string out;
  Put(out, 1, -VERSION);
  Put(out, 2, layers);
  Put(out, 2, frames);
  for (int layer = 0; layer < layers; layer++) {
    Put(out, 2, frames);
    for (int frame = 0; frame < frames; frame++)
      PutSprite(out, frame, imageIndex, keys[{layer, frame}]);
  }
  return out;
}

bool WriteIfChanged(const Path& file, const std::string& bytes) {
  if (exists(file) && ReadFile(file) == bytes) return false;
  create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // The flush brings a failed write to light here, while it can still be reported.
  if (!out.write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  return true;
}

}  // namespace pack
