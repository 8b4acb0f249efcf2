// The text helpers and the sprite labels that every screen draws with.
#include "game/shell/draw/SubFormText.h"

#include <algorithm>

#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Font.h"
#include "framework/resources/text/Pictograph.h"
#include "framework/resources/text/TextLayout.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

using main::AppData;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::ResourceManager;

namespace {

constexpr int SEB_LV = 60, IMG_HP = 124;          // wrestling common
constexpr int SEB_LV_MINI = 71;                   // number pack
constexpr int IMG_MAX = 84, SEB_GET = 161;        // the second shared set
constexpr int IMG_NEWRECORD = 158;                // first shared pack
constexpr int SEB_LEVELUP = 13;                   // common pack
constexpr int SHADOW_SRC = 25, SHADOW_DST = 230;  // the faint drop shadow
// An inclusive range of set ids, tested in Draw_comNumber_scaleSebFrame.
constexpr int DIGIT_SET_SMALL_FIRST = 15, DIGIT_SET_SMALL_LAST = 17;

// The instance is dereferenced at once, so it must exist before a label is drawn or measured.
AppData& Hub() { return *AppData::GetInstance(); }

// Measures layer 0 alone; further layers and the sprite's own offset do not count.
int SebWidth(const ResourceManager& pack, int seb, int frame = 0) {
  return pack.seb[seb]->GetSprite(frame, 0).W();
}

// The horizontal offset of a label of width w: centre first, right only without it.
int AnchorX(int anchor, int w) {
  // The halving drops the odd pixel: a width of 15 gives -7. With neither bit set the label starts
  // at the given x.
  if (anchor & Graphics::ANCHOR_CENTER) return -w / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) return -w;
  return 0;
}

// The font's size stays as it was: one push and one back around the call.
template <class Fn>
void AtSize(Graphics& g, int size, Fn&& draw) {
  MyFormBase::PushFontSize(g, size);
  const auto back = Finally([&g] { MyFormBase::BackFontSize(g); });
  draw();
}

}  // namespace

// Only the font size is put back afterwards; the colour stays set on g for whatever is drawn next.
void SubFormText::DrawString_colorAndFontSize(Graphics& g, const String& str, int ox, int oy,
                                              int color, int fontSize, int anchor) {
  g.SetColor(color);
  AtSize(g, fontSize,
         [&] { g.DrawString(str, static_cast<float>(ox), static_cast<float>(oy), anchor); });
}

void SubFormText::DrawString2_colorAndFontSize(Graphics& g, const String& str, int ox, int oy,
                                               int color, int fontSize, int anchor) {
  g.SetColor(color);
  AtSize(g, fontSize,
         [&] { g.DrawString2(str, static_cast<float>(ox), static_cast<float>(oy), anchor); });
}

// color2 is drawn first, one pixel lower, so that the text in color1 covers it. Swapping the two
// draws would put the shadow on top.
void SubFormText::DrawString_shadow(Graphics& g, const String& str, int ox, int oy, int color1,
                                    int color2, int fontSize, int anchor) {
  AtSize(g, fontSize, [&] {
    g.SetColor(color2);
    g.DrawString2(str, static_cast<float>(ox), static_cast<float>(oy + 1), anchor);
    g.SetColor(color1);
    g.DrawString2(str, static_cast<float>(ox), static_cast<float>(oy), anchor);
  });
}

// color1 is set on g and stays there, while color2 goes along with the call.
void SubFormText::DrawStringBold_colorAndFontSize(Graphics& g, const String& str, int ox, int oy,
                                                  int color1, int color2, int fontSize,
                                                  int anchor) {
  g.SetColor(color1);
  AtSize(g, fontSize, [&] {
    g.DrawStringBold(str, static_cast<float>(ox), static_cast<float>(oy), color2, anchor);
  });
}

void SubFormText::DrawStringBold_colorAndFontSizeAndWidth(Graphics& g, const String& str, int ox,
                                                          int oy, int ow, int color1, int color2,
                                                          int fontSize, int anchor) {
  g.SetColor(color1);
  AtSize(g, fontSize, [&] {
    g.DrawTextBold(str, static_cast<float>(ox), static_cast<float>(oy), static_cast<float>(ow),
                   color2, anchor);
  });
}

