#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace pivra::morla::system {

// The player's account with the maker, which is signed in to in the browser.
class PivraAccount {
 public:
  // Picks up the result of a sign-in when the application comes back to the front.
  static void Resume() { NotBuilt("PivraAccount::Resume"); }

  static inline std::atomic<bool> IsOpendLoginPage = false;
};

}  // namespace pivra::morla::system
