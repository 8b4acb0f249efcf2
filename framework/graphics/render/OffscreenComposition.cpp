// Composing an offscreen's picture from its two layers.
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/render/Blur.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/Offscreen.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

using platform::Matrix4;
using ui::Graphics;
using ui::Image;
using util::Log;
using util::Profiler;

namespace {

// The texts, balloons and touch regions of the picture that the target holds. A dynamic render
// queues its own afresh; which of the two sets stays depends on whether it drew.
class ShownTasks {
 public:
  explicit ShownTasks(Image& image)
      : image_(image),
        texts_(std::exchange(image.textRenderTasksNum_, 0)),
        balloons_(std::exchange(image.balloonRenderTasksNum_, 0)) {
    for (int i = 0; i < image.touchTasksNum_; i++)
      touches_.push_back(image.touchTasks_.at(i).Component);
    image.touchTasksNum_ = 0;
  }

  void Restore() const {
    if (image_.IsDisposed()) return;
    image_.textRenderTasksNum_ = texts_;
    image_.balloonRenderTasksNum_ = balloons_;
    image_.touchTasksNum_ = static_cast<int>(touches_.size());
  }

  void Drop() const {
    for (const Ref<surface::TouchComponent>& component : touches_) component->hasCount--;
  }

 private:
  Image& image_;
  int texts_;
  int balloons_;
  std::vector<Ref<surface::TouchComponent>> touches_;
};

bool IsFormChanging() {
  const Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  return forms && forms->IsFormChanging();
}

void DrawLayerMesh(const MeshManager::LayerMesh& entry, const Matrix4& matrix) {
  entry.Material->Touch();
  entry.Material->SetPass();
  for (const Ref<MeshBuilder::Group>& group : entry.Layer->groups) {
    if (group->indexCount == 0 || !group->mesh) continue;
    Immediate::DrawMesh(*group->mesh, matrix);
    if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(entry.Material, 1);
    if (!Log::IsLoggingMesh) continue;
    for (const auto& [at, uv, color] : group->Vertices())
      Log::AddLogMesh(entry.Material->GetImage(), at.x, at.y, at.z);
  }
}

}  // namespace

// What is left to draw of one mesh manager, and where it goes.
struct Offscreen::DrawList {
  bool IsDone() const { return next == entries.Length(); }
  int NextQueue() const { return entries[next].Queue; }

  Span<const MeshManager::LayerMesh> entries;
  Matrix4 matrix;
  int next = 0;
};

void Offscreen::RenderCamera() {
  // A temporary surface has no static layer, and no later chance to be drawn.
  if (!IsUsable() || postRenderLocK_ || (graStatics_ && IsFormChanging())) return;
  postRenderLocK_ = true;

  const Ref<Texture> target = image_->GetImage();
  if (platform::Machine::Current().gpu().TakeStale(*target->OnGpu())) clear_ = true;
  const Immediate::TargetScope scope(*target);
  Immediate::Clear(true, false, true);
  OnPostRender();
  if (blurObject_ && blurObject_->enabled) blurObject_->Apply(*target);
}

void Offscreen::OnPostRender() {
  const Profiler::Controller sample("Offscreen");
  const bool wasRendering = rendering_.exchange(true);
  Finally done([&] { rendering_ = wasRendering; });
  try {
    Compose();
  } catch (const Exception& error) {
    Log::Info("Offscreen", error);
  }
}

void Offscreen::Compose() {
  if (std::exchange(clear_, false)) Clear(0);
  if (graDynamics_->GetMeshManager()->CheckBrokenMesh()) isEmpty_ = true;
  RefreshStatics();

  // The callback may resize the surface, which replaces both.
  const Ref<Graphics> g = graDynamics_;
  const Ref<Image> image = image_;
  const Ptr<ui::Canvas> canvas = ui::Canvas::GetInstance();
  if (!canvas->BeginPaint(g, ALL_MESH_IDS)) return;

  std::optional<ShownTasks> shown;
  bool drew = true;
  {
    Finally endPaint([&] { canvas->EndPaint(g, ALL_MESH_IDS); });
    shown.emplace(*image);
    ScaleToDensity(*g);
    if (DynamicRender) drew = DynamicRender(*g, *this);
  }
  if (g != graDynamics_) return shown->Drop();
  isEmpty_ = false;

  if (drew) {
    shown->Drop();
    ShowNewContent(*g);
    holdsPicture_ = true;
  } else {
    shown->Restore();
    KeepOldContent();
  }
}

