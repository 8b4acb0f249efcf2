// The match director's life cycle, its states and steps, the clock, the hits of a step and the
// match record.
#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapMatch.h"
#include "game/match/MatchManager.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::util::Log;

const FixedArray<const char*, 5> MatchManager::MATCHRESULT_NAME{"WIN_3COUNT", "WIN_KO",
                                                                "WIN_GIVEUP", "DRAW", "DRAW_WIN"};

namespace {

// Entrance voltages and advertising values of the record, player's side first.
constexpr FixedArray<int, 2> MATCHINFO_ADVERTISE{150, 50};
constexpr FixedArray<int, 2> MATCHINFO_VOLTAGE{25, 8};

// Counters of steps wrap to 1.
int Raise(int count) { return count == 2147483647 ? 1 : count + 1; }

}  // namespace

MatchManager::MatchManager() {
  // Init only clears this list and does not make it, so it is set up before the call below.
  registVoltageList_ = Vector<Array<int>>();
  shakeSaveCameraPos = Vector3D();
  shakeAddPos = Vector3D();
  scaleEff_startSpos = Vector3D();
  scaleEff_goalSpos = Vector3D();
  cheerCharaDataList = Vector<Ptr<data::CharacterData>>();
  test_setActionIndex_ = 12;
  Init();
}

Ptr<MatchManager> MatchManager::GetInstance() {
  // instance_ is set only after the constructor has returned, so nothing that the constructor or
  // Init calls may ask for the instance: it would start building a second one.
  if (!instance_) instance_ = MakeRef<MatchManager>();
  return instance_;
}

// Must have run before the first Update: Update_init, Update_gameTime and the drawing of the clock
// use these pointers without testing them.
void MatchManager::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  canvas_ = pivra::morla::ui::Canvas::GetInstance();
}

void MatchManager::Release_match() {
  // Init calls this from the constructor too, when AppData may not exist yet; the test keeps the
  // release from reaching for it.
  if (main::AppData::Exists()) {
    main::AppData::GetInstance()->DisposeMatchPersons();
    MapMatch::ReleaseGrid();
  }
  // The links are let go while the flow is still at hand; after the next line it can no longer be
  // reached from here.
  if (battleThread_) battleThread_->Release_links();
  battleThread_ = nullptr;
}

void MatchManager::Init() {
  // Comes first so that the old flow is released before the state it worked with is replaced.
  Release_match();
  paramI_ = Array<int>(PARAMI_MAX);
  // These slots start at -1 because 0 would be read as a real value; for the two combo slots it is
  // the first row of the move table.
  paramI_[PARAMI_RETURNFALLCNT] = -1;
  paramI_[PARAMI_COMBO_TEAM1_ACTIONDATAID] = -1;
  paramI_[PARAMI_COMBO_TEAM2_ACTIONDATAID] = -1;
  paramF_ = Array<float>(PARAMF_MAX);
  paramS_ = Array<String>::Filled(PARAMS_MAX, "");
  comboInfo_ = Vector<Array<int>>();
  commentDelayList_ = Vector<CommentDelay>();
  commentaryMove_ = CommentaryMove{};
  stagedCommentaryMove_ = CommentaryMove{};
  matchObjList_ = Vector<Ref<MatchObj>>();
  matchInfoList_ = Vector<Ref<MatchInfo>>();
  Init_pushButtonList();
  // What was still queued when the last match ended must not fire in this one.
  registVoltageList_.Clear();
  guestCommentDelay_.reset();
  Regist_matchLogo(-1, 0);
  scaleEffState_ = 0;
  scaleEffStateCnt_ = 0;
  // Stays behind the new paramI_, since it writes the state, the step and their counters into that
  // array.
  Change_state(STATE_INIT);
}

void MatchManager::Init_matchInfoList() { matchInfoList_.Clear(); }

