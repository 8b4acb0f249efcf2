/*
 * Turns the text of a map file into a MapFile value in one pass. The tile layers come first,
 * because they fix the height that later flips the rectangle rows, and the rectangle tables follow
 * in line order. Reader holds the split lines and throws on malformed input, while the functions
 * around it track the line being read so that a caught error can name its place. Both public entry
 * points share one parser and differ only in whether an error in the middle lines throws or is
 * kept.
 */
#include "game/town/MapFile.h"

#include <algorithm>

#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/text/StringUtil.h"

namespace quilmar::game {

using java::lang::JInteger;
using pivra::morla::util::StringUtil;

namespace {

class Reader {
 public:
  explicit Reader(const String& text) : lines_(StringUtil::Split(text, "\n")) {
    // A null result becomes an empty array, so that such a text fails in Line with a
    // FormatException.
    if (!lines_) lines_ = Array<String>(0);
  }

  const String& Line(int index) const {
    if (index >= lines_.Length()) throw FormatException("the line is missing");
    return lines_[index];
  }

  // The rows of a layer line and the size that line 1 fixes.
  void ReadLayer(MapFile& map, int layer) const {
    const Array<String> rows = StringUtil::Split(Line(MapFile::LAYER_LINE_FIRST + layer), "\t");
    // Layer 0 has to be read first: later layers are checked against its size. The width comes
    // from its first row alone; a shorter row simply leaves cells out.
    if (layer == 0) {
      if (rows.Length() == 0) throw FormatException("the map has no rows");
      map.height = rows.Length();
      map.width = StringUtil::Split(rows[0], ",").Length();
    }
    const int count = rows.Length();
    if (count > map.height) throw FormatException("more rows than the first layer");
    // The last row in the file is map row 0: with three rows, j = 2 gives y = 0 and j = 0 gives y
    // = 2. Walking backwards stores the cells in ascending map row.
    for (int j = count - 1; j >= 0; j--) {
      const int y = count - 1 - j;
      const Array<String> cells = StringUtil::Split(rows[j], ",");
      if (cells.Length() > map.width) throw FormatException("a row is longer than the map");
      for (int x = 0; x < cells.Length(); x++) {
        const Array<String> parts = StringUtil::Split(cells[x], "&");
        if (parts.Length() < 2) throw FormatException("a cell needs a tile row and a frame");
        const int id = JInteger::ParseInt(parts[0]);
        const int frame = JInteger::ParseInt(parts[1]);
        if (id != -1) map.layers[layer].AddElement({x, y, id, frame});
      }
    }
  }

  // The rectangles of a list line, their rows turned into map rows.
  Vector<MapFile::Rect> ReadRects(const MapFile& map, int line) const {
    Vector<MapFile::Rect> rects;
    const Array<String> pieces = StringUtil::Split(Line(line), "&");
    for (const String& piece : pieces) {
      const Array<int> v = StringUtil::SplitIntegers(piece, ",");
      if (v.Length() < 4) throw FormatException("a rectangle needs four numbers");
      const int x1 = v[0];
      const int y1 = map.height - 1 - v[1];
      const int x2 = v[2];
      const int y2 = map.height - 1 - v[3];
      // The flip reverses the row order, so the corners are sorted afresh: at height 20, file rows
      // 2 and 5 become 17 and 14, and corner 0 gets 14.
      rects.AddElement(
          {{{std::min(x1, x2), std::min(y1, y2)}, {std::max(x1, x2), std::max(y1, y2)}}});
    }
    return rects;
  }

  // A table sized by its count line; rectangles beyond the count are an error.
  // `line` follows the line being read.
  Array<MapFile::Rect> ReadTable(const MapFile& map, int& line, bool rowsDown) const {
    const int count = JInteger::ParseInt(Line(line));
    if (count < 0) throw FormatException("a negative count");
    // Moved on before the rectangles are read, so that an error in them names their own line and
    // not the count's.
    line++;
    const Vector<MapFile::Rect> rects = ReadRects(map, line);
    if (rects.Size() > count) throw FormatException("more rectangles than the count");
    Array<MapFile::Rect> table(count);
    for (int i = 0; i < rects.Size(); i++) {
      MapFile::Rect r = rects[i];
      if (rowsDown) std::swap(r[0][1], r[1][1]);
      table[i] = r;
    }
    return table;
  }

 private:
  Array<String> lines_;
};

String LineError(int line, const Exception& e) {
  return String("map file, line ") + line + ": " + e.Message();
}

// Lines 6 to 13, each table stored as soon as it is read; `line` is the line being read.
void ReadRectangles(const Reader& reader, MapFile& map, int& line) {
  line = 6;
  JInteger::ParseInt(reader.Line(line));
  line = 7;
  const Vector<MapFile::Rect> appear = reader.ReadRects(map, line);
  for (int i = 0; i < appear.Size(); i++) {
    const MapFile::Rect r = appear[i];
    for (int y = r[0][1]; y <= r[1][1]; y++) {
      for (int x = r[0][0]; x <= r[1][0]; x++) map.appearPoints.AddElement({x, y});
    }
  }
  // ReadTable leaves `line` on the rectangles' line, 11 here, so the next count line is set
  // explicitly.
  line = 10;
  map.extendStart = reader.ReadTable(map, line, true);
  line = 12;
  map.extendRange = reader.ReadTable(map, line, false);
}

void ReadLayers(const Reader& reader, MapFile& map) {
  int line = MapFile::LAYER_LINE_FIRST;
  try {
    for (int layer = 0; layer < MapFile::LAYER_LINES; layer++) {
      line = MapFile::LAYER_LINE_FIRST + layer;
      reader.ReadLayer(map, layer);
    }
  } catch (const Exception& e) {
    throw FormatException(LineError(line, e));
  }
}

// An error in lines 6 to 13 throws for the town and is kept for a venue; one in the port lines
// is always kept.
MapFile ParseMap(const String& text, bool keepRectangleError) {
  MapFile map;
  const Reader reader(text);
  ReadLayers(reader, map);
  int line = 6;
  try {
    ReadRectangles(reader, map, line);
    line = 14;
    map.port = reader.ReadTable(map, line, false);
  } catch (const Exception& e) {
    if (line < 14 && !keepRectangleError) throw FormatException(LineError(line, e));
    // Tables stored before the error stay in the map, since each is assigned only after it was
    // read whole.
    map.portError = LineError(line, e);
  }
  return map;
}

}  // namespace

MapFile MapFile::Parse(const String& text) { return ParseMap(text, false); }

MapFile MapFile::ParseVenue(const String& text) { return ParseMap(text, true); }

}  // namespace quilmar::game
