#include <gtest/gtest.h>

#include "framework/language/LanguagePack.h"
#include "tests/tools/pack/Sandbox.h"
#include "tools/pack/data/PackTemplates.h"

namespace pack {
namespace {

namespace language = pivra::morla::util::language;

// The framework reads both forms, which list the same records with the sources of each language.
TEST(PackTemplateTest, TheFrameworkReadsBothForms) {
  const Sandbox sandbox({
      {"tables/item.table",
       "table item item.txt\n  id id\n  name text\n  price int\n  lines texts\n\n"
       "key | name.ja | name.en | price | lines\n"
       "towel | タオル | Towel | 300 | 白 // 黒\n"
       "belt | ベルト | Belt | 900\n"
       "mat | タオル | Towel | 5\n"},
      {"translations/texts.texts", "はい | Yes\nいいえ | No\n"},
      {"translations/softkeys.texts", "戻る | Back\n"},
  });
  Content content(sandbox.Folder());
  const PackTemplates templates =
      MakePackTemplates(content.database, content.symbols, content.texts, content.softKeys);

  const language::Records english = language::ReadTemplate(templates.english);
  const language::Records japanese = language::ReadTemplate(templates.japanese);
  ASSERT_EQ(english.size(), japanese.size());
  const auto find = [&](const language::Records& records, const char* file, const char* source) {
    for (const auto& [id, record] : records) {
      if (record.File == file && record.From.Size() == 1 && record.From[0] == source) return id;
    }
    return -1;
  };
  // A text that stands in two rows is one record with both places.
  const int towel = find(english, "item", "Towel");
  ASSERT_GE(towel, 0) << templates.english;
  EXPECT_EQ(find(japanese, "item", "タオル"), towel);
  ASSERT_EQ(english.at(towel).Positions.size(), 2u);
  EXPECT_EQ(english.at(towel).Positions[1].Line, 2);
  EXPECT_EQ(english.at(towel).Positions[1].Segment, 1);
  // Numbers are not texts; joined texts are one.
  EXPECT_EQ(find(english, "item", "300"), -1);
  EXPECT_GE(find(japanese, "item", "白&黒"), 0) << templates.japanese;
  // The tables of the code's texts: a pack translates their English cell.
  const int yes = find(english, "text", "Yes");
  ASSERT_GE(yes, 0) << templates.english;
  EXPECT_EQ(find(japanese, "text", "はい"), yes);
  EXPECT_EQ(english.at(yes).Positions[0].Segment, 1);
  EXPECT_GE(find(english, "softkey", "Back"), 0);
  EXPECT_FALSE(templates.english.ends_with('\n'));
}

}  // namespace
}  // namespace pack
