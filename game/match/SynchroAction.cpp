/*
 * Plays one exchange between two sides of wrestlers as a list of steps, each holding the action
 * records of that step. On each update it waits until the wrestlers of both sides have flagged the
 * step as done, then moves the step counter on and either sets up the next step or ends the
 * exchange. Ending raises the kill flag, moves the battle thread to its next phase and, within the
 * same update, takes the exchange off the battle's list. While it runs, its anchor position
 * follows the step's leading wrestler. Loading takes two passes: ids first, then the objects they
 * name.
 */
#include "game/match/SynchroAction.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::ActionData;
using data::CommentaryData;
using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

namespace {

using Pair = FixedArray<int, 2>;

// The performance needs the pair this close, the defender at this HP or less.
constexpr float PERFORMANCE_DIS = 150.0f;
constexpr int PERFORMANCE_HPRATE = 80;
// The same height as RingObj::BASE_RING_GROUNDPOSY. Try_performance compares a wrestler's height
// with it for equality, so the two values have to stay the same.
constexpr float RING_MAT_Y = 16.0f;
// Posture damage that ends a fist fight on both sides.
constexpr int FISTFIGHT_END_POSTURE = 30;
// The voltage situation of a long fist fight.
constexpr int ADDVOLTAGE_ID_FISTFIGHT = 6;

// Accepts any count from 0 to max, so a shorter parameter block still loads; a count outside that
// range stops the load before anything is allocated or read for it.
int ReadCount(InputStream& is, int max, const char* what) {
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > max) throw IOException(String("exchange record: ") + what + " count " + n);
  return n;
}

// The largest count a signed short can hold, so a list's length is bounded only by the width of
// its stored count.
constexpr int LIST_MAX = 0x7fff;

// Returns null for an id outside the move table, such as -1, so each caller tests the result
// before using it.
Ptr<ActionData> MoveOf(int actionDataId) {
  const auto& rows = main::AppData::GetInstance()->actionData_;
  if (actionDataId < 0 || actionDataId >= rows.Length()) return nullptr;
  return rows[actionDataId];
}

}  // namespace

SynchroAction::SynchroAction() { Init(); }

// The first list is taken as the attacking side: Get_attackTeamId asks its first wrestler for the
// team. battleThread must not be null, as the new exchange is added to its list here and stays
// there until Dispose.
Ref<SynchroAction> SynchroAction::Create_synchroAction(
    const Vector<Ref<Character2>>& team1_charaList, const Vector<Ref<Character2>>& team2_charaList,
    const Ref<BattleThread>& battleThread) {
  const auto synchro = MakeRef<SynchroAction>();
  synchro->paramI_[PARAMI_OBJID] = 0;
  synchro->charaList_team1_ = team1_charaList;
  synchro->charaList_team2_ = team2_charaList;
  synchro->battleThread_ = battleThread;
  battleThread->synchroActionList_.Add(synchro);
  return synchro;
}

void SynchroAction::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  canvas_ = pivra::morla::ui::Canvas::GetInstance();
  matchManager_ = MatchManager::GetInstance();
  paramI_ = Array<int>(PARAMI_MAX);
  charaList_team1_ = Vector<Ref<Character2>>();
  charaList_team2_ = Vector<Ref<Character2>>();
  actionInfoGroupList_ = Vector<Ref<ActionInfoGroup>>();
  synchroGPos_ = Vector3D();
}

// Returns true once the exchange is over and has left the battle's list, so a caller walking that
// list must allow for it shrinking during the call. The kill flag is tested again after the turn
// because Update_turn_action can raise it, and a finished exchange has no step left to anchor.
bool SynchroAction::Update() {
  if (!Is_killSynchroAction()) {
    Update_turn_action();
    if (!Is_killSynchroAction()) {
      Update_synchroPos();
      return false;
    }
  }
  Dispose();
  return true;
}

void SynchroAction::Dispose() {
  for (const auto* side : {&charaList_team1_, &charaList_team2_}) {
    for (int i = 0; i < side->Size(); i++) {
      (*side)[i]->Off_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT |
                                Character2::GAMEFLAG2_ROPE_BONUS |
                                Character2::GAMEFLAG2_CORNER_BONUS);
    }
  }
  // The battle can be null after a load that found no tenant. Leaving the list may drop the last
  // reference to this exchange, so no member is used after this point, here or in Update.
  if (const Ref<BattleThread> battle = Get_battleThread()) {
    battle->synchroActionList_.RemoveElement(RefTo(this));
  }
}

