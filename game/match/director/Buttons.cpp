// The match's command buttons: the automatic tag buttons of both sides, working through their
// queues (a partner's help, a tag change, a retry or nothing), sending spare wrestlers out, the
// reserved pins, and the computer's pin reservation.
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using cfg::MyConfig;
using data::ActionData;
using pivra::morla::util::Log;

// Indexed by button id when a request is logged, so the order has to follow the ids.
const FixedArray<const char*, 4> MatchManager::BUTTONID_NAME{
    "BUTTONID_FALL", "BUTTONID_APPEAL", "BUTTONID_CHANGECHARA1", "BUTTONID_CHANGECHARA2"};
const FixedArray<const char*, 3> MatchManager::AUTOBUTTON_FROMID_NAME{
    "AUTOBUTTON_FROMID_FREEWALK", "AUTOBUTTON_FROMID_SUBMISSION", "AUTOBUTTON_FROMID_3COUNT"};

namespace {

constexpr int SYNCHRO_FROM_CHANGE = 11;
// The bottom button holds changes back for this many frames on screen.
constexpr int BUTTON_BLOCK_CNT = 49;

bool IsChange(int buttonId) {
  return buttonId == MatchManager::BUTTONID_CHANGECHARA1 ||
         buttonId == MatchManager::BUTTONID_CHANGECHARA2;
}

}  // namespace

// Rolls for a tag change of one side and queues at most one request, which Update_pushButtonList
// carries out later. True means that a request was queued. The range check on fromId matters
// because it indexes the rate and name tables.
bool MatchManager::Check_autoButton_changeChara(int fromId, int teamId) {
  if (MyConfig::DEBUG_CHECK_AUTOACTION_OBJID0_ONLY || !battleThread_) return false;
  if (!battleThread_->Is_koStep(BattleThread::KO_STEP_NONE)) return false;
  if (teamId < 0 || teamId > 1 || fromId < 0 || fromId > 2) return false;
  Vector<Array<int>>& queue = pushButtonList_[teamId];
  // Older change requests of this side are dropped before the new roll, so they are gone even when
  // the roll fails. Requests for other buttons stay.
  for (int i = queue.Size() - 1; i >= 0; i--) {
    if (IsChange(queue[i][PUSHBUTTON_INDEX_BUTTONID])) queue.RemoveElementAt(i);
  }
  const Ref<Character2> main = battleThread_->update_mainChara_[teamId];
  if (!main) return false;
  const int hpRate = main->Get_matchHpRate();
  const int mainCnt =
      GameUtil::RateConvert(main->paramI_[Character2::PARAMI_MATCH_CNT_MAIN], AUTOBUTTON_EVA_CNT[0],
                            AUTOBUTTON_EVA_CNT[1], 0, 1000, true);
  const Vector<Ref<Character2>> subs = battleThread_->update_subCharaList_[teamId];
  for (int k = 0; subs && k < subs.Size(); k++) {
    const int subCnt =
        GameUtil::RateConvert(subs[k]->paramI_[Character2::PARAMI_MATCH_CNT_SUB],
                              AUTOBUTTON_EVA_CNT[0], AUTOBUTTON_EVA_CNT[1], 0, 1000, true);
    // Lost strength weighs half, the two counters a quarter each. A strength of 40 percent with
    // counters of 200 and 600 gives 300 + 50 + 150 = 500, which is then mapped into the range that
    // belongs to fromId.
    const float mixed = static_cast<float>(1000 - 10 * hpRate) * 0.5f +
                        static_cast<float>(mainCnt) * 0.25f + static_cast<float>(subCnt) * 0.25f;
    const int chance = GameUtil::RateConvert(ToInt(mixed), 0, 1000, AUTOBUTTON_EVA_RATE[fromId][0],
                                             AUTOBUTTON_EVA_RATE[fromId][1], true);
    // The chance is per thousand. Every partner has a roll of its own, and the first success ends
    // the search, so earlier slots come first.
    if (GameUtil::Random(1000) < chance || MyConfig::DEBUG_CHECK_HELPATTACK) {
      queue.Add(Array<int>{k + BUTTONID_CHANGECHARA1, fromId});
      Log::Info(String("auto button from ") + AUTOBUTTON_FROMID_NAME[fromId] + ", team " + teamId +
                ": " +
                BUTTONID_NAME[k + BUTTONID_CHANGECHARA1 > 3 ? 3 : k + BUTTONID_CHANGECHARA1]);
      return true;
    }
  }
  return false;
}

