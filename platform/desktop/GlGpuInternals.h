// What the sources of the GPU on OpenGL ES share and nobody else needs: the GL objects behind
// its resources, the layout of the screen in blocks, and the GPU itself.
#pragma once

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/Gpu.h"
#include "platform/desktop/GlPrograms.h"

namespace platform::gl {

// The GL objects behind one resource; 0 for those it lacks.
struct Names {
  GLuint texture = 0, framebuffer = 0, depthStencil = 0;
  GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

// Resources die on any thread but GL may be called on one only, so their names wait here.
class Graveyard {
 public:
  void Add(const Names& names) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(names);
  }

  void Empty() {
    const std::lock_guard lock(mutex_);
    for (const Names& names : waiting_) {
      glDeleteFramebuffers(1, &names.framebuffer);
      glDeleteRenderbuffers(1, &names.depthStencil);
      glDeleteTextures(1, &names.texture);
      glDeleteVertexArrays(1, &names.vertexArray);
      glDeleteBuffers(1, &names.vertexBuffer);
      glDeleteBuffers(1, &names.indexBuffer);
    }
    waiting_.clear();
  }

 private:
  std::mutex mutex_;
  std::vector<Names> waiting_;
};

// One draw or clear as it was asked for, with what it samples and the mesh it draws as they were
// then. While the step waits to be drawn it keeps them alive; once drawn, their ids and versions
// are enough to tell whether a later step asks for the same.
struct Step {
  enum Kind { Clear, Draw, DrawIndexed, DrawMesh } kind = Clear;
  ClearRequest clear;
  DrawCall call;
  Primitive primitive = Primitive::Triangles;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::shared_ptr<const GpuResource> texture, mesh;
  uint64_t textureId = 0, version = 0;
  uint64_t meshId = 0, meshVersion = 0;
  bool linear = false, repeat = false;

