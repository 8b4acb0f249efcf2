#pragma once

#include <string>

#include "framework/app/host/Painter.h"

namespace platform {
struct Keystroke;
}

namespace pivra::morla::host {

// One line of text being edited: caret, selection, clipboard and the input method's composition.
// It never holds a tab or any other control character, and never half a surrogate pair.
class TextField {
 public:
  struct Style {
    int size;
    uint32_t text, selection, caret;
  };

  // Far above any limit of the game's, whose own check can tell the player why a text is too long.
  static constexpr size_t CAPACITY = 256;

  // The text starts selected, so that typing replaces it. Above 0, `maxLength` limits what can be
  // typed, counting a wide character as two; the text offered is shown whole even when longer.
  explicit TextField(const String& text, bool digitsOnly = false, int maxLength = 0);

  String Text() const { return String(text_); }
  void SetText(const String& text);
  // Keys that do not edit are ignored.
  void Take(const platform::Keystroke& keystroke);
  void SetComposition(const String& composition) { composition_ = composition.Units(); }
  // To the character nearest to a screen position, as the field was last drawn.
  void PlaceCaret(int x, bool extendSelection);

  // With the focus it also switches the input method on; its owner switches that off again.
  void Draw(Painter& painter, const Area& area, const Style& style, bool focused);

 private:
  size_t Before(size_t position) const;
  size_t After(size_t position) const;
  size_t SelectionStart() const { return std::min(caret_, anchor_); }
  size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  void MoveCaret(size_t position, bool extendSelection);
  void Insert(const String& text);
  // The selection or, without one, what lies between the caret and the position.
  void Erase(size_t position);
  void TakeShortcut(const platform::Keystroke& keystroke);

  std::u16string text_;
  std::u16string composition_;
  bool digitsOnly_;
  int maxLength_;
  size_t caret_ = 0;
  size_t anchor_ = 0;  // the other end of the selection
  int64_t lastMoveMillis_ = 0;
  // As last drawn.
  int size_ = 1;
  int origin_ = 0;
  int scroll_ = 0;
};

}  // namespace pivra::morla::host
