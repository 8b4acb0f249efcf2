/*
 * Checks how table text becomes rows, cells, number lists and scripts, and which malformed text is
 * refused. Text is split into lines, a line into tab-separated cells, and a cell into entries by &
 * and values by commas.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/StringUtil.h"
#include "game/data/BaseData.h"
#include "game/data/story/EventData.h"

namespace {

using quilmar::data::EventData;
using quilmar::data::Script;
using quilmar::data::TableCells;

// Copies nested Arrays into vectors, which gtest can compare and print.
std::vector<std::vector<int>> Rows(const Array<Array<int>>& rows) {
  std::vector<std::vector<int>> plain;
  for (const auto& row : rows) plain.emplace_back(row.begin(), row.end());
  return plain;
}

TEST(TableTextTest, CellsAreTrimmedAndKeepTheirPlaces) {
  const TableCells cells(String("1\tName \t 5\r"));
  EXPECT_EQ(cells.Count(), 3);
  EXPECT_EQ(cells.Int(0), 1);
  EXPECT_EQ(cells.Text(1), String("Name"));
  EXPECT_EQ(cells.Int(2), 5);

  const TableCells gap(String("7\t\tx"));
  // The empty cell still counts, otherwise the cells after it would move to wrong columns.
  EXPECT_EQ(gap.Count(), 3);
  EXPECT_EQ(gap.Text(1), String(""));
}

TEST(TableTextTest, MissingOrBadCellsFailTheRow) {
  const TableCells cells(String("1\t\tx"));
  EXPECT_THROW(cells.Int(1), FormatException);            // an empty int cell
  EXPECT_THROW(cells.Int(2), FormatException);            // no number
  EXPECT_THROW(cells.Text(3), IndexOutOfRangeException);  // a cell the row lacks
  EXPECT_THROW(TableCells(String("")), FormatException);  // the empty last line of a text
}

TEST(TableTextTest, ListsTablesAndScriptsReadAsTheirKindsSay) {
  // The three kinds treat gaps differently. An int list drops empty entries. An int table keeps an
  // empty entry as an empty row but drops an empty value inside one. A script also keeps empty
  // entries, yet throws on an empty value.
  EXPECT_EQ(Rows(Array<Array<int>>{TableCells::ParseIntList("3&&4&")}),
            (std::vector<std::vector<int>>{{3, 4}}));
  EXPECT_EQ(Rows(TableCells::ParseIntTable("1,2&&3")),
            (std::vector<std::vector<int>>{{1, 2}, {}, {3}}));
  EXPECT_EQ(Rows(TableCells::ParseIntTable("1,,2")), (std::vector<std::vector<int>>{{1, 2}}));
  EXPECT_THROW(EventData::ReadScript("1,,2"), FormatException);
  EXPECT_EQ(Rows(EventData::ReadScript("1,13,3&&0,1,100")),
            (std::vector<std::vector<int>>{{1, 13, 3}, {}, {0, 1, 100}}));
  EXPECT_EQ(EventData::ReadScript("").Length(), 0);
  EXPECT_EQ(EventData::ReadScript(nullptr).Length(), 0);
  // The lowest int is the caller's first int argument.
  EXPECT_EQ(Rows(EventData::ReadScript("1, -2147483648")),
            (std::vector<std::vector<int>>{{1, -2147483647 - 1}}));
  EXPECT_EQ(Rows(TableCells(String("0\t6,40&2,17")).ReadScript(1)),
            (std::vector<std::vector<int>>{{6, 40}, {2, 17}}));
}

TEST(TableTextTest, TextOfZeroLengthHasNoRowsAndEveryLineIsOne) {
  EXPECT_EQ(quilmar::data::table::Rows(Bytes(0)).Length(), 0);
  // The literal is split after the byte order mark because a hex escape takes in following hex
  // digits: \xBF and the 0 would merge.
  const std::string text =
      "\xEF\xBB\xBF"
      "0\ta\n1\tb\n";
  const Array<String> rows = quilmar::data::table::Rows(Bytes::CopyOf(std::string_view(text)));
  // The newline at the end opens a third, empty line, and the mark is gone from the first.
  ASSERT_EQ(rows.Length(), 3);
  EXPECT_EQ(rows[0], String("0\ta"));
  EXPECT_EQ(rows[2], String(""));
}

TEST(TableTextTest, EventRowsNeedFiveCellsAndSearchFindsTheFirstId) {
  // Four cells are one too few. The fifth may be empty, but its tab must be there.
  EXPECT_THROW(EventData(String("3\tname\t0\t0,0")), FormatException);
  const auto table = Array<Ref<EventData>>{MakeRef<EventData>(String("5\ta\t0\t\t1,2")),
                                           MakeRef<EventData>(String("3\tb\t1\t0,0\t")),
                                           MakeRef<EventData>(String("5\tc\t0\t\t"))};
  EXPECT_EQ(EventData::Search(table, 5), 0);
  EXPECT_EQ(EventData::Search(table, 3), 1);
  EXPECT_EQ(EventData::Search(table, 4), -1);
  EXPECT_EQ(table[0]->termsScript_.Length(), 0);
  // In the script 1,2 the first number is what is looked for. The 2 is its argument and does not
  // match.
  EXPECT_TRUE(EventData::CheckScript(table[0]->execsScript_, 1));
  EXPECT_FALSE(EventData::CheckScript(table[0]->execsScript_, 2));
}

}  // namespace
