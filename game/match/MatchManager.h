#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class CommentaryData;
}

namespace quilmar::game {

class BattleThread;
class Character2;

// The match engine's manager: the match in progress and its participants.
class MatchManager {
 public:
  static Ptr<MatchManager> GetInstance() {
    NotBuilt("MatchManager::GetInstance");
    return nullptr;
  }
  // Raises the match voltage for a special situation of the team.
  void Regist_addVoltage_spSituation(int /*teamId*/, int /*voltageId*/, const String& /*text*/,
                                     int /*value*/, Ptr<Character2> /*chara*/) {
    NotBuilt("MatchManager::Regist_addVoltage_spSituation");
  }
  void Regist_commentary_fromCommentData(Ptr<data::CommentaryData> /*row*/, const String& /*arg*/,
                                         int /*time*/, int /*value*/) {
    NotBuilt("MatchManager::Regist_commentary_fromCommentData");
  }
  // Applies the queued hits of that runner's wrestlers for this frame.
  void Collision(Ptr<BattleThread> /*runner*/) { NotBuilt("MatchManager::Collision"); }
  // Resets the match state for a new game.
  static void Init() { NotBuilt("MatchManager::Init"); }
};

}  // namespace quilmar::game
