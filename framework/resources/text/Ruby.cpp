// Readings and emphasis dots over Japanese text.
#include <algorithm>
#include <unordered_map>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Markup.h"
#include "framework/resources/text/TextLayout.h"

namespace pivra::morla::ui {
namespace {

using util::Log;
using util::StringUtil;
using TextBlock = TextLayout::TextBlock;

// By the first character of the word.
std::unordered_map<char16_t, std::vector<Ref<TextLayout::Ruby>>> rubyTable_;

// The lower limit of 1 keeps a small text from giving a size of 0: 3 pixels at 20 percent would.
Font MarkFont(const Font& text, int percent) {
  Font font = text;
  font.SetSize(std::max(text.GetPixelSize() * percent / 100, 1), false);
  return font;
}

// Sets readings over one word, which may go on in the next block.
class RubyPlacer {
 public:
  RubyPlacer(const Font& font, TextBlock& block, Ptr<TextBlock> next, int index)
      : font_(font), block_(block), next_(next), index_(index) {}

  // As many readings as characters go one over each, and a single reading goes over the whole
  // word. With another count nothing is placed.
  void Place(const TextLayout::Ruby& ruby) const {
    if (ruby.ruby_.Length() == ruby.word_.Length()) {
      PlaceByCharacter(ruby);
    } else if (ruby.ruby_.Length() == 1) {
      PlaceOverWord(ruby.word_, ruby.ruby_[0]);
    }
  }

 private:
  int WordLeft() const {
    return ToInt(block_.x_) + font_.StringWidth(block_.text_.Substring(0, index_));
  }
  // Counts to the end of the block, so it exceeds the word's length when more text follows the
  // word.
  int CharactersHere() const { return block_.text_.Length() - index_; }

  void PlaceByCharacter(const TextLayout::Ruby& ruby) const {
    Ptr<TextBlock> block = &block_;
    int left = WordLeft();
    for (int i = 0; i < ruby.word_.Length(); i++) {
      // The word runs on in the next block. With 4 characters starting at index 8 of a
      // 10-character block, i = 2 moves to the start of that block; without one, the other
      // readings are dropped.
      if (i == CharactersHere()) {
        if (!next_) return;
        block = next_;
        left = ToInt(block->x_);
      }
      left += Spread(*block, ruby.ruby_[i], left, ruby.word_.Substring(i, 1));
    }
  }

  void PlaceOverWord(const String& word, const String& reading) const {
    const int percentHere = Div(CharactersHere() * 100, word.Length());
    if (percentHere >= 100 || reading.IsEmpty()) {
      Spread(block_, reading, WordLeft(), word);
      return;
    }
    // The reading is split in proportion to the characters, with at least one sign here. If 1 of 3
    // characters stands in this block, that is 33 percent, and a reading of 5 signs puts 2 here
    // and 3 over the next block.
    const int here = std::max(ToInt(reading.Length() * percentHere / 100.0f + 0.5f), 1);
    Spread(block_, reading.Substring(0, here), WordLeft(), block_.text_.Substring(index_));
    if (next_) {
      Spread(*next_, reading.Substring(here), ToInt(next_->x_),
             next_->TypedText(word.Length() - CharactersHere()));
    }
  }

  // Spaces a reading evenly over `base`, and returns the width of that.
  int Spread(TextBlock& block, const String& reading, int left, const String& base) const {
    const int width = font_.StringWidth(base);
    const int count = reading.Length();
    const int closest = font_.GetPixelSize() * TextLayout::GetRubyFontScale() / 100;
    // Signs stand at least one ruby size apart, so a long reading sticks out evenly on both sides.
    // Over a width of 48, 3 signs of size 12 are 16 apart, with their centres at 8, 24 and 40 from
    // the left.
    const int spacing = std::max(Div(width, count), closest);
    const int first = left + width / 2 - (count - 1) * spacing / 2;
    for (int i = 0; i < count; i++)
      block.textRubies_.push_back({reading.Substring(i, 1), first + i * spacing, block.y_});
    return width;
  }

