/*
 * Chooses which loaded images go into which prebuilt atlas, and packs those lists on request. A
 * list number selects packs from the application data, and small helpers append their images by
 * index, by sprite use or wholesale. A single list is built in one shared vector that the next
 * request clears, so the function that returns all lists copies each one into a vector of its own.
 * List number, atlas id and hint file number are the same value.
 */
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/files/Storage.h"
#include "game/shell/AppData.h"
#include "game/shell/loading/BootFormAtlas.h"

namespace quilmar::form {

using pivra::morla::ui::ResourceManager;

namespace {

constexpr int MEDIA_RESOURCE = 3;

// Adds an image unless the list holds it already.
void AddOnce(const BootFormAtlas::ImageList& list, const Ref<BootFormAtlas::Image>& image) {
  if (!list.Contains(image)) list.AddElement(image);
}

// The indexes are slots in the pack's img array, so renumbering a pack's pictures means changing
// the numbers passed here.
void AddIndexed(const BootFormAtlas::ImageList& list, const ResourceManager& pack,
                std::initializer_list<int> indexes) {
  for (int index : indexes) AddOnce(list, pack.img[index]);
}

// Every image that a slot of the pack holds.
void AddAll(const BootFormAtlas::ImageList& list, const Ref<ResourceManager>& pack) {
  if (!pack || !pack->img) return;
  for (const auto& image : pack->img) {
    if (image) list.AddElement(image);
  }
}

// Every image that the sprites of these sets draw, once each.
void AddSpriteImages(const BootFormAtlas::ImageList& list, const ResourceManager& pack,
                     std::initializer_list<int> sets) {
  for (int set : sets) {
    const auto& seb = *pack.seb[set];
    for (int frame = 0; frame < seb.GetMaxFrame(); frame++) {
      const auto sprites = seb.GetSprites(frame);
      // A frame may have no sprites at all, and a sprite may have a negative TexId, which cannot
      // index img; both are passed over.
      if (!sprites) continue;
      for (const auto& sprite : sprites) {
        if (sprite && sprite.TexId() >= 0) AddOnce(list, pack.img[sprite.TexId()]);
      }
    }
  }
}

}  // namespace

// A number outside 0 to 7 returns an empty list. The size of each list is also part of the saved
// layout record, so adding or removing an entry makes ImageAtlasUtil::Load reject an older record
// and the atlases are packed again.
BootFormAtlas::ImageList BootFormAtlas::Get_imageAtlas_imageList(int list) {
  if (!work_imageList) work_imageList = ImageList();
  work_imageList.RemoveAllElements();
  const ImageList& out = work_imageList;
  const auto& hub = *main::AppData::GetInstance();
  switch (list) {
    case 0:
      AddIndexed(out, *hub.resZorvikCom_, {215, 216});
      AddIndexed(out, *hub.resCom_, {1});
      AddSpriteImages(out, *hub.resComNumber2_, {2, 3, 6, 17});
      AddIndexed(out, *hub.resDrellCom_, {5});
      AddIndexed(out, *hub.resWrestlingCom_, {144, 43, 44, 201, 239, 42, 46, 52, 106, 107, 120});
      AddIndexed(out, *hub.resMatchUI_, {1, 2, 0, 17, 27, 28, 3, 31});
      AddAll(out, hub.resImageElse_);
      AddAll(out, hub.resMapChipMatchElse_);
      break;
    case 1: AddAll(out, hub.resMapChip_); break;
    case 2:
    case 3: {
      // The two halves of the ring's tiles, empty slots included; the second takes the odd one.
      const auto& slots = hub.resMapChipMatch_->img;
      // With 7 slots half is 3: list 2 takes slots 0 to 2 and list 3 takes slots 3 to 6.
      const int half = slots.Length() / 2;
      const int from = list == 2 ? 0 : half;
      const int to = list == 2 ? half : slots.Length();
      for (int i = from; i < to; i++) out.AddElement(slots[i]);
      break;
    }
    case 4:
      AddAll(out, hub.resCharaBody_);
      AddAll(out, hub.resCharaHand_);
      AddAll(out, hub.resCharaHead_);
      break;
    case 5: AddAll(out, hub.resCharaWHead_); break;
    case 6:
      AddAll(out, hub.resCharaW2BehindHand_);
      AddAll(out, hub.resCharaW2FrontHand_);
      AddAll(out, hub.resCharaW2Lower_);
      AddAll(out, hub.resCharaW2Upper_);
      break;
    case 7:
      AddAll(out, hub.resCharaW3BehindHand_);
      AddAll(out, hub.resCharaW3FrontHand_);
      AddAll(out, hub.resCharaW3Lower_);
      AddAll(out, hub.resCharaW3Upper_);
      break;
    default: break;
  }
  return work_imageList;
}

Array<BootFormAtlas::ImageList> BootFormAtlas::Get_imageAtlas_imageListAll() {
  if (!work_imageListAll) {
    work_imageListAll = Array<ImageList>(IMAGEATLAS_NUM);
    // Every slot needs its own vector. They are created once and reused, so a result kept from an
    // earlier call changes with the next one.
    for (auto& list : work_imageListAll) list = ImageList();
  }
  for (int i = 0; i < IMAGEATLAS_NUM; i++) {
    const ImageList& target = work_imageListAll[i];
    target.RemoveAllElements();
    // This is the shared vector, so its entries must be copied out before the next round clears
    // it.
    const ImageList source = Get_imageAtlas_imageList(i);
    for (int k = 0; k < source.Size(); k++) target.AddElement(source.ElementAt(k));
  }
  return work_imageListAll;
}

void BootFormAtlas::Create_imageAtlas() {
  for (int i = 0; i < IMAGEATLAS_NUM; i++) {
    const Bytes hint =
        pivra::morla::io::Storage::Read(MEDIA_RESOURCE, 0, "ImageAtlas" + String::Of(i) + ".txt");
    // A hint file that was not read leaves a default String, and the atlas is still requested.
    const String text = hint ? String(std::string(hint.begin(), hint.end())) : String();
    const auto list = Get_imageAtlas_imageList(i);
    pivra::morla::ui::ImageAtlasManager::GetInstance()->ImageToAtlas(i, 10, IMAGEATLAS_SIZE,
                                                                     list.ToArray(), text);
  }
}

}  // namespace quilmar::form
