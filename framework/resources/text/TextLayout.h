#pragma once

#include <string_view>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/RectF.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::ui {

class Graphics;
class Pictograph;
class Seb;
class TextFormat;

// Lays a marked-up text out in a box, draws it, and types it out letter by letter. UI thread only.
//
//   <co=ff0000> </co>  colour, also as r,g,b     <po=c>          alignment: l c r, t m b
//   <si=10> </si>      size                      <pic=key>       pictograph
//   <st=1> </st>       style                     <btn=3>         controller button
//   <bl=10> </bl>      blinking                  <kr=0>          Korean particle
//   <bo=000000> </bo>  outline                   <em> </em>      emphasis dots
//   <br> <ff>          line and page break       <ruby=a/b> </ruby>  reading aid
class TextLayout {
 public:
  static constexpr float UNBOUNDED = -1;
  static constexpr int DEFAULT_CACHE_SIZE = 20;

  // A run of characters of one look, or one pictograph or button, at its place in the layout.
  struct TextBlock {
    struct TextRuby {
      String text_;  // one character
      int x_;        // its centre
      float y_;
    };

    explicit TextBlock(const Font& font) : font_(font) {}

    bool IsInline() const { return isPictograph_ || isButton_; }
    // How many characters the typewriter spends on this block.
    int TypedLength() const { return IsInline() ? 1 : text_.Length(); }
    // The first `len` characters, short of half a surrogate pair.
    String TypedText(int len) const;
    // The width of the first `len` characters.
    int StringWidth(int len) const;
    // Draws at most `len` characters with the layout's origin at x, y, unless they lie outside the
    // rows boxY to boxY + boxH. Returns the characters spent.
    int Draw(const TextLayout& parent, Graphics& g, float x, float y, float boxY, float boxH,
             int len) const;
    // Emphasis dots or rubies over the first `len` characters of the block drawn at x, y.
    void DrawMarks(const TextLayout& parent, Graphics& g, float x, float y, int len) const;
    static void DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y,
                               int color);

