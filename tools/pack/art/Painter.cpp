/*
 * Paints picture blocks into sprites, one pass over the whole block per frame. A painter holds one
 * current canvas, and a table leads from each statement's name to the method that changes it.
 * Blocks such as groups and layers swap in a fresh canvas, run their lines through the same table,
 * and swap the old one back. Other pictures and models come from the gallery, which may start
 * further painters on the way. Sprites of all frames are gathered into one picture.
 */
#include "tools/pack/art/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "tools/pack/art/Brushes.h"
#include "tools/pack/art/ModelSource.h"
#include "tools/pack/source/Noise.h"

namespace pack {
namespace {

constexpr int MAX_SIDE = 2048;

Pair CheckedSize(Pair size, const Place& place) {
  if (std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= MAX_SIDE) return size;
  throw SourceError(place, fmt::format("a side must be from 1 to {} pixels", MAX_SIDE));
}

// Paints one frame of a picture.
class Painter {
 public:
  Painter(Gallery& gallery, const std::string& folder, Sprite base)
      : gallery_(gallery), palette_(gallery.Colours()), folder_(folder), sprite_(std::move(base)) {}

  // To be called once, as it moves the results out. If the block has layers, they are the result
  // and the base canvas is left out; otherwise the base canvas is the frame's one sprite.
  std::vector<Sprite> Paint(const Line& block) {
    nthFrame_ = sprite_.frame;
    Run(block.children, {{"f", std::to_string(sprite_.frame)}});
    if (layers_.empty()) layers_.push_back(std::move(sprite_));
    return std::move(layers_);
  }

 private:
  using Handler = void (Painter::*)(const Statement&);
  static const std::map<std::string, Handler> HANDLERS;

  Bitmap& Canvas() { return sprite_.bitmap; }
  Colour ColourAt(const Statement& s, size_t index) const {
    return palette_.Parse(s.Word(index), s.Where());
  }
  static Box BoxAt(const Statement& s, size_t i) {
    return {s.Int(i), s.Int(i + 1), s.Int(i + 2), s.Int(i + 3)};
  }
  static Pair PointAt(const Statement& s, size_t i) { return {s.Int(i), s.Int(i + 1)}; }

  void Run(const std::vector<Line>& lines, Variables variables) {
    // Set on entry to each block from the canvas in use, overriding the outer block's values. A
    // `size` statement shows in these variables from the next nested block on.
    variables["width"] = std::to_string(Canvas().Width());
    variables["height"] = std::to_string(Canvas().Height());
    RunScript(lines, std::move(variables), gallery_.AllMacros(), [&](const Statement& s) {
      const auto handler = HANDLERS.find(s.Name());
      if (handler == HANDLERS.end())
        throw SourceError(s.Where(), "a picture has no such statement");
      (this->*handler->second)(s);
    });
  }

  // Paints the block of a statement on a fresh canvas.
  Sprite PaintApart(const Statement& s, Pair size) {
    Sprite apart{sprite_.frame, sprite_.layer, Bitmap(CheckedSize(size, s.Where())),
                 sprite_.origin};
    // After the swap the handlers paint on the fresh canvas without knowing it, and the second
    // swap brings back the outer one. The legend and the list of layers are not swapped: a key set
    // inside a block holds after it, and a layer inside a group still becomes a layer of the
    // frame.
    std::swap(sprite_, apart);
    Run(s.Source().children, s.Scope());
    std::swap(sprite_, apart);
    return apart;
  }

  // Structure

