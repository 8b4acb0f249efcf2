/*
 * Lays out, drives and draws a modal question box. Update and Draw both begin with FitToScreen,
 * which fills layout_, and the other methods read their rectangles from there. Keys, direction pad
 * and pointer all move the one focus_, and a choice ends in Answer, where the first result is
 * kept. When there is a text field it counts as control FIELD, just before button 0, and takes the
 * keys that the box does not use itself.
 */
#include "framework/app/host/Prompt.h"

#include <cmath>

#include "framework/app/host/Palette.h"
#include "framework/app/host/Pointer.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::host {

using platform::KeyCode;
using platform::Keystroke;

namespace {

// Lengths in the box's own pixels, of which the screen's shorter side holds at least 240.
constexpr int SCREEN_SIDE = 240;
// Together with BORDER and MARGIN this leaves 208 - 6 - 20 = 182 for text and buttons.
constexpr int BOX_WIDTH = 208;
constexpr int BORDER = 3;
constexpr int MARGIN = 10;
constexpr int TITLE_SIZE = 11;
constexpr int TITLE_PADDING = 3;
constexpr int TEXT_SIZE = 10;
constexpr int LINE_HEIGHT = 14;
constexpr int FIELD_HEIGHT = 22;
constexpr int FIELD_TEXT_SIZE = 12;
constexpr int BUTTON_HEIGHT = 20;
constexpr int BUTTON_GAP = 6;
constexpr size_t MOST_TITLE_LINES = 3;
constexpr float LINES_PER_WHEEL_UNIT = 30;

// Scripts and controllers press keys without typing, so those presses are added as keystrokes.
std::vector<Keystroke> KeystrokesOf(const platform::Input& input) {
  std::vector<Keystroke> keystrokes = input.Keystrokes();
  for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                            KeyCode::DownArrow, KeyCode::Tab, KeyCode::Return, KeyCode::KeypadEnter,
                            KeyCode::Space, KeyCode::Escape, KeyCode::Backspace}) {
    // A key that is already in the typed list is not added again, or one press would act twice.
    const bool typed = std::ranges::find(keystrokes, key, &Keystroke::key) != keystrokes.end();
    if (input.GetKeyDown(key) && !typed) keystrokes.push_back({.key = key});
  }
  // The game's screens act on the release of a controller button, so it must not reach them.
  if (input.GetKeyUp(KeyCode::JoystickButton0)) keystrokes.push_back({.key = KeyCode::Return});
  if (input.GetKeyUp(KeyCode::JoystickButton1)) keystrokes.push_back({.key = KeyCode::Escape});
  return keystrokes;
}

// The key for a direction pad's axis that has just been pushed.
KeyCode PushedKey(float axis, int& last, KeyCode negative, KeyCode positive) {
  // Rounding makes half a push count as a push. The side is stored even when it is 0, so the axis
  // gives one key per push and must return to the centre, or swing to the other side, before it
  // gives another.
  const int side = ToInt(std::round(axis));
  if (std::exchange(last, side) == side || side == 0) return KeyCode::None;
  return side < 0 ? negative : positive;
}

}  // namespace

// The initialisers read content_, not the moved-from parameter, so content_ must stay declared
// first. Without a button the clamp would have its upper bound below its lower one.
Prompt::Prompt(Content content)
    : content_(std::move(content)),
      focus_(content_.text ? FIELD : std::clamp(content_.firstFocus, 0, ButtonCount() - 1)) {
  if (content_.text) field_.emplace(content_.text, content_.digitsOnly, content_.maxLength);
}

// Goes through SetText, so the field's digit and length limits apply to a script's text as well.
// Without a field the text is ignored and the first button is pressed.
void Prompt::AnswerWithText(const String& text) {
  if (!text) return Cancel();
  if (field_) field_->SetText(text);
  Press(0);
}

// ---- Layout

