// The flow of one ring: who is active, who attacks next, the ring's draw order and the end of a
// practice bout.
#include "game/match/BattleThread.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/foundation/diagnostics/Log.h"
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::util::Log;

const FixedArray<const char*, 4> BattleThread::PHASE_NAME{"PHASE_PREPARE", "PHASE_ATTACK",
                                                          "PHASE_RESULT", "PHASE_KO"};
const FixedArray<const char*, 3> BattleThread::KO_STEP_NAME{"KO_STEP_NONE", "KO_STEP_PRIPARE",
                                                            "KO_STEP_KO"};

namespace {

// The match screen is up (the match ring) rather than the town (practice rings).
bool IsMatchForm() { return UserData::GetInstance()->Is_matchForm(); }

}  // namespace

// The two work lists and the draw list are created here because Init leaves them alone; the update
// steps clear and refill them.
BattleThread::BattleThread() {
  work_updateCharaList = Vector<Ref<Character2>>();
  work_updateSubCharaList = Vector<Ref<Character2>>();
  drawRingCharaList_sy_ = Vector<Ref<Character2>>();
  Init();
}

Ref<BattleThread> BattleThread::Generate_battleThread(bool isMatch, Ref<Tenant> tenant) {
  const auto battle = MakeRef<BattleThread>();
  if (isMatch) {
    battle->On_gameFlag(GAMEFLAG_IS_MATCH);
  } else {
    battle->Off_gameFlag(GAMEFLAG_IS_MATCH);
  }
  // Set after construction, since the constructor runs Init and Init clears the tenant. A later
  // Init drops it again.
  battle->tenant_ = tenant;
  return battle;
}

void BattleThread::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  canvas_ = pivra::morla::ui::Canvas::GetInstance();
}

void BattleThread::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  paramI_[PARAMI_ATTACK_TEAMID] = -1;
  const int r = GameUtil::Random(100);
  // Gives 30 to 60. The product comes before the integer division to keep the steps in between: a
  // draw of 50 gives 30 + 1500 / 99 = 45, whereas 50 / 99 first would give 0.
  paramI_[PARAMI_FIRSTACTION_TIME] = 30 + 30 * r / 99;
  paramI_[PARAMI_COMBO_ACTID] = -1;
  // -1 means that no order is fixed yet, so the first time both sides are ready the turn is drawn
  // at random.
  paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER] = -1;
  paramI_[PARAMI_ATTACK_TEAMID_DECIDEACTION] = -1;
  ringObj_ = nullptr;
  tenant_ = nullptr;
  charaList_team1_ = Vector<Ref<Character2>>();
  charaList_team2_ = Vector<Ref<Character2>>();
  synchroActionList_ = Vector<Ref<SynchroAction>>();
  environmentMap_ = Array<Array<Ref<Node>>>(0);
  Init_mainSubCharaList();
}

// Belongs after Init, which clears the ring object and empties the environment map.
void BattleThread::Init_info(Ref<RingObj> ringObj) {
  ringObj_ = std::move(ringObj);
  Init_mainSubCharaList();
  Init_environmentMap();
}

void BattleThread::Init_mainSubCharaList() {
  for (int t = 0; t < 2; t++) {
    update_mainChara_[t] = nullptr;
    update_target_[t] = nullptr;
    update_subCharaList_[t] = Vector<Ref<Character2>>();
  }
}

void BattleThread::Set_team_charaList(const Vector<Ref<Character2>>& list1,
                                      const Vector<Ref<Character2>>& list2) {
  // The lists are shared with the caller, not copied, so people the caller adds later appear here
  // without the back link and team id set below.
  charaList_team1_ = list1;
  charaList_team2_ = list2;
  const Ref<BattleThread> self = RefTo(this);
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>>& list = TeamList(t);
    for (int i = 0; i < list.Size(); i++) {
      list[i]->battleThread_ = self;
      list[i]->Set_teamId(t);
    }
  }
}

// ---- The update step ----

void BattleThread::Update() {
  const int phase = Get_phase();
  paramI_[PARAMI_UPDATECNT] = WrapCount(paramI_[PARAMI_UPDATECNT]);
  // Counts before the phase step runs. Change_phase sets 0, so the first update of a phase sees 1.
  paramI_[PARAMI_PHASECNT] = WrapCount(paramI_[PARAMI_PHASECNT]);
  // The lists come first because the depth step and the prepare phase below read
  // update_mainChara_, which is chosen here.
  Update_mainSubCharaList();
  Update_environmentMap();
  Set_drawRingCharaList();
  Update_airActionAddDepth();
  if (phase == PHASE_PREPARE) {
    Update_phase_prepare();
  } else if (phase == PHASE_RESULT) {
    Update_phase_result();
  }
}

