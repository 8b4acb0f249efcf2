/*
 * Keeps one mesh builder per material for a context and draws them as batches in the right order.
 * A painting runs from BeginMesh, which empties the builders and puts the depth at the back,
 * through GetMeshBuilder and the additions, to EndMesh, which lists the layers to draw; RenderMesh
 * then draws that list. EndAlterRender rebuilds the list after a finished painting was altered,
 * working only on the changed groups. For an offscreen target the geometry is uploaded while the
 * list is built, whereas the screen is drawn straight from the builders' buffers.
 */
#include "framework/graphics/render/MeshManager.h"

#include <algorithm>

#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/diagnostics/Profiler.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/render/Immediate.h"
#include "framework/graphics/render/Material.h"
#include "framework/graphics/render/MeshRecord.h"
#include "framework/graphics/render/Offscreen.h"

namespace pivra::morla::graphics {

using platform::Matrix4;
using util::Log;
using util::Profiler;
using Group = MeshBuilder::Group;
using DrawOrder = std::vector<MeshManager::LayerMesh>;

namespace {

// Puts the layer above the queue in one number: queue 3000 in layer 2 sorts as 203000. Queues must
// stay below this or layers would mix.
constexpr int QUEUES_PER_LAYER = 100000;
constexpr int IDLE_FRAME_LIMIT = 100;
// The screen's depth range ends at -100.
constexpr float SCREEN_DEPTH_SCALE = -99.9f / MeshManager::DEPTH_MAX;

// The larger of the first two different keys; nothing when all are equal.
std::optional<int> Pivot(const DrawOrder& list, int i, int j) {
  // Being the larger of two different keys, the pivot leaves at least one entry on each side, so
  // the sort always ends. Keys 3, 3, 1 give 3.
  for (int k = i + 1; k <= j; k++) {
    if (list[k].Queue != list[i].Queue) return std::max(list[k].Queue, list[i].Queue);
  }
  return std::nullopt;
}

// Moves keys below the pivot to the left and returns where the others start: 3, 1, 2 with pivot 3
// becomes 2, 1, 3 and returns 2.
int Partition(DrawOrder& list, int i, int j, int pivot) {
  int left = i;
  for (int right = j; right >= left;) {
    while (left <= j && list[left].Queue < pivot) left++;
    while (right >= i && list[right].Queue >= pivot) right--;
    if (right < left) break;
    std::swap(list[left++], list[right--]);
  }
  return left;
}

// Not a library sort: how it leaves equal keys decides which translucent batch covers which.
void QuickSort(DrawOrder& list, int i, int j) {
  while (const std::optional<int> pivot = Pivot(list, i, j)) {
    // The left part is sorted by recursion and the right one by going round the loop.
    const int split = Partition(list, i, j, *pivot);
    QuickSort(list, i, split - 1);
    i = split;
  }
}

// While a dialog or menu is open, the batches of the screen below it are kept for its return.
bool IsMainWindowOnTop() {
  const Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  // Without a form manager or a top form the answer is no, and nothing expires.
  const Ref<form::FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top && top->CheckMainWindow();
}

}  // namespace

void MeshManager::LayerMesh::Init(const Ref<graphics::Material>& material,
                                  const Ref<MeshBuilder::Layer>& layer) {
  Material = material;
  Layer = layer;
  Queue = material->renderQueue_ + layer->layer * QUEUES_PER_LAYER;
}

MeshManager::MeshManager(ui::Graphics& g, Ptr<Offscreen> offscreen, bool dynamic)
    : graphics_(&g),
      offscreen_(offscreen),
      dynamic_(dynamic),
      isLowDepth_(g.GetDepthBits() <= 16) {}

// Copies the settings only. Builders point back to the manager that made them, so the new one
// starts with none and makes its own.
MeshManager::MeshManager(const MeshManager& other)
    : graphics_(other.graphics_),
      offscreen_(other.offscreen_),
      dynamic_(other.dynamic_),
      isLowDepth_(other.isLowDepth_) {}

const Ref<MeshBuilder>& MeshManager::GetMeshBuilder(const Ref<Material>& material) {
  if (const auto known = meshList_.find(material.get()); known != meshList_.end())
    return known->second;

  const auto builder = MakeRef<MeshBuilder>(*this, !material->UntiColor, material);
  // Goes before the first builder with an equal or higher queue, so among equals the newest is
  // drawn first: a new 3000 lands between 2000 and an older 3000. The place is not revised if the
  // material's queue changes later.
  const auto place = std::ranges::find_if(sortedMeshList_, [&](const Ref<MeshBuilder>& other) {
    return other->material->renderQueue_ >= material->renderQueue_;
  });
  sortedMeshList_.insert(place, builder);
  return meshList_[material.get()] = builder;
}

template <class Doomed>
void MeshManager::RemoveBuilders(Doomed doomed) {
  std::erase_if(sortedMeshList_, [&](const Ref<MeshBuilder>& builder) {
    if (!doomed(*builder)) return false;
    // The draw list and the map are cleaned while the builder still holds its material, whose
    // address is the key to both.
    builder->Dispose();
    std::erase_if(layerMeshes_,
                  [&](const LayerMesh& entry) { return entry.Material == builder->material; });
    meshList_.erase(builder->material.get());
    return true;
  });
}

bool MeshManager::CheckBrokenMesh() const {
  return std::ranges::any_of(sortedMeshList_, [](const Ref<MeshBuilder>& builder) {
    return builder->material->IsBroken();
  });
}

void MeshManager::RemoveInvalidMeshes() {
  RemoveBuilders([](const MeshBuilder& builder) { return builder.material->IsBroken(); });
}

void MeshManager::ExpireIdleBuilders() {
  RemoveBuilders([](MeshBuilder& builder) {
    // The test also counts, which relies on its being called once for each builder. One frame with
    // a triangle starts the count again; the hundredth empty one in a row ends the builder.
    builder.emptyFrames = builder.GetTriangleCount() > 0 ? 0 : builder.emptyFrames + 1;
    return builder.emptyFrames >= IDLE_FRAME_LIMIT;
  });
}

void MeshManager::Clear() {
  layerMeshes_.clear();
  RemoveBuilders([](const MeshBuilder&) { return true; });
}

void MeshManager::BeginMesh() {
  // Broken builders go before the rest are reset, so that new geometry is batched with a usable
  // material.
  RemoveInvalidMeshes();
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) builder->Reset();
  // The records describe index ranges that the resets have just emptied.
  for (const Ref<MeshRecord>& record : meshRecordList_) record->Dispose();
  meshRecordList_.clear();
  meshRecord_ = nullptr;
  CurrentDepthLayer = 0;
  // Depth starts at the back, and each primitive lowers it.
  frontDepth_ = CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
}

