#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::data {
class ActionData;
class CommentaryData;
}  // namespace quilmar::data

namespace quilmar::game {

class BattleThread;
class Character2;
class RingObj;
class SynchroAction;

// The match engine's manager: the match in progress and its participants.
class MatchManager {
 public:
  static constexpr int STATE_INIT = 0;
  static constexpr int STATE_ENTER = 1;
  static constexpr int STATE_PREPARE = 2;
  static constexpr int STATE_MAIN = 3;
  static constexpr int STATE_RESULT = 4;
  static constexpr int AUTOBUTTON_FROMID_FREEWALK = 0;

  bool Is_state(int /*state*/) const {
    NotBuilt("MatchManager::Is_state");
    return false;
  }
  int Get_nowRefereeState() const {
    NotBuilt("MatchManager::Get_nowRefereeState");
    return 0;
  }
  // Whether the computer's side changes its wrestler instead of acting, from the caller's place.
  bool Check_autoButton_changeChara(int /*fromId*/, int /*teamId*/) {
    NotBuilt("MatchManager::Check_autoButton_changeChara");
    return false;
  }
  // Dissolves what both wrestlers took part in and opens a new exchange between them.
  Ref<SynchroAction> Add_synchroAction(Ref<Character2> /*chara*/, Ref<Character2> /*target*/,
                                       Ref<Character2> /*target2*/, int /*fromId*/) {
    NotBuilt("MatchManager::Add_synchroAction");
    return nullptr;
  }
  // Plans the exchange's steps.
  void Decide_Action_newVer(Ref<Character2> /*chara*/, Ref<SynchroAction> /*synchroAction*/,
                            Ptr<RingObj> /*ringObj*/, int /*fromId*/) {
    NotBuilt("MatchManager::Decide_Action_newVer");
  }
  // Ends a running zoom of the match view.
  void Finish_scaleEff() { NotBuilt("MatchManager::Finish_scaleEff"); }
  // One frame of the match direction.
  void Update() { NotBuilt("MatchManager::Update"); }
  // The camera shake of a hit: started, stepped once a hit-stop frame, and ended.
  void Start_shake() { NotBuilt("MatchManager::Start_shake"); }
  void Update_shake() { NotBuilt("MatchManager::Update_shake"); }
  void Finish_shake() { NotBuilt("MatchManager::Finish_shake"); }
  // The chairs of the audience and the other objects of the venue.
  Vector<Object> matchObjList_;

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
  void Regist_commentary_fromActionData(Ptr<data::ActionData> /*action*/, int /*value*/,
                                        Ptr<Character2> /*chara*/, int /*time*/, int /*value2*/,
                                        int /*value3*/, Ptr<Character2> /*target*/) {
    NotBuilt("MatchManager::Regist_commentary_fromActionData");
  }
  void Regist_comboInfo(Ptr<Character2> /*chara*/, int /*teamId*/, Ptr<data::ActionData> /*action*/,
                        bool /*isSubmission*/, int /*value*/, const String& /*shortName*/) {
    NotBuilt("MatchManager::Regist_comboInfo");
  }
  void Start_scaleEff() { NotBuilt("MatchManager::Start_scaleEff"); }
  // Applies the queued hits of that runner's wrestlers for this frame.
  void Collision(Ptr<BattleThread> /*runner*/) { NotBuilt("MatchManager::Collision"); }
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
