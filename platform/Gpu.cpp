#include "platform/Gpu.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

std::atomic<uint64_t> lastSerial = 0;

// How many differing calls are held at once, and how many areas one keeps before neighbours are
// taken together.
constexpr size_t MOST_HELD = 32;
constexpr size_t MOST_AREAS = 64;

bool SameCall(const DrawCall& held, const DrawCall& call) {
  return held.texture == call.texture && held.state == call.state && held.matrix == call.matrix &&
         held.blendColor == call.blendColor && held.scissor == call.scissor;
}

}  // namespace

Gpu::Gpu() : serial_(++lastSerial) {}

std::shared_ptr<GpuTexture> Gpu::CreateTextureOf(int width, int height,
                                                 std::span<const Rgba> pixels) {
  auto texture = CreateTexture(width, height);
  WriteTexture(*texture, {0, 0, width, height}, pixels);
  return texture;
}

void Gpu::Clear(const ClearRequest& what) {
  const bool owedHere = screenClearOwed_ && !BoundTarget();
  const bool known = ClearsKnownForBound();
  if (!what.color && !owedHere && known && (!what.depth || cleared_.depth) &&
      (!what.stencil || cleared_.stencil)) {
    return;
  }
  ClearNow(what);
  if (!ClearsKnownForBound()) {
    const std::shared_ptr<GpuTexture>& bound = BoundTarget();
    cleared_ = {.known = true, .screen = !bound, .target = bound};
  }
  cleared_.depth = cleared_.depth || what.depth;
  cleared_.stencil = cleared_.stencil || what.stencil;
}

void Gpu::Draw(const DrawCall& asked, Primitive primitive, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  NoteWrites(asked.state);
  bool scissorCuts = false;
  const std::optional<Area> bounds = AreasOf(asked, primitive, vertices, areas_, scissorCuts);
  // A draw that lights no pixel changes nothing, and a scissor around all that a draw lights cuts
  // nothing.
  if (bounds && areas_.empty()) {
    // But the screen still gets the clear that it is owed, which a held draw would make when sent,
    // and counts as painted.
    if (heldCount_ == 0) NoteClear();
    if (!BoundTarget()) screenDraws_++;
    return;
  }
  DrawCall call = asked;
  if (bounds && !scissorCuts) call.scissor.reset();
  HeldDraws* joined = nullptr;
  for (size_t i = heldCount_; i-- > 0;) {
    HeldDraws& held = held_[i];
    if (held.primitive == primitive && SameCall(held.call, call)) {
      joined = &held;
      break;
    }
    // Passing a held draw changes nothing only where neither can see what the other did.
    if (!bounds || !held.passable || Overlap(held, *bounds, areas_)) break;
  }
  if (!joined) {
    if (heldCount_ == MOST_HELD) SendFirstHeld();
    if (heldCount_ == held_.size()) held_.emplace_back();
    joined = &held_[heldCount_++];
    joined->call = call;
    joined->primitive = primitive;
    joined->texture = call.texture ? call.texture->shared_from_this() : nullptr;
    joined->passable = bounds.has_value();
    joined->bounds = Area::None();
    joined->areas.clear();
    joined->vertices.clear();
  }
  joined->vertices.insert(joined->vertices.end(), vertices.begin(), vertices.end());
  if (!joined->passable) return;
  if (!bounds) {
    joined->passable = false;
    joined->areas.clear();
    return;
  }
  joined->bounds = joined->bounds.With(*bounds);
  joined->areas.insert(joined->areas.end(), areas_.begin(), areas_.end());
  Coarsen(joined->areas);
}

void Gpu::Coarsen(std::vector<Area>& areas) {
  // Beyond so many, neighbours are taken together.
  while (areas.size() > MOST_AREAS) {
    for (size_t i = 0; i < areas.size() / 2; i++) areas[i] = areas[2 * i].With(areas[2 * i + 1]);
    if (areas.size() % 2 == 1) areas[areas.size() / 2] = areas.back();
    areas.resize((areas.size() + 1) / 2);
  }
}

bool Gpu::Overlap(const HeldDraws& held, const Area& bounds, const std::vector<Area>& areas) {
  if (!held.bounds.Overlaps(bounds)) return false;
  for (const Area& theirs : held.areas) {
    if (!theirs.Overlaps(bounds)) continue;
    for (const Area& mine : areas) {
      if (theirs.Overlaps(mine)) return true;
    }
  }
  return false;
}

void Gpu::FlushDraws() {
  if (heldCount_ == 0) return;
  // Taken out first, so that whatever a draw sets off finds nothing held, and cleared on the way
  // out, even when a draw throws, so that nothing is drawn twice.
  std::vector<HeldDraws> sending = std::move(held_);
  const size_t count = std::exchange(heldCount_, 0);
  held_.clear();
  struct Release {
    std::vector<HeldDraws>& sending;
    std::vector<HeldDraws>& pool;
    size_t count;
    ~Release() {
      for (size_t i = 0; i < count; i++) {
        sending[i].vertices.clear();
        sending[i].texture = nullptr;
      }
      // The buffers are kept for the next draws, unless some were held meanwhile.
      if (pool.empty()) pool = std::move(sending);
    }
  } release{sending, held_, count};
  for (size_t i = 0; i < count; i++) {
    DrawNow(sending[i].call, sending[i].primitive, sending[i].vertices);
  }
}

