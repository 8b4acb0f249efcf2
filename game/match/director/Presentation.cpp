// What the director shows around the bout: the crowd's voltage, the logo, the command buttons'
// queues, and the commentary, combo and audience steps that other parts of the match own.
#include "game/characters/Character2.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"

namespace quilmar::game {

// ---- Voltage ----

void MatchManager::Set_voltageValue(int teamId, int voltageValue) {
  paramI_[teamId == 0 ? PARAMI_VOLTAGEVALUE_TEAM1 : PARAMI_VOLTAGEVALUE_TEAM2] = voltageValue;
  Set_matchInfoParam(teamId, MATCHINFO_IDX_FINISH_VOLTAGE, voltageValue);
}

void MatchManager::Add_voltageValue(int teamId, int add) {
  const int value = Get_voltageValue(teamId) + add;
  Set_voltageValue(teamId, value > 0 ? value : 0);
}

int MatchManager::Get_voltageValue(int teamId) const {
  return paramI_[teamId == 0 ? PARAMI_VOLTAGEVALUE_TEAM1 : PARAMI_VOLTAGEVALUE_TEAM2];
}

void MatchManager::Update_matchLogo() {
  if (paramI_[PARAMI_LOGO_DRAWCNT] < 1) return;
  if (paramI_[PARAMI_LOGO_DRAWCNT]-- == 1) paramI_[PARAMI_LOGO_IMGID] = -1;
}

void MatchManager::Update_matchGuestVoltage() {
  const int cnt = ++paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFFCNT];
  if (cnt >= 20 && (cnt - 20) % 3 == 0 && paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFF] > 0) {
    paramI_[PARAMI_MATCHGUEST_VOLTAGE_EFF]--;
  }
}

int MatchManager::Get_voltageDrawMax(bool /*isMatch*/) {
  NotBuilt("MatchManager::Get_voltageDrawMax");
  return 0;
}

int MatchManager::Get_voltageIconSebF(int /*voltage*/, int /*updateCnt*/, bool /*anime*/,
                                      bool /*isMatch*/) {
  NotBuilt("MatchManager::Get_voltageIconSebF");
  return 0;
}

// ---- Command buttons ----

void MatchManager::Init_pushButtonList() {
  for (int t = 0; t < 2; t++) pushButtonList_[t] = Vector<Array<int>>();
}

void MatchManager::Update_buttonTouchDownCnt() {
  if (paramI_[PARAMI_BUTTONTOUCHDOWN_CNT] > 0) paramI_[PARAMI_BUTTONTOUCHDOWN_CNT]--;
}

// ---- Owned by the commentary, combo, audience and button parts ----

void MatchManager::Update_pushButtonList() { NotBuilt("MatchManager::Update_pushButtonList"); }

void MatchManager::Regist_addVoltage(int /*teamId*/, int /*add*/) {
  NotBuilt("MatchManager::Regist_addVoltage");
}

void MatchManager::Regist_combo_voltage(int /*teamId*/, int /*voltage*/, int /*wait*/) {
  NotBuilt("MatchManager::Regist_combo_voltage");
}

void MatchManager::Regist_addVoltage_spSituation(int /*teamId*/, int /*addVoltageId*/,
                                                 const String& /*strArg*/, bool /*isWin*/,
                                                 Ptr<Character2> /*chara*/) {
  NotBuilt("MatchManager::Regist_addVoltage_spSituation");
}

void MatchManager::Regist_commentary_fromCommentData(Ptr<data::CommentaryData> /*row*/,
                                                     const String& /*arg*/, int /*time*/,
                                                     int /*wait*/) {
  NotBuilt("MatchManager::Regist_commentary_fromCommentData");
}

void MatchManager::Regist_commentary_fromActionData(Ptr<data::ActionData> /*action*/, int /*value*/,
                                                    Ptr<Character2> /*chara*/, int /*time*/,
                                                    int /*value2*/, int /*value3*/,
                                                    Ptr<Character2> /*target*/) {
  NotBuilt("MatchManager::Regist_commentary_fromActionData");
}

