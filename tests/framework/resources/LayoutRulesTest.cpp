// Rules of layout and font sizes at their edges, on a machine that only counts what is drawn.
#include <map>
#include <string>
#include <vector>

#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/TextContents.h"
#include "framework/resources/text/TextLayout.h"
#include "platform/LabelRenderer.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::Font;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::TextContents;
using pivra::morla::ui::TextLayout;

class LayoutRulesTest : public test::MachineTest {
 protected:
  LayoutRulesTest() {
    g_.Init(nullptr);
    g_.SetClip(0, 0, 480, 560);
  }
  ~LayoutRulesTest() override { Font::SetScale(100); }

  Graphics g_;
};

TEST_F(LayoutRulesTest, PixelSizesStayPixelSizesWhenTheScaleChanges) {
  Font tiny;
  tiny.SetSize(2, false);
  Font preset;
  preset.SetSize(Font::SIZE_SMALL, true);
  const int presetPixels = preset.GetPixelSize();
  Font::SetScale(90);
  tiny.UpdateFontScale();
  preset.UpdateFontScale();
  EXPECT_EQ(tiny.GetPixelSize(), 2);
  EXPECT_EQ(preset.GetPixelSize(), presetPixels);
}

TEST_F(LayoutRulesTest, ShrinkingToAWidthStopsAtThreePixels) {
  std::vector<int> sizes;
  platform::LabelRenderer::Current().observer = [&](const platform::Label& label) {
    sizes.push_back(label.size);
  };
  TextContents contents("A champion's long entrance speech", Graphics::WHITE, 20);
  contents.WidthMax = 2;
  contents.Draw(g_, 10, 10, Graphics::ANCHOR_DEFAULT);
  platform::LabelRenderer::Current().observer = nullptr;
  ASSERT_FALSE(sizes.empty());
  for (int size : sizes) {
    EXPECT_GE(size, 1);
    EXPECT_LE(size, 4);
  }
}

TEST_F(LayoutRulesTest, PageBreaksAndParticlesAtTheEdges) {
  TextLayout unbounded;
  unbounded.SetSize(100, TextLayout::UNBOUNDED);
  unbounded.SetText("one<ff>two<ff>three");  // would divide by the lines of a page
  EXPECT_GT(unbounded.GetHeight(), 0);
  TextLayout low;
  low.SetSize(100, 1);
  low.SetText("one<ff>two");
  TextLayout particle;
  particle.SetSize(100, 40);
  particle.SetText("<kr=0> 선수");  // nothing before the tag to read
  EXPECT_GT(particle.GetTextWidth(), 0);
}

TEST_F(LayoutRulesTest, ATextWithoutBlocksSpansNothing) {
  const auto rect = TextLayout::Draw(g_, "<co=ff0000></co>", 10, 10, Graphics::WHITE,
                                     Graphics::ANCHOR_DEFAULT, false);
  EXPECT_EQ(rect.X, 0);
  EXPECT_EQ(rect.Width, 0);
}

TEST_F(LayoutRulesTest, ANewDrawingScaleLaysOutToFitAgain) {
  TextLayout layout;  // shrinks to fit, as outside Japanese
  layout.SetSize(90, 30);
  layout.SetText("The challenger climbs to the top rope and waves to the whole arena.");
  ASSERT_LE(layout.GetHeight(), 31);
  layout.Flush();
  g_.Scale(50);
  layout.Draw(g_, 0, 0);
  EXPECT_LE(layout.GetHeight(), 31);
  EXPECT_TRUE(layout.IsEnd());  // still whole after the new layout
  g_.Scale(100);
}

// A Japanese line never begins with a particle, a small kana, the long vowel mark or closing
// punctuation: the character before goes down with it, and a line feed before a mark gives way.
class JapaneseLineStartTest : public test::MachineTest {
 protected:
  JapaneseLineStartTest() : MachineTest({.language = "ja", .country = "JP"}) {}

  // The rows of `text` laid out `room` characters of "あ" wide.
  static std::vector<std::string> Rows(const String& text, int room) {
    TextLayout layout;
    String full;
    for (int i = 0; i < room; i++) full += "あ";
    layout.SetSize(static_cast<float>(layout.GetFont().StringWidth(full)) + 0.5f,
                   TextLayout::UNBOUNDED);
    layout.SetText(text);
    std::map<float, std::string> rows;
    for (const auto& block : layout.textBlocks_) rows[block.y_] += block.text_.Utf8();
    std::vector<std::string> out;
    for (const auto& [y, row] : rows) {
      if (!row.empty()) out.push_back(row);
    }
    return out;
  }
};

