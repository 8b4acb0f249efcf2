#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Graphics;
}
namespace quilmar::game {
class MatchManager;
class PoolManager;
class UserData;
}  // namespace quilmar::game

namespace quilmar::form {

// The match screen.
class MatchForm final : public MyFormBase {
 public:
  MatchForm();
  String GetTypeName() const override { return "Match"; }
  // Takes the singletons the screen works with, once at boot.
  static void Setting();

  static inline Ptr<game::UserData> udat_;
  static inline Ptr<game::PoolManager> poolManager_;
  static inline Ptr<game::MatchManager> matchManager_;

  // Left and top margin of the ring view inside the game view, its size, and the ring area at
  // the current zoom.
  static constexpr int VIEW_X = 0;
  static constexpr int VIEW_Y = 0;
  static inline int VIEW_W = 240;
  static inline int VIEW_H = 240;
  static inline int GAME_VIEW_W = 0;
  static inline int GAME_VIEW_H = 0;
  // The ring view's zoom in percent, and its largest value.
  static int Get_scale() {
    NotBuilt("MatchForm::Get_scale");
    return 100;
  }
  static void Set_scale(int /*scale*/) { NotBuilt("MatchForm::Set_scale"); }
  static int Get_scaleMax() {
    NotBuilt("MatchForm::Get_scaleMax");
    return 200;
  }

  // The normal view.
  static constexpr int STATE_MAIN = 0;
  // The ring frozen behind the after-match windows.
  static constexpr int STATE_BACK = 2;
  // The entrance's animation marks; the side's voltage comes at the first.
  static constexpr FixedArray<int, 2> ENTERINFO_ANIME{10, 60};
  static constexpr int ENTERINFO_ANIME_ID_0_WAIT = 0;
  void ChangeState(int /*state*/) { NotBuilt("MatchForm::ChangeState"); }
  // Whether the player's bottom button is shown now; writes how long the situation has lasted.
  static bool Is_buttonSituation(int /*btmButtonId*/) {
    NotBuilt("MatchForm::Is_buttonSituation");
    return false;
  }

  // Asks the match screen to render its static layer again now and in each of the next `frames`
  // dynamic renders; the ring's render target takes the request when it draws.
  static void Set_allDraw(int frames) {
    isUpdateStaticRender = true;
    updateStaticRenderNum = frames;
  }
  static inline bool isUpdateStaticRender = false;
  static inline int updateStaticRenderNum = 0;
  // One large bottom button of the match screen.
  static void Draw_btmButtonL(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                              int /*buttonIndex*/) {
    NotBuilt("MatchForm::Draw_btmButtonL");
  }
};

}  // namespace quilmar::form
