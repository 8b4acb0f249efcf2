// The move planner: what the next exchange between two wrestlers in the ring is (a fist fight, a
// combination of the attacker's moves or a tag change), turned into the exchange's steps; and the
// match's hit records per target.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/ComboStrData.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using cfg::MyConfig;
using data::ActionData;
using data::CharacterData;

// One label per category, in the order of the COMBOID_ values. The order matters beyond this
// table: Plan_comboWeights and Get_comboInfoList compare categories by range, so a category
// inserted in the middle changes those tests as well as the labels.
const FixedArray<const char*, MatchManager::COMBOID_MAX> MatchManager::COMBOID_NAME{
    "打撃",       "投げ",           "関節技",         "空中技",  "空中技_ｺｰﾅｰ",
    "ﾛｰﾌﾟへ行く", "ﾛｰﾌﾟへ行かせる", "ｺｰﾅｰへ行かせる", "ｷｬﾗ変更", "ｺｰﾅｰへ行く"};

namespace {

// Percentages, compared with a roll of 0 to 99 in Decide_Action_newVer: a roll of 12 starts a fist
// fight in a single match but not in the other formats.
constexpr int FISTFIGHT_RATE_SINGLE = 20;
constexpr int FISTFIGHT_RATE_TAG = 5;
constexpr int CF_ID_MATCH_FAVOR_COMBO = 38;
constexpr int POSTUREDAMAGE_MAX = 100;
constexpr int FISTFIGHT_BITS = ActionData::SPPROCTYPE_FISTFIGHT_PUNCH |
                               ActionData::SPPROCTYPE_FISTFIGHT_KICK |
                               ActionData::SPPROCTYPE_FISTFIGHT_ELSE;

// Both down levels count alike here. Code that needs the deeper one, such as the corner dive rule
// in Plan_comboWeights, tests DAMAGE_DOWN2 itself.
bool IsDown(int postureType) {
  return postureType == Character2::POSTURETYPE_DAMAGE_DOWN1 ||
         postureType == Character2::POSTURETYPE_DAMAGE_DOWN2;
}

// Looks a move up by its id, which is its index in the table. An id outside the table, including
// the -1 that stands for no move, gives null, so callers test the result.
Ptr<ActionData> Move(int id) {
  const auto& table = main::AppData::GetInstance()->actionData_;
  if (id < 0 || id >= table.Length()) return nullptr;
  return table[id];
}

// Counterpart of Move: a null row becomes -1, which Move turns back into null.
int IdOf(const Ptr<ActionData>& row) { return row ? row->id_ : -1; }

// Compares ids rather than pointers. A null move is in no list, and null entries in the list are
// skipped.
bool Holds(const Vector<Ptr<ActionData>>& list, const Ptr<ActionData>& move) {
  for (int i = 0; move && i < list.Size(); i++) {
    if (list[i] && list[i]->id_ == move->id_) return true;
  }
  return false;
}

// The tactic value of a category for the attacker: the player's two settings, or the computer's.
int TacticOf(const CharacterData& row, int teamId, int category) {
  // Offset into the four tactics, in the order blow, throw, submission, air. Categories that
  // belong to none of them keep -1 and get the value 0.
  int kind = -1;
  if (category == MatchManager::COMBOID_BLOW) kind = 0;
  // The rope run and sending the target to the ropes or a corner have no tactic of their own; they
  // follow the throw tactic.
  if (category == MatchManager::COMBOID_THROW || category == MatchManager::COMBOID_ROPE ||
      category == MatchManager::COMBOID_ROPE_TARGET ||
      category == MatchManager::COMBOID_CORNER_TARGET) {
    kind = 1;
  }
  if (category == MatchManager::COMBOID_SUBMISSION) kind = 2;
  if (category == MatchManager::COMBOID_AIR || category == MatchManager::COMBOID_AIR_CORNER) {
    kind = 3;
  }
  if (kind == -1) return 0;
  // Team 0 uses the sum of two settings: 3 and 4 give 7. Plan_comboWeights reads the result on a
  // scale of 0 to 10.
  if (teamId == 0) {
    return row.paramI_[CharacterData::PARAMI_TACTICS_BLOW + kind] +
           row.paramI_[CharacterData::PARAMI_TACTICS_OFF_BLOW + kind];
  }
  // A missing or too short array counts as tactic 0, which still leaves the category its minimum
  // weight.
  const Array<int>& cpu = row.cpuTacticsAry_;
  return cpu && kind < cpu.Length() ? cpu[kind] : 0;
}

// Gives -1 for attack types without a category, which Plan_finisher takes as not usable. An air
// attack maps to COMBOID_AIR here; Plan_finisher decides whether it becomes a corner attack.
int CategoryOfAttackType(int attackType) {
  switch (attackType) {
    case ActionData::ATTACKTYPE_BLOW: return MatchManager::COMBOID_BLOW;
    case ActionData::ATTACKTYPE_THROW: return MatchManager::COMBOID_THROW;
    case ActionData::ATTACKTYPE_SUBMISSION: return MatchManager::COMBOID_SUBMISSION;
    case ActionData::ATTACKTYPE_AIR: return MatchManager::COMBOID_AIR;
    default: return -1;
  }
}

}  // namespace