void SubFormText::DrawStringBold_colorAndFontSizeAndWidthAndOutline(
    Graphics& g, const String& str, int ox, int oy, int ow, int color1, int color2, int fontSize,
    float outlineWidth, int anchor, int outlineQuality, int dropShadow) {
  // Outline quality and width are static state of Graphics, shared by all contexts. They must be
  // read before the new values are set, and the guard puts them back after the text is drawn.
  const int qualityBefore = Graphics::GetOutlineQuality();
  const float widthBefore = Graphics::GetOutlineWidth();
  const auto restore = Finally([=] { SetStringBoldOutline(qualityBefore, widthBefore); });
  SetStringBoldOutline(outlineQuality, outlineWidth);
  // Only the lowest bit is looked at. The render mode is popped at the end of this block, before
  // the main text is drawn, so the text itself is not blended that way.
  if (dropShadow & 1) {
    g.PushRenderMode(Graphics::OP_ADD, SHADOW_SRC, SHADOW_DST);
    const auto pop = Finally([&g] { g.PopRenderMode(); });
    g.DrawTextBold(str, static_cast<float>(ox + 2), static_cast<float>(oy + 2),
                   static_cast<float>(ow), color2, anchor);
  }
  DrawStringBold_colorAndFontSizeAndWidth(g, str, ox, oy, ow, color1, color2, fontSize, anchor);
}

// The values stay in force for later outlined text until they are set again.
void SubFormText::SetStringBoldOutline(int outlineQuality, float outlineWidth) {
  Graphics::SetOutlineQuality(outlineQuality);
  Graphics::SetOutlineWidth(outlineWidth);
}

// Shrinks the text until it is narrower than limitLen, draws it and returns the size used. If no
// size fits, the text is still drawn, at limitFontSize - 1.
int SubFormText::DrawString_colorAndFontSizeLimit(Graphics& g, const String& str, int ox, int oy,
                                                  int color, int initFontSize, int anchor,
                                                  int limitLen, int limitFontSize) {
  const int size = Get_strFitLen_fontSize(g, str, initFontSize, limitLen, limitFontSize);
  g.SetColor(color);
  AtSize(g, size, [&] {
    // Half of the lost size is added to y, which keeps the text about centred in its line: going
    // from 20 to 14 moves it down by 3.
    g.DrawString(str, static_cast<float>(ox), static_cast<float>(oy + (initFontSize - size) / 2),
                 anchor);
  });
  return size;
}

namespace {

// Tries sizes downwards from initFontSize and returns the first whose width is strictly below
// termLen; a width equal to termLen does not fit. With widths of 110, 104 and 99 at sizes 20, 19
// and 18 and a termLen of 100, the result is 18. If none fits, the result is minFontSize - 1,
// which callers can tell from a fit at minFontSize. A start below the minimum comes back
// unmeasured.
template <class Measure>
int FitSize(int initFontSize, int termLen, int minFontSize, Measure&& measure) {
  if (initFontSize < minFontSize) return initFontSize;
  for (int size = initFontSize; size >= minFontSize; size--) {
    if (measure(size) < termLen) return size;
  }
  return minFontSize - 1;
}

}  // namespace

int SubFormText::Get_strFitLen_fontSize(Graphics& g, const String& str, int initFontSize,
                                        int termLen, int minFontSize) {
  return FitSize(initFontSize, termLen, minFontSize,
                 [&](int size) { return Get_strLen(g, str, size); });
}

// Measures with Get_strLen_pic, so pictograph tags count as the width of their pictures and not as
// letters.
int SubFormText::Get_strFitLen_fontSize_pic(Graphics& g, const String& str, int initFontSize,
                                            int termLen, int minFontSize) {
  return FitSize(initFontSize, termLen, minFontSize,
                 [&](int size) { return Get_strLen_pic(g, str, size); });
}

// Finds one size for a group of labels, each with its own width: the smallest of their single
// fits. One label that does not fit pulls the whole group down to minFontSize - 1, and an empty
// list gives initFontSize.
int SubFormText::Get_strFitLen_fontSizeOfAll(Graphics& g, std::initializer_list<FitLabel> labels,
                                             int initFontSize, int minFontSize) {
  int size = initFontSize;
  for (const FitLabel& label : labels) {
    size = std::min(size,
                    Get_strFitLen_fontSize(g, label.text, initFontSize, label.width, minFontSize));
  }
  return size;
}

// As above, but with one width limit for all the strings.
int SubFormText::Get_strFitLen_fontSizeOfAll(Graphics& g, const Vector<String>& strs,
                                             int initFontSize, int termLen, int minFontSize) {
  int size = initFontSize;
  for (int i = 0; i < strs.Size(); i++) {
    size = std::min(size, Get_strFitLen_fontSize(g, strs[i], initFontSize, termLen, minFontSize));
  }
  return size;
}

// Draws at a size found beforehand, for instance by Get_strFitLen_fontSizeOfAll. initFontSize
// serves only to centre the line: 24 fitted to 16 moves it down by 4.
void SubFormText::DrawString_colorAndFittedSize(Graphics& g, const String& str, int ox, int oy,
                                                int color, int initFontSize, int fontSize,
                                                int anchor) {
  DrawString_colorAndFontSize(g, str, ox, oy + (initFontSize - fontSize) / 2, color, fontSize,
                              anchor);
}

