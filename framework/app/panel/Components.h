// The controls of a FepPanel. They only carry texts and settings to the device's input panel, so
// their sizes are fixed and their positions ignored.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::panel {

class Component {
 public:
  virtual ~Component() = default;

  int GetHeight() const { return 12; }
  void SetLocation(int /*x*/, int /*y*/) {}
};

// The prompt, translated.
class Label : public Component {
 public:
  Label() = default;
  explicit Label(const String& text);

  int GetWidth() const { return 240; }
  void SetText(const String& /*text*/) {}

  String text_ = "";
};

class TextBox : public Component {
 public:
  static constexpr int DISPLAY_ANY = 0;
  static constexpr int DISPLAY_PASSWORD = 0;
  static constexpr int NUMBER = 0;
  static constexpr int ALPHA = 1;
  static constexpr int KANA = 2;

  // Drops the text's end marks. The input mode starts as KANA whatever `mode` says.
  TextBox(const String& text, int columns, int rows, int mode);

  int GetWidth() const { return 240; }
  void SetInputMode(int mode) { mode_ = mode; }
  void SetMaxLength(int length) { maxLength_ = length; }
  String GetText() const { return text_; }

  String text_;
  int columns_;
  int mode_ = KANA;
  int maxLength_ = 0;
};

// The label is translated as a text and then as a soft-key label.
class Button : public Component {
 public:
  explicit Button(const String& text);

  int GetWidth() const { return 60; }
  void SetEnabled(bool /*enable*/) {}

  String label_;
};

}  // namespace pivra::morla::panel
