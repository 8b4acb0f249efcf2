#pragma once

#include "tools/pack/source/Records.h"
#include "tools/pack/source/Symbols.h"

namespace pack {

// One numbered place of a pack: an image and the sprite set that cuts it up, or a sound.
struct Slot {
  Place place;
  int index = 0;
  // The first is the slot's own name; others serve a second use of the same picture.
  Words names;
  // The picture, tune or effect.
  std::string source;
  // What the code counts on. A stand-in is made to these measures, and a picture must match them.
  std::optional<Pair> size;
  std::optional<Pair> origin;
  int frames = 1;
  int layers = 1;

  bool hasImage = true;
  bool hasSet = true;
  // Where the image goes, when its index is not the set's.
  int imageIndex = 0;
  // A set without an image of its own cuts up this slot's image, and shows these of its frames.
  std::string imageOf;
  std::vector<int> picks;

  const std::string& Name() const { return names[0]; }
  std::string SourceName() const { return source.substr(source.find('/') + 1); }
};

struct SlotList {
  enum class Kind {
    PICTURES,
    // The framework reads its own pack before the game has set a key.
    PLAIN_PICTURES,
    // Each picture is a file of its own, named as its slot.
    LOOSE_PICTURES,
    SOUNDS,
  };

  // Also the archive's name.
  std::string name;
  Kind kind = Kind::PICTURES;
  // Of the generated constants: PREFIX_IMG_NAME and PREFIX_SEB_NAME, or PREFIX_NAME for a sound.
  std::string prefix;
  // The prebuilt atlases that take the pack's images, in rising order: what finds no room in one
  // goes on to the next.
  std::vector<int> atlases;
  // The atlas, made while the game runs, into which each image goes when it is first drawn; -1 for
  // none. Until then the image is kept as its file.
  int sharedAtlas = -1;
  // Further files for the archive, from the content folder.
  Words extraFiles;
  // The images keep their encoded bytes and are decoded when first drawn, so that a picture that
  // has been let go can be made again.
  bool keepBytes = false;
  std::vector<Slot> slots;

  static SlotList Read(const std::vector<Line>& file, const std::string& name, Symbols& symbols);
  const Slot& Get(const std::string& slotName, const Place& place) const;
  std::string Constants() const;
};

}  // namespace pack
