// Starting an action animation on a person, with what must happen once as it begins: the stamina
// it costs, the attack record, the rope bonus, the commentary, a balloon, the combo, the zoom, the
// lock-up and its sound.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"

namespace quilmar::game {

using data::ActionData;

namespace {

constexpr int AFTERGLOW_TIME = 50;
// Rope steps that a rope-bound and a to-the-rope action need before them for their commentary.
constexpr int ACTIONTYPE_PREPARE_ROPE = 18;
constexpr int ACTIONTYPE_PREPARE_ROPE_TARGET = 19;
// The lock-up's parameter: against a submission it is fought with 5, otherwise with 3.
constexpr int ASSEMBLE_PARAM_SUBMISSION = 5;
constexpr int ASSEMBLE_PARAM_OTHER = 3;
constexpr int SE_ASSEMBLE = 183;
constexpr int SE_ASSEMBLE_LEAVE = 184;

// Compares row identity, not content. A named row that is null matches nothing, even a null row.
bool Is(const Ptr<ActionData>& row, const Ptr<ActionData>& named) {
  return named && row.get() == named.get();
}

}  // namespace

// May refuse to start, in which case it returns before changing anything: clock, record and start
// counter stay as they were. Callers that need the new move must read Get_actionData again. Role 0
// is the one who leads the move, and stamina, announcement and sound hang on that role so that a
// shared move triggers them once.
void Character2::Start_anime(int actionDataId, int actionCharaIndex) {
  const Ptr<ActionData> current = Get_actionData();
  // A knocked-out person who is already lying keeps that pose, whatever is asked for.
  if (Check_gameFlag3(GAMEFLAG3_KO_DOWN) && current && current->Is_action_down()) return;
  // Only a person of a match runner has an opponent and a synchronized action.
  const Ref<Character2> enemy = battleThread_ ? Get_enemy_target() : nullptr;
  const Ref<SynchroAction> synchro = battleThread_ ? Get_synchroAction() : nullptr;
  if (Is_ropeInfo(ROPEINFO_IN) && synchro &&
      synchro->Check_gameFlag(SynchroAction::GAMEFLAG_ACT_PERFORMANCE) && enemy &&
      enemy->Check_gameFlag3(GAMEFLAG3_PERFORMANCE_CHEER)) {
    return;
  }
  // A partner is not pulled into a shared move while the opponent still has a damage reaction
  // queued.
  if (actionCharaIndex > 0 && enemy && !enemy->damageActionInfoList_.IsEmpty()) return;
  // Keeps the record in step with what is really shown. Update_animeDrawInfo reads the role from
  // the record first, so a stale role there would choose the wrong pose.
  if (now_actionInfo_ && (now_actionInfo_->Get_actionDataId() != actionDataId ||
                          now_actionInfo_->Get_actionCharaIndex() != actionCharaIndex)) {
    now_actionInfo_->Set_actionDataId(actionDataId, actionCharaIndex);
  }
  paramI_[PARAMI_ANIME_ACTIONDATAID] = actionDataId;
  paramI_[PARAMI_ANIME_ACTION_CHARAINDEX] = actionCharaIndex;
  paramI_[PARAMI_ANIME_CNT] = 0;
  paramI_[PARAMI_LANDING_CNT] = 0;
  // Saves the offset and rotation last drawn, as they were before the new move. This has to
  // precede Update_animeDrawInfo below, which overwrites the draw fields.
  paramI_[PARAMI_ANIME_SAVE_AX] = paramI_[PARAMI_ANIME_DRAW_AX];
  paramI_[PARAMI_ANIME_SAVE_AY] = paramI_[PARAMI_ANIME_DRAW_AY];
  paramI_[PARAMI_ANIME_SAVE_ROTATE] = paramI_[PARAMI_ANIME_DRAW_ROTATE];
  // Replaces the saved offset just stored: a partner is measured from the leader, not from its own
  // last pose.
  if (actionCharaIndex != 0 && synchro) Save_offsetFromLeader();
  const Ptr<ActionData> row = apdat_->actionData_[actionDataId];
  Set_afterGlowInfo(row, actionCharaIndex, AFTERGLOW_TIME);
  // Computes frame 0 at once, so the fields already fit the new move before the next Update_anime.
  // The clock must be reset by then.
  Update_animeDrawInfo(true);
  const Ref<Character2> target = now_actionInfo_ ? now_actionInfo_->Get_chara_target() : nullptr;
  if (Is(row, ActionData::data_ropeBound)) {
    // Both people carry the bonus because the hit test accepts it from either side. Clear_bonuses
    // later takes it from both.
    On_gameFlag2(GAMEFLAG2_ROPE_BONUS);
    if (target) target->On_gameFlag2(GAMEFLAG2_ROPE_BONUS);
  }
  if (actionCharaIndex == 0) {
    // A move without an attack type costs no stamina again if it was also the last one recorded.
    // Real attacks pay at every start. The test comes before Regist_attackData, so the last entry
    // still belongs to an earlier start.
    const bool repeated = !attackDataList_.IsEmpty() &&
                          row->attackType_ == ActionData::ATTACKTYPE_NONE &&
                          attackDataList_.LastElement()[0] == actionDataId;
    if (!repeated) Add_staminaValue(-row->decreStamina_);
  }
  if (!row->Is_action_stance() && !Is(row, ActionData::data_run) &&
      !Is(row, ActionData::data_assemble)) {
    Regist_attackData(row, actionCharaIndex);
  }
  if (actionCharaIndex == 0) Announce_action(row, enemy);
  // Starts the zoom that Update_anime finishes when a move with the same kind of row runs out.
  if (row->scaleEffStartIndex_ != -1 && battleThread_) {
    MatchManager::GetInstance()->Start_scaleEff();
  }
  // A head butt drops the reactions still waiting on the target, so none of them plays after it.
  if (target && Is(row, ActionData::data_headButt) && !target->damageActionInfoList_.IsEmpty()) {
    target->damageActionInfoList_.RemoveAllElements();
  }
  if (actionCharaIndex == 0 && row->Is_action_assemble()) {
    // The lock-up is prepared for what follows it. The next step of the exchange decides between
    // the two parameters, and if there is none the stance row stands in for it.
    int next = synchro ? synchro->Get_nextStep_actionDataId() : -1;
    if (next == -1) next = ActionData::data_stance->id_;
    const Ptr<ActionData> nextRow = apdat_->actionData_[next];
    Start_assembleState(nextRow->attackType_ == ActionData::ATTACKTYPE_SUBMISSION
                            ? ASSEMBLE_PARAM_SUBMISSION
                            : ASSEMBLE_PARAM_OTHER,
                        next);
  }
  if (actionCharaIndex == 0) {
    if (row->Is_action_assemble()) {
      PlaySe_inDisp(SE_ASSEMBLE);
    } else if (Is(row, ActionData::data_repressed) || Is(row, ActionData::data_assembleLeave) ||
               Is(row, ActionData::data_assembleLeaveOne)) {
      PlaySe_inDisp(SE_ASSEMBLE_LEAVE);
    }
  }
  // Counts starts that went through, since the refusals above return earlier.
  paramI_[PARAMI_STARTANIME_CNT]++;
}

// Stores where this person stands relative to the leader, in screen pixels. Without a leader the
// values already saved by Start_anime remain.
void Character2::Save_offsetFromLeader() {
  const Ref<Character2> leader = Get_synchroActionCharaIndex0();
  if (!leader) return;
  FixedArray<int, 2> mine{};
  FixedArray<int, 2> theirs{};
  Camera::ConvertGlobalToScreen(pos_, mine);
  Camera::ConvertGlobalToScreen(leader->pos_, theirs);
  // Offsets are kept as if the leader faced right, so x is negated for directions 2 and 3. At x
  // 120 beside a leader at 100, the saved value is 20, or -20 when mirrored. The y offset is the
  // same either way.
  const bool mirrored = leader->Get_direct() == 2 || leader->Get_direct() == 3;
  const int ax = mine[0] - theirs[0];
  paramI_[PARAMI_ANIME_SAVE_AX] = mirrored ? -ax : ax;
  paramI_[PARAMI_ANIME_SAVE_AY] = mine[1] - theirs[1];
}

// Handles what is said and shown as a move begins. The balloon is tried even outside a match,
// while commentary and combo need a match runner.
void Character2::Announce_action(Ptr<ActionData> row, const Ref<Character2>& enemy) {
  // The commentary and the combo belong to a bout; a town person has none.
  if (battleThread_) {
    // Rope moves are mentioned only if the rope check for their preparation passes. Other moves
    // are never silenced here.
    const bool silent =
        (Is(row, ActionData::data_ropeBound) && !Check_ropeType(ACTIONTYPE_PREPARE_ROPE, 2)) ||
        (Is(row, ActionData::data_toRope) && !Check_ropeType(ACTIONTYPE_PREPARE_ROPE_TARGET, 3));
    if (!silent) {
      MatchManager::GetInstance()->Regist_commentary_fromActionData(row, 0, this, 40, 0, 0,
                                                                    nullptr);
    }
  }
  int balloon = -1;
  // The attack type is tested before the named rows, so a named row that also has one of these
  // types gets the balloon of its type. A hold-down is kept out of the submission case and matches
  // none of the later ones, so it has no balloon.
  const int type = row->attackType_;
  if (type == ActionData::ATTACKTYPE_BLOW) {
    balloon = CF_ID_MATCH_START_BLOW;
  } else if (type == ActionData::ATTACKTYPE_THROW) {
    balloon = CF_ID_MATCH_START_THROW;
  } else if (type == ActionData::ATTACKTYPE_SUBMISSION && !Is(row, ActionData::data_holdDown)) {
    balloon = CF_ID_MATCH_START_SUBMISSION;
  } else if (type == ActionData::ATTACKTYPE_AIR) {
    // A dive is called out over a lying opponent or when there is no opponent. If the opponent
    // stands or has no current move, no balloon appears.
    const Ptr<ActionData> enemyAction = enemy ? enemy->Get_actionData() : nullptr;
    if (!enemy || (enemyAction && enemyAction->Is_action_down())) balloon = CF_ID_MATCH_START_AIR;
  } else if (Is(row, ActionData::data_toRope)) {
    balloon = CF_ID_MATCH_GO_ROPE_TARGET;
  } else if (Is(row, ActionData::data_assemble)) {
    balloon = CF_ID_MATCH_START_ASSEMBLE;
  } else if (Is(row, ActionData::data_repressed)) {
    balloon = CF_ID_MATCH_HOLDDOWN_RETURN;
  } else if (Is(row, ActionData::data_assembleLeaveOne)) {
    balloon = CF_ID_MATCH_HOLDDOWN_RETURN_ACT;
  }
  if (balloon != -1) Regist_charaFukidashi(balloon, 0, "", false);
  // Strikes are left out because Report_strikeHit enters them once they land. The damage is 0
  // here; for a throw, Judge_throw makes another entry with the real figure.
  if (battleThread_ &&
      (type == ActionData::ATTACKTYPE_THROW || type == ActionData::ATTACKTYPE_SUBMISSION ||
       type == ActionData::ATTACKTYPE_AIR)) {
    const Ptr<data::CharacterData> chara = Get_characterData();
    MatchManager::GetInstance()->Regist_comboInfo(
        this, Get_teamId(), row, type == ActionData::ATTACKTYPE_SUBMISSION, 0,
        chara->Get_shortName(chara->Get_maskTeamId(Get_teamId())));
  }
}

}  // namespace quilmar::game