// Shortens a string until it and its ellipsis are narrower than width. A null string, or one that
// fits already, comes back unchanged; if not even one character fits, the mark alone is returned.
String SubFormText::Get_strCutToFit(Graphics& g, const String& str, int width, int fontSize) {
  if (!str || Get_strLen(g, str, fontSize) < width) return str;
  const bool words = pivra::morla::util::Language::IsWakachiStyle();
  const String mark = words ? String("...") : String("…");
  int cut = 0;
  // Each try is measured with the mark on and trailing spaces off, just as the result will be
  // built, so the measured width is that of the final text.
  while (cut < str.Length() &&
         Get_strLen(g, str.Substring(0, cut + 1).TrimEnd() + mark, fontSize) < width) {
    cut++;
  }
  if (words) {
    // Looks one character past the cut, so a word that ends right at the cut is kept. For "Hello
    // big world", a cut of 9 finds the space at 9 and gives "Hello big...", while a cut of 8 falls
    // back to the space at 5 and gives "Hello...". Without a space after the first character, the
    // cut stays inside the word.
    const int space = str.Substring(0, cut + 1).LastIndexOf(u' ');
    if (space > 0) cut = space;
  } else {
    // Here the cut is not tied to spaces; the text layout decides the final place from the
    // position reached.
    cut = pivra::morla::ui::TextLayout::CutBefore(str.Units(), cut);
  }
  return str.Substring(0, cut).TrimEnd() + mark;
}

// Measures at fontSize and leaves the current font size of g as it was.
int SubFormText::Get_strLen(Graphics& g, const String& str, int fontSize) {
  int width = 0;
  AtSize(g, fontSize, [&] { width = g.StringWidth(str); });
  return width;
}

// Adds the pictures' widths to that of the text without its tags. The scan below has to use the
// original text, since the tags are gone from the measured one.
int SubFormText::Get_strLen_pic(Graphics& g, const String& text, int fontSize) {
  int width = Get_strLen(g, AppData::Get_removeTagStr(text), fontSize);
  if (!text) return width;
  static const String PIC = "<pic=";
  int from = 0;
  while (true) {
    const int start = text.IndexOf(PIC, from);
    if (start < 0) break;
    const int close = text.IndexOf(u'>', start);
    if (close < 0) break;
    const int nextOpen = text.IndexOf(u'<', start + 1);
    from = start + 1;
    // Another opening before the closing bracket means this one is not a whole tag. The scan goes
    // on just after it, so in "<pic=a<pic=b>" the first is passed over and b is counted.
    if (nextOpen >= 0 && nextOpen < close) continue;
    const int keyStart = start + PIC.Length();
    const String key = text.Substring(keyStart, close - keyStart);
    if (const auto pictograph = pivra::morla::ui::TextLayout::GetPictograph(key)) {
      // The sprite's width grows with the font size over 12, rounded down: a sprite 11 wide at
      // size 18 adds 16. A key without a pictograph adds nothing.
      width += fontSize * pictograph->Seb->GetSprite(0, 0).W() / 12;
    }
    from = close + 1;
  }
  return width;
}

// Works only when En() holds. The old size goes into a single field, so each call needs its
// ResetFontSize before the next one; a second call in between would overwrite the size to go back
// to.
void SubFormText::SetFontSize(Graphics& g, int size) {
  if (!MyFormBase::En()) return;
  pivra::morla::ui::Font font = g.GetFont();
  fontSize = font.GetSize();
  font.SetSize(size, true);
  g.SetFont(font);
}

// Relies on the size stored by SetFontSize, so it must come after it.
void SubFormText::ResetFontSize(Graphics& g) {
  if (!MyFormBase::En()) return;
  pivra::morla::ui::Font font = g.GetFont();
  font.SetSize(fontSize, true);
  g.SetFont(font);
}

// ---- Labels

void SubFormText::Draw_strLv(Graphics& g, int ox, int oy, int anchor, bool isYellow) {
  // Frame 0 is measured for both colours, so the label starts at the same x whichever frame is
  // drawn.
  const int w = Get_drawStrLvLen(true);
  int x = ox;
  if (anchor & Graphics::ANCHOR_CENTER) x -= w / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) x -= w;
  const auto& pack = *Hub().resWrestlingCom_;
  Hub().DrawSeb(g, x, oy, pack.seb[SEB_LV], pack.img[SEB_LV], isYellow ? 0 : 1);
}

// Frame 0 is the yellow label and frame 1 the other.
int SubFormText::Get_drawStrLvLen(bool isYellow) {
  return SebWidth(*Hub().resWrestlingCom_, SEB_LV, isYellow ? 0 : 1);
}

