#include "tools/pack/packs/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace pack {
namespace {

// Keeps a stretched image from sampling its neighbour.
constexpr int GUTTER = 1;

// The framework's numbers: opaque, cut out, translucent, or opaque and translucent mixed.
int AlphaType(const Bitmap& image) {
  bool clear = false, translucent = false, opaque = false;
  for (const Colour pixel : image.Pixels()) {
    (AlphaOf(pixel) == 0 ? clear : AlphaOf(pixel) == 255 ? opaque : translucent) = true;
  }
  if (translucent) return opaque ? 3 : 2;
  return clear ? 1 : 0;
}

// An image on its way to an atlas, and which of its pack's atlases that is.
struct Waiting {
  const PicturePack* pack;
  const Sheet* sheet;
  size_t choice;
};

// The game loads its packs from the record store, where a pack has no folder name, so it asks for
// an image by its bare file name and size: within one atlas that pair must be unique.
void CheckUnique(int id, const std::vector<Waiting>& images) {
  std::map<std::string, std::string> owners;
  for (const Waiting& entry : images) {
    const Bitmap& image = entry.sheet->image;
    const std::string key =
        fmt::format("{},{},{}", entry.sheet->file, image.Width(), image.Height());
    const auto [owner, added] = owners.try_emplace(key, entry.pack->List().name);
    if (!added) {
      throw std::runtime_error(fmt::format("atlas {}: {} and {} both have an image {}", id,
                                           owner->second, entry.pack->List().name, key));
    }
  }
}

}  // namespace

std::vector<Atlas> Atlas::MakeAll(const std::vector<PicturePack>& packs) {
  std::vector<std::vector<Waiting>> waiting(COUNT);
  for (const PicturePack& pack : packs) {
    if (pack.List().atlases.empty()) continue;
    for (const auto& [index, sheet] : pack.Sheets()) {
      waiting.at(pack.List().atlases.front()).push_back({&pack, &sheet, 0});
    }
  }
  std::vector<Atlas> atlases(COUNT);
  for (int id = 0; id < COUNT; id++) {
    std::vector<Waiting>& images = waiting[id];
    CheckUnique(id, images);
    std::ranges::stable_sort(images, std::greater(),
                             [](const Waiting& entry) { return entry.sheet->image.Height(); });
    for (const Waiting& entry : images) {
      if (atlases[id].Place(entry.sheet->file, entry.sheet->image)) continue;
      const std::vector<int>& choices = entry.pack->List().atlases;
      if (entry.choice + 1 < choices.size()) {
        waiting.at(choices[entry.choice + 1])
            .push_back({entry.pack, entry.sheet, entry.choice + 1});
      }
    }
  }
  return atlases;
}

bool Atlas::Place(const std::string& name, const Bitmap& image) {
  Pair best{0, SIDE};
  for (int x = 0; x + image.Width() <= SIDE; x++) {
    if (x > 0 && skyline_[x] == skyline_[x - 1]) continue;
    const int y = *std::max_element(skyline_.begin() + x, skyline_.begin() + x + image.Width());
    if (y < best.y) best = {x, y};
  }
  if (best.y + image.Height() > SIDE) return false;
  image_.Draw(image, best.x, best.y);
  std::fill_n(skyline_.begin() + best.x, std::min(image.Width() + GUTTER, SIDE - best.x),
              std::min(best.y + image.Height() + GUTTER, SIDE));
  regions_.push_back(fmt::format("{},{},{},{},{},{}", name, best.x, best.y, image.Width(),
                                 image.Height(), AlphaType(image)));
  return true;
}

std::string Atlas::Hint() const {
  Words lines{std::to_string(SIDE)};
  for (int x = 0; x < SIDE; x++) lines.push_back(fmt::format("{},{}", x, skyline_[x]));
  lines.push_back(std::to_string(regions_.size()));
  lines.insert(lines.end(), regions_.begin(), regions_.end());
  return Join(lines, "\n");
}

}  // namespace pack
