// The life of an offscreen: its target and size, the placement of its layers, and drawing the
// static one.
#include "framework/graphics/render/Offscreen.h"

#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Blur.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

using ui::Canvas;
using ui::Graphics;
using ui::IApplication;
using ui::Image;
using util::Log;
using util::Profiler;

namespace {

constexpr int SMALLEST_SIDE = 32;
// Every device can render this size.
constexpr int SAFE_SIDE = 1024;

Ref<Image> MakeTargetImage(int width, int height, int format, int filter) {
  auto image = MakeRef<Image>(
      Texture::CreateTarget(width, height, Image::GetTargetTextureFormat(format), filter));
  image->SetName("Offscreen");
  return image;
}

// One surface's trouble must not stop the others.
template <class Step>
void ForEach(std::vector<Ref<Offscreen>> surfaces, Step step) {
  // The list is taken by value, so a step may create or dispose of surfaces without upsetting the
  // loop, and the copied references keep each surface alive through its step.
  for (const Ref<Offscreen>& surface : surfaces) {
    try {
      step(*surface);
    } catch (const Exception& error) {
      Log::Info("Offscreen", error);
    }
  }
}

}  // namespace

Ref<Offscreen> Offscreen::MakeSurface(RenderMethod dynamicRender) {
  auto surface = MakeRef<Offscreen>();
  surface->DynamicRender = std::move(dynamicRender);
  // A one-pixel placeholder, so that IsUsable holds and _resize has an old image to compare with
  // and dispose.
  surface->image_ = MakeTargetImage(1, 1, Image::Format::ARGB32, Image::DEFAULT_FILTER);
  return surface;
}

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                          GetLayoutMethod layout, int order, int density,
                                          Ptr<const form::FormBase> form) {
  return IApplication::RunOnUiThread([&] {
    const Ref<Offscreen> surface = MakeSurface(std::move(dynamicRender));
    surface->StaticRedner = std::move(staticRender);
    surface->GetLayout = std::move(layout);
    surface->form_ = form;
    surface->order_ = order;
    surface->density_ = surface->useDensity_ = std::max(density, 1);
    // Makes the real target, and with it graDynamics_, which _resize creates only together with a
    // target.
    surface->FitLayout(true);
    surface->graStatics_ = MakeRef<Graphics>(*surface, false);
    offscreenList_.push_back(surface);
    return surface;
  });
}

void Offscreen::Dispose() {
  IApplication::RunOnUiThread([&] {
    if (std::exchange(dispose_, true)) return;
    // Queued before the erase, since the live list may hold the last other reference and the
    // object must outlive this call.
    disposed_.push_back(RefTo(this));
    std::erase(offscreenList_, disposed_.back());
  });
}

// Looks at live surfaces only, so a form stops counting as soon as its surface is disposed of,
// even while the image lasts.
bool Offscreen::IsLaidOutBy(const form::FormBase& form) {
  return std::ranges::any_of(offscreenList_,
                             [&](const auto& surface) { return surface->form_ == &form; });
}

void Offscreen::DisposeAll() {
  IApplication::RunOnUiThread([] {
    while (!offscreenList_.empty()) offscreenList_.back()->Dispose();
    // During a render the surfaces stay in the queue, and LateUpdateAll destroys them later.
    if (rendering_) return;
    for (auto* list : {&expiring_, &disposed_})
      ForEach(std::exchange(*list, {}), std::mem_fn(&Offscreen::OnDestroy));
  });
}

// Dropping the callbacks also cuts the cycle with an owner that they hold.
void Offscreen::OnDestroy() {
  // The members are nulled before the contexts are disposed of, so running this a second time
  // finds nothing left to free.
  for (const Ref<Graphics>& g :
       {std::exchange(graDynamics_, nullptr), std::exchange(graStatics_, nullptr)}) {
    if (g) g->Dispose(false);
  }
  if (image_) std::exchange(image_, nullptr)->Dispose();
  DynamicRender = StaticRedner = nullptr;
  GetLayout = nullptr;
  lastRenderMaterials_.clear();
  blurObject_ = nullptr;
  isEmpty_ = true;
  holdsPicture_ = false;
}

