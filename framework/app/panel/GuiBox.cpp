/*
 * Draws a modal box over the screen and turns keys and pointer input into an answer. The box holds
 * either a message with any set of buttons or an input field with two; whether field_ is set
 * decides the layout, the key handling and the meaning of back. TakeKeys and TakeEdits return a
 * result once the player has chosen and nothing until then. Both share guiSelect_, and drawing and
 * hit tests use the same area methods, so what is drawn is what can be clicked.
 */
#include "framework/app/panel/GuiBox.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Pointer.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "platform/Machine.h"
#include "platform/Window.h"

namespace pivra::morla::ui {

using host::Area;
using host::Painter;

namespace {

// Lengths and font sizes at scale 1.
constexpr int LABEL_H = 45;
constexpr int BUTTON_W = 80;
constexpr int BUTTON_MAX_W = 120;
constexpr int BUTTON_H = 32;
constexpr int INPUTFIELD_W = 200;
constexpr int INPUTFIELD_H = 26;
constexpr int OFFSET = 12;
constexpr int OFFSET_FRAME = 4;
constexpr int BOX_W = 240;
constexpr int BOX_H = 127;
constexpr int MESSAGE_BOX_H = 160;
constexpr int FONT_SIZE = 20;
constexpr int TWO_LINE_TITLE_SIZE = 15;
constexpr int MESSAGE_SIZE = 12;

constexpr uint32_t VEIL = 0x80000000;
constexpr uint32_t FILL = 0xFF1A1A1F;
constexpr uint32_t CONTROL = 0xFF33333D;
constexpr uint32_t DIM = 0xFFB3B3B3;
constexpr uint32_t BRIGHT = 0xFFFFFFFF;
constexpr uint32_t SELECTION = 0xFF3A5C9C;

constexpr int RESULT_OK = Dialog::BUTTON_OK;
constexpr int RESULT_CANCEL = Dialog::BUTTON_CANCEL;

platform::Window& Window() { return platform::Machine::Current().window(); }

bool Pulse(int key) { return Canvas::GetInstance()->CheckKeyPulse(key); }

bool BackPulse() {
  return Pulse(common::cfg::Config::USE_FORMEDITOR ? Canvas::KEY_BACK : Canvas::KEY_B_BACK);
}

}  // namespace

// Starting lastFrame_ at the present frame makes TakeEdits ignore input from the frame that opened
// the box, when it is given the same count.
GuiBox::GuiBox(const String& title, const String& message, Dialog::Buttons buttons)
    : inputTitle_(title.OrEmpty().Replace("<br>", "\n")),
      message_(message),
      buttons_(std::move(buttons)),
      lastFrame_(IApplication::TotalFrames()) {}

// The negative button comes first and so stands on the left. Setting field_ afterwards turns the
// box into the input layout.
GuiBox::GuiBox(const String& title, const String& text, const String& positive,
               const String& negative)
    : GuiBox(title, nullptr, {{negative, positive}, {RESULT_CANCEL, RESULT_OK}}) {
  field_.emplace(text);
}

// Backing out of an input cancels it, while a message box answers with whichever button is
// selected, just as the select key does.
int GuiBox::BackResult() const { return field_ ? RESULT_CANCEL : buttons_.results[guiSelect_]; }

std::optional<int> GuiBox::TakeKeys() {
  if (field_) return TakeFieldKeys();
  if (Pulse(Canvas::KEY_RIGHT)) {
    // The selection stops at either end and does not wrap round.
    guiSelect_ = std::min(guiSelect_ + 1, buttons_.results.Length() - 1);
  } else if (Pulse(Canvas::KEY_LEFT)) {
    guiSelect_ = std::max(guiSelect_ - 1, 0);
  } else if (Pulse(Canvas::KEY_SELECT) || BackPulse()) {
    return BackResult();
  }
  return std::nullopt;
}

std::optional<int> GuiBox::TakeFieldKeys() {
  // While the input method is composing, keys belong to it; otherwise confirming a conversion
  // could also close the box.
  if (IApplication::ImeComposition) return std::nullopt;
  if (Pulse(Canvas::KEY_UP)) {
    guiSelect_ = SELECT_FIELD;
  } else if (Pulse(Canvas::KEY_DOWN)) {
    guiSelect_ = SELECT_NEGATIVE;
  } else if (Pulse(Canvas::KEY_RIGHT)) {
    // Left and right move between the buttons only, and leave the selection alone while the field
    // has it.
    if (guiSelect_ != SELECT_FIELD) guiSelect_ = SELECT_POSITIVE;
  } else if (Pulse(Canvas::KEY_LEFT)) {
    if (guiSelect_ != SELECT_FIELD) guiSelect_ = SELECT_NEGATIVE;
  } else if (Pulse(Canvas::KEY_SELECT)) {
    // Confirming from the field counts as OK; only the negative button cancels.
    return guiSelect_ == SELECT_NEGATIVE ? RESULT_CANCEL : RESULT_OK;
  } else if (BackPulse()) {
    return RESULT_CANCEL;
  }
  return std::nullopt;
}

std::optional<int> GuiBox::TakeEdits(int frame) {
  // Handles each frame once. A second call in the same frame would otherwise apply the same
  // keystrokes twice.
  if (std::exchange(lastFrame_, frame) == frame) return std::nullopt;
  const platform::Input& input = platform::Machine::Current().input();
  const host::Pointer pointer = host::Pointer::Of(input, Window().Height());
  if (field_ && pointer.pressed && FieldArea().Contains(pointer.x, pointer.y)) {
    guiSelect_ = SELECT_FIELD;
    field_->PlaceCaret(pointer.x, false);
  }
  // Checked after the pointer, so typing in the very frame that clicks the field already reaches
  // it.
  if (field_ && guiSelect_ == SELECT_FIELD) {
    for (const platform::Keystroke& keystroke : input.Keystrokes()) field_->Take(keystroke);
    field_->SetComposition(input.Composition());
  }
  for (int i = 0; i < buttons_.results.Length(); i++) {
    if (!ButtonArea(i).Contains(pointer.x, pointer.y)) continue;
    if (pointer.pressed) pressed_ = i;
    // Answers only when the press began on this button too, so sliding off before release
    // withdraws the click.
    if (pointer.released && pressed_ == i) {
      guiSelect_ = FirstButton() + i;
      return buttons_.results[i];
    }
  }
  // Has to follow the loop, which still needs the pressed button in the frame of the release.
  if (!pointer.held) pressed_ = -1;
  return std::nullopt;
}

Area GuiBox::BoxArea() const {
  // At scale 1 an input box is 240 by 127 and a message box 244 by 160, both centred in the
  // window.
  const int width = (field_ ? BOX_W : BOX_W + OFFSET_FRAME) * inputScale_;
  const int height = (field_ ? BOX_H : MESSAGE_BOX_H) * inputScale_;
  return {(Window().Width() - width) / 2, (Window().Height() - height) / 2, width, height};
}

Area GuiBox::FieldArea() const {
  const int s = inputScale_;
  const Area box = BoxArea();
  return {box.x + (box.width - INPUTFIELD_W * s) / 2, box.y + (LABEL_H + OFFSET) * s,
          INPUTFIELD_W * s, INPUTFIELD_H * s};
}

Area GuiBox::ButtonArea(int index) const {
  const int s = inputScale_;
  const Area box = BoxArea();
  const int count = buttons_.results.Length();
  // Buttons shrink when the row is too narrow: in the 244 wide message box three keep their 80,
  // but four get 61 each. The row is centred, so three leave 2 free on either side. At least one
  // button is needed for the division.
  const int pitch = std::min((field_ ? BUTTON_MAX_W : BUTTON_W) * s, Div(box.width, count));
  const Area cell{box.x + (box.width - count * pitch) / 2 + index * pitch,
                  box.Bottom() - (OFFSET_FRAME + BUTTON_H) * s, pitch, BUTTON_H * s};
  return cell.Inset(2 * s);
}

void GuiBox::Draw() {
  const int s = inputScale_;
  const Area box = BoxArea();
  Painter painter;
  painter.Fill(painter.Screen(), VEIL);
  // Painted before the box and one unit larger on each side, so its rim stays visible as a border.
  painter.Fill(box.Inset(-s), DIM);
  painter.Fill(box, FILL);
  DrawTitle(painter);
  if (field_) {
    painter.Fill(FieldArea(), CONTROL);
    field_->Draw(painter, FieldArea().Inset(2 * s), {FONT_SIZE * s, BRIGHT, SELECTION, BRIGHT},
                 guiSelect_ == SELECT_FIELD);
  } else {
    painter.Fill({box.x, box.y + LABEL_H * s, box.width, s}, DIM);
    DrawMessage(painter);
  }
  for (int i = 0; i < buttons_.results.Length(); i++) {
    // With a field, guiSelect_ can also stand for the field, so buttons are numbered from
    // FirstButton().
    const bool selected = guiSelect_ == FirstButton() + i;
    painter.Fill(ButtonArea(i), selected ? SELECTION : CONTROL);
    painter.CenteredText(buttons_.texts[i], ButtonArea(i), FONT_SIZE * s, selected ? BRIGHT : DIM);
  }
}

void GuiBox::DrawTitle(Painter& painter) const {
  const Array<String> lines = inputTitle_.Split(u'\n');
  const int size = (lines.Length() > 1 ? TWO_LINE_TITLE_SIZE : FONT_SIZE) * inputScale_;
  // Splits the title strip evenly: two lines get 22 each at scale 1, one line the whole 45.
  Area line = BoxArea().Top(Div(LABEL_H * inputScale_, lines.Length()));
  for (const String& text : lines) {
    painter.CenteredText(text, line, size, BRIGHT);
    line.y += line.height;
  }
}

void GuiBox::DrawMessage(Painter& painter) const {
  const int size = MESSAGE_SIZE * inputScale_;
  Area view = FieldArea().Moved(0, -(OFFSET - 5) * inputScale_);
  view.height = ButtonArea(0).y - OFFSET_FRAME * inputScale_ - view.y;
  painter.Clip(view);
  int y = view.y;
  for (const String& line : Painter::Wrap(message_, size, view.width)) {
    painter.Text(line, view.x, y, size, BRIGHT);
    y += size * 5 / 4;
  }
  // Lifts the clip again, or the buttons drawn next would be cut off.
  painter.Clip(painter.Screen());
}

}  // namespace pivra::morla::ui
