// Rich text on real pixels: wrapping, colours, the typewriter and rubies, in Japanese and English.
// With $QUILMAR_SHOTS set, each test leaves its picture there for a look.
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/text/TextLayout.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::TextLayout;

class TextShotTest : public test::MachineTest {
 protected:
  explicit TextShotTest(const std::string& language = "en", const std::string& country = "US")
      : MachineTest({.width = 240,
                     .height = 280,
                     .graphics = Drawing::Real,
                     .language = language,
                     .country = country}) {
    g_.Init(nullptr);
    g_.SetClip(0, 0, 240, 280);  // as the canvas does before it paints
    g_.BeginGLRender(false);
  }

  void Show() {
    g_.EndGLRender(true);
    screen_ = Screen();
  }

  // Pixels in a box whose colour is near the wanted one.
  int Count(int x, int y, int w, int h, int r, int gr, int b) const {
    int count = 0;
    for (int py = y; py < y + h; py++) {
      for (int px = x; px < x + w; px++) {
        const auto& c = screen_.At(px, py);
        if (std::abs(c.r - r) < 60 && std::abs(c.g - gr) < 60 && std::abs(c.b - b) < 60) count++;
      }
    }
    return count;
  }

  // Small green letters come out blended with what lies under them.
  int Greenish(int x, int y, int w, int h) const {
    int count = 0;
    for (int py = y; py < y + h; py++) {
      for (int px = x; px < x + w; px++) {
        const auto& c = screen_.At(px, py);
        if (c.g > 90 && c.g > c.r + 40 && c.g > c.b + 30) count++;
      }
    }
    return count;
  }

  Graphics g_;
  platform::Bitmap screen_;
};

TEST_F(TextShotTest, EnglishWrapsAndColours) {
  g_.SetColor(0xff000000);
  g_.FillRect(0, 0, 240, 280);
  g_.FillRect(10, 10, 120, 100, 0xff202040);
  TextLayout layout;
  layout.SetSize(120, 100);
  layout.SetColor(0xffffffff);
  layout.SetText("The <co=ff0000>red masked</co> champion defends the belt tonight.");
  layout.Flush();
  layout.Draw(g_, 10, 10);
  g_.SetColor(0xffffffff);
  Show();
  KeepShot("text_english_wrap");
  EXPECT_GT(layout.GetHeight(), layout.GetLineHeight());  // it wrapped
  EXPECT_GT(Count(10, 10, 120, 100, 255, 0, 0), 10);      // some red
  EXPECT_GT(Count(10, 10, 120, 100, 255, 255, 255), 10);  // some white
  EXPECT_EQ(Count(131, 10, 100, 100, 255, 255, 255), 0);  // nothing past the box
}

// Rubies and emphasis marks belong to a Japanese game.
class JapaneseShotTest : public TextShotTest {
 protected:
  JapaneseShotTest() : TextShotTest("ja", "JP") {}
};

TEST_F(JapaneseShotTest, TypesOutWrapsAndCarriesRubies) {
  g_.SetColor(0xff000000);
  g_.FillRect(0, 0, 240, 280);
  const String text =
      "今夜、<co=00ff00>緑の<ruby=かめん>仮面</ruby></co>が入場します。会場は<em>大歓声</"
      "em>に包まれた。";
  const auto typed = [&](int y, int64_t millis) {
    TextLayout layout;
    layout.SetFontSize(16);
    // Room for every line, so that nothing is clipped; the readings stand above the box.
    layout.SetSize(200, 80);
    layout.SetLineSpace(8);
    layout.SetColor(0xffffffff);
    layout.SetRubyEnable(true);
    layout.SetText(text);
    layout.Reset();
    layout.Frame();  // the typewriter starts
    Advance(millis);
    layout.Frame();
    g_.FillRect(10, y - 10, 200, 90, 0xff202040);
    layout.Draw(g_, 10, y);
    return layout.IsEnd();
  };
  EXPECT_FALSE(typed(15, 0));     // a character or two
  EXPECT_FALSE(typed(105, 400));  // past the masked one's name
  EXPECT_TRUE(typed(195, 5000));
  Show();
  KeepShot("text_japanese_typing");
  const int early = Count(10, 15, 200, 80, 255, 255, 255);
  const int later = Count(10, 105, 200, 80, 255, 255, 255);
  const int whole = Count(10, 195, 200, 80, 255, 255, 255);
  EXPECT_GT(early, 10);
  EXPECT_LT(early, later);
  EXPECT_LT(later, whole);
  EXPECT_EQ(Count(10, 15, 200, 80, 0, 255, 0), 0);  // the green part not yet typed
  EXPECT_GT(Count(10, 195, 200, 80, 0, 255, 0), 10);
  // The reading, in the band above the first line, once its word has been typed.
  EXPECT_EQ(Greenish(10, 5, 200, 10), 0);
  EXPECT_GT(Greenish(10, 95, 200, 10), 5);
  EXPECT_GT(Greenish(10, 185, 200, 10), 5);
  EXPECT_EQ(Count(211, 0, 29, 280, 255, 255, 255), 0);
}

// The full stop or bracket that would open the next line stays at the end of the one it closes.
TEST_F(JapaneseShotTest, ClosingPunctuationNeverOpensALine) {
  TextLayout measure;
  measure.SetSize(TextLayout::UNBOUNDED, TextLayout::UNBOUNDED);
  measure.SetText("王者王者");
  measure.Flush();
  const float fourWide = measure.GetTextWidthF();
  ASSERT_GT(fourWide, 0);
  for (const char* tail : {"。次の試合", "」と言った", "、そして"}) {
    SCOPED_TRACE(tail);
    TextLayout layout;
    layout.SetSize(fourWide, 100);
    layout.SetText(String("王者王者") + tail);
    layout.Flush();
    ASSERT_GT(layout.GetHeight(), layout.GetLineHeight());  // it wrapped after the fourth
    String drawn;
    for (const auto& block : layout.textBlocks_) {
      drawn += block.text_;
      if (block.x_ < 1 && block.y_ > 0 && !block.text_.IsEmpty()) {
        EXPECT_NE(block.text_[0], String(tail)[0]);
      }
    }
    EXPECT_EQ(drawn, String("王者王者") + tail);  // nothing dropped
  }
}

TEST_F(TextShotTest, FlushedTextStaysWholeInTheSameMillisecond) {
  TextLayout layout;
  layout.SetSize(200, 40);
  layout.SetText("A");
  layout.SetSpeed(1500);
  layout.Reset();
  layout.Flush();
  layout.Frame();
  EXPECT_TRUE(layout.IsEnd());
  layout.SetSpeed(0);
  layout.Frame();
  EXPECT_TRUE(layout.IsEnd());
}

TEST_F(TextShotTest, UnboundedHeightIsNotClipped) {
  g_.SetColor(0xff000000);
  g_.FillRect(0, 0, 240, 280);
  TextLayout layout;
  layout.SetSize(100, TextLayout::UNBOUNDED);
  layout.SetColor(0xffffffff);
  layout.SetText("A long line that wraps over several rows of the unbounded box.");
  layout.Flush();
  layout.Draw(g_, 10, 10);
  Show();
  KeepShot("text_unbounded_height");
  EXPECT_GT(Count(10, 10, 100, 80, 255, 255, 255), 20);
}

}  // namespace
