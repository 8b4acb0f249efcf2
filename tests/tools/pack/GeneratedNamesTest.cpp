// The headers that give the code the content's names: the columns of every table and the values of
// every enumeration.
#include <gtest/gtest.h>

#include "tests/tools/pack/Sandbox.h"

namespace pack {
namespace {

// A value without a number takes one more than the value before it: base follows food=0 as 1,
// other follows skill=5 as 6.
const std::string ITEM_TABLE =
    "enum item_kind food=0 base skill=5 other\n"
    "table item item.txt\n  id    id\n  name  text\n  kind  int item_kind\n  lvup_1 ints 2\n";

TEST(GeneratedNamesTest, ColumnsStandWhereTheRowsHoldThem) {
  const Sandbox sandbox(
      {{"tables/item.table", ITEM_TABLE + "\nkey | name | kind\ntowel | Towel | base\n"}});
  const Content content(sandbox.Folder());
  const std::string columns = content.database.Columns();
  // The block is matched whole, so the constants must follow the declared order, with COUNT
  // straight after the last column.
  EXPECT_NE(columns.find("namespace item {\ninline constexpr int ID = 0;\n"
                         "inline constexpr int NAME = 1;\ninline constexpr int KIND = 2;\n"
                         "inline constexpr int LVUP_1 = 3;\ninline constexpr int COUNT = 4;\n"),
            std::string::npos)
      << columns;
  // The packed row has its kind where the header says.
  const Table& items = content.database.Tables().at("item");
  // The row gives no id or lvup_1: the first cell is 0, base is written as its number 1 in cell 2,
  // and the last tab leaves lvup_1 empty.
  EXPECT_EQ(items.Compile(content.symbols, Language::ENGLISH), "0\tTowel\t1\t");

  const std::string enums = content.database.Enums(content.symbols);
  EXPECT_NE(enums.find("namespace item_kind {\ninline constexpr int FOOD = 0;\n"
                       "inline constexpr int BASE = 1;\ninline constexpr int SKILL = 5;\n"
                       "inline constexpr int OTHER = 6;\n}"),
            std::string::npos)
      << enums;
}

TEST(GeneratedNamesTest, ANameTheCodeCannotSpellStopsTheBuildAtItsPlace) {
  // The first table has a column that begins with a digit, the second an enumeration value with a
  // hyphen.
  for (const std::string& table :
       {std::string("table item item.txt\n  id id\n  2nd int\n"),
        std::string("enum item_kind food=0 top-shelf\ntable item item.txt\n  id id\n")}) {
    const Sandbox sandbox({{"tables/item.table", table}});
    // Loading stands outside the try, so both tables must load without an error; the mistake is
    // expected only once the headers are generated.
    const Content content(sandbox.Folder());
    try {
      content.database.Columns();
      content.database.Enums(content.symbols);
      ADD_FAILURE() << "no mistake in " << table;
    } catch (const SourceError& error) {
      EXPECT_NE(std::string(error.what()).find("tables/item.table:"), std::string::npos)
          << error.what();
      EXPECT_NE(std::string(error.what()).find("cannot name a constant"), std::string::npos)
          << error.what();
    }
  }
}

}  // namespace
}  // namespace pack
