#pragma once

#include <memory>
#include <vector>

#include "framework/foundation/Core.h"
#include "platform/GpuTypes.h"

namespace platform {
class GpuMesh;
}

namespace pivra::morla::graphics {

template <class T>
struct EdgeRectangle;
class Material;
class MeshManager;
class MeshRecord;

// The geometry drawn with one material in one frame. Each primitive gets a depth a little in front
// of the one before, which keeps the order of the calls although batches are drawn by material.
class MeshBuilder {
 public:
  using Color = platform::Color;
  using Vector3 = platform::Vector3;
  using Mesh = std::shared_ptr<platform::GpuMesh>;

  // The geometry of one GPU mesh. Its buffers only grow, and outlast the frame.
  class Group : public Shareable {
   public:
    explicit Group(MeshBuilder& owner) : builder(&owner), vertexColor(owner.vertexColor) {}

    Span<const platform::Vertex> Vertices() const { return {verticies.data(), vertexCount}; }
    Span<const uint32_t> Indices() const { return {indicies.data(), indexCount}; }
    // Marks an index position; UpdateRemoveMesh then drops it with its vertex and moves the
    // records' ranges up.
    void RemoveIndex(int position);
    void UpdateRemoveMesh(const std::vector<Ref<MeshRecord>>& records);

    Ptr<MeshBuilder> builder;  // null once that is disposed: a record can keep a group longer
    Mesh mesh;                 // as of the last ConvertMesh
    std::vector<platform::Vertex> verticies;
    int vertexCount = 0;
    std::vector<uint32_t> indicies;
    int indexCount = 0;
    bool vertexColor;
    int head = 0;  // the first vertex of the primitive being added
    std::vector<int> removeIndicies;
    bool change = false;  // since its context last ended a painting
  };

  // One depth layer. Layers are drawn in turn, with the depth buffer cleared between them.
  struct Layer {
    static constexpr int DEPTH_MAX = 1498976;  // where a frame's depth starts

    Group& Current() const { return *groups[currentGroup]; }
    int GetIndexCount() const;

    int layer = 0;
    std::vector<Ref<Group>> groups;
    int currentGroup = 0;
  };

  static inline bool DepthStepEnable = true;

  MeshBuilder(MeshManager& manager, bool hasVertexColor, const Ref<Material>& batched);
  MeshBuilder(const MeshBuilder&) = delete;
  MeshBuilder& operator=(const MeshBuilder&) = delete;
  ~MeshBuilder() { Dispose(); }

  // A primitive is ReadyAddition, its vertices, then its indices, which count from its first
  // vertex.
  void ReadyAddition();
  void AddVertex(float x, float y, float z, float u, float v, Color color = Color::White());
  void AddVertex(float x, float y, float z, Color color) { AddVertex(x, y, z, 0, 0, color); }
  void AddVertex(Vector3 at, Color color) { AddVertex(at, 0, 0, color); }
  void AddVertex(Vector3 at, float u, float v, Color color = Color::White()) {
    AddVertex(at.x, at.y, at.z, u, v, color);
  }
  void AddIndex(int i) { AddIndicies({i}); }
  void AddIndicies(Span<const int> list);
  void AddIndicies(Span<const int> list, int count) { AddIndicies(list.Slice(0, count)); }
  void AddTriangleIndicies() { AddIndicies({0, 1, 2}); }
  void AddQuadIndicies() { AddIndicies({0, 1, 2, 0, 2, 3}); }

  // A whole primitive. The corners take (tu, tv + th), (tu + tw, tv + th), (tu + tw, tv) and (tu,
  // tv).
  void AddQuad(const FixedArray<Vector3, 4>& corners, float tu, float tv, float tw, float th,
               Color color = Color::White());
  void AddQuad(const EdgeRectangle<float>& dst, float tu, float tv, float tw, float th,
               Color color = Color::White());

  // The manager's current layer, made on first use.
  Layer& GetLayer();
  // These send a group (a layer's current one) to the GPU; null gives null.
  Mesh ConvertMesh(Ptr<Group> group);
  Mesh ConvertMesh(Ptr<Layer> layer);
  Mesh ConvertMesh(int number) { return ConvertMesh(FindLayer(number)); }
  Mesh GetMesh(int number) const;

  int GetTriangleCount() const;
  int GetVertexCount() const;
  bool HasVertexColor() const { return vertexColor; }
  void Reset();
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  Ptr<MeshManager> meshMan;
  std::vector<Ref<Layer>> layers;  // in order of creation
  const bool vertexColor;
  int emptyFrames = 0;
  Ref<Material> material;
  float DEPTH_SCALE = 0;  // of a vertex's own z
  float DEPTH_STEP = 0;

 private:
  Ptr<Layer> FindLayer(int number) const;
  Layer& AddLayer(int number);
  Group& CheckAndExpandGroup(Layer& layer);
  // Makes room for n more vertices of the current primitive, counts them and returns the first.
  platform::Vertex* CheckAndExpand(int n);
  uint32_t* ExpandIndices(int n);

  Ptr<Layer> currentLayer;
  Ptr<Group> currentGroup_;
  bool disposed_ = false;
};

}  // namespace pivra::morla::graphics