TEST_F(JapaneseLineStartTest, WhatLeansOnTheWordBeforeStaysOnItsLine) {
  ASSERT_TRUE(pivra::morla::util::Language::IsJapaneseStyleTextLayout());
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    int room;
    Lines rows;
  } cases[] = {
      // A line feed set before a closing mark or a small kana moves after them; where the line
      // before has no room for them, its last character goes down with them.
      {"「リング通信<br>」が届いた", 8, {"「リング通信」が", "届いた"}},
      {"あいうえおき<br>ょう", 6, {"あいうえお", "きょ", "う"}},
      // Before a particle, which may as well begin a word, the text's own line feed stays.
      {"さんが<br>もう一度", 8, {"さんが", "もう一度"}},
      {"あいうえおかが", 6, {"あいうえお", "かが"}},
      {"あいうえおきょう", 6, {"あいうえお", "きょう"}},
      {"あいうえおカード", 6, {"あいうえお", "カード"}},
      {"あいうえお<co=ff0000>か</co>を", 6, {"あいうえお", "かを"}},
      // Characters that may not be parted and are wider than a line break where they must.
      {"あがががが", 3, {"あがが", "がが"}},
      // A line feed before an ordinary character still breaks.
      {"あい<br>うえ", 6, {"あい", "うえ"}},
      // A katakana word goes down whole where a line holds it, with what leans on its end; one
      // wider than a line breaks where it must.
      {"あいうスープレックス", 8, {"あいう", "スープレックス"}},
      {"あいうえボディスラムで", 8, {"あいうえ", "ボディスラムで"}},
      {"あいうえお、スープ", 6, {"あいうえお、", "スープ"}},
      {"スープレックス", 4, {"スープ", "レックス"}},
      // So does a word written in kanji, with the kana that end it and a single kana that joins
      // two of its kanji; the particle after its kana ends it.
      {"スープレックスで投げ、前蹴りで", 12, {"スープレックスで投げ、", "前蹴りで"}},
      {"あいうえおか押し込み", 8, {"あいうえおか", "押し込み"}},
      {"パンチを連打し、", 6, {"パンチを", "連打し、"}},
      {"舞い上がる前蹴りで", 7, {"舞い上がる", "前蹴りで"}},
      {"前蹴りで押し込み", 6, {"前蹴りで", "押し込み"}},
      // A kanji word and the katakana word written straight after it are one word.
      {"チョップを放ち、逆水平チョップを放ち", 14, {"チョップを放ち、", "逆水平チョップを放ち"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Rows(c.text, c.room), c.rows) << c.text;
}

// Text that a window breaks or cuts by hand follows the same rules: the line after a break never
// begins with a closing mark or a small kana, and a word stays whole.
TEST_F(JapaneseLineStartTest, ACutByHandKeepsTheSameRules) {
  const auto line = [](const char* text, int cut, bool follows) {
    const String s(text);
    const int at =
        follows ? TextLayout::BreakBefore(s.Units(), cut) : TextLayout::CutBefore(s.Units(), cut);
    return s.Substring(0, at).Utf8();
  };
  const struct {
    const char* text;
    int cut;
    bool follows;
    const char* first;
  } cases[] = {
      {"逆水平チョップを放ち、コブラツイスト", 10, true, "逆水平チョップを"},
      {"スープレックスで投げ、前蹴りで押し込み", 13, true, "スープレックスで投げ、"},
      {"前蹴りで押し込み、パンチ", 6, true, "前蹴りで"},
      {"連打し、ボディスラムで", 5, true, "連打し、"},
      {"投げ、スープレックス", 5, true, "投げ、"},
      {"放ち、逆水平チョップを放ち", 8, true, "放ち、"},
      {"放ち、逆水平チョップを放ち", 8, false, "放ち、"},
      {"あいうえおきょう", 6, true, "あいうえお"},
      {"あいうえおかきく", 5, true, "あいうえお"},
      // A word that is all the line has is cut where the room ends, never before its first
      // character, and still not before a small kana.
      {"スープレックス", 4, true, "スープ"},
      {"スープレックス", 4, false, "スープレ"},
      // Before a mark of omission, only the word is kept whole.
      {"叩きつけ、スープレックス", 8, false, "叩きつけ、"},
      {"放ち、コブラ", 2, false, "放ち"},
      {"前蹴りで押し込み、パンチを連打", 14, false, "前蹴りで押し込み、パンチを"},
  };
  for (const auto& c : cases) EXPECT_EQ(line(c.text, c.cut, c.follows), c.first) << c.text;
}

}  // namespace
