/*
 * Makes the images and sprite sets of one slot list. The constructor finds or invents a picture
 * for each slot with an image, checks it against the slot's measures and lays its sprites out as a
 * sheet. ToArchive later encodes those sheets and derives the sprite sets from them, together with
 * the two index files that tie numbers to file names.
 */
#include "tools/pack/packs/PicturePack.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

constexpr int MAX_SHEET_WIDTH = 1024;
constexpr Pair STAND_IN_SIZE{16, 16};

// Draws a bordered box with the slot's index, name and frame number, in the measures that the slot
// asks for, so that CheckMeasures accepts it like a real picture. Each layer of a frame gets the
// same bitmap.
Picture StandIn(const Slot& slot, Gallery& gallery) {
  constexpr Colour MAGENTA = 0xFFFF00FF;
  constexpr Colour PLUM = 0xFF800080;
  const Pair size = slot.size.value_or(STAND_IN_SIZE);
  Picture picture{slot.place, slot.frames};
  for (int frame = 0; frame < slot.frames; frame++) {
    Bitmap bitmap(size, MAGENTA);
    bitmap.Fill({1, 1, size.x - 2, size.y - 2}, PLUM);
    bitmap.Draw(Caption(fmt::format("{} {}", slot.index, slot.Name()), gallery), 2, 2);
    bitmap.Draw(Caption(std::to_string(frame), gallery), 2, 9);
    for (int layer = 0; layer < slot.layers; layer++)
      picture.sprites.push_back({frame, layer, bitmap});
  }
  return picture;
}

// A PNG is one image: the slot's size says where its frames lie.
Picture CutIntoFrames(const Picture& whole, const Slot& slot) {
  const Bitmap& image = whole.sprites[0].bitmap;
  const Pair size = slot.size.value_or(image.Size());
  // Frames are numbered row by row. A 64x32 image with size 16x16 has 4 columns and 8 frames, and
  // frame 5 is cut out at 16,16.
  const int columns = std::max(image.Width() / size.x, 1);
  Picture picture{whole.place, std::max(columns * (image.Height() / size.y), 1), {}, columns};
  // An image that is no whole number of frames stays uncut, so that CheckMeasures reports its full
  // size against the slot's.
  if (image.Width() % size.x || image.Height() % size.y) return whole;
  for (int frame = 0; frame < picture.frames; frame++) {
    const Box box{frame % columns * size.x, frame / columns * size.y, size.x, size.y};
    picture.sprites.push_back({frame, 0, image.Cropped(box)});
  }
  return picture;
}

void CheckMeasures(const Picture& picture, const Slot& slot) {
  // The first sprite stands for all of them. More frames than the slot asks for are accepted,
  // fewer are not.
  const Pair size = picture.sprites[0].bitmap.Size();
  if (slot.size && size != *slot.size) {
    throw SourceError(slot.place.In("size"), fmt::format("the picture at {} is {}x{}",
                                                         picture.place.ToString(), size.x, size.y));
  }
  if (picture.frames < slot.frames) {
    throw SourceError(
        slot.place.In("frames"),
        fmt::format("the picture at {} has only {}", picture.place.ToString(), picture.frames));
  }
}

Sheet MakeSheet(const Slot& slot, Gallery& gallery) {
  const Picture* source = gallery.Find(slot.source);
  Picture picture = source ? *source : StandIn(slot, gallery);
  if (source && source->place.file.ends_with(".png")) picture = CutIntoFrames(*source, slot);
  CheckMeasures(picture, slot);
  for (Sprite& sprite : picture.sprites) {
    // An origin of 0,0 counts as not given, so the slot's origin replaces it; any other origin in
    // the picture wins over the slot's.
    if (sprite.origin == Pair()) sprite.origin = slot.origin.value_or(Pair());
  }
  Sheet sheet = Sheet::LayOut(picture);
  sheet.standIn = !source;
  sheet.file = (source ? "" : "standin_") + Lower(slot.Name()) + ".png";
  return sheet;
}

}  // namespace

