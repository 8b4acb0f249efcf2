#pragma once

#include <unordered_map>
#include <vector>

#include "framework/graphics/render/MeshBuilder.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::graphics {

class Offscreen;

// The batches of one drawing target: a builder for each material, the depth counter that they
// share, and at the end of a frame the order in which they are drawn.
class MeshManager {
 public:
  static constexpr int DEPTH_MAX = 1500000;

  // One layer of one builder, as an entry of the draw list.
  struct LayerMesh {
    void Init(const Ref<graphics::Material>& material, const Ref<MeshBuilder::Layer>& layer);

    Ref<graphics::Material> Material;
    Ref<MeshBuilder::Layer> Layer;
    int Queue = 0;
  };

  // `offscreen` is null for the screen.
  MeshManager(ui::Graphics& g, Ptr<Offscreen> offscreen, bool dynamic);
  // An empty manager for the same context.
  explicit MeshManager(const MeshManager& other);
  MeshManager& operator=(const MeshManager&) = delete;
  ~MeshManager() { Clear(); }

  // Good until the next BeginMesh, EndMesh or Clear.
  const Ref<MeshBuilder>& GetMeshBuilder(const Ref<Material>& material);

  void BeginMesh();
  void EndMesh();
  // Ends a painting that added to or removed from the last one, and sends only what changed to the
  // GPU.
  void EndAlterRender();
  // Clears `change` in every group.
  void ClearChanges();
  void UpdateLayerMeshes();
  // Draws the draw list into the active target. On the screen the matrix plays no part.
  void RenderMesh(const platform::Matrix4& matrix);
  void RenderMeshGL(const platform::Matrix4& matrix);

  // Whether a material or an image of the batches has been disposed.
  bool CheckBrokenMesh() const;
  void RemoveInvalidMeshes();
  void Clear();

  // A larger depth lies further in front. With `back` it counts from the back of the range.
  void SetDepth(int depth, bool back = false);
  // Moves in front of everything drawn before the last SetDepth.
  void SetDepthFront();
  int GetDepthBack() const;
  int GetDepthMin() const { return 1 - DEPTH_MAX / 2; }
  int GetDepthMax() const { return DEPTH_MAX / 2; }
  void SetDepthLayer(int layer) { CurrentDepthLayer = layer; }
  int GetDepthLayer() const { return CurrentDepthLayer; }

  bool IsDynamic() const { return dynamic_; }
  Ptr<ui::Graphics> GetGraphics() const { return graphics_; }

  Ptr<ui::Graphics> graphics_;
  Ptr<Offscreen> offscreen_;
  float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;
  int CurrentDepthLayer = 0;
  bool AlterStaticMesh = false;                   // some geometry is marked for removal
  std::vector<Ref<MeshBuilder>> sortedMeshList_;  // by render queue; among equals the newest first
  std::vector<LayerMesh> layerMeshes_;            // the draw list
  Ref<MeshRecord> meshRecord_;                    // the one being recorded
  std::vector<Ref<MeshRecord>> meshRecordList_;

 private:
  bool ScalesDepth() const;
  void ExpireIdleBuilders();
  void BuildDrawList(bool changesOnly);
  template <class Doomed>
  void RemoveBuilders(Doomed doomed);
  template <class DrawGroup>
  void DrawList(DrawGroup drawGroup);

  bool dynamic_;
  bool isLowDepth_;
  float frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
  std::unordered_map<const Material*, Ref<MeshBuilder>> meshList_;
};

}  // namespace pivra::morla::graphics