int Prompt::ButtonColumns(int width) const {
  const int unit = layout_.unit;
  int widest = 0;
  for (const Button& button : content_.buttons) {
    widest =
        std::max(widest, ToInt(Painter::WidthOf(button.label.OrEmpty().Units(), TEXT_SIZE * unit)));
  }
  // n columns need n labels with their margins but only n - 1 gaps, so one gap is added to the
  // width. With unit 1, width 182 and a widest label of 40, (182 + 6) / (40 + 16) gives 3 columns.
  const int fitting = (width + BUTTON_GAP * unit) / (widest + (MARGIN + BUTTON_GAP) * unit);
  // A long list takes two columns at least, even if labels have to shrink.
  return std::clamp(fitting, ButtonCount() > 4 ? 2 : 1, std::min(ButtonCount(), 3));
}

void Prompt::FitToScreen() {
  const platform::Window& window = platform::Machine::Current().window();
  // The content never changes after construction, so the layout holds until the window changes
  // size.
  if (window.Width() == layout_.screenWidth && window.Height() == layout_.screenHeight) return;
  // Assigning a fresh Layout also empties the button list, to which PlaceButtons appends.
  Layout& l = layout_ = {.screenWidth = window.Width(), .screenHeight = window.Height()};
  // Whole units keep the pixel art even: 1920 by 1080 gives 1080 / 240 = 4 screen pixels to a
  // unit.
  const int unit = l.unit = std::max(std::min(l.screenWidth, l.screenHeight) / SCREEN_SIDE, 1);
  const int inner = (BOX_WIDTH - 2 * BORDER - 2 * MARGIN) * unit;

  const String title = content_.title.OrEmpty().Replace("<br>", "\n");
  l.titleLines = Painter::Wrap(title, TITLE_SIZE * unit, inner);
  // An empty title still gets one blank line, so the title bar keeps its height; lines beyond the
  // third are cut off.
  l.titleLines.resize(std::clamp(l.titleLines.size(), size_t{1}, MOST_TITLE_LINES));
  l.lines = Painter::Wrap(content_.message, TEXT_SIZE * unit, inner);
  const int columns = ButtonColumns(inner);
  // Rounds up: 5 buttons in 2 columns take 3 rows.
  const int rows = (ButtonCount() + columns - 1) / columns;
  const int titleHeight = static_cast<int>(l.titleLines.size()) * LINE_HEIGHT + 2 * TITLE_PADDING;
  const int buttonsHeight = rows * (BUTTON_HEIGHT + BUTTON_GAP) - BUTTON_GAP;
  // Everything but the body, in units; the three margins lie above the body, between body and
  // buttons, and below the buttons. One title line and one row of buttons make 6 + 20 + 30 + 20 =
  // 76.
  const int withoutBody = 2 * BORDER + titleHeight + 3 * MARGIN + buttonsHeight;
  // On a screen 240 units high that leaves (240 - 20 - 76) / 14 = 10 lines; a longer message
  // scrolls.
  const int roomForLines = (l.screenHeight / unit - 2 * MARGIN - withoutBody) / LINE_HEIGHT;
  l.visibleLines = std::min(static_cast<int>(l.lines.size()), std::max(roomForLines, 1));
  const int bodyHeight = field_ ? FIELD_HEIGHT : l.visibleLines * LINE_HEIGHT;

  const int height = (withoutBody + bodyHeight) * unit;
  l.box = {(l.screenWidth - BOX_WIDTH * unit) / 2, (l.screenHeight - height) / 2, BOX_WIDTH * unit,
           height};
  l.title = l.box.Inset(BORDER * unit).Top(titleHeight * unit);
  l.body = {l.title.x + MARGIN * unit, l.title.Bottom() + MARGIN * unit, inner, bodyHeight * unit};

  PlaceButtons(columns);
  // A new width can wrap the message into fewer lines, so the scroll position is brought back into
  // range.
  Scroll(0);
}