// Plans one exchange in a fixed order: mark both wrestlers as started, choose between tag change,
// combination and fist fight, fill the group list, then let Reset_decideActionParam rewind the
// counters and switch the battle to the attack phase. Only an isChangeChara of 1 asks for a tag
// change.
void MatchManager::Decide_Action_newVer(Ref<Character2> chara, Ref<SynchroAction> synchroAction,
                                        Ptr<RingObj> ringObj, int isChangeChara) {
  const Ref<BattleThread> battle = chara->Get_battleThread();
  if (battle) battle->Set_attackTeamId_decideAction(chara->Get_teamId());
  // Without an attacker nothing is planned, though the battle thread has already been told which
  // team attacks.
  if (!synchroAction || synchroAction->charaList_team1_.IsEmpty()) return;
  const Ref<Character2> attacker = synchroAction->charaList_team1_[0];
  const Ref<Character2> defender =
      synchroAction->charaList_team2_.IsEmpty() ? nullptr : synchroAction->charaList_team2_[0];
  if (battle) battle->Reset_actionOk();
  // Cleared first, since only Plan_fistFight sets it again, and only once it has found a move.
  synchroAction->Off_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  attacker->Start_synchroAction();
  // The position pushed here is the counterpart of the Back_synchroActionPos call in
  // Reset_decideActionParam.
  attacker->Push_synchroActionPos();
  if (defender) {
    defender->Start_synchroAction();
    defender->Push_synchroActionPos();
  }
  // A lone attacker gets no steps, but the reset still runs so that the battle moves on to its
  // attack phase.
  if (!defender) return Reset_decideActionParam(battle, attacker, defender, synchroAction);

  Vector<Array<int>> steps;
  const int continueNum = battle ? battle->paramI_[BattleThread::PARAMI_FISTFIGHT_CONTINUENUM] : 0;
  bool fistFight = false;
  // A fist fight leaves the counter above 0, so the exchange after it comes through here, clears
  // the counter and is planned as a combination. Two fist fights therefore do not follow each
  // other directly.
  if (isChangeChara == 1 || continueNum != 0) {
    if (battle) battle->paramI_[BattleThread::PARAMI_FISTFIGHT_CONTINUENUM] = 0;
    steps = Get_comboInfoList(attacker, defender, isChangeChara);
    if (isChangeChara == 1) {
      synchroAction->On_gameFlag(SynchroAction::GAMEFLAG_NOTCHANGE_PHASERESULT);
    }
  } else {
    // The roll is made only when both wrestlers are in normal posture; a hurt or downed one always
    // leads to a combination.
    if (attacker->Get_nowPostureType() == Character2::POSTURETYPE_NORMAL &&
        defender->Get_nowPostureType() == Character2::POSTURETYPE_NORMAL) {
      const int roll = GameUtil::Random(100);
      const bool single =
          udat_->Get_matchEntry_enemy_matchFormat() == data::OrganizationData::MATCHFORMAT_SINGLE;
      fistFight = roll < (single ? FISTFIGHT_RATE_SINGLE : FISTFIGHT_RATE_TAG);
    }
    if (!fistFight) steps = Get_comboInfoList(attacker, defender, 0);
  }

  // Plan_fistFight does its own reset, so this path must not reach the one at the end.
  if (fistFight) return Plan_fistFight(battle, synchroAction, ringObj, attacker, defender);

  // The steps as groups.
  Vector<Ref<ActionInfoGroup>>& groups = synchroAction->actionInfoGroupList_;
  // Posture type that the last step with groups left the target in. Plan_comboStep uses it to tell
  // a blow that knocks the target down from one that hits a target already down.
  int lastPt = 0;
  for (int k = 0; k < steps.Size(); k++) {
    if (Plan_comboStep(groups, attacker, defender, steps, k, lastPt)) {
      lastPt = steps[k][COMBIINFO_IDX_POSTUREDAMAGE_TYPE];
    }
  }
  Reset_decideActionParam(battle, attacker, defender, synchroAction);
}

