#pragma once

#include <optional>

#include "framework/foundation/Core.h"
#include "platform/Gpu.h"

namespace pivra::morla::graphics {

class Material;
class Texture;

// Drawing that reaches the active target before the call returns. UI thread only.
//
// Unless it says otherwise a position is in pixels of that target, y upwards, with z from 0 (front)
// to -100 (back).
class Immediate {
 public:
  using Vertex = platform::Vertex;

  static void Draw(Material& material, platform::Primitive primitive, Span<const Vertex> vertices);
  // The corners go round the quad.
  static void DrawQuad(Material& material, const FixedArray<Vertex, 4>& corners);
  static void Clear(bool depth, bool color, bool stencil,
                    platform::Color value = platform::Color::Black());

  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
  };
  // An untinted picture outside the material system, with no depth or stencil test. `to` and `clip`
  // count from the target's top left corner, y downwards; `uv` counts from the texture's bottom
  // left corner.
  static void DrawGuiTexture(const Texture& texture, Area to, Area uv, bool alphaBlend,
                             std::optional<Area> clip = {});

  // The projection of everything above.
  static platform::Matrix4 PixelMatrix();

  // Batches, drawn with the material of the last Material::SetPass.

  // A retained mesh's z runs from 0 (front) to MeshManager::DEPTH_MAX (back).
  static void DrawMesh(platform::GpuMesh& mesh, const platform::Matrix4& matrix);
  static void DrawIndexed(Span<const Vertex> vertices, Span<const uint32_t> indices,
                          const platform::Matrix4& matrix);

  // While a target's stencil would hold no more than a clip rectangle, that rectangle is kept here
  // instead, and what is drawn into the target under the stencil's clip is cut by a scissor: the
  // stencil costs a draw of its own at each change of the clip. The area counts from the target's
  // top left corner, y downwards. Null, or another target bound, leaves the stencil to clip.
  static void SetClipRectangle(std::optional<platform::PixelRect> area);

  // Makes a render target the active one until the scope ends.
  class TargetScope {
   public:
    explicit TargetScope(const Texture& target);
    TargetScope(const TargetScope&) = delete;
    ~TargetScope();

   private:
    std::shared_ptr<platform::GpuTexture> previous_;
  };

 private:
  friend class Material;
  struct Pass {
    platform::DrawCall call;
    std::shared_ptr<platform::GpuTexture> texture;  // keeps the call's alive
  };
  static inline std::optional<Pass> pass_;

  // The call as it goes to the GPU, with the clip rectangle in place of the stencil.
  static platform::DrawCall Clipped(platform::DrawCall call);
  struct ClipRectangle {
    const platform::GpuTexture* target;  // null for the screen buffer
    platform::PixelRect scissor;         // in the GPU's terms, from the bottom left
  };
  static inline std::optional<ClipRectangle> clipRectangle_;
};

}  // namespace pivra::morla::graphics
