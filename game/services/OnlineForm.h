#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::system::form {

// What the town's Online entry opens: a choice of the online pages, each opened in its place.
class OnlineForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_ONLINE = 915;
  static constexpr int CHOICE_FRIENDS = 0, CHOICE_NEWS = 1, CHOICE_RANKING = 2, CHOICE_ACCOUNT = 3,
                       CHOICE_DELETE = 4;
  // What the account service is told when the player deletes the account.
  static inline const String DELETE_OPERATION = "delete";

  OnlineForm() : MyFormBase(FORMID_ONLINE) {}
  String GetTypeName() const override { return "OnlineForm"; }
  String ToString() const override { return "OnlineForm"; }
  bool Init() override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }
};

}  // namespace quilmar::system::form