// Adding 1 to the largest int would be undefined, so the count restarts there. It restarts at 1
// because 0 marks a phase that has just changed.
int BattleThread::WrapCount(int count) { return count == 2147483647 ? 1 : count + 1; }

void BattleThread::Update_mainSubCharaList() {
  const auto byRopeCount = [](const Ref<Character2>& a, const Ref<Character2>& b) {
    return a->paramI_[Character2::PARAMI_ROPEINFO_CNT] <
           b->paramI_[Character2::PARAMI_ROPEINFO_CNT];
  };
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>>& own = TeamList(t);
    const Vector<Ref<Character2>>& other = TeamList(1 - t);
    update_mainChara_[t] = nullptr;
    update_target_[t] = nullptr;
    work_updateSubCharaList.Clear();
    // This is a handle on the team's partner list, not a copy, so clearing and adding below change
    // update_subCharaList_[t] itself. The old order is saved in the work list before the clear.
    const Vector<Ref<Character2>> sub = update_subCharaList_[t];
    for (int i = 0; i < sub.Size(); i++) work_updateSubCharaList.Add(sub[i]);
    sub.Clear();

    work_updateCharaList.Clear();
    for (int i = 0; i < own.Size(); i++) {
      // A person who is inside but has a change of place pending is passed over, so the role of
      // main can move to a partner before the change is complete.
      if (own[i]->Is_ropeInfo(Character2::ROPEINFO_IN) &&
          !own[i]->IsExist_changeReserveRingCharaId()) {
        work_updateCharaList.Add(own[i]);
      }
    }
    ExchangeSort(work_updateCharaList, byRopeCount);
    // The person with the lowest rope count leads. If nobody qualifies, the first of the team
    // stands in, so a main may be outside the ring; the tests below allow for none.
    const Ref<Character2> main =
        !work_updateCharaList.IsEmpty() ? work_updateCharaList[0] : own.FirstElement();
    update_mainChara_[t] = main;

    for (int i = 0; i < own.Size(); i++) {
      if (!main || own[i]->Get_objId() != main->Get_objId()) sub.Add(own[i]);
    }
    // Partners keep their places from update to update; one whose place the shorter list no
    // longer has stays where it is.
    for (int k = 0; k < work_updateSubCharaList.Size(); k++) {
      // With A as main, an old order C, B and a fresh list B, C, the first pass moves C to place 0
      // and the second finds B already at 1. A former partner who is now main is not in the list
      // and is skipped.
      const int at = sub.IndexOf(work_updateSubCharaList[k]);
      if (at < 0 || k >= sub.Size()) continue;
      const Ref<Character2> partner = sub[at];
      sub.RemoveElementAt(at);
      sub.InsertElementAt(partner, k);
    }

    work_updateCharaList.Clear();
    for (int i = 0; i < other.Size(); i++) {
      // Unlike the choice of main above, a pending change does not exclude anyone here, so a
      // side's target can differ from the main that the other side picks for itself.
      if (other[i]->Is_ropeInfo(Character2::ROPEINFO_IN)) work_updateCharaList.Add(other[i]);
    }
    ExchangeSort(work_updateCharaList, byRopeCount);
    update_target_[t] =
        !work_updateCharaList.IsEmpty() ? work_updateCharaList[0] : other.FirstElement();

    // Each count measures an unbroken spell in one role: taking up the role of main sets the
    // partner count back to 0, and the reverse.
    if (main) {
      main->paramI_[Character2::PARAMI_MATCH_CNT_MAIN]++;
      main->paramI_[Character2::PARAMI_MATCH_CNT_SUB] = 0;
      for (int i = 0; i < sub.Size(); i++) {
        sub[i]->paramI_[Character2::PARAMI_MATCH_CNT_MAIN] = 0;
        sub[i]->paramI_[Character2::PARAMI_MATCH_CNT_SUB]++;
      }
    }
  }
  work_updateCharaList.Clear();
  work_updateSubCharaList.Clear();
}