  void Frame(const Statement& s) {
    // Counts places in the list, not frame numbers: for `0-2,5`, frame 5 runs with n = 3. The
    // count goes on over frames that are not being painted, so that n does not depend on the
    // current one.
    int nth = 0;
    for (const std::string& range : Cut(s.Word(1), ",")) {
      const Words ends = Cut(range, "-");
      for (int frame = ParseInt(ends[0], s.Where()); frame <= ParseInt(ends.back(), s.Where());
           frame++, nth++) {
        if (frame != sprite_.frame) continue;
        Variables variables = s.Scope();
        variables["n"] = std::to_string(nth);
        // Lets a grid inside this block pick its column by place in the list; the outer block gets
        // its own number back.
        const int outer = std::exchange(nthFrame_, nth);
        Run(s.Source().children, variables);
        nthFrame_ = outer;
      }
    }
  }

  void Layer(const Statement& s) {
    Sprite layer = PaintApart(s, s.Count() > 1 ? PointAt(s, 2) : Canvas().Size());
    // Set after painting, so inside the block the sprite still has the outer layer's number. An
    // `origin` given in the block stays with the layer.
    layer.layer = s.Int(1);
    layers_.push_back(std::move(layer));
  }

  // Takes an optional position, then an optional size; without a size the group is as large as the
  // canvas. Only the bitmap is used, so an `origin` inside has no effect outside.
  void Group(const Statement& s) {
    const Pair at = s.Count() > 0 ? PointAt(s, 1) : Pair();
    const Sprite group = PaintApart(s, s.Count() > 2 ? PointAt(s, 3) : Canvas().Size());
    Canvas().Draw(group.bitmap, at.x, at.y);
  }

  // Like a group, but it shows only where something is drawn already.
  void Inside(const Statement& s) {
    // A copy from before the block is painted, which both limits the paint and fixes its size.
    const Bitmap mask = Canvas();
    const Bitmap paint = PaintApart(s, mask.Size()).bitmap;
    Canvas().Draw(Bitmap::Generate(mask.Size(),
                                   [&](int x, int y) {
                                     return mask.At(x, y) == CLEAR ? CLEAR : paint.At(x, y);
                                   }),
                  0, 0);
  }

  void Size(const Statement& s) {
    const Pair size = CheckedSize(PointAt(s, 1), s.Where());
    // The top left corner stays in place, and the origin is not adjusted.
    Canvas() = Canvas().Cropped({0, 0, size.x, size.y});
  }

  void Origin(const Statement& s) { sprite_.origin = PointAt(s, 1); }

  // Grids

  void Key(const Statement& s) {
    for (size_t i = 1; i <= s.Count(); i++) {
      const Words halves = Cut(s.Word(i), "=");
      legend_[halves[0][0]] = palette_.Parse(Argument(halves, 1, s.Where()), s.Where());
    }
  }

  // Blanks part the frames of a grid that shows several side by side.
  void Grid(const Statement& s) {
    Pair at = s.Count() > 0 ? PointAt(s, 1) : Pair();
    for (const Line& row : s.Source().children) {
      const Words frames = CutAtBlanks(row.text);
      // Columns repeat when there are fewer of them than frames: with two columns, place 3 takes
      // column 1. A row with a single column serves every frame.
      const std::string& letters = frames[nthFrame_ % frames.size()];
      for (int x = 0; x < std::ssize(letters); x++) {
        // A dot writes nothing and leaves what is there, while `_` writes CLEAR, unless the legend
        // or the palette gives it a colour.
        if (letters[x] != '.') Canvas().Set(at.x + x, at.y, Letter(letters[x], row.place));
      }
      at.y++;
    }
  }

  Colour Letter(char letter, const Place& place) const {
    // The picture's own key goes before the palette, so it can give a palette letter another
    // colour.
    if (const auto own = legend_.find(letter); own != legend_.end()) return own->second;
    if (const auto colour = palette_.OfLetter(letter)) return *colour;
    if (letter == '_') return CLEAR;
    throw SourceError(place.In("grid"), fmt::format("'{}' is not a letter of the palette", letter));
  }

  // Shapes