// A fist fight: a move that both wrestlers know, played out as one exchange.
void MatchManager::Plan_fistFight(const Ref<BattleThread>& battle,
                                  const Ref<SynchroAction>& synchroAction, Ptr<RingObj> ringObj,
                                  const Ref<Character2>& attacker,
                                  const Ref<Character2>& defender) {
  // A member used as scratch space, so the candidates of the previous call have to go first.
  decideAction_commonActionDataList.Clear();
  const Vector<Array<int>>& mine = attacker->Get_characterData()->useActionInfoList_[0];
  const Vector<Array<int>>& theirs = defender->Get_characterData()->useActionInfoList_[0];
  for (int i = 0; i < mine.Size(); i++) {
    const Ptr<ActionData> a = Move(mine[i][0]);
    // Candidates are fist fight moves performed by one wrestler; moves that need two or more are
    // left out. The defender's moves pass the same test below.
    if (!a || a->Get_charaNum() >= 2 || !a->IsSpProc(FISTFIGHT_BITS)) continue;
    for (int k = 0; k < theirs.Size(); k++) {
      const Ptr<ActionData> b = Move(theirs[k][0]);
      if (!b || b->Get_charaNum() >= 2 || !b->IsSpProc(FISTFIGHT_BITS)) continue;
      // Added once per matching pair: a move listed twice by one wrestler and once by the other
      // enters twice and is twice as likely to be drawn.
      if (b->id_ == a->id_) decideAction_commonActionDataList.Add(a);
    }
  }
  // No common move: the exchange stays empty.
  if (decideAction_commonActionDataList.IsEmpty()) return;
  const Ptr<ActionData> move =
      decideAction_commonActionDataList[GameUtil::Random(decideAction_commonActionDataList.Size())];
  Set_fistFightAction(battle, synchroAction, ringObj, move);
  Reset_decideActionParam(battle, attacker, defender, synchroAction);
  synchroAction->On_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  if (battle) {
    // The raised counter is what makes Decide_Action_newVer plan a combination next time. The -1
    // values below state that no favourite combination is being played, replacing the id that an
    // earlier one may have left.
    battle->paramI_[BattleThread::PARAMI_FISTFIGHT_ACTIONDATA] = move->id_;
    battle->paramI_[BattleThread::PARAMI_FISTFIGHT_CONTINUENUM] += 1;
    battle->paramI_[BattleThread::PARAMI_COMBO_ACTID] = -1;
  }
  attacker->paramI_[Character2::PARAMI_COMBO_ACTID] = -1;
  defender->paramI_[Character2::PARAMI_COMBO_ACTID] = -1;
}