// Works through both sides' queues, newest request first. A request is either settled and removed
// or left in place for the next update. Afterwards spare wrestlers are sent out and reserved pins
// are tried.
void MatchManager::Update_pushButtonList() {
  if (!battleThread_ || !udat_->Is_matchForm()) return;
  const Ref<BattleThread> battle = battleThread_;
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = battle->update_mainChara_[t];
    const Ref<Character2> target = battle->update_target_[t];
    const Vector<Ref<Character2>> own = battle->Get_teamCharaList(t);
    const Vector<Ref<Character2>> others = battle->Get_teamCharaList(1 - t);
    Vector<Array<int>>& queue = pushButtonList_[t];
    for (int i = queue.Size() - 1; i >= 0; i--) {
      // Guards the index should a call made for an earlier entry have shortened the queue.
      if (i >= queue.Size()) continue;
      const int buttonId = queue[i][PUSHBUTTON_INDEX_BUTTONID];
      const int fromId = queue[i][PUSHBUTTON_INDEX_FROMID];
      // These buttons are toggles: a press while the reservation stands withdraws it, otherwise it
      // sets it.
      if (buttonId == BUTTONID_FALL || buttonId == BUTTONID_APPEAL) {
        const int flag =
            buttonId == BUTTONID_FALL ? GAMEFLAG_RESERVE_P1_FALL : GAMEFLAG_RESERVE_P1_APPEAL;
        if (Check_gameFlag(flag)) {
          Off_gameFlag(flag);
        } else {
          On_gameFlag(flag);
        }
        queue.RemoveElementAt(i);
        continue;
      }
      if (!IsChange(buttonId)) continue;
      const Vector<Ref<Character2>> subs = battle->update_subCharaList_[t];
      const int slot = buttonId - BUTTONID_CHANGECHARA1;
      // With no main wrestler or no partner in that slot the request is not dropped; it waits in
      // the queue.
      if (!main || !subs || slot >= subs.Size()) continue;
      const Ref<Character2> partner = subs[slot];
      main->Is_actionType_freeWalk();
      main->Is_synchroAction_attack();
      main->Is_synchroAction_damage();
      // A refused change is removed at once and not tried again; a new request has to be queued
      // for it.
      if (Button_changeRefused(t, main, partner, own, others, fromId)) {
        queue.RemoveElementAt(i);
        continue;
      }
      const int helpRate = Button_helpRate(t, partner);
      const int roll = GameUtil::Random(100);
      // Help replaces the change only for requests from a three count, and only while the target
      // is standing. If the roll or one of these conditions fails, an ordinary change is tried
      // next.
      if (roll < helpRate && fromId == AUTOBUTTON_FROMID_3COUNT && target &&
          !target->Is_action_down()) {
        Add_planningActionInfo_helpAttack(main, partner, target, false);
        queue.RemoveElementAt(i);
      } else if (main->Is_changeCharaAble() && partner->Is_changeCharaAble()) {
        const Ref<SynchroAction> synchro =
            Add_synchroAction(main, partner, nullptr, SYNCHRO_FROM_CHANGE);
        Decide_Action_newVer(main, synchro, main->Get_ringObj(), 1);
        queue.RemoveElementAt(i);
      } else if (fromId == AUTOBUTTON_FROMID_3COUNT) {
        queue.RemoveElementAt(i);
      }
    }
    Button_sendSparesOut(battle, t, main, own);
    const Ref<Character2> pin0 = battle->update_mainChara_[0];
    // The reservation is cleared only once the pin reports success, so one that cannot start yet
    // is tried again.
    if (Check_gameFlag(GAMEFLAG_RESERVE_P1_FALL) && pin0 && pin0->Proc_action_fall()) {
      Off_gameFlag(GAMEFLAG_RESERVE_P1_FALL);
    }
    const Ref<Character2> pin1 = battle->update_mainChara_[1];
    if (Check_gameFlag(GAMEFLAG_RESERVE_P2_FALL) && pin1 && pin1->Proc_action_fall()) {
      Off_gameFlag(GAMEFLAG_RESERVE_P2_FALL);
    }
  }
}

