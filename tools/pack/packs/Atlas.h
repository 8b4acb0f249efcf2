#pragma once

#include "tools/pack/packs/PicturePack.h"

namespace pack {

// A prebuilt atlas: one large picture, and the hint text that tells the game what lies where.
class Atlas {
 public:
  static constexpr int COUNT = 8;
  static constexpr int SIDE = 1024;

  // Every atlas, each with the images of the packs that name it first. An image for which there is
  // no room goes on to the next atlas that its pack names, and after the last one stays out: the
  // game then loads it by itself.
  static std::vector<Atlas> MakeAll(const std::vector<PicturePack>& packs);

  const Bitmap& Image() const { return image_; }
  std::string Hint() const;

 private:
  // Whether there was room.
  bool Place(const std::string& name, const Bitmap& image);

  Bitmap image_{{SIDE, SIDE}};
  // How far down each column of pixels is taken.
  std::vector<int> skyline_ = std::vector<int>(SIDE);
  Words regions_;
};

}  // namespace pack
