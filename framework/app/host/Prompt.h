#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/app/host/TextField.h"

namespace platform {
class Input;
}

namespace pivra::morla::host {

struct Pointer;

// A question in a box over the game: a title, then a message or a text field, then buttons. It is
// answered by mouse, finger, keyboard or controller, or by a script. Overlay shows it.
class Prompt {
 public:
  struct Button {
    String label;
    int result;
  };

  struct Content {
    String title;
    String message;
    // At least one. With a text field the first confirms the text.
    std::vector<Button> buttons;
    // The answer of Escape, and of a program that is told to end.
    int cancelResult = 0;
    int firstFocus = 0;
    // An error: shown in a warning colour.
    bool alarming = false;
    // What the text field starts with; absent for a box without one.
    String text;
    bool digitsOnly = false;
    // For the text: see TextField.
    int maxLength = 0;
  };

  explicit Prompt(Content content);

  const Content& GetContent() const { return content_; }
  bool HasField() const { return field_.has_value(); }
  bool IsAnswered() const { return result_.has_value(); }
  int Result() const { return result_.value_or(content_.cancelResult); }
  String Text() const { return field_ ? field_->Text() : nullptr; }

  // The first answer stands.
  void Answer(int result) { result_ = result_.value_or(result); }
  void Cancel() { Answer(content_.cancelResult); }
  // As if typed over the text and confirmed; absent cancels.
  void AnswerWithText(const String& text);

  void Update(const platform::Input& input);
  void Draw(Painter& painter);

 private:
  static constexpr int FIELD = -1;
  static constexpr int NOTHING = -2;

  struct Layout {
    int screenWidth = 0, screenHeight = 0;
    int unit = 1;  // screen pixels to one of the box's own
    Area box, title, body;
    std::vector<String> titleLines, lines;
    int visibleLines = 0;
    std::vector<Area> buttons;
  };

  int ButtonCount() const { return static_cast<int>(content_.buttons.size()); }
  void Press(int button) { Answer(content_.buttons.at(static_cast<size_t>(button)).result); }
  void FitToScreen();
  int ButtonColumns(int width) const;
  void PlaceButtons(int columns);
  int ControlAt(int x, int y) const;
  void TakeKey(const platform::Keystroke& keystroke);
  void TakeVerticalKey(int direction);
  void TakePointer(const Pointer& pointer);
  void Scroll(int lines);
  void DrawFrame(Painter& painter) const;
  void DrawMessage(Painter& painter) const;
  void DrawField(Painter& painter);
  void DrawButton(Painter& painter, int index) const;

  Content content_;
  std::optional<TextField> field_;
  std::optional<int> result_;
  Layout layout_;
  // Each is a button's index, FIELD or NOTHING.
  int focus_;
  int hovered_ = NOTHING;
  // Where the pointer was last seen, and whether it has moved or pressed since the box opened or
  // a key was last pressed: only then does it light the button under it.
  std::optional<std::pair<int, int>> restingAt_;
  bool pointing_ = false;
  int pressed_ = NOTHING;
  int firstLine_ = 0;
  bool composing_ = false;
  int dpadX_ = 0, dpadY_ = 0;
};

}  // namespace pivra::morla::host
