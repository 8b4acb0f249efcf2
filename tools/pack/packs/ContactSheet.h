#pragma once

#include "tools/pack/packs/PicturePack.h"

namespace pack {

// Pictures with captions, enlarged, on as many pages as they need.
class ContactSheet {
 public:
  ContactSheet(Gallery& gallery, int zoom) : gallery_(gallery), zoom_(zoom) {}

  void Add(const std::string& caption, const Sheet& sheet);
  // Writes NAME.png, NAME-2.png and so on.
  void Write(const Path& folder, const std::string& name) const;

 private:
  Gallery& gallery_;
  int zoom_;
  std::vector<Bitmap> cards_;
};

}  // namespace pack
