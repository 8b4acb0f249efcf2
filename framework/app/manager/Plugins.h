// What one game of a package offers the others without being booted.
#pragma once

#include <map>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureByteArray.h"

namespace pivra::morla::plugin {

using PlayData = std::map<String, Object>;

// Offered by any game to the one that hosts it.
class IContainerPlugin {
 public:
  virtual ~IContainerPlugin() = default;
  virtual PlayData GetGamePlayData(const Array<String>& args) = 0;
  virtual util::SecureByteArray GetEncryptionKey() = 0;
};

// Offered by the root application to the games that it hosts.
class IRootPlugin {
 public:
  virtual ~IRootPlugin() = default;
  virtual int GetCoin() = 0;
  virtual bool CheckCoin(int num) = 0;
  virtual bool UseCoin(int num) = 0;
};

}  // namespace pivra::morla::plugin
