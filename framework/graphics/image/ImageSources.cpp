// Decoding images when they are needed, and giving their textures up when they are not.
#include <algorithm>
#include <new>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::ui {

using common::cfg::Config;
using io::Storage;
using util::Log;

namespace {

constexpr int DECODE_TRIES = 3;

int FramesUnused(const Image& image) { return Config::checkCount - image.checkCount_; }

// The budget lets go of the highest first: one frame of age weighs as much as 100,000 pixels.
int64_t EvictionScore(const Image& image) {
  return int64_t{FramesUnused(image)} * 1000 - int64_t{image.width_} * image.height_ / 100;
}

}  // namespace

struct Image::Source {
  Bytes picture;
  Bytes optimize;
};

// The images that hold a texture which may expire. UI thread only.
struct Image::SourceList {
  bool IsOverBudget() const {
    return (sourceImageMaxCount_ >= 1 && sourceImageMaxCount_ < std::ssize(sourceImageList_)) ||
           (sourceImageMaxPixels_ >= 1 && sourceImageMaxPixels_ < sourceImagePixels_);
  }

  std::vector<Ref<Image>> sourceImageList_;
  int64_t sourceImagePixels_ = 0;
  std::atomic<int> sourceImageMaxCount_ = 0;
  std::atomic<int> sourceImageMaxPixels_ = 0;
  std::atomic<int> sourceImageValidateFrames_ = 0;
};

Image::SourceList& Image::Sources() {
  static SourceList& sources = *new SourceList;
  return sources;
}

void Image::SetSourceImageMaxCount(int n) { Sources().sourceImageMaxCount_ = n; }
void Image::SetSourceImageMaxPixels(int n) { Sources().sourceImageMaxPixels_ = n; }
void Image::SetSourceImageValidateFrames(int n) { Sources().sourceImageValidateFrames_ = n; }
int Image::GetSourceImageCount() { return static_cast<int>(Sources().sourceImageList_.size()); }
int64_t Image::GetSourceImagePixels() { return Sources().sourceImagePixels_; }

Ref<Image::Texture> Image::DecodeByteArray(const Bytes& bytes, int format, int filter) {
  auto texture = MakeRef<Texture>(1, 1, format == Format::Default ? DEFAULT_FORMAT : format,
                                  filter == Filter::Default ? DEFAULT_FILTER : filter);
  return texture->LoadImage(bytes) ? texture : nullptr;
}

Ref<Image::Texture> Image::DecodeWithRetries(const Bytes& bytes, int format, int filter) {
  for (int tryCount = 0; tryCount < DECODE_TRIES; tryCount++) {
    try {
      return DecodeByteArray(bytes, format, filter);
    } catch (const std::bad_alloc& error) {
      CopeOutOfMemory(tryCount, error);
    }
  }
  return nullptr;
}

void Image::LogUnreadable() const {
  Log::Error("Image.use() 失敗 [" + name_ + "]" + (file_ ? " file=" + file_ : ""));
}

Ref<Image> Image::Load(const Bytes& bytes, int format, int filterMode) {
  return IApplication::RunOnUiThread([&] {
    const Ref<Texture> texture = DecodeWithRetries(bytes, format, filterMode);
    const auto image = texture ? MakeRef<Image>(texture) : MakeRef<Image>();
    if (texture) {
      image->alphaType_ = GetAlphaType(bytes);
    } else {
      image->LogUnreadable();
    }
    return image;
  });
}

Ref<Image> Image::Load(java::io::InputStream& stream, int format, int filterMode) {
  return Load(util::StreamUtil::Read(stream), format, filterMode);
}

Ref<Image> Image::Load(const String& path, int format, int filterMode) {
  return Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, path), format, filterMode);
}

void Image::TryUse() {
  try {
    Use();
  } catch (const Exception& error) {
    Log::Info("imageCheckUse", error);
  }
}

void Image::Use() {
  if (image_ || IsInAtlas() || !HasSource()) return;
  IApplication::RunOnUiThread([&] {
    // A frame may have drawn it while this step waited.
    if (!image_ && !IsInAtlas() && HasSource()) UseNow();
  });
}

