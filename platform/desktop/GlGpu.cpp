// The GPU on OpenGL ES: its resources, its draws and clears, and the steps of the screen's picture
// that it keeps to draw when the picture is wanted.
#include "platform/desktop/GlGpu.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/desktop/GlGpuInternals.h"

namespace platform {
namespace gl {
namespace {

// Caps what the driver reports: with 16384 for both textures and renderbuffers, `maxSide_` still
// comes out as 8192.
constexpr int LARGEST_USEFUL_SIDE = 8192;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Sets the equation and factors for colour and alpha. Off returns before touching the factors,
// since with blending disabled they have no effect.
void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Off);
  const bool subtract = blend == Blend::Subtract || blend == Blend::CrossSubtract;
  // GL's reverse subtract takes the source from what is there already, so both subtracting modes
  // darken the target.
  glBlendEquation(subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  constexpr GLenum FADE = GL_ONE_MINUS_SRC_ALPHA;
  switch (blend) {
    case Blend::Off: return;
    // Alpha has factors of its own so that the target gathers coverage: 0.5 drawn over 0.5 gives
    // 0.5 + 0.5 * (1 - 0.5) = 0.75. With the colour's factors it would be 0.5 * 0.5 + 0.25 = 0.5.
    case Blend::Alpha: return glBlendFuncSeparate(GL_SRC_ALPHA, FADE, GL_ONE, FADE);
    case Blend::Add:
    case Blend::Subtract: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // The source's colour is multiplied by zero, so only its alpha counts: an alpha of 0.25 leaves
    // three quarters of the colour beneath.
    case Blend::Darken: return glBlendFuncSeparate(GL_ZERO, FADE, GL_ONE, FADE);
    case Blend::CrossSubtract: return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, FADE);
    case Blend::Sum: return glBlendFunc(GL_ONE, GL_ONE);
  }
}

void ApplyState(const RenderState& state) {
  ApplyBlend(state.blend);
  glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);

  Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
  // GL writes no depth while the depth test is disabled, so Overwrite keeps the test on and lets
  // everything pass.
  glDepthFunc(state.depth == Depth::Overwrite ? GL_ALWAYS : GL_LEQUAL);
  glDepthMask(state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite);

  const bool tests = state.stencil == Stencil::WhereSet;
  Switch(GL_STENCIL_TEST, state.stencil != Stencil::Ignore);
  // Set writes the reference 1 wherever a fragment passes, and Unset writes 0 the same way.
  // WhereSet compares with 0 and passes where the stencil holds anything else, changing nothing. A
  // fragment that fails the depth test leaves the stencil as it was.
  glStencilFunc(tests ? GL_NOTEQUAL : GL_ALWAYS, state.stencil == Stencil::Set ? 1 : 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, tests ? GL_KEEP : GL_REPLACE);
}

}  // namespace

// The order matters: the limits come first because NewTexture checks sizes against `maxSide_`, and
// the screen comes last, since NewTarget can point GL back at a bound target only once there is a
// screen.
GlGpu::GlGpu(int screenWidth, int screenHeight) {
  GLint textureSide = 0, bufferSide = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureSide);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &bufferSide);
  maxSide_ = std::min({textureSide, bufferSide, LARGEST_USEFUL_SIDE});
  // Both sides start at 0, so a query that writes nothing leaves `maxSide_` at 0 and ends here.
  if (maxSide_ < 1) throw std::runtime_error("no OpenGL ES 3 context is current");
  programs_.Get(Shading::Flat,
                AlphaTest::All);  // a driver that cannot compile fails now, not in mid-frame

  // GL starts with dithering enabled, which lets a colour vary with the position of its pixel.
  glDisable(GL_DITHER);
  stream_ = std::make_unique<GlMesh>(serial_, nextId_++, graveyard_);
  // One white texel, which Prepare binds for a draw that samples but names no texture.
  white_ = NewTexture(1, 1);
  const Rgba white[] = {{255, 255, 255, 255}};
  WriteTexture(*white_, {0, 0, 1, 1}, white);
  ResizeScreen(screenWidth, screenHeight);
}

GlGpu::~GlGpu() {
  bound_ = keptTarget_ = nullptr;
  screen_ = white_ = nullptr;
  targetSteps_.clear();
  stream_ = nullptr;
  // Letting go of a resource only queues its GL names, so this follows the releases above. It
  // calls GL, so the context must still be current.
  graveyard_->Empty();
}

