#include "framework/resources/text/LayoutPass.h"

#include <algorithm>

#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Pictograph.h"

namespace pivra::morla::ui {

using markup::TagKind;
using util::Language;
using util::StringUtil;

LayoutPass::LayoutPass(TextLayout& layout, const Font& font)
    : layout_(layout),
      baseFont_(font),
      text_(Language::UnicodeToChanakya(Language::TranslateText(layout.text_, true))
                .Replace("<br>", "\n")
                .Units()),
      spacesSeparateWords_(!Language::IsJapaneseStyleTextLayout()),
      lastPlainCharacter_(Language::GetLanguageCode() == "hi" ? 128 : 255),
      wordWrap_(spacesSeparateWords_ && layout.multiLine_ &&
                (layout.text_.Contains(u' ') || text_.find(u' ') != Text::npos)),
      font_(font),
      color_(layout.color_),
      horizontal_(layout.anchor_ & markup::HORIZONTAL_ANCHORS),
      vertical_(layout.anchor_ & markup::VERTICAL_ANCHORS),
      lineHeight_(font.GetHeight()) {
  font_.AdjustFontSize(layout.scaleRatio_);
}

void LayoutPass::Run() {
  const markup::VerbatimText verbatim;
  // The blocks are measured at the scale that they will be drawn at.
  const Font::MeasuringScale scale(layout_.scaleRatio_);
  layout_.textWidth_ = 0;
  for (int index = 0; index < Length();)
    index = text_[index] == u'<' ? TakeAngleBracket(index) : TakeCharacter(index);
  Finish();
}

// Tags

int LayoutPass::TakeAngleBracket(int index) {
  const size_t found = text_.find(u'>', index);
  if (found == Text::npos) return TakeCharacter(index);
  const int close = static_cast<int>(found);
  if (close - index > markup::MAX_TAG_SPAN) return index + 1;

  const std::optional<markup::Tag> tag = markup::ReadTag(Slice(index, close - index + 1));
  if (!tag) return TakeCharacter(index);
  newBlock_ = true;
  ApplyTag(*tag, close);
  return close + 1;
}

void LayoutPass::ApplyTag(const markup::Tag& tag, int close) {
  switch (tag.kind) {
    case TagKind::Color:
    case TagKind::EndColor:
      color_ = tag.kind == TagKind::Color ? tag.Color() : layout_.color_;
      break;
    case TagKind::Size: SetWorkingSize(tag.Number(), true); break;
    case TagKind::EndSize: SetWorkingSize(baseFont_.size_, baseFont_.usePreset_); break;
    case TagKind::Style:
    case TagKind::EndStyle:
      font_.SetStyle(tag.kind == TagKind::Style ? tag.Number() : baseFont_.GetStyle());
      break;
    case TagKind::Blink:
    case TagKind::EndBlink: blink_ = tag.Number(); break;
    case TagKind::Position: SetAlignment(tag.argument); break;
    case TagKind::Pictograph:
    case TagKind::Button: TakeInline(tag, close); break;
    case TagKind::Border:
    case TagKind::EndBorder:
      bold_ = tag.kind == TagKind::Border;
      if (bold_) borderColor_ = tag.Color();
      break;
    case TagKind::PageBreak: pageBreak_ = true; break;
    case TagKind::Particle: {
      const int before = close - static_cast<int>(Text(u"<kr=N>").size());
      text_.insert(close + 1,
                   markup::KoreanParticle(tag.Number(), before >= 0 ? text_[before] : 0));
      break;
    }
    case TagKind::Emphasis:
    case TagKind::EndEmphasis: emphasis_ = tag.kind == TagKind::Emphasis; break;
    case TagKind::Ruby:
    case TagKind::EndRuby:
      rubyOpen_ = tag.kind == TagKind::Ruby;
      if (rubyOpen_) {
        layout_.macroRubies_.push_back(
            {.ruby_ = tag.argument, .rubyAry_ = StringUtil::Split(tag.argument, "/")});
      }
      break;
  }
}

void LayoutPass::SetWorkingSize(int size, bool usePreset) {
  font_.SetSize(size, usePreset);
  lineHeight_ = std::max(lineHeight_, font_.GetHeight());
}

void LayoutPass::SetAlignment(const String& letters) {
  // Where two letters disagree, the later one here wins.
  if (letters.Contains(u'l')) horizontal_ = Graphics::ANCHOR_LEFT;
  if (letters.Contains(u'c')) horizontal_ = Graphics::ANCHOR_CENTER;
  if (letters.Contains(u'r')) horizontal_ = Graphics::ANCHOR_RIGHT;
  if (letters.Contains(u't')) vertical_ = Graphics::ANCHOR_TOP;
  if (letters.Contains(u'm')) vertical_ = Graphics::ANCHOR_MIDDLE;
  if (letters.Contains(u'b')) vertical_ = Graphics::ANCHOR_BOTTOM;
  lineTop_ = 0;
}

void LayoutPass::TakeInline(const markup::Tag& tag, int close) {
  const bool isButton = tag.kind == TagKind::Button;
  const Array<String> param = StringUtil::Split(tag.argument, ",");
  const float width = InlineWidth(isButton, param);
  const bool wordOverflows = WordOverflows(close + 1, width);
  if (Overflows(width) || wordOverflows) BreakLine();

  TextBlock& block = OpenBlock();
  block.isButton_ = isButton;
  block.isPictograph_ = !isButton;
  block.isBold_ = block.isEmphasis_ = false;
  block.pictographParam_ = param;
  Widen(width);
  OpenBlock();
}

float LayoutPass::InlineWidth(bool isButton, const Array<String>& param) const {
  if (isButton) return font_.GetHeight() + 2;
  const Ref<Pictograph> pictograph = TextLayout::GetPictograph(param[0]);
  return pictograph ? pictograph->With(param).Advance(font_.GetHeight()) : 0;
}

// Characters

int LayoutPass::TakeCharacter(int index) {
  const char16_t c = text_[index];
  const int markLength = CombiningLength(index);
  const bool isPair = markup::IsHighSurrogate(c) && index + 1 < Length();
  const Text character = Slice(index, markLength > 0 ? markLength : isPair ? 2 : 1);
  const int next = index + static_cast<int>(character.size());

  if (c == u'\n' && LineFeedGivesWay(index)) {
    lineFeedDeferred_ = true;
    // The feed itself shows in no block.
    newBlock_ = true;
    return next;
  }
  const bool leans = !spacesSeparateWords_ && (LeansOnWordBefore(c) || ClosesPhrase(c));
  if (lineFeedDeferred_ && markLength == 0 && !leans) {
    lineFeedDeferred_ = false;
    if (c != u'\n') BreakLine();
  }
  float width = markLength > 0 || c == u'\n' || c == u'\r' ? 0 : Advance(character);
  bool overflows = markLength == 0 && Overflows(width);
  // In Japanese a character goes to the next line with those that lean on it, rather than leave
  // them to begin a line alone; unless together they are wider than a whole line.
  if (!overflows && markLength == 0 && !spacesSeparateWords_ && !leans && width > 0 &&
      lineWidth_ > 0) {
    // A word goes down whole, where a line has room for it.
    const bool wordStarts =
        !JoinsWordBefore(text_, index) && JoinsWordBefore(text_, NextDrawn(index + 1));
    const float together = wordStarts ? WordWidthWithFollowers(index) : WidthWithFollowers(index);
    overflows = Overflows(together) && together <= layout_.width_ + TOLERANCE;
  }
  // Punctuation that closes a phrase never opens a line of Japanese: it hangs past the end of
  // the line it closes instead.
  const bool hangs = overflows && (layout_.format_ ? c == u'、' || c == u'。'
                                                   : !spacesSeparateWords_ && ClosesPhrase(c));
  const bool wordOverflows = c != u' ' && WordOverflows(index, 0);
  if (c == u'\n' || (overflows && !hangs) || wordOverflows) {
    if (c == u' ' && spacesSeparateWords_) width = 0;
    // A line feed that gave way is spent once the line breaks here.
    lineFeedDeferred_ = false;
    BreakLine();
  }

  const bool takesRoom = width != 0 && !hangs;
  if (takesRoom || hangs || markLength > 0) {
    if (newBlock_) OpenBlock();
    Cover(index, next - index);
    if (takesRoom) Append(character);
    CollectRuby(index, markLength > 0 ? Text() : character);
  }
  if (c == u' ' && spacesSeparateWords_) wordStart_ = true;
  return next;
}

bool LayoutPass::ClosesPhrase(char16_t c) {
  static constexpr Text CLOSING = u"、。，．：；！？）」』】〕〉》｝｡､｣!?),.:;]}";
  return CLOSING.find(c) != Text::npos;
}

bool LayoutPass::NeverBeginsWord(char16_t c) {
  // The small kana, the long vowel mark and the iteration marks.
  static constexpr Text MARKS =
      u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      u"ーゝゞヽヾ々ｧｨｩｪｫｬｭｮｯｰﾞﾟ";
  return MARKS.find(c) != Text::npos;
}

bool LayoutPass::LeansOnWordBefore(char16_t c) {
  // Also the particles that follow a word; most of them begin words too, so a line feed that the
  // text itself sets before one stays where it is.
  static constexpr Text PARTICLES = u"がをにはのでともへやねよ";
  return NeverBeginsWord(c) || PARTICLES.find(c) != Text::npos;
}

bool LayoutPass::IsKatakana(char16_t c) {
  return (c >= u'\u30A1' && c <= u'\u30FA') || (c >= u'\u30FC' && c <= u'\u30FE') ||
         (c >= u'\uFF66' && c <= u'\uFF9F');
}

namespace {

bool IsKanji(char16_t c) {
  return (c >= u'\u4E00' && c <= u'\u9FFF') || (c >= u'\u3400' && c <= u'\u4DBF') ||
         (c >= u'\uF900' && c <= u'\uFAFF') || (c >= u'\u3005' && c <= u'\u3007');
}

bool IsHiragana(char16_t c) {
  return (c >= u'\u3041' && c <= u'\u3096') || c == u'\u309D' || c == u'\u309E';
}

bool IsParticle(char16_t c) {
  return LayoutPass::LeansOnWordBefore(c) && !LayoutPass::NeverBeginsWord(c);
}

// Whether the hiragana at `index` ends the kanji before it: it follows a kanji, or it is no
// particle and follows such a kana. The kana that end a word are few, so the look back stops
// after six.
bool EndsKanji(std::u16string_view text, int index) {
  constexpr int LONGEST_ENDING = 6;
  for (int i = index, n = 0; i > 0 && n < LONGEST_ENDING; i--, n++) {
    if (!IsHiragana(text[i])) return false;
    if (IsKanji(text[i - 1])) return true;
    if (IsParticle(text[i])) return false;
  }
  return false;
}

}  // namespace

bool LayoutPass::JoinsWordBefore(std::u16string_view text, int index) {
  const int length = static_cast<int>(text.size());
  if (index <= 0 || index >= length) return false;
  const char16_t before = text[index - 1], c = text[index];
  if (IsKatakana(before) && IsKatakana(c)) return true;
  // A kanji word runs on into a katakana word written straight after it: 逆水平チョップ.
  if (IsKanji(before) && (IsKanji(c) || IsHiragana(c) || IsKatakana(c))) return true;
  if (IsHiragana(c)) return EndsKanji(text, index);
  // One kana between two kanji joins them: 押し込み, 打ち上げ.
  return IsKanji(c) && index >= 2 && IsKanji(text[index - 2]) && IsHiragana(before) &&
         !IsParticle(before);
}

int LayoutPass::NextDrawn(int index) const {
  while (index < Length() && text_[index] == u'<') {
    const size_t close = text_.find(u'>', index);
    if (close == Text::npos || static_cast<int>(close) - index > markup::MAX_TAG_SPAN) break;
    const std::optional<markup::Tag> tag = markup::ReadTag(Slice(index, close - index + 1));
    if (!tag || tag->kind == TagKind::Pictograph || tag->kind == TagKind::Button ||
        tag->kind == TagKind::Particle || tag->kind == TagKind::PageBreak) {
      break;
    }
    index = static_cast<int>(close) + 1;
  }
  return index;
}

bool LayoutPass::LineFeedGivesWay(int index) const {
  if (spacesSeparateWords_ || !layout_.multiLine_ || lineWidth_ <= 0 || pageBreak_) return false;
  const int next = NextDrawn(index + 1);
  return next < Length() && (NeverBeginsWord(text_[next]) || ClosesPhrase(text_[next]));
}

float LayoutPass::WidthWithFollowers(int index) const {
  float width = Measure(Slice(index, 1));
  for (int i = NextDrawn(index + 1); i < Length(); i = NextDrawn(i + 1)) {
    if (text_[i] == u'\n' && LineFeedGivesWay(i)) continue;
    // Closing punctuation hangs past the line's end, so it takes no room here.
    if (!LeansOnWordBefore(text_[i])) break;
    width += Measure(Slice(i, 1));
  }
  return width;
}

float LayoutPass::WordWidthWithFollowers(int index) const {
  int last = index;
  for (int i = NextDrawn(index + 1); i < Length() && JoinsWordBefore(text_, i);
       i = NextDrawn(i + 1)) {
    last = i;
  }
  float width = 0;
  for (int i = index; i < last; i = NextDrawn(i + 1)) width += Measure(Slice(i, 1));
  return width + WidthWithFollowers(last);
}

// How many marks from here on sit on the character before them without widening it: 0 to 2.
int LayoutPass::CombiningLength(int index) const {
  const auto canCombine = [&](int i) {
    return i >= 0 && i < Length() && text_[i] > lastPlainCharacter_ &&
           !markup::IsHighSurrogate(text_[i]);
  };
  if (!canCombine(index - 1) || !canCombine(index)) return 0;
  const float base = Measure(Slice(index - 1, 1));
  if (Measure(Slice(index - 1, 2)) != base) return 0;
  return canCombine(index + 1) && Measure(Slice(index - 1, 3)) == base ? 2 : 1;
}

// By how much the character widens its block, so that kerning counts.
float LayoutPass::Advance(Text character) const {
  if (newBlock_) return Measure(character);
  return Measure(blockText_ + std::u16string(character)) - Measure(blockText_);
}

bool LayoutPass::Overflows(float width) const {
  return layout_.multiLine_ && layout_.width_ != TextLayout::UNBOUNDED &&
         lineWidth_ + width > layout_.width_ + TOLERANCE;
}

// At the start of a word: whether it has to move to the next line.
bool LayoutPass::WordOverflows(int start, float leadWidth) {
  if (!wordWrap_ || !wordStart_) return false;
  wordStart_ = false;
  const bool isEmpty = start == Length() || text_[start] == u' ' || text_[start] == u'\n';
  if (isEmpty || !Overflows(WordWidth(start, leadWidth))) return false;
  // A first word that is too wide would be just as wide on the next line.
  wordWrap_ = HasVisibleBefore(start);
  return wordWrap_;
}

// An estimate. `leadWidth` is that of a pictograph or button which starts the word.
float LayoutPass::WordWidth(int start, float leadWidth) const {
  static constexpr Text WEIGHTLESS[] = {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=",
                                        u"<bo=", u"<ff>", u"</",   u"<br>"};
  const size_t end = std::min(text_.find_first_of(u" \n", start), text_.size());
  float width = leadWidth;
  for (size_t i = start; i < end; i++) {
    const Text rest = Text(text_).substr(i);
    if (rest[0] != u'<') {
      const bool isPair = markup::IsHighSurrogate(rest[0]);
      width += Measure(rest.substr(0, isPair ? 2 : 1));
      if (isPair) i++;
      continue;
    }
    if (rest.starts_with(u"<pic=") || rest.starts_with(u"<btn=")) width += leadWidth;
    if (std::ranges::none_of(WEIGHTLESS, [&](Text tag) { return rest.starts_with(tag); }))
      width += Measure(u"<");
    if (const size_t close = rest.find(u'>'); close != Text::npos) i += close;
  }
  return width;
}

bool LayoutPass::HasVisibleBefore(int index) const {
  for (size_t i = 0; i < static_cast<size_t>(index); i++) {
    if (text_[i] == u'<') {
      i = text_.find(u'>', i);
      if (i == Text::npos) return false;
    } else if (!String::Of(text_[i]).Trim().IsEmpty()) {
      return true;
    }
  }
  return false;
}

// Blocks

LayoutPass::TextBlock& LayoutPass::OpenBlock() {
  TextBlock& block = blocks_.emplace_back(font_);
  block.color_ = color_;
  block.blink_ = blink_;
  block.borderColor_ = borderColor_;
  block.isBold_ = bold_;
  block.isEmphasis_ = emphasis_;
  blockText_.clear();
  newBlock_ = false;
  return block;
}

void LayoutPass::Cover(int index, int length) {
  TextBlock& block = blocks_.back();
  if (block.start_ == -1) block.start_ = index;
  block.length_ = index + length - block.start_;
}

void LayoutPass::Append(Text character) {
  Widen(Advance(character));
  blockText_ += character;
}

void LayoutPass::Widen(float width) {
  blocks_.back().width_ += width;
  lineWidth_ += width;
  layout_.textWidth_ = std::max(layout_.textWidth_, lineWidth_);
}

void LayoutPass::CollectRuby(int index, Text character) {
  if (!rubyOpen_) return;
  TextLayout::MacroRuby& ruby = layout_.macroRubies_.back();
  if (ruby.index_ == -1) ruby.index_ = index;
  ruby.src_ += String(character);
  const int readings = ruby.rubyAry_.Length();
  if (readings >= 2 && ruby.src_.Length() == readings) rubyOpen_ = false;
}

// Lines

void LayoutPass::BreakLine() {
  AlignLine();
  if (pageBreak_ && !layout_.autoScale_) PadToNextPage();
  pageBreak_ = false;
  lineTop_ += layout_.lineSpace_ + lineHeight_;
  lineHeight_ = font_.GetHeight();
  lineWidth_ = 0;
  lineStart_ = blocks_.size();
  newBlock_ = true;
}

void LayoutPass::AlignLine() {
  const float boxWidth = layout_.width_ == TextLayout::UNBOUNDED ? 0 : layout_.width_;
  float x = 0;
  if (horizontal_ == Graphics::ANCHOR_RIGHT) x = boxWidth - lineWidth_;
  if (horizontal_ == Graphics::ANCHOR_CENTER) x = boxWidth / 2 - lineWidth_ / 2;
  for (size_t i = lineStart_; i < blocks_.size(); i++) {
    TextBlock& block = blocks_[i];
    block.x_ = x;
    block.y_ = lineTop_ + (lineHeight_ - block.font_.GetHeight()) / 2;
    x += block.width_;
  }
}

// The current line holds only the page break; the next one is to open a page.
void LayoutPass::PadToNextPage() {
  const int step = layout_.lineSpace_ + lineHeight_;
  if (step < 1 || layout_.height_ == TextLayout::UNBOUNDED) return;
  const int linesPerPage = ToInt((layout_.height_ + layout_.lineSpace_) / step);
  if (linesPerPage < 1) return;
  const int rowOnPage = ToInt(lineTop_ / step + 0.1f) % linesPerPage;
  lineTop_ += ((linesPerPage - rowOnPage) % linesPerPage - 1) * step;
}

void LayoutPass::Finish() {
  AlignLine();
  const float textHeight = lineTop_ + (lineStart_ < blocks_.size() ? lineHeight_ : 0);
  const bool isBounded = layout_.height_ != TextLayout::UNBOUNDED;
  const float spare = isBounded ? std::max(layout_.height_ - textHeight, 0.0f) : -textHeight;
  float offset = 0;
  if (vertical_ == Graphics::ANCHOR_MIDDLE) offset = spare / 2;
  if (vertical_ == Graphics::ANCHOR_BOTTOM) offset = spare;

  for (TextBlock& block : blocks_) {
    block.y_ += offset;
    if (block.start_ != -1) block.text_ = String(Slice(block.start_, block.length_));
  }
  layout_.textBlocks_ = std::move(blocks_);
}

}  // namespace pivra::morla::ui