// Adds the groups of step k of a combination: the walk to the opponent, the lock-up and the move
// itself, or the run to the ropes or a corner. False for a step that adds nothing, which leaves
// the posture that the next step starts from as it was.
bool MatchManager::Plan_comboStep(Vector<Ref<ActionInfoGroup>>& groups,
                                  const Ref<Character2>& attacker, const Ref<Character2>& defender,
                                  const Vector<Array<int>>& steps, int k, int lastPt) {
  const Array<int>& step = steps[k];
  const int cat = step[COMBIINFO_IDX_COMBOID];
  const Ptr<ActionData> move = Move(step[COMBIINFO_IDX_ACTIONDATAID]);
  const int damageId = step[COMBIINFO_IDX_DAMAGE_ACTIONDATAID];
  // The target's posture type after this step's damage, not before it; Get_comboInfoList adds the
  // damage before it stores the value.
  const int pt = step[COMBIINFO_IDX_POSTUREDAMAGE_TYPE];
  // The category planned before this one, even if that step added no groups.
  const int prev = k == 0 ? -1 : steps[k - 1][COMBIINFO_IDX_COMBOID];
  const bool hasNext = k + 1 < steps.Size();
  const int nextCat = hasNext ? steps[k + 1][COMBIINFO_IDX_COMBOID] : -1;
  const int nextMove = hasNext ? steps[k + 1][COMBIINFO_IDX_ACTIONDATAID] : -1;
  int addFlag = 0;
  bool inertia = false;
  // After a run to the ropes the attacker arrives at speed: the attack carries the inertia flag
  // and the walk to the target is left out.
  if (prev == COMBOID_ROPE) {
    addFlag = ActionInfo::GAMEFLAG_MOVE_INERTIA;
    inertia = true;
  }
  // The blow was already handed to Create_actionInfoGroup_prepareRopeTarget by the step before, as
  // nextMove. Adding it here too would play it twice.
  if (prev == COMBOID_ROPE_TARGET && cat == COMBOID_BLOW) return false;
  // Same rule for the corner: these three categories are the ones the COMBOID_CORNER_TARGET case
  // passes on as the charge move. Both lists must stay the same, or a move is played twice or not
  // at all.
  if (prev == COMBOID_CORNER_TARGET &&
      (cat == COMBOID_BLOW || cat == COMBOID_THROW || cat == COMBOID_SUBMISSION)) {
    return false;
  }
  if (!move) return false;
  const auto walkIn = [&](float len) {
    groups.Add(Create_actionInfoGroup_move(attacker, defender, len, MOVETYPE_TARGET,
                                           IdOf(ActionData::data_stance), pt));
  };
  const auto waitStill = [&]() {
    groups.Add(Create_actionInfoGroup_wait(attacker, defender, IdOf(ActionData::data_stance), pt,
                                           ActionInfo::WAITACTIONTYPE_NOT_DAMAGE, 0, -1, -1));
  };
  const auto lockUp = [&]() {
    groups.Add(Create_actionInfoGroup_attack(attacker, defender, ActionData::data_assemble, 0, 0,
                                             addFlag, IdOf(ActionData::data_hit_small), pt, 0, -1));
  };
  const bool afterRopeOrCorner =
      prev == COMBOID_ROPE || prev == COMBOID_ROPE_TARGET || prev == COMBOID_CORNER_TARGET;
  switch (cat) {
    case COMBOID_BLOW:
      // The walk ends 5 short of the move's full reach, so a move with a reach of 60 is started
      // from 55.
      if (!inertia) walkIn(move->Get_attackLen() - 5);
      groups.Add(Create_actionInfoGroup_attack(attacker, defender, move, 0, 100, addFlag, damageId,
                                               pt, 0, -1));
      // Waits for the fall only on the blow that causes it. From standing to DOWN1 adds the wait;
      // from DOWN1 to DOWN2 does not, as the target is down already.
      if (!IsDown(lastPt) && IsDown(pt)) {
        groups.Add(Create_actionInfoGroup_wait(attacker, defender, IdOf(ActionData::data_stance),
                                               pt, ActionInfo::WAITACTIONTYPE_TARGET_DOWN, 0, -1,
                                               -1));
      }
      break;
    case COMBOID_THROW: {
      // The lock-up needs a target to grapple with. It is replaced by a plain wait when the throw
      // leaves the target at DOWN2, at DOWN1 coming off the ropes or a corner, or when the target
      // was sent to the ropes. A throw straight after a blow that ends at DOWN1 still gets its
      // lock-up.
      const bool noLockUp = pt == Character2::POSTURETYPE_DAMAGE_DOWN2 ||
                            (pt == Character2::POSTURETYPE_DAMAGE_DOWN1 && afterRopeOrCorner) ||
                            prev == COMBOID_ROPE_TARGET;
      // No walk if the attacker comes off the ropes himself or has sent the target into them.
      if (!inertia && prev != COMBOID_ROPE_TARGET) walkIn(60);
      if (noLockUp) {
        waitStill();
      } else {
        lockUp();
      }
      groups.Add(Create_actionInfoGroup_attack(attacker, defender, move, 0, 100, addFlag,
                                               IdOf(ActionData::data_hit_small), pt, 0, -1));
      break;
    }
    case COMBOID_SUBMISSION: {
      const bool noLockUp = pt == Character2::POSTURETYPE_DAMAGE_DOWN2 ||
                            (pt == Character2::POSTURETYPE_DAMAGE_DOWN1 && afterRopeOrCorner);
      if (!inertia) walkIn(60);
      // A hold on a downed target starts directly after the walk, with neither wait nor lock-up.
      if (!move->Is_action_holdDown()) {
        if (noLockUp) {
          waitStill();
        } else {
          lockUp();
        }
      }
      groups.Add(Create_actionInfoGroup_submission(attacker, defender, move, 0, addFlag, pt));
      break;
    }
    case COMBOID_AIR:
      if (!inertia) walkIn(move->Get_attackLen() - 5);
      groups.Add(
          Create_actionInfoGroup_jumpAttack(attacker, defender, move, 0, 0, addFlag, damageId, pt));
      break;
    case COMBOID_AIR_CORNER:
      groups.Add(Create_actionInfoGroup_prepareCornerAttack(attacker, defender, move->id_, pt));
      break;
    case COMBOID_ROPE:
      // The run is built around the step that follows it, which is passed on below. As the last
      // step of a combination it has nothing to lead to and adds nothing.
      if (!hasNext) return false;
      groups.Add(Create_actionInfoGroup_prepareRope(attacker, defender, move->id_, pt, steps[k + 1],
                                                    step[COMBIINFO_IDX_COUNTER_OK]));
      break;
    // Only a following blow is passed on. After any other category -1 is passed and the next step
    // adds its own groups.
    case COMBOID_ROPE_TARGET:
      groups.Add(Create_actionInfoGroup_prepareRopeTarget(attacker, defender, move->id_, pt,
                                                          nextCat == COMBOID_BLOW ? nextMove : -1,
                                                          step[COMBIINFO_IDX_COUNTER_OK]));
      break;
    case COMBOID_CORNER_TARGET: {
      // These are the categories that the early return above drops from the next step, because
      // they are played as part of this one.
      const bool charge =
          nextCat == COMBOID_BLOW || nextCat == COMBOID_THROW || nextCat == COMBOID_SUBMISSION;
      groups.Add(Create_actionInfoGroup_prepareCornerTarget(attacker, defender, move->id_, pt,
                                                            charge ? nextMove : -1));
      break;
    }
    case COMBOID_CHARA_CHANGE: {
      const Vector<Ref<ActionInfoGroup>> change =
          Create_actionInfoGroupList_charaChange(attacker, defender);
      for (int i = 0; i < change.Size(); i++) groups.Add(change[i]);
      break;
    }
    default: return false;
  }
  return true;
}