// New texture storage has undefined contents, so it is filled at once. NewTexture runs first and
// turns away sizes below 1, which the multiplication below could not take.
std::shared_ptr<GpuTexture> GlGpu::CreateTexture(int width, int height) {
  auto texture = NewTexture(width, height);
  WriteTexture(*texture, {0, 0, width, height}, std::vector<Rgba>(size_t(width) * height));
  return texture;
}

std::shared_ptr<GpuTexture> GlGpu::CreateTextureOf(int width, int height,
                                                   std::span<const Rgba> pixels) {
  // Checked before any GL object is made. A negative side becomes a huge size_t and usually fails
  // here; a side of 0 passes and is refused by NewTexture.
  if (pixels.size() < size_t(width) * height)
    throw std::out_of_range("too few pixels for the area");
  auto texture = NewTexture(width, height);
  WriteTexture(*texture, {0, 0, width, height}, pixels);
  return texture;
}

std::shared_ptr<GpuTexture> GlGpu::CreateTarget(int width, int height) {
  return NewTarget(width, height);
}

// Changes texels only after the kept steps that depend on the old ones are drawn. Steps hold a
// pointer to their texture, not a copy of its texels, so a write that came first would show in
// draws asked for earlier.
void GlGpu::WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) {
  FlushDraws();
  CheckArea(area, texture.width, texture.height);
  if (pixels.size() < size_t(area.width) * area.height)
    throw std::out_of_range("too few pixels for the area");
  GlTexture& own = Unwrap<GlTexture>(texture);
  // The target's steps may go on waiting when they neither draw into this texture nor sample it.
  // The screen's steps are played in either case.
  if (&texture == keptTarget_.get() || TargetStepsUse(own.id)) PlayTarget();
  Play();
  // Makes later steps differ from earlier ones that sampled the old texels: a draw kept at version
  // 3 is not equal to the same draw at version 4, so the picture is drawn again.
  own.version++;
  glBindTexture(GL_TEXTURE_2D, own.names.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.data());
}

std::shared_ptr<GpuMesh> GlGpu::CreateMesh() {
  graveyard_->Empty();
  return std::make_shared<GlMesh>(serial_, nextId_++, graveyard_);
}

void GlGpu::WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices) {
  FlushDraws();
  GlMesh& own = Unwrap<GlMesh>(mesh);
  // A kept step refers to the mesh and not to its contents, so it must be drawn before they
  // change. Writing the same contents again leaves the mesh's version alone, and a picture made
  // from it can still be recognised.
  if (TargetStepsUse(own.id)) PlayTarget();
  Play();
  own.WriteIfChanged(vertices, indices);
}

// Leaving a target plays its steps, so its version is settled before later draws that sample it
// record that version. The screen's own steps stay kept across a change of target, so one
// recording can span several.
void GlGpu::BindTarget(std::shared_ptr<GpuTexture> target) {
  FlushDraws();
  // The steps kept for a target wait while it stays bound.
  if (target != bound_) PlayTarget();
  // Resolve throws for a texture that is no render target, and `bound_` has not changed by then,
  // so the earlier target stays bound.
  Activate(Resolve(target.get()));
  bound_ = std::move(target);
}

void GlGpu::ClearNow(const ClearRequest& what) {
  FlushDraws();
  NoteClear();
  // A target's steps are kept from its first clear on: from there, they may make all of its
  // picture.
  if (bound_) return KeepForTarget(Step::Clear, {}, Primitive::Triangles, {}, {}, &what);
  // A clear of everything begins a new picture, which is kept to be drawn when it is wanted.
  if (what.color && what.depth && what.stencil) {
    // Steps kept before this clear are dropped undrawn, since it wipes out all they would have
    // left. Colour alone would not do: their depth and stencil would still affect later draws.
    stepCount_ = 0;
    recording_ = true;
  }
  if (recording_) return Keep(Step::Clear, {}, Primitive::Triangles, {}, {}, &what);
  // The screen is about to change outside any recording, so the shown steps no longer describe it.
  shown_ = false;
  ClearScreen(what);
}

