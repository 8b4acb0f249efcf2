#pragma once

#include "framework/app/form/LibraryFormBase.h"

namespace pivra::morla::ui {
class Image;
}

namespace pivra::morla::form {

class DialogForm;

// A developer's menu for trying out the platform's leaderboards and achievements.
class SocialForm : public LibraryFormBase {
 public:
  static constexpr int FADE_MAX = 8;
  static constexpr const char* SOFTLABEL_CANCEL = "ｷｬﾝｾﾙ";
  static constexpr const char* TITLE_SOCIAL_MENU = "Game Center";

  enum State { STATE_MAINSELECT, STATE_LEADERBOARD, STATE_ACHIEVEMENT, STATE_LEADERBOARD_RECV };
  enum Menu {
    MENU_SHOW_SCORES,
    MENU_LOAD_SCORE,
    MENU_SEND_SCORE,
    MENU_SHOW_ACHIEVEMENTS,
    MENU_LOG_ACHIEVEMENTS,
    MENU_UNLOCK_ACHIEVEMENT,
    MENU_RESET_ACHIEVEMENT,
    MENU_MAX,
  };

  SocialForm();

  String GetTypeName() const override { return "SocialForm"; }
  String ToString() const override { return String("SocialForm:") + state_; }
  bool Init() override;
  void Draw(ui::Graphics& g) override;
  bool Update() override;
  bool Finish() override;

  void ChangeState(State state);
  void SetState(State state) { ChangeState(state); }
  static bool IsLogin();
  static Ref<DialogForm> MakeInductionDialog();
  bool IsEnabledMenu(int index) const;
  // The key that an entry works on; absent when it has none.
  String GetMenuStringID(int index) const;
  // The body of the worker that waits for the ranking.
  void Run();

  // Centred on x, y; larger and lighter with the focus.
  static void DrawButtonImage(ui::Graphics& g, Ptr<ui::Image> image, int x, int y, int w, int h,
                              bool focus);

 private:
  static constexpr FixedArray<const char*, MENU_MAX> menus_{
      "Show Scores",      "Load Scores",        "Send Score",       "Show Achievements",
      "Log Achievements", "Unlock Achievement", "Reset Achievement"};

  void UpdateMenu();
  void RunMenu();
  void SendRandomScore();
  void DrawMenu(ui::Graphics& g, int w, int h);
  void DrawMenuRow(ui::Graphics& g, int index, int x, int y);
  void DrawTable(ui::Graphics& g, int w, int h);

  int state_ = -1;
  Ref<DialogForm> dialogForm_;
  // How many of each the service had when the form was made.
  int leaderboards_;
  int achievements_;
  int selectLDB_ = 0;
  int selectACV_ = 0;
};

}  // namespace pivra::morla::form
