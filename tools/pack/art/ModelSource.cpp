/*
 * Turns the lines of a model block into solids with textures and renders them for a picture. A
 * builder runs the script statement by statement; nested blocks and used models change the current
 * transform, and shapes are added under the transform in force at that moment. Parts keep the
 * order of the script, which the renderer needs for coats and ties. The finished list is taken out
 * once and drawn with a view made from the options of the render statement.
 */
#include "tools/pack/art/ModelSource.h"

#include <fmt/format.h>

#include <utility>

#include "tools/pack/art/Painter.h"
#include "tools/pack/source/Noise.h"

namespace pack {
namespace {

constexpr int TILE = 30;

int Floor(double value) { return static_cast<int>(std::floor(value)); }
// For a positive period the result runs from 0 up to the period, also below zero: Wrap(-1, 8) is
// 7.
double Wrap(double value, double period) { return value - period * std::floor(value / period); }

class ModelBuilder {
 public:
  ModelBuilder(const std::string& folder, Gallery& gallery) : folder_(folder), gallery_(gallery) {}

  void Run(const std::vector<Line>& lines, const Variables& variables) {
    RunScript(lines, variables, gallery_.AllMacros(), [&](const Statement& s) { Run(s); });
  }

  std::vector<ModelPart> Take() { return std::move(parts_); }

 private:
  // Word 0 is the statement's name, so the arguments count from 1.
  static Vec3 Triple(const Statement& s, size_t i) {
    return {s.Number(i), s.Number(i + 1), s.Number(i + 2)};
  }

  // Read from the source line, since x, y and z are likely names of variables too.
  static int Axis(const Statement& s, size_t index) {
    const std::string word = Argument(s.Source().Split(), index, s.Where());
    const size_t axis = std::string_view("xyz").find(word);
    if (axis == std::string_view::npos) throw SourceError(s.Where(), "an axis is x, y or z");
    return static_cast<int>(axis);
  }

  void Run(const Statement& s) {
    const std::string& name = s.Name();
    if (name == "box") return Add(Solid::Box(Triple(s, 1), Triple(s, 4)), s, 7);
    if (name == "ball") return Add(Solid::Ball(Triple(s, 1), Triple(s, 4)), s, 7);
    if (name == "rod")
      return Add(Solid::Rod(Triple(s, 1), Triple(s, 4), s.Number(7), s.Number(7)), s, 8);
    if (name == "cone")
      return Add(Solid::Rod(Triple(s, 1), Triple(s, 4), s.Number(7), s.Number(8)), s, 9);
    if (name == "wedge" || name == "roof") {
      return Add(Solid::Wedge(Triple(s, 1), Triple(s, 4), Axis(s, 7), name == "roof"), s, 8);
    }
    if (name == "decal") return AddDecal(s);
    if (name == "voxels") return AddVoxels(s);
    if (name == "at") return RunMoved(s.Source().children, s, Affine::Shift(Triple(s, 1)));
    if (name == "rotate")
      return RunMoved(s.Source().children, s, Affine::Rotate(Axis(s, 1), s.Number(2)));
    if (name == "stretch") return RunMoved(s.Source().children, s, Affine::Scale(Triple(s, 1)));
    if (name == "use") {
      const Line& model = gallery_.GetModel(s.Word(1), s.Where());
      // The used model runs with the scope of this statement, so it sees the caller's variables.
      // Its decals are looked up in the caller's folder too, since folder_ is fixed for the whole
      // build.
      return RunMoved(model.children, s, Affine::Shift(s.Count() > 1 ? Triple(s, 2) : Vec3()));
    }
    throw SourceError(s.Where(), "a model has no such statement");
  }

  void RunMoved(const std::vector<Line>& lines, const Statement& s, const Affine& move) {
    constexpr int MAX_DEPTH = 40;
    // Counts nested at, rotate and stretch blocks as well as use, so 41 levels of any mix are
    // refused.
    if (++depth_ > MAX_DEPTH) throw SourceError(s.Where(), "the model uses itself");
    // The inner move applies first and the outer transform after it, so an `at` inside a `rotate`
    // shifts along the rotated axes.
    const Affine outer = std::exchange(transform_, transform_ * move);
    Run(lines, s.Scope());
    transform_ = outer;
    depth_--;
  }