// Whether a tag change that the queue asks for is refused now: while a change is on its way, with
// both in the ring, with the opponents both inside or a hold-down under way, and while the command
// buttons have only just shown. The reason goes to the log.
bool MatchManager::Button_changeRefused(int t, const Ref<Character2>& main,
                                        const Ref<Character2>& partner,
                                        const Vector<Ref<Character2>>& own,
                                        const Vector<Ref<Character2>>& others, int fromId) {
  // The tests run in order and the first that applies fixes the reason, 1 to 4; later ones are
  // then skipped. Reason 0 means that the change may go ahead.
  bool notChange = false;
  int reason = 0;
  for (int k = 0; own && k < own.Size(); k++) {
    if (own[k]->IsExist_changeReserveRingCharaId()) notChange = true;
  }
  if (notChange) reason = 1;
  if (!notChange && main->Is_ropeInfo(Character2::ROPEINFO_IN) &&
      partner->Is_ropeInfo(Character2::ROPEINFO_IN)) {
    notChange = true;
    reason = 2;
  }
  if (!notChange) {
    int inside = 0;
    for (int k = 0; others && k < others.Size(); k++) {
      if (others[k]->Is_ropeInfo(Character2::ROPEINFO_IN)) inside++;
    }
    // More than one opponent inside refuses any change, but the hold-down counts only for requests
    // from free walking. A main wrestler who has no exchange at all is refused here too.
    if (inside > 1 ||
        (fromId == AUTOBUTTON_FROMID_FREEWALK &&
         main->Check_includeActionData(ActionData::data_holdDown, 0)) ||
        main->Get_synchroActionNum() == 0) {
      notChange = true;
      reason = 3;
    }
  }
  const bool situation0 = main::screens::RingButtonSituation(0);
  const bool situation1 = main::screens::RingButtonSituation(1);
  const bool shows = situation0 || situation1;
  // While either side's buttons show, a count of 49 still refuses and 50 lets the change through.
  if (!notChange && shows && paramI_[PARAMI_BUTTON_CNT] <= BUTTON_BLOCK_CNT) {
    notChange = true;
    reason = 4;
  }
  Log::Info(String("change button: shown ") + (shows ? 1 : 0) + ", team " + t + ", count " +
            paramI_[PARAMI_BUTTON_CNT] + ", refused " + (notChange ? 1 : 0) + ", reason " + reason);
  return notChange;
}

// The chance in percent that the partner helps with an attack in place of a change: by the
// opponents' strength, or by the player's team work; none while the partner has no strength left.
int MatchManager::Button_helpRate(int t, const Ref<Character2>& partner) {
  // The middle of the range is the answer when the side has no tag data. Bounds of 20 and 60 would
  // give 40.
  int helpRate = (CHANGE_ATTACKRATE[0] + CHANGE_ATTACKRATE[1]) / 2;
  if (t == 1) {
    if (const Ptr<data::TagData> tag = udat_->Get_matchEntry_enemy_tagData()) {
      // The average divides by the full number of persons, so a missing row counts as 0: 600, 300
      // and one missing row give 300. A tag without persons is taken as 0, which avoids a division
      // by zero.
      int sum = 0;
      const int n = tag->Get_charaNum();
      for (int k = 0; k < n; k++) {
        if (const Ptr<data::CharacterData> row = tag->Get_charaData(k)) sum += row->xlsEva_;
      }
      const int eva = n > 0 ? sum / n : 0;
      helpRate =
          GameUtil::RateConvert(eva, 0, 1000, CHANGE_ATTACKRATE[0], CHANGE_ATTACKRATE[1], true);
    }
  } else {
    const int format = udat_->Get_matchEntry_enemy_matchFormat();
    if (const Ptr<data::TagData> tag = udat_->Get_matchEntry_tagData(format)) {
      const int meter = data::TagData::Get_teamWork_meterRate(tag->Get_teamWorkValue());
      helpRate =
          GameUtil::RateConvert(meter, 0, 100, CHANGE_ATTACKRATE[0], CHANGE_ATTACKRATE[1], true);
    }
  }
  // Comes last so that it overrides every rate found above. With 0 the caller's roll, never below
  // 0, cannot succeed, and only a change remains possible.
  if (partner->Get_characterData()->Get_gameHp(partner->Get_teamId()) == 0) helpRate = 0;
  return helpRate;
}