  const Font& font_;
  TextBlock& block_;
  Ptr<TextBlock> next_;
  int index_;
};

void DrawEmphasis(const TextBlock& block, int lineSpace, Graphics& g, float x, float y, int len) {
  const String dot = "・";
  const Font font = MarkFont(block.font_, TextLayout::GetEmphasisFontScale());
  const float dotWidth = font.StringWidthF(dot);
  const float top = y - font.GetHeight() - ((lineSpace - font.GetHeight()) * 0.5f - 1);
  const String typed = block.TypedText(len);
  for (int i = 0; i < typed.Length(); i++) {
    // A surrogate pair is one visible character, so it is measured whole and gets one dot.
    const bool isPair = markup::IsHighSurrogate(typed[i]) && i + 1 < typed.Length();
    const int width = block.font_.StringWidth(typed.Substring(i, isPair ? 2 : 1));
    font.Draw(g, dot, x + width * 0.5f - dotWidth * 0.5f, top);
    x += width;
    if (isPair) i++;
  }
}

void DrawRubies(const TextBlock& block, int lineSpace, Graphics& g, float x, float y, int len) {
  const Font font = MarkFont(block.font_, TextLayout::GetRubyFontScale());
  const float lift = font.GetHeight() + ((lineSpace - font.GetHeight()) * 0.5f - 0.25f);
  const bool isTyping = len < block.text_.Length();
  const int typedWidth = isTyping ? block.StringWidth(len) : 0;
  for (const TextBlock::TextRuby& ruby : block.textRubies_) {
    // x_ is the centre of the sign in layout coordinates; taking off block_.x_ makes it relative
    // to the block, which may be drawn elsewhere. While typing, a sign waits until the typed width
    // passes its left edge.
    const float left = ruby.x_ - font.StringWidth(ruby.text_) / 2 - block.x_;
    if (!isTyping || left < typedWidth) font.Draw(g, ruby.text_, x + left, y - lift);
  }
}

}  // namespace

void TextLayout::AddRuby(const String& word, const String& ruby) {
  const auto entry = MakeRef<Ruby>(Ruby{word.Trim(), StringUtil::Split(ruby.Trim(), "/")});
  const int readings = entry->ruby_.Length();
  // A mismatch is only logged. The entry is still stored and can match, but RubyPlacer then sets
  // nothing for it.
  if (readings >= 2 && readings != entry->word_.Length())
    Log::Info("ルビの数が不一致:" + entry->word_ + "|" + ruby.Trim());
  rubyTable_[entry->word_[0]].push_back(entry);
}

// Each line reads "word|reading", with "/" between the readings of single characters, as in
// "漢字|かん/じ". A line without a bar is logged and skipped.
void TextLayout::AddRuby(const String& source) {
  for (const String& line : StringUtil::Split(source, "\n")) {
    if (line.IsEmpty()) continue;
    const Array<String> parts = line.Split(u'|');
    if (parts.Length() < 2) {
      Log::Info("ルビの解析失敗:" + line);
    } else {
      AddRuby(parts[0], parts[1]);
    }
  }
}

void TextLayout::ClearRuby() { rubyTable_.clear(); }

Ref<TextLayout::Ruby> TextLayout::CheckRuby(int textBlockIndex, int charaIndex) const {
  const Span<const TextBlock> blocks = textBlocks_;
  const TextBlock& block = blocks[textBlockIndex];
  // Readings given in the text itself are tied to a position and win over the table.
  for (const MacroRuby& macro : macroRubies_) {
    if (macro.index_ == block.start_ + charaIndex)
      return MakeRef<Ruby>(Ruby{macro.src_, macro.rubyAry_});
  }

  const auto candidates = rubyTable_.find(block.text_[charaIndex]);
  if (candidates == rubyTable_.end()) return nullptr;
  String ahead = block.text_.Substring(charaIndex);
  // Adding the next block finds a word broken across two blocks, but not one that spans three.
  if (textBlockIndex + 1 < blocks.Length()) ahead += blocks[textBlockIndex + 1].text_;
  // The first match in the order of adding wins, not the longest, so a longer word has to be added
  // before a shorter one that begins it.
  for (const Ref<Ruby>& ruby : candidates->second) {
    if (ahead.StartsWith(ruby->word_)) return ruby;
  }
  return nullptr;
}

// Needs blocks that already have their text and position. Readings are appended to the blocks, so
// a second run over the same ones would add them twice.
void TextLayout::PlaceRubies(const Font& font) {
  const markup::VerbatimText verbatim;
  const int count = static_cast<int>(textBlocks_.size());
  for (int b = 0; b < count; b++) {
    TextBlock* next = b + 1 < count ? &textBlocks_[b + 1] : nullptr;
    for (int c = 0; c < textBlocks_[b].text_.Length(); c++) {
      if (const Ref<Ruby> ruby = CheckRuby(b, c))
        RubyPlacer(font, textBlocks_[b], next, c).Place(*ruby);
    }
  }
}

void TextBlock::DrawMarks(const TextLayout& parent, Graphics& g, float x, float y, int len) const {
  // Emphasis takes the place of the readings: a block with dots shows none.
  if (isEmphasis_ && util::Language::Japanese()) {
    DrawEmphasis(*this, parent.lineSpace_, g, x, y, len);
  } else if (parent.rubyEnable_ && !textRubies_.empty()) {
    DrawRubies(*this, parent.lineSpace_, g, x, y, len);
  }
}

}  // namespace pivra::morla::ui