  void Fill(const Statement& s) { Canvas() = Bitmap(Canvas().Size(), ColourAt(s, 1)); }
  void Rect(const Statement& s) { Canvas().Fill(BoxAt(s, 1), ColourAt(s, 5)); }
  void Round(const Statement& s) {
    brush::RoundedBox(Canvas(), BoxAt(s, 1), s.Int(5), ColourAt(s, 6));
  }
  void Ellipse(const Statement& s) { brush::Ellipse(Canvas(), BoxAt(s, 1), ColourAt(s, 5)); }

  void StraightLine(const Statement& s) {
    brush::Line(Canvas(), PointAt(s, 1), PointAt(s, 3), ColourAt(s, 5),
                s.Count() > 5 ? s.Int(6) : 1);
  }

  static std::vector<Pair> Points(const Statement& s) {
    std::vector<Pair> points;
    // The last word is the colour, and the loop stops short of it: `poly 0 0 9 0 9 9 red` has 7
    // arguments and gives points at words 1, 3 and 5.
    for (size_t i = 1; i < s.Count(); i += 2) points.push_back(PointAt(s, i));
    return points;
  }

  void Poly(const Statement& s) { brush::Polygon(Canvas(), Points(s), ColourAt(s, s.Count())); }

  void Dots(const Statement& s) {
    for (const Pair point : Points(s)) Canvas().Set(point.x, point.y, ColourAt(s, s.Count()));
  }

  void Bands(const Statement& s) {
    std::vector<Colour> colours{ColourAt(s, 5)};
    for (size_t i = 6; i <= s.Count(); i++) colours.push_back(ColourAt(s, i));
    brush::Bands(Canvas(), BoxAt(s, 1), colours);
  }

  // Other pictures

  // The options from word `first` on: flip, flip-y, turn N, scale N, enlarge and FROM=TO.
  Bitmap Altered(Bitmap bitmap, const Statement& s, size_t first) const {
    std::map<Colour, Colour> replacements;
    for (size_t i = first; i <= s.Count(); i++) {
      const Words option = Cut(s.Word(i), "=");
      if (option.size() == 2) {
        // Replacements are collected and made together at the end, wherever they stand among the
        // options. When a colour is named twice, merge keeps the first entry.
        replacements.merge(palette_.Swap(option[0], option[1], s.Where()));
      } else if (option[0] == "flip") {
        bitmap = bitmap.FlippedX();
      } else if (option[0] == "flip-y") {
        bitmap = bitmap.FlippedY();
      } else if (option[0] == "turn") {
        // The mask brings the count into 0 to 3, so `turn -1` makes three turns.
        for (int turns = s.Int(++i) & 3; turns > 0; turns--) bitmap = bitmap.Turned();
      } else if (option[0] == "scale") {
        bitmap = bitmap.Scaled(std::clamp(s.Int(++i), 1, 16));
      } else if (option[0] == "enlarge") {
        bitmap = brush::Enlarged(bitmap);
      } else if (option[0] != "centre") {
        // `centre` is let through because Stamp handles it.
        throw SourceError(s.Where(), fmt::format("there is no option '{}'", option[0]));
      }
    }
    brush::Replace(bitmap, replacements);
    return bitmap;
  }

  // `position` is the word where X and Y start. They may be left out, which means 0, 0, but
  // options need them, as they are read from two words later.
  void Stamp(const Bitmap& original, const Statement& s, size_t position) {
    const Bitmap bitmap = Altered(original, s, position + 2);
    Pair at = s.Count() >= position ? PointAt(s, position) : Pair();
    // Uses the size after turning and scaling. Halves are rounded down: a bitmap 9 wide moves 4 to
    // the left.
    if (s.Option("centre", position)) at = {at.x - bitmap.Width() / 2, at.y - bitmap.Height() / 2};
    Canvas().Draw(bitmap, at.x, at.y);
  }

  void Draw(const Statement& s) { Stamp(FindSprite(s, 1, folder_, gallery_).bitmap, s, 2); }

