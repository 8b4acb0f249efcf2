// Making and ending images, their properties and their queues.
#include "framework/graphics/image/Image.h"

#include <algorithm>
#include <mutex>

#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JLock.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/text/Balloon.h"

namespace pivra::morla::ui {

using common::cfg::Config;
using java::lang::JSystem;
using java::lang::JThread;

namespace {

// What a file image claims to be until it is decoded.
constexpr int UNKNOWN_SIDE = 240;

constexpr int ASYNC_START_DELAY_MS = 50;
// A loader waits while asyncImageTime_ has reached this value. The limit delays a start but does
// not interrupt a method that is already running.
constexpr int ASYNC_FRAME_BUDGET_MS = 10;
java::lang::JLock asyncImageLock_;

// Loader threads make images while the UI thread disposes of others.
struct Census {
  std::mutex mutex;
  // Plain pointers, so the census keeps no image alive; an image takes itself out on Dispose or,
  // failing that, in its destructor.
  std::vector<Image*> all_;
};

// Never destroyed, since images in other statics leave it at exit.
Census& TheCensus() {
  static Census& census = *new Census;
  return census;
}

// Does nothing for an image that has already left, so a repeated Dispose is harmless here.
void LeaveCensus(Image* image) {
  Census& census = TheCensus();
  const std::lock_guard lock(census.mutex);
  std::erase(census.all_, image);
}

// Turns the -1 defaults into a concrete format and filter before the texture is made.
Ref<graphics::Texture> BlankTexture(int width, int height, int format, int filterMode) {
  return MakeRef<graphics::Texture>(
      width, height, format == Image::Format::Default ? Image::Format::RGB24 : format,
      filterMode == Image::Filter::Default ? Image::DEFAULT_FILTER : filterMode);
}

// Entries beyond the count are kept, for an offscreen that takes its last count back.
template <class Task>
void Enqueue(std::vector<Task>& queue, int& count, Task task) {
  // With three entries and a count of 1, the new task replaces entry 1 and the count becomes 2;
  // entry 2 stays but does not count.
  if (count < std::ssize(queue)) {
    queue[checks::Size(count)] = std::move(task);
  } else {
    queue.push_back(std::move(task));
  }
  count++;
}

}  // namespace

// The other constructors all delegate to this one, directly or in steps, so an image joins the
// census exactly once.
Image::Image() {
  Census& census = TheCensus();
  const std::lock_guard lock(census.mutex);
  census.all_.push_back(this);
}

Image::Image(const Ref<Texture>& texture) : Image() {
  TakeTexture(texture);
  // Must follow TakeTexture, which sets the width and height that are multiplied here.
  CountArea(+1);
}

Image::Image(const Array<int>& rgb, int width, int height, int format, int filterMode)
    : Image(BlankTexture(width, height, format, filterMode)) {
  // The request keeps the caller's values, -1 included, while format_ and filter_ hold what the
  // texture really got.
  SetRequest(format, filterMode);
  SetRGBPixels(0, 0, width, height, rgb);
}

Image::Image(const Bytes& bytes, int format, int filterMode) : Image() {
  SetRequest(format, filterMode);
  src_ = bytes;
  // Reads only the header, so the size is known before decoding; bytes without one give 0 by 0.
  const auto size = GetAreaSize(bytes);
  width_ = size[0];
  height_ = size[1];
}

Image::Image(const String& file, int format, int filterMode)
    : Image(file, nullptr, format, filterMode) {}

Image::Image(const String& file, const String& paletteFile, int format, int filterMode)
    : Image(-1, -1, file, paletteFile, format, filterMode) {}

Image::Image(int rsId, int rcId, const String& file, const String& paletteFile, int format,
             int filterMode)
    : Image() {
  SetRequest(format, filterMode);
  rsId_ = rsId;
  rcId_ = rcId;
  file_ = file;
  paletteFile_ = paletteFile;
  width_ = height_ = UNKNOWN_SIDE;
}

Image::~Image() {
  if (!isDisposed_) LeaveCensus(this);
}

void Image::SetRequest(int format, int filterMode) {
  requestFormat_ = format;
  requestFilter_ = filterMode;
}

void Image::TakeTexture(const Ref<Texture>& texture) {
  width_ = texture->Width();
  height_ = texture->Height();
  format_ = texture->Format();
  filter_ = texture->filterMode;
  image_ = texture;
}

// Adds with +1 and subtracts with -1 from the current size, so Dispose has to call it before it
// zeroes width_ and height_.
void Image::CountArea(int sign) const {
  if (Config::COUNT_ENABLE) Config::createImageArea += sign * width_ * height_;
}

Ref<Image> Image::CreateImage(int width, int height, int format, int filterMode) {
  return IApplication::RunOnUiThread([&] {
    auto image = MakeRef<Image>(BlankTexture(width, height, format, filterMode));
    image->isCreateImage_ = true;
    image->lockExpiration_ = true;
    image->JoinSourceList();
    return image;
  });
}

Ref<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
  auto image = MakeRef<Image>();
  // The thread's own reference keeps the image alive until the method has run, even if the caller
  // drops it.
  JThread::StartNew([image, method = std::move(method)] {
    JThread::Sleep(ASYNC_START_DELAY_MS);
    while (asyncImageTime_ >= ASYNC_FRAME_BUDGET_MS) JThread::Sleep(ASYNC_FRAME_BUDGET_MS);

    // Loaders take turns, so the time measured below covers one method at a time.
    const std::lock_guard lock(asyncImageLock_);
    const int64_t start = JSystem::CurrentTimeMillis();
    IApplication::RunOnUiThread([&] {
      // An image disposed during the wait stays empty, and its method is not called.
      if (!image->isDisposed_) image->CopyFrom(*method());
    });
    // The wall clock can be set back; the lower bound of 0 keeps that from reducing the time
    // already counted.
    asyncImageTime_ += std::max<int64_t>(JSystem::CurrentTimeMillis() - start, 0);
  });
  return image;
}