void Prompt::PlaceButtons(int columns) {
  const int unit = layout_.unit;
  const Area& body = layout_.body;
  const int gap = BUTTON_GAP * unit;
  const int height = BUTTON_HEIGHT * unit;
  // A lone button is as wide as one of two, not the full width: (182 + 6) / 2 - 6 = 88. The row is
  // then centred in the body.
  const int width = Div(body.width + gap, ButtonCount() == 1 ? 2 : columns) - gap;
  const int left = body.x + (body.width - columns * (width + gap) + gap) / 2;
  const int top = body.Bottom() + MARGIN * unit;
  for (int i = 0; i < ButtonCount(); i++) {
    layout_.buttons.push_back({left + Mod(i, columns) * (width + gap),
                               top + Div(i, columns) * (height + gap), width, height});
  }
}

// Needs a finished layout, because `at` throws when the button has no rectangle yet.
int Prompt::ControlAt(int x, int y) const {
  for (int i = 0; i < ButtonCount(); i++) {
    if (layout_.buttons.at(static_cast<size_t>(i)).Contains(x, y)) return i;
  }
  return field_ && layout_.body.Contains(x, y) ? FIELD : NOTHING;
}

// ---- Input

void Prompt::Update(const platform::Input& input) {
  FitToScreen();
  // While the input method composes, Return, Escape and the arrows are its own.
  const bool wasComposing = std::exchange(composing_, field_ && !input.Composition().empty());
  for (const Keystroke& keystroke : KeystrokesOf(input)) {
    // Keys after the one that answered are dropped.
    if (IsAnswered()) return;
    if (!keystroke.text.empty() || !(wasComposing || composing_)) TakeKey(keystroke);
    // A key takes the light from the mouse until the mouse moves or presses again.
    pointing_ = false;
  }
  if (field_) field_->SetComposition(input.Composition());
  for (const KeyCode pushed : {PushedKey(input.GetAxis(platform::Axis::DpadX), dpadX_,
                                         KeyCode::LeftArrow, KeyCode::RightArrow),
                               PushedKey(input.GetAxis(platform::Axis::DpadY), dpadY_,
                                         KeyCode::UpArrow, KeyCode::DownArrow)}) {
    if (pushed == KeyCode::None) continue;
    TakeKey({.key = pushed});
    pointing_ = false;
  }
  // Turning the wheel up gives a positive value and goes back in the text: 0.1 scrolls 3 lines
  // towards the start.
  Scroll(ToInt(std::round(-input.Wheel() * LINES_PER_WHEEL_UNIT)));
  TakePointer(Pointer::Of(input, layout_.screenHeight));
}

void Prompt::TakeKey(const Keystroke& keystroke) {
  // The field is index -1, so counting from `first` makes it one more control: with two buttons
  // there are 3, from -1 to 1.
  const int first = field_ ? FIELD : 0;
  const int controls = ButtonCount() - first;
  switch (keystroke.key) {
    case KeyCode::Escape: return Cancel();
    case KeyCode::Return:
    case KeyCode::KeypadEnter: return Press(std::max(focus_, 0));
    case KeyCode::UpArrow: return TakeVerticalKey(-1);
    case KeyCode::DownArrow: return TakeVerticalKey(1);
    case KeyCode::Tab:
      // Tab wraps round, and with Shift it adds controls - 1, which is one step back. With a field
      // and two buttons, Tab from button 1 gives -1 + Mod(3, 3) = -1, the field.
      focus_ = first + Mod(focus_ - first + (keystroke.shift ? controls - 1 : 1), controls);
      return;
    default: break;
  }
  // From here on the field gets the key, so Space, Backspace and the side arrows edit text instead
  // of working the buttons.
  if (focus_ == FIELD) return field_->Take(keystroke);
  switch (keystroke.key) {
    case KeyCode::Space: return Press(focus_);
    case KeyCode::Backspace:
      // With a field in the box, Backspace on a button does nothing, so that someone still
      // deleting text does not lose the prompt.
      if (!field_) Cancel();
      return;
    case KeyCode::LeftArrow: focus_ = std::max(focus_ - 1, 0); return;
    case KeyCode::RightArrow: focus_ = std::min(focus_ + 1, ButtonCount() - 1); return;
    case KeyCode::PageUp: return Scroll(-layout_.visibleLines);
    case KeyCode::PageDown: return Scroll(layout_.visibleLines);
    default: return;
  }
}