  void Text(const Statement& s) {
    Stamp(Gallery::Write(s.Word(2), gallery_.Get(s.Word(1), folder_, s.Where())), s, 3);
  }

  void Tile(const Statement& s) {
    const Bitmap tile = Altered(FindSprite(s, 1, folder_, gallery_).bitmap, s, 6);
    const Box box = BoxAt(s, 2);
    Canvas().Draw(Bitmap::Generate(
                      CheckedSize({box.width, box.height}, s.Where()),
                      [&](int x, int y) { return tile.At(x % tile.Width(), y % tile.Height()); }),
                  box.x, box.y);
  }

  void Render(const Statement& s) {
    Canvas().Draw(RenderModel(s, Canvas().Size(), folder_, gallery_), 0, 0);
  }

  // Filters

  void Outline(const Statement& s) {
    brush::Outline(Canvas(), palette_,
                   s.Count() > 0 ? std::optional(ColourAt(s, 1)) : std::nullopt);
  }

  void Bevel(const Statement& s) { brush::Bevel(Canvas(), palette_, s.Count() > 0 ? s.Int(1) : 1); }
  // Turning or scaling may change the size of the canvas itself.
  void Alter(const Statement& s) { Canvas() = Altered(Canvas(), s, 1); }

  void Mirror(const Statement&) {
    const Bitmap flipped = Canvas().FlippedX();
    // An odd middle column stays as it is: at width 9, half is 4, and columns 3 to 0 are copied to
    // 5 to 8.
    const int half = flipped.Width() / 2;
    Canvas().Draw(flipped.Cropped({flipped.Width() - half, 0, half, flipped.Height()}),
                  flipped.Width() - half, 0);
  }

  void Shadow(const Statement& s) {
    const Pair offset = PointAt(s, 1);
    const Colour colour = ColourAt(s, 3);
    Filter([&](int x, int y, Colour pixel) {
      // Looks back by the offset, so 2 1 throws the shadow right and down. It falls on clear
      // pixels only, and since the old canvas is read throughout, a shadow throws none of its own.
      return pixel == CLEAR && Canvas().At(x - offset.x, y - offset.y) != CLEAR ? colour : pixel;
    });
  }

  void Shade(const Statement& s) {
    // Without a box the whole canvas is shaded.
    const Box box = s.Count() > 1 ? BoxAt(s, 2) : Box{0, 0, Canvas().Width(), Canvas().Height()};
    const int steps = s.Int(1);
    Filter([&](int x, int y, Colour pixel) {
      const bool inside =
          x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
      return inside ? palette_.Shift(pixel, steps) : pixel;
    });
  }

  void Speckle(const Statement& s) {
    const Colour from = ColourAt(s, 1);
    const Colour to = ColourAt(s, 2);
    const double percent = s.Number(3);
    // The noise gets the position and this seed but not the frame number; passing `f` as the
    // fourth argument makes the seed differ from frame to frame.
    const int seed = static_cast<int>(to) + (s.Count() > 3 ? s.Int(4) : 0);
    Filter([&](int x, int y, Colour pixel) {
      // Works in thousandths, so tenths of a percent count: 2.5 takes values below 25.
      return pixel == from && Noise(x, y, seed) % 1000 < percent * 10 ? to : pixel;
    });
  }

  void Chequer(const Statement& s) {
    const Colour from = ColourAt(s, 1);
    const Colour to = ColourAt(s, 2);
    // Changes pixels where x + y is odd, so the top left one keeps its colour.
    Filter([&](int x, int y, Colour pixel) { return pixel == from && (x + y) % 2 ? to : pixel; });
  }

  template <class Pixel>
  void Filter(Pixel pixel) {
    // The new bitmap is complete before it replaces the canvas, so `pixel` may read neighbours and
    // sees them unchanged.
    Canvas() = Bitmap::Generate(Canvas().Size(),
                                [&](int x, int y) { return pixel(x, y, Canvas().At(x, y)); });
  }