void Gpu::SendFirstHeld() {
  // The clear that the screen is owed comes before the first draw sent, and sends what is held.
  if (screenClearOwed_ && !BoundTarget()) return FlushDraws();
  HeldDraws first = std::move(held_.front());
  std::move(held_.begin() + 1, held_.begin() + ptrdiff_t(heldCount_), held_.begin());
  heldCount_--;
  held_[heldCount_] = {};
  DrawNow(first.call, first.primitive, first.vertices);
}

std::optional<Gpu::Area> Gpu::AreasOf(const DrawCall& call, Primitive primitive,
                                      std::span<const Vertex> vertices, std::vector<Area>& areas,
                                      bool& scissorCuts) {
  areas.clear();
  scissorCuts = false;
  // Lines may light pixels beside their ends; a draw that writes depth or stencil changes what
  // later draws see beyond its own pixels.
  const RenderState& state = call.state;
  if (primitive != Primitive::Triangles || vertices.size() % 3 != 0) return std::nullopt;
  if (state.depth != Depth::Ignore && state.depth != Depth::Test) return std::nullopt;
  if (state.stencil != Stencil::Ignore && state.stencil != Stencil::WhereSet) return std::nullopt;
  const auto& m = call.matrix.m;
  if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return std::nullopt;

  // From clip space to the target's pixels, the viewport being the whole target. A triangle lights
  // the pixels whose centres it holds; a centre a little outside is taken too, for the rounding of
  // positions on either side.
  constexpr float SLACK = 1.0f / 16;
  const auto& target = BoundTarget();
  const float halfWidth = 0.5f * float(target ? target->width : ScreenWidth());
  const float halfHeight = 0.5f * float(target ? target->height : ScreenHeight());
  const auto first = [](float edge) { return std::ceil(edge - 0.5f - SLACK); };
  const auto last = [](float edge) { return std::floor(edge - 0.5f + SLACK); };
  const Area whole{0, 0, 2 * halfWidth - 1, 2 * halfHeight - 1};
  const std::optional<PixelRect>& box = call.scissor;
  const Area kept = box ? Area{float(box->x), float(box->y), float(box->x) + float(box->width) - 1,
                               float(box->y) + float(box->height) - 1}
                        : whole;

  // One area for each quad of two triangles, or for each triangle of a draw that is not of quads.
  const size_t corners = vertices.size() % 6 == 0 ? 6 : 3;
  constexpr float INF = std::numeric_limits<float>::infinity();
  for (size_t start = 0; start < vertices.size(); start += corners) {
    float left = INF, bottom = INF, right = -INF, top = -INF;
    for (size_t i = start; i < start + corners; i++) {
      const Vector3 p = call.matrix.MultiplyPoint(vertices[i].position);
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
    Area area = Area{first((left + 1) * halfWidth), first((bottom + 1) * halfHeight),
                     last((right + 1) * halfWidth), last((top + 1) * halfHeight)}
                    .Within(whole);
    if (area.IsEmpty()) continue;
    if (!area.Within(kept).Equals(area)) scissorCuts = true;
    area = area.Within(kept);
    // One that lights no pixel is left out.
    if (!area.IsEmpty()) areas.push_back(area);
  }
  Area bounds = Area::None();
  for (const Area& area : areas) bounds = bounds.With(area);
  // So that a long text measured against many held draws stays quick.
  Coarsen(areas);
  return bounds;
}

void Gpu::NoteDraw(const RenderState& state) {
  NoteClear();
  NoteWrites(state);
  draws_++;
  if (!BoundTarget()) screenDraws_++;
}

void Gpu::NoteWrites(const RenderState& state) {
  if (!ClearsKnownForBound()) return;
  if (state.depth == Depth::TestAndWrite || state.depth == Depth::Overwrite) cleared_.depth = false;
  if (state.stencil == Stencil::Set || state.stencil == Stencil::Unset) cleared_.stencil = false;
}

bool Gpu::ClearsKnownForBound() const {
  if (!cleared_.known) return false;
  const std::shared_ptr<GpuTexture>& bound = BoundTarget();
  if (!bound) return cleared_.screen;
  // Compared by owner, so that a new target where a dropped one was is not taken for it.
  const std::weak_ptr<GpuTexture>& known = cleared_.target;
  return !cleared_.screen && !known.owner_before(bound) && !bound.owner_before(known);
}

void Gpu::NoteClear() {
  if (!screenClearOwed_ || BoundTarget()) return;
  screenClearOwed_ = false;
  Clear({.color = Color::Black(), .depth = true, .stencil = true});
}

Bitmap Gpu::CaptureScreen() {
  Bitmap picture = ReadPixels(nullptr, {0, 0, ScreenWidth(), ScreenHeight()});
  for (Rgba& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Gpu::CheckArea(PixelRect area, int width, int height) {
  if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 ||
      area.width > width - area.x || area.height > height - area.y) {
    throw std::out_of_range("area outside the texture");
  }
}

void Gpu::CheckOwned(const GpuResource& resource) const {
  if (!Owns(resource)) throw std::invalid_argument("resource of another GPU");
}

}  // namespace platform
