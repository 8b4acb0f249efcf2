/*
 * Edits and draws a single line of UTF-16 text. The selection lies between caret_ and anchor_, and
 * nothing is selected when they are equal. Changes to the text go through Insert and Erase, which
 * finish with MoveCaret, so the blink starts afresh after each edit. Draw stores the text's origin
 * and size on screen, and PlaceCaret uses them to turn a click into a position, so it works from
 * the last frame drawn.
 */
#include "framework/app/host/TextField.h"

#include "framework/app/panel/FepPanel.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::host {

using platform::KeyCode;

namespace {

constexpr int64_t BLINK_MILLIS = 530;

platform::Window& Window() { return platform::Machine::Current().window(); }

int64_t Now() { return platform::Machine::Current().clock().MonotonicMicros() / 1000; }

bool IsLowSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// How many units from the start of `text` take at most `room` in the panel's measure.
size_t FittingUnits(const std::u16string& text, int room) {
  size_t count = 0;
  while (count < text.size()) {
    const int width = panel::FepPanel::GetStringLength(String(text.substr(count, 1)));
    if (width > room) break;
    room -= width;
    count++;
  }
  return count;
}

}  // namespace

TextField::TextField(const String& text, bool digitsOnly, int maxLength)
    : digitsOnly_(false), maxLength_(0) {
  // What the game offers is shown as it is, digits or not, long or not.
  SetText(text);
  digitsOnly_ = digitsOnly;
  maxLength_ = maxLength;
  // The caret is at the end, so this selects the whole text and the first character typed replaces
  // it.
  anchor_ = 0;
}

void TextField::SetText(const String& text) {
  text_.clear();
  MoveCaret(0, false);
  Insert(text.OrEmpty());
}

void TextField::Take(const platform::Keystroke& keystroke) {
  // Text wins over the key code, so a keystroke that carries both is only inserted.
  if (!keystroke.text.empty()) return Insert(keystroke.text);
  if (keystroke.control) TakeShortcut(keystroke);
  const bool shift = keystroke.shift;
  // With a selection, a plain arrow goes to that end of it rather than a step from the caret.
  const bool collapses = caret_ != anchor_ && !shift;
  switch (keystroke.key) {
    case KeyCode::LeftArrow: return MoveCaret(collapses ? SelectionStart() : Before(caret_), shift);
    case KeyCode::RightArrow: return MoveCaret(collapses ? SelectionEnd() : After(caret_), shift);
    case KeyCode::Home: return MoveCaret(0, shift);
    case KeyCode::End: return MoveCaret(text_.size(), shift);
    // The position matters only without a selection; otherwise Erase removes the selection.
    case KeyCode::Backspace: return Erase(Before(caret_));
    case KeyCode::Delete: return Erase(After(caret_));
    case KeyCode::Insert:
      if (shift) Insert(Window().ClipboardText());
      return;
    default: return;
  }
}

void TextField::TakeShortcut(const platform::Keystroke& keystroke) {
  if (keystroke.key == KeyCode::A) {
    anchor_ = 0;
    MoveCaret(text_.size(), true);
  } else if (keystroke.key == KeyCode::V) {
    Insert(Window().ClipboardText());
  } else if ((keystroke.key == KeyCode::C || keystroke.key == KeyCode::X) && caret_ != anchor_) {
    Window().SetClipboardText(
        String(text_.substr(SelectionStart(), SelectionEnd() - SelectionStart())).Utf8());
    if (keystroke.key == KeyCode::X) Erase(caret_);
  }
}

size_t TextField::Before(size_t position) const {
  if (position == 0) return 0;
  // Steps over both halves of a surrogate pair, so the caret never lands between them.
  return position - (position > 1 && IsLowSurrogate(text_[position - 1]) ? 2 : 1);
}

size_t TextField::After(size_t position) const {
  if (position >= text_.size()) return text_.size();
  // At the last unit this reads the string's terminating null, which is no surrogate, so the step
  // is 1.
  return position + (IsLowSurrogate(text_[position + 1]) ? 2 : 1);
}

void TextField::MoveCaret(size_t position, bool extendSelection) {
  caret_ = position;
  if (!extendSelection) anchor_ = position;
  lastMoveMillis_ = Now();
}

