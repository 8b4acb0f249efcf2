/*
 * Indexes art sources by name and turns them into pictures on demand. Reading files records where
 * blocks and PNGs are, except that ramps go straight into the palette; a lookup then loads, paints
 * or generates the picture and keeps it for later lookups. Painting calls back into the gallery
 * for other pictures, models and macros, so the files they live in must be read before that
 * lookup.
 */
#include "tools/pack/art/Gallery.h"

#include <fmt/format.h>

#include "tools/pack/art/Painter.h"

namespace pack {
namespace {

void Register(std::map<std::string, const Line*>& known, const std::string& name,
              const Line& block) {
  const auto [entry, added] = known.emplace(name, &block);
  if (added) return;
  throw SourceError(block.place, fmt::format("'{}' is already defined at {}", name,
                                             entry->second->place.ToString()));
}

}  // namespace

void Gallery::ReadFolder(const Path& folder) {
  const auto topFolder = [&](const Path& file) {
    // The first step of the path below `folder`: a/b/c.png gives "a", so that PNG is called "a/c".
    return file.lexically_relative(folder).begin()->string();
  };
  for (const Path& file : FindFiles(folder, ".art")) Read(ReadOutline(file), topFolder(file));
  for (const Path& file : FindFiles(folder, ".png")) {
    pngs_[topFolder(file) + "/" + file.stem().string()] = file;
  }
}

void Gallery::Read(std::vector<Line> file, const std::string& folder) {
  // A list does not move its elements as it grows, so the pointers that Register keeps into
  // earlier files stay valid.
  for (const Line& block : files_.emplace_back(std::move(file))) {
    const Words head = block.Split();
    const Place place = block.place.In(head[0]);
    const std::string& name = Argument(head, 1, place);
    if (head[0] == "ramp") {
      palette_.AddRamp(head, place);
    } else if (head[0] == "define") {
      Register(macros_, name, block);
    } else if (head[0] == "model") {
      Register(models_, name, block);
    } else if (head[0] == "picture") {
      Register(sources_, folder + "/" + name, block);
    } else {
      throw SourceError(place, "expected 'picture', 'model', 'define' or 'ramp'");
    }
  }
}

void Gallery::Offer(const std::string& name, std::function<Picture()> make) {
  generators_[name] = std::move(make);
}

const Picture* Gallery::Find(const std::string& name) {
  if (const auto drawn = drawn_.find(name); drawn != drawn_.end()) return &drawn->second;
  if (const auto png = pngs_.find(name); png != pngs_.end()) {
    const Place place{png->second.string(), 1};
    // The right side is evaluated first, so a PNG that fails to load leaves no empty entry behind.
    return &(drawn_[name] = {place, 1, {{0, 0, Bitmap::FromPng(png->second, place)}}});
  }
  if (const auto source = sources_.find(name); source != sources_.end()) {
    const Line& block = *source->second;
    // Names stay in this set. A finished picture is answered from drawn_ above, so meeting the
    // name here again means that its painting began and did not finish.
    if (!beingDrawn_.insert(name).second)
      throw SourceError(block.place, "the picture draws itself");
    Picture picture = Paint(block, name.substr(0, name.find('/')), *this);
    return &(drawn_[name] = std::move(picture));
  }
  if (const auto generator = generators_.find(name); generator != generators_.end()) {
    Picture picture = generator->second();
    return &(drawn_[name] = std::move(picture));
  }
  return nullptr;
}

const Picture& Gallery::Get(const std::string& name, const std::string& folder,
                            const Place& place) {
  // The name as it stands goes first: "b" asked for from folder "a" tries "b", "a/b" and
  // "shared/b".
  for (const std::string& candidate : {name, folder + "/" + name, "shared/" + name}) {
    if (const Picture* picture = Find(candidate)) return *picture;
  }
  throw SourceError(place, fmt::format("there is no picture called '{}'", name));
}

const Line& Gallery::GetModel(const std::string& name, const Place& place) const {
  const auto model = models_.find(name);
  if (model != models_.end()) return *model->second;
  throw SourceError(place, fmt::format("there is no model called '{}'", name));
}

Words Gallery::Names() const {
  std::set<std::string> names;
  for (const auto& entry : sources_) names.insert(entry.first);
  for (const auto& entry : pngs_) names.insert(entry.first);
  for (const auto& entry : generators_) names.insert(entry.first);
  return {names.begin(), names.end()};
}

Bitmap Gallery::Write(const std::string& text, const Picture& font) {
  const Pair cell = font.sprites.at(0).bitmap.Size();
  Bitmap line({(cell.x + 1) * static_cast<int>(text.size()), cell.y});
  int x = 0;
  for (const char character : text) {
    size_t frame = font.glyphs.find(character);
    // When upper case is not found either, npos turns into frame -1.
    if (frame == std::string::npos) frame = font.glyphs.find(Upper({character}));
    const Sprite* glyph = font.Find(static_cast<int>(frame));
    // A character without a glyph takes half a cell and the usual gap: 4 pixels in a font 6 wide.
    const Box ink = glyph ? glyph->bitmap.Bounds() : Box{.width = cell.x / 2};
    if (glyph) line.Draw(glyph->bitmap, x - ink.x, 0);
    x += ink.width + 1;
  }
  // Inks 3 and 5 wide take x to 4 and then 10, so the line is cut to 9, without the last gap.
  return line.Cropped({0, 0, std::max(x - 1, 0), cell.y});
}

}  // namespace pack
