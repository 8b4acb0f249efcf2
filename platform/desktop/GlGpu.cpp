#include "platform/desktop/GlGpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/desktop/GlPrograms.h"

namespace platform {
namespace {

constexpr int LARGEST_USEFUL_SIDE = 8192;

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

struct GlTexture final : GpuTexture {
  GlTexture(uint64_t owner, int w, int h, std::shared_ptr<Graveyard> yard)
      : GpuTexture(owner, w, h), graveyard(std::move(yard)) {}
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
  // Counts the changes to the texture's texels: writes, and draws and clears into it as a target.
  uint64_t version = 0;
  std::optional<std::pair<bool, bool>> sampling;  // `linear` and `repeat` as GL last heard them
  std::shared_ptr<Graveyard> graveyard;
};

struct GlMesh final : GpuMesh {
  GlMesh(uint64_t owner, std::shared_ptr<Graveyard> yard)
      : GpuMesh(owner), graveyard(std::move(yard)) {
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

  Names names;
  GLsizei indexCount = 0;
  std::shared_ptr<Graveyard> graveyard;
};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Off);
  const bool subtract = blend == Blend::Subtract || blend == Blend::CrossSubtract;
  glBlendEquation(subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  constexpr GLenum FADE = GL_ONE_MINUS_SRC_ALPHA;
  switch (blend) {
    case Blend::Off: return;
    case Blend::Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, FADE, GL_ONE, FADE);
    case Blend::Add:
    case Blend::Subtract: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    case Blend::Darken: return glBlendFuncSeparate(GL_ZERO, FADE, GL_ONE, FADE);
    case Blend::CrossSubtract: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, FADE);
    case Blend::Sum: return glBlendFunc(GL_ONE, GL_ONE);
  }
}

void ApplyState(const RenderState& state) {
  ApplyBlend(state.blend);
  glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);

  Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
  glDepthFunc(state.depth == Depth::Overwrite ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite);

  const bool tests = state.stencil == Stencil::WhereSet;
  Switch(GL_STENCIL_TEST, state.stencil != Stencil::Ignore);
  glStencilFunc(tests ? GL_NOTEQUAL : GL_ALWAYS, state.stencil == Stencil::Set ? 1 : 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, tests ? GL_KEEP : GL_REPLACE);
}

