#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::surface {
class TouchEvent;
}
namespace pivra::morla::ui {
class IApplication;
class Routine;
}  // namespace pivra::morla::ui

namespace quilmar::system::form {

// The link between this installation and the player's web account: the account's object id,
// kept as a preference, and the installation's key that the account server knows it by.
class LoginForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_LOGIN = 911;
  static constexpr const char* PREF_USR_OBJ_ID = "USR_OBJ_ID";
  static constexpr const char* PREF_KEY = "KEY";
  // Kinds of the encipher request.
  static inline const String ENC_KEY_0 = "0", ENC_KEY_1 = "1", ENC_KEY_2 = "2", ENC_KEY_3 = "3",
                             ENC_KEY_4 = "4";
  static inline const String ENC_PID_ERR_01 = "E101", ENC_PID_ERR_02 = "E102",
                             ENC_USRID_ERR_01 = "E111", ENC_FRIID_ERR_01 = "E121",
                             ENC_FRIID_ERR_02 = "E122";
  // The account button's touch region, and how long it is held to unlink.
  static constexpr int BUTTON_KIND = 3, BUTTON_VALUE = 1;
  static constexpr int64_t UNLINK_HOLD_MS = 5'000;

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
  // What a hold of the account button does: unlinks, then opens the login page.
  static void UnlinkByHold();
  static bool isOpenLoginPage() { return flgLogin; }

  // Routines run on the application object, a step a frame.
  // Asks the account server for the object id that belongs to `key`.
  Ref<pivra::morla::ui::Routine> GetUsrObjIdFromSrv(const String& key);
  // Refreshes the id, then opens my page when linked, else the login page.
  Ref<pivra::morla::ui::Routine> CheckOpenPage();
  Ref<pivra::morla::ui::Routine> OpenLoginPage();
  Ref<pivra::morla::ui::Routine> OpenMyPage();
  Ref<pivra::morla::ui::Routine> OpenFriendSearch();

  static void DrawButton(Graphics& g, int x, int y);
  static bool OnTouchEvent(const pivra::morla::surface::TouchEvent& e);

  static inline int64_t touchBegin = 0;
  static inline bool flgLogin = false;
  static inline String msg = "";

  // The server call's reply, kept by the routine that made it: routines that run side by side
  // never read each other's answer.
  struct Reply {
    String text;
  };
  // A server call whose reply lands in `reply` in the step in which it ends.
  static Ref<pivra::morla::ui::Routine> Call(const String& url, const Array<String>& values,
                                             std::shared_ptr<Reply> reply);
  // The encipher request for `value` of `kind`; an empty reply is a failure.
  static Ref<pivra::morla::ui::Routine> Encipher(const String& value, const String& kind,
                                                 std::shared_ptr<Reply> reply);
  // One value to encipher: its kind, or none for a value that is sent empty without asking, and
  // the code shown when its encipher fails.
  struct Plain {
    String value;
    std::optional<String> kind;
    String error;
  };
  // Enciphers the values one after another; the first that comes back empty has `fail` hear its
  // code and ends the routine. Then `done` gets the enciphered texts, in the same step.
  static Ref<pivra::morla::ui::Routine> EncipherAll(
      std::vector<Plain> values, std::function<void(const String& code)> fail,
      std::function<void(const std::vector<String>& enciphered)> done);

 private:
  // Enciphers the values and opens the page at `address` in the browser.
  Ref<pivra::morla::ui::Routine> OpenPage(
      std::vector<Plain> values,
      std::function<String(const std::vector<String>& enciphered)> address, bool setLogin);
  void ShowError(const String& code);
  // The application object that runs the routines.
  Ptr<pivra::morla::ui::IApplication> main_;
  // A hold that unlinked: the release that ends it opens nothing.
  static inline bool holdUnlinked_ = false;
};

}  // namespace quilmar::system::form
