/*
 * Builds enlarged overview pages of captioned pictures. Each Add turns a sheet into one finished
 * card, and Write shares the cards out over pages and saves them. Both place boxes through Flow
 * and reckon in unenlarged pixels, so page measures are divided by the zoom until Scaled is
 * applied at the very end.
 */
#include "tools/pack/packs/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

constexpr Pair PAGE{1260, 960};
constexpr Colour PAPER = 0xFF2B2F3D;
constexpr Colour MOUNT = 0xFF7D8B94;
constexpr int CAPTION_HEIGHT = 7;

// Lays boxes out like the words of a text.
class Flow {
 public:
  Flow(int width, int gap) : width_(width), gap_(gap) {}

  Pair Next(Pair size) {
    // A new row starts below the lowest edge so far; a box wider than the line still gets a place
    // at its start. With width 10 and gap 1, boxes of 4x2, 5x3 and 3x1 land at 0,0, at 5,0 and at
    // 0,4.
    if (at_.x > 0 && at_.x + size.x > width_) at_ = {0, extent_.y + gap_};
    const Pair corner = at_;
    extent_ = {std::max(extent_.x, at_.x + size.x), std::max(extent_.y, at_.y + size.y)};
    at_.x += size.x + gap_;
    return corner;
  }
  Pair Extent() const { return extent_; }

 private:
  int width_;
  int gap_;
  Pair at_;
  Pair extent_;
};

Bitmap Arrange(std::span<const Bitmap> pieces, int width, int gap) {
  Flow flow(width, gap);
  std::vector<Pair> corners;
  // All corners come first, because the bitmap's size is known only once the last box is placed.
  for (const Bitmap& piece : pieces) corners.push_back(flow.Next(piece.Size()));
  Bitmap result(flow.Extent(), PAPER);
  for (size_t i = 0; i < pieces.size(); i++) result.Draw(pieces[i], corners[i].x, corners[i].y);
  return result;
}

}  // namespace

void ContactSheet::Add(const std::string& caption, const Sheet& sheet) {
  std::vector<Bitmap> frames;
  for (const Cutout& cutout : sheet.cutouts) {
    Bitmap& frame = frames.emplace_back(Pair{cutout.source.width, cutout.source.height}, MOUNT);
    frame.Draw(sheet.image.Cropped(cutout.source), 0, 0);
  }
  const Bitmap strip = Arrange(frames, PAGE.x / zoom_, 1);
  const Bitmap label = Caption(caption, gallery_);
  Bitmap& card = cards_.emplace_back(
      Pair{std::max(strip.Width(), label.Width()), strip.Height() + CAPTION_HEIGHT}, PAPER);
  card.Draw(label, 0, 1);
  card.Draw(strip, 0, CAPTION_HEIGHT);
}

void ContactSheet::Write(const Path& folder, const std::string& name) const {
  constexpr int GAP = 4;
  std::span<const Bitmap> rest = cards_;
  for (int page = 1; !rest.empty(); page++) {
    Flow flow(PAGE.x / zoom_, GAP);
    size_t count = 0;
    while (count < rest.size()) {
      flow.Next(rest[count].Size());
      // The first card is taken even if it is too tall for a page; otherwise the rest would never
      // get shorter.
      if (count > 0 && flow.Extent().y > PAGE.y / zoom_) break;
      count++;
    }
    const std::string file = page == 1 ? name + ".png" : fmt::format("{}-{}.png", name, page);
    WriteIfChanged(folder / file,
                   Arrange(rest.first(count), PAGE.x / zoom_, GAP).Scaled(zoom_).ToPng());
    rest = rest.subspan(count);
  }
}

}  // namespace pack
