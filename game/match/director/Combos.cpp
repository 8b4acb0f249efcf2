// Each side's combo display (last move, hits, damage sum, voltage gained, favourite combination)
// and the expiry of the hit records once their targets are left alone.
#include "framework/foundation/math/Vector3D.h"
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CommentaryData;

namespace {

// A target flying higher than this is still under attack.
constexpr float UNDER_ATTACK_HEIGHT = 16.0f;

// A UserData that does not exist yet counts as no match, so callers need no null test of their
// own.
bool InMatch() {
  const Ptr<UserData> udat = UserData::GetInstance();
  return udat && udat->Is_matchForm();
}

// The slot of the side: the TEAM2 slot lies eight after the TEAM1 slot.
constexpr int SIDE_STRIDE =
    MatchManager::PARAMI_COMBO_TEAM2_ACTIONDATAID - MatchManager::PARAMI_COMBO_TEAM1_ACTIONDATAID;
// Only 0 picks the first side; each other id, -1 included, lands in the second side's slot.
int Side(int teamId, int team1Slot) { return teamId == 0 ? team1Slot : team1Slot + SIDE_STRIDE; }

}  // namespace

// ---- Move hits ----

void MatchManager::Regist_comboInfo(Ptr<Character2> chara, int teamId, Ptr<ActionData> action,
                                    int addHitNum, int addDamage, const String& strArg) {
  // The wrestler's own counters rise before the match test, so hits also count for the wrestler
  // outside a match, while the side's display below stays untouched.
  if (chara) {
    if (addHitNum > 0) chara->Add_hitNum(addHitNum);
    if (addDamage > 0) chara->Add_damageNum(addDamage);
  }
  if (!InMatch()) return;
  // Runs even for a null action, which then wipes the recorded move to -1 and still restarts the
  // display time.
  Regist_combo_actionData(teamId, action);
  if (addHitNum > 0) Regist_combo_hitNum(teamId, addHitNum);
  if (addDamage < 1) return;
  Regist_combo_damage(teamId, addDamage);
  if (!action) return;
  const bool air = action->attackType_ == ActionData::ATTACKTYPE_AIR;
  // Only air attacks and throws that did damage go on to excite the crowd; other hits end here
  // with just their move, hits and damage recorded.
  if (!air && action->attackType_ != ActionData::ATTACKTYPE_THROW) return;
  // The cast cuts off the fraction before 2 is taken away. A charm rate of 0.5 gives 10 - 2 = 8,
  // and the random 0 to 4 below makes a gain of 8 to 12.
  const int base =
      chara ? static_cast<int>(Get_charmRate(chara) * 20.0f) - 2 : COMBO_VOLTAGE_BASE_NOCHARA;
  const int gain = base + GameUtil::Random(5);
  const Ptr<CommentaryData> comment =
      air ? CommentaryData::data_guest_damage_air : CommentaryData::data_guest_damage_throw;
  // The gain is handed on with the same wait as the guest comment, so the two belong together;
  // without a comment row it goes out with a wait of 0.
  int wait = 0;
  if (comment) {
    Regist_guestComment(teamId, comment, strArg);
    wait = comment->registWait_;
  }
  Regist_combo_voltage(teamId, gain, wait);
}

void MatchManager::Regist_combo_actionData(int teamId, Ptr<ActionData> action) {
  if (!InMatch()) return;
  // A line about the side's last move has been overtaken once its plate names another: the
  // commentator never speaks of one move while the plate shows the next.
  if (action) End_commentary_overtakenMove(teamId, action->id_);
  paramI_[Side(teamId, PARAMI_COMBO_TEAM1_ACTIONDATAID)] = action ? action->id_ : -1;
  Reset_combo_drawCnt(teamId);
}

void MatchManager::Regist_combo_hitNum(int teamId, int addHitNum) {
  if (!InMatch()) return;
  paramI_[Side(teamId, PARAMI_COMBO_TEAM1_HITNUM)] += addHitNum;
  Reset_combo_drawCnt(teamId);
}

void MatchManager::Regist_combo_damage(int teamId, int addDamage) {
  if (!InMatch()) return;
  paramI_[Side(teamId, PARAMI_COMBO_TEAM1_DAMAGE)] += addDamage;
  Reset_combo_drawCnt(teamId);
}

// Each registered move, hit or damage comes through here, so the sums of a side live on until no
// new one has arrived for COMBO_DRAWTIME steps. Update_comboInfo_newVer does the counting down.
void MatchManager::Reset_combo_drawCnt(int teamId) {
  if (!InMatch()) return;
  paramI_[Side(teamId, PARAMI_COMBO_TEAM1_DRAWCNT)] = COMBO_DRAWTIME;
}

void MatchManager::Reset_combo_voltageDrawCnt(int teamId) {
  paramI_[Side(teamId, PARAMI_COMBO_TEAM1_VOLTAGE_DRAWCNT)] = VOLTAGE_DRAWTIME;
}

Ptr<ActionData> MatchManager::Get_combo_actionData(int teamId) const {
  const int id = paramI_[Side(teamId, PARAMI_COMBO_TEAM1_ACTIONDATAID)];
  const auto& moves = main::AppData::GetInstance()->actionData_;
  // The test for a negative id also covers the -1 of a side with no recorded move.
  if (id < 0 || !moves || id >= moves.Length()) return nullptr;
  return moves[id];
}

int MatchManager::Get_combo_hitNum(int teamId) const {
  return paramI_[Side(teamId, PARAMI_COMBO_TEAM1_HITNUM)];
}