// Clears the step-done flag on both sides before anything else, so AllStepOk fails until the
// wrestlers report the new step. This happens even when stepIndex is out of range and nothing more
// is set up.
void SynchroAction::Set_actionParam(int stepIndex) {
  for (const auto* side : {&charaList_team1_, &charaList_team2_}) {
    for (int i = 0; i < side->Size(); i++) {
      (*side)[i]->Off_gameFlag2(Character2::GAMEFLAG2_STEPOK_SYNCHRO);
    }
  }
  if (stepIndex < 0 || stepIndex >= actionInfoGroupList_.Size()) {
    Log::Info(String("exchange: no step ") + stepIndex + " of " + actionInfoGroupList_.Size());
    return;
  }
  const Vector<Ref<ActionInfo>> records = actionInfoGroupList_[stepIndex]->actionInfoList_;
  for (int i = 0; i < records.Size(); i++) {
    const Ref<ActionInfo> record = records[i];
    const Ref<Character2> my = record->Get_chara_my();
    if (record->Get_actionCharaIndex() != 0 || !my) continue;
    Character2& actor = *my;
    const Ptr<ActionData> move = actor.Get_actionData();
    const bool queued =
        !actor.damageActionInfoList_.IsEmpty() || !actor.planningActionInfoList_.IsEmpty();
    // The actor turns to face as the record asks, unless it is in an attack move with further
    // actions queued; then it keeps its facing. Either way its resulting direction becomes that of
    // the exchange, and the search stops at the first record with character index 0 and a
    // wrestler.
    if (!queued || !move || !move->Is_attackData()) actor.Set_direct_type(record, false);
    paramI_[PARAMI_SYNCHRO_DIRECT] = actor.Get_direct();
    break;
  }
  // Later steps are anchored by the Update call that starts them. Step 0 is not started from
  // there, as the counter has already gone up by then, so its anchor is set at once.
  if (stepIndex == 0) Update_synchroPos();
}

// Copies the leading wrestler's position into the exchange, and its body and shadow screen
// positions into the parameters. The shadow takes the wrestler's x and z but the ground's height,
// and must be placed before it is converted. With no step or no leading wrestler the old values
// stay.
void SynchroAction::Update_synchroPos() {
  const Ref<ActionInfoGroup> group = Get_now_actionInfoGroup();
  if (!group) {
    Log::Info("exchange: no step to anchor");
    return;
  }
  const Ref<ActionInfo> anchor = group->Get_actionCharaIndex0_actionInfo();
  const Ref<Character2> my = anchor ? anchor->Get_chara_my() : nullptr;
  if (!my) return;
  Character2& actor = *my;
  synchroGPos_.Set(actor.pos_);
  actor.shadowPos_.Set(actor.pos_.x_, actor.Get_groundPosY(), actor.pos_.z_);
  Camera::ConvertGlobalToCamera(actor.pos_, actor.camera_pos);
  Camera::ConvertGlobalToCamera(actor.shadowPos_, actor.camera_shadow_pos);
  paramI_[PARAMI_SYNCHRO_PX] = actor.camera_pos[0];
  paramI_[PARAMI_SYNCHRO_PY] = actor.camera_pos[1];
  paramI_[PARAMI_SYNCHRO_SHADOW_PX] = actor.camera_shadow_pos[0];
  paramI_[PARAMI_SYNCHRO_SHADOW_PY] = actor.camera_shadow_pos[1];
}

// An empty side counts as ready, so it does not hold the exchange up.
bool SynchroAction::AllStepOk(const Vector<Ref<Character2>>& list) const {
  for (int i = 0; i < list.Size(); i++) {
    if (!list[i]->Check_gameFlag2(Character2::GAMEFLAG2_STEPOK_SYNCHRO)) return false;
  }
  return true;
}

