#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::system::form {

// The link between this installation and the player's web account: the account's object id,
// kept as a preference, and the installation's key that the account server knows it by.
class LoginForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_LOGIN = 911;
  static constexpr const char* PREF_USR_OBJ_ID = "USR_OBJ_ID";
  static constexpr const char* PREF_KEY = "KEY";

  explicit LoginForm(int type);
  String GetTypeName() const override { return "LoginForm"; }
  String ToString() const override { return "LoginForm"; }

  // The linked account's object id; empty when not linked. Any thread.
  static String GetUsrObjId();
  static bool IsLogined() { return !GetUsrObjId().IsEmpty(); }
  // The installation's key, made and saved before its first use.
  static String GetKey();
  // Replaces the key with a new one, saved at once.
  static void SetKey();

  // Unlinks the installation: the stored id and the account's cached one.
  void ResetUsrObjId();

  static inline int64_t touchBegin = 0;
  static inline bool flgLogin = false;
  static inline String msg = "";
};

}  // namespace quilmar::system::form
