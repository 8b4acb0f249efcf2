/*
 * Draws solids by sending one ray per pixel through them. The constructor places the parts and
 * traces the whole view, and only then are pixels coloured, since the dark edges compare a hit
 * with its neighbours. Colour comes from the part's texture, and light, shadow and edges move it
 * along its palette ramp.
 */
#include "tools/pack/art/Model.h"

#include <algorithm>
#include <array>

namespace pack {
namespace {

constexpr double TILE = 30;
// The way a ray runs, away from the viewer. A point shows at x + y across and (x - y) / 2 - z
// down, and a step along this vector changes neither.
constexpr Vec3 SIGHT{-1, 1, -1};
// Points towards the light, and has unit length so that InShadow can measure thickness in model
// units.
const Vec3 LIGHT = Vec3{-0.25, -0.5, 0.83}.Unit();
// A neighbouring pixel this much nearer belongs to something in front, and draws a dark edge.
constexpr double EDGE_DEPTH = 3.2;
constexpr double SKIN = 0.02;

struct Hit {
  const ModelPart* part = nullptr;
  // In multiples of SIGHT from the plane z = 0, so a point 10 high has distance -10; less is
  // nearer.
  double distance = 0;
  Vec3 point;
  Vec3 normal;
  Colour colour = CLEAR;
};

class Renderer {
 public:
  Renderer(const std::vector<ModelPart>& parts, const ModelView& view, const Palette& palette)
      : parts_(parts), view_(view), palette_(palette), toModel_(view.transform.Inverse()) {
    // Hits keep pointers into parts_, so the vector must not change once tracing starts.
    for (ModelPart& part : parts_) part.solid = part.solid.Transformed(view.transform);
    for (int y = 0; y < view.size.y; y++) {
      for (int x = 0; x < view.size.x; x++) hits_.push_back(Trace(x, y));
    }
  }

  Colour Pixel(int x, int y) const {
    const Hit& hit = At(x, y);
    if (!hit.part || !OnTile(hit.point)) return CLEAR;
    if (hit.part->glows) return hit.colour;
    int steps = Light(hit);
    // An edge takes a lit top from 1 to -1, and a right face from -1 to -2.
    if (BehindAnEdge(x, y)) steps = std::min(steps, 0) - 1;
    const Colour lit = palette_.Shift(hit.colour, steps);
    // The ink is for outlines: shade stops at the dark end of the ramp.
    const Colour darkest = palette_.Darkest(hit.colour);
    return lit == palette_.Shift(darkest, -1) ? darkest : lit;
  }

 private:
  const Hit& At(int x, int y) const {
    static const Hit NOTHING;
    const bool inside = x >= 0 && y >= 0 && x < view_.size.x && y < view_.size.y;
    return inside ? hits_[y * view_.size.x + x] : NOTHING;
  }

  Hit Trace(int x, int y) const {
    // A hair off the pixel's centre, so that no ray runs exactly along an edge.
    const double across = x - view_.origin.x + 0.5003;
    const double down = y - view_.origin.y + 0.5007;
    const Vec3 start{across / 2 + down, across / 2 - down, 0};
    Hit hit;
    for (const ModelPart& part : parts_) {
      // A coat colours what was hit before it, so the order of the parts matters.
      if (part.coat && !hit.part) continue;
      const auto crossing = part.solid.Cross(start, SIGHT);
      if (!crossing) continue;
      if (part.coat) {
        if (hit.distance < crossing->enter - SKIN || hit.distance > crossing->leave + SKIN)
          continue;
        const Colour coat = Sample(part, hit);
        // On a tie the later part wins, which lets a flush surface cover an earlier one. Where its
        // texture is CLEAR, the earlier hit shows through.
        if (coat != CLEAR) hit.colour = coat;
      } else if (!hit.part || crossing->enter <= hit.distance + SKIN / 2) {
        Hit nearer{&part, crossing->enter, start + SIGHT * crossing->enter, crossing->normal};
        nearer.colour = Sample(part, nearer);
        if (nearer.colour != CLEAR) hit = nearer;
      }
    }
    return hit;
  }

  Colour Sample(const ModelPart& part, const Hit& hit) const {
    // Sampled just under the surface: on a top at z = 10 a texture that rounds down sees 9, not
    // the empty layer above.
    return part.texture(toModel_.Point(hit.point - hit.normal * SKIN));
  }

  // Tops are a step lighter than the colour, left faces have it, and right faces are a step darker.
  int Light(const Hit& hit) const {
    const double light = hit.normal.Dot(LIGHT);
    const int steps = light > 0.72 ? 1 : light > 0.12 ? 0 : -1;
    return steps >= 0 && view_.shadows && InShadow(hit) ? steps - 1 : steps;
  }

  bool InShadow(const Hit& hit) const {
    return std::ranges::any_of(parts_, [&](const ModelPart& part) {
      if (part.coat || &part == hit.part) return false;
      // Starts off the surface, and slivers up to 0.8 thick along the light throw no shadow.
      const auto crossing = part.solid.Cross(hit.point + hit.normal * 0.3, LIGHT);
      return crossing && crossing->enter > 0 && crossing->leave - crossing->enter > 0.8;
    });
  }

  bool BehindAnEdge(int x, int y) const {
    const Hit& hit = At(x, y);
    return std::ranges::any_of(
        std::array{Pair{0, 1}, Pair{1, 0}, Pair{-1, 0}, Pair{0, -1}}, [&](Pair step) {
          const Hit& other = At(x + step.x, y + step.y);
          return other.part && other.part != hit.part && other.distance < hit.distance - EDGE_DEPTH;
        });
  }

  bool OnTile(Vec3 point) const {
    // The nudge gives faces on a tile's border to the tile they enclose: x = 30 counts as tile 0,
    // and so does y = 0.
    return !view_.tile || (std::floor((point.x - SKIN) / TILE) == view_.tile->x &&
                           std::floor((point.y + SKIN) / TILE) == view_.tile->y);
  }

  std::vector<ModelPart> parts_;
  const ModelView& view_;
  const Palette& palette_;
  Affine toModel_;
  std::vector<Hit> hits_;
};

}  // namespace

Bitmap Render(const std::vector<ModelPart>& parts, const ModelView& view, const Palette& palette) {
  const Renderer renderer(parts, view, palette);
  return Bitmap::Generate(view.size, [&](int x, int y) { return renderer.Pixel(x, y); });
}

}  // namespace pack
