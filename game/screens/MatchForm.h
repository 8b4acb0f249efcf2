#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::form {

// The match screen.
class MatchForm final : public MyFormBase {
 public:
  MatchForm();
  String GetTypeName() const override { return "Match"; }

  // Asks the match screen to redraw everything for that many frames.
  static void Set_allDraw(int /*frames*/) { NotBuilt("MatchForm::Set_allDraw"); }
  // One large bottom button of the match screen.
  static void Draw_btmButtonL(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                              int /*buttonIndex*/) {
    NotBuilt("MatchForm::Draw_btmButtonL");
  }
};

}  // namespace quilmar::form