Image::Source Image::ReadSource() const {
  // Both places give nothing for a missing file.
  const auto read = [&](const String& name) {
    if (rsId_ == -1) return Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
    return ResourceManager::OpenJarCache(rsId_, rcId_)->GetData(name);
  };
  Source source{src_, optSrc_};
  if (!source.picture) {
    source.picture = read(file_);
    if (paletteFile_) OverwritePaletteData(source.picture, read(paletteFile_));
  }
  if (!source.optimize && file_ && !optimize_) source.optimize = read(GetOptionFile(file_));
  return source;
}

void Image::UseNow() {
  const Source source = ReadSource();
  const Ref<Texture> texture = DecodeWithRetries(source.picture, requestFormat_, requestFilter_);
  if (!texture) return LogUnreadable();

  LoadOptimize(source.optimize, images_);
  if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(source.picture);
  TakeTexture(texture);
  CountArea(+1);
  JoinSourceList();
  EnforceSourceBudget();

  const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
  if (imageAtlasId_ != -1 && atlases->enable_) atlases->ImageToAtlas(imageAtlasId_, RefTo(this));
}

void Image::Unuse() {
  if (!image_ || !(isCreateImage_ || HasSource())) return;
  const auto self = weak_from_this().lock();
  IApplication::RunOnUiThread([&] {
    if (image_) CountArea(-1);
    Release();
    LeaveAtlas();
  });
}

void Image::SetExpiration(bool yes, int validateFrames) {
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
  if (HasSource() || isCreateImage_) return;

  isForceExpiration_ = true;
  IApplication::RunOnUiThread([&] {
    if (!yes) {
      LeaveSourceList();
    } else if (image_ && !listedPixels_) {
      JoinSourceList();
    }
  });
}

// For an image that is listed already, this only brings its size up to date.
void Image::JoinSourceList() {
  SourceList& sources = Sources();
  if (!listedPixels_) sources.sourceImageList_.push_back(RefTo(this));
  sources.sourceImagePixels_ -= listedPixels_.value_or(0);
  listedPixels_ = int64_t{width_} * height_;
  sources.sourceImagePixels_ += *listedPixels_;
  checkCount_ = Config::checkCount;
}

void Image::RejoinSourceList() {
  if (HasSource() || isCreateImage_ || (isForceExpiration_ && !lockExpiration_)) JoinSourceList();
}

// The last step of whoever calls it, unless they hold a reference: the list's may be the only one.
void Image::LeaveSourceList() {
  if (!listedPixels_) return;
  SourceList& sources = Sources();
  sources.sourceImagePixels_ -= *listedPixels_;
  listedPixels_.reset();
  std::erase(sources.sourceImageList_, RefTo(this));
}

// Pixels that cannot be made again take the image with them.
void Image::Expire() {
  if (isCreateImage_ || isForceExpiration_) return Dispose();
  Unuse();
  LeaveSourceList();  // also when its source has been taken away, and Unuse could do nothing
}

void Image::EnforceSourceBudget() {
  SourceList& sources = Sources();
  while (sources.IsOverBudget()) {
    Ref<Image> chosen;
    // The last is the image just decoded.
    for (size_t i = 0; i + 1 < sources.sourceImageList_.size(); i++) {
      const Ref<Image>& image = sources.sourceImageList_[i];
      if (!image->lockExpiration_ && (!chosen || EvictionScore(*image) > EvictionScore(*chosen)))
        chosen = image;
    }
    if (!chosen) return;
    if (Config::USE_UNUSE_CHECK && FramesUnused(*chosen) == 1)
      Log::Info("[" + chosen->name_ + "] use-unuse");
    chosen->Expire();
  }
}

void Image::UnuseExpirationImages() {
  const SourceList& sources = Sources();
  // Expiring an image removes that one entry, which leaves those before it in place.
  for (size_t i = sources.sourceImageList_.size(); i-- > 0;) {
    const Ref<Image> image = sources.sourceImageList_.at(i);
    const int own = image->localSourceImageValidateFrames_;
    const int limit = own == -1 ? sources.sourceImageValidateFrames_.load() : own;
    if (limit >= 1 && !image->lockExpiration_ && FramesUnused(*image) > limit) image->Expire();
  }
}

}  // namespace pivra::morla::ui
