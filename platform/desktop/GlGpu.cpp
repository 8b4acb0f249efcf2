#include "platform/desktop/GlGpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <stdexcept>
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
    glBindTexture(GL_TEXTURE_2D, Unwrap<GlTexture>(texture).names.texture);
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
    Unwrap<GlMesh>(mesh).Write(vertices, indices);
  }

  void BindTarget(std::shared_ptr<GpuTexture> target) override {
    FlushDraws();
    Activate(Resolve(target.get()));
    bound_ = std::move(target);
  }

  const std::shared_ptr<GpuTexture>& BoundTarget() const override { return bound_; }

  void ClearNow(const ClearRequest& what) override {
    FlushDraws();
    NoteClear();
    ClearBound(what);
  }

  void DrawNow(const DrawCall& call, Primitive primitive,
               std::span<const Vertex> vertices) override {
    if (vertices.empty()) return;
    Prepare(call);
    stream_->Write(vertices, {});
    glDrawArrays(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0,
                 GLsizei(vertices.size()));
  }

  void DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) override {
    FlushDraws();
    stream_->Write(vertices, indices);
    DrawMesh(call, *stream_);
  }

  void DrawMesh(const DrawCall& call, GpuMesh& mesh) override {
    FlushDraws();
    const GlMesh& own = Unwrap<GlMesh>(mesh);
    if (own.indexCount == 0) return;
    Prepare(call);
    glBindVertexArray(own.names.vertexArray);
    glDrawElements(GL_TRIANGLES, own.indexCount, GL_UNSIGNED_INT, nullptr);
  }

  Bitmap ReadPixels(GpuTexture* target, PixelRect area) override {
    FlushDraws();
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
    screen_ = NewTarget(width, height);
    ForgetClears();
    Reactivate();
  }

  int ScreenWidth() const override { return screen_->width; }
  int ScreenHeight() const override { return screen_->height; }

  void Present(int windowWidth, int windowHeight) override {
    FlushDraws();
    SetState({});
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->names.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screen_->width, screen_->height, 0, 0, windowWidth, windowHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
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

  static void Activate(const GlTexture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.names.framebuffer);
    glViewport(0, 0, target.width, target.height);
  }

  void Reactivate() { Activate(Resolve(bound_.get())); }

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

  void Prepare(const DrawCall& call) {
    NoteDraw(call.state);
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
};

}  // namespace

std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight) {
  return std::make_unique<GlGpu>(screenWidth, screenHeight);
}

}  // namespace platform