void SynchroAction::Update_turn_action() {
  const Ref<BattleThread> battle = Get_battleThread();
  // Counts the updates spent on the current step, waiting included, and goes back to 0 when the
  // step changes.
  paramI_[PARAMI_ACTIONSTEPCNT]++;
  if (!AllStepOk(charaList_team1_) || !AllStepOk(charaList_team2_)) return;
  // Has to be read before the counter goes up, as it looks one step past the current one. Moving
  // from step 1 to step 2, m is the first move of step 2; past the last step it is the stance.
  const int m = Get_nextStep_actionDataId();
  paramI_[PARAMI_ACTIONSTEP]++;
  paramI_[PARAMI_ACTIONSTEPCNT] = 0;
  const int s = Get_actionStep();
  const int n = actionInfoGroupList_.Size();
  const bool fist = Check_gameFlag(GAMEFLAG_FIST_FIGHT);
  // Asks for the comment step to exist as well as to be reached, so a fist fight that ends exactly
  // there gets neither the line nor the voltage. An unknown move falls back to the general line
  // with an empty name.
  if (fist && s == FISTFIGHT_COMMENT_STEP && n >= FISTFIGHT_COMMENT_STEP + 1 && battle) {
    const Ptr<ActionData> move = MoveOf(battle->paramI_[BattleThread::PARAMI_FISTFIGHT_ACTIONDATA]);
    Ptr<CommentaryData> line = CommentaryData::data_fistFight_else;
    if (move && move->IsSpProc(ActionData::SPPROCTYPE_FISTFIGHT_PUNCH)) {
      line = CommentaryData::data_fistFight_punch;
    } else if (move && move->IsSpProc(ActionData::SPPROCTYPE_FISTFIGHT_KICK)) {
      line = CommentaryData::data_fistFight_kick;
    }
    matchManager_->Regist_commentary_fromCommentData(line, move ? move->name_ : String(""), 40, 0);
    matchManager_->Regist_addVoltage_spSituation(0, ADDVOLTAGE_ID_FISTFIGHT, "", false,
                                                 battle->Get_attackTeamChara());
  }
  bool end = s >= n;
  // Tested only while steps remain and before the performance, so a chain that is cut gets no
  // performance added. The performance in turn is tried before Set_actionParam, which looks at the
  // wrestlers' queued plans.
  if (!end && battle && Is_chainCut(*battle)) end = true;
  if (!fist && !end && !Check_gameFlag(GAMEFLAG_ACT_PERFORMANCE) && battle) {
    Try_performance(*battle, m);
  }
  if (!end) {
    Set_actionParam(s);
    return;
  }
  // From here on Get_now_actionInfoGroup returns null, so Finish_exchange works from the battle
  // and the side lists, not from the current step.
  On_gameFlag(GAMEFLAG_KILL);
  if (battle) Finish_exchange(*battle, fist);
}

// Decides whether to break off a chain late in a match when one of the two main wrestlers is down
// with no HP left. The tests run from the clock to the state of the wrestlers, and each one that
// fails lets the chain go on.
bool SynchroAction::Is_chainCut(BattleThread& battle) {
  MatchManager& director = *matchManager_;
  const int limit = director.Get_matchTime();
  // Elapsed time is capped at the limit so that the rest does not fall below zero when the clock
  // runs over. Both parts are cut to whole minutes before subtracting: a limit of 600 with 545
  // elapsed gives 10 - 9 = 1.
  const float elapsed = director.Get_gameTime() < static_cast<float>(limit)
                            ? director.Get_gameTime()
                            : static_cast<float>(limit);
  const int rest = limit / 60 - ToInt(elapsed) / 60;
  if (rest > CHAINCUT_REST_MINUTES) return false;
  if (GameUtil::Random(100) > 24) return false;
  if (Check_gameFlag(GAMEFLAG_ACT_PERFORMANCE)) return false;
  if (main::screens::RingButtonSituation(1) || main::screens::RingButtonSituation(0)) {
    return false;
  }
  if (director.Get_nowRefereeState() != Character2::REFEREE_STATE_NORMAL) return false;
  bool downAtZero = false;
  for (int t = 0; t < 2 && !downAtZero; t++) {
    const Ref<Character2> main = battle.update_mainChara_[t];
    downAtZero = main && main->Get_matchHpRate() == 0 && main->Is_action_down();
  }
  if (!downAtZero) return false;
  // The counter has already gone up when this runs, so the move tested belongs to the step after
  // the one about to start. With none there, it is the stance.
  const Ptr<ActionData> next = MoveOf(Get_nextStep_actionDataId());
  return next && next->Is_attackData();
}

