#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/resources/text/Markup.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {

// One walk over a layout's text, which turns it into placed blocks.
class LayoutPass {
 public:
  // Widths are sums of floats; a text that fits exactly must not break on their last digit.
  static constexpr float TOLERANCE = 0.005f;

  // `font` is the layout's font in the size that it is drawn at.
  LayoutPass(TextLayout& layout, const Font& font);
  // Replaces the layout's blocks. After an error it keeps the old ones.
  void Run();

  // Whether a line of Japanese may not begin with the character: punctuation that closes a phrase
  // (which hangs past the line's end instead), and what leans on the word before it.
  static bool ClosesPhrase(char16_t c);
  static bool NeverBeginsWord(char16_t c);
  static bool LeansOnWordBefore(char16_t c);
  // Katakana, full or half width, with the long vowel mark: a run of them is one word, which a
  // line keeps whole where it has room for it.
  static bool IsKatakana(char16_t c);
  // Whether the characters at `index` - 1 and `index` belong to one word, which a line keeps
  // whole where it has room for it: a run of katakana, or kanji with the kana that end them
  // (up to a particle after those kana) and a single kana that joins two kanji, as in 押し込み.
  static bool JoinsWordBefore(std::u16string_view text, int index);

 private:
  using TextBlock = TextLayout::TextBlock;
  using Text = std::u16string_view;

  // Each of these takes an index of the text and returns the index to go on from.
  int TakeAngleBracket(int index);
  int TakeCharacter(int index);

  void ApplyTag(const markup::Tag& tag, int close);
  void SetAlignment(const String& letters);
  void SetWorkingSize(int size, bool usePreset);
  void TakeInline(const markup::Tag& tag, int close);
  float InlineWidth(bool isButton, const Array<String>& param) const;

  // Where the next character that is drawn lies, past tags; the end when there is none.
  int NextDrawn(int index) const;
  // Whether the line feed at `index` gives way, as what follows it can begin no line nor word.
  bool LineFeedGivesWay(int index) const;
  // The width of the character at `index` with the characters that lean on it and may not be
  // parted from it.
  float WidthWithFollowers(int index) const;
  // The width of the word that begins at `index`, with what leans on its end.
  float WordWidthWithFollowers(int index) const;
  int CombiningLength(int index) const;
  float Advance(Text character) const;
  bool Overflows(float width) const;
  bool WordOverflows(int start, float leadWidth);
  float WordWidth(int start, float leadWidth) const;
  bool HasVisibleBefore(int index) const;

  TextBlock& OpenBlock();
  void Cover(int index, int length);
  void Append(Text character);
  void CollectRuby(int index, Text character);
  void Widen(float width);

  void BreakLine();
  void AlignLine();
  void PadToNextPage();
  void Finish();

  float Measure(Text text) const { return font_.StringWidthF(String(text)); }
  Text Slice(int index, int length) const { return Text(text_).substr(index, length); }
  int Length() const { return static_cast<int>(text_.size()); }

  TextLayout& layout_;
  const Font& baseFont_;
  std::u16string text_;  // translated; grows when a particle is inserted
  const bool spacesSeparateWords_;
  const char16_t lastPlainCharacter_;  // only characters above it can combine
  bool wordWrap_;

  // The look of the next block
  Font font_;
  int color_;
  int borderColor_ = -1;
  int blink_ = 0;
  bool bold_ = false;
  bool emphasis_ = false;
  int horizontal_;
  int vertical_;

  std::vector<TextBlock> blocks_;  // the last one is being filled
  std::u16string blockText_;       // what of it takes room
  bool newBlock_ = true;
  size_t lineStart_ = 0;  // the first block of the line
  int lineHeight_;
  float lineWidth_ = 0;
  float lineTop_ = 0;
  bool wordStart_ = true;
  bool pageBreak_ = false;
  bool rubyOpen_ = false;          // the layout's last inline ruby is still collecting
  bool lineFeedDeferred_ = false;  // a line feed waits for what leans on the line before it
};

}  // namespace pivra::morla::ui
