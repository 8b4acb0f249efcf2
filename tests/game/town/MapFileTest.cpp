#include <gtest/gtest.h>

#include "game/town/MapFile.h"

namespace {

using quilmar::game::MapFile;

// A 3 x 2 map: line 1 names row 1 first, row 0 last.
String Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return String(text.c_str());
}

std::vector<std::string> Good() {
  return {
      "header",
      "12&3,-1&0,5&1\t-1&0,7&2,-1&0",
      "-1&0,-1&0,-1&0\t-1&0,-1&0,-1&0",
      "-1&0,-1&0,-1&0\t-1&0,-1&0,-1&0",
      "-1&0,-1&0,-1&0\t-1&0,-1&0,-1&0",
      " 4&0, 4&0, 4&0\t4&0,4&0,4&0 ",
      "1",
      "0,1,1,1",
      "",
      "",
      "3",
      "2,0,0,1&1,1,1,1",
      "1",
      "2,1,0,0",
      "1",
      "0,0,0,0",
  };
}

TEST(MapFile, ReadsLayersRectanglesAndTables) {
  const MapFile map = MapFile::Parse(Lines(Good()));
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.height, 2);
  // Layer line 1: the last row of the line is map row 0, read first.
  ASSERT_EQ(map.layers[0].Size(), 3);
  const auto c0 = map.layers[0][0];
  EXPECT_EQ(std::make_tuple(c0.x, c0.y, c0.id, c0.frame), std::make_tuple(1, 0, 7, 2));
  const auto c1 = map.layers[0][1];
  EXPECT_EQ(std::make_tuple(c1.x, c1.y, c1.id, c1.frame), std::make_tuple(0, 1, 12, 3));
  const auto c2 = map.layers[0][2];
  EXPECT_EQ(std::make_tuple(c2.x, c2.y, c2.id, c2.frame), std::make_tuple(2, 1, 5, 1));
  EXPECT_EQ(map.layers[1].Size(), 0);
  EXPECT_EQ(map.layers[4].Size(), 6);
  // Appearance rectangle columns 0..1, file rows 1..1 = map row 0.
  ASSERT_EQ(map.appearPoints.Size(), 2);
  EXPECT_EQ(map.appearPoints[0], (MapFile::Int2{0, 0}));
  EXPECT_EQ(map.appearPoints[1], (MapFile::Int2{1, 0}));
  // Extension starts: corner 0 (smallest column, largest row); the third entry stays zero.
  ASSERT_EQ(map.extendStart.Length(), 3);
  EXPECT_EQ(map.extendStart[0], (MapFile::Rect{{{0, 1}, {2, 0}}}));
  EXPECT_EQ(map.extendStart[1], (MapFile::Rect{{{1, 0}, {1, 0}}}));
  EXPECT_EQ(map.extendStart[2], (MapFile::Rect{}));
  ASSERT_EQ(map.extendRange.Length(), 1);
  EXPECT_EQ(map.extendRange[0], (MapFile::Rect{{{0, 0}, {2, 1}}}));
  EXPECT_EQ(map.port.Length(), 1);
  EXPECT_FALSE(map.portError);
}

TEST(MapFile, AppearanceRectangleCoversItsTilesInRowOrder) {
  auto lines = Good();
  // A 6 x 10 grid of ground.
  std::string row = "4&0,4&0,4&0,4&0,4&0,4&0";
  std::string layer = row;
  for (int i = 1; i < 10; i++) layer += "\t" + row;
  for (int k = 1; k <= 5; k++) lines[k] = layer;
  lines[7] = "5,2,3,0";
  const MapFile map = MapFile::Parse(Lines(lines));
  ASSERT_EQ(map.appearPoints.Size(), 9);
  EXPECT_EQ(map.appearPoints[0], (MapFile::Int2{3, 7}));
  EXPECT_EQ(map.appearPoints[2], (MapFile::Int2{5, 7}));
  EXPECT_EQ(map.appearPoints[8], (MapFile::Int2{5, 9}));
}

TEST(MapFile, DamagedLinesFailNamingTheLine) {
  struct Case {
    int line;
    std::string text;
  };
  const Case cases[] = {
      {1, "12,-1&0,5&1\t-1&0,7&2,-1&0"},           // a cell with one number
      {2, "-1&0,-1&0,-1&0,-1&0\t-1&0,-1&0,-1&0"},  // a row longer than W
      {3, "-1&0\t-1&0\t-1&0"},                     // more rows than H
      {5, "4&0,x&0,4&0\t4&0,4&0,4&0"},             // not a number
      {6, "one"},                                  // the count must be a number
      {7, "0,1,1"},                                // three numbers
      {11, "2,0,0,1&1,1,1,1&0,0,0,0&1,0,1,0"},     // more rectangles than the count
      {13, "2,1"},                                 // the range needs four numbers
  };
  for (const Case& c : cases) {
    auto lines = Good();
    lines[c.line] = c.text;
    try {
      MapFile::Parse(Lines(lines));
      ADD_FAILURE() << "line " << c.line << " was accepted";
    } catch (const FormatException& e) {
      EXPECT_NE(e.Message().Utf8().find("line " + std::to_string(c.line)), std::string::npos)
          << e.Message().Utf8();
    }
  }
  // A file cut short before its extension ranges.
  auto lines = Good();
  lines.resize(12);
  EXPECT_THROW(MapFile::Parse(Lines(lines)), FormatException);
  EXPECT_THROW(MapFile::Parse(""), FormatException);
}

TEST(MapFile, ADamagedPortLineIsOnlyNoted) {
  auto lines = Good();
  lines[15] = "0,0,0,0&1,1,1,1";
  const MapFile map = MapFile::Parse(Lines(lines));
  EXPECT_TRUE(map.portError);
  EXPECT_EQ(map.extendRange.Length(), 1);
  lines.resize(14);
  EXPECT_TRUE(MapFile::Parse(Lines(lines)).portError);
}

}  // namespace
