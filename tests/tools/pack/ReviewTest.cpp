// What the packer tells the people who make content: the check and the contact sheets.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/tools/pack/Sandbox.h"

namespace pack {
namespace {

// Checks what Check and WritePackSheets leave behind for a given content folder. Check writes a
// line for what is unfinished, closes with a count and returns whether all is done. It runs on
// small Sandbox folders, one with a gap of two kinds and one complete. The sheets are drawn from
// the real content in CONTENT instead, into a folder of their own.
TEST(ReviewTest, CheckListsWhatIsUnfinished) {
  const Sandbox unfinished({
      {"packs/coins.slots", "pack COIN\nindex | name | size\n0 | coin | 4x4\n1 | medal | 4x4\n"},
      {"art/coins/coin.art", "picture coin 4x4\n  fill red2\n"},
      {"tables/item.table",
       "table item item.txt\n  id id\n  name text\n\n"
       "key | name.ja | name.en\ntowel | タオル | Towel\nbelt | ベルト |\n"
       "slam | <技名>で叩きつける | Slammed with the <技名>\n"},
  });
  Content content(unfinished.Folder());
  std::ostringstream report;
  EXPECT_FALSE(Check(content, report));
  const std::string text = report.str();
  EXPECT_NE(text.find("coins.slots:4: stand-in for coins/medal"), std::string::npos) << text;
  EXPECT_NE(text.find("item.table:7: name.ja: no English for ベルト"), std::string::npos) << text;
  EXPECT_EQ(text.find("coins/coin"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("1 stand-ins, 1 texts without English, 0 translated twice\n")) << text;

  const Sandbox finished({
      {"packs/coins.slots", "pack COIN\nindex | name | size\n0 | coin | 4x4\n"},
      {"art/coins/coin.art", "picture coin 4x4\n  fill red2\n"},
  });
  Content done(finished.Folder());
  std::ostringstream quiet;
  EXPECT_TRUE(Check(done, quiet));
  EXPECT_EQ(quiet.str(), "0 stand-ins, 0 texts without English, 0 translated twice\n");
}

TEST(ReviewTest, ContactSheetsCoverEveryPack) {
  Content content(CONTENT);
  // Of this process alone: other builds may run the same test at once.
  const Path folder =
      std::filesystem::temp_directory_path() / ("quilmar-sheets-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  WritePackSheets(content, folder, 2);
  for (const SlotList& list : content.packs) {
    if (list.kind == SlotList::Kind::SOUNDS || list.slots.empty()) continue;
    EXPECT_TRUE(exists(folder / (list.name + ".png"))) << list.name;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pack