int MatchManager::Get_combo_damage(int teamId) const {
  return paramI_[Side(teamId, PARAMI_COMBO_TEAM1_DAMAGE)];
}

int MatchManager::Get_combo_voltage(int teamId) const {
  return paramI_[Side(teamId, PARAMI_COMBO_TEAM1_VOLTAGE)];
}

// Takes no value but clears the slot. It must write -1 and not 0, because 0 is a valid index into
// the move table.
void MatchManager::Set_combo_actionDataId(int teamId) {
  if (InMatch()) paramI_[Side(teamId, PARAMI_COMBO_TEAM1_ACTIONDATAID)] = -1;
}

void MatchManager::Set_combo_hitNum(int teamId) {
  if (InMatch()) paramI_[Side(teamId, PARAMI_COMBO_TEAM1_HITNUM)] = 0;
}

void MatchManager::Set_combo_damage(int teamId) {
  if (InMatch()) paramI_[Side(teamId, PARAMI_COMBO_TEAM1_DAMAGE)] = 0;
}

void MatchManager::Set_combo_voltage(int teamId) {
  if (InMatch()) paramI_[Side(teamId, PARAMI_COMBO_TEAM1_VOLTAGE)] = 0;
}

// ---- Per frame ----

void MatchManager::Update_comboInfo() {
  if (!InMatch() || !battleThread_) return;
  // Walks from the back so that removing a record does not shift those still to be visited.
  for (int i = comboInfo_.Size() - 1; i >= 0; i--) {
    if (i >= comboInfo_.Size()) continue;
    const Array<int> record = comboInfo_[i];
    const Ref<Character2> target =
        battleThread_->Get_chara(record[COMBOINFO_IDX_TEAMID], record[COMBOINFO_IDX_TARGETOBJID]);
    if (!target) {
      comboInfo_.RemoveElementAt(i);
      continue;
    }
    const Ptr<ActionData> move = target->Get_actionData();
    const Ref<SynchroAction> exchange = target->Get_synchroAction();
    // A target on side 1 of its exchange counts as held, except while its move is a hold down;
    // then the exchange alone no longer stops the expiry.
    const bool held =
        exchange && exchange->Is_includeTeam(1, target) && !(move && move->Is_action_holdDown());
    const bool lying = move && (move->Is_action_down() || move->Is_action_middleDamage());
    // Each of these cases pauses the count without resetting it: a record that had reached 5 goes
    // on from 5 once the target is left alone.
    if (held || lying || target->Check_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT) ||
        target->pos_.GetY() > UNDER_ATTACK_HEIGHT) {
      continue;
    }
    if (++record[COMBOINFO_IDX_UPDATECNT] >= COMBO_DRAW_WAIT) comboInfo_.RemoveElementAt(i);
  }
}

void MatchManager::Update_comboInfo_newVer() {
  if (!InMatch() || !battleThread_) return;
  for (int t = 0; t < 2; t++) {
    int& drawCnt = paramI_[Side(t, PARAMI_COMBO_TEAM1_DRAWCNT)];
    int& voltageDrawCnt = paramI_[Side(t, PARAMI_COMBO_TEAM1_VOLTAGE_DRAWCNT)];
    // The values from before the countdown decide what is still up. With drawCnt at 1 the counter
    // drops to 0 here but d is 1, so the display keeps this step and is cleared in the next at the
    // earliest.
    const int d = drawCnt;
    const int v = voltageDrawCnt;
    if (drawCnt > 0) drawCnt--;
    if (voltageDrawCnt > 0) voltageDrawCnt--;
    const bool moveRecorded = paramI_[Side(t, PARAMI_COMBO_TEAM1_ACTIONDATAID)] != -1;
    // After its own time has run out, a display with a recorded move stays as long as the voltage
    // is shown or an exchange is running. Hits recorded without a move get no such extension.
    const bool up =
        d > 0 || ((v > 0 || !battleThread_->synchroActionList_.IsEmpty()) && moveRecorded);
    const Ref<Character2> main = battleThread_->update_mainChara_[t];
    if (drawCnt == 0 && !up) {
      // Read before the slot is zeroed, since the test below needs to know whether the side had
      // hits at all.
      const int hits = paramI_[Side(t, PARAMI_COMBO_TEAM1_HITNUM)];
      paramI_[Side(t, PARAMI_COMBO_TEAM1_ACTIONDATAID)] = -1;
      paramI_[Side(t, PARAMI_COMBO_TEAM1_HITNUM)] = 0;
      paramI_[Side(t, PARAMI_COMBO_TEAM1_DAMAGE)] = 0;
      if (hits > 0 && main) main->paramI_[Character2::PARAMI_COMBO_ACTID] = -1;
    }
    // The gained voltage has its own countdown and is cleared apart from hits and damage, one step
    // after that countdown reaches 0.
    if (v <= 0 && voltageDrawCnt == 0) paramI_[Side(t, PARAMI_COMBO_TEAM1_VOLTAGE)] = 0;
    int& slide = paramI_[Side(t, PARAMI_COMBO_TEAM1_SLIDECNT)];
    slide = up ? slide + 1 : 0;
    int& favour = paramI_[Side(t, PARAMI_COMBO_TEAM1_SLIDECNT_FAVORCOMBO)];
    // Must follow the clearing above: when a combo ends and PARAMI_COMBO_ACTID becomes -1, this
    // counter falls back to 0 in the same step.
    favour = main && main->paramI_[Character2::PARAMI_COMBO_ACTID] != -1 ? favour + 1 : 0;
  }
}

}  // namespace quilmar::game