void MatchManager::Regist_matchInfoList(int charaNum) {
  UserData& udat = *UserData::GetInstance();
  main::AppData& hub = *main::AppData::GetInstance();
  const auto info = MakeRef<MatchInfo>();
  // charaNum counts both sides together: 4 gives two wrestlers a side, and an odd number is
  // rounded down.
  const int perSide = charaNum / 2;
  const Ptr<data::TagData> enemyTag = udat.Get_matchEntry_enemy_tagData();
  // Each wrestler is taken as the hub's row of that id.
  const auto hubRow = [&](Ptr<data::CharacterData> row) -> Ptr<data::CharacterData> {
    return row ? Ptr<data::CharacterData>(hub.characterData_[row->id_]) : nullptr;
  };
  for (int t = 0; t < 2; t++) info->charaList[t] = Vector<Ptr<data::CharacterData>>();
  for (int i = 0; i < perSide; i++) {
    info->charaList[0].Add(hubRow(udat.Get_matchEntry_charaData(i)));
    // Without a tag team each place of the enemy side is filled with the one enemy wrestler.
    info->charaList[1].Add(
        hubRow(enemyTag ? enemyTag->Get_charaData(i) : udat.Get_matchEntry_enemy_charaData()));
  }
  info->teamName[0] = udat.Get_matchEntry_myTeam_name(false);
  info->teamName[1] = udat.Get_matchEntry_enemy_name(false);
  for (int t = 0; t < 2; t++) {
    for (int i = 0; i < info->charaList[t].Size(); i++) {
      // Summed over the side, so a team of two with 30 and 45 enters the record with 75.
      info->popular[t] += info->charaList[t][i]->Get_popular();
    }
    info->advertise[t] = MATCHINFO_ADVERTISE[t];
    info->voltage[t] = MATCHINFO_VOLTAGE[t];
  }
  // Adding a record does not select it. Get_matchInfo reads the one that PARAMI_MATCHINFO_INDEX
  // points to.
  matchInfoList_.Add(info);
}

// ---- Per step ----

void MatchManager::Update() {
  // Raised before the state's own update, so the first pass after a change of state or step sees a
  // count of 1, not 0.
  paramI_[PARAMI_STATECNT] = Raise(paramI_[PARAMI_STATECNT]);
  paramI_[PARAMI_STEPCNT] = Raise(paramI_[PARAMI_STEPCNT]);
  if (paramI_[PARAMI_VOLTAGE_JUMPCNT] > 0) paramI_[PARAMI_VOLTAGE_JUMPCNT]--;
  // From here to the switch the displays and counters advance in each state, so a comment or combo
  // raised in the last moments of the fight still runs out during the result.
  Update_commentary();
  Update_guestComment();
  Update_comboInfo();
  Update_comboInfo_newVer();
  Update_matchLogo();
  Update_scaleEff();
  Update_combo_voltage();
  Update_matchGuestVoltage();
  Update_buttonTouchDownCnt();
  // The state is read once. A handler that changes it takes effect in the next update, so the
  // setup, the entrance and the prepare state are not run through in one step.
  switch (Get_state()) {
    case STATE_INIT: Update_init(); break;
    case STATE_ENTER: Update_enter(); break;
    case STATE_PREPARE: Update_prepare(); break;
    case STATE_MAIN: Update_main(); break;
    case STATE_RESULT: Update_result(); break;
    default: break;
  }
}

void MatchManager::Update_init() {
  udat_->On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  battleThread_ = BattleThread::Generate_battleThread(true, nullptr);
  const Ref<RingObj> ring = RingObj::Create_ringObj(1, FixedArray<int, 2>{});
  // The same ring goes to the flow and to the map, so both work with one object.
  battleThread_->Init_info(ring);
  if (apdat_->mapMatch_) apdat_->mapMatch_->ringObj_ = ring;
  battleThread_->Init_mainSubCharaList();
  battleThread_->Init_environmentMap();
  if (!apdat_->matchCharaList_.IsEmpty()) apdat_->matchCharaList_.Clear();
  // The match opens 10 above the stored value: 30 becomes 40.
  Set_voltageValue(0, udat_->Get_matchVoltage() + 10);
  Create_matchGuest();
  Regist_matchLogo(-1, 0);
  // Comes last because entering this state calls Init_enterChara at once, and the flow and the
  // crowd are to be in place by then.
  Change_state(STATE_ENTER);
}