  Gallery& gallery_;
  const Palette& palette_;
  const std::string& folder_;
  // The sprite being painted now: the base, or the one PaintApart has swapped in.
  Sprite sprite_;
  std::vector<Sprite> layers_;
  std::map<char, Colour> legend_;
  // The frame's position among those of the innermost "frame" block.
  int nthFrame_ = 0;
};

// A new statement needs an entry here, as Run refuses names it does not find.
const std::map<std::string, Painter::Handler> Painter::HANDLERS{
    {"frame", &Painter::Frame},       {"layer", &Painter::Layer},   {"group", &Painter::Group},
    {"inside", &Painter::Inside},     {"size", &Painter::Size},     {"origin", &Painter::Origin},
    {"key", &Painter::Key},           {"grid", &Painter::Grid},     {"fill", &Painter::Fill},
    {"rect", &Painter::Rect},         {"round", &Painter::Round},   {"ellipse", &Painter::Ellipse},
    {"line", &Painter::StraightLine}, {"poly", &Painter::Poly},     {"dots", &Painter::Dots},
    {"bands", &Painter::Bands},       {"draw", &Painter::Draw},     {"text", &Painter::Text},
    {"tile", &Painter::Tile},         {"render", &Painter::Render}, {"outline", &Painter::Outline},
    {"bevel", &Painter::Bevel},       {"alter", &Painter::Alter},   {"mirror", &Painter::Mirror},
    {"shadow", &Painter::Shadow},     {"shade", &Painter::Shade},   {"speckle", &Painter::Speckle},
    {"chequer", &Painter::Chequer},
};

}  // namespace

// picture NAME WxH [frames N] [origin X,Y] [columns N] [glyphs "ABC"]
Picture Paint(const Line& block, const std::string& folder, Gallery& gallery) {
  const Words head = block.Split();
  const Place place = block.place.In("picture");
  const Pair size = CheckedSize(ParsePair(Argument(head, 2, place), place), place);
  Picture picture{block.place};
  Pair origin;
  // Options come in pairs of name and value, after the name and the size.
  for (size_t i = 3; i < head.size(); i += 2) {
    const std::string& value = Argument(head, i + 1, place);
    if (head[i] == "frames") {
      picture.frames = std::max(ParseInt(value, place), 1);
    } else if (head[i] == "origin") {
      origin = ParsePair(value, place);
    } else if (head[i] == "columns") {
      picture.columns = ParseInt(value, place);
    } else if (head[i] == "glyphs") {
      picture.glyphs = value;
      // One frame per character, in order: "ABC" gives 3 frames, with B in frame 1. Gallery::Write
      // relies on this match of position and frame.
      picture.frames = static_cast<int>(value.size());
    } else {
      throw SourceError(place, fmt::format("there is no option '{}'", head[i]));
    }
  }
  for (int frame = 0; frame < picture.frames; frame++) {
    // A new painter per frame starts with a blank canvas and an empty legend. The sprites are
    // returned by value, so they outlive the temporary painter.
    for (Sprite& sprite : Painter(gallery, folder, {frame, 0, Bitmap(size), origin}).Paint(block)) {
      picture.sprites.push_back(std::move(sprite));
    }
  }
  return picture;
}

const Sprite& FindSprite(const Statement& statement, size_t index, const std::string& folder,
                         Gallery& gallery) {
  const Words parts = Cut(statement.Word(index), ":");
  const Place& place = statement.Where();
  const int frame =
      parts.size() > 1 ? static_cast<int>(Evaluate(parts[1], statement.Scope(), place)) : 0;
  // The reference points into the picture kept by the gallery, so no bitmap is copied here.
  if (const Sprite* sprite = gallery.Get(parts[0], folder, place).Find(frame)) return *sprite;
  throw SourceError(place, fmt::format("'{}' has no frame {}", parts[0], frame));
}

}  // namespace pack