// Surfaces pass through two queues. One disposed of in the update of frame 5 moves from disposed_
// to expiring_ in that frame's late update, and is destroyed in the late update of frame 6.
void Offscreen::LateUpdateAll() {
  // Those disposed in this frame's update may still be drawn by its repaint.
  ForEach(std::exchange(expiring_, std::exchange(disposed_, {})),
          std::mem_fn(&Offscreen::OnDestroy));
  ForEach(offscreenList_, std::mem_fn(&Offscreen::LateUpdate));
}

void Offscreen::RenderAll() {
  std::vector<Ref<Offscreen>> surfaces = offscreenList_;
  // The copy is sorted, so offscreenList_ keeps its order of creation, and being stable the sort
  // composes surfaces of equal order oldest first.
  std::ranges::stable_sort(surfaces, {},
                           [](const Ref<Offscreen>& surface) { return surface->order_; });
  ForEach(std::move(surfaces), std::mem_fn(&Offscreen::RenderCamera));
}

void Offscreen::LateUpdate() {
  if (!IsUsable()) return;
  // A static material that expired, while unused or while composing paused, would cost a redraw of
  // the whole layer.
  for (const Ref<MeshManager>& manager : StaticManagers()) {
    if (!manager) continue;
    for (const Ref<MeshBuilder>& builder : manager->sortedMeshList_)
      builder->material->NotAccessFrame = 0;
  }
  if (!GetLayout) return;
  FitLayout(false);
  postRenderLocK_ = false;
}

std::vector<Ref<MeshManager>> Offscreen::StaticManagers() const {
  if (!graStatics_) return {};
  return {graStatics_->meshManList_.begin(), graStatics_->meshManList_.end()};
}

// Size

int Offscreen::Width() const { return image_->Width(); }
int Offscreen::Height() const { return image_->Height(); }

// With a layout of 300 x 200 and density 2, Resize is asked for 600 x 400 and makes 1024 x 512,
// and the standard resolution becomes 512 x 256 logical pixels. At density 1 it is set to 0.
void Offscreen::FitLayout(bool force) {
  int width = 0, height = 0, format = Image::Format::Default, filter = Image::Filter::Default;
  if (GetLayout) GetLayout(width, height, format, filter);
  // Starts from the requested density_ and not from the last useDensity_, so a layout that shrinks
  // gets its full density back.
  useDensity_ = AdjustDensity(width, height, density_);
  Resize(useDensity_ * width, useDensity_ * height, format, filter, force);
  const bool dense = useDensity_ > 1;
  image_->SetStandardResolution(dense ? Width() / useDensity_ : 0,
                                dense ? Height() / useDensity_ : 0);
}

// Tries densities downwards until the longer side fits. If the limit is 2048, a 1000 x 600 layout
// at density 3 needs 3000 and drops to 2. The result is not lowered below 1, even when the side
// alone is over the limit.
int Offscreen::AdjustDensity(int width, int height, int density) {
  // 64 bits wide, so that the products with the density cannot overflow an int.
  const int64_t side = std::max(width, height);
  if (RESOLUTION_MAX == -1 && side * density > SAFE_SIDE) {
    // Asked once, on the first side above SAFE_SIDE. The lower bound also keeps the stored value
    // from being -1 again.
    RESOLUTION_MAX = std::max(platform::Machine::Current().gpu().MaxTextureSize(), SAFE_SIDE);
  }
  // The limit is still unasked only when the side fits SAFE_SIDE, so no lowering is needed.
  if (RESOLUTION_MAX == -1) return density;

  int usable = density;
  while (usable > 1 && side * usable > RESOLUTION_MAX) usable--;
  // The exchange comes last in the condition, so WARNING is set only when a lowering is really
  // logged, and later ones stay silent.
  if (common::cfg::Config::DEBUG && usable < density && !std::exchange(WARNING, true)) {
    Log::Info(String("オフスクリーンの解像度が最大サイズを超えたため、density が ") + density +
              " から " + usable + " へ低下しました。");
  }
  return usable;
}