void BattleThread::Set_drawRingCharaList() {
  const bool isMatchForm = IsMatchForm();
  drawRingCharaList_sy_.Clear();
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>>& list = TeamList(t);
    for (int i = 0; i < list.Size(); i++) {
      if (list[i]->Is_ropeInfo(Character2::ROPEINFO_IN)) drawRingCharaList_sy_.Add(list[i]);
    }
  }
  if (isMatchForm) {
    if (const Ref<Character2> referee = MatchManager::GetInstance()->Get_referee()) {
      drawRingCharaList_sy_.Add(referee);
    }
  }
  for (int i = 0; i < drawRingCharaList_sy_.Size(); i++) {
    Character2& chara = *drawRingCharaList_sy_[i];
    // Computed afresh on each update, so the corrections made below do not pile up from one update
    // to the next.
    chara.paramI_[Character2::PARAMI_RING_DRAWDEPTH] =
        chara.Proc_updateRopeDepth(chara.Get_drawDepth(16, true, isMatchForm));
  }
  // The largest screen y comes first, which makes the neighbours compared below neighbours on the
  // screen.
  ExchangeSort(drawRingCharaList_sy_, [](const Ref<Character2>& a, const Ref<Character2>& b) {
    return a->screen_pos_[1] > b->screen_pos_[1];
  });
  for (int k = 0; k + 1 < drawRingCharaList_sy_.Size(); k++) {
    // A handle on the person's own array, so the write below lands on the person.
    Array<int> front = drawRingCharaList_sy_[k]->paramI_;
    const int next = drawRingCharaList_sy_[k + 1]->paramI_[Character2::PARAMI_RING_DRAWDEPTH];
    // A person with the larger screen y must not have a greater depth than the next in line.
    // Depths 10, 7, 8 become 6, 7, 8: 10 is lowered to 7 - 1, and 7 stays because 8 is not below
    // it.
    if (next < front[Character2::PARAMI_RING_DRAWDEPTH]) {
      front[Character2::PARAMI_RING_DRAWDEPTH] = next - 1;
    }
  }
}

void BattleThread::Update_airActionAddDepth() {
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>>& list = TeamList(t);
    // Cleared for everybody first, so an addition lasts for one update unless its conditions still
    // hold.
    for (int i = 0; i < list.Size(); i++)
      list[i]->paramI_[Character2::PARAMI_AIRACTION_ADDDEPTH] = 0;
  }
  if (!update_mainChara_[0] || !update_mainChara_[1]) return;
  for (int i = 0; i < 2; i++) {
    Character2& flyer = *update_mainChara_[i];
    const Character2& other = *update_mainChara_[1 - i];
    const Ptr<data::ActionData> move = flyer.Get_actionData();
    if (!move || move->attackType_ != data::ActionData::ATTACKTYPE_AIR) continue;
    if (GameUtil::Get_posDis_xz(flyer.pos_, other.pos_) >= 100.0f) continue;
    // The flyer must come out at least 3 above the opponent. With the flyer at 5 and the opponent
    // at 10, the target is 13 and the addition 8; a flyer already at 13 or more gets none.
    const int above = other.paramI_[Character2::PARAMI_DEPTH] + 3;
    if (flyer.paramI_[Character2::PARAMI_DEPTH] >= above) continue;
    flyer.paramI_[Character2::PARAMI_AIRACTION_ADDDEPTH] =
        above - flyer.paramI_[Character2::PARAMI_DEPTH];
    // One addition at most: if both mains are in the air, lifting the second as well would undo
    // the lead of the first.
    return;
  }
}

void BattleThread::Update_phase_prepare() {
  // A prepared knockout goes ahead of choosing an attacker, so no new turn starts once it is
  // pending.
  if (Is_koStep(KO_STEP_PRIPARE)) {
    Change_koStep(KO_STEP_KO);
    Change_phase(PHASE_KO);
    if (const Ref<Character2> referee = MatchManager::GetInstance()->Get_referee()) {
      referee->Proc_setRouteMove();
    }
    return;
  }
  // Nonzero once an attacker has been chosen. Change_phase sets it back to 0, which allows one
  // choice per phase.
  if (paramI_[PARAMI_PHASE_WORKVALUE1] != 0) return;
  Vector<Ref<Character2>> ready;
  for (int t = 0; t < 2; t++) {
    const Ref<Character2> main = update_mainChara_[t];
    if (main && main->Get_staminaValue() >= main->Get_staminaValueMax()) ready.Add(main);
  }
  if (ready.IsEmpty()) return;
  int attack = 0;
  const bool both = ready.Size() == 2;
  if (!both) {
    attack = ready[0]->Get_teamId();
  } else {
    // This order matters when both sides are full at once; a single ready side takes the turn and
    // leaves the order as it was.
    const int order = paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER];
    attack = order == -1 ? GameUtil::Random(2) : order;
    if (order != -1 && update_mainChara_[0] && update_mainChara_[1] &&
        paramI_[PARAMI_ATTACK_TEAMID_DECIDEACTION] == attack) {
      const int rate0 = update_mainChara_[0]->Get_matchHpRate();
      const int rate1 = update_mainChara_[1]->Get_matchHpRate();
      // Equal rates count side 1 as ahead. With rates 40 and 70, or 50 and 50, a turn due to side
      // 1 goes to side 0, but only if side 1 also made the last recorded decision.
      const int ahead = rate1 >= rate0 ? 1 : 0;
      // The side that is behind gets the turn.
      if (attack == ahead) {
        attack = 1 - ahead;
        Log::Info(String("turn to the side behind: hp ") + rate0 + " / " + rate1);
      }
    }
    paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER] = 1 - attack;
  }
  Set_attackStartInfo2(attack, both);
  paramI_[PARAMI_PHASE_WORKVALUE1] = 1;
}

