#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/GpuTypes.h"

namespace platform {

// Something held in a GPU's memory. It may be dropped on any thread, and may outlive its GPU.
class GpuResource : public std::enable_shared_from_this<GpuResource> {
 public:
  GpuResource(const GpuResource&) = delete;
  GpuResource& operator=(const GpuResource&) = delete;
  virtual ~GpuResource() = default;

 protected:
  explicit GpuResource(uint64_t owner) : owner_(owner) {}

 private:
  friend class Gpu;
  uint64_t owner_;
};

// RGBA pixels, bottom row first. One made as a target also has 24 bits of depth and 8 of stencil.
class GpuTexture : public GpuResource {
 public:
  const int width;
  const int height;
  bool linear = false;  // else the nearest texel
  bool repeat = false;  // else clamped to the edge

 protected:
  GpuTexture(uint64_t owner, int w, int h) : GpuResource(owner), width(w), height(h) {}
};

// Indexed triangles kept on the GPU between frames.
class GpuMesh : public GpuResource {
 protected:
  using GpuResource::GpuResource;
};

// Everything about one draw but its vertices. Nothing carries over from one draw to the next.
struct DrawCall {
  RenderState state;
  Matrix4 matrix;                 // vertex positions to clip space
  GpuTexture* texture = nullptr;  // without one every texel is white
  Color blendColor;               // for Shading::BlendedTexture; its alpha is the strength
  std::optional<PixelRect> scissor;
};

struct ClearRequest {
  std::optional<Color> color;
  bool depth = false;
  bool stencil = false;
};

enum class Primitive { Triangles, Lines };

// Draws triangles into textures or into the screen buffer, an off-window target that keeps its
// picture until it is drawn over. Belongs to the UI thread.
class Gpu {
 public:
  virtual ~Gpu() = default;

  // The largest side of a texture or target.
  virtual int MaxTextureSize() const = 0;
  // New textures and targets are transparent black. A size that the GPU cannot hold throws
  // std::bad_alloc.
  virtual std::shared_ptr<GpuTexture> CreateTexture(int width, int height) = 0;
  virtual std::shared_ptr<GpuTexture> CreateTarget(int width, int height) = 0;
  // `pixels` holds just the area, its lowest row first.
  virtual void WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) = 0;
  // A new texture of the given pixels, its lowest row first: as CreateTexture and a WriteTexture of
  // the whole make it, though a GPU may skip clearing it first.
  virtual std::shared_ptr<GpuTexture> CreateTextureOf(int width, int height,
                                                      std::span<const Rgba> pixels);