// Visits the move of every record from step "from" onwards, that step included, in step order and
// then record order. The visitor gets null for an id without a row, and returning false ends the
// whole walk, not just the step.
template <class Visit>
void SynchroAction::ForEachLaterMove(int from, Visit visit) const {
  for (int s = from < 0 ? 0 : from; s < actionInfoGroupList_.Size(); s++) {
    const Vector<Ref<ActionInfo>> records = actionInfoGroupList_[s]->actionInfoList_;
    for (int i = 0; i < records.Size(); i++) {
      if (!visit(MoveOf(records[i]->Get_actionDataId()))) return;
    }
  }
}

// Lets the attacker play to the crowd over a downed opponent before the next step. Every condition
// must hold: the attacker on his feet on the mat and near enough, the defender down in the
// required posture and worn enough, and suitable moves still to come.
void SynchroAction::Try_performance(BattleThread& battle, int nextActionDataId) {
  const int t = Get_attackTeamId();
  const Ref<Character2> a = battle.update_mainChara_[t == 0 ? 0 : 1];
  const Ref<Character2> d = battle.update_mainChara_[t == 0 ? 1 : 0];
  if (!a || !d) return;
  const Ptr<ActionData> aMove = a->Get_actionData();
  const Ptr<ActionData> dMove = d->Get_actionData();
  if (aMove && aMove->Is_action_down()) return;
  // Distance is measured on the ground plane, and exactly 150 is already too far. Height is tested
  // separately by equality, so an attacker even slightly above the mat does not perform.
  if (GameUtil::Get_posDis_xz(a->pos_, d->pos_) >= PERFORMANCE_DIS) return;
  if (a->pos_.y_ != RING_MAT_Y) return;
  if (a->Check_gameFlag2(Character2::GAMEFLAG2_ROPE_BONUS)) return;
  if (nextActionDataId == ActionData::data_upCorner->id_ ||
      nextActionDataId == ActionData::data_ropeBound->id_) {
    return;
  }
  if (!dMove || !dMove->Is_action_down()) return;
  if (d->Get_nowPostureType() != Character2::POSTURETYPE_DAMAGE_DOWN2) return;
  if (d->Get_matchHpRate() > PERFORMANCE_HPRATE) return;
  bool blowOrHold = false;
  bool throwOrAir = false;
  // The walk starts at the step about to begin, as the counter has already moved. A throw followed
  // by an air move allows the performance; a throw followed by a blow does not, since one blow or
  // submission anywhere ahead rules it out.
  ForEachLaterMove(Get_actionStep(), [&](Ptr<ActionData> move) {
    if (!move) return true;
    const int type = move->attackType_;
    if (type == ActionData::ATTACKTYPE_SUBMISSION || type == ActionData::ATTACKTYPE_BLOW) {
      blowOrHold = true;
    }
    if (type == ActionData::ATTACKTYPE_THROW || type == ActionData::ATTACKTYPE_AIR) {
      throwOrAir = true;
    }
    return true;
  });
  if (blowOrHold || !throwOrAir) return;
  a->Add_planningActionInfo(ActionInfo::ACTIONTYPE_PERFORMANCE, ActionData::data_move->id_, 0,
                            nullptr, -1, 0, false);
  // Limits the exchange to one performance, as Update_turn_action tests this flag before trying
  // again. It also keeps Is_chainCut from cutting the chain afterwards.
  On_gameFlag(GAMEFLAG_ACT_PERFORMANCE);
  a->On_gameFlag3(Character2::GAMEFLAG3_PERFORMANCE_CHEER |
                  Character2::GAMEFLAG3_PERFORMANCE_FORCEFALL);
  a->v_.Set(0, 0, 0);
}