void BattleThread::Update_phase_result() {
  const int n = paramI_[PARAMI_PHASECNT];
  const bool isMatchForm = IsMatchForm();
  bool over = n >= PHASE_RESULT_TIME;
  // A practice bout can end its result phase early, from count 20, when the town clock no longer
  // allows play.
  if (!isMatchForm && n >= 20 &&
      !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
    over = true;
  }
  // The test is for equality so that the gain is given once per result phase. It comes before the
  // early end at 20, which therefore cannot skip it.
  if (!isMatchForm && n == 10) {
    for (int t = 0; t < 2; t++) {
      const Vector<Ref<Character2>> list = TeamList(t);
      for (int i = 0; i < list.Size(); i++) list[i]->ParamUp_afterPracticeRing();
    }
  }
  if (!over) return;
  // The phase changes first because Proc_toFinishGame may move on to PHASE_KO; in the other order
  // PHASE_PREPARE would overwrite that.
  Change_phase(PHASE_PREPARE);
  Proc_toFinishGame();
  // Asks whether this ring is flagged as a match, whereas IsMatchForm asks which screen is up.
  if (!Is_match()) return;
  const int referee = MatchManager::GetInstance()->Get_nowRefereeState();
  if (referee == Character2::REFEREE_STATE_MOVE_TO3COUNT ||
      referee == Character2::REFEREE_STATE_3COUNT) {
    return;
  }
  for (int t = 0; t < 2; t++) {
    if (update_mainChara_[t]) update_mainChara_[t]->Regist_charaFukidashi(32, 0, "", false);
  }
}

void BattleThread::Proc_toFinishGame() {
  if (IsMatchForm()) {
    MatchManager::GetInstance()->Regist_backPreparePhaseComment();
    if (Is_koStep(KO_STEP_PRIPARE)) {
      Change_koStep(KO_STEP_KO);
      Change_phase(PHASE_KO);
      if (const Ref<Character2> referee = MatchManager::GetInstance()->Get_referee()) {
        referee->Proc_setRouteMove();
      }
    }
    return;
  }
  const int r = paramI_[PARAMI_RESULTPHASE_NUM];
  // Change_phase counts the result phases, so a bout cannot end by chance in its first two. From
  // the third on, the chance comes from that count.
  const int chance = r < 3 ? 0 : GameUtil::RateConvert(r, 3, 7, 20, 100, true);
  bool byChance = false;
  // Without a tenant there is no ending by chance, though the clock can still end the bout. A
  // chance of 0 cannot succeed, as the draw is not below 0.
  if (Get_tenant()) byChance = GameUtil::Random(100) < chance;
  if (byChance || !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
    Finish_practiceRing();
  }
}

void BattleThread::Release_links() {
  // The team vectors may be the caller's: the flow drops its share without emptying them.
  charaList_team1_ = Vector<Ref<Character2>>();
  charaList_team2_ = Vector<Ref<Character2>>();
  synchroActionList_.Clear();
  update_mainChara_ = {};
  update_target_ = {};
  for (auto& list : update_subCharaList_) list.Clear();
  drawRingCharaList_sy_.Clear();
  work_updateCharaList.Clear();
  work_updateSubCharaList.Clear();
  for (int z = 0; environmentMap_ && z < environmentMap_.Length(); z++) {
    for (const Ref<Node>& node : environmentMap_[z]) {
      if (!node) continue;
      // Nodes refer to one another, so the links are cut one by one before the map is dropped;
      // otherwise a circle of nodes could keep itself alive.
      node->passList_.Clear();
      node->from_ = nullptr;
    }
  }
  environmentMap_ = Array<Array<Ref<Node>>>(0);
  ringObj_ = nullptr;
}