  virtual std::shared_ptr<GpuMesh> CreateMesh() = 0;
  virtual void WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                         std::span<const uint32_t> indices) = 0;

  // Chooses where the following draws and clears go; null is the screen buffer. The viewport is the
  // whole of it.
  virtual void BindTarget(std::shared_ptr<GpuTexture> target) = 0;
  virtual const std::shared_ptr<GpuTexture>& BoundTarget() const = 0;

  // A clear of depth or stencil alone that would find them as a clear left them, with nothing
  // drawn into them since, is skipped: it would change no value.
  void Clear(const ClearRequest& what);
  // Draws that follow one another with the same call and primitive reach the GPU as one draw: they
  // are held until a draw that differs, or any other operation, which sends them first. A draw that
  // matches an earlier held one also joins it, ahead of the held draws between, when all of those
  // and it leave depth and stencil alone and none of them can touch a pixel that it touches: the
  // order of draws that cover different pixels changes nothing. Such a draw is not made at all when
  // it lights no pixel of the target, and loses its scissor when that cuts none of its pixels.
  void Draw(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices);
  void FlushDraws();
  virtual void DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                           std::span<const uint32_t> indices) = 0;
  virtual void DrawMesh(const DrawCall& call, GpuMesh& mesh) = 0;

  // Reads from a target, or from the screen buffer for null. Being a Bitmap, the result has its top
  // row first.
  virtual Bitmap ReadPixels(GpuTexture* target, PixelRect area) = 0;

  // The screen buffer loses its picture when its size changes. Sides below 1 count as 1.
  virtual void ResizeScreen(int width, int height) = 0;
  // The art on the screen is made of square blocks of `side` pixels, one a pixel of the art, the
  // corner of one of them at `originX`, `originY` (pixels from the bottom left). A GPU may then
  // draw what is no finer than the blocks at a pixel a block and scale it up, so that its edges
  // fall on the blocks' edges, until the first draw of a new picture that is finer (a text, a
  // picture drawn smaller or turned, a line); that and all after it are drawn at full size. 1
  // draws everything at full size, as it is by default.
  virtual void SetScreenBlocks(int /*side*/, int /*originX*/, int /*originY*/) {}
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Copies the screen buffer over the window's back buffer, of the given size. The window then
  // swaps.
  virtual void Present(int windowWidth, int windowHeight) = 0;
  // Waits until everything asked for has been drawn.
  virtual void Finish() = 0;

  // A headless GPU skips its draws unless pixels are wanted. One that has no choice ignores the
  // request.
  virtual bool IsRasterising() const { return true; }
  virtual void SetRasterising(bool /*on*/) {}
  // True, once, when rasterising is back on and the target has missed draws: its picture must be
  // made again.
  virtual bool TakeStale(GpuTexture& /*target*/) { return false; }

  // How many draws (not clears) have gone to the screen buffer so far, the held ones sent first,
  // with those that lit no pixel. A frame that adds none painted nothing.
  int64_t ScreenDraws() {
    FlushDraws();
    return screenDraws_;
  }
  // How many draws have been made so far, into any target: a frame's calls are the difference.
  int64_t Draws() {
    FlushDraws();
    return draws_;
  }
  // Owes the screen buffer a clear to black, with depth and stencil, that is made just before the
  // next draw or clear there. So a frame that paints nothing leaves the last picture as it is.
  void OweScreenClear(bool owed) {
    FlushDraws();
    screenClearOwed_ = owed;
  }
  // The whole screen buffer, opaque: subtractive blending leaves holes in its alpha.
  Bitmap CaptureScreen();
  // A resource of an earlier GPU is of no use to this one; passing one throws
  // std::invalid_argument.
  bool Owns(const GpuResource& resource) const { return resource.owner_ == serial_; }

 protected:
  Gpu();

  // The implementation's own view of one of its resources.
  template <class Own>
  Own& Unwrap(GpuResource& resource) const {
    CheckOwned(resource);
    return static_cast<Own&>(resource);
  }
  static void CheckArea(PixelRect area, int width, int height);
  // One draw as it is asked for; Draw joins them.
  virtual void DrawNow(const DrawCall& call, Primitive primitive,
                       std::span<const Vertex> vertices) = 0;
  // A clear as it is asked for; Clear skips those that change nothing.
  virtual void ClearNow(const ClearRequest& what) = 0;

  // To be called first in every draw, and in every clear.
  void NoteDraw(const RenderState& state);
  void NoteClear();
  // What is known of the depth and stencil of the targets is lost, as when the screen buffer is
  // made again, or draws and clears have been skipped.
  void ForgetClears() { cleared_ = {}; }
  // Whether the depth and the stencil of the bound target are known to hold what a clear left.
  bool BoundDepthAndStencilCleared() const {
    return ClearsKnownForBound() && cleared_.depth && cleared_.stencil;
  }

  const uint64_t serial_;

 private:
  void CheckOwned(const GpuResource& resource) const;

  // The columns and rows of pixels of the bound target, from its bottom left corner, from the
  // first to the last; none when the last comes before the first.
  struct Area {
    float left = 0, bottom = 0, right = 0, top = 0;
    static Area None() {
      constexpr float INF = std::numeric_limits<float>::infinity();
      return {INF, INF, -INF, -INF};
    }
    bool Overlaps(const Area& other) const {
      return left <= other.right && other.left <= right && bottom <= other.top &&
             other.bottom <= top;
    }
    bool IsEmpty() const { return left > right || bottom > top; }
    bool Equals(const Area& other) const {
      return left == other.left && bottom == other.bottom && right == other.right &&
             top == other.top;
    }
    Area Within(const Area& other) const {
      return {std::max(left, other.left), std::max(bottom, other.bottom),
              std::min(right, other.right), std::min(top, other.top)};
    }
    Area With(const Area& other) const {
      return {std::min(left, other.left), std::min(bottom, other.bottom),
              std::max(right, other.right), std::max(top, other.top)};
    }
  };
  // Where a draw may touch the bound target, as `areas` and all of them together; nothing for a
  // draw that may touch anything, or that writes depth or stencil. `scissorCuts` tells whether its
  // scissor leaves out any of it.
  std::optional<Area> AreasOf(const DrawCall& call, Primitive primitive,
                              std::span<const Vertex> vertices, std::vector<Area>& areas,
                              bool& scissorCuts);

  // Draws held for joining; the texture is kept alive until they are sent.
  struct HeldDraws {
    DrawCall call;
    Primitive primitive = Primitive::Triangles;
    std::vector<Vertex> vertices;
    std::shared_ptr<const GpuResource> texture;
    // Where the joined draws may touch, unless later draws must not pass these.
    bool passable = false;
    Area bounds;
    std::vector<Area> areas;
  };
  static bool Overlap(const HeldDraws& held, const Area& bounds, const std::vector<Area>& areas);
  static void Coarsen(std::vector<Area>& areas);
  std::vector<Area> areas_;  // of the draw being held
  void SendFirstHeld();
  // In the order asked for: the first `heldCount_` are held, the rest are kept for reuse.
  std::vector<HeldDraws> held_;
  size_t heldCount_ = 0;

  // The target whose depth and stencil are known to hold what a clear left in them, if any.
  void NoteWrites(const RenderState& state);
  bool ClearsKnownForBound() const;
  struct KnownClears {
    bool known = false;
    bool screen = false;
    std::weak_ptr<GpuTexture> target;
    bool depth = false;
    bool stencil = false;
  };
  KnownClears cleared_;

  int64_t screenDraws_ = 0;
  int64_t draws_ = 0;
  bool screenClearOwed_ = false;
};

}  // namespace platform