Sheet Sheet::LayOut(const Picture& picture) {
  Sheet sheet{.frames = picture.frames};
  Pair at, extent;
  int inRow = 0;
  for (const Sprite& sprite : picture.sprites) {
    const Pair size = sprite.bitmap.Size();
    // A picture with a column count keeps its grid, however wide that is. Without one a row ends
    // at the width limit: ten sprites 100 wide fill a row, as the eleventh would reach 1100.
    if (picture.columns ? inRow == picture.columns : at.x + size.x > MAX_SHEET_WIDTH) {
      // The next row starts below the tallest sprite so far, so rows never overlap.
      at = {0, extent.y};
      inRow = 0;
    }
    sheet.cutouts.push_back(
        {sprite.frame, sprite.layer, {at.x, at.y, size.x, size.y}, sprite.origin});
    at.x += size.x;
    inRow++;
    extent = {std::max(extent.x, at.x), std::max(extent.y, at.y + size.y)};
  }
  sheet.image = Bitmap(extent);
  for (size_t i = 0; i < picture.sprites.size(); i++) {
    sheet.image.Draw(picture.sprites[i].bitmap, sheet.cutouts[i].source.x,
                     sheet.cutouts[i].source.y);
  }
  return sheet;
}

// The list is kept by reference and must outlive the pack. SlotList::Read lets no two slots claim
// one image index, so no sheet here replaces another.
PicturePack::PicturePack(const SlotList& list, Gallery& gallery) : list_(list) {
  for (const Slot& slot : list.slots) {
    if (slot.hasImage) sheets_[slot.imageIndex] = MakeSheet(slot, gallery);
  }
}

std::string PicturePack::SpriteSetOf(const Slot& slot) const {
  const Place place = slot.place.In("options");
  // A slot without an image borrows that of the slot it names. Get returns only slots that have an
  // image, so the lookup in the sheets finds one.
  const int imageIndex = (slot.hasImage ? slot : list_.Get(slot.imageOf, place)).imageIndex;
  const Sheet& sheet = sheets_.at(imageIndex);
  if (slot.picks.empty()) return EncodeSpriteSet(sheet.cutouts, sheet.frames, imageIndex);

  std::vector<Cutout> picked;
  // Picked frames are renumbered by their position: with picks 3,1 the new frame 0 shows the
  // image's frame 3. Here the slot's own origin goes before the cutout's.
  for (int frame = 0; frame < std::ssize(slot.picks); frame++) {
    if (slot.picks[frame] >= sheet.frames) {
      throw SourceError(place, fmt::format("the image has no frame {}", slot.picks[frame]));
    }
    for (const Cutout& cutout : sheet.cutouts) {
      if (cutout.frame != slot.picks[frame]) continue;
      picked.push_back({frame, cutout.layer, cutout.source, slot.origin.value_or(cutout.origin)});
    }
  }
  return EncodeSpriteSet(picked, static_cast<int>(slot.picks.size()), imageIndex);
}

Archive PicturePack::ToArchive() const {
  Archive archive;
  Words imageList, setList;
  for (const auto& [index, sheet] : sheets_) {
    archive[sheet.file] = sheet.image.ToPng();
    // A picture that keeps its bytes, or that joins a shared atlas when first drawn, is loaded as
    // its file.
    std::string options = list_.keepBytes || list_.sharedAtlas >= 0 ? ",bin" : "";
    // Index 3 with hero.png and shared atlas 9 gives the line "3", a tab, then
    // "hero.png,pt,bin,onuse,@9".
    if (list_.sharedAtlas >= 0) options += fmt::format(",onuse,@{}", list_.sharedAtlas);
    imageList.push_back(fmt::format("{}\t{},pt{}", index, sheet.file, options));
  }
  for (const Slot& slot : list_.slots) {
    if (!slot.hasSet) continue;
    const std::string file = Lower(slot.Name()) + ".seb";
    archive[file] = SpriteSetOf(slot);
    setList.push_back(fmt::format("{}\t{}", slot.index, file));
  }
  if (!imageList.empty()) archive["img.inf"] = Join(imageList, "\n");
  if (!setList.empty()) archive["seb.inf"] = Join(setList, "\n");
  return archive;
}

Bitmap Caption(const std::string& text, Gallery& gallery) {
  const Picture* font = gallery.Find("shared/tiny_font");
  // Callers draw the empty bitmap without a test, so a missing font costs only the text.
  return font ? Gallery::Write(text, *font) : Bitmap();
}

}  // namespace pack
