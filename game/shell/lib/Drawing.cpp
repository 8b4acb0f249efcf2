/*
 * Measures and draws text that carries "<...>" tags, places boxes inside an area, and cuts
 * rectangles down to a clip. Tagged text is gone through twice: first with the tags erased, to get
 * the width the anchor needs, then character by character to draw it. Centred placement goes
 * through GetAnchorPos and then moves the graphics origin to the box's corner. The position comes
 * back in the shared ancPos_, which the next placement overwrites, so a caller copies what it
 * wants to keep.
 */
#include "framework/app/panel/Dialog.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"
#include "game/screens/GameView.h"
#include "game/shell/lib/Lib.h"

namespace quilmar::ext::util {

using pivra::morla::ui::Font;
using pivra::morla::util::Language;
using pivra::morla::util::StringUtil;

namespace {

// The game surface's size in game units.
int GameWidth() { return surface::GameView::GetInstance()->GetGameWidth(); }
int GameHeight() { return surface::GameView::GetInstance()->GetGameHeight(); }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  throw FormatException("not a hexadecimal digit in a colour tag");
}

// The RGB of "<co=rrggbb...".
int TagColor(const String& tag) {
  int rgb = 0;
  // Digits 4 to 9 follow "<co="; the caller has checked that the tag is at least 10 long.
  for (int i = 4; i < 10; i++) rgb = rgb * 16 + HexDigit(tag[i]);
  // The tag carries no alpha, so full opacity is added: "<co=ff8000>" gives 0xFFFF8000.
  return static_cast<int>(0xFF000000u | static_cast<uint32_t>(rgb));
}

}  // namespace

void Lib::SetFontSize(Graphics& g, int size) {
  Font font = g.GetFont();
  SetFontSize(g, font, size);
}

void Lib::SetFontSize(Graphics& g, Font& font, int size) {
  // A negative size leaves both the font and the graphics as they were.
  if (size < 0) return;
  font.SetSize(size, true);
  g.SetFont(font);
}

int Lib::TagStringWidth(Graphics& g, const String& value, const String& args) {
  Font font = g.GetFont();
  // Named so that it lives until the measurement below has returned.
  const Font::MeasuringScale scale(g.TextScaleRatio());
  return TagStringWidth(font, value, args);
}

int Lib::TagStringWidth(Font& font, const String& value, const String& args) {
  return font.StringWidth(GetEraseTagStr(value, args));
}

String Lib::GetEraseTagStr(const String& value, const String& args) {
  // The placeholders are filled before the tags are erased, so tags that come in with args go too.
  const String text = args.IsNullOrEmpty() ? value : StringUtil::Replace(value, args);
  std::u16string kept;
  bool inTag = false;
  for (char16_t c : text) {
    if (inTag) {
      // A tag that is never closed swallows the rest of the text, and a '>' outside a tag is
      // dropped as well: "a>b<co=ff0000>c" gives "abc".
      if (c == u'>') inTag = false;
    } else if (c == u'<') {
      inTag = true;
    } else if (c != u'>') {
      kept.push_back(c);
    }
  }
  return String(std::move(kept));
}

int Lib::DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor) {
  const int w = TagStringWidth(g, s, "");
  // Compared as a whole value, not bit by bit as in GetAnchorPos. For a text 100 wide at x = 200,
  // 4 starts it at 100 and 2 at 150; other values keep x as the left edge.
  if (anchor == 4) {
    x -= w;
  } else if (anchor == 2) {
    x -= w / 2;
  }
  g.SetColor(color);
  for (int i = 0; i < s.Length(); i++) {
    if (s[i] == u'<') {
      const int end = s.IndexOf(u'>', i);
      const String tag = end < 0 ? s.Substring(i) : s.Substring(i, end - i + 1);
      // The length test keeps TagColor within the tag. Tags that match neither form are skipped
      // without being drawn or changing the colour.
      if (tag.StartsWith("<co=") && tag.Length() >= 10) {
        g.SetColor(TagColor(tag));
      } else if (tag.StartsWith("</co>")) {
        g.SetColor(color);
      }
      // Stops on the '>' itself, since the loop's i++ steps past it; an unclosed tag ends the
      // loop.
      i = end < 0 ? s.Length() : end;
      continue;
    }
    const String one = String::Of(s[i]);
    g.DrawString(one, static_cast<float>(x), static_cast<float>(y));
    x += g.StringWidth(one);
  }
  return color;
}