// How the screen's art is laid out in blocks; `x` and `y` are a block's corner, between `-side`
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
// aside, or, where the texture does not vary (a flat colour), whose corners lie on the blocks'
// corners. `texture` is the one sampled, if any. `bounds` grows by the pixels that it may light.
bool FitsBlocks(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                std::span<const uint32_t> indices, int width, int height, const Blocks& blocks,
                const GpuTexture* texture, PixelBounds& bounds) {
  if (primitive != Primitive::Triangles || blocks.side < 2) return false;
  if (texture && texture->linear) return false;
  const auto& m = call.matrix.m;
  if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return false;
  const size_t count = indices.empty() ? vertices.size() : indices.size();
  if (count % 3 != 0) return false;

  constexpr float SLACK = 1.0f / 64;
  // Pictures are drawn a little beyond their edges, and their texels read a little short of them,
  // so that a texel is a whole number of blocks only within this much of a block over a picture.
  constexpr float DRIFT = 0.75f;
  const float side = float(blocks.side);
  const float texelsWide = texture ? float(texture->width) : 0;
  const float texelsHigh = texture ? float(texture->height) : 0;
  // Texels of `texelsAPixel` a pixel, `texels` of them: each a whole number of blocks, nearly.
  const auto wholeBlocks = [&](float texelsAPixel, float texels) {
    const float blocksATexel = 1 / (std::abs(texelsAPixel) * side);
    const float whole = std::round(blocksATexel);
    return whole >= 1 && std::abs(blocksATexel - whole) * texels <= DRIFT;
  };
  const auto onCorner = [&](float pixels, int origin) {
    const float along = (pixels - float(origin)) / side;
    return std::abs(along - std::round(along)) < SLACK;
  };
  const auto tiny = [](float value) { return std::abs(value) < 1e-5f; };
  const auto extent = [](const float(&values)[3]) {
    return std::max({values[0], values[1], values[2]}) -
           std::min({values[0], values[1], values[2]});
  };

  for (size_t i = 0; i < count; i += 3) {
    float x[3], y[3], s[3], t[3];
    for (size_t k = 0; k < 3; k++) {
      const size_t index = indices.empty() ? i + k : indices[i + k];
      if (index >= vertices.size()) return false;
      const Vertex& vertex = vertices[index];
      const Vector3 p = call.matrix.MultiplyPoint(vertex.position);
      x[k] = (p.x + 1) * 0.5f * float(width);
      y[k] = (p.y + 1) * 0.5f * float(height);
      if (!std::isfinite(x[k]) || !std::isfinite(y[k])) return false;
      s[k] = vertex.uv.x * texelsWide;
      t[k] = vertex.uv.y * texelsHigh;
    }
    const float ex1 = x[1] - x[0], ey1 = y[1] - y[0], ex2 = x[2] - x[0], ey2 = y[2] - y[0];
    const float det = ex1 * ey2 - ey1 * ex2;
    // A triangle of no area lights no pixel.
    if (std::abs(det) < 1e-3f) continue;
    for (int k = 0; k < 3; k++) bounds.Add(x[k], y[k]);
    // Texels a pixel, along x and along y of the screen, for each axis of the texture.
    const float ds1 = s[1] - s[0], ds2 = s[2] - s[0], dt1 = t[1] - t[0], dt2 = t[2] - t[0];
    const float sx = (ds1 * ey2 - ds2 * ey1) / det, sy = (ds2 * ex1 - ds1 * ex2) / det;
    const float tx = (dt1 * ey2 - dt2 * ey1) / det, ty = (dt2 * ex1 - dt1 * ex2) / det;
    if (tiny(sx) && tiny(sy) && tiny(tx) && tiny(ty)) {
      for (int k = 0; k < 3; k++) {
        if (!onCorner(x[k], blocks.x) || !onCorner(y[k], blocks.y)) return false;
      }
      continue;
    }
    const float texelsS = extent(s), texelsT = extent(t);
    for (const auto& [along, across, texels] :
         {std::tuple(sx, sy, texelsS), std::tuple(tx, ty, texelsT)}) {
      if (tiny(along) && tiny(across)) continue;
      // Turned aside or slanted, its texels are finer than the blocks in places.
      if (!tiny(along) && !tiny(across)) return false;
      if (!wholeBlocks(tiny(along) ? across : along, texels)) return false;
    }
  }
  return true;
}

class GlGpu final : public Gpu {
 public:
  GlGpu(int screenWidth, int screenHeight) {
    GLint textureSide = 0, bufferSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &bufferSide);
    maxSide_ = std::min({textureSide, bufferSide, LARGEST_USEFUL_SIDE});
    if (maxSide_ < 1) throw std::runtime_error("no OpenGL ES 3 context is current");
    programs_.Get(Shading::Flat,
                  AlphaTest::All);  // a driver that cannot compile fails now, not in mid-frame

