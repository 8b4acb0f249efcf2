#pragma once

#include <utility>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Image;
}

namespace quilmar::ext::util {

// The atlas layout record: the hint texts of the packed atlases and the image counts of the atlas
// lists, kept in the system save, so that a later start can rebuild the same atlases from the hints
// instead of packing them again. Runs on the boot form's loader thread.
class ImageAtlasUtil {
 public:
  using Image = pivra::morla::ui::Image;
  using ImageList = Vector<Ref<Image>>;

  // One packed atlas, as its hint text describes it.
  class Hint {
   public:
    // One placed image.
    class ImageInfo {
     public:
      // "name,x,y,w,h[,more]"; a malformed number throws.
      explicit ImageInfo(const String& line);
      // The same name and the same size.
      bool Check(const Ref<Image>& image) const;

      String name_;
      int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    };

    Hint(int atlasIndex, const String& text);
    // The number of height points: the atlas side in pixels.
    int imgSize() const { return heightPointList_.Size(); }

    String text_;
    int atlasIndex_ = 0;
    Vector<std::pair<int, int>> heightPointList_;
    Vector<Ref<ImageInfo>> imgInfoList_;
  };

  // True only if the record was read and its list counts equal the current lists'.
  static bool Load(const Bytes& record, const Array<ImageList>& lists);
  // Some hint of that side fits all the images.
  static bool Check(int size, const ImageList& images);
  // Creates every hinted atlas with its hint; true if there is one.
  static bool SetHint();
  // {image, atlas id} for each image that a slot holds.
  static Vector<std::pair<Ref<Image>, int>> GetImgList(const ImageList& images);
  static int GetAtlasIndex(const String& name);
  // The layout record of the atlases that exist now.
  static Bytes Save();

  static inline Vector<Ref<Hint>> hintList_;
  static inline Vector<std::pair<int, int>> loadList_;
};

}  // namespace quilmar::ext::util
