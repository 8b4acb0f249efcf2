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
  // Resets the match state for a new game.
  static void Init() { NotBuilt("MatchManager::Init"); }
};

}  // namespace quilmar::game
