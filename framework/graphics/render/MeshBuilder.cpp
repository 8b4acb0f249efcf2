/*
 * Collects the vertices and indices of the primitives drawn with one material and sends them to
 * the GPU as meshes. The geometry is split by depth layer and, within a layer, into groups of
 * limited size. ReadyAddition picks the layer and group, moves the manager's depth a step forward
 * and notes the group's vertex count as the base of the indices to come, so it must precede the
 * vertices, and they the indices. Reset empties the groups for the next frame but keeps their
 * memory. Geometry can also be taken out of a finished group, which moves the rest down and
 * corrects the records that point into it.
 */
#include "framework/graphics/render/MeshBuilder.h"

#include <algorithm>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Rectangle.h"
#include "framework/graphics/render/MeshManager.h"
#include "framework/graphics/render/MeshRecord.h"
#include "platform/Gpu.h"
#include "platform/Machine.h"

namespace pivra::morla::graphics {

using platform::Vertex;

namespace {

// A group that has reached either takes no further primitive.
constexpr int GROUP_VERTICES = 60000;
constexpr int GROUP_INDICES = 55000;

// Depth units that are sure to be told apart by a fine and by a coarse depth buffer.
constexpr float FINE_DEPTH_SCALE = 1.5f;
constexpr float COARSE_DEPTH_SCALE = 1024;
constexpr float STEP_PER_SCALE = 0.105f;

template <class Count>
int SumOverGroups(const std::vector<Ref<MeshBuilder::Layer>>& layers,
                  Count MeshBuilder::Group::*count) {
  int sum = 0;
  for (const auto& layer : layers) {
    for (const auto& group : layer->groups) sum += (*group).*count;
  }
  return sum;
}

}  // namespace

int MeshBuilder::Layer::GetIndexCount() const {
  int sum = 0;
  for (const Ref<Group>& group : groups) sum += group->indexCount;
  return sum;
}

void MeshBuilder::Group::RemoveIndex(int position) {
  // A record may still hold the group after its builder is disposed; there is nothing left to
  // remove then.
  if (!builder) return;
  removeIndicies.push_back(position);
  change = true;
  // Nothing moves yet. The flag tells the manager that a finished mesh has been altered.
  builder->meshMan->AlterStaticMesh = true;
}

void MeshBuilder::Group::UpdateRemoveMesh(const std::vector<Ref<MeshRecord>>& records) {
  if (removeIndicies.empty()) return;
  constexpr int REMOVED = -1;

  // Where each index position and each vertex ends up.
  std::vector<int> newPosition(indexCount);
  std::vector<int> newVertex(vertexCount);
  // The marks are taken out of the list at once, so a second call finds nothing to do. Positions
  // outside the present indices are skipped.
  for (const int position : std::exchange(removeIndicies, {})) {
    if (position < 0 || position >= indexCount) continue;
    // Marking twice does no harm: the six indices of a quad name four vertices, two of them twice.
    newPosition[position] = newVertex.at(indicies[position]) = REMOVED;
  }

  int kept = 0;
  for (int i = 0; i < vertexCount; i++) {
    // The target is never beyond the source, so moving in place overwrites nothing still needed.
    // With the first of two quads removed, vertices 4 to 7 become 0 to 3.
    if (newVertex[i] != REMOVED) verticies[newVertex[i] = kept++] = verticies[i];
  }
  vertexCount = kept;

  kept = 0;
  // In the same example positions 6 to 11, holding 4, 5, 6, 4, 6, 7, become positions 0 to 5
  // holding 0, 1, 2, 0, 2, 3.
  for (int i = 0; i < indexCount; i++) {
    // An index that has lost its vertex collapses onto the first rather than point outside the
    // mesh.
    if (newPosition[i] != REMOVED)
      indicies[newPosition[i] = kept++] = std::max(newVertex.at(indicies[i]), 0);
  }
  indexCount = kept;

  // Combined records share their ranges, and each must move only once.
  std::vector<MeshRecord::Range*> ranges;
  for (const Ref<MeshRecord>& record : records) {
    for (size_t i = 0; i < record->Groups.size(); i++) {
      if (record->Groups[i] == this) ranges.push_back(record->Indicies.at(i).get());
    }
  }
  // Sorting brings equal pointers together for unique. A range moved twice would have its new
  // start looked up as if it were an old one.
  std::ranges::sort(ranges);
  ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
  for (MeshRecord::Range* range : ranges) {
    if (range->count == 0) continue;
    // Only the start is looked up and the count stays, so this relies on a range being marked as a
    // whole or not at all.
    range->start = newPosition.at(range->start);
    // Emptied, so that deleting its record again cannot take what has moved into its place.
    if (range->start == REMOVED) *range = {};
  }
}

MeshBuilder::MeshBuilder(MeshManager& manager, bool hasVertexColor, const Ref<Material>& batched)
    : meshMan(&manager), vertexColor(hasVertexColor), material(batched) {
  const bool fine = manager.offscreen_ && manager.graphics_->GetDepthBits() > 16;
  DEPTH_SCALE = fine ? FINE_DEPTH_SCALE : COARSE_DEPTH_SCALE;
  // About 107.5 units a primitive at the coarse scale and 0.16 at the fine one.
  DEPTH_STEP = DEPTH_SCALE * STEP_PER_SCALE;
  // Must come before Reset, which reads the current layer.
  currentLayer = &AddLayer(0);
  Reset();
}

Ptr<MeshBuilder::Layer> MeshBuilder::FindLayer(int number) const {
  for (const Ref<Layer>& layer : layers) {
    if (layer->layer == number) return layer;
  }
  return nullptr;
}

MeshBuilder::Layer& MeshBuilder::AddLayer(int number) {
  // A layer starts with one group, so Current has something to return. Layers are held by
  // reference, and the result stays valid when the list grows.
  return *layers.emplace_back(MakeRef<Layer>(Layer{number, {MakeRef<Group>(*this)}}));
}

MeshBuilder::Layer& MeshBuilder::GetLayer() {
  const int number = meshMan->CurrentDepthLayer;
  if (currentLayer->layer == number) return *currentLayer;
  const Ptr<Layer> known = FindLayer(number);
  return known ? *known : AddLayer(number);
}

MeshBuilder::Group& MeshBuilder::CheckAndExpandGroup(Layer& layer) {
  Group* group = &layer.Current();
  // Tested before a primitive and not during it, so each stays whole in one group and may
  // overshoot the limit: at 54996 indices a quad still fits, making 55002, and the next one moves
  // on.
  if (group->vertexCount >= GROUP_VERTICES || group->indexCount >= GROUP_INDICES) {
    // After a Reset the later groups of earlier frames are still there and are filled again before
    // a new one is made.
    if (++layer.currentGroup == std::ssize(layer.groups))
      layer.groups.push_back(MakeRef<Group>(*this));
    group = &layer.Current();
  }
  group->change = true;
  return *group;
}

void MeshBuilder::ReadyAddition() {
  Layer& layer = GetLayer();
  Group& group = CheckAndExpandGroup(layer);
  // Smaller is nearer, so the primitive comes in front of those before it.
  if (DepthStepEnable) meshMan->CurrentDepth -= DEPTH_STEP;
  currentLayer = &layer;
  currentGroup_ = &group;
  group.head = group.vertexCount;
}

Vertex* MeshBuilder::CheckAndExpand(int n) {
  Group& group = *currentGroup_;
  const int first = group.vertexCount;
  // Leaves half as much again to spare: 4 vertices after 100 in a full buffer resize it to 154.
  // Growing moves the buffer, so a pointer returned earlier must not be used after this.
  if (std::ssize(group.verticies) < first + n) group.verticies.resize(first + n + first / 2);
  group.vertexCount += n;
  return group.verticies.data() + first;
}

uint32_t* MeshBuilder::ExpandIndices(int n) {
  Group& group = *currentGroup_;
  const int first = group.indexCount;
  if (std::ssize(group.indicies) < first + n) group.indicies.resize(first + n + first / 2 + 6);
  // While the manager is recording, the record notes which indices belong to it, starting at the
  // count before they are added.
  if (meshMan->meshRecord_) meshMan->meshRecord_->Add(group, first, n);
  group.indexCount += n;
  return group.indicies.data() + first;
}

// One unit of a vertex's z equals about nine and a half primitive steps, so a vertex at z -1 stays
// in front of the next nine primitives at z 0.
void MeshBuilder::AddVertex(float x, float y, float z, float u, float v, Color color) {
  *CheckAndExpand(1) = {{x, y, DEPTH_SCALE * z + meshMan->CurrentDepth},
                        {u, v},
                        vertexColor ? color : Color::White()};
}

void MeshBuilder::AddIndicies(Span<const int> list) {
  const Group& group = *currentGroup_;
  // The GPU would not check them.
  for (const int index : list) checks::Index(index, group.vertexCount - group.head);
  // The list counts from the primitive's first vertex: with head 8, the indices 0, 1, 2 are stored
  // as 8, 9, 10.
  uint32_t* out = ExpandIndices(list.Length());
  for (const int index : list) *out++ = group.head + index;
}

void MeshBuilder::AddQuad(const FixedArray<Vector3, 4>& corners, float tu, float tv, float tw,
                          float th, Color color) {
  ReadyAddition();
  if (!vertexColor) color = Color::White();
  // Read after ReadyAddition, which has just moved it.
  const float depth = meshMan->CurrentDepth;
  const platform::Vector2 uv[] = {{tu, tv + th}, {tu + tw, tv + th}, {tu + tw, tv}, {tu, tv}};
  Vertex* vertices = CheckAndExpand(4);
  for (int i = 0; i < 4; i++) {
    const Vector3& at = corners.elements[i];
    vertices[i] = {{at.x, at.y, DEPTH_SCALE * at.z + depth}, uv[i], color};
  }
  const uint32_t head = currentGroup_->head;
  uint32_t* out = ExpandIndices(6);
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) *out++ = head + corner;
}