bool Offscreen::Resize(int width, int height, int format, int filter, bool force) {
  return IsUsable() &&
         IApplication::RunOnUiThread([&] { return _resize(width, height, format, filter, force); });
}

bool Offscreen::_resize(int width, int height, int format, int filter, bool force) {
  // Checked again on the UI thread, where Dispose sets its flag, in case the surface was disposed
  // of after Resize looked.
  if (!IsUsable()) return false;
  // Defaults are resolved before the comparison below, which needs the actual format to tell
  // whether the target still matches.
  if (filter == Image::Filter::Default) filter = Image::DEFAULT_FILTER;
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  width = std::max(Image::GetPowerOf2Value(width), SMALLEST_SIDE);
  height = std::max(Image::GetPowerOf2Value(height), SMALLEST_SIDE);

  // A changed filter is no reason for a new target, as it is set on the existing image further
  // down.
  const bool remake = force || width != Width() || height != Height() ||
                      image_->GetImage()->Format() != Image::GetTargetTextureFormat(format);
  if (remake) {
    // The old image is disposed of here, so whoever kept the result of GetImage must fetch it
    // again after a resize that returns true. The static context is left alone and keeps its
    // batches.
    std::exchange(image_, MakeTargetImage(width, height, format, filter))->Dispose();
    if (graDynamics_) graDynamics_->Dispose(false);
    graDynamics_ = MakeRef<Graphics>(*this, true);
    isEmpty_ = clear_ = true;
    holdsPicture_ = false;
  }
  image_->SetFilterMode(filter);
  hasAlpha_ = Image::IsAlphaFormat(format);
  image_->SetAlphaType(hasAlpha_ ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE);
  return remake;
}

// Placement

Offscreen::Matrix4 Offscreen::Placement(float x, float y, float depth, float scaleX,
                                        float scaleY) const {
  // Converts logical pixels to texture pixels and flips y and depth: at density 2, (10, 5) with
  // depth 3 becomes the translation (20, -10, -3). The scale does not include the density, which
  // ScaleToDensity applies while painting.
  return Matrix4::TranslateScale({useDensity_ * x, -y * useDensity_, -depth}, {scaleX, scaleY, 1});
}

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  SetStaticsTransform(Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const Matrix4& matrix) {
  staticTransformGen_ = matrix;
  // Overwrites the matrices of single ids too, so SetMultiStaticsTransform has to be called after
  // this, not before.
  std::ranges::fill(staticTransform_, matrix);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX,
                                         float scaleY) {
  SetMultiStaticsTransform(id, Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Matrix4& matrix) {
  const size_t index = checks::Size(id);
  // Ids skipped over take the general matrix: setting id 3 while only id 0 exists grows the list
  // to four, and ids 1 and 2 get staticTransformGen_.
  if (index >= staticTransform_.size()) staticTransform_.resize(index + 1, staticTransformGen_);
  staticTransform_[index] = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  dynamicTransform_ = Placement(x, y, depth, scaleX, scaleY);
}

// The static layer

void Offscreen::ScaleToDensity(Graphics& g) const {
  // Density 2 passes 200 to Scale; at density 1 the drawing is left unscaled.
  if (useDensity_ > 1) g.Scale(useDensity_ * 100.0f);
}

void Offscreen::PaintStatics(int meshId, const std::function<void(Graphics&)>& paint) {
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  const Ptr<Graphics> g = canvas->BeginPaint(graStatics_, meshId);
  if (!g) return;
  // Runs on every way out, so a paint callback that throws still leaves the canvas with its
  // BeginPaint matched.
  Finally endPaint([&] { canvas->EndPaint(g, meshId); });
  ScaleToDensity(*g);
  paint(*g);
}

void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  if (StaticRedner) PaintStatics(ALL_MESH_IDS, [&](Graphics& g) { StaticRedner(g, *this); });
  // Set even without a callback, or each composition would ask for the static layer again.
  staticRenderd_ = true;
  // The target still shows the former layer, so its picture counts as invalid until it is composed
  // again.
  isEmpty_ = true;
}

