#pragma once

#include <cstdint>

#include "framework/app/form/FormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// A sub-screen: a window over the main screen, of one of many types.
class SubForm final : public pivra::morla::form::FormBase {
 public:
  static constexpr int TYPE_TALK = 0;
  static constexpr int TYPE_DIALOG = 1;

  explicit SubForm(int type);
  String GetTypeName() const override { return "SubForm"; }

  // A dialog with the text and the tab-separated button labels; it closes once answered.
  static Ref<SubForm> Make_dialog(const String& text, const String& buttons, int defaultSelect);
  bool IsMenu();
  static void DrawString_colorAndFontSize(pivra::morla::ui::Graphics& g, const String& text, int x,
                                          int y, int color, int fontSize, int anchor);

  int type_;
  int64_t touchInvalidTime_ = 0;
  Array<int> humanCharaIndex_;
  int wait_ = 0;
  int result_ = 0;
};

}  // namespace quilmar::form