void MeshManager::EndMesh() {
  AlterStaticMesh = false;
  // Done before the list is built, so that it holds no layer of a removed builder.
  if (IsMainWindowOnTop()) ExpireIdleBuilders();
  UpdateLayerMeshes();
}

void MeshManager::EndAlterRender() {
  AlterStaticMesh = false;
  BuildDrawList(true);
}

void MeshManager::UpdateLayerMeshes() { BuildDrawList(false); }

void MeshManager::BuildDrawList(bool changesOnly) {
  layerMeshes_.clear();
  bool severalLayers = false;
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) {
    for (const Ref<MeshBuilder::Layer>& layer : builder->layers) {
      for (const Ref<Group>& group : layer->groups) {
        // An unchanged group keeps the mesh it was last given.
        if (changesOnly && !group->change) continue;
        // Must come before the upload, or the removed geometry would still be in the mesh.
        if (changesOnly) group->UpdateRemoveMesh(meshRecordList_);
        if (offscreen_ && group->indexCount > 0) builder->ConvertMesh(Ptr<Group>(group));
      }
      // Counted after the removal, so a layer that has just lost everything is left out.
      if (layer->GetIndexCount() == 0) continue;
      layerMeshes_.emplace_back().Init(builder->material, layer);
      severalLayers = severalLayers || layer->layer != layerMeshes_.front().Layer->layer;
    }
  }
  // With a single layer the list already follows the builders' queue order, and the sort is not
  // needed.
  if (severalLayers) QuickSort(layerMeshes_, 0, static_cast<int>(layerMeshes_.size()) - 1);
}