void SynchroAction::Finish_exchange(BattleThread& battle, bool fist) {
  MatchManager& director = *matchManager_;
  // An exchange with this flag returns the battle to preparation and skips the combo lines and the
  // record. Outside a match, when the clock no longer allows play, the result phase replaces
  // preparation straight away.
  if (Check_gameFlag(GAMEFLAG_NOTCHANGE_PHASERESULT)) {
    battle.Change_phase(BattleThread::PHASE_PREPARE);
    director.Regist_backPreparePhaseComment();
    if (!udat_->Is_matchForm() &&
        !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
      battle.Change_phase(BattleThread::PHASE_RESULT);
    }
    return;
  }
  battle.Change_phase(BattleThread::PHASE_RESULT);
  const int t = Get_attackTeamId();
  // True while a hold-down move or the referee's count is still going on. It holds back only the
  // closing commentary; the posture damage of a fist fight and the combination record are applied
  // regardless.
  bool held = false;
  for (int k = 0; k < 2; k++) {
    const Ref<Character2> main = battle.update_mainChara_[k];
    if (!main) {
      Log::Info(String("exchange end: no active wrestler of team ") + k);
      continue;
    }
    const Ptr<ActionData> move = main->Get_actionData();
    if (move && move->Is_action_holdDown()) held = true;
  }
  const int referee = director.Get_nowRefereeState();
  if (referee == Character2::REFEREE_STATE_MOVE_TO3COUNT ||
      referee == Character2::REFEREE_STATE_3COUNT) {
    held = true;
  }
  if (fist) {
    if (!held)
      director.Regist_commentary_fromCommentData(CommentaryData::data_completeCombo_fistFight, "",
                                                 40, 0);
    Finish_fistFight(battle);
    return;
  }
  if (!held) {
    const int hits = director.Get_combo_hitNum(t);
    const int dmg = director.Get_combo_damage(t);
    // Hits from 2 to 7 and damage from 50 to 100 are brought to one scale of 0 to 1000 so they can
    // be compared. If the scale is linear, 5 hits give 600 and 90 damage gives 800, so the damage
    // line is chosen. A tie also goes to damage.
    const int hs = GameUtil::RateConvert(hits, 2, 7, 0, 1000, false);
    const int ds = GameUtil::RateConvert(dmg, 50, 100, 0, 1000, false);
    int wait = 0;
    if (hs > 0 || ds > 0) {
      if (hs > ds) {
        director.Regist_commentary_fromCommentData(CommentaryData::data_completeCombo_hit, "", 40,
                                                   0);
        // The preparation line below starts this much later, after the combo line has had its time
        // and a gap of 10. With no combo line, wait stays 0.
        wait = CommentaryData::data_completeCombo_hit->commentary_time_ + 10;
      } else {
        const Ref<Character2> damaged = battle.Get_damageTeamChara();
        director.Regist_commentary_fromCommentData(
            CommentaryData::data_completeCombo_damage,
            damaged ? damaged->Get_name(false, false, damaged->Get_teamId()) : String(""), 40, 0);
        wait = CommentaryData::data_completeCombo_damage->commentary_time_ + 10;
      }
    }
    if (!charaList_team1_.IsEmpty() && !charaList_team2_.IsEmpty()) {
      const Ref<Character2> attacker = charaList_team1_[0];
      director.Regist_commentary_fromCommentData(
          CommentaryData::data_prepareStart_offensive,
          attacker->Get_name(false, false, attacker->Get_teamId()),
          CommentaryData::data_prepareStart_offensive->commentary_time_, wait);
    }
  }
  Record_combination(battle, t);
}

void SynchroAction::Finish_fistFight(BattleThread& battle) {
  Off_gameFlag(GAMEFLAG_FIST_FIGHT);
  // Both main wrestlers take the damage, whoever led the exchange; a missing one is passed over.
  for (int k = 0; k < 2; k++) {
    if (battle.update_mainChara_[k]) {
      battle.update_mainChara_[k]->Add_postureDamage(FISTFIGHT_END_POSTURE);
    }
  }
}

// Stores the result of the attacker's combination. An id of -1 means it is not yet in the list, so
// it is registered with its damage and a fresh ComboInfo is started for the next one. A known one
// has its damage replaced, not summed, and its success count raised by 1.
void SynchroAction::Record_combination(BattleThread& battle, int teamId) {
  const Ref<Character2> main = battle.update_mainChara_[teamId == 0 ? 0 : 1];
  if (!main) return;
  const int c = main->paramI_[Character2::PARAMI_COMBO_ACTID];
  const int d = main->Get_damageNum();
  const Ptr<data::CharacterData> row = main->Get_characterData();
  if (c == -1) {
    main->Regist_comboInfoDamage(d);
    if (row) row->Regist_comboInfoList(main->comboInfoObjAry_);
    main->comboInfoObjAry_ = MakeRef<data::ComboInfo>();
  } else if (row) {
    row->Set_comboInfo(c, data::CharacterData::COMBOINFOIDX_DAMAGE, d);
    row->Add_comboInfo(c, data::CharacterData::COMBOINFOIDX_SUCCESSNUM, 1);
  }
}

