// What the director shows around the bout: the crowd's voltage, the logo, the command buttons'
// queues, and the commentary, combo and audience steps that other parts of the match own.
#include "game/characters/Character2.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"

namespace quilmar::game {

// ---- Voltage ----

// One voltage for the whole match: the team id is not looked at, and the second side's slot is
// never used.
void MatchManager::Set_voltageValue(int /*teamId*/, int voltageValue) {
  static_assert(IS_ONLY_TEAMID0);
  paramI_[PARAMI_VOLTAGEVALUE_TEAM1] = voltageValue;
  Set_matchInfoParam(0, MATCHINFO_IDX_FINISH_VOLTAGE, voltageValue);
}

void MatchManager::Add_voltageValue(int /*teamId*/, int add) {
  const int value = Get_voltageValue(0) + add;
  Set_voltageValue(0, value > 0 ? value : 0);
}

int MatchManager::Get_voltageValue(int /*teamId*/) const {
  return paramI_[PARAMI_VOLTAGEVALUE_TEAM1];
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

// ---- Command buttons ----

void MatchManager::Init_pushButtonList() {
  for (int t = 0; t < 2; t++) pushButtonList_[t] = Vector<Array<int>>();
}

void MatchManager::Update_buttonTouchDownCnt() {
  if (paramI_[PARAMI_BUTTONTOUCHDOWN_CNT] > 0) paramI_[PARAMI_BUTTONTOUCHDOWN_CNT]--;
}

}  // namespace quilmar::game