// The prepare state lasts a single update. The main and sub wrestlers are brought up to date
// first, because the change to the main state starts the flow's prepare phase immediately.
void MatchManager::Update_prepare() {
  if (battleThread_) battleThread_->Update_mainSubCharaList();
  Change_state(STATE_MAIN);
}

void MatchManager::Update_main() {
  // The clock goes first. When it runs out the state is already the result state, and the flow
  // still gets its update in this same step.
  Update_gameTime();
  Update_pushButtonList();
  if (battleThread_) battleThread_->Update();
}

void MatchManager::Update_gameTime() {
  if (!battleThread_ || !udat_->Is_matchForm()) return;
  paramF_[PARAMF_GAMETIME] += Get_addTime();
  if (!battleThread_->synchroActionList_.IsEmpty()) {
    // Counts the steps in a row without an exchange; a single step with one sets it back to 0.
    paramI_[PARAMI_IDLE_CNT] = 0;
  } else {
    paramI_[PARAMI_IDLE_CNT]++;
  }
  if (!Is_overMatchTime()) return;
  // The state has to change before the step, because Change_state puts the step back to 0 and
  // would wipe the break step.
  Change_state(STATE_RESULT);
  Change_step(STATERESULT_STEP_1_BREAK);
  Set_winTeam(nullptr, 0, MATCHRESULTTYPE_DRAW);
  Proc_gameFinishGong();
  if (const Ref<Character2> referee = Get_referee()) {
    referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
  }
  // The 40 replaces the time of the row, but its priority and rate still decide whether the line
  // comes up at all.
  Regist_commentary_fromCommentData(data::CommentaryData::data_timeUp, "", 40, 0);
  Regist_addVoltage_spSituation(0, ADDVOLTAGE_ID_MATCH_DRAW, "", false, nullptr);
}

void MatchManager::Debug_matchEnd(int winTeamId) {
  // Only moves the clock, leaving the end of the match to the time check in Update_gameTime with
  // its gong, commentary and draw.
  if (winTeamId == DEBUG_MATCHEND_TIMEUP) return Set_gameTime(static_cast<float>(Get_matchTime()));
  if (!battleThread_) return;
  const Vector<Ref<Character2>> team = battleThread_->Get_teamCharaList(winTeamId);
  // Tested before anything is changed, so a side without wrestlers leaves the match running.
  if (team.IsEmpty()) return;
  Change_state(STATE_RESULT);
  const Ptr<data::ActionData> backdrop = data::ActionData::data_backdrop;
  Set_winTeam(team[0], backdrop ? backdrop->id_ : 0, MATCHRESULTTYPE_WIN_KO);
  if (const Ref<Character2> referee = Get_referee()) {
    referee->Change_refereeState(Character2::REFEREE_STATE_BREAK);
  }
  Change_step(STATERESULT_STEP_1_BREAK);
}

void MatchManager::Collision(Ptr<BattleThread> battleThread) {
  // The flow passed in is the ring's own: a practice ring applies its hits before any match.
  if (!battleThread) return;
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>> list = battleThread->Get_teamCharaList(t);
    for (int i = 0; i < list.Size(); i++) {
      const Ref<Character2> chara = list[i];
      if (chara->damageSaveInfoList_.IsEmpty()) continue;
      // Only the first saved hit of the step is applied to the wrestler.
      const DamageSaveInfo hit = chara->damageSaveInfoList_[0];
      const auto& v = hit.ints;
      chara->Add_damageActionInfo(v[Character2::DAMAGE_SAVEINFO_INTARY_ACTIONDATAID],
                                  v[Character2::DAMAGE_SAVEINFO_INTARY_DIRECTTYPE],
                                  v[Character2::DAMAGE_SAVEINFO_INTARY_GAMEFLAG],
                                  v[Character2::DAMAGE_SAVEINFO_INTARY_TIME],
                                  MakeRef<Vector3D>(hit.v),
                                  v[Character2::DAMAGE_SAVEINFO_INTARY_EXTERNALFORCE],
                                  v[Character2::DAMAGE_SAVEINFO_INTARY_EXTERNALFORCE_JUMPTIME]);
      const Ref<SynchroAction> synchro = chara->Get_synchroAction();
      // Wrestlers in a fist fight take the hit but stay in their exchange, whatever flags the hit
      // carries.
      if (synchro && !synchro->Check_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT)) {
        const bool breaks = (v[Character2::DAMAGE_SAVEINFO_INTARY_GAMEFLAG] &
                             ActionInfo::GAMEFLAG_KILL_SYNCHROACTION_HITATTACK) != 0;
        // Without the breaking flag only a hit on the attacking side ends the exchange. If side 0
        // attacks, a hit on its wrestler breaks the move off, while one on the side 1 wrestler
        // leaves him in it.
        if (breaks || chara->Get_teamId() == battleThread->Get_attackTeamId()) {
          chara->Finish_synchroAction(0, nullptr);
        }
      }
      chara->Remove_planning_onlyFreeWalk();
      // Later hits of the same step are dropped.
      chara->damageSaveInfoList_.Clear();
    }
  }
}

