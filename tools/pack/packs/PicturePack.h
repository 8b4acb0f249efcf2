#pragma once

#include "tools/pack/art/Gallery.h"
#include "tools/pack/packs/Formats.h"
#include "tools/pack/packs/SlotList.h"

namespace pack {

// The sprites of a picture, side by side in reading order.
struct Sheet {
  Bitmap image;
  std::vector<Cutout> cutouts;
  int frames = 1;
  bool standIn = false;
  // The archive entry. That of a stand-in starts with "standin_", which the test driver watches
  // for.
  std::string file;

  static Sheet LayOut(const Picture& picture);
};

// The images and sprite sets of one slot list.
class PicturePack {
 public:
  PicturePack(const SlotList& list, Gallery& gallery);

  const SlotList& List() const { return list_; }
  // By image index.
  const std::map<int, Sheet>& Sheets() const { return sheets_; }
  Archive ToArchive() const;

 private:
  std::string SpriteSetOf(const Slot& slot) const;

  const SlotList& list_;
  std::map<int, Sheet> sheets_;
};

// A caption in the smallest pixel font; empty without that font.
Bitmap Caption(const std::string& text, Gallery& gallery);

}  // namespace pack