void MeshManager::ClearChanges() {
  for (const Ref<MeshBuilder>& builder : sortedMeshList_) {
    for (const Ref<MeshBuilder::Layer>& layer : builder->layers) {
      for (const Ref<Group>& group : layer->groups) group->change = false;
    }
  }
}

template <class DrawGroup>
void MeshManager::DrawList(DrawGroup drawGroup) {
  const LayerMesh* previous = nullptr;
  for (const LayerMesh& entry : layerMeshes_) {
    // Works because the list keeps each layer together. Clearing the depth lets a layer cover the
    // one before whatever its own depths are.
    if (previous && previous->Layer->layer != entry.Layer->layer)
      graphics_->GLClear(true, false, false, -1);
    previous = &entry;
    // Counts as a use, so a material whose batch is drawn again without being requested does not
    // expire.
    entry.Material->NotAccessFrame = 0;
    entry.Material->SetPass();
    for (const Ref<Group>& group : entry.Layer->groups) {
      // Groups left from a fuller frame may be empty now.
      if (group->indexCount == 0) continue;
      drawGroup(*group);
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(entry.Material, 1);
    }
  }
}

void MeshManager::RenderMesh(const Matrix4& matrix) {
  if (!offscreen_) return RenderMeshGL(matrix);
  const Profiler::Controller sample("RenderMesh");
  DrawList([&](const Group& group) {
    if (group.mesh) Immediate::DrawMesh(*group.mesh, matrix);
  });
}

void MeshManager::RenderMeshGL(const Matrix4& /*matrix*/) {
  const Profiler::Controller sample("RenderMeshGL");
  // The positions are already in pixels, so only depth is converted: 0 stays at 0 and DEPTH_MAX
  // becomes -99.9, just inside the range.
  constexpr Matrix4 TO_SCREEN_DEPTH = Matrix4::TranslateScale({}, {1, 1, SCREEN_DEPTH_SCALE});
  DrawList([&](const Group& group) {
    Immediate::DrawIndexed(group.Vertices(), group.Indices(), TO_SCREEN_DEPTH);
  });
}

bool MeshManager::ScalesDepth() const {
  return isLowDepth_ && (!offscreen_ || offscreen_->useLowDepthScaling_);
}

int MeshManager::GetDepthBack() const {
  // Divided here because SetDepth multiplies by the same factor afterwards. The two cancel out,
  // apart from rounding.
  return ScalesDepth() ? ToInt(-GetDepthMax() / Offscreen::lowDepthScaling_) : -GetDepthMax();
}

void MeshManager::SetDepth(int depth, bool back) {
  if (back) depth += GetDepthBack();
  if (ScalesDepth()) depth = ToInt(Offscreen::lowDepthScaling_ * depth);
  // Remembers the nearest depth reached before jumping elsewhere, for SetDepthFront.
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  // A larger depth argument means a smaller CurrentDepth and so a place nearer the front.
  CurrentDepth = static_cast<float>(GetDepthMax() - depth);
}

// Returns in front of what was drawn before the jumps and never moves back: if drawing had reached
// 1000 and SetDepth jumped to 5000, this gives 1000 again, while a present depth of 900 stays.
void MeshManager::SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }

}  // namespace pivra::morla::graphics