void MeshBuilder::AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th,
                          Color color) {
  const FixedArray corners{Vector3{dst.left, dst.top}, Vector3{dst.right, dst.top},
                           Vector3{dst.right, dst.bottom}, Vector3{dst.left, dst.bottom}};
  AddQuad(corners, tu, tv, tw, th, color);
}

MeshBuilder::Mesh MeshBuilder::ConvertMesh(Ptr<Group> group) {
  if (!group) return nullptr;
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  // A mesh that the current GPU does not own cannot be written to, so it is replaced.
  if (!group->mesh || !gpu.Owns(*group->mesh)) group->mesh = gpu.CreateMesh();
  gpu.WriteMesh(*group->mesh, group->Vertices(), group->Indices());
  return group->mesh;
}

MeshBuilder::Mesh MeshBuilder::ConvertMesh(Ptr<Layer> layer) {
  return layer ? ConvertMesh(Ptr(&layer->Current())) : nullptr;
}

MeshBuilder::Mesh MeshBuilder::GetMesh(int number) const {
  // Sends nothing: the mesh is null before the first ConvertMesh and may lag behind the buffers.
  const Ptr<Layer> layer = FindLayer(number);
  return layer ? layer->Current().mesh : nullptr;
}

int MeshBuilder::GetTriangleCount() const { return SumOverGroups(layers, &Group::indexCount) / 3; }

int MeshBuilder::GetVertexCount() const { return SumOverGroups(layers, &Group::vertexCount); }

void MeshBuilder::Reset() {
  for (const Ref<Layer>& layer : layers) {
    layer->currentGroup = 0;
    for (const Ref<Group>& group : layer->groups) {
      group->vertexCount = group->indexCount = group->head = 0;
      // Old marks would otherwise remove indices of the next frame's geometry.
      group->removeIndicies.clear();
    }
  }
  currentGroup_ = &currentLayer->Current();
}

void MeshBuilder::Dispose() {
  Reset();
  for (const Ref<Layer>& layer : layers) {
    for (const Ref<Group>& group : layer->groups) {
      // Groups can outlive the builder, and this pointer would then dangle.
      group->builder = nullptr;
      group->mesh = nullptr;
      // Assigning a new vector gives the memory back, where clearing would keep it.
      group->verticies = std::vector<Vertex>();
      group->indicies = std::vector<uint32_t>();
    }
  }
  disposed_ = true;
}

}  // namespace pivra::morla::graphics