// A draw takes one of three ways: kept for the screen, kept for the bound target once that has
// been cleared, or made at once. Kept draws are counted here and replayed with `note` false, so
// that each counts once.
void GlGpu::DrawNow(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  if (!bound_) {
    NoteClear();
    if (recording_) {
      NoteDraw(call.state);
      return Keep(Step::Draw, call, primitive, vertices, {});
    }
    shown_ = false;
  } else if (keptTarget_) {
    NoteDraw(call.state);
    return KeepForTarget(Step::Draw, call, primitive, vertices, {});
  } else {
    // What is kept may sample the target as it was.
    Play();
  }
  DrawArrays(call, primitive, vertices, true);
}

void GlGpu::DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                        std::span<const uint32_t> indices) {
  FlushDraws();
  if (!bound_) {
    NoteClear();
    if (recording_) {
      NoteDraw(call.state);
      return Keep(Step::DrawIndexed, call, Primitive::Triangles, vertices, indices);
    }
    shown_ = false;
  } else if (keptTarget_) {
    NoteDraw(call.state);
    return KeepForTarget(Step::DrawIndexed, call, Primitive::Triangles, vertices, indices);
  } else {
    Play();
  }
  DrawElements(call, vertices, indices, true);
}

void GlGpu::DrawMesh(const DrawCall& call, GpuMesh& mesh) {
  FlushDraws();
  const GlMesh& own = Unwrap<GlMesh>(mesh);
  if (bound_ && keptTarget_) {
    // An empty mesh draws nothing, so it is neither counted nor kept.
    if (own.indexCount == 0) return;
    NoteDraw(call.state);
    return KeepForTarget(Step::DrawMesh, call, Primitive::Triangles, {}, {}, nullptr, &own);
  }
  // Meshes are not kept for the screen. This ends the recording, and the draws after it go
  // straight to the screen until the next clear of everything.
  Play();
  if (!bound_) shown_ = false;
  // What a mesh holds is not known here, so on the screen it is drawn at full size.
  DrawWhole(Aimed(call, Primitive::Triangles, {}, {}, false), own, true);
}

// Draws whatever the wanted picture still waits for, then reads it. A target needs only its own
// steps; the screen also needs its recording played and its layers flattened. `area` counts from
// the bottom row, as GL does.
Bitmap GlGpu::ReadPixels(GpuTexture* target, PixelRect area) {
  FlushDraws();
  PlayTarget();
  if (!target) {
    Play();
    Flatten();
  }
  const GlTexture& source = Resolve(target);
  CheckArea(area, source.width, source.height);
  Bitmap picture(area.width, area.height);
  // Only the read binding moves, so draws still go to the target that was bound.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.names.framebuffer);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // GL hands over the bottom row first.
  picture.FlipRows();
  return picture;
}

void GlGpu::ResizeScreen(int width, int height) {
  FlushDraws();
  // Sizes are clamped and not refused, so a window of height 0 gets a screen one pixel high.
  width = std::clamp(width, 1, maxSide_);
  height = std::clamp(height, 1, maxSide_);
  if (screen_ && screen_->width == width && screen_->height == height) return;
  // Ends the recording while the old screen still exists. The new one starts cleared and inherits
  // nothing of the picture.
  Play();
  shown_ = false;
  holds_ = Layer::None;
  // The layers fit the old size. Dropping them here queues their names, which NewTexture deletes
  // before it allocates the new screen.
  base_ = over_ = nullptr;
  // If this throws, `screen_` still holds the old target.
  screen_ = NewTarget(width, height);
  ForgetClears();
  Reactivate();
}

void GlGpu::Present(int windowWidth, int windowHeight) {
  FlushDraws();
  PlayTarget();
  Play();
  // The base layer can go straight to the window only when the window has the screen's size,
  // because BlitBase scales to that size. The over layer is only part of the picture and must be
  // laid on first.
  if (holds_ == Layer::Over || (holds_ == Layer::Base && (windowWidth != screen_->width ||
                                                          windowHeight != screen_->height))) {
    Flatten();
  }
  SetState({});
  // Blits and clears obey the scissor, and the last draw may have left it on.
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
    // Clears alpha alone, leaving the blitted colours. These calls go past SetState, so the mask
    // must end as `state_` remembers it.
    glColorMask(false, false, false, true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(true, true, true, true);
  }
  // The window's framebuffer is bound at this point; without this, the next draws would go there.
  Reactivate();
  graveyard_->Empty();
}

void GlGpu::Finish() {
  FlushDraws();
  PlayTarget();
  Play();
  glFinish();
}

