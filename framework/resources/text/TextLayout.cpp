/*
 * Turns a marked-up text into placed blocks, shrinks the font until they fit the box, and tracks
 * how much has been typed. SetText translates the text and restarts the typing; LayOutToFit then
 * has LayoutPass fill textBlocks_, once more for each smaller size tried. GetHeight and
 * StringWidth read those blocks, so they answer for the last SetText and not for settings changed
 * since. Frame derives pos_ from the clock, and Flush pins it to the end.
 */
#include "framework/resources/text/TextLayout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/LayoutPass.h"
#include "framework/resources/text/Pictograph.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JSystem;
using util::Language;
using util::StringUtil;

constexpr int TICK_MS = 50;  // the time in which pos_ advances by speed_

std::vector<std::pair<String, String>> replaceTable_;  // applied in order

// One step smaller. The second bound keeps it shrinking under a global scale above 100.
int NextSmallerSize(const Font& font) {
  return std::min(font.GetHeight(), font.GetPixelSize()) - 1;
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
  Init();
}

void TextLayout::Init() {
  SetFont(Font());
  color_ = Graphics::BLACK;
  text_ = "";
  textHashCode_ = HashOf(text_);
  Reset();
  SetSize(UNBOUNDED, UNBOUNDED);
  speed_ = CHARACTER;
  anchor_ = Graphics::ANCHOR_DEFAULT;
  textWidth_ = 0;
  format_ = false;
  multiLine_ = true;
  lineSpace_ = Graphics::lineSpacing_;
  scaleRatio_ = Font::ScreenScaleRatio();
}

void TextLayout::Dispose() {
  textBlocks_.clear();
  font_.Dispose();
  text_ = "";
}

void TextLayout::SetSize(float w, float h) {
  width_ = w;
  height_ = h;
}

void TextLayout::AdjustSize() {
  const int step = GetLineStep();
  // The last line needs no gap below it, so one lineSpace_ is added before dividing and taken off
  // afterwards. With lines of 20, a gap of 4 and a height of 100, 104 / 24 gives 4 lines and a
  // height of 92.
  if (step != 0) height_ = step * ToInt((height_ + lineSpace_) / step) - lineSpace_;
}

void TextLayout::SetFontSize(int size) {
  font_.SetSize(size, true);
  adjustFontSize_ = false;
}

void TextLayout::SetFont(const Font& font) {
  font_ = Font(font);
  adjustFontSize_ = false;
}

void TextLayout::SetTextCheckSize(int size) {
  if (common::cfg::Config::DEBUG) textCheckSize_ = size;
}

// Setting a text

void TextLayout::SetText(const String& text) {
  const String replaced = Replace(text.OrEmpty(), nullptr);
  // The hash covers the replaced text before translation, so it can differ from HashOf(GetText()).
  // The overload itself does no replacing.
  SetText(replaced, HashOf(replaced));
}

void TextLayout::SetText(const String& text, int hashCode) {
  text_ = markup::NormalizePageBreaks(Language::TranslateConsoleText(text));
  textHashCode_ = hashCode;
  pos_ = beginTime_ = timeOffset_ = 0;
  flushed_ = false;
  // Done once per font: font_ keeps the result, and without the flag each new text would scale it
  // again.
  if (!adjustFontSize_ && multiLine_) {
    RemoveGlobalScale(font_);
    adjustFontSize_ = true;
  }
  LayOutToFit();
}

// A text that may wrap has no need of the smaller letters that a wordy language asks for.
void TextLayout::RemoveGlobalScale(Font& font) {
  const int scale = Font::requestFontScale_;
  font.UpdateFontScale();
  // The scale is divided out twice: at 80, a height of 16 becomes 20 and then 25.
  font.SetSize(Div(Div(font.GetHeight() * 100, scale) * 100, scale), false);
}

Font TextLayout::Localized(const Font& font) const {
  return localizeFontEnable_ ? font.AsDrawn(nullptr) : Font(font);
}

