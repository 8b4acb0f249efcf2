#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// The match engine's manager: the match in progress and its participants.
class MatchManager {
 public:
  static Ptr<MatchManager> GetInstance() {
    NotBuilt("MatchManager::GetInstance");
    return nullptr;
  }
};

}  // namespace quilmar::game