// ---- State and step ----

void MatchManager::Change_state(int state) {
  // Written before Change_step is called, because that method tests the state to decide whether
  // the step lays out places.
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
  Change_step(0);
  // The hooks run after the step has gone back to 0, so steps they set themselves are not
  // overwritten. Without a flow the main state is entered with no phase change.
  if (state == STATE_MAIN && battleThread_) {
    battleThread_->Change_phase(BattleThread::PHASE_PREPARE);
  } else if (state == STATE_ENTER) {
    Init_enterChara();
  }
}

void MatchManager::Change_step(int step) {
  paramI_[PARAMI_STEP] = step;
  paramI_[PARAMI_STEPCNT] = 0;
  // Only the result state lays out places by its steps; the entrance writes its steps itself.
  if (!Is_state(STATE_RESULT)) return;
  // The places are laid out once, at the moment of the change, and not in each update of the step;
  // setting the same step again lays them out again.
  if (step == STATERESULT_STEP_DRAW_30_MOVE) {
    Set_moveDrawPos();
    Reset_comboInfo();
  } else if (step == STATERESULT_STEP_2_MOVE) {
    Set_moveWinPos();
    Reset_comboInfo();
  }
}

// Each side has its own entrance step, so at most one side gets true at a time.
// Update_guestComment relies on this to keep that side's comment up.
bool MatchManager::Is_teamEnterStep(int teamId) const {
  if (!Is_state(STATE_ENTER)) return false;
  if (teamId == 0) return Is_step(ENTERSTEP_103_ENTER_RED);
  if (teamId == 1) return Is_step(ENTERSTEP_123_ENTER_BLUE);
  return false;
}

void MatchManager::Regist_matchLogo(int imgId, int drawTime) {
  paramI_[PARAMI_LOGO_IMGID] = imgId;
  paramI_[PARAMI_LOGO_DRAWCNT] = drawTime;
}

// ---- Battle flow and persons ----

void MatchManager::Set_team_charaList(const Vector<Ref<Character2>>& charaList1,
                                      const Vector<Ref<Character2>>& charaList2) {
  // Needs a battle flow to exist already; in a match Update_init makes it.
  battleThread_->Set_team_charaList(charaList1, charaList2);
}

Ref<Character2> MatchManager::Get_referee() const {
  const Ptr<main::AppData> hub = main::AppData::GetInstance();
  const Vector<Ref<Character2>> list = hub->matchCharaList_;
  for (int i = 0; i < list.Size(); i++) {
    // The first referee in the list wins. Without one the result is null, which callers have to
    // test for.
    if (list[i]->Is_objTypeReferee()) return list[i];
  }
  return nullptr;
}

int MatchManager::Get_nowRefereeState() const {
  const Ref<Character2> referee = Get_referee();
  // A match without a referee reads as the normal state, so checks such as the one for a three
  // count simply do not apply.
  if (!referee) return Character2::REFEREE_STATE_NORMAL;
  return referee->paramI_[Character2::PARAMI_REFEREE_STATE];
}

// ---- Match record ----

MatchInfo* MatchManager::Get_matchInfo() {
  const int index = paramI_[PARAMI_MATCHINFO_INDEX];
  // An index outside the list gives null instead of a record, and the methods below turn that into
  // their own empty answers.
  if (index < 0 || index >= matchInfoList_.Size()) return nullptr;
  // The record still belongs to matchInfoList_. Do not keep the pointer across Init or
  // Init_matchInfoList, which empty that list.
  return matchInfoList_[index].get();
}