std::shared_ptr<GlTexture> GlGpu::NewTexture(int width, int height) {
  // A size out of range throws the same exception as running out of memory, so callers have one
  // failure to handle.
  if (width < 1 || height < 1 || width > maxSide_ || height > maxSide_) throw std::bad_alloc();
  // Deleting the names of dead resources first gives their storage back before more is asked for.
  graveyard_->Empty();
  auto texture = std::make_shared<GlTexture>(serial_, nextId_++, width, height, graveyard_);
  glGenTextures(1, &texture->names.texture);
  // The storage call below works on the bound texture. As `sampling` is still empty, this also
  // sets the filters and wrapping for the first time.
  texture->BindForSampling();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  if (glGetError() == GL_OUT_OF_MEMORY) throw std::bad_alloc();
  return texture;
}

std::shared_ptr<GlTexture> GlGpu::NewTarget(int width, int height) {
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
  // The result is kept and thrown on only after the bound target is restored, so a failure does
  // not leave GL pointed at the broken framebuffer. Its names go to the graveyard as `target`
  // dies.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Cleared while bound here alone: no held draw, owed clear or knowledge of the bound target's
  // buffers belongs to it.
  if (complete) ClearBound({.color = Color{}, .depth = true, .stencil = true});
  // There is no screen yet while the constructor makes the first one, and so nothing to return to.
  if (screen_) Reactivate();
  if (!complete) throw std::bad_alloc();
  return target;
}

bool GlGpu::WindowHasAlpha() {
  if (!windowHasAlpha_) {
    // The guess that stands if the query writes nothing: an alpha channel is then assumed, which
    // costs one clear a frame.
    GLint bits = 8;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &bits);
    windowHasAlpha_ = glGetError() != GL_NO_ERROR || bits != 0;
  }
  return *windowHasAlpha_;
}

GlTexture& GlGpu::Resolve(GpuTexture* target) const {
  if (!target) return *screen_;
  GlTexture& own = Unwrap<GlTexture>(*target);
  // Framebuffer 0 is the window in GL, so without this check a plain texture would send its draws
  // there.
  if (own.names.framebuffer == 0) throw std::invalid_argument("the texture is not a render target");
  return own;
}

void GlGpu::Activate(const GlTexture& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.names.framebuffer);
  glViewport(0, 0, target.width, target.height);
  aimed_ = Layer::None;
}

// Writing the stream also binds its vertex array, which the draw call then reads. With no indices
// given, the stream's `indexCount` becomes 0.
void GlGpu::DrawArrays(const DrawCall& call, Primitive primitive, std::span<const Vertex> vertices,
                       bool note) {
  Prepare(Aimed(call, primitive, vertices, {}, true), note);
  stream_->Write(vertices, {});
  glDrawArrays(primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES, 0,
               GLsizei(vertices.size()));
}

// The stream is drawn like any other mesh, so an empty index list ends in DrawWhole without being
// counted.
void GlGpu::DrawElements(const DrawCall& call, std::span<const Vertex> vertices,
                         std::span<const uint32_t> indices, bool note) {
  const DrawCall aimed = Aimed(call, Primitive::Triangles, vertices, indices, true);
  stream_->Write(vertices, indices);
  DrawWhole(aimed, *stream_, note);
}

// Steps are reused from frame to frame to save their allocations, so every field must be assigned,
// or a stale one would spoil the comparison. Vertices and indices are copied because the caller's
// spans need not outlive the call.
void GlGpu::Fill(Step& step, Step::Kind kind, const DrawCall& call, Primitive primitive,
                 std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                 const ClearRequest* clear, const GlMesh* mesh) {
  step.kind = kind;
  step.clear = clear ? *clear : ClearRequest{};
  step.call = call;
  step.primitive = primitive;
  step.vertices.assign(vertices.begin(), vertices.end());
  step.indices.assign(indices.begin(), indices.end());
  step.texture = call.texture ? call.texture->shared_from_this() : nullptr;
  const auto* texture = static_cast<const GlTexture*>(call.texture);
  step.textureId = texture ? texture->id : 0;
  step.version = texture ? texture->version : 0;
  step.linear = texture && texture->linear;
  step.repeat = texture && texture->repeat;
  step.mesh = mesh ? mesh->shared_from_this() : nullptr;
  step.meshId = mesh ? mesh->id : 0;
  step.meshVersion = mesh ? mesh->version : 0;
}