// All but the expiry limit, the atlas region and the queues.
void Image::CopyFrom(const Image& other) {
  // One list of references serves both sides of the assignment, so a field added here is both read
  // and written. isDisposed_ is left out because Dispose has to set it, with the cleanup that goes
  // along.
  const auto state = [](auto& of) {
    return std::tie(of.name_, of.resource_, of.width_, of.height_, of.format_, of.filter_,
                    of.requestFormat_, of.requestFilter_, of.src_, of.optSrc_, of.file_,
                    of.paletteFile_, of.rsId_, of.rcId_, of.useBin_, of.lockExpiration_,
                    of.standardWidth_, of.standardHeight_, of.optimize_, of.optimizeEx_,
                    of.optimizeAccess_, of.optimizeAccessL_, of.optimizeWidthNum_,
                    of.optimizeHeightNum_, of.optimizePass_, of.optimizeSeb_, of.optimizeSebEx_,
                    of.images_, of.optimizeBlockWidth_, of.optimizeBlockHeight_, of.checkCount_,
                    of.transparentColor_, of.isCreateImage_, of.isForceExpiration_, of.alpha_,
                    of.alphaType_, of.renderQueue_, of.imageAtlasId_, of.image_);
  };
  state(*this) = state(other);
  if (other.isDisposed_) Dispose();
}

// Gives up the texture only. The size, src_ and file_ stay, so CheckUse can decode the image
// again.
void Image::Release() {
  if (!image_) return;
  IApplication::RunOnUiThread([&] {
    image_ = nullptr;
    LeaveSourceList();
  });
}

// Ends the image for good: unlike Release, it also clears the sources, so nothing is left to
// decode from. A second call does not subtract the area again, because image_ is null by then.
void Image::Dispose() {
  // The lists that it leaves may hold the last reference.
  const auto self = weak_from_this().lock();
  IApplication::RunOnUiThread([&] {
    if (image_) CountArea(-1);
    Release();
    LeaveAtlas();
    DropTouchTasks();
    textRenderTasksNum_ = balloonRenderTasksNum_ = 0;
    textRenderTasks_.clear();
    balloonRenderTasks_.clear();

    images_ = nullptr;
    optimize_ = nullptr;
    // HasOptimize tests this value, so it must go to 0 together with the table.
    optimizePass_ = 0;
    src_ = optSrc_ = nullptr;
    file_ = paletteFile_ = nullptr;
    width_ = height_ = 0;
    isDisposed_ = true;
    LeaveCensus(this);
  });
}

std::vector<Ref<Image>> Image::All() {
  std::vector<Ref<Image>> images;
  Census& census = TheCensus();
  const std::lock_guard lock(census.mutex);
  for (Image* image : census.all_) {
    // The lock fails for an image that is still being constructed or whose last reference is gone.
    // In the second case the pointer is still valid, since the destructor needs this mutex to
    // leave the census.
    if (auto owner = image->weak_from_this().lock())
      images.emplace_back(std::shared_ptr<Image>(owner, image));
  }
  return images;
}