    glDisable(GL_DITHER);
    stream_ = std::make_unique<GlMesh>(serial_, graveyard_);
    white_ = NewTexture(1, 1);
    const Rgba white[] = {{255, 255, 255, 255}};
    WriteTexture(*white_, {0, 0, 1, 1}, white);
    ResizeScreen(screenWidth, screenHeight);
  }

  ~GlGpu() override {
    bound_ = screen_ = white_ = nullptr;
    stream_ = nullptr;
    graveyard_->Empty();
  }

  int MaxTextureSize() const override { return maxSide_; }

  std::shared_ptr<GpuTexture> CreateTexture(int width, int height) override {
    auto texture = NewTexture(width, height);
    WriteTexture(*texture, {0, 0, width, height}, std::vector<Rgba>(size_t(width) * height));
    return texture;
  }

  std::shared_ptr<GpuTexture> CreateTextureOf(int width, int height,
                                              std::span<const Rgba> pixels) override {
    if (pixels.size() < size_t(width) * height)
      throw std::out_of_range("too few pixels for the area");
    auto texture = NewTexture(width, height);
    WriteTexture(*texture, {0, 0, width, height}, pixels);
    return texture;
  }

  std::shared_ptr<GpuTexture> CreateTarget(int width, int height) override {
    return NewTarget(width, height);
  }

  void WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) override {
    FlushDraws();
    CheckArea(area, texture.width, texture.height);
    if (pixels.size() < size_t(area.width) * area.height)
      throw std::out_of_range("too few pixels for the area");
    Play();
    GlTexture& own = Unwrap<GlTexture>(texture);
    own.version++;
    glBindTexture(GL_TEXTURE_2D, own.names.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
  }

  std::shared_ptr<GpuMesh> CreateMesh() override {
    graveyard_->Empty();
    return std::make_shared<GlMesh>(serial_, graveyard_);
  }

  void WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices) override {
    FlushDraws();
    Play();
    Unwrap<GlMesh>(mesh).Write(vertices, indices);
  }

  void BindTarget(std::shared_ptr<GpuTexture> target) override {
    FlushDraws();
    Activate(Resolve(target.get()));
    bound_ = std::move(target);
  }

  void SetScreenBlocks(int side, int originX, int originY) override {
    FlushDraws();
    side = std::max(side, 1);
    const auto corner = [&](int origin) {
      const int offset = origin % side;
      return offset > 0 ? offset - side : offset;
    };
    const Blocks wanted{side, corner(originX), corner(originY)};
    if (wanted == blocks_) return;
    Play();
    Flatten();
    shown_ = false;
    blocks_ = wanted;
    base_ = over_ = nullptr;
  }

  const std::shared_ptr<GpuTexture>& BoundTarget() const override { return bound_; }

  void ClearNow(const ClearRequest& what) override {
    FlushDraws();
    NoteClear();
    if (bound_) {
      Play();
      Unwrap<GlTexture>(*bound_).version++;
      return ClearBound(what);
    }
    // A clear of everything begins a new picture, which is kept to be drawn when it is wanted.
    if (what.color && what.depth && what.stencil) {
      stepCount_ = 0;
      recording_ = true;
    }
    if (recording_) return Keep(Step::Clear, {}, Primitive::Triangles, {}, {}, &what);
    shown_ = false;
    ClearScreen(what);
  }

  void DrawNow(const DrawCall& call, Primitive primitive,
               std::span<const Vertex> vertices) override {
    if (vertices.empty()) return;
    if (!bound_) {
      NoteClear();
      if (recording_) {
        NoteDraw(call.state);
        return Keep(Step::Draw, call, primitive, vertices, {});
      }
      shown_ = false;
    } else {
      // What is kept may sample the target as it was.
      Play();
    }
    DrawArrays(call, primitive, vertices, true);
  }

  void DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) override {
    FlushDraws();
    if (!bound_) {
      NoteClear();
      if (recording_) {
        NoteDraw(call.state);
        return Keep(Step::DrawIndexed, call, Primitive::Triangles, vertices, indices);
      }
      shown_ = false;
    } else {
      Play();
    }
    DrawElements(call, vertices, indices, true);
  }

  void DrawMesh(const DrawCall& call, GpuMesh& mesh) override {
    FlushDraws();
    Play();
    if (!bound_) shown_ = false;
    // What a mesh holds is not known here, so on the screen it is drawn at full size.
    DrawWhole(Aimed(call, Primitive::Triangles, {}, {}, false), mesh, true);
  }

  Bitmap ReadPixels(GpuTexture* target, PixelRect area) override {
    FlushDraws();
    if (!target) {
      Play();
      Flatten();
    }
    const GlTexture& source = Resolve(target);
    CheckArea(area, source.width, source.height);
    Bitmap picture(area.width, area.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.names.framebuffer);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    picture.FlipRows();
    return picture;
  }

  void ResizeScreen(int width, int height) override {
    FlushDraws();
    width = std::clamp(width, 1, maxSide_);
    height = std::clamp(height, 1, maxSide_);
    if (screen_ && screen_->width == width && screen_->height == height) return;
    Play();
    shown_ = false;
    holds_ = Layer::None;
    base_ = over_ = nullptr;
    screen_ = NewTarget(width, height);
    ForgetClears();
    Reactivate();
  }

  int ScreenWidth() const override { return screen_->width; }
  int ScreenHeight() const override { return screen_->height; }

  void Present(int windowWidth, int windowHeight) override {
    FlushDraws();
    Play();
    if (holds_ == Layer::Over || (holds_ == Layer::Base && (windowWidth != screen_->width ||
                                                            windowHeight != screen_->height))) {
      Flatten();
    }
    SetState({});
    glDisable(GL_SCISSOR_TEST);
    if (holds_ == Layer::Base) {
      // The picture stays in the layer, and is scaled up once, into the window.
      BlitBase(0, GL_COLOR_BUFFER_BIT);
    } else {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->names.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, screen_->width, screen_->height, 0, 0, windowWidth, windowHeight,
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Some drivers give the window an alpha channel unasked, and a compositor would show the
    // desktop through it.
    if (WindowHasAlpha()) {
      glColorMask(false, false, false, true);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glColorMask(true, true, true, true);
    }
    Reactivate();
    graveyard_->Empty();
  }

  void Finish() override {
    FlushDraws();
    Play();
    glFinish();
  }

 private:
  std::shared_ptr<GlTexture> NewTexture(int width, int height) {
    if (width < 1 || height < 1 || width > maxSide_ || height > maxSide_) throw std::bad_alloc();
    graveyard_->Empty();
    auto texture = std::make_shared<GlTexture>(serial_, width, height, graveyard_);
    glGenTextures(1, &texture->names.texture);
    texture->BindForSampling();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    if (glGetError() == GL_OUT_OF_MEMORY) throw std::bad_alloc();
    return texture;
  }

  std::shared_ptr<GlTexture> NewTarget(int width, int height) {
    // What is held belongs to the bound target, which the new one's framebuffer displaces a while.
    FlushDraws();
    auto target = NewTexture(width, height);
    Names& names = target->names;
    glGenRenderbuffers(1, &names.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, names.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &names.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              names.depthStencil);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Cleared while bound here alone: no held draw, owed clear or knowledge of the bound target's
    // buffers belongs to it.
    if (complete) ClearBound({.color = Color{}, .depth = true, .stencil = true});
    if (screen_) Reactivate();
    if (!complete) throw std::bad_alloc();
    return target;
  }

  // Asked once, of the window's back buffer while it is bound; a driver that cannot tell has one.
  bool WindowHasAlpha() {
    if (!windowHasAlpha_) {
      GLint bits = 8;
      glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK,
                                            GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
      windowHasAlpha_ = glGetError() != GL_NO_ERROR || bits != 0;
    }
    return *windowHasAlpha_;
  }

  GlTexture& Resolve(GpuTexture* target) const {
    if (!target) return *screen_;
    GlTexture& own = Unwrap<GlTexture>(*target);
    if (own.names.framebuffer == 0)
      throw std::invalid_argument("the texture is not a render target");
    return own;
  }

  void Activate(const GlTexture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.names.framebuffer);
    glViewport(0, 0, target.width, target.height);
    aimed_ = Layer::None;
  }

  void Reactivate() { Activate(Resolve(bound_.get())); }

  // Points GL at a layer, or back at the bound target.
  void Aim(Layer layer) {
    if (layer == aimed_) return;
    if (layer == Layer::None) return Reactivate();
    const GlTexture& target = layer == Layer::Base ? *base_ : *over_;
    glBindFramebuffer(GL_FRAMEBUFFER, target.names.framebuffer);
    glViewport(0, 0, target.width, target.height);
    aimed_ = layer;
  }

  // A target of the screen's size at a pixel a block, made anew for another size; null when the
  // GPU cannot hold it.
  std::shared_ptr<GlTexture> LayerTarget(std::shared_ptr<GlTexture> layer) {
    const int side = blocks_.side;
    const int width = (screen_->width - blocks_.x + side - 1) / side;
    const int height = (screen_->height - blocks_.y + side - 1) / side;
    if (layer && layer->width == width && layer->height == height) return layer;
    layer = nullptr;
    try {
      return NewTarget(width, height);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }

  // Readies the base layer for a new picture of the screen, where the screen has blocks.
  void StartBase() {
    holds_ = Layer::None;
    if (blocks_.side < 2) return;
    base_ = LayerTarget(std::move(base_));
    // Without room for it the screen is drawn at full size, as without blocks.
    if (!base_) return;
    holds_ = Layer::Base;
    baseMarked_ = false;
  }

  // Readies the layer that goes over the screen buffer, transparent.
  bool StartOver() {
    over_ = LayerTarget(std::move(over_));
    if (!over_) return false;
    Aim(Layer::Over);
    ClearBound({.color = Color{}});
    holds_ = Layer::Over;
    overBounds_ = {};
    return true;
  }

  // The call as it is made where it goes: into a layer where the draw fits the blocks, else into
  // the bound target, after what the layers hold. While the base layer holds the picture, any
  // draw that fits goes there; after it, a translucent one that leaves depth and stencil alone
  // goes into the layer laid over the screen buffer, which then holds what it drew premultiplied.
  // `readable` tells whether the vertices (all of them) are at hand.
  DrawCall Aimed(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, bool readable) {
    if (bound_) return call;
    // The clear that the screen is owed may begin a picture in the base layer.
    NoteClear();
    const RenderState& state = call.state;
    PixelBounds bounds;
    const GpuTexture* sampled = state.shading == Shading::Flat ? nullptr : call.texture;
    const bool fits = blocks_.side > 1 && readable &&
                      FitsBlocks(call, primitive, vertices, indices, screen_->width,
                                 screen_->height, blocks_, sampled, bounds);
    if (holds_ == Layer::Base && !fits) Flatten();
    if (holds_ == Layer::Base) {
      baseTouched_ = true;
      if (state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite ||
          state.stencil == Stencil::Set || state.stencil == Stencil::Unset) {
        baseMarked_ = true;
      }
    } else {
      // Laid over what is there, premultiplied, a draw gives what it gives drawn there only when
      // it blends by its alpha and leaves depth and stencil alone.
      const bool over = fits && state.blend == Blend::Alpha && state.depth == Depth::Ignore &&
                        state.stencil == Stencil::Ignore && state.writeColor;
      if (!over) {
        Flatten();
        Aim(Layer::None);
        return call;
      }
      if (holds_ != Layer::Over && !StartOver()) {
        Aim(Layer::None);
        return call;
      }
      overBounds_.Add(bounds);
    }
    Aim(holds_);
    // Clip space stays that of the screen buffer: it is moved onto the layer's.
    const float side = float(blocks_.side);
    const GlTexture& layer = holds_ == Layer::Base ? *base_ : *over_;
    const float width = side * float(layer.width), height = side * float(layer.height);
    const float screenWidth = float(screen_->width), screenHeight = float(screen_->height);
    DrawCall inLayer = call;
    inLayer.matrix =
        Matrix4::TranslateScale({(screenWidth - 2 * float(blocks_.x)) / width - 1,
                                 (screenHeight - 2 * float(blocks_.y)) / height - 1, 0},
                                {screenWidth / width, screenHeight / height, 1}) *
        call.matrix;
    if (const auto& box = call.scissor) {
      const auto [left, bottom] = FirstBlock(float(box->x), float(box->y));
      const auto [right, top] = FirstBlock(float(box->x + box->width), float(box->y + box->height));
      inLayer.scissor = PixelRect{left, bottom, right - left, top - bottom};
    }
    return inLayer;
  }

  // The first block whose centre lies at or beyond a point of the screen, along each axis.
  std::pair<int, int> FirstBlock(float x, float y) const {
    const float side = float(blocks_.side);
    return {int(std::ceil((x - float(blocks_.x)) / side - 0.5f)),
            int(std::ceil((y - float(blocks_.y)) / side - 0.5f))};
  }

  // Copies the base layer into a framebuffer of the screen's size, scaled up.
  void BlitBase(GLuint framebuffer, GLbitfield buffers) {
    const int side = blocks_.side;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, base_->names.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, base_->width, base_->height, blocks_.x, blocks_.y,
                      blocks_.x + side * base_->width, blocks_.y + side * base_->height, buffers,
                      GL_NEAREST);
    aimed_ = Layer::Unknown;
  }

  // What the layers hold goes into the screen buffer, and what follows is drawn there.
  void Flatten() {
    const Layer held = std::exchange(holds_, Layer::None);
    if (held == Layer::Base && !baseTouched_) {
      // Nothing but its clear: the screen buffer is cleared alike, which is quicker than a copy.
      Activate(*screen_);
      ClearBound(baseClear_);
      Reactivate();
    } else if (held == Layer::Base) {
      SetState({});
      glDisable(GL_SCISSOR_TEST);
      GLbitfield buffers = GL_COLOR_BUFFER_BIT;
      if (baseMarked_) buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
      BlitBase(screen_->names.framebuffer, buffers);
      Activate(*screen_);
      // Untouched since its clear, the layer's depth and stencil are what a clear leaves.
      if (!baseMarked_) ClearBound({.depth = true, .stencil = true});
      Reactivate();
    } else if (held == Layer::Over && !overBounds_.IsEmpty()) {
      LayOver();
    }
  }

  // Lays the blocks of the over layer that were drawn on over the screen buffer.
  void LayOver() {
    const auto [left, bottom] = FirstBlock(overBounds_.left, overBounds_.bottom);
    const auto [right, top] = FirstBlock(overBounds_.right, overBounds_.top);
    const int x0 = std::max(left - 1, 0), y0 = std::max(bottom - 1, 0);
    const int x1 = std::min(right + 1, over_->width), y1 = std::min(top + 1, over_->height);
    if (x0 >= x1 || y0 >= y1) return;
    Activate(*screen_);
    SetState({.shading = Shading::Texture});
    // Premultiplied over: the layer's colours are already weighed by their alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    state_.reset();
    glDisable(GL_SCISSOR_TEST);
    const GlPrograms::Program& program = programs_.Get(Shading::Texture, AlphaTest::All);
    glUseProgram(program.name);
    const Matrix4 identity;
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, identity.m.data());
    over_->BindForSampling();
    const float side = float(blocks_.side);
    const auto corner = [&](int x, int y) {
      return Vertex{{2 * (float(blocks_.x) + side * float(x)) / float(screen_->width) - 1,
                     2 * (float(blocks_.y) + side * float(y)) / float(screen_->height) - 1, 0},
                    {float(x) / float(over_->width), float(y) / float(over_->height)}};
    };
    const Vertex a = corner(x0, y0), b = corner(x1, y0), c = corner(x1, y1), d = corner(x0, y1);
    const Vertex quad[] = {a, b, c, a, c, d};
    stream_->Write(quad, {});
    glDrawArrays(GL_TRIANGLES, 0, 6);
    Reactivate();
  }

  void DrawArrays(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                  bool note) {
    Prepare(Aimed(call, primitive, vertices, {}, true), note);
    stream_->Write(vertices, {});
    glDrawArrays(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 GLsizei(vertices.size()));
  }

  void DrawElements(const DrawCall& call, std::span<const Vertex> vertices,
                    std::span<const uint32_t> indices, bool note) {
    const DrawCall aimed = Aimed(call, Primitive::Triangles, vertices, indices, true);
    stream_->Write(vertices, indices);
    DrawWhole(aimed, *stream_, note);
  }

  void ClearScreen(const ClearRequest& what) {
    // A clear of everything begins a new picture, which the base layer takes where there are
    // blocks.
    if (what.color && what.depth && what.stencil) {
      StartBase();
      baseClear_ = what;
      baseTouched_ = false;
    } else if (holds_ == Layer::Over) {
      Flatten();
    } else if (holds_ == Layer::Base) {
      baseTouched_ = true;
    }
    Aim(holds_);
    ClearBound(what);
  }

  // One draw or clear of the screen as it was asked for, with what it samples as it was then.
  struct Step {
    enum Kind { Clear, Draw, DrawIndexed } kind = Clear;
    ClearRequest clear;
    DrawCall call;
    Primitive primitive = Primitive::Triangles;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<const GpuResource> texture;
    uint64_t version = 0;
    bool linear = false, repeat = false;

    bool operator==(const Step& other) const {
      const auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
      };
      const DrawCall& them = other.call;
      return kind == other.kind && clear.color == other.clear.color &&
             clear.depth == other.clear.depth && clear.stencil == other.clear.stencil &&
             call.state == them.state && call.matrix == them.matrix &&
             call.texture == them.texture && call.blendColor == them.blendColor &&
             call.scissor == them.scissor && primitive == other.primitive &&
             version == other.version && linear == other.linear && repeat == other.repeat &&
             sameBytes(vertices, other.vertices) && sameBytes(indices, other.indices);
    }
  };

  // Keeps a step of the screen's picture; the steps are drawn when the picture is wanted, unless
  // they are just those that made the picture that the screen holds.
  void Keep(Step::Kind kind, const DrawCall& call, Primitive primitive,
            std::span<const Vertex> vertices, std::span<const uint32_t> indices,
            const ClearRequest* clear = nullptr) {
    if (stepCount_ == steps_.size()) steps_.emplace_back();
    Step& step = steps_[stepCount_++];
    step.kind = kind;
    step.clear = clear ? *clear : ClearRequest{};
    step.call = call;
    step.primitive = primitive;
    step.vertices.assign(vertices.begin(), vertices.end());
    step.indices.assign(indices.begin(), indices.end());
    step.texture = call.texture ? call.texture->shared_from_this() : nullptr;
    const GlTexture* texture = call.texture ? &Unwrap<GlTexture>(*call.texture) : nullptr;
    step.version = texture ? texture->version : 0;
    step.linear = texture && texture->linear;
    step.repeat = texture && texture->repeat;
  }

  // Draws the kept steps, but where the screen holds the picture that they make already: the
  // frame before asked for the same.
  void Play() {
    if (!recording_) return;
    recording_ = false;
    const auto steps = std::span(steps_).first(stepCount_);
    if (shown_ && std::ranges::equal(steps, std::span(shownSteps_).first(shownCount_))) {
      stepCount_ = 0;
      return;
    }
    const std::shared_ptr<GpuTexture> bound = std::exchange(bound_, nullptr);
    aimed_ = Layer::Unknown;
    for (Step& step : steps) {
      if (step.kind == Step::Clear) {
        ClearScreen(step.clear);
      } else if (step.kind == Step::Draw) {
        DrawArrays(step.call, step.primitive, step.vertices, false);
      } else {
        DrawElements(step.call, step.vertices, step.indices, false);
      }
    }
    bound_ = bound;
    Reactivate();
    std::swap(steps_, shownSteps_);
    shownCount_ = std::exchange(stepCount_, 0);
    shown_ = true;
  }

  void DrawWhole(const DrawCall& call, GpuMesh& mesh, bool note) {
    const GlMesh& own = Unwrap<GlMesh>(mesh);
    if (own.indexCount == 0) return;
    Prepare(call, note);

    glBindVertexArray(own.names.vertexArray);
    glDrawElements(GL_TRIANGLES, own.indexCount, GL_UNSIGNED_INT, nullptr);
  }

  // Clears whatever framebuffer GL has bound.
  void ClearBound(const ClearRequest& what) {
    GLbitfield buffers =
        (what.depth ? GL_DEPTH_BUFFER_BIT : 0) | (what.stencil ? GL_STENCIL_BUFFER_BIT : 0);
    if (what.color) {
      glClearColor(what.color->r, what.color->g, what.color->b, what.color->a);
      buffers |= GL_COLOR_BUFFER_BIT;
    }
    // Clears obey the write masks and the scissor.
    SetState({.depth = Depth::Overwrite});
    glDisable(GL_SCISSOR_TEST);
    glClear(buffers);
  }

  void SetState(const RenderState& state) {
    if (state_ == state) return;
    state_ = state;
    ApplyState(state);
  }

  // `note` counts the draw; one that was kept has been counted already.
  void Prepare(const DrawCall& call, bool note) {
    if (note) NoteDraw(call.state);
    if (bound_) Unwrap<GlTexture>(*bound_).version++;
    SetState(call.state);
    Switch(GL_SCISSOR_TEST, call.scissor.has_value());
    if (const auto& box = call.scissor)
      glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));

    const GlPrograms::Program& program = programs_.Get(call.state.shading, call.state.alphaTest);
    glUseProgram(program.name);
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, call.matrix.m.data());
    if (call.state.shading == Shading::BlendedTexture) {
      glUniform4f(program.blendColor, call.blendColor.r, call.blendColor.g, call.blendColor.b,
                  call.blendColor.a);
    }
    if (call.state.shading != Shading::Flat) {
      (call.texture ? Unwrap<GlTexture>(*call.texture) : *white_).BindForSampling();
    }
  }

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
};

}  // namespace

std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight) {
  return std::make_unique<GlGpu>(screenWidth, screenHeight);
}

}  // namespace platform