  void Add(ModelPart part) {
    part.solid = part.solid.Transformed(transform_);
    // The texture keeps working in the coordinates of the shape's own block, so stripes and bricks
    // move and turn with it. The inverse is stored by value because transform_ changes as the
    // script goes on.
    part.texture = [local = std::move(part.texture), toLocal = transform_.Inverse()](Vec3 point) {
      return local(toLocal.Point(point));
    };
    parts_.push_back(std::move(part));
  }

  // After the colour: coat, glow, stripes AXIS PERIOD WIDTH COLOUR, bricks LENGTH HEIGHT COLOUR,
  // speckle PERCENT COLOUR.
  void Add(const Solid& solid, const Statement& s, size_t colourIndex) {
    const auto colourAt = [&](size_t i) { return gallery_.Colours().Parse(s.Word(i), s.Where()); };
    ModelPart part{solid, [colour = colourAt(colourIndex)](Vec3) { return colour; }};
    // Wraps a copy of the texture so far, so later options lie on top of earlier ones. Everything
    // is captured by value, since the texture outlives this call.
    const auto overlay = [&](Colour colour, auto covers) {
      part.texture = [=, under = part.texture](Vec3 p) { return covers(p) ? colour : under(p); };
    };
    // Each option skips its own arguments. With `stripes` at word 8, the axis, period, width and
    // colour are words 9 to 12, and the loop goes on at 13.
    for (size_t i = colourIndex + 1; i <= s.Count(); i++) {
      if (s.Word(i) == "coat") {
        part.coat = true;
      } else if (s.Word(i) == "glow") {
        part.glows = true;
      } else if (s.Word(i) == "stripes") {
        overlay(colourAt(i + 4),
                [axis = Axis(s, i + 1), period = s.Number(i + 2), width = s.Number(i + 3)](Vec3 p) {
                  // Period 8 and width 2 cover 0 to 2, 8 to 10 and so on, measured from the
                  // block's origin and not from the shape's corner.
                  return Wrap(p[axis], period) < width;
                });
        i += 4;
      } else if (s.Word(i) == "bricks") {
        overlay(colourAt(i + 3), [length = s.Number(i + 1), height = s.Number(i + 2)](Vec3 p) {
          // The colour is that of the joints, 1 unit thick. Odd courses are shifted by half a
          // brick: with length 8 and height 4, z = 5 is in course 1 and moves by 4. Adding x and y
          // makes one formula serve both upright faces, as one of the two is constant on each.
          return Wrap(p.z, height) < 1 ||
                 Wrap(p.x + p.y + Floor(p.z / height) * length / 2, length) < 1;
        });
        i += 3;
      } else if (s.Word(i) == "speckle") {
        const Colour colour = colourAt(i + 2);
        overlay(colour, [=, percent = s.Number(i + 1)](Vec3 p) {
          // The colour is part of the noise's input, so speckles of two colours need not fall on
          // the same cells.
          return Noise(Floor(p.x), Floor(p.y), Floor(p.z) + static_cast<int>(colour)) % 100 <
                 percent;
        });
        i += 2;
      } else {
        throw SourceError(s.Where(), fmt::format("there is no option '{}'", s.Word(i)));
      }
    }
    Add(std::move(part));
  }

  // decal PICTURE X Y Z AXIS: the picture's bottom left corner, on a surface that faces along AXIS.
  void AddDecal(const Statement& s) {
    // The texture below refers to this bitmap, so the gallery must outlive the parts.
    const Bitmap& picture = FindSprite(s, 1, folder_, gallery_).bitmap;
    const Vec3 corner = Triple(s, 2);
    const int axis = Axis(s, 5);
    // On a surface facing x the picture runs along y and z, on one facing y along x and z, and on
    // a top along x and y.
    const int across = axis == 0 ? 1 : 0;
    const int up = axis == 2 ? 1 : 2;
    const Affine axes;
    const auto unit = [&](int i) { return i == 0 ? axes.x : i == 1 ? axes.y : axes.z; };
    const Vec3 size = unit(across) * picture.Width() + unit(up) * picture.Height() + unit(axis) * 2;
    // A coat from one unit below the surface to one above it, so it colours earlier parts that lie
    // there. Rows are counted from the top: in a picture 8 high, height 0 reads row 7.
    Add({Solid::Box(corner - unit(axis), size),
         [=, &picture](Vec3 p) {
           return picture.At(Floor((p - corner)[across]),
                             picture.Height() - 1 - Floor((p - corner)[up]));
         },
         true});
  }