  bool operator==(const Step& other) const {
    const auto sameBytes = [](const auto& a, const auto& b) {
      return a.size() == b.size() &&
             (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    const DrawCall& them = other.call;
    return kind == other.kind && clear.color == other.clear.color &&
           clear.depth == other.clear.depth && clear.stencil == other.clear.stencil &&
           call.state == them.state && call.matrix == them.matrix && textureId == other.textureId &&
           call.blendColor == them.blendColor && call.scissor == them.scissor &&
           primitive == other.primitive && version == other.version && linear == other.linear &&
           repeat == other.repeat && meshId == other.meshId && meshVersion == other.meshVersion &&
           sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
  }
};

struct GlTexture final : GpuTexture {
  GlTexture(uint64_t owner, uint64_t serial, int w, int h, std::shared_ptr<Graveyard> yard)
      : GpuTexture(owner, w, h), id(serial), graveyard(std::move(yard)) {}
  ~GlTexture() override { graveyard->Add(names); }

  void BindForSampling() {
    glBindTexture(GL_TEXTURE_2D, names.texture);
    const std::pair wanted(linear, repeat);
    if (sampling == wanted) return;
    sampling = wanted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }

  Names names;
  const uint64_t id;  // never given to another texture or mesh of the GPU
  // Counts the changes to the texture's texels: writes, and draws and clears into it as a target.
  uint64_t version = 0;
  std::optional<std::pair<bool, bool>> sampling;  // `linear` and `repeat` as GL last heard them
  // Of a target: the steps that made the picture it holds, when they made all of it whatever it
  // held before, and its version just after them.
  std::vector<Step> keptSteps;
  size_t keptCount = 0;
  bool keepsSteps = false;
  uint64_t keptVersion = 0;
  // Of a target: its depth and its stencil hold what a clear leaves, as they do when it is made.
  bool depthCleared = true, stencilCleared = true;
  std::shared_ptr<Graveyard> graveyard;
};

struct GlMesh final : GpuMesh {
  GlMesh(uint64_t owner, uint64_t serial, std::shared_ptr<Graveyard> yard)
      : GpuMesh(owner), id(serial), graveyard(std::move(yard)) {
    glGenVertexArrays(1, &names.vertexArray);
    glGenBuffers(1, &names.vertexBuffer);
    glGenBuffers(1, &names.indexBuffer);
    glBindVertexArray(names.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, names.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, names.indexBuffer);
    Describe(GlPrograms::POSITION, 3, offsetof(Vertex, position));
    Describe(GlPrograms::UV, 2, offsetof(Vertex, uv));
    Describe(GlPrograms::COLOR, 4, offsetof(Vertex, color));
  }
  ~GlMesh() override { graveyard->Add(names); }

  static void Describe(GLuint attribute, GLint floats, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  }

  // Each write takes fresh storage, so it never waits for a draw that still reads the old.
  void Write(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(names.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, names.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    indexCount = GLsizei(indices.size());
    if (indices.empty()) return;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
  }

  // Writes what differs from what it holds, and counts the writes that changed it.
  void WriteIfChanged(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (SameBytes(vertices, std::span<const Vertex>(written)) &&
        SameBytes(indices, std::span<const uint32_t>(writtenIndices))) {
      return;
    }
    version++;
    written.assign(vertices.begin(), vertices.end());
    writtenIndices.assign(indices.begin(), indices.end());
    Write(vertices, indices);
  }

  template <class T>
  static bool SameBytes(std::span<const T> a, std::span<const T> b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
  }

  Names names;
  const uint64_t id;  // never given to another texture or mesh of the GPU
  GLsizei indexCount = 0;
  uint64_t version = 0;
  // What the written meshes hold, to tell a change from the same again.
  std::vector<Vertex> written;
  std::vector<uint32_t> writtenIndices;
  std::shared_ptr<Graveyard> graveyard;
};

// (excluded) and 0.
struct Blocks {
  int side = 1;
  int x = 0, y = 0;
  bool operator==(const Blocks&) const = default;
};

// Where draws on the screen go: the screen buffer, or one of the layers at a pixel a block.
enum class Layer { None, Base, Over, Unknown };

// Pixels of the screen, as a box from its bottom left corner; none when left exceeds right.
struct PixelBounds {
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  void Add(float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  void Add(const PixelBounds& other) {
    Add(other.left, other.bottom);
    Add(other.right, other.top);
  }
  bool IsEmpty() const { return left > right || bottom > top; }
};

// Whether a draw shows the same drawn at a pixel a block and scaled up, but for where its edges
// fall: triangles whose texels are each a whole number of blocks wide and high and not turned

class GlGpu final : public Gpu {
 public:
  GlGpu(int screenWidth, int screenHeight);
  ~GlGpu() override;
  int MaxTextureSize() const override { return maxSide_; }

  std::shared_ptr<GpuTexture> CreateTexture(int width, int height) override;
  std::shared_ptr<GpuTexture> CreateTextureOf(int width, int height,
                                              std::span<const Rgba> pixels) override;
  std::shared_ptr<GpuTexture> CreateTarget(int width, int height) override;
  void WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) override;
  std::shared_ptr<GpuMesh> CreateMesh() override;
  void WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices) override;
  void BindTarget(std::shared_ptr<GpuTexture> target) override;
  void SetScreenBlocks(int side, int originX, int originY) override;
  const std::shared_ptr<GpuTexture>& BoundTarget() const override { return bound_; }

  void ClearNow(const ClearRequest& what) override;
  void DrawNow(const DrawCall& call, Primitive primitive,
               std::span<const Vertex> vertices) override;
  void DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) override;
  void DrawMesh(const DrawCall& call, GpuMesh& mesh) override;
  Bitmap ReadPixels(GpuTexture* target, PixelRect area) override;
  void ResizeScreen(int width, int height) override;
  int ScreenWidth() const override { return screen_->width; }
  int ScreenHeight() const override { return screen_->height; }

  void Present(int windowWidth, int windowHeight) override;
  void Finish() override;

 private:
  std::shared_ptr<GlTexture> NewTexture(int width, int height);
  std::shared_ptr<GlTexture> NewTarget(int width, int height);

  // Asked once, of the window's back buffer while it is bound; a driver that cannot tell has one.
  bool WindowHasAlpha();
  GlTexture& Resolve(GpuTexture* target) const;
  void Activate(const GlTexture& target);
  void Reactivate() { Activate(Resolve(bound_.get())); }

  // Points GL at a layer, or back at the bound target.
  void Aim(Layer layer);

  // A target of the screen's size at a pixel a block, made anew for another size; null when the
  // GPU cannot hold it.
  std::shared_ptr<GlTexture> LayerTarget(std::shared_ptr<GlTexture> layer);

  // Readies the base layer for a new picture of the screen, where the screen has blocks.
  void StartBase();

  // Readies the layer that goes over the screen buffer, transparent.
  bool StartOver();

  // The call as it is made where it goes: into a layer where the draw fits the blocks, else into
  // the bound target, after what the layers hold. While the base layer holds the picture, any
  // draw that fits goes there; after it, a translucent one that leaves depth and stencil alone
  // goes into the layer laid over the screen buffer, which then holds what it drew premultiplied.
  // `readable` tells whether the vertices (all of them) are at hand.
  DrawCall Aimed(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, bool readable);

  // The first block whose centre lies at or beyond a point of the screen, along each axis.
  std::pair<int, int> FirstBlock(float x, float y) const;

  // Copies the base layer into a framebuffer of the screen's size, scaled up.
  void BlitBase(GLuint framebuffer, GLbitfield buffers);

  // What the layers hold goes into the screen buffer, and what follows is drawn there.
  void Flatten();

  // Lays the blocks of the over layer that were drawn on over the screen buffer.
  void LayOver();
  void DrawArrays(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                  bool note);
  void DrawElements(const DrawCall& call, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices, bool note);
  void ClearScreen(const ClearRequest& what);

  // Fills a step as it is asked for.
  static void Fill(Step& step, Step::Kind kind, const DrawCall& call, Primitive primitive,
                   std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const ClearRequest* clear, const GlMesh* mesh);
  // Keeps a step of the screen's picture; the steps are drawn when the picture is wanted, unless
  // they are just those that made the picture that the screen holds.
  void Keep(Step::Kind kind, const DrawCall& call, Primitive primitive,
            std::span<const Vertex> vertices, std::span<const uint32_t> indices,
            const ClearRequest* clear = nullptr);
  // Keeps a step of the bound target's picture, from the first clear of the target on, to be
  // drawn when that picture is wanted, unless they are just those that made the picture it holds.
  void KeepForTarget(Step::Kind kind, const DrawCall& call, Primitive primitive,
                     std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                     const ClearRequest* clear = nullptr, const GlMesh* mesh = nullptr);
  // Draws the steps kept for the target, but where it holds the picture that they make already.
  void PlayTarget();
  // Whether the steps kept for the target use the resource, which is about to change.
  bool TargetStepsUse(uint64_t id) const;

  // Draws the kept steps, but where the screen holds the picture that they make already: the
  // frame before asked for the same.
  void Play();
  void DrawWhole(const DrawCall& call, const GlMesh& mesh, bool note);

  // Clears whatever framebuffer GL has bound.
  void ClearBound(const ClearRequest& what);
  void SetState(const RenderState& state);

  // `note` counts the draw; one that was kept has been counted already.
  void Prepare(const DrawCall& call, bool note);
  std::shared_ptr<Graveyard> graveyard_ = std::make_shared<Graveyard>();
  GlPrograms programs_;
  int maxSide_ = 0;
  std::optional<RenderState> state_;  // as GL last heard it
  std::unique_ptr<GlMesh> stream_;    // carries every immediate draw
  std::shared_ptr<GlTexture> white_;
  std::shared_ptr<GlTexture> screen_;
  std::shared_ptr<GpuTexture> bound_;
  std::optional<bool> windowHasAlpha_;

  // The screen's art in blocks, and two layers of the screen at a pixel a block: the base one,
  // which holds the picture until the first draw that does not fit the blocks, and the one laid
  // over the screen buffer after that.
  Blocks blocks_;
  std::shared_ptr<GlTexture> base_, over_;
  Layer holds_ = Layer::None;  // the layer that has the latest of the picture, if any
  bool baseMarked_ = false;    // draws into the base layer have written its depth or stencil
  bool baseTouched_ = false;   // the base layer holds more than the clear that began it
  ClearRequest baseClear_;
  PixelBounds overBounds_;     // of the screen, where the over layer has been drawn on
  Layer aimed_ = Layer::None;  // where GL draws; None for the bound target

  // This frame's steps on the screen, from the clear of everything that began it, while they are
  // being kept; and those that made the picture that the screen shows.
  std::vector<Step> steps_, shownSteps_;
  size_t stepCount_ = 0, shownCount_ = 0;
  bool recording_ = false;
  bool shown_ = false;  // the screen holds just what the shown steps drew

  // The steps asked of the bound target since its first clear while it has been bound, while they
  // are being kept, and the target; and whether its depth and stencil held what a clear leaves
  // when they began.
  std::vector<Step> targetSteps_;
  size_t targetStepCount_ = 0;
  std::shared_ptr<GpuTexture> keptTarget_;
  bool targetStartsCleared_ = false;
  uint64_t nextId_ = 1;
};

}  // namespace platform::gl