void BattleThread::Finish_practiceRing() {
  On_gameFlag(GAMEFLAG_PRACTICE_END);
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>> list = TeamList(t);
    for (int i = 0; i < list.Size(); i++) {
      Character2& chara = *list[i];
      chara.Test_downPracticeRing();
      chara.Init_posture();
      chara.Off_gameFlag3(Character2::GAMEFLAG3_PRACTICE_RING);
      // The exchanges are dropped below without dissolving: their marks go here.
      chara.Off_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT | Character2::GAMEFLAG2_ROPE_BONUS |
                          Character2::GAMEFLAG2_CORNER_BONUS);
      int longest = 0;
      for (int e = 0; e < chara.effect_.Size(); e++) {
        const Array<int> effect = chara.effect_[e];
        if (effect[0] != Character2::EFF_PARAM_UP) continue;
        // Life minus the time already spent. An effect with a life of 60 and 20 spent has 40 left,
        // and if that is the longest the value passed below is 40 + 15 = 55. With no effect
        // running it is 0.
        const int rest = Character2::Effect_life(effect) - effect[1];
        if (rest > longest) longest = rest;
      }
      chara.Regist_charaFukidashi(12, longest >= 1 ? longest + 15 : 0, "", false);
    }
  }
  if (const Ref<Tenant> tenant = Get_tenant()) {
    tenant->Change_ringState(0);
  }
  synchroActionList_.Clear();
  // The next bout in this ring starts its count of result phases anew, and with it the chance of
  // ending.
  paramI_[PARAMI_RESULTPHASE_NUM] = 0;
}

// ---- Queries and commands ----

Vector<Ref<Character2>> BattleThread::Get_teamCharaList(int teamId) const {
  // The result shares the team's own list, so adding to it or removing from it changes the team.
  return TeamList(teamId);
}

Ref<Character2> BattleThread::Get_chara(int teamId, int objId) const {
  const Vector<Ref<Character2>>& list = TeamList(teamId);
  for (int i = 0; i < list.Size(); i++) {
    if (list[i]->Get_objId() == objId) return list[i];
  }
  return nullptr;
}

void BattleThread::Change_phase(int phaseId) {
  const int old = Get_phase();
  paramI_[PARAMI_PHASE_OLD] = old;
  paramI_[PARAMI_PHASE] = phaseId;
  paramI_[PARAMI_PHASECNT] = 0;
  paramI_[PARAMI_PHASE_WORKVALUE1] = 0;
  // Counted on entry, so Proc_toFinishGame already sees the current result phase in the number.
  if (phaseId == PHASE_RESULT) paramI_[PARAMI_RESULTPHASE_NUM]++;
  // The combo displays are cleared on entering PHASE_PREPARE or on leaving PHASE_RESULT. Going
  // from attack to result keeps them, so they remain up during the result.
  if (phaseId != PHASE_PREPARE && old != PHASE_RESULT) return;
  // Also for a practice ring, on the director's record.
  MatchManager& director = *MatchManager::GetInstance();
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_DRAWCNT] = 0;
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM1_VOLTAGE_DRAWCNT] = 0;
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM2_DRAWCNT] = 0;
  director.paramI_[MatchManager::PARAMI_COMBO_TEAM2_VOLTAGE_DRAWCNT] = 0;
  for (int t = 0; t < 2; t++) {
    if (update_mainChara_[t]) update_mainChara_[t]->paramI_[Character2::PARAMI_COMBO_ACTID] = -1;
  }
}

void BattleThread::Set_attackStartInfo2(int teamId, bool updateStaminaMaxOrder) {
  // A count of 1 is reached on the first update of a phase, so a turn given later in the phase can
  // start at once.
  paramI_[PARAMI_ATTACK_STARTTIME] = 1;
  paramI_[PARAMI_ATTACK_TEAMID] = teamId;
  if (updateStaminaMaxOrder) paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER] = 1 - teamId;
}

bool BattleThread::Is_attackPhaseOk(int teamId) const {
  // During an attack phase with no exchange running, either team may act, whatever teamId is. In
  // the prepare phase it must be the chosen team, and the start time must have come.
  if (Is_phase(PHASE_ATTACK) && synchroActionList_.IsEmpty()) return true;
  return Is_phase(PHASE_PREPARE) && paramI_[PARAMI_PHASE_WORKVALUE1] != 0 &&
         teamId == paramI_[PARAMI_ATTACK_TEAMID] &&
         paramI_[PARAMI_PHASECNT] >= paramI_[PARAMI_ATTACK_STARTTIME];
}