// ---- Queries ----

Ref<ActionInfoGroup> SynchroAction::Get_now_actionInfoGroup() const {
  const int s = Get_actionStep();
  if (Is_killSynchroAction() || s < 0 || s >= actionInfoGroupList_.Size()) return nullptr;
  return actionInfoGroupList_[s];
}

bool SynchroAction::Is_actionStepLastStep() const {
  // Also true for an exchange without steps, where the last index works out as -1.
  return Get_actionStep() >= actionInfoGroupList_.Size() - 1;
}

int SynchroAction::Get_nextStep_actionDataId() const {
  // Only the first record of the next step is asked. A missing or empty step yields the stance, so
  // callers get a move id in every case.
  const int next = Get_actionStep() + 1;
  if (next >= 0 && next < actionInfoGroupList_.Size()) {
    const Vector<Ref<ActionInfo>> records = actionInfoGroupList_[next]->actionInfoList_;
    if (!records.IsEmpty()) return records[0]->Get_actionDataId();
  }
  return ActionData::data_stance->id_;
}

bool SynchroAction::Is_afterStep_attackType(int attackType, bool startNow) const {
  bool found = false;
  // startNow makes the search begin with the current step instead of the one after it.
  ForEachLaterMove(Get_actionStep() + (startNow ? 0 : 1), [&](Ptr<ActionData> move) {
    if (move && move->attackType_ == attackType) found = true;
    return !found;
  });
  return found;
}

// Reports the first attack ahead whose type lies between BLOW and AIR, and whether a corner climb
// comes before it. Up-corner then air gives AIR and true; blow, up-corner, air stops at the blow
// and gives BLOW and false. With no such attack the type stays 0, though the corner flag may be
// set.
void SynchroAction::Set_afterStep_attackType(int& attackType, bool& isCornerAttack) const {
  attackType = 0;
  isCornerAttack = false;
  ForEachLaterMove(Get_actionStep() + 1, [&](Ptr<ActionData> move) {
    if (!move) return true;
    if (move == ActionData::data_upCorner) isCornerAttack = true;
    if (move->attackType_ >= ActionData::ATTACKTYPE_BLOW &&
        move->attackType_ <= ActionData::ATTACKTYPE_AIR) {
      attackType = move->attackType_;
      return false;
    }
    return true;
  });
}

int SynchroAction::Get_attackTeamId() const {
  return charaList_team1_.IsEmpty() ? 0 : charaList_team1_[0]->Get_teamId();
}

// teamId picks a side here, 0 for the first list and anything else for the second; it is not
// compared with the wrestlers' own team ids. Wrestlers match by object id, and chara must not be
// null.
bool SynchroAction::Is_includeTeam(int teamId, Ptr<Character2> chara) const {
  const Vector<Ref<Character2>>& side = teamId == 0 ? charaList_team1_ : charaList_team2_;
  for (int i = 0; i < side.Size(); i++) {
    if (side[i]->Get_objId() == chara->Get_objId()) return true;
  }
  return false;
}

String SynchroAction::Get_actionStepName() const {
  const int s = Get_actionStep();
  if (s < 0 || s >= actionInfoGroupList_.Size()) return "";
  String names = "";
  const Vector<Ref<ActionInfo>> records = actionInfoGroupList_[s]->actionInfoList_;
  for (int i = 0; i < records.Size(); i++) {
    const int type = records[i]->Get_actionType();
    if (i > 0) names = names + ", ";
    names = names + (type >= 0 && type < static_cast<int>(ActionInfo::ACTIONTYPE_NAME.size())
                         ? ActionInfo::ACTIONTYPE_NAME[type]
                         : "?");
  }
  return names;
}

void SynchroAction::Add_synchroActionObj_chara(const Vector<Ref<Character2>>& addCharaList_team1,
                                               const Vector<Ref<Character2>>& addCharaList_team2) {
  const auto addTo = [this](int teamId, const Vector<Ref<Character2>>& add) {
    if (!add) return;
    const Vector<Ref<Character2>>& side = teamId == 0 ? charaList_team1_ : charaList_team2_;
    // Each wrestler is checked against the side as it grows, so one listed twice in add is still
    // entered only once. A null list is skipped.
    for (int i = 0; i < add.Size(); i++) {
      if (!Is_includeTeam(teamId, add[i])) side.Add(add[i]);
    }
  };
  addTo(0, addCharaList_team1);
  addTo(1, addCharaList_team2);
}

