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
  // Resets the match state for a new game.
  static void Init() { NotBuilt("MatchManager::Init"); }

  // The record of the current match: field 5 the winning side, field 7 the final voltage.
  int Get_matchInfoParam(int /*entry*/, int /*field*/) {
    NotBuilt("MatchManager::Get_matchInfoParam");
    return 0;
  }
  // The voltage gauge maximum, in a match with 1.
  int Get_voltageDrawMax(int /*inMatch*/) {
    NotBuilt("MatchManager::Get_voltageDrawMax");
    return 0;
  }
  int Get_voltageIconSebF(int /*voltage*/, int /*updateCnt*/, int /*type*/, bool /*isMatch*/) {
    NotBuilt("MatchManager::Get_voltageIconSebF");
    return 0;
  }

  // The current battle flow, possibly none.
  Ref<BattleThread> battleThread_;
  // Clears the list of the booked match's wrestlers, and fills it for n of them.
  void Init_matchInfoList() { NotBuilt("MatchManager::Init_matchInfoList"); }
  void Regist_matchInfoList(int /*n*/) { NotBuilt("MatchManager::Regist_matchInfoList"); }
};

}  // namespace quilmar::game