void Prompt::TakeVerticalKey(int direction) {
  const int columns = ButtonColumns(layout_.body.width);
  // Down from the field gives 0, the first button; up gives -2, which falls through and leaves the
  // focus on the field. From a button the step is a whole row.
  const int next = focus_ == FIELD ? std::min(direction - 1, 0) : focus_ + direction * columns;
  if (next >= 0 && next < ButtonCount()) {
    focus_ = next;
  } else if (field_ && direction < 0) {
    focus_ = FIELD;
  } else {
    // Where no button lies that way, the key scrolls the message by a line instead.
    Scroll(direction);
  }
}

void Prompt::TakePointer(const Pointer& pointer) {
  // A mouse that rests where the box opens points at nothing: the focus alone shows which button
  // Return presses. Once it moves or presses, the button under it is lit and takes the focus, so
  // that the mouse and the keys never point at two buttons; a key takes the light back.
  const bool moved = restingAt_ && *restingAt_ != std::pair{pointer.x, pointer.y};
  if (!restingAt_ || moved) restingAt_ = std::pair{pointer.x, pointer.y};
  if (moved || pointer.pressed) pointing_ = true;
  const int before = hovered_;
  hovered_ = pointing_ ? ControlAt(pointer.x, pointer.y) : NOTHING;
  // Only a change of hover moves the focus, so a still mouse does not undo it. With a field,
  // hovering does not take the focus, or a passing mouse would interrupt typing; a press does.
  if (hovered_ >= 0 && hovered_ != before && !field_) focus_ = hovered_;
  if (pointer.pressed) {
    pressed_ = hovered_;
    if (hovered_ != NOTHING) focus_ = hovered_;
  }
  // The first frame of a press sets the caret, and later frames drag the selection from there.
  if (pressed_ == FIELD && pointer.held) field_->PlaceCaret(pointer.x, !pointer.pressed);
  // A button answers only if the release comes over the button that was pressed. This must come
  // before pressed_ is reset, since a release is no longer held.
  if (pointer.released && pressed_ >= 0 && pressed_ == hovered_) Press(pressed_);
  if (!pointer.held) pressed_ = NOTHING;
}

void Prompt::Scroll(int lines) {
  // Never negative, because visibleLines is at most the number of lines; the clamp depends on
  // that.
  const int last = static_cast<int>(layout_.lines.size()) - layout_.visibleLines;
  firstLine_ = std::clamp(firstLine_ + lines, 0, last);
}

// ---- Drawing

void Prompt::Draw(Painter& painter) {
  // The window may have changed size since the last Update, or there may have been none yet.
  FitToScreen();
  painter.Fill(painter.Screen(), palette::VEIL);
  DrawFrame(painter);
  if (field_) {
    DrawField(painter);
  } else {
    DrawMessage(painter);
  }
  for (int i = 0; i < ButtonCount(); i++) DrawButton(painter, i);
}

void Prompt::DrawFrame(Painter& painter) const {
  const int unit = layout_.unit;
  const Area& box = layout_.box;
  const Area& title = layout_.title;
  painter.FillRounded(box.Moved(2 * unit, 3 * unit), unit, palette::SHADOW);
  painter.FillRounded(box, unit, palette::INK);
  // Each layer covers the middle of the one before, leaving a rim one unit wide in ink, gold and
  // dark gold around the paper.
  painter.FillRounded(box.Inset(unit), unit, palette::GOLD);
  painter.Fill(box.Inset((BORDER - 1) * unit), palette::GOLD_SHADE);
  painter.Fill(box.Inset(BORDER * unit), palette::PAPER);
  painter.Fill(title, content_.alarming ? palette::RED : palette::BLUE);
  painter.Fill(title.Top(unit), palette::GLEAM);
  painter.Fill({title.x, title.Bottom(), title.width, unit}, palette::GOLD_SHADE);
  painter.Fill({title.x, title.Bottom() + unit, title.width, unit}, palette::PAPER_SHADE);

  Area line = title.Moved(0, TITLE_PADDING * unit).Top(LINE_HEIGHT * unit);
  for (const String& text : layout_.titleLines) {
    painter.CenteredText(text, line, TITLE_SIZE * unit, palette::LIGHT_TEXT);
    line.y += line.height;
  }
}

