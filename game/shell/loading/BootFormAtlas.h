#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Image;
}

namespace quilmar::form {

// What the boot form knows of atlases and pictographs: the eight atlas lists and the registration
// of every pictograph key of the game's texts. BootForm derives from it.
class BootFormAtlas {
 public:
  using Image = pivra::morla::ui::Image;
  using ImageList = Vector<Ref<Image>>;

  static constexpr int IMAGEATLAS_NUM = 8;
  static constexpr int IMAGEATLAS_SIZE = 1024;
  // The atlases that packs share at run time, after the prebuilt ones; a pack names its own.
  static constexpr int SHARED_ATLAS_FIRST = IMAGEATLAS_NUM;
  static constexpr int SHARED_ATLAS_NUM = 3;
  // Three columns of a wrestler's sheets, 640 by 280, in three rows.
  static constexpr int SHARED_ATLAS_WIDTH = 2048;
  static constexpr int SHARED_ATLAS_HEIGHT = 1024;

  // The shared list, refilled by every call; needs the hub's packs loaded (loading/AtlasLists.cpp).
  static ImageList Get_imageAtlas_imageList(int list);
  // The eight lists, refilled by every call.
  static Array<ImageList> Get_imageAtlas_imageListAll();
  // Packs the lists with the hint files that ship beside them (an authoring entry).
  void Create_imageAtlas();
  // Registers every pictograph key the game's texts use (loading/Pictographs.cpp).
  void Set_pic();

  static inline ImageList work_imageList;
  static inline Array<ImageList> work_imageListAll;
  static inline bool IS_CREATE_IMAGEATLAS = false;

 protected:
  BootFormAtlas() = default;
  ~BootFormAtlas() = default;
};

}  // namespace quilmar::form