void GlGpu::Keep(Step::Kind kind, const DrawCall& call, Primitive primitive,
                 std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                 const ClearRequest* clear) {
  if (call.texture) Unwrap<GlTexture>(*call.texture);
  // The vector never shrinks between frames; `stepCount_` tells how much of it counts. After five
  // steps and then three, two stale ones remain at the end, which is why readers take only the
  // first `stepCount_`.
  if (stepCount_ == steps_.size()) steps_.emplace_back();
  Fill(steps_[stepCount_++], kind, call, primitive, vertices, indices, clear, nullptr);
}

void GlGpu::KeepForTarget(Step::Kind kind, const DrawCall& call, Primitive primitive,
                          std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                          const ClearRequest* clear, const GlMesh* mesh) {
  if (call.texture) Unwrap<GlTexture>(*call.texture);
  // Between calls the kept target is either null or the bound one, since BindTarget plays the
  // steps before it binds another.
  if (!keptTarget_) {
    keptTarget_ = bound_;
    targetStepCount_ = 0;
    targetStartsCleared_ = BoundDepthAndStencilCleared();
  }
  if (targetStepCount_ == targetSteps_.size()) targetSteps_.emplace_back();
  Fill(targetSteps_[targetStepCount_++], kind, call, primitive, vertices, indices, clear, mesh);
}

// Textures and meshes draw their ids from one counter that starts at 1, so one id can be compared
// with both fields, and the 0 of a step without a resource matches none.
bool GlGpu::TargetStepsUse(uint64_t id) const {
  if (!keptTarget_) return false;
  return std::ranges::any_of(
      std::span(targetSteps_).first(targetStepCount_),
      [&](const Step& step) { return step.textureId == id || step.meshId == id; });
}

namespace {

// Whether steps make all of a target's picture, whatever it held before them: they clear its
// colour, and its depth and stencil unless those held what a clear leaves already, before they
// draw.
bool MakeAllOfIt(std::span<const Step> steps, bool startsCleared) {
  // Only the clears before the first draw count. A colour clear followed by one of depth and
  // stencil passes; a colour clear alone passes only when `startsCleared` is true.
  bool color = false, depth = startsCleared, stencil = startsCleared;
  for (const Step& step : steps) {
    if (step.kind != Step::Clear) break;
    color = color || step.clear.color.has_value();
    depth = depth || step.clear.depth;
    stencil = stencil || step.clear.stencil;
  }
  return color && depth && stencil;
}

}  // namespace

// Brings the target up to date. When the steps equal those that made its present picture and
// nothing has changed it since, nothing is drawn and its version stays. Screen steps that sample
// it then stay equal too, so a whole frame can be skipped. Otherwise the steps are replayed and
// remembered for next time.
void GlGpu::PlayTarget() {
  if (!keptTarget_) return;
  const std::shared_ptr<GpuTexture> target = std::move(keptTarget_);
  keptTarget_ = nullptr;
  GlTexture& own = Unwrap<GlTexture>(*target);
  const auto steps = std::span(targetSteps_).first(std::exchange(targetStepCount_, 0));
  const bool makesAll = MakeAllOfIt(steps, targetStartsCleared_);
  // Only ids and versions are needed for later comparisons. Holding on to the pointers would let a
  // target keep alive all that it was drawn from.
  const auto release = [](std::span<Step> done) {
    for (Step& step : done) step.texture = step.mesh = nullptr;
  };
  // Equal steps prove nothing if they left part of the old picture visible, or if a write or draw
  // has changed the target since; hence the other conditions.
  if (makesAll && own.keepsSteps && own.version == own.keptVersion &&
      std::ranges::equal(steps, std::span(own.keptSteps).first(own.keptCount))) {
    return release(steps);
  }
  // What the screen keeps may sample the target as it was.
  Play();
  // Prepare marks changes on whatever `bound_` names, so the target stands there during the
  // replay.
  const std::shared_ptr<GpuTexture> bound = std::exchange(bound_, target);
  Activate(own);
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Clear: {
        // Depth and stencil that hold what a clear leaves need no clear, which would only count
        // as a change of the target.
        ClearRequest what = step.clear;
        what.depth = what.depth && !own.depthCleared;
        what.stencil = what.stencil && !own.stencilCleared;
        // Nothing is left to clear, so the version must not rise.
        if (!what.color && !what.depth && !what.stencil) break;
        own.version++;
        ClearBound(what);
        own.depthCleared = own.depthCleared || what.depth;
        own.stencilCleared = own.stencilCleared || what.stencil;
        break;
      }
      case Step::Draw: DrawArrays(step.call, step.primitive, step.vertices, false); break;
      case Step::DrawIndexed: DrawElements(step.call, step.vertices, step.indices, false); break;
      case Step::DrawMesh:
        DrawWhole(step.call, static_cast<const GlMesh&>(*step.mesh), false);
        break;
    }
  }
  bound_ = bound;
  Reactivate();
  release(steps);
  own.keepsSteps = makesAll;
  // Taken after the replay, which raises the version with each draw; any later change makes the
  // two differ.
  own.keptVersion = own.version;
  // The swap hands the old list back to be filled again, so neither side gives up its storage.
  std::swap(own.keptSteps, targetSteps_);
  own.keptCount = steps.size();
}