    Font font_;
    int color_ = 0;
    String text_ = "";
    float x_ = 0;
    float y_ = 0;
    float width_ = 0;
    int blink_ = 0;  // half a period, in calls of Frame
    int blinkCnt_ = 0;
    bool isButton_ = false;
    bool isPictograph_ = false;
    Array<String> pictographParam_;
    int start_ = -1;  // with length_, its part of the translated text
    int length_ = 0;
    int borderColor_ = -1;
    bool isBold_ = false;
    bool isEmphasis_ = false;
    std::vector<TextRuby> textRubies_;
  };

  // A word with one reading, or with one reading for each of its characters.
  struct Ruby {
    String word_;
    Array<String> ruby_;
  };

  // A ruby given in the text itself.
  struct MacroRuby {
    String src_ = "";
    String ruby_;
    Array<String> rubyAry_;
    int index_ = -1;  // of its first character in the translated text
  };

  // Shrinks to fit in every language but Japanese.
  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);
  void Init();
  void Dispose();

  // Settings; they take effect at the next SetText.

  void SetSize(float w, float h);
  // Cuts the box down to a whole number of lines.
  void AdjustSize();
  void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
  int GetLineSpace() const { return lineSpace_; }
  void SetAnchor(int anchor) { anchor_ = anchor; }
  int GetAnchor() const { return anchor_; }
  void SetColor(int color) { color_ = color; }
  int GetColor() const { return color_; }
  // Lets 、 and 。 hang past the end of a line.
  void SetTextFormat(bool format) { format_ = format; }
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
  void SetRubyEnable(bool enable) { rubyEnable_ = enable; }
  void SetFontSize(int size);
  void SetFont(const Font& font);
  Font& GetFont() { return font_; }
  // In debug builds, frames in red a text that had to shrink below this size.
  void SetTextCheckSize(int size);

  void SetText(const String& text);
  void SetText(const String& text, int hashCode);
  static int HashOf(const String& text) { return static_cast<int>(std::hash<String>()(text)); }
  const String& GetText() const { return text_; }

  // Measuring, after SetText

  int GetHeight() const;
  int GetTextWidth() const { return ToInt(textWidth_ + 0.9f); }
  float GetTextWidthF() const { return textWidth_; }
  int GetLineHeight() const;
  int GetLineStep() const { return GetLineHeight() + lineSpace_; }
  // Both are -1 for an empty text; they differ when the text had to shrink.
  int GetRenderingFontSize() const;
  int GetRenderingRequestFontSize() const;
  int GetRenderingWidth() const { return ToInt(width_); }
  int GetRenderingHeight() const { return ToInt(height_); }
  float GetRenderingWidthF() const { return width_; }
  float GetRenderingHeightF() const { return height_; }
  // The width of what has been typed.
  int StringWidth() const;
  // The bottom of what the typewriter will have reached by now.
  int GetNextHeight() const;

  // The typewriter. Speed 1000 is 20 characters a second.

  void SetSpeed(int speed);
  int GetSpeed() const { return speed_; }
  void Frame();
  void Reset();
  void Flush();
  bool IsEnd() const;

  // With the box's top-left corner at dx, dy, and the text `scrollV` pixels up inside it.
  void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

  // Drawing and measuring in one call, through a cache of layouts. The result of Draw spans the
  // text's blocks from side to side, relative to x.

  static type::RectF Draw(Graphics& g, const String& text, float x, float y, int color, int anchor,
                          bool ruby);
  static type::RectF Draw(Ptr<const TextFormat> lf, Graphics& g, const String& text, float x,
                          float y, int color, int anchor, bool ruby);
  static type::RectF Draw(Graphics& g, const String& text, float x, float y, float w, float h,
                          int color, int lineSpace, int anchor, bool ruby);
  static type::RectF Draw(Ptr<const TextFormat> lf, Graphics& g, const String& text, float x,
                          float y, float w, float h, int color, int lineSpace, int anchor,
                          bool ruby);
  static float StringWidthF(const Font& font, const String& text);
  static float StringWidthF(Ptr<const TextFormat> lf, const Font& font, const String& text);
  static int StringWidth(const Font& font, const String& text);
  static int StringWidth(Ptr<const TextFormat> lf, const Font& font, const String& text);
  static void SetCacheSize(int size);
  static void ClearCache();

  // Where text cut by hand is best cut, in a language that writes its words together, for a cut
  // that would leave the characters from `cut` on: BreakBefore for a line that another follows,
  // which no closing mark, small kana or long vowel mark may begin; CutBefore for a line ended by
  // a mark of omission. Both keep a word whole, unless it is all that comes before.
  // Either gives `cut` where no earlier place will do.
  static int BreakBefore(std::u16string_view text, int cut);
  static int CutBefore(std::u16string_view text, int cut);

  // Words replaced in every text, such as the player's name

  static void SetReplaceWord(const String& from, const String& to);
  static String Replace(const String& text, const String& args);

  // Markup; absent stays absent

  static String RemoveTag(const String& text);
  static String RemovePositionTag(const String& text);
  static String RemoveColorTag(const String& text);

  // Pictographs

  static Ref<Pictograph> AddPictograph(const String& key, Ref<Seb> seb, int frame, int wait, int x,
                                       int y, int margin, int scale, bool enableColor);
  static void RemovePictograph(const String& key);
  static void ClearPictographs();
  static Ref<Pictograph> GetPictograph(const String& key);

  // Rubies, shown in Japanese only. `source` has one "word|read/ings" a line.

  static void AddRuby(const String& word, const String& ruby);
  static void AddRuby(const String& source);
  static void ClearRuby();
  // The ruby whose word starts at this character, if any.
  Ref<Ruby> CheckRuby(int textBlockIndex, int charaIndex) const;
  static constexpr int GetRubyFontScale() { return 40; }
  static constexpr int GetEmphasisFontScale() { return 75; }

  static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
  static bool GetRenderRectVisible() { return renderRectVisible_; }
  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }
  static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
  static bool IsButtonVisible() { return buttonVisible_; }

  static inline bool renderRectVisible_ = false;
  static inline bool pictographVisible_ = true;
  static inline bool buttonVisible_ = true;

  std::vector<TextBlock> textBlocks_;
  Font font_;  // as requested: a shrunk size lives only in the blocks
  int color_ = 0;
  String text_;
  int textHashCode_ = 0;
  int length_ = 0;  // in typewriter characters
  float width_ = UNBOUNDED;
  float height_ = UNBOUNDED;
  int pos_ = 0;  // in thousandths of a character
  int speed_ = 0;
  int lineSpace_ = 0;
  int anchor_ = 0;
  float textWidth_ = 0;
  bool format_ = false;
  int frame_ = 0;
  int draw_ = 0;
  bool autoScale_ = false;
  float scaleRatio_ = 0;  // percent: the drawing scale that the blocks were made for
  bool multiLine_ = true;
  bool localizeFontEnable_ = false;
  bool overArea_ = false;
  bool rubyEnable_ = false;

 private:
  friend class LayoutPass;

  static constexpr int CHARACTER = 1000;  // in units of pos_

  static void RemoveGlobalScale(Font& font);
  Font Localized(const Font& font) const;
  void LayOutToFit();
  void LayOut(const Font& font);
  bool LeavesBox() const;
  void PlaceRubies(const Font& font);
  int TypedBy(int64_t milliseconds) const;
  void DrawDebugFrames(Graphics& g, float dx, float dy) const;

  int64_t beginTime_ = 0;  // 0 until typing has begun
  int timeOffset_ = 0;
  int64_t lastAppFrame_ = 0;
  bool flushed_ = false;
  int textCheckSize_ = 0;
  bool adjustFontSize_ = false;  // the global font scale has been taken out of font_
  int requestFontSize_ = -1;
  std::vector<MacroRuby> macroRubies_;
};

}  // namespace pivra::morla::ui
