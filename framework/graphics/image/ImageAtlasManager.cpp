/*
 * Holds the atlases in a list indexed by id and passes changes to them on to the UI thread.
 * CheckAtlas makes an atlas on demand, from a given size, a reserved one or a default. A batch
 * sets lockApply_ so that atlases hold back their uploads, and UnlockAndApply then uploads those
 * that have one pending. Loading a prebuilt atlas uses the same lock, plus a flag that keeps a
 * blank picture from being made. The export functions write atlases out as pictures and texts.
 */
#include "framework/graphics/image/ImageAtlasManager.h"

#include <algorithm>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/files/Storage.h"

namespace pivra::morla::ui {

using io::Storage;

namespace {

constexpr int DEFAULT_SIDE = 512;
constexpr const char* EXPORT_FOLDER = "atlas/";

// A created atlas has rounded sides: one asked for as 500 is 512 wide, and matches 512, not 500.
bool HasSize(const ImageAtlas& atlas, int width, int height) {
  return atlas.GetImage() && atlas.GetImage()->Width() == width &&
         atlas.GetImage()->Height() == height;
}

// Gives back those that did not fit.
std::vector<Ref<Image>> PlaceAll(int id, Span<const Ref<Image>> images) {
  std::vector<Ref<Image>> over;
  for (const Ref<Image>& image : images) {
    // Null images and failures are dropped; only Over is worth another try.
    if (image && image->SetImageAtlasId(id) == Image::Result::Over) over.push_back(image);
  }
  return over;
}

void EmptyExportFolder() {
  Storage::Delete(Storage::MEDIA_DATAFOLDER, EXPORT_FOLDER);
  Storage::Write(Storage::MEDIA_DATAFOLDER, 0, EXPORT_FOLDER, Bytes(0));
}

String ListOverflow(const ImageAtlas& atlas) {
  std::vector<String> names;
  for (const Ref<AtlasRegion>& region : atlas.regions_) {
    if (!region->Valid) names.push_back(region->Image->GetFullName());
  }
  return String::Join("\n", names);
}

String ListDuplicates(const ImageAtlas& atlas) {
  String list = "";
  std::unordered_map<String, int> seen;
  for (const Ref<AtlasRegion>& region : atlas.regions_) {
    const String name = region->Image->GetFullName();
    const String line = name + " (" + region->Width + "x" + region->Height + ")\n";
    // Testing for exactly 2 lists a picture once, however many copies follow. The size is in the
    // key, so one name in two sizes is no duplicate.
    if (!name.IsNullOrEmpty() && ++seen[line] == 2) list += line;
  }
  return list;
}

}  // namespace

Ptr<ImageAtlasManager> ImageAtlasManager::GetInstance() {
  // Never destroyed, since images in other statics may outlast it.
  static ImageAtlasManager* const instance_ = new ImageAtlasManager;
  return instance_;
}

// The id is checked, yet the slot may be null, for an id that was passed over when the list grew
// or has been disposed of.
Ref<ImageAtlas> ImageAtlasManager::GetAtlas(int id) const {
  return imageAtlas_[checks::Index(id, GetAtlasCount())];
}

Ref<ImageAtlas> ImageAtlasManager::Find(int id) const {
  return id >= 0 && id < GetAtlasCount() ? GetAtlas(id) : nullptr;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, int format,
                                         int filterMode) {
  if (!enable_) return;
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  IApplication::RunOnUiThread([&] {
    if (checks::Size(id) >= GetAtlasCount()) imageAtlas_.resize(static_cast<size_t>(id) + 1);
    const Ref<ImageAtlas> old = GetAtlas(id);
    if (old && old->type_ == ImageAtlas::Types::Create && HasSize(*old, width, height) &&
        old->GetImage()->GetImage()->Format() == format) {
      // The matching atlas is emptied and kept. Images take their pixels back before Reset forgets
      // them, and the filter is the one setting left to renew.
      old->AtlasToImages();
      old->Reset();
      return old->GetImage()->SetFilterMode(filterMode);
    }
    Dispose(id);
    imageAtlas_[id] = ImageAtlas::CreateImageAtlas(id, width, height, format, filterMode);
  });
}

// A size below 1 accepts whatever atlas the id has, or else makes one from the reserved size or
// 512x512. A positive size demands a square of exactly that side and replaces an atlas of another
// size.
void ImageAtlasManager::CheckAtlas(int id, int size) {
  IApplication::RunOnUiThread([&] {
    const Ref<ImageAtlas> atlas = Find(id);
    if (atlas && (size < 1 || HasSize(*atlas, size, size))) return;
    const auto reserved = reservedSizes_.find(id);
    if (size < 1 && reserved != reservedSizes_.end())
      return CreateImageAtlas(id, reserved->second.first, reserved->second.second);
    const int side = size < 1 ? DEFAULT_SIDE : size;
    CreateImageAtlas(id, side, side);
  });
}

void ImageAtlasManager::ReserveAtlas(int id, int width, int height) {
  // Takes effect when CheckAtlas next has to make this atlas without a given size; an existing one
  // stays as it is.
  IApplication::RunOnUiThread([&] { reservedSizes_[id] = {width, height}; });
}

void ImageAtlasManager::Dispose() {
  IApplication::RunOnUiThread([&] {
    for (int id = GetAtlasCount() - 1; id >= 0; id--) Dispose(id);
  });
}

void ImageAtlasManager::Dispose(int id) {
  IApplication::RunOnUiThread([&] {
    const Ref<ImageAtlas> atlas = Find(id);
    if (!atlas) return;
    atlas->Dispose();
    // The slot itself stays, so the other ids keep their places.
    imageAtlas_[id] = nullptr;
  });
}

int ImageAtlasManager::ImageToAtlas(int id, const Ref<Image>& image) {
  if (!enable_) return Image::Result::Failure;
  return IApplication::RunOnUiThread([&] {
    try {
      CheckAtlas(id, 0);
      const Ref<AtlasRegion> region = GetAtlas(id)->ImageToAtlas(image);
      // A hinted image counts as a success even when its hint has x = -1 and the region stays
      // invalid.
      return region->Valid || region->Hint ? Image::Result::Success : Image::Result::Over;
    } catch (const Exception& error) {
      util::Log::Info("ImageToAtlas", error);
      return Image::Result::Failure;
    }
  });
}

void ImageAtlasManager::ImageToAtlas(int id, int max, int size, const Array<Ref<Image>>& images,
                                     const String& hint) {
  if (!enable_) return;
  lockApply_ = true;
  // Runs on each way out, so an exception cannot leave the uploads locked.
  Finally upload([&] { UnlockAndApply(); });

  CheckAtlas(id, size);
  if (hint) GetAtlas(id)->SetHint(hint);
  std::vector<Ref<Image>> over = PlaceAll(id, ImageAtlas::SortForAtlas(images));
  // Fills ids up to id + max - 1: 2 with max 3 gives 2, 3 and 4. An atlas gets a second round on a
  // levelled skyline before the next is opened, and what the last one cannot take stays out.
  // PlaceAll keeps the sorted order, so one sort is enough. The hint goes to the first atlas
  // alone.
  for (const int lastId = id + max - 1; !over.empty();) {
    IApplication::RunOnUiThread([&] { GetAtlas(id)->RaiseHeightMap(); });
    over = PlaceAll(id, over);
    if (over.empty() || ++id > lastId) return;
    CheckAtlas(id, size);
    over = PlaceAll(id, over);
  }
}

void ImageAtlasManager::UnlockAndApply() {
  lockApply_ = false;
  IApplication::RunOnUiThread([&] {
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (atlas && atlas->reservedApply_) atlas->Apply();
    }
  });
}