// Unless a change is on its way, every wrestler of the side in the ring but its main one goes
// back out.
void MatchManager::Button_sendSparesOut(const Ref<BattleThread>& battle, int t,
                                        const Ref<Character2>& main,
                                        const Vector<Ref<Character2>>& own) {
  // One wrestler with a pending change is enough to hold back the whole side, since the loop below
  // tests the result in its condition.
  bool pending = false;
  for (int k = 0; own && k < own.Size(); k++) {
    pending = pending || own[k]->IsExist_changeReserveRingCharaId();
  }
  for (int k = 0; !pending && own && k < own.Size(); k++) {
    const Ref<Character2> chara = own[k];
    // Whoever cannot change at the moment is passed over and looked at again on the next update.
    // With no main wrestler, nobody is exempt.
    if (chara.get() == main.get() || !chara->Is_ropeInfo(Character2::ROPEINFO_IN) ||
        !chara->Is_changeCharaAble()) {
      continue;
    }
    // The free slot is asked for anew for each wrestler. The planning is reset before the way out
    // is added, so the reset cannot affect the new entry.
    const int slot = battle->Get_emptyReserveRingCharaId(t);
    chara->Reset_planning_onlyFreeWalk();
    Add_planningActionInfo_backRingOut(chara, slot);
  }
}

// Decides anew on each call whether side 1 has a pin reserved; Update_pushButtonList then carries
// it out. The early returns leave an existing reservation as it is.
void MatchManager::Check_autoButton_fall() {
  if (!battleThread_ || MyConfig::DEBUG_CHECK_MATCH_BATTLESKIP ||
      battleThread_->Check_gameFlag(BattleThread::GAMEFLAG_MATCH_KO_PRIPAREOK)) {
    return;
  }
  const Ref<Character2> w = battleThread_->update_mainChara_[1];
  if (!w) return;
  // One pass: a forced fall is honoured, otherwise the reservation follows the roll.
  Off_gameFlag(GAMEFLAG_RESERVE_P2_FALL);
  // The chance falls as strength rises: 100 percent with none left, 81 percent at full strength,
  // where the doubled rate reaches 200. A performance exchange counts as a hit even when the roll
  // fails.
  const int chance = GameUtil::RateConvert(2 * w->Get_matchHpRate(), 0, 200, 100, 81, true);
  const Ref<SynchroAction> synchro = w->Get_synchroAction();
  const bool hit = GameUtil::Random(100) < chance ||
                   (synchro && synchro->Check_gameFlag(SynchroAction::GAMEFLAG_ACT_PERFORMANCE));
  // The forcing mark is used up here, so it guarantees a reservation for one call only; the next
  // call depends on the roll again.
  if (w->Check_gameFlag3(Character2::GAMEFLAG3_PERFORMANCE_FORCEFALL)) {
    w->Off_gameFlag3(Character2::GAMEFLAG3_PERFORMANCE_FORCEFALL);
    On_gameFlag(GAMEFLAG_RESERVE_P2_FALL);
  } else if (hit) {
    On_gameFlag(GAMEFLAG_RESERVE_P2_FALL);
  }
}

}  // namespace quilmar::game