void TextLayout::LayOutToFit() {
  Font font = font_;
  requestFontSize_ = Localized(font).GetHeight();
  LayOut(font);

  // An unbounded height is -1 and turns shrinking off, even for a single line, whose own test
  // looks at the width alone.
  if (autoScale_ && height_ > 0) {
    const auto tooLarge = [&] {
      // One pixel of overflow is let pass: a box of 50 keeps a text 51 high and shrinks one of 52.
      return multiLine_ ? height_ + 1 < GetHeight() : width_ > 0 && width_ < textWidth_;
    };
    while (tooLarge() && NextSmallerSize(font) >= 1) {
      font.SetSize(NextSmallerSize(font), false);
      LayOut(font);
    }
    // A text still taller, by that one pixel or at the smallest size, raises the box, which stays
    // raised until it is set again.
    if (multiLine_) height_ = std::max<float>(height_, GetHeight());
  }

  length_ = 0;
  for (const TextBlock& block : textBlocks_) length_ += block.TypedLength();
  if (flushed_) pos_ = length_ * CHARACTER;
  if (rubyEnable_ && Language::Japanese()) PlaceRubies(font);
}

void TextLayout::LayOut(const Font& font) {
  overArea_ = false;
  macroRubies_.clear();
  if (text_.IsEmpty()) {
    textBlocks_.clear();
    textWidth_ = 0;
    return;
  }
  Finally checkArea([&] { overArea_ = width_ != UNBOUNDED && !autoScale_ && LeavesBox(); });
  const Font drawn = Localized(font);
  LayoutPass(*this, drawn).Run();
}

bool TextLayout::LeavesBox() const {
  return std::ranges::any_of(textBlocks_, [&](const TextBlock& block) {
    return block.x_ + block.width_ > width_ + LayoutPass::TOLERANCE ||
           (height_ != UNBOUNDED && block.y_ + block.font_.GetHeight() > height_);
  });
}

// Measuring

int TextLayout::GetHeight() const {
  float bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    if (!block.text_.IsEmpty()) bottom = std::max(bottom, block.y_ + block.font_.GetHeight());
  }
  return ToInt(bottom + 0.9f);
}

int TextLayout::GetLineHeight() const {
  if (!textBlocks_.empty()) return GetRenderingFontSize();
  Font font = font_;
  // With nothing laid out, this foretells the size the next SetText would start from, on a copy so
  // that font_ and its flag stay untouched.
  if (!adjustFontSize_ && multiLine_) RemoveGlobalScale(font);
  return Localized(font).GetHeight();
}

int TextLayout::GetRenderingFontSize() const {
  return textBlocks_.empty() ? -1 : textBlocks_.front().font_.GetHeight();
}

int TextLayout::GetRenderingRequestFontSize() const {
  return textBlocks_.empty() ? -1 : requestFontSize_;
}

int TextLayout::StringWidth() const {
  float right = 0;
  int left = pos_ / CHARACTER;
  if (left < 1 || textBlocks_.empty()) return 0;
  for (auto block = textBlocks_.begin(); block != textBlocks_.end() && left > 0; ++block) {
    // Overwritten by each block reached, so the result ends at the block being typed, even where
    // an earlier line is wider. With blocks of 3 and 4 characters, pos_ 5500 gives 5 characters:
    // all of the first block and 2 of the second.
    right = block->x_ + block->StringWidth(left);
    left -= block->TypedLength();
  }
  return ToInt(right - textBlocks_.front().x_);
}

int TextLayout::GetNextHeight() const {
  // Before the first Frame one tick is assumed, the same head start that Frame gives.
  const int64_t elapsed = beginTime_ == 0 ? TICK_MS : JSystem::CurrentTimeMillis() - beginTime_;
  int left = TypedBy(elapsed) / CHARACTER;
  int bottom = 0;
  for (auto block = textBlocks_.begin(); block != textBlocks_.end() && left > 0; ++block) {
    if (!block->text_.IsEmpty())
      bottom = std::max(bottom, ToInt(block->y_ + block->font_.GetHeight()));
    left -= block->text_.Length();
  }
  return bottom;
}

String TextLayout::TextBlock::TypedText(int len) const {
  if (len >= text_.Length()) return text_;
  if (len > 0 && markup::IsHighSurrogate(text_[len - 1])) len--;
  return text_.Substring(0, len);
}