// Leaves staticRenderd_ as it was, so a layer not yet drawn as a whole is still due for that at
// the next composition.
void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  if (method) PaintStatics(id, [&](Graphics& g) { method(g, *this, id); });
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  const Ptr<Graphics> g = canvas->BeginAlterStaticRender(graStatics_, ALL_MESH_IDS);
  if (!g) return;
  Finally endRender([&] {
    canvas->EndAlterStaticRender(g, ALL_MESH_IDS);
    isEmpty_ = false;
  });
  ScaleToDensity(*g);
  if (method) method(*g, *this);
}

// Drawing at once

void Offscreen::Clear(int red, int green, int blue, int alpha) {
  Clear(Graphics::GetColorOfRGB(red, green, blue, alpha));
}

void Offscreen::Clear(int color) {
  if (!IsUsable()) return;
  isEmpty_ = true;
  holdsPicture_ = false;
  IApplication::RunOnUiThread([&] {
    platform::Color value = Graphics::ArgbToColor(color);
    // The target stores alpha even for an opaque format, so clearing with alpha 0 would otherwise
    // leave see-through pixels.
    if (!hasAlpha_) value.a = 1;
    const Immediate::TargetScope scope(*image_->GetImage());
    Immediate::Clear(false, true, false, value);
  });
}

void Offscreen::Flush() {
  if (!IsUsable()) return;
  const Profiler::Controller sample("Offscreen.Flush");
  const Immediate::TargetScope scope(*image_->GetImage());
  MeshManager& manager = *graDynamics_->GetMeshManager();
  // EndMesh has to come first to finish the batches that RenderMesh draws, and BeginMesh then
  // opens the manager for further drawing. Builders obtained from GetMeshBuilder before a flush
  // must be fetched again.
  manager.EndMesh();
  manager.RenderMesh(dynamicTransform_);
  manager.BeginMesh();
}

void Offscreen::Render() {
  IApplication::RunOnUiThread([&] {
    // Lifts the lock left by an earlier composition, so that this one is not taken for a repeat
    // within the same frame.
    postRenderLocK_ = false;
    RenderCamera();
  });
}

void Offscreen::Render(Image& image, RenderMethod method) {
  IApplication::RunOnUiThread([&] {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    if (rendering_ || (app && app->IsRendering())) {
      Log::Info(
          "Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
      return;
    }
    // The pixels are kept, so they are wanted even in a frame that a headless run skips.
    platform::Gpu& gpu = platform::Machine::Current().gpu();
    const bool wasRasterising = gpu.IsRasterising();
    gpu.SetRasterising(true);
    // This surface never enters offscreenList_, so the frame steps do not reach it and it has to
    // be destroyed here. It has no static context, and its density stays 1.
    const Ref<Offscreen> surface = MakeSurface(std::move(method));
    Finally tidy([&] {
      gpu.SetRasterising(wasRasterising);
      surface->OnDestroy();
    });

    Texture& texture = *image.GetImage();
    // The target may be larger than the image: 100 x 60 gives 128 x 64, which is why only the
    // image's own width and height are read back below.
    surface->Resize(image.Width(), image.Height(), texture.Format(), texture.filterMode, true);
    // Has to follow Resize, which sets the alpha type from the format.
    surface->image_->SetAlphaType(image.GetAlphaType());
    surface->RenderCamera();
    image.SetNativePixels(0, 0, image.Width(), image.Height(),
                          surface->image_->GetNativePixels(0, 0, image.Width(), image.Height()));
    image.Apply();
  });
}

void Offscreen::SetBlur(bool on) {
  // Setting the same value again must not restart the blurFrame_ count.
  if (on == blur_) return;
  blur_ = on;
  // Created the first time blur is turned on, then kept and merely disabled when it is turned off.
  if (!blurObject_) blurObject_ = MakeRef<Blur>();
  blurObject_->enabled = on;
  blurFrame_ = 0;
  if (!on) return;
  // Texts and balloons are drawn over the image, and would stay sharp.
  guiSkip_ = true;
  if (image_)
    image_->textRenderTasksNum_ = image_->balloonRenderTasksNum_ = image_->touchTasksNum_ = 0;
}

}  // namespace pivra::morla::graphics