void Prompt::DrawMessage(Painter& painter) const {
  const int unit = layout_.unit;
  const Area& body = layout_.body;
  const int count = static_cast<int>(layout_.lines.size());
  // A sentence or two looks best in the middle; a long report reads better from the left.
  const bool centred = count <= 3;
  for (int row = 0; row < layout_.visibleLines; row++) {
    const String& text = layout_.lines.at(static_cast<size_t>(firstLine_ + row));
    const Area line = body.Moved(0, row * LINE_HEIGHT * unit).Top(LINE_HEIGHT * unit);
    if (centred) {
      painter.CenteredText(text, line, TEXT_SIZE * unit, palette::INK);
    } else {
      painter.Text(text, line.x, line.y + 2 * unit, TEXT_SIZE * unit, palette::INK);
    }
  }
  if (layout_.visibleLines == count) return;
  const Area track{body.Right() + 4 * unit, body.y, 3 * unit, body.height};
  painter.Fill(track, palette::PAPER_SHADE);
  painter.Fill(track.Moved(0, Div(body.height * firstLine_, count))
                   .Top(std::max(Div(body.height * layout_.visibleLines, count), unit)),
               palette::BLUE);
}

void Prompt::DrawField(Painter& painter) {
  const int unit = layout_.unit;
  const Area& body = layout_.body;
  const bool focused = focus_ == FIELD;
  painter.Fill(body, focused ? palette::BLUE : palette::INK);
  painter.Fill(body.Inset(unit), palette::WHITE);
  painter.Fill(body.Inset(unit).Top(unit), palette::PAPER_SHADE);
  // The inset keeps text and caret clear of the frame, since the field clips to this area.
  field_->Draw(painter, {body.x + 5 * unit, body.y, body.width - 10 * unit, body.height},
               {FIELD_TEXT_SIZE * unit, palette::INK, palette::SELECTION, palette::BLUE}, focused);
}

void Prompt::DrawButton(Painter& painter, int index) const {
  const int unit = layout_.unit;
  // While the field has the focus, the button that Return would press is lit.
  const bool lit = index == std::max(focus_, 0);
  // Dragging off a pressed button lets it rise again, which shows that a release there will not
  // answer.
  const int sunk = pressed_ == index && hovered_ == index ? unit : 0;
  Area key = layout_.buttons.at(static_cast<size_t>(index)).Moved(0, sunk);
  key.height -= sunk;
  Area face = key.Inset(unit);
  // The face stays 16 units high and only moves: at rest it leaves 2 units of edge below it,
  // pressed 1, while the bottom of the key stays put.
  face.height -= 2 * unit - sunk;

  // Drawn first and one unit larger, so only its rim shows as a blue outline. It marks the real
  // focus, which a lit button lacks while the field is focused.
  if (index == focus_) painter.FillRounded(key.Inset(-unit), unit, palette::BLUE);
  painter.FillRounded(key, unit, palette::INK);
  painter.FillRounded(key.Inset(unit), unit, lit ? palette::GOLD_SHADE : palette::PAPER_SHADE);
  painter.FillRounded(face, unit, lit ? palette::GOLD : palette::WHITE);
  if (hovered_ == index) painter.FillRounded(face, unit, lit ? palette::GLEAM : palette::SELECTION);
  painter.CenteredText(content_.buttons.at(static_cast<size_t>(index)).label, face.Inset(2 * unit),
                       TEXT_SIZE * unit, palette::INK);
}

}  // namespace pivra::morla::host