const MatchInfo* MatchManager::Get_matchInfo() const {
  // The cast is there to share the lookup; that overload changes nothing, and the result is handed
  // out as const again.
  return const_cast<MatchManager*>(this)->Get_matchInfo();
}

Object MatchManager::Get_matchInfoParam(int teamId, int paramIndex) const {
  const MatchInfo* info = Get_matchInfo();
  if (!info || paramIndex < 0 || paramIndex > MATCHINFO_IDX_FINISH_MATCHTIME) return nullptr;
  // Only the values up to MATCHINFO_IDX_VOLTAGE exist once per side and need a valid team. The
  // finish values exist once per match and ignore teamId. The test rests on the order of the
  // indices, so a new value per side must come before the finish values.
  if (paramIndex <= MATCHINFO_IDX_VOLTAGE && teamId != 0 && teamId != 1) {
    throw ArgumentOutOfRangeException(String("match record of team ") + teamId);
  }
  switch (paramIndex) {
    case MATCHINFO_IDX_CHARALIST: return info->charaList[teamId];
    case MATCHINFO_IDX_TEAMNAME: return info->teamName[teamId];
    case MATCHINFO_IDX_POPULAR: return info->popular[teamId];
    case MATCHINFO_IDX_ADVERTISE: return info->advertise[teamId];
    case MATCHINFO_IDX_VOLTAGE: return info->voltage[teamId];
    case MATCHINFO_IDX_FINISH_WINTEAMID: return info->finishWinTeamId;
    case MATCHINFO_IDX_FINISH_CHARAOBJID: return info->finishCharaObjId;
    case MATCHINFO_IDX_FINISH_VOLTAGE: return info->finishVoltage;
    case MATCHINFO_IDX_FINISH_ACTIONDATAID: return info->finishActionDataId;
    // The range test above leaves only MATCHINFO_IDX_FINISH_MATCHTIME for this branch.
    default: return info->finishMatchTime;
  }
}

void MatchManager::Set_matchInfoParam(int teamId, int paramIndex, const Object& setObj) {
  MatchInfo* info = Get_matchInfo();
  if (!info) return;
  // Writing is more lenient than reading: each team other than 0 means the second side and nothing
  // is thrown. An unknown index is ignored.
  const int side = teamId == 0 ? 0 : 1;
  switch (paramIndex) {
    case MATCHINFO_IDX_CHARALIST:
      info->charaList[side] = setObj.As<Vector<Ptr<data::CharacterData>>>();
      break;
    case MATCHINFO_IDX_TEAMNAME: info->teamName[side] = setObj.As<String>(); break;
    case MATCHINFO_IDX_POPULAR: info->popular[side] = setObj.As<int>(); break;
    case MATCHINFO_IDX_ADVERTISE: info->advertise[side] = setObj.As<int>(); break;
    case MATCHINFO_IDX_VOLTAGE: info->voltage[side] = setObj.As<int>(); break;
    case MATCHINFO_IDX_FINISH_WINTEAMID: info->finishWinTeamId = setObj.As<int>(); break;
    case MATCHINFO_IDX_FINISH_CHARAOBJID: info->finishCharaObjId = setObj.As<int>(); break;
    case MATCHINFO_IDX_FINISH_VOLTAGE: info->finishVoltage = setObj.As<int>(); break;
    case MATCHINFO_IDX_FINISH_ACTIONDATAID: info->finishActionDataId = setObj.As<int>(); break;
    case MATCHINFO_IDX_FINISH_MATCHTIME: info->finishMatchTime = setObj.As<int>(); break;
    default: break;
  }
}

int MatchManager::Get_winTeamId() const {
  const MatchInfo* info = Get_matchInfo();
  // -1 stands both for no record and for a record without a winner; Get_winTeamChara answers null
  // in both cases.
  return info ? info->finishWinTeamId : -1;
}

