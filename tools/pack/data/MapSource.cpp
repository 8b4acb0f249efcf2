/*
 * Compiles a map block into the text of a .gamemap file. The constructor reads the head and runs
 * the statements from top to bottom, filling the legend, a stack of tiles for each square and the
 * rectangle lists; Result then writes them out. A key must therefore stand above the grids that
 * use it, and later tiles lie on higher layers. Rows are counted downwards in the source and
 * upwards in the file, and FileRow converts between the two.
 */
#include "tools/pack/data/MapSource.h"

#include <fmt/format.h>

#include "tools/pack/source/Noise.h"

namespace pack {
namespace {

constexpr size_t LAYERS = 5;
// The rectangle lists of a map file, in the file's order.
const Words RECTANGLE_LISTS{"appear", "corner", "extend-start", "land", "port"};

class MapCompiler {
 public:
  // The size and the tile table must be known before the statements run, as Put checks against one
  // and looks names up in the other.
  MapCompiler(const Line& block, const Symbols& symbols) : symbols_(symbols) {
    const Words head = block.Split();
    if (head[0] != "map") throw SourceError(block.place, "expected 'map NAME WxH TILE-TABLE'");
    name_ = Argument(head, 1, block.place);
    size_ = ParsePair(Argument(head, 2, block.place), block.place);
    tileTable_ = Argument(head, 3, block.place);
    for (const Line& line : block.children) Run(line);
  }

  CompiledMap Result() {
    Words lines{name_};
    for (size_t layer = 0; layer < LAYERS; layer++) lines.push_back(LayerLine(layer));
    for (const std::string& list : RECTANGLE_LISTS) {
      // A list without statements is created empty here, so it still writes a 0 and an empty line.
      lines.push_back(std::to_string(rectangles_[list].size()));
      lines.push_back(Join(rectangles_[list], "&"));
    }
    return {name_ + ".gamemap", Join(lines, "\n")};
  }

 private:
  void Run(const Line& line) {
    const Words words = line.Split();
    const Place place = line.place.In(words[0]);
    const auto number = [&](size_t i) { return ParseInt(Argument(words, i, place), place); };
    if (words[0] == "key") {
      legend_[Argument(words, 1, place)[0]] = Words(words.begin() + 2, words.end());
    } else if (words[0] == "grid") {
      ReadGrid(line, words.size() > 1 ? Pair{number(1), number(2)} : Pair());
    } else if (words[0] == "put") {
      Put({number(1), number(2)}, Argument(words, 3, place), place);
    } else if (std::ranges::count(RECTANGLE_LISTS, words[0])) {
      // In a map ten rows high, rows 2 and 4 are written as 7 and 5, so the smaller of two rows
      // becomes the larger.
      rectangles_[words[0]].push_back(
          fmt::format("{},{},{},{}", number(1), FileRow(number(2)), number(3), FileRow(number(4))));
    } else {
      throw SourceError(place, "a map has no such statement");
    }
  }

  void ReadGrid(const Line& grid, Pair at) {
    for (const Line& row : grid.children) {
      const Place place = row.place.In("grid");
      for (int x = 0; x < std::ssize(row.text); x++) {
        const char symbol = row.text[x];
        // A dot leaves the square as it is, unless the legend has a key for it.
        if (symbol == '.' && !legend_.contains('.')) continue;
        if (!legend_.contains(symbol))
          throw SourceError(place, fmt::format("'{}' has no key", symbol));
        for (const std::string& tile : legend_[symbol]) Put({at.x + x, at.y}, tile, place);
      }
      at.y++;
    }
  }

  // A tile is KEY or KEY:FRAME. Of "a/b/c" one is taken, always the same for the same square.
  void Put(Pair at, const std::string& choices, const Place& place) {
    if (at.x < 0 || at.y < 0 || at.x >= size_.x || at.y >= size_.y) {
      throw SourceError(place, fmt::format("{},{} is outside the map", at.x, at.y));
    }
    const Words variants = Cut(choices, "/");
    // Variants are cut before frames, so each may have its own: of "a:1/b:2", an odd noise takes b
    // with frame 2.
    const Words tile = Cut(variants[Noise(at.x, at.y) % variants.size()], ":");
    Words& stack = tiles_[{at.x, at.y}];
    if (stack.size() == LAYERS) throw SourceError(place, "a square holds five tiles at most");
    stack.push_back(fmt::format("{}&{}", symbols_.Resolve(tile[0], tileTable_, place),
                                tile.size() > 1 ? ParseInt(tile[1], place) : 0));
  }

  // The file lists the map's last row first.
  int FileRow(int y) const { return size_.y - 1 - y; }

  std::string LayerLine(size_t layer) {
    Words rows(size_.y);
    for (int y = 0; y < size_.y; y++) {
      Words cells;
      for (int x = 0; x < size_.x; x++) {
        // A square with one tile fills layer 0 alone, and its higher layers get the empty cell.
        const Words& stack = tiles_[{x, y}];
        cells.push_back(layer < stack.size() ? stack[layer] : "-1&0");
      }
      rows[FileRow(y)] = Join(cells, ",");
    }
    return Join(rows, "\t");
  }

  const Symbols& symbols_;
  std::string name_;
  std::string tileTable_;
  Pair size_;
  std::map<char, Words> legend_;
  std::map<std::pair<int, int>, Words> tiles_;
  std::map<std::string, Words> rectangles_;
};

}  // namespace

CompiledMap CompileMap(const Line& block, const Symbols& symbols) {
  return MapCompiler(block, symbols).Result();
}

}  // namespace pack
