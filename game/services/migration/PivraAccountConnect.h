#pragma once

#include <optional>

#include "framework/foundation/Core.h"

namespace quilmar::system::migration {

// Binds a data code to the linked web account, so that another device signed in to the same
// account finds it without typing it.
class PivraAccountConnect {
 public:
  static Ptr<PivraAccountConnect> GetInstance();

  // False when the account is not linked or the account server did not take it.
  bool SendPivraAccountMigData(const String& password);
  // The game-service user id, the data code and its time stamp in seconds; none when the account
  // is not linked or has no migration bound to it.
  std::optional<FixedArray<String, 3>> GetPivraAccountMigData();

 private:
  PivraAccountConnect() = default;
  static String Address();
};

}  // namespace quilmar::system::migration