  // voxels X Y Z SIZE: a grid seen from above, with blanks between its floors, the lowest first.
  void AddVoxels(const Statement& s) {
    const double size = s.Number(4);
    double y = static_cast<double>(s.Source().children.size());
    for (const Line& row : s.Source().children) {
      const Words floors = CutAtBlanks(row.text);
      // The first row lies furthest along y: three rows get y 2, 1 and 0.
      y--;
      for (size_t z = 0; z < floors.size(); z++) {
        for (size_t x = 0; x < floors[z].size(); x++) {
          if (floors[z][x] == '.') continue;
          const Colour colour = gallery_.Colours().Parse({floors[z][x]}, row.place.In("voxels"));
          const Vec3 corner = Triple(s, 1) + Vec3{double(x), y, double(z)} * size;
          Add({Solid::Box(corner, {size, size, size}), [=](Vec3) { return colour; }});
        }
      }
    }
  }

  const std::string& folder_;
  Gallery& gallery_;
  std::vector<ModelPart> parts_;
  Affine transform_;
  int depth_ = 0;
};

// Quarter turns, clockwise from above, after which the footprint starts at 0, 0 again.
Affine Turned(Pair tiles, int turns) {
  Affine transform;
  // The mask brings other counts into 0 to 3: -1 becomes 3 turns, and 4 becomes none.
  for (turns &= 3; turns > 0; turns--) {
    // Takes x, y to y, w - x, where w is the width along x. For 2 by 1 tiles, w is 60, so 60, 0
    // lands on 0, 0 and 0, 0 on 0, 60. The sides are then swapped, because the next turn needs the
    // new width.
    transform = Affine{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1.0 * tiles.x * TILE, 0}} * transform;
    std::swap(tiles.x, tiles.y);
  }
  return transform;
}

}  // namespace

std::vector<ModelPart> BuildModel(const std::vector<Line>& lines, const Variables& variables,
                                  const std::string& folder, Gallery& gallery) {
  ModelBuilder builder(folder, gallery);
  builder.Run(lines, variables);
  return builder.Take();
}

Bitmap RenderModel(const Statement& s, Pair size, const std::string& folder, Gallery& gallery) {
  const bool named = s.Word(1) != "-";
  const Line& model = named ? gallery.GetModel(s.Word(1), s.Where()) : s.Source();
  const Words head = model.Split();
  // The footprint comes from the model's heading; without one, or for lines under the statement
  // itself, it is one tile.
  const Pair tiles = named && head.size() > 2 ? ParsePair(head[2], model.place) : Pair{1, 1};
  ModelView view{size, {s.Int(2), s.Int(3)}};
  if (const size_t turn = s.Option("turn", 4)) view.transform = Turned(tiles, s.Int(turn + 1));
  if (const size_t tile = s.Option("tile", 4)) {
    // The drawing point is then that tile's own left corner.
    view.tile = Pair{s.Int(tile + 1), s.Int(tile + 2)};
    // Tile I, J starts 30 * (I + J) pixels right of the model's origin and 15 * (I - J) below it:
    // for tile 1 0 the origin moves 30 left and 15 up. Tiles are counted after turning, since the
    // renderer tests the transformed points.
    view.origin.x -= (view.tile->x + view.tile->y) * TILE;
    view.origin.y -= (view.tile->x - view.tile->y) * TILE / 2;
  }
  view.shadows = !s.Option("flat", 4);
  return Render(BuildModel(model.children, s.Scope(), folder, gallery), view, gallery.Colours());
}

}  // namespace pack
