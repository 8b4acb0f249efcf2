#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::form {

// The town screen.
class GameForm final : public MyFormBase {
 public:
  // The vertical offset of the view.
  static constexpr int VIEW_Y = 0;
  // The town screen's build mode.
  static constexpr int STATE_BUILD = 1;

  GameForm();
  String GetTypeName() const override { return "Game"; }

  // Renders the town's static layer again for that many frames.
  static void Set_allDraw(int /*frames*/) { NotBuilt("GameForm::Set_allDraw"); }
  void SetScale(int percent);
  bool finish_init_ = false;

  // The town clock's hour as shown.
  static int GetTimeDayDispHour() {
    NotBuilt("GameForm::GetTimeDayDispHour");
    return 0;
  }

  // Town zoom in percent.
  int scale = 100;
  // What the top bar last showed; -1 forces a rebuild.
  int offYear_ = -1, offMonth_ = -1, offHour_ = -1, offSeason_ = -1;
  int64_t offMoney_ = -1;
  int state_ = 0;
};

}  // namespace quilmar::form
