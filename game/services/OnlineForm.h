#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::system::form {

// What the town's Online entry opens: a list of the online pages, each opened over it. Up and
// down move the cursor, select opens, and "戻る" closes; a tap opens a row.
class OnlineForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_ONLINE = 915;
  static constexpr int CHOICE_FRIENDS = 0, CHOICE_NEWS = 1, CHOICE_RANKING = 2, CHOICE_ACCOUNT = 3,
                       CHOICE_DELETE = 4, CHOICES = 5;
  static constexpr int TOUCH_ROW = 0x20000;
  // What the account service is told when the player deletes the account.
  static inline const String DELETE_OPERATION = "delete";

  OnlineForm() : MyFormBase(FORMID_ONLINE) {}
  String GetTypeName() const override { return "OnlineForm"; }
  String ToString() const override { return "OnlineForm:" + String::Of(select_); }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Opens the page of a row.
  void Open(int choice);

  int select_ = CHOICE_FRIENDS;
};

}  // namespace quilmar::system::form