// Builds a combination step by step: weigh the categories, draw one and a move from it, or take
// the favourite's next move, then carry the target's posture and the attacker's stamina forward to
// the next round. The result is the member work_comboInfoList itself, which the next call clears.
Vector<Array<int>>& MatchManager::Get_comboInfoList(Ref<Character2> chara1, Ref<Character2> chara2,
                                                    int isChangeChara) {
  work_comboInfoList.Clear();
  const Ref<BattleThread> battle = chara1->Get_battleThread();
  if (isChangeChara == 1) {
    // The lock-up move is entered so that the step has a valid id: Plan_comboStep drops a step
    // whose move is null before it looks at the category.
    work_comboInfoList.Add(Array<int>{COMBOID_CHARA_CHANGE, IdOf(ActionData::data_assemble),
                                      IdOf(ActionData::data_hit_small), 0, 0, 0});
    return work_comboInfoList;
  }
  const Ptr<CharacterData> row = chara1->Get_characterData();
  int stamina = chara1->Get_staminaValue();
  const int startPosture = chara2->Get_postureDamage();
  const bool down = chara2->Is_action_down();
  int postureType = chara2->Get_nowPostureType();
  // The posture value can say down while the target is not in a down action. He is then planned
  // against as a standing target.
  if (IsDown(postureType) && !down) postureType = Character2::POSTURETYPE_NORMAL;

  // Chosen once, before the loop, because the choice also counts the favourite as used and
  // announces it.
  const Ref<data::ComboInfo> favor = Plan_favorCombo(chara1, *row, battle);

  const auto& lists = row->work_actionDataList;
  const int teamId = chara1->Get_teamId();
  int prev = -1;
  bool airUsed = false;
  bool afterRope = false;
  bool afterCorner = false;
  bool anyPostureDamage = false;
  // The planned posture is tracked in locals; the target's own value is only read, at the start.
  int posture = startPosture;
  int favorIndex = 0;
  bool endedByRule = false;
  while (true) {
    // Weighed again in every round, as the posture, the step before and an air attack already used
    // all change what is allowed.
    Plan_comboWeights(*row, teamId, postureType, prev, airUsed, favor != nullptr);
    const FixedArray<int, COMBOID_MAX>& w = work_comboInfoAry;
    int category = GameUtil::GetAryRateIndex2(work_comboInfoAry);
    // Every weight 0 and no blow to fall back on: the combination ends with what it has.
    if (lists[category].IsEmpty()) break;
    Ptr<ActionData> move = lists[category][GameUtil::Random(lists[category].Size())];
    // A free combination that runs out of stamina may end with a finishing move.
    const bool finisher = !favor && category <= COMBOID_AIR_CORNER &&
                          stamina - move->decreStamina_ < 0 && Plan_finisher(*row, category, move);
    if (favor) {
      // The favourite's next step; one whose category is not allowed now is dropped and the
      // step is chosen again.
      if (favorIndex >= favor->comboList.Size()) break;
      const Array<int> entry = favor->comboList[favorIndex++];
      const Ptr<ActionData> favorMove = Move(entry[0]);
      // The second value of an entry marks a corner attack, as Plan_nameFreeCombo writes it.
      const int favorCat =
          favorMove ? favorMove->Get_matchManagerComboId(entry.Length() > 1 && entry[1] == 1) : -1;
      // The index has already moved on, so a dropped step is not tried again and the loop still
      // comes to an end.
      if (favorCat < 0 || favorCat >= COMBOID_MAX || w[favorCat] == 0) continue;
      category = favorCat;
      move = favorMove;
    }
    // A counter is possible in about one case in five, and only against a target with health left
    // who is not down before this step. The no-counter switch is tested last and so wins over the
    // one that forces counters.
    int counterOk = 0;
    if (category == COMBOID_ROPE || category == COMBOID_ROPE_TARGET) {
      const int roll = GameUtil::Random(100);
      const bool rolled = roll < 20 || MyConfig::DEBUG_CHECK_COUNTER_RATE100;
      if (rolled && !IsDown(postureType) && chara2->Get_matchHp() > 0) counterOk = 1;
      if (MyConfig::DEBUG_CHECK_NOCOUNTER) counterOk = 0;
    }
    const int d = move->Get_postureDamage(afterRope, afterCorner, -1);
    // Posture damage adds up to a ceiling: 90 plus 25 gives 100, not 115.
    posture = posture + d > POSTUREDAMAGE_MAX ? POSTUREDAMAGE_MAX : posture + d;
    anyPostureDamage = anyPostureDamage || d > 0;
    postureType = Character2::Get_nowPostureType(posture);
    // A target who is not lying down can be planned as down only after some step has done posture
    // damage. Without that, a high starting value would put him on the mat after a move that did
    // nothing to his posture, so he is held at the middle level.
    if (IsDown(postureType) && !anyPostureDamage && !down) {
      postureType = Character2::POSTURETYPE_DAMAGE_MIDDLE;
    }
    // Layout of a step: category, move id, damage action id, counter flag, posture type and
    // posture value. The last two are those after the move.
    work_comboInfoList.Add(Array<int>{category, move->id_, IdOf(ActionData::data_hit_small),
                                      counterOk, postureType, posture});
    // The finisher closes the combination although the stamina does not cover it, so no stamina is
    // taken off the running count.
    if (finisher) {
      endedByRule = true;
      break;
    }
    stamina -= move->decreStamina_;
    // A move that costs nothing could repeat for ever: it ends the combination as well.
    if ((stamina < 0 || move->decreStamina_ <= 0) && category <= COMBOID_AIR_CORNER) {
      endedByRule = true;
      break;
    }
    airUsed = airUsed || category == COMBOID_AIR || category == COMBOID_AIR_CORNER;
    // These two describe the last step alone and are set again each round, whereas airUsed stays
    // set for the rest of the combination.
    afterCorner = category == COMBOID_CORNER_TARGET;
    afterRope = category == COMBOID_ROPE || category == COMBOID_ROPE_TARGET;
    prev = category;
  }

  // A combination cut short because a category had no moves is not recorded, and a favourite
  // already has an id of its own.
  if (!favor && endedByRule) Plan_nameFreeCombo(chara1, *row, startPosture);
  return work_comboInfoList;
}

