#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Routine;
}

namespace pivra::morla::system {

// The player's account with the maker, which is signed in to in the browser. The account service
// answers which user object this installation's key belongs to.
class PivraAccount {
 public:
  static constexpr const char* PREF_USROBJID = "USR_OBJ_ID";
  static constexpr const char* PREF_KEY = "KEY";

  // This installation's key: twelve lower-case hex digits, made once.
  static String Key();
  // Empty while the account service has named none.
  static String UserObjectId();
  static bool IsLogined() { return !UserObjectId().IsEmpty(); }
  // Unlinks: the stored id is emptied and saved, and the cached one forgotten.
  static void ForgetUserObjectId();
  // Drops the cached id only, so that the next read takes the stored one.
  static void ForgetCachedUserObjectId() { userObjectId_ = String(); }

  // Signs in through the browser and waits for the return; true when a user object is known
  // afterwards. From a worker thread only.
  static bool OpenLoginPage();
  // The sign-in's first step: the sealed product id, then the login page in the browser.
  static Ref<ui::Routine> LoginRoutine();

  // Asks the account service for the user object on the root's routines.
  static void UpdateUserObjectId();
  // The asking, step by step: an answer replaces the stored id, none leaves it; either way the
  // sign-in counts as over. Without an account server nothing is asked.
  static Ref<ui::Routine> UserObjectIdRoutine();
  // Picks up the result of a sign-in when the application comes back to the front.
  static void Resume() { UpdateUserObjectId(); }

  static inline std::atomic<bool> IsOpendLoginPage = false;
  static inline const String ENC_KEY_0 = "0", ENC_KEY_1 = "1", ENC_KEY_2 = "2", ENC_KEY_3 = "3",
                             ENC_KEY_4 = "4";
  static inline const String ENC_PID_ERR_01 = "E101", ENC_PID_ERR_02 = "E102",
                             ENC_USRID_ERR_01 = "E111", ENC_FRIID_ERR_01 = "E121",
                             ENC_FRIID_ERR_02 = "E122";

 private:
  static inline String userObjectId_;
  // Why the last sign-in failed; written on the UI thread before the flag is cleared.
  static inline std::shared_ptr<Exception> error_;
};

}  // namespace pivra::morla::system
