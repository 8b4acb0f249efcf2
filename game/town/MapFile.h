// The town's layout file (".gamemap"), read into plain values. Lines from 0: 1 to 5 the tile
// layers, 6 and 7 the appearance rectangles, 8 and 9 corner data (not read), 10 to 15 the
// extension-start, extension and port rectangles, each after a count line.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

struct MapFile {
  using Int2 = FixedArray<int, 2>;
  using Rect = FixedArray<Int2, 2>;

  static constexpr int LAYER_LINE_FIRST = 1;
  static constexpr int LAYER_LINES = 5;
  // An error up to this line leaves no town to build.
  static constexpr int LAST_NEEDED_LINE = 13;

  // One cell that names a tile row: (x, y) the map address, id the tile row, frame its frame.
  struct Cell {
    int x = 0;
    int y = 0;
    int id = -1;
    int frame = 0;
  };

  // Reads the file. An error in lines 1 to 13 throws a FormatException that names the line; an
  // error in the port lines is kept in portError and leaves the port table as far as it was read.
  static MapFile Parse(const String& text);
  // A venue's file: an error in the tile layers throws as above; an error in lines 6 to 15 is
  // kept in portError and leaves the tables as far as they were read.
  static MapFile ParseVenue(const String& text);

  int width = 0;
  int height = 0;
  // Per layer line, the cells that name a tile row, from map row 0 upward and by column.
  FixedArray<Vector<Cell>, LAYER_LINES> layers{};
  // Every tile of the appearance rectangles, rectangle by rectangle, by row then column.
  Vector<Int2> appearPoints;
  // Corner 0 (smallest column, largest row), corner 1 (largest column, smallest row).
  Array<Rect> extendStart{Array<Rect>(0)};
  // Corner 0 the smallest column and row, corner 1 the largest.
  Array<Rect> extendRange{Array<Rect>(0)};
  Array<Rect> port{Array<Rect>(0)};
  String portError;
};

}  // namespace quilmar::game