// A free combination that ran to its end is named and kept in the wrestler's combination record.
void MatchManager::Plan_nameFreeCombo(const Ref<Character2>& chara1, CharacterData& row,
                                      int startPosture) {
  const int id = row.Get_comboInfoId();
  Vector<Array<int>> comboSteps;
  // Each step is reduced to its move id and a corner flag, the same pair that Get_comboInfoList
  // reads from a favourite. The flag is needed because one move can be listed both as an air
  // attack and as a corner attack.
  for (int i = 0; i < work_comboInfoList.Size(); i++) {
    const Array<int>& step = work_comboInfoList[i];
    comboSteps.Add(Array<int>{step[COMBIINFO_IDX_ACTIONDATAID],
                              step[COMBIINFO_IDX_COMBOID] == COMBOID_AIR_CORNER ? 1 : 0});
  }
  String name("");
  int icon = 0;
  data::ComboStrData::Set_comboName(comboSteps, name, icon);
  chara1->Regist_comboInfoObjAry(id, startPosture, comboSteps, 0, 0, 0, name, icon);
}

// A favourite combination of the wrestler's, or none for a free one; a favourite is announced.
Ref<data::ComboInfo> MatchManager::Plan_favorCombo(const Ref<Character2>& chara1,
                                                   CharacterData& row,
                                                   const Ref<BattleThread>& battle) {
  const Vector<Ref<data::ComboInfo>> favors = row.Get_comboFavorList();
  Ref<data::ComboInfo> favor;
  const int n = favors.Size();
  if (n > 0) {
    // The chance grows with the number of favourites and stops at 70 percent: one gives 30, three
    // give 50, five or more give 70.
    const int chance = 10 * n + 20 > 70 ? 70 : 10 * n + 20;
    if (GameUtil::Random(100) < chance) favor = favors[GameUtil::Random(n)];
  }
  if (favor) {
    // The favourite's id, or -1 for a free combination, is kept on the wrestler and copied to the
    // battle thread below, so both have to be written on either path.
    chara1->paramI_[Character2::PARAMI_COMBO_ACTID] = favor->id;
    row.Add_comboInfo(favor->id, CharacterData::COMBOINFOIDX_ACTNUM, 1);
    chara1->Regist_charaFukidashi(CF_ID_MATCH_FAVOR_COMBO, 0, "", false);
  } else {
    chara1->paramI_[Character2::PARAMI_COMBO_ACTID] = -1;
  }
  if (battle) {
    battle->paramI_[BattleThread::PARAMI_COMBO_ACTID] =
        chara1->paramI_[Character2::PARAMI_COMBO_ACTID];
  }
  return favor;
}

