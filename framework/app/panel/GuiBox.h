#pragma once

#include <optional>
#include <vector>

#include "framework/app/host/TextField.h"
#include "framework/app/panel/Dialog.h"

namespace pivra::morla::ui {

// The root's in-engine dialog or text field: the plain box that stands in for the device's own
// with GUI_INPUTPANEL. Its keys come through the canvas. Each step answers with the result once
// the box is to close.
class GuiBox {
 public:
  // The controls of a text field's box; in a dialog the selection is a button's index.
  static constexpr int SELECT_FIELD = 0;
  static constexpr int SELECT_NEGATIVE = 1;
  static constexpr int SELECT_POSITIVE = 2;

  GuiBox(const String& title, const String& message, Dialog::Buttons buttons);
  GuiBox(const String& title, const String& text, const String& positive, const String& negative);

  String Text() const { return field_ ? field_->Text() : message_; }
  // The result of the back key.
  int BackResult() const;
  void SetScale(int scale) { inputScale_ = scale; }

  std::optional<int> TakeKeys();
  // Typing and the pointer, which are taken once a frame however many passes it has.
  std::optional<int> TakeEdits(int frame);
  void Draw();

 private:
  // A field's box counts its field as control 0, before the buttons.
  int FirstButton() const { return field_ ? SELECT_NEGATIVE : 0; }
  host::Area BoxArea() const;
  host::Area FieldArea() const;
  host::Area ButtonArea(int index) const;
  std::optional<int> TakeFieldKeys();
  void DrawTitle(host::Painter& painter) const;
  void DrawMessage(host::Painter& painter) const;

  String inputTitle_;
  String message_;
  std::optional<host::TextField> field_;
  Dialog::Buttons buttons_;
  int guiSelect_ = 0;
  int inputScale_ = 1;
  int pressed_ = -1;
  int lastFrame_;
};

}  // namespace pivra::morla::ui