// ---- Save block ----

void SynchroAction::Serialize(OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (int i = 0; i < paramI_.Length(); i++) StreamUtil::WriteInt(os, paramI_[i]);
  // Wrestlers are saved as type and id pairs, and the battle by its tenant's id with -1 for none,
  // because these objects belong to other owners. Deserialize reads the fields back in this same
  // order.
  for (const auto* side : {&charaList_team1_, &charaList_team2_}) {
    StreamUtil::WriteShort(os, side->Size());
    for (int i = 0; i < side->Size(); i++) {
      StreamUtil::WriteInt(os, (*side)[i]->Get_objType());
      StreamUtil::WriteInt(os, (*side)[i]->Get_objId());
    }
  }
  StreamUtil::WriteShort(os, actionInfoGroupList_.Size());
  for (int i = 0; i < actionInfoGroupList_.Size(); i++) actionInfoGroupList_[i]->Serialize(os);
  StreamUtil::WriteVector3D(os, synchroGPos_);
  const Ref<BattleThread> battle = Get_battleThread();
  const Ref<Tenant> tenant = battle ? battle->Get_tenant() : nullptr;
  StreamUtil::WriteInt(os, tenant ? tenant->Get_objId() : -1);
}

void SynchroAction::Deserialize(InputStream& is) {
  paramI_ = Array<int>(PARAMI_MAX);
  const int paramNum = ReadCount(is, PARAMI_MAX, "parameter");
  for (int i = 0; i < paramNum; i++) paramI_[i] = StreamUtil::ReadInt(is);
  // Only the pairs are kept for now; charaList_team1_ and charaList_team2_ are not touched until
  // Deserialize_final looks the wrestlers up.
  for (auto* held : {&deserializeFinal_charaList_team1_, &deserializeFinal_charaList_team2_}) {
    *held = Vector<Pair>();
    const int n = ReadCount(is, LIST_MAX, "side");
    for (int i = 0; i < n; i++) {
      const int type = StreamUtil::ReadInt(is);
      const int id = StreamUtil::ReadInt(is);
      held->Add(Pair{type, id});
    }
  }
  actionInfoGroupList_ = Vector<Ref<ActionInfoGroup>>();
  const int steps = ReadCount(is, LIST_MAX, "step");
  for (int i = 0; i < steps; i++) {
    const auto group = MakeRef<ActionInfoGroup>();
    group->Deserialize(is);
    actionInfoGroupList_.Add(group);
  }
  synchroGPos_ = StreamUtil::ReadVector3D(is);
  deserializeFinal_tenantObjId_ = StreamUtil::ReadInt(is);
}

// Second pass of loading, to be run once the wrestlers and tenants can be found by id. A pair that
// finds no wrestler is dropped, so a side may come back shorter or empty.
void SynchroAction::Deserialize_final() {
  for (int t = 0; t < 2; t++) {
    const Vector<Pair>& held =
        t == 0 ? deserializeFinal_charaList_team1_ : deserializeFinal_charaList_team2_;
    Vector<Ref<Character2>> side;
    for (int i = 0; i < held.Size(); i++) {
      if (const Ref<Character2> chara = Character2::Get_charaObj(held[i][0], held[i][1])) {
        side.Add(chara);
      }
    }
    (t == 0 ? charaList_team1_ : charaList_team2_) = side;
  }
  for (int i = 0; i < actionInfoGroupList_.Size(); i++)
    actionInfoGroupList_[i]->Deserialize_final();
  // Cleared first, so that an id of -1 or a tenant that is not found leaves the exchange without a
  // battle, a case the update code tests for.
  battleThread_ = nullptr;
  if (deserializeFinal_tenantObjId_ != -1) {
    if (const Ref<Tenant> tenant = Tenant::Get_tenant_fromObjId(deserializeFinal_tenantObjId_)) {
      battleThread_ = tenant->Get_battleThread();
    }
  }
}

}  // namespace quilmar::game