// The weight of each category for the next step, into work_comboInfoAry: the attacker's tactics,
// with every category that the target's posture, the step before or the favourite rules out at 0.
void MatchManager::Plan_comboWeights(const CharacterData& row, int teamId, int postureType,
                                     int prev, bool airUsed, bool favor) {
  const auto& lists = row.work_actionDataList;
  FixedArray<int, COMBOID_MAX>& w = work_comboInfoAry;
  for (int c = 0; c < COMBOID_MAX; c++) {
    const int tactic = TacticOf(row, teamId, c);
    // Maps the tactic from 0 to 10 onto the category's own range: 0 gives its minimum weight and
    // 10 its maximum. The tests below can then only take a category out, not raise it.
    w[c] = GameUtil::RateConvert(tactic, 0, 10, COMBOINFO_DATA[c][COMBOINFODATA_IDX_SELECT_MIN],
                                 COMBOINFO_DATA[c][COMBOINFODATA_IDX_SELECT_MAX], true);
    const bool targetDown = IsDown(postureType);
    // A category without moves must have no weight, as Get_comboInfoList ends the combination when
    // it draws one.
    bool zero = lists[c].IsEmpty();
    // Blows at a downed target remain possible until an air attack has been used in this
    // combination.
    zero = zero || (c == COMBOID_BLOW && targetDown && airUsed);
    // Air attacks need a target on the mat, and those from the corner need the deeper down level.
    zero = zero || (c == COMBOID_AIR && !targetDown);
    zero = zero || (c == COMBOID_AIR_CORNER && postureType != Character2::POSTURETYPE_DAMAGE_DOWN2);
    // This test and the next rely on the numeric order of the COMBOID_ values. Together with the
    // rule after them, a rope run leaves blow, throw and air, while a target sent to the ropes
    // leaves blow and throw.
    zero = zero || (prev == COMBOID_ROPE && c >= COMBOID_AIR_CORNER && c <= COMBOID_CORNER_TARGET);
    zero = zero || (prev == COMBOID_ROPE_TARGET && c >= COMBOID_AIR && c <= COMBOID_ROPE_TARGET);
    zero =
        zero ||
        ((prev == COMBOID_ROPE || prev == COMBOID_ROPE_TARGET || prev == COMBOID_CORNER_TARGET) &&
         c != COMBOID_BLOW && c != COMBOID_THROW && c != COMBOID_AIR);
    // From the corner a free combination can only go on with a blow; a favourite may also use a
    // throw.
    zero = zero || (prev == COMBOID_CORNER_TARGET &&
                    (favor ? c != COMBOID_BLOW && c != COMBOID_THROW : c != COMBOID_BLOW));
    if (zero) w[c] = 0;
  }
  if (MyConfig::DEBUG_CHECK_SUBMISSION) w[COMBOID_SUBMISSION] = 0;
  // Takes both switches. Rope steps, where counters happen, become twice as likely, and the corner
  // categories are taken out.
  if (MyConfig::DEBUG_CHECK_COUNTER_RATE100 && MyConfig::DEBUG_WORK) {
    w[COMBOID_ROPE] *= 2;
    w[COMBOID_ROPE_TARGET] *= 2;
    w[COMBOID_CORNER_TARGET] = 0;
    w[COMBOID_CORNER] = 0;
  }
}

// One of the wrestler's two finishing moves, each tried at even odds, when its category is allowed
// now: it replaces the chosen category and move.
bool MatchManager::Plan_finisher(CharacterData& row, int& category, Ptr<ActionData>& move) {
  const auto& lists = row.work_actionDataList;
  const FixedArray<int, COMBOID_MAX>& w = work_comboInfoAry;
  for (int slot = 0; slot < 2; slot++) {
    const Ptr<ActionData> fin = row.Get_finishActionData(slot);
    // With two usable finishers the first is taken in half of the cases and the second in a
    // quarter, as it is tried only after the first has failed.
    if (!fin || GameUtil::Random(100) > 49) continue;
    int finCat = CategoryOfAttackType(fin->attackType_);
    // The weight test keeps the finisher within the same posture and order rules as an ordinary
    // step, and the move must also be among the wrestler's current moves of that category.
    if (finCat == -1 || w[finCat] == 0 || !Holds(lists[finCat], fin)) continue;
    // A corner attack is preferred when the rules allow it at this moment and the move is also
    // listed for the corner.
    if (finCat == COMBOID_AIR && w[COMBOID_AIR_CORNER] >= 1 &&
        Holds(lists[COMBOID_AIR_CORNER], fin)) {
      finCat = COMBOID_AIR_CORNER;
    }
    // The caller's category and move are written only on success; on false they still hold the
    // drawn ones.
    category = finCat;
    move = fin;
    return true;
  }
  return false;
}