int TextLayout::TextBlock::StringWidth(int len) const {
  if (isButton_) return Pictograph::DESIGN_SIZE;
  if (isPictograph_) {
    const Ref<Pictograph> pictograph = GetPictograph(pictographParam_[0]);
    const bool isShown = pictograph && pictographVisible_ && len > 0;
    return isShown ? pictograph->With(pictographParam_).LastSpriteWidth() : 0;
  }
  const markup::VerbatimText verbatim;
  return font_.StringWidth(TypedText(len));
}

// The typewriter

void TextLayout::SetSpeed(int speed) { speed_ = Language::IsShortWords() ? speed : speed * 3 / 2; }

int TextLayout::TypedBy(int64_t milliseconds) const {
  const int64_t end = length_ * CHARACTER;
  if (flushed_) return end;
  // At speed 1000, 125 ms give 2500, two and a half characters. The clamp holds the result at 0 if
  // the clock is set back.
  return std::clamp<int64_t>(speed_ * milliseconds / TICK_MS, 0, end);
}

void TextLayout::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (beginTime_ == 0) beginTime_ = now - TICK_MS;
  // A game on fast forward updates several times in one frame, and the text is to keep up.
  const int64_t appFrame = IApplication::TotalFrames();
  if (std::exchange(lastAppFrame_, appFrame) == appFrame) timeOffset_ += TICK_MS;
  pos_ = TypedBy(now + timeOffset_ - beginTime_);

  for (TextBlock& block : textBlocks_) {
    // Counts from 0 to 2 * blink_ - 1, so 10 gives 0 to 19. The test also keeps the modulus from
    // being 0.
    if (block.blink_ > 0) block.blinkCnt_ = Mod(block.blinkCnt_ + 1, 2 * block.blink_);
  }
  if (IApplication::commonFramesUpdate_ && frame_ < std::numeric_limits<int>::max()) frame_++;
}

void TextLayout::Reset() {
  pos_ = beginTime_ = lastAppFrame_ = timeOffset_ = 0;
  flushed_ = false;
}

void TextLayout::Flush() {
  // Without the flag, the next Frame would set pos_ back to what the clock allows.
  flushed_ = true;
  pos_ = length_ * CHARACTER;
}

bool TextLayout::IsEnd() const { return pos_ == -1 || pos_ >= length_ * CHARACTER; }

// Replaced words

void TextLayout::SetReplaceWord(const String& from, const String& to) {
  const auto known = std::ranges::find(replaceTable_, from, &std::pair<String, String>::first);
  if (known == replaceTable_.end()) {
    replaceTable_.emplace_back(from, to);
  } else {
    known->second = to;
  }
}

int TextLayout::CutBefore(std::u16string_view text, int cut) {
  const int length = static_cast<int>(text.size());
  if (cut <= 0 || cut >= length) return cut;
  // Falls while the character there belongs to the word before it: a cut of 5 inside a word begun
  // at 3 becomes 3.
  int at = cut;
  while (at > 0 && LayoutPass::JoinsWordBefore(text, at)) at--;
  return at > 0 ? at : cut;
}

int TextLayout::BreakBefore(std::u16string_view text, int cut) {
  const int length = static_cast<int>(text.size());
  if (cut <= 0 || cut >= length) return cut;
  int at = cut;
  // Each step back can land inside a word or before a mark again.
  for (int last = -1; at != last && at > 0;) {
    last = at;
    while (at > 0 &&
           (LayoutPass::LeansOnWordBefore(text[at]) || LayoutPass::ClosesPhrase(text[at])))
      at--;
    // With a closing mark at 6 and a word on 4 and 5, the inner loop goes from 6 to 5 and this
    // call to 4. The position never rises, so a round that moves nothing is sure to come.
    if (at > 0) at = CutBefore(text, at);
  }
  return at > 0 ? at : cut;
}

String TextLayout::Replace(const String& text, const String& args) {
  // args is applied first, so the table works on its result too. Each pair also sees what earlier
  // pairs produced: A to B followed by B to C turns A into C.
  String result = StringUtil::Replace(text, args);
  for (const auto& [from, to] : replaceTable_) result = StringUtil::Replace(result, from, to);
  return result;
}

}  // namespace pivra::morla::ui
