#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// A sub-screen: one class for every window over the main screens, chosen by its type.
class SubForm : public MyFormBase {
 public:
  using Graphics = pivra::morla::ui::Graphics;

  static constexpr int FORMID_SUB = 4;
  static constexpr int TYPE_TALK = 0;
  static constexpr int TYPE_DIALOG = 1;
  static constexpr int TYPE_SAVE = 11;
  static constexpr int TYPE_NEWGAME = 27;
  static constexpr int TYPE_PRIMATCH_EDIT = 44;
  static constexpr int TYPE_CHARA_INFO_S3_TYPELEARN = 70;
  static constexpr int TYPE_CHARA_INFO_DIRECT = 76;
  static constexpr int TYPE_SHOPPING_TOP = 88;
  static constexpr int TYPE_MAGICPOT2_TOP = 102;

  explicit SubForm(int type) : MyFormBase(FORMID_SUB), type_(type) {}

  // A dialog with the text and the tab-separated button labels; it closes itself when answered.
  static Ref<SubForm> Make_dialog(const String& /*text*/, const String& /*buttons*/,
                                  int /*defaultSelect*/) {
    NotBuilt("SubForm::Make_dialog");
    return nullptr;
  }

  // Text helpers
  static int Get_strLen(Graphics& /*g*/, const String& /*text*/, int /*size*/) {
    NotBuilt("SubForm::Get_strLen");
    return 0;
  }
  static int Get_strFitLen_fontSize(Graphics& /*g*/, const String& /*text*/, int initFontSize,
                                    int /*termLen*/, int /*minFontSize*/) {
    NotBuilt("SubForm::Get_strFitLen_fontSize");
    return initFontSize;
  }
  static void DrawString_colorAndFontSize(Graphics& /*g*/, const String& /*text*/, int /*x*/,
                                          int /*y*/, int /*color*/, int /*fontSize*/,
                                          int /*anchor*/) {
    NotBuilt("SubForm::DrawString_colorAndFontSize");
  }
  static int DrawString_colorAndFontSizeLimit(Graphics& /*g*/, const String& /*text*/, int /*x*/,
                                              int /*y*/, int /*color*/, int initFontSize,
                                              int /*anchor*/, int /*limitLen*/,
                                              int /*limitFontSize*/) {
    NotBuilt("SubForm::DrawString_colorAndFontSizeLimit");
    return initFontSize;
  }

  bool IsMenu() {
    NotBuilt("SubForm::IsMenu");
    return false;
  }

  int type_ = 0;
  int result_ = 0;
  int64_t touchInvalidTime_ = 0;  // ms time before which touches are ignored
  Array<int> humanCharaIndex_;    // the persons shown
  int wait_ = 0;                  // frames to wait before input
};

}  // namespace quilmar::form