void MatchManager::Set_fistFightAction(Ptr<BattleThread> /*battleThread*/,
                                       Ref<SynchroAction> synchroAction, Ptr<RingObj> /*ringObj*/,
                                       Ptr<ActionData> actionData) {
  if (!actionData || !synchroAction || synchroAction->charaList_team2_.IsEmpty()) return;
  const Ref<Character2> attacker = synchroAction->charaList_team1_[0];
  const Ref<Character2> defender = synchroAction->charaList_team2_[0];
  // Longer moves get fewer rounds: an animation time of 6 gives 5 rounds and one of 20 gives 3.
  // The roll then shifts this by -1, 0 or 1 and the result is held within 3 to 5, so 5 plus 1
  // stays 5.
  int rounds = GameUtil::RateConvert(actionData->Get_sumAnimeTime(), 6, 20, 5, 3, true);
  rounds += GameUtil::Random(3) - 1;
  rounds = rounds < 3 ? 3 : rounds > 5 ? 5 : rounds;
  const int stance = IdOf(ActionData::data_stance);
  // Each round is two turns, the attacker's on even i and the defender's on odd i, so the defender
  // strikes last. Four rounds make 8 turns of three groups each: walk, hit, wait.
  for (int i = 0; i < 2 * rounds; i++) {
    const Ref<Character2>& hitter = i % 2 == 0 ? attacker : defender;
    const Ref<Character2>& receiver = i % 2 == 0 ? defender : attacker;
    synchroAction->actionInfoGroupList_.Add(Create_actionInfoGroup_move(
        hitter, receiver, actionData->Get_attackLen() - 5, MOVETYPE_TARGET, stance, 0));
    synchroAction->actionInfoGroupList_.Add(
        Create_actionInfoGroup_attack(hitter, receiver, actionData, 0, 100, 0,
                                      IdOf(ActionData::data_hit_small_fistFight), 0, 1, -1));
    synchroAction->actionInfoGroupList_.Add(Create_actionInfoGroup_wait(
        hitter, receiver, stance, 0, ActionInfo::WAITACTIONTYPE_NOT_DAMAGE, 0, -1, -1));
  }
}

// Common end of planning. It takes both wrestlers back from their pushed positions, rewinds the
// exchange to its first step and starts the attack phase. A null wrestler or battle thread is
// skipped, which is what lets an exchange without a defender end here as well.
void MatchManager::Reset_decideActionParam(Ptr<BattleThread> battleThread, Ref<Character2> chara10,
                                           Ref<Character2> chara20,
                                           Ref<SynchroAction> synchroAction) {
  for (const Ref<Character2>& chara : {chara10, chara20}) {
    if (!chara) continue;
    chara->Back_synchroActionPos();
    chara->Add_synchroActionNum();
  }
  // The group list is played from step 0; counters left from the previous exchange would start it
  // in the middle.
  synchroAction->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 0;
  synchroAction->paramI_[SynchroAction::PARAMI_ACTIONSTEPCNT] = 0;
  synchroAction->Set_actionParam(0);
  Check_autoButton_fall();
  if (battleThread) battleThread->Change_phase(BattleThread::PHASE_ATTACK);
  for (const Ref<Character2>& chara : {chara10, chara20}) {
    if (!chara) continue;
    chara->Reset_hitNum();
    chara->Reset_damageNum();
  }
}

// Keeps one running record per target. Hits of 10 and then 15 on the same target leave a count of
// 2 and a sum of 25. Ids that are not attacks leave the records as they are.
void MatchManager::Add_comboInfo(Ptr<Character2> target, int hitActionDataId, int damage) {
  const Ptr<ActionData> hit = Move(hitActionDataId);
  if (!target || !hit || !hit->Is_attackData()) return;
  for (int i = 0; i < comboInfo_.Size(); i++) {
    const Array<int> record = comboInfo_[i];
    if (record[COMBOINFO_IDX_TARGETOBJID] != target->Get_objId()) continue;
    // A hold on a downed target renews the record and adds its damage but does not raise the hit
    // count.
    if (!hit->Is_action_holdDown()) record[COMBOINFO_IDX_COMBONUM] += 1;
    record[COMBOINFO_IDX_UPDATECNT] = 0;
    record[COMBOINFO_IDX_HITACTIONDATAID] = hitActionDataId;
    record[COMBOINFO_IDX_SUM_DAMAGE] += damage;
    return;
  }
  // The first hit opens the record with a count of 1, whatever kind of attack it is, and an update
  // counter of 0.
  comboInfo_.Add(
      Array<int>{target->Get_teamId(), target->Get_objId(), 0, 1, hitActionDataId, damage});
}

// Reads by team, not by target: with several targets of one team, the record opened first answers.
// The result is -1 both for a field other than the three allowed and for a team without a record.
int MatchManager::Get_comboInfo(int teamId, int comboInfoIndex) const {
  if (comboInfoIndex != COMBOINFO_IDX_COMBONUM && comboInfoIndex != COMBOINFO_IDX_HITACTIONDATAID &&
      comboInfoIndex != COMBOINFO_IDX_SUM_DAMAGE) {
    return -1;
  }
  for (int i = 0; i < comboInfo_.Size(); i++) {
    if (comboInfo_[i][COMBOINFO_IDX_TEAMID] == teamId) return comboInfo_[i][comboInfoIndex];
  }
  return -1;
}

// After this the next hit on any target opens a new record, with its count back at 1.
void MatchManager::Reset_comboInfo() { comboInfo_.Clear(); }

}  // namespace quilmar::game