void SubFormText::Draw_strLv_mini(Graphics& g, int ox, int oy, int sebId, int anchor) {
  const auto& pack = *Hub().resComNumber2_;
  const int w = SebWidth(pack, sebId);
  int x = ox;
  if (anchor & Graphics::ANCHOR_CENTER) x -= w / 2;
  if (anchor & Graphics::ANCHOR_RIGHT) x -= w;
  Hub().DrawSeb(g, x, oy, pack.seb[sebId], pack.img[sebId], 0);
}

// Two pixels are added when En() holds. Draw_strLv_mini does not use this width: it anchors on the
// bare width of the set it is given.
int SubFormText::Get_drawStrLvLen_mini() {
  return SebWidth(*Hub().resComNumber2_, SEB_LV_MINI) + (MyFormBase::En() ? 2 : 0);
}

void SubFormText::Draw_strHp(Graphics& g, int ox, int oy, int anchor, int scale) {
  const auto label = Hub().resWrestlingCom_->img[IMG_HP];
  // Scales of 1 and below, zero included, draw the image at its own size. Above that, the anchor
  // uses the enlarged width: a label 30 wide at scale 2 is 60 wide and moves left by 30 when
  // centred.
  if (scale <= 1) return g.DrawImage(label, ox + AnchorX(anchor, Get_drawStrHpLen()), oy);
  const int w = label->GetWidth(), h = label->GetHeight();
  g.DrawScaledImage(label, ox + AnchorX(anchor, w * scale), oy, w * scale, h * scale, 0, 0, w, h);
}

int SubFormText::Get_drawStrHpLen() { return Hub().resWrestlingCom_->img[IMG_HP]->GetWidth(); }

void SubFormText::Draw_strMax(Graphics& g, int ox, int oy) {
  g.DrawImage(Hub().resZorvikCom_->img[IMG_MAX], ox, oy);
}

void SubFormText::Draw_strGet(Graphics& g, int ox, int oy, int cnt, int anchor) {
  const auto& pack = *Hub().resZorvikCom_;
  // The label blinks with the counter: counts 0 to 5 show frame 0, 6 to 11 show frame 1, and 12
  // starts over. The anchor uses the width of frame 0 for both, so the label does not shift.
  Hub().DrawSeb(g, ox + AnchorX(anchor, Get_strGet_len()), oy, pack.seb[SEB_GET], pack.img[SEB_GET],
                Mod(cnt, 12) / 6);
}

int SubFormText::Get_strGet_len() { return SebWidth(*Hub().resZorvikCom_, SEB_GET); }

void SubFormText::Draw_strNewRecord(Graphics& g, int dx, int dy, int anchor) {
  const auto& image = Hub().resDrellCom_->img[IMG_NEWRECORD];
  const int w = image->GetWidth(), h = image->GetHeight();
  const bool half = MyFormBase::Zh() || MyFormBase::Zh_CN();
  // With the half-size image the anchor offsets must halve too. For an image 200 wide, centring
  // moves it by 100 at full size and by 50 at half size; right alignment moves it by 200 or 100.
  // Centre wins over right and middle over bottom when both bits are set.
  const int div = half ? 4 : 2;
  int x = dx, y = dy;
  if (anchor & Graphics::ANCHOR_CENTER) {
    x -= w / div;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= w * 2 / div;
  }
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y -= h / div;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= h * 2 / div;
  }
  if (half) {
    Hub().DrawImage_halfSize(g, x, y, image);
  } else {
    g.DrawImage(image, x, y);
  }
}

void SubFormText::Draw_scaleNumImage(Graphics& g, int sebId, int value, int ox, int oy,
                                     int anchor) {
  Hub().DrawNumImage2(g, sebId, value, ox, oy, 0, anchor);
}

// The value comes after the position here but before it in Draw_scaleNumImage. All of them are
// ints, so a swapped order would still compile.
void SubFormText::Draw_scaleNumImageMulti(Graphics& g, int sebId, int ox, int oy, int value,
                                          int signSebF, int anchor) {
  Hub().Draw_multiValue2(g, ox, oy, value, sebId, signSebF, 0, anchor, 0);
}

void SubFormText::Draw_comNumber_scaleSebFrame(Graphics& g, int ox, int oy, int imgId, int sebId,
                                               int sebF) {
  const auto& pack = *Hub().resComNumber2_;
  // For these sets the digits are drawn at half size when Zh_CN() holds. That path takes its
  // images from the set's own manager, so imgId matters only in the other branch.
  if (MyFormBase::Zh_CN() && sebId >= DIGIT_SET_SMALL_FIRST && sebId <= DIGIT_SET_SMALL_LAST) {
    Hub().DrawSeb_halfSize(g, ox, oy, pack.seb[sebId], pack.img[imgId], sebF);
  } else {
    Hub().DrawSeb(g, ox, oy, pack.seb[sebId], pack.img[imgId], sebF);
  }
}

}  // namespace quilmar::form
