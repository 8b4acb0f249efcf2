#include "tools/pack/packs/Atlas.h"

#include <fmt/format.h>

#include <algorithm>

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

}  // namespace

Atlas::Atlas(int id, const std::vector<PicturePack>& packs) {
  std::vector<std::pair<std::string, const Bitmap*>> images;
  for (const PicturePack& pack : packs) {
    if (pack.List().atlas != id) continue;
    for (const auto& [index, sheet] : pack.Sheets()) {
      images.emplace_back(pack.List().name + "/" + sheet.file, &sheet.image);
    }
  }
  std::ranges::stable_sort(images, std::greater(),
                           [](const auto& entry) { return entry.second->Height(); });
  for (const auto& [name, image] : images) Place(name, *image);
}

void Atlas::Place(const std::string& name, const Bitmap& image) {
  Pair best{0, SIDE};
  for (int x = 0; x + image.Width() <= SIDE; x++) {
    if (x > 0 && skyline_[x] == skyline_[x - 1]) continue;
    const int y = *std::max_element(skyline_.begin() + x, skyline_.begin() + x + image.Width());
    if (y < best.y) best = {x, y};
  }
  if (best.y + image.Height() > SIDE) return;
  image_.Draw(image, best.x, best.y);
  std::fill_n(skyline_.begin() + best.x, std::min(image.Width() + GUTTER, SIDE - best.x),
              std::min(best.y + image.Height() + GUTTER, SIDE));
  regions_.push_back(fmt::format("{},{},{},{},{},{}", name, best.x, best.y, image.Width(),
                                 image.Height(), AlphaType(image)));
}

std::string Atlas::Hint() const {
  Words lines{std::to_string(SIDE)};
  for (int x = 0; x < SIDE; x++) lines.push_back(fmt::format("{},{}", x, skyline_[x]));
  lines.push_back(std::to_string(regions_.size()));
  lines.insert(lines.end(), regions_.begin(), regions_.end());
  return Join(lines, "\n");
}

}  // namespace pack