void Image::SetStandardResolution(int width, int height) {
  standardWidth_ = width;
  standardHeight_ = height;
}

String Image::GetFullName() const {
  if (!resource_ || resource_->folderName_.IsNullOrEmpty()) return name_;
  return resource_->folderName_ + "/" + name_;
}

// Null passes through for an image that has no texture yet; this does not decode it.
Ref<Image::Texture> Image::GetFlatTexture() const {
  if (image_ && image_->IsRenderTarget())
    throw Exception("FlatTexture 以外を引数に呼び出されました");
  return image_;
}

Ref<Graphics> Image::GetGraphics() {
  return IApplication::RunOnUiThread(
      [&] { return image_ ? MakeRef<Graphics>(RefTo(this)) : nullptr; });
}

void Image::SetFilterMode(int filterMode) {
  IApplication::RunOnUiThread([&] {
    // Without a texture the call has no effect: neither filter_ nor the requested filter changes.
    if (image_) image_->filterMode = filter_ = filterMode;
  });
}

void Image::SetWrapMode(bool repeat) {
  IApplication::RunOnUiThread([&] {
    if (image_) image_->repeat = repeat;
  });
}

// ARGB4444 and RGB565 are kept; anything else, RGB24 and the default -1 included, becomes ARGB32.
int Image::GetTargetTextureFormat(int format) {
  return format == Format::ARGB4444 || format == Format::RGB565 ? format : Format::ARGB32;
}

int Image::SetImageAtlasId(int id) {
  const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
  // Returns before any change, so the image keeps its former atlas id while atlases are switched
  // off.
  if (!atlases->enable_) return Result::Failure;
  return IApplication::RunOnUiThread([&] {
    atlases->AtlasToImage(*this);
    imageAtlasId_ = -1;  // or decoding would place it in the atlas that it is about to leave
    // Placement needs a texture, so an image that is only described is decoded now.
    CheckUse();
    imageAtlasId_ = id;
    if (id == -1) return Result::Success;
    // The new id is already stored at this point and remains even when the result is a failure.
    return image_ ? atlases->ImageToAtlas(id, RefTo(this)) : Result::Failure;
  });
}

void Image::LeaveAtlas() {
  const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
  if (atlases->enable_) atlases->RemoveAtlas(*this);
}

Image::BalloonRenderTask::BalloonRenderTask(const ui::Balloon& balloon, float x, float y,
                                            Ptr<graphics::Offscreen> offscreen)
    : Balloon(MakeRef<ui::Balloon>(balloon)), X(x), Y(y), Offscreen(offscreen) {}

Image::TouchTask::TouchTask(Ptr<surface::SurfaceBase> surface,
                            const Ref<surface::TouchComponent>& component)
    : Surface(surface), Component(component) {
  // The ratio is a percentage: at 150, a width of 10 becomes about 15.01 before conversion. The
  // shared component itself is changed, so a second task made from it would scale it again.
  const float ratio = surface->GetScaleRatio() / 100;
  for (int* value : {&component->x, &component->y, &component->width, &component->height}) {
    *value = ToInt(*value * ratio + 0.01f);
  }
}

void Image::AddTextRenderTask(TextRenderTask task) {
  Enqueue(textRenderTasks_, textRenderTasksNum_, std::move(task));
}

void Image::AddBalloonRenderTask(BalloonRenderTask task) {
  Enqueue(balloonRenderTasks_, balloonRenderTasksNum_, std::move(task));
}

void Image::AddTouchTask(Ptr<surface::SurfaceBase> surface,
                         const Ref<surface::TouchComponent>& component) {
  Enqueue(touchTasks_, touchTasksNum_, TouchTask(surface, component));
}

void Image::DropTouchTasks() {
  // Only counted entries give their hold back; those beyond touchTasksNum_ are dropped without
  // touching hasCount.
  for (const TouchTask& task : Span<TouchTask>(touchTasks_).Slice(0, touchTasksNum_)) {
    task.Component->hasCount--;
    if (task.Component->option) task.Component->option->hasCount--;
  }
  // Emptying the vector as well as the count releases the references to the components.
  touchTasks_.clear();
  touchTasksNum_ = 0;
}

}  // namespace pivra::morla::ui