const FixedArray<int, 2>& Lib::GetAnchorPos(int w, int h, int offX, int offY, int areaW, int areaH,
                                            int anchor) {
  int x = 0, y = 0;
  const int cx = (areaW - w) / 2;
  const int cy = (areaH - h) / 2;
  // Later tests override earlier ones, so 1 and 4 win over 2 horizontally, and 0x10 and 0x40
  // vertically. A 100 × 40 box in a 240 × 320 area gets (70, 140) for 2 and (70, 0) for 0x12. With
  // no bit set it sits at the top left.
  if (anchor & 2) x = cx, y = cy;
  if (anchor & 0x100) x = cx;
  if (anchor & 0x200) y = cy;
  if (anchor & 0x10) y = 0;
  if (anchor & 0x40) y = areaH - h;
  if (anchor & 1) x = 0;
  if (anchor & 4) x = areaW - w;
  ancPos_[0] = x + offX;
  ancPos_[1] = y + offY;
  return ancPos_;
}

void Lib::SetOffsetPos(Graphics& g, int x, int y) {
  g.SetOrigin(static_cast<float>(x), static_cast<float>(y));
}

const FixedArray<int, 2>& Lib::SetOffsetPosCenter(Graphics& g, int w, int h) {
  return SetOffsetPosCenter(g, w, h, 0);
}

const FixedArray<int, 2>& Lib::SetOffsetPosCenter(Graphics& g, int w, int h, int offY) {
  return SetOffsetPosCenter(g, w, h, offY, GameHeight());
}

const FixedArray<int, 2>& Lib::SetOffsetPosCenter(Graphics& g, int w, int h, int offY, int areaH) {
  // The box sits 30 units above the true centre: with h = 100, areaH = 400 and offY = 0, y is 150
  // - 30 = 120.
  const auto& pos = GetAnchorPos(w, h, 0, offY - 30, GameWidth(), areaH, 2);
  SetOffsetPos(g, pos[0], pos[1]);
  return pos;
}

void Lib::FillBox2(Graphics& g, int x, int y, int w, int h, int border, int bg) {
  g.DrawRect(x, y, w, h, border);
  g.FillRect(x + 1, y + 1, w - 2, h - 2, bg);
}

void Lib::FillBox3(Graphics& g, int x, int y, int w, int h, int border1, int border2, int bg) {
  g.DrawRect(x, y, w, h, border1);
  g.DrawRect(x + 1, y + 1, w - 2, h - 2, border2);
  g.FillRect(x + 2, y + 2, w - 4, h - 4, bg);
}

Array<int> Lib::ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y,
                         float w, float h) {
  // The overlap runs from the larger start to the smaller end. A clip of (0, 0, 100, 100) and a
  // box at (80, 90) of 50 × 50 give {80, 90, 20, 10}; rectangles that are apart give a negative
  // size and so null.
  const float left = std::max(clipX, x);
  const float top = std::max(clipY, y);
  const float right = std::min(clipX + clipW, x + w);
  const float bottom = std::min(clipY + clipH, y + h);
  const int cw = ToInt(right - left);
  const int ch = ToInt(bottom - top);
  if (cw < 1 || ch < 1) return nullptr;
  return Array<int>{ToInt(left), ToInt(top), cw, ch};
}

Array<int> Lib::ClipArea(Graphics& g, float x, float y, float w, float h) {
  const auto clip = g.GetClip();
  const float scale = g.GetScale();
  if (scale == 0) return nullptr;
  // The scale is a percentage: at 200, a clip 300 wide covers 150 units. The origin is taken off
  // the position only, which puts the clip in the same coordinates as the box.
  return ClipArea(clip[0] * 100 / scale - g.GetOriginFX(), clip[1] * 100 / scale - g.GetOriginFY(),
                  clip[2] * 100 / scale, clip[3] * 100 / scale, x, y, w, h);
}

void Lib::ShowDialog(const String& str) {
  pivra::morla::ui::Dialog dialog(pivra::morla::ui::Dialog::DIALOG_INFO, Language::LT("ｴﾗｰ"));
  dialog.SetText(str);
  dialog.Show();
}

}  // namespace quilmar::ext::util