Ref<Character2> MatchManager::Get_winTeamChara() const {
  const MatchInfo* info = Get_matchInfo();
  if (!info || info->finishWinTeamId == -1 || !battleThread_) return nullptr;
  return battleThread_->Get_chara(info->finishWinTeamId, info->finishCharaObjId);
}

// ---- Clock ----

float MatchManager::Get_addTime() const {
  const Ptr<data::OrganizationData> organization =
      UserData::GetInstance()->Get_matchEntry_enemy_organizationData();
  const int id = organization ? organization->id_ : 0;
  // No organization counts as id 0 and so runs at the normal speed, like ids 1 to 4.
  if (id < 5) return ADDTIME;
  // q is the number of steps in which the clock covers BASE_MATCHTIME, so a higher id means a
  // slower clock. Id 5 gives 322560 / 100 = 3225 steps and id 10 gives 410760 / 100 = 4107, the
  // fraction cut off.
  const int q = (id * 17640 + 234360) / 100;
  return static_cast<float>(BASE_MATCHTIME) / static_cast<float>(q);
}

int MatchManager::Get_matchTimeFrame() const {
  switch (UserData::GetInstance()->Get_matchEntry_enemy_matchFormat()) {
    case 2: return BASE_MATCHTIME_TAG;
    case 3: return BASE_MATCHTIME_6TAG;
    default: return BASE_MATCHTIME;
  }
}

int MatchManager::Get_progressTimeRate() const {
  // The percentage of the limit of this match format, fraction cut off: 450 of 1800 gives 25. It
  // is not capped, so a clock past the limit gives more than 100.
  return ToInt(Get_gameTime() * 100.0f / static_cast<float>(Get_matchTimeFrame()));
}

void MatchManager::Get_gameTimeDisp(int& minutes, int& seconds) const {
  const int limit = Get_matchTimeFrame();
  const float elapsed =
      Get_gameTime() < static_cast<float>(limit) ? Get_gameTime() : static_cast<float>(limit);
  const int t = ToInt(elapsed);
  if (t == 0) {
    minutes = limit / 60;
  } else {
    // Traced with a limit of 600: t = 0 shows 10:00, t = 1 shows 9:58, t = 59 shows 9:00 and t =
    // 60 shows 8:59. At t = 600 this gives -1, which is raised to 0.
    minutes = limit / 60 - t / 60 - 1;
    if (minutes < 0) minutes = 0;
  }
  // Both ends need their own case: 59 - t % 60 would show 59 seconds at the full time and again at
  // the limit.
  seconds = (t == 0 || t == limit) ? 0 : 59 - t % 60;
}

void MatchManager::Draw_gameTime(Graphics& g, int ox, int oy, int anchor) {
  int minutes = 0;
  int seconds = 0;
  Get_gameTimeDisp(minutes, seconds);
  // Bit 2 moves the clock 19 pixels left and bit 4 moves it 38, twice as far; if both are set, bit
  // 2 wins. With neither, ox is used as given.
  if ((anchor & 2) != 0) {
    ox -= 19;
  } else if ((anchor & 4) != 0) {
    ox -= 38;
  }
  // The digits change to another set once no full minute is shown any more.
  const int set = minutes > 0 ? 3 : 2;
  main::AppData& hub = *apdat_;
  // Anchored on the right against the colon, so minutes of two digits grow to the left and the
  // seconds stay in place.
  hub.DrawNumImage2(g, set, minutes, ox + 17, oy, 0, main::AppData::NUM_ANCHOR_RIGHT);
  const auto& pack = *hub.resComNumber2_;
  hub.DrawSeb(g, ox + 17, oy, pack.seb[set], pack.img, main::AppData::NUMFRAME_COLON, 0);
  // The two digits are drawn one by one to keep the leading zero: 5 seconds come out as 0 and 5.
  hub.DrawNumImage2(g, set, seconds / 10, ox + 31, oy, 0, main::AppData::NUM_ANCHOR_LEFT);
  hub.DrawNumImage2(g, set, seconds % 10, ox + 39, oy, 0, main::AppData::NUM_ANCHOR_LEFT);
}

void MatchManager::Proc_gameFinishGong() { apdat_->Add_effectAnime(15, 5, 0, 0, 137); }

}  // namespace quilmar::game
