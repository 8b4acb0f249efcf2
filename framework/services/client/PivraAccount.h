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

  // Asks the account service for the user object on the root's routines.
  static void UpdateUserObjectId();
  // The asking, step by step: an answer replaces the stored id, none leaves it; either way the
  // sign-in counts as over. Without an account server nothing is asked.
  static Ref<ui::Routine> UserObjectIdRoutine();
  // Picks up the result of a sign-in when the application comes back to the front.
  static void Resume() { UpdateUserObjectId(); }

  static inline std::atomic<bool> IsOpendLoginPage = false;

 private:
  static inline String userObjectId_;
};

}  // namespace pivra::morla::system
