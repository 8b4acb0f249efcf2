// Looking texts up in the text table: tabs, the cache, short rows and typed-in texts.
#include "framework/language/Language.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::util::Language;

class TranslationTest : public test::MachineTest {
 protected:
  TranslationTest() {
    // The last row has one cell, as the empty last line of a file gives.
    Language::SetTextTable(
        {{"赤", "Red"}, {"青", "Blue"}, {"<co=ff0000>赤</co>", "<co=ff0000>Red</co>"}, {"白"}});
  }
};

TEST_F(TranslationTest, TabbedTextsAnswerEachKindOfCallOnItsOwn) {
  EXPECT_EQ(Language::TranslateText("赤\t青", false), String("赤\t青"));
  EXPECT_EQ(Language::TranslateText("赤\t青", true), String("Red\tBlue"));
  EXPECT_EQ(Language::TranslateText("赤\t青", false), String("赤\t青"));
}

TEST_F(TranslationTest, TagsAndTypedTextsAndShortRows) {
  EXPECT_EQ(Language::LT("<co=FF0000>赤</co>"), String("<co=ff0000>Red</co>"));
  EXPECT_EQ(Language::LT("\b赤\b"), String("赤"));  // what the player typed stays as it is
  EXPECT_EQ(Language::LT("白"), String("白"));      // a row without translation is passed over
}

}  // namespace