// Draws the recorded frame, or nothing when the screen already shows the same steps. Either way
// recording ends, and later draws go straight to the screen until a clear of everything.
void GlGpu::Play() {
  if (!recording_) return;
  recording_ = false;
  const auto steps = std::span(steps_).first(stepCount_);
  // `shown_` stays true here, so an unchanging picture is drawn in one frame and skipped in those
  // that follow.
  if (shown_ && std::ranges::equal(steps, std::span(shownSteps_).first(shownCount_))) {
    stepCount_ = 0;
    return;
  }
  const std::shared_ptr<GpuTexture> bound = std::exchange(bound_, nullptr);
  // GL may still be pointed at a target that was bound, so no layer can be assumed.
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

void GlGpu::DrawWhole(const DrawCall& call, const GlMesh& mesh, bool note) {
  // Returns before Prepare, so an empty mesh neither counts as a draw nor raises the target's
  // version.
  if (mesh.indexCount == 0) return;
  Prepare(call, note);

  // The vertex array carries the attributes and the index buffer, so the null pointer below means
  // offset 0 in that buffer.
  glBindVertexArray(mesh.names.vertexArray);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlGpu::ClearBound(const ClearRequest& what) {
  GLbitfield buffers =
      (what.depth ? GL_DEPTH_BUFFER_BIT : 0) | (what.stencil ? GL_STENCIL_BUFFER_BIT : 0);
  if (what.color) {
    glClearColor(what.color->r, what.color->g, what.color->b, what.color->a);
    buffers |= GL_COLOR_BUFFER_BIT;
  }
  // Clears obey the write masks and the scissor.
  SetState({.depth = Depth::Overwrite});
  // Not turned back on afterwards, because Prepare sets the scissor for each draw.
  glDisable(GL_SCISSOR_TEST);
  glClear(buffers);
}

// Skips GL calls when nothing changes. `state_` starts empty, so the first call always goes
// through. Code that changes these settings directly must restore them, or a later call would be
// skipped wrongly.
void GlGpu::SetState(const RenderState& state) {
  if (state_ == state) return;
  state_ = state;
  ApplyState(state);
}

void GlGpu::Prepare(const DrawCall& call, bool note) {
  if (note) NoteDraw(call.state);
  if (bound_) {
    GlTexture& target = Unwrap<GlTexture>(*bound_);
    // Raised for each draw into the target, even one that happens to touch no pixel, so a change
    // is never missed.
    target.version++;
    const Depth depth = call.state.depth;
    const Stencil stencil = call.state.stencil;
    // A draw that only tests depth leaves the buffer as it was, so the flag survives and a later
    // depth clear can still be left out.
    if (depth == Depth::TestAndWrite || depth == Depth::Overwrite) target.depthCleared = false;
    if (stencil == Stencil::Set || stencil == Stencil::Unset) target.stencilCleared = false;
  }
  SetState(call.state);
  // The scissor is not part of `state_`, so it is set for each draw. Negative sizes become 0,
  // which draws nothing, where GL would raise an error and keep the old box.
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
  // Flat shading samples nothing, so the texture binding is left alone.
  if (call.state.shading != Shading::Flat) {
    (call.texture ? Unwrap<GlTexture>(*call.texture) : *white_).BindForSampling();
  }
}

}  // namespace gl

std::unique_ptr<Gpu> MakeGlGpu(int screenWidth, int screenHeight) {
  return std::make_unique<gl::GlGpu>(screenWidth, screenHeight);
}

}  // namespace platform