void Offscreen::RefreshStatics() {
  const auto anyManager = [&](auto test) {
    return std::ranges::any_of(StaticManagers(), [&](const Ref<MeshManager>& manager) {
      return manager && test(*manager);
    });
  };
  if (anyManager(std::mem_fn(&MeshManager::CheckBrokenMesh))) staticRenderd_ = false;
  if (!staticRenderd_) RenderStatics();
  if (!anyManager(std::mem_fn(&MeshManager::AlterStaticMesh))) return;

  // Compacting does not make up for a picture that has been lost.
  const bool wasEmpty = isEmpty_;
  RenderAlterStatics();
  isEmpty_ = wasEmpty;
}

void Offscreen::ShowNewContent(const Graphics& g) {
  if (!blur_) {
    guiSkip_ = false;
  } else if (!std::exchange(blurObject_->enabled, true)) {
    blurFrame_ = 0;
  }
  Merge(CollectDrawLists(g));
  if (!guiSkip_) PlaceGuiTasks();
}

void Offscreen::KeepOldContent() {
  if (blur_ && blurObject_->enabled && ++blurFrame_ > blurCount_) blurObject_->enabled = false;
  for (const Ref<Material>& material : lastRenderMaterials_) material->Touch();
}

// The dynamic layer first, then the static mesh ids in order.
std::vector<Offscreen::DrawList> Offscreen::CollectDrawLists(const Graphics& g) const {
  const bool scaled = DepthBits <= 16 && useLowDepthScaling_;
  const int depth = scaled ? ToInt(lowDepthScaling_ * g.cameraDepth_) : g.cameraDepth_;
  const Matrix4 camera = Matrix4::Translate({0, 0, static_cast<float>(depth)});
  // Static geometry hangs down from y = 0, so that it stays good when the target's height changes.
  const Matrix4 fromTop = Matrix4::Translate({0, static_cast<float>(Height()), 0});

  std::vector<DrawList> lists{{g.GetMeshManager()->layerMeshes_, dynamicTransform_ * camera}};
  size_t id = 0;
  for (const Ref<MeshManager>& manager : StaticManagers()) {
    const Matrix4& placement =
        id < staticTransform_.size() ? staticTransform_[id] : staticTransformGen_;
    if (manager) lists.push_back({manager->layerMeshes_, placement * fromTop * camera});
    id++;
  }
  return lists;
}

// Draws all lists in one order of queues; on equal queues the earlier list goes first.
void Offscreen::Merge(std::vector<DrawList> lists) {
  lastRenderMaterials_.clear();
  std::optional<int> lastLayer;
  while (std::erase_if(lists, std::mem_fn(&DrawList::IsDone)), !lists.empty()) {
    DrawList& list = *std::ranges::min_element(lists, {}, &DrawList::NextQueue);
    const Profiler::Controller sample("DrawMesh");
    for (const int queue = list.NextQueue(); !list.IsDone() && list.NextQueue() == queue;
         list.next++) {
      const MeshManager::LayerMesh& entry = list.entries[list.next];
      if (entry.Layer->GetIndexCount() == 0) continue;
      if (lastLayer && lastLayer != entry.Layer->layer) Immediate::Clear(true, false, false);
      lastLayer = entry.Layer->layer;
      DrawLayerMesh(entry, list.matrix);
      lastRenderMaterials_.push_back(entry.Material);
    }
  }
}

// Texts and balloons follow the dynamic layer's placement, which counts y upwards.
void Offscreen::PlaceGuiTasks() {
  const auto place = [&](auto& tasks, int count) {
    for (int i = 0; i < count; i++) {
      auto& task = tasks.at(i);
      const platform::Vector3 at = dynamicTransform_.MultiplyPoint({task.X, -task.Y, 0});
      task.X = at.x;
      task.Y = -at.y;
    }
  };
  place(image_->textRenderTasks_, image_->textRenderTasksNum_);
  place(image_->balloonRenderTasks_, image_->balloonRenderTasksNum_);
}

}  // namespace pivra::morla::graphics