// Without a selection, removes what lies between the caret and `position`, on either side.
// Erase(caret_) therefore removes just the selection, or nothing.
void TextField::Erase(size_t position) {
  if (caret_ == anchor_) anchor_ = position;
  const size_t start = SelectionStart();
  text_.erase(start, SelectionEnd() - start);
  MoveCaret(start, false);
}

void TextField::Insert(const String& text) {
  std::u16string added(text.Units());
  std::erase_if(
      added, [&](char16_t c) { return IsControl(c) || (digitsOnly_ && (c < u'0' || c > u'9')); });
  // Leaves before the selection is erased, so pasting letters into a digits-only field changes
  // nothing.
  if (added.empty()) return;
  // Comes before the limits are worked out, so the replaced text makes room for the new.
  Erase(caret_);
  size_t count = std::min(added.size(), CAPACITY - text_.size());
  if (maxLength_ > 0) {
    const int room = maxLength_ - panel::FepPanel::GetStringLength(String(text_));
    count = std::min(count, FittingUnits(added, room));
  }
  // If the limit cuts a surrogate pair, its first half is left out too. With nothing cut, the
  // index is the terminating null.
  if (count > 0 && IsLowSurrogate(added[count])) count--;
  text_.insert(caret_, added, 0, count);
  MoveCaret(caret_ + count, false);
}

void TextField::PlaceCaret(int x, bool extendSelection) {
  const auto edge = [&](size_t position) {
    return origin_ + ToInt(Painter::WidthOf(text_.substr(0, position), size_));
  };
  size_t position = 0;
  // A click goes to the nearer edge of a character: for one from 20 to 30 the middle is 25, so 24
  // puts the caret before it and 26 after it.
  while (position < text_.size() && (edge(position) + edge(After(position))) / 2 < x) {
    position = After(position);
  }
  MoveCaret(position, extendSelection);
}

void TextField::Draw(Painter& painter, const Area& area, const Style& style, bool focused) {
  // A composition stands in for the selection that it is going to replace.
  const bool composing = !composition_.empty();
  std::u16string shown = text_;
  if (composing) shown.replace(SelectionStart(), SelectionEnd() - SelectionStart(), composition_);
  const size_t markEnd = composing ? SelectionStart() + composition_.size() : SelectionEnd();
  const auto offset = [&](size_t position) {
    return ToInt(Painter::WidthOf(shown.substr(0, position), style.size));
  };

  const int stroke = std::max(style.size / 12, 1);
  const int caretX = offset(composing ? markEnd : caret_);
  const int room = std::max(area.width - stroke, 0);
  // Scrolls back first when the text has become shorter, so that no gap stays at the right.
  scroll_ = std::min(scroll_, std::max(offset(shown.size()) - room, 0));
  // Then scrolls just enough to show the caret: with room 100 and the caret at 130, a scroll of 0
  // becomes 30. As room is never negative, the bounds stay in order.
  scroll_ = std::clamp(scroll_, caretX - room, caretX);
  size_ = style.size;
  origin_ = area.x - scroll_;

  const int top = area.y + (area.height - style.size) / 2;
  const int markStart = offset(SelectionStart());
  const Area mark{origin_ + markStart, top - stroke, offset(markEnd) - markStart,
                  style.size + 3 * stroke};
  painter.Clip(area);
  if (composing) {
    painter.Fill({mark.x, mark.Bottom() - stroke, mark.width, stroke}, style.caret);
  } else if (focused) {
    // Without a selection the mark has no width, and the painter skips it.
    painter.Fill(mark, style.selection);
  }
  painter.Text(String(shown), origin_, top, style.size, style.text);
  // Counting from the last move keeps the caret visible for the first 530 ms after it.
  if (focused && (Now() - lastMoveMillis_) / BLINK_MILLIS % 2 == 0) {
    painter.Fill({origin_ + caretX, mark.y, stroke, mark.height}, style.caret);
  }
  // The clip lasts until it is changed, so it is widened again for whatever is drawn next.
  painter.Clip(painter.Screen());
  // Repeated with each focused draw, so the position passed on follows the text; the left edge is
  // the limit when the mark is scrolled out.
  if (focused) Window().StartTextInput(std::max(mark.x, area.x), area.y, style.size, area.height);
}

}  // namespace pivra::morla::host
