/*
 * Builds animated pictures out of jointed parts. ReadFigure parses a block into a FigureSource at
 * once, so mistakes in the text show up early, and offers the gallery a function that draws it
 * later. Drawing makes one frame per pose: each placement fetches its part's sprite from the
 * gallery and DrawTurned stamps it onto the canvas, with later placements covering earlier ones.
 */
#include "tools/pack/art/Figure.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace pack {
namespace {

// The joint is a pixel of the part's picture; placing, turning and flipping all happen about it.
struct Part {
  std::string picture;
  Pair joint;
  Place place;
};

// ReadPlacement fills the first three fields by position, so their order matters.
struct Placement {
  std::string part;
  int frame = 0;  // of the part's picture
  Pair at;
  double degrees = 0;
  bool flip = false;
  Place place;
};

// Nearest pixels, so that the part keeps the palette and stays without translucency. The centre of
// the joint's pixel lands on the centre of the placed pixel.
void DrawTurned(Bitmap& canvas, const Bitmap& part, const Placement& placement, Pair joint) {
  // Goes backwards from each canvas pixel to its source, which leaves no holes, hence the negated
  // angle. At 90 degrees the pixel right of the joint reads the one above it, so positive angles
  // turn clockwise.
  const double angle = -placement.degrees * std::numbers::pi / 180;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  for (int y = 0; y < canvas.Height(); y++) {
    for (int x = 0; x < canvas.Width(); x++) {
      const double dx = x - placement.at.x, dy = y - placement.at.y;
      double sx = dx * cosine - dy * sine;
      const double sy = dx * sine + dy * cosine;
      // Mirroring the source position after turning back means that the part is flipped about its
      // joint first and turned second.
      if (placement.flip) sx = -sx;
      const Colour pixel = part.At(static_cast<int>(std::floor(sx + joint.x + 0.5)),
                                   static_cast<int>(std::floor(sy + joint.y + 0.5)));
      // Clear pixels leave earlier parts visible. Others replace what is there without blending.
      if (pixel != CLEAR) canvas.Set(x, y, pixel);
    }
  }
}

class FigureSource {
 public:
  explicit FigureSource(const Line& block) : place_(block.place.In("figure")) {
    const Words head = block.Split();
    name_ = Argument(head, 1, place_);
    size_ = ParsePair(Argument(head, 2, place_), place_);
    for (size_t i = 3; i < head.size(); i += 2) {
      if (head[i] != "origin")
        throw SourceError(place_, fmt::format("there is no option '{}'", head[i]));
      origin_ = ParsePair(Argument(head, i + 1, place_), place_);
    }
    for (const Line& line : block.children) Read(line);
    if (poses_.empty()) throw SourceError(place_, "the figure has no pose");
  }

  const std::string& Name() const { return name_; }

  Picture Draw(Gallery& gallery) const {
    Picture picture{place_, static_cast<int>(poses_.size())};
    for (int frame = 0; frame < picture.frames; frame++) {
      Bitmap canvas(size_);
      for (const Placement& placement : poses_[frame]) {
        // Cannot miss, because ReadPlacement has refused names without a part.
        const Part& part = parts_.at(placement.part);
        const Sprite* sprite =
            gallery.Get(part.picture, "figure", part.place).Find(placement.frame);
        if (!sprite) {
          // Names the placement's line, as the frame number was given there; the lookup of the
          // picture gets the part's line instead.
          throw SourceError(placement.place,
                            fmt::format("'{}' has no frame {}", part.picture, placement.frame));
        }
        DrawTurned(canvas, sprite->bitmap, placement, part.joint);
      }
      picture.sprites.push_back({frame, 0, std::move(canvas), origin_});
    }
    return picture;
  }

 private:
  void Read(const Line& line) {
    const Words words = line.Split();
    const Place place = line.place.In(words[0]);
    if (words[0] == "part") {
      const std::string& name = Argument(words, 1, place);
      const Part part{Argument(words, 2, place), ParsePair(Argument(words, 3, place), place),
                      place};
      if (!parts_.emplace(name, part).second) throw SourceError(place, "the part is given twice");
    } else if (words[0] == "pose") {
      // Poses become frames in the order they are written, from 0.
      std::vector<Placement>& pose = poses_.emplace_back();
      for (const Line& child : line.children) pose.push_back(ReadPlacement(child));
    } else {
      throw SourceError(place, "a figure has no such statement");
    }
  }

  Placement ReadPlacement(const Line& line) const {
    const Words words = line.Split();
    const Words name = Cut(words[0], ":");
    const Place place = line.place.In(name[0]);
    // Checked while reading, so a part must stand above the first pose that uses it.
    if (!parts_.contains(name[0])) {
      throw SourceError(place, fmt::format("the figure has no part '{}'", name[0]));
    }
    Placement placement{
        name[0],
        name.size() > 1 ? ParseInt(name[1], place) : 0,
        {ParseInt(Argument(words, 1, place), place), ParseInt(Argument(words, 2, place), place)}};
    placement.place = place;
    for (size_t i = 3; i < words.size(); i++) {
      if (words[i] == "turn") {
        // ++i steps over the angle, so "arm 10 12 turn 45 flip" goes on at "flip".
        placement.degrees = ParseNumber(Argument(words, ++i, place), place);
      } else if (words[i] == "flip") {
        placement.flip = true;
      } else {
        throw SourceError(place, fmt::format("there is no option '{}'", words[i]));
      }
    }
    return placement;
  }

  Place place_;
  std::string name_;
  Pair size_;
  Pair origin_;
  std::map<std::string, Part> parts_;
  std::vector<std::vector<Placement>> poses_;
};

}  // namespace

void ReadFigure(const Line& block, Gallery& gallery) {
  if (block.Split()[0] != "figure") throw SourceError(block.place, "expected 'figure'");
  // Shared with the function below, which lives on in the gallery after this call returns.
  auto figure = std::make_shared<const FigureSource>(block);
  // The gallery is held by reference inside its own entry, so it must stay where it is for as long
  // as the figure can be drawn.
  gallery.Offer("figure/" + figure->Name(), [figure, &gallery] { return figure->Draw(gallery); });
}

}  // namespace pack
