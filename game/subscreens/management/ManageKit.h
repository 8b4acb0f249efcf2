#pragma once

// Small pieces that the wrestler, item, shop and development screens share: the select key,
// wrapping steps that keep still on an empty list, keeping a row in view, and the list rows.
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/SelectKey.h"

namespace quilmar::form::manage {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;

inline bool Repeat(SubForm& f, int key) { return f.canvas_->CheckKeyRepeat(key); }
inline bool SoftKey(int label) { return SubForm::apdat_->IsPushSoftLabel(label); }

// One step of v over 0 … n − 1 with wrap-around; an empty range keeps v at 0.
inline int Wrap(int v, int step, int n) { return n <= 0 ? 0 : Mod(Mod(v + step, n) + n, n); }

// Up and down with key repeat over n rows: the selection wraps, nothing moves on an empty list.
// Returns whether it moved.
inline bool StepUpDown(SubForm& f, int& select, int n) {
  if (n <= 0) return false;
  if (Repeat(f, KeyBits::KEY_UP)) {
    select = Wrap(select, -1, n);
    return true;
  }
  if (Repeat(f, KeyBits::KEY_DOWN)) {
    select = Wrap(select, 1, n);
    return true;
  }
  return false;
}

// Keeps select inside 0 … n − 1 and its row among `rows` visible rows from scroll.
inline void KeepInView(int& select, int& scroll, int n, int rows) {
  if (n <= 0) {
    select = 0;
    scroll = 0;
    return;
  }
  select = std::clamp(select, 0, n - 1);
  if (select < scroll) scroll = select;
  if (select >= scroll + rows) scroll = select - rows + 1;
  scroll = std::clamp(scroll, 0, std::max(n - rows, 0));
}

inline int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

// A text fitted from `size` down to 7 into `width` pixels.
inline void Text(Graphics& g, const String& text, int x, int y, int color, int size, int anchor,
                 int width) {
  SubForm::DrawString_colorAndFontSizeLimit(g, text, x, y, color, size, anchor, width, 7);
}

// The pointing hand of a list row that starts at x, y and is h high.
inline void ListCursor(SubForm& f, Graphics& g, int x, int y, int h) {
  SubForm::Draw_cursor(g, x - 2, y + h / 2, f.frame2_);
}

// The highlight, cursor and touch region of a list row: a tap selects it, a second tap on the
// selected row acts as the select key. A row with marks at its start (a new mark) leaves the
// cursor out and draws it with ListCursor after them, so that the hand stays in front.
inline void ListRow(SubForm& f, Graphics& g, int x, int y, int w, int h, int index, bool selected,
                    int topY, int areaH, bool cursor = true) {
  if (selected) {
    g.SetColor(main::AppData::COLOR_SELECTRECT);
    g.FillRect(x, y, w, h);
    if (cursor) ListCursor(f, g, x, y, h);
  }
  f.AddScrollListTouch(g, x, y, w, h, topY, areaH, index,
                       5 | pivra::morla::surface::TouchOption::FLAG_MARKER);
}

// A fraction "a/b" and a percentage as text, where the digit sets have no slash or percent sign.
inline void Fraction(Graphics& g, int64_t a, int64_t b, int x, int y, int anchor,
                     int color = main::AppData::COLOR_BLACK) {
  Text(g, String::Of(a) + "/" + String::Of(b), x, y, color, 10, anchor, 90);
}
inline void Percent(Graphics& g, int value, int x, int y, int anchor,
                    int color = main::AppData::COLOR_BLACK) {
  Text(g, String::Of(value) + "%", x, y, color, 10, anchor, 40);
}

// An image of a pack, when the pack holds it.
inline void PackImage(Graphics& g, const Ptr<pivra::morla::ui::ResourceManager>& pack, int index,
                      int x, int y) {
  if (!pack || !pack->img || index < 0 || index >= pack->img.Length() || !pack->img[index]) return;
  g.DrawImage(pack->img[index], x, y);
}

// A region whose tap clicks the key of the given key id.
inline void KeyArea(Graphics& g, int x, int y, int w, int h, int keyId, bool maxPriority = false) {
  MyFormBase::AddTouch(
      g, x, y, w, h,
      MyFormBase::GetTouchCommand_click(keyId, false, false, maxPriority, false, -1));
}

// Left and right arrow regions beside a field, clicking the left and right keys. They take the
// touch before a list row they stand on, whose own region comes first otherwise.
// Where the arrows' regions reach, when more than the arrows themselves answer a click: the left
// region from `leftFrom` to `leftTo`, the right from `rightFrom` to `rightTo`, both from `top`
// to `bottom`.
struct ArrowReach {
  int leftFrom, leftTo, rightFrom, rightTo, top, bottom;
};
inline void ArrowAreas(Graphics& g, int leftX, int rightX, int y, const ArrowReach& reach) {
  const int h = reach.bottom - reach.top;
  KeyArea(g, reach.leftFrom, reach.top, reach.leftTo - reach.leftFrom, h, KeyBits::KEYID_LEFT,
          true);
  KeyArea(g, reach.rightFrom, reach.top, reach.rightTo - reach.rightFrom, h, KeyBits::KEYID_RIGHT,
          true);
  SubForm::DrawString_colorAndFontSize(g, "<", leftX, y + 2, main::AppData::COLOR_BLUE, 10,
                                       Graphics::ANCHOR_CENTER);
  SubForm::DrawString_colorAndFontSize(g, ">", rightX, y + 2, main::AppData::COLOR_BLUE, 10,
                                       Graphics::ANCHOR_CENTER);
}
// The regions 20 pixels wide round each arrow, `h` high from `y`.
inline void ArrowAreas(Graphics& g, int leftX, int rightX, int y, int h) {
  ArrowAreas(g, leftX, rightX, y, {leftX - 10, leftX + 10, rightX - 10, rightX + 10, y, y + h});
}

}  // namespace quilmar::form::manage