void ImageAtlasManager::AtlasToImage(Image& image) {
  IApplication::RunOnUiThread([&] {
    if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(image);
  });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
  IApplication::RunOnUiThread([&] {
    // The pixels are not given back, unlike in AtlasToImage. The id is cleared even when the image
    // has no region.
    image.imageAtlasId_ = -1;
    if (image.atlasRegion_) image.atlasRegion_->Atlas->RemoveAtlas(image);
  });
}

void ImageAtlasManager::Compaction(int id) {
  IApplication::RunOnUiThread([&] {
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (atlas && (id == -1 || id == atlas->id_)) atlas->Compaction();
    }
  });
}

void ImageAtlasManager::LoadImageAtlas(int id, const Ref<Image>& image, const String& hint,
                                       const Array<String>& excludeFiles, const String& source) {
  if (!enable_) return;
  IApplication::RunOnUiThread([&] {
    image->CheckUse();  // a file image does not know its size before
    // isAtlasLoading_ keeps CreateImageAtlas from making a texture that Load would replace at
    // once.
    isAtlasLoading_ = lockApply_ = true;
    Finally upload([&] {
      isAtlasLoading_ = false;
      UnlockAndApply();
    });
    // The tables cover a square over the longer side: a 300x200 picture gets 512x512.
    CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->Width(), image->Height())));
    GetAtlas(id)->Load(image, hint, excludeFiles, source);
    loadAtlas_ = true;
  });
}

Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const Bytes& bytes) {
  return IApplication::RunOnUiThread([&]() -> Ref<Image> {
    // The lowest id wins when more than one atlas knows the file.
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (Ref<Image> image = atlas ? atlas->LoadImageFromAtlas(file, bytes) : nullptr) return image;
    }
    return nullptr;
  });
}

void ImageAtlasManager::DecodeAhead() {
  IApplication::RunOnUiThread([&] {
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (!atlas || atlas->type_ != ImageAtlas::Types::Load || !atlas->GetImage()) continue;
      if (const Ref<graphics::Texture>& texture = atlas->GetImage()->GetImage())
        texture->DecodeAhead();
    }
  });
}

void ImageAtlasManager::SavePng() {
  EmptyExportFolder();
  for (const Ref<ImageAtlas>& atlas : std::vector(imageAtlas_)) {
    if (atlas && !atlas->regions_.empty()) SavePng(*atlas);
  }
}

void ImageAtlasManager::SavePng(int id) {
  EmptyExportFolder();
  const Ref<ImageAtlas> atlas = Find(id);
  if (atlas && !atlas->regions_.empty()) SavePng(*atlas);
}

void ImageAtlasManager::SavePng(const ImageAtlas& atlas) {
  const String base = EXPORT_FOLDER + atlas.GetImage()->GetName();
  const auto write = [&](const char* ending, const Bytes& data) {
    // Empty data writes no file, so the lists of overflow and duplicates appear only when they
    // have entries.
    if (data.Length() > 0) Storage::Write(Storage::MEDIA_DATAFOLDER, 0, base + ending, data);
  };
  // The trimmed picture and the hint text make the pair that LoadImageAtlas takes; _check.png
  // shows the whole atlas.
  write(".png", atlas.GetPng(true));
  write("_check.png", atlas.GetPng(false));
  write(".txt", Bytes::CopyOf(atlas.GetHint().Utf8()));
  write("_over.txt", Bytes::CopyOf(ListOverflow(atlas).Utf8()));
  write("_重複.txt", Bytes::CopyOf(ListDuplicates(atlas).Utf8()));
}

}  // namespace pivra::morla::ui