Ref<Character2> BattleThread::Get_attackTeamChara() const {
  if (synchroActionList_.IsEmpty()) return TeamList(paramI_[PARAMI_ATTACK_TEAMID]).FirstElement();
  // In an exchange, charaList_team1_ is the attacking side and charaList_team2_ the side being
  // hit, whichever ring team they belong to.
  return synchroActionList_[0]->charaList_team1_.FirstElement();
}

Ref<Character2> BattleThread::Get_damageTeamChara() const {
  if (synchroActionList_.IsEmpty()) {
    // With no attacker chosen the id is -1, which also leads to side 1 here.
    return TeamList(paramI_[PARAMI_ATTACK_TEAMID] == 1 ? 0 : 1).FirstElement();
  }
  return synchroActionList_[0]->charaList_team2_.FirstElement();
}

int BattleThread::Get_emptyReserveRingCharaId(int teamId) const {
  const int base = teamId == 0 ? 0 : 3;
  FixedArray<bool, 6> taken{};
  const Vector<Ref<Character2>>& list = TeamList(teamId);
  for (int i = 0; i < list.Size(); i++) {
    const int slot = list[i]->Get_reserve_ringCharaId();
    // Ids outside 0 to 5 are ignored, so they neither block a place nor write past the array.
    if (slot >= 0 && slot < 6) taken[slot] = true;
  }
  int free = base + 1;
  bool found = false;
  // Side 0 has places 0 to 2 and side 1 has 3 to 5. The loop does not stop at a hit, so the
  // highest free place wins: with 3 taken, side 1 gets 5. If all are taken, the middle place is
  // returned although occupied.
  for (int s = base; s < base + 3; s++) {
    if (!taken[s]) {
      free = s;
      found = true;
    }
  }
  return found ? free : base + 1;
}

int BattleThread::Get_phaseProgressRate(int phaseId) const {
  // This is the count of the current phase, so the rate makes sense when phaseId is that phase.
  const int c = paramI_[PARAMI_PHASECNT];
  switch (phaseId) {
    case PHASE_RESULT: return c * 100 / PHASE_RESULT_TIME;
    case PHASE_PREPARE:
      // Can exceed 100, as the phase may outlast the start time: a count of 5 with a start time of
      // 1 gives 500.
      return paramI_[PARAMI_ATTACK_STARTTIME] > 0 ? c * 100 / paramI_[PARAMI_ATTACK_STARTTIME] : 0;
    case PHASE_ATTACK: {
      if (synchroActionList_.IsEmpty()) return 0;
      const Ref<SynchroAction> first = synchroActionList_[0];
      const int steps = first->actionInfoGroupList_.Size();
      // Whole steps in percent, so step 1 of 4 gives 25. An exchange without steps gives 0 instead
      // of dividing by zero.
      return steps == 0 ? 0 : first->Get_actionStep() * 100 / steps;
    }
    case PHASE_KO: return 100;
    default: return 0;
  }
}

int BattleThread::Get_drawRingCharaDepth(Ptr<Character2> chara, int drawDepth) const {
  for (int i = 0; i < drawRingCharaList_sy_.Size(); i++) {
    if (drawRingCharaList_sy_[i]->Is_equalObj(chara)) {
      return drawRingCharaList_sy_[i]->paramI_[Character2::PARAMI_RING_DRAWDEPTH];
    }
  }
  // Someone not in the ring's draw list, such as a partner outside, keeps the depth the caller
  // passed in.
  return drawDepth;
}

void BattleThread::Reset_actionOk() {
  paramI_[PARAMI_ACTIONOK_TEAM1] = 0;
  paramI_[PARAMI_ACTIONOK_TEAM2] = 0;
}

void BattleThread::Regist_actionOk(int teamId) {
  const int own = teamId == 0 ? PARAMI_ACTIONOK_TEAM1 : PARAMI_ACTIONOK_TEAM2;
  const int other = teamId == 0 ? PARAMI_ACTIONOK_TEAM2 : PARAMI_ACTIONOK_TEAM1;
  // The first team to register holds the claim until Reset_actionOk; a later call by the other
  // team changes nothing.
  if (paramI_[other] == 0) paramI_[own] = 1;
}

}  // namespace quilmar::game