void MatchManager::Regist_comboInfo(Ptr<Character2> /*chara*/, int /*teamId*/,
                                    Ptr<data::ActionData> /*action*/, bool /*isSubmission*/,
                                    int /*value*/, const String& /*shortName*/) {
  NotBuilt("MatchManager::Regist_comboInfo");
}

void MatchManager::Start_scaleEff() { NotBuilt("MatchManager::Start_scaleEff"); }

void MatchManager::Finish_scaleEff() { NotBuilt("MatchManager::Finish_scaleEff"); }

void MatchManager::Start_shake() { NotBuilt("MatchManager::Start_shake"); }

void MatchManager::Update_shake() { NotBuilt("MatchManager::Update_shake"); }

void MatchManager::Finish_shake() { NotBuilt("MatchManager::Finish_shake"); }

bool MatchManager::Check_autoButton_changeChara(int /*fromId*/, int /*teamId*/) {
  NotBuilt("MatchManager::Check_autoButton_changeChara");
  return false;
}

Ref<SynchroAction> MatchManager::Add_synchroAction(Ref<Character2> /*chara*/,
                                                   Ref<Character2> /*target*/,
                                                   Ref<Character2> /*target2*/, int /*fromId*/) {
  NotBuilt("MatchManager::Add_synchroAction");
  return nullptr;
}

void MatchManager::Decide_Action_newVer(Ref<Character2> /*chara*/,
                                        Ref<SynchroAction> /*synchroAction*/,
                                        Ptr<RingObj> /*ringObj*/, int /*fromId*/) {
  NotBuilt("MatchManager::Decide_Action_newVer");
}

void MatchManager::Regist_guestComment(int /*teamId*/, Ptr<data::CommentaryData> /*row*/,
                                       const String& /*arg*/) {
  NotBuilt("MatchManager::Regist_guestComment");
}

void MatchManager::Regist_backPreparePhaseComment() {
  NotBuilt("MatchManager::Regist_backPreparePhaseComment");
}

void MatchManager::Create_matchGuest() { NotBuilt("MatchManager::Create_matchGuest"); }

void MatchManager::Reset_comboInfo() { NotBuilt("MatchManager::Reset_comboInfo"); }

int MatchManager::Get_combo_hitNum(int /*teamId*/) const {
  NotBuilt("MatchManager::Get_combo_hitNum");
  return 0;
}

int MatchManager::Get_combo_damage(int /*teamId*/) const {
  NotBuilt("MatchManager::Get_combo_damage");
  return 0;
}

void MatchManager::Update_commentary() { NotBuilt("MatchManager::Update_commentary"); }

void MatchManager::Update_guestComment() { NotBuilt("MatchManager::Update_guestComment"); }

void MatchManager::Update_comboInfo() { NotBuilt("MatchManager::Update_comboInfo"); }

void MatchManager::Update_comboInfo_newVer() { NotBuilt("MatchManager::Update_comboInfo_newVer"); }

void MatchManager::Update_scaleEff() { NotBuilt("MatchManager::Update_scaleEff"); }

void MatchManager::Update_combo_voltage() { NotBuilt("MatchManager::Update_combo_voltage"); }

// ---- Read and drawn by the match screen ----

void MatchManager::Draw_commentary(Graphics& /*g*/, int /*frameCnt*/) {
  NotBuilt("MatchManager::Draw_commentary");
}

void MatchManager::Draw_matchLogo(Graphics& /*g*/) { NotBuilt("MatchManager::Draw_matchLogo"); }

Ptr<data::ActionData> MatchManager::Get_combo_actionData(int /*teamId*/) const {
  NotBuilt("MatchManager::Get_combo_actionData");
  return nullptr;
}

int MatchManager::Get_voltageValueRate(int /*voltage*/, bool /*isMatch*/) {
  NotBuilt("MatchManager::Get_voltageValueRate");
  return 0;
}

}  // namespace quilmar::game
