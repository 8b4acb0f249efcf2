// A wrestler's condition as every frame advances it: posture damage, stamina, the match HP bar and
// the lock-up contest.
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using data::ActionData;
using data::CharacterData;

namespace {

// Four state machines live in paramI_, each with a state and a counter. A Change_ method sets the
// state and zeroes its counter; the matching Update_ method counts one per call and moves on at a
// limit. The early returns ahead of the count pause a timer without resetting it. The machines
// also feed each other: posture and HP weigh on the lock-up, and losing it takes off posture
// damage. Start_assembleState has to come before Update_assembleState, which relies on the value
// and parameter id it stores.
constexpr int POSTUREDAMAGE_MAX = 100;
// Frames after a hit before posture damage starts to wear off, and the pace of the recovery.
constexpr int POSTURE_DAMAGE_WAIT = 10;
// One point per three counts, so a full 100 takes 300 counts to clear.
constexpr int POSTURE_RECOVER_EVERY = 3;
constexpr int STAMINA_SPEND_WAIT = 10;
// Lying or staggering, a wrestler recovers stamina at a third.
constexpr int STAMINA_DOWN_RATE = 33;
constexpr int ASSEMBLE_VALUE_MAX = 1000;
constexpr int ASSEMBLE_INIT_TIME = 20;
constexpr int ASSEMBLE_WAIT_TIME = 1;

int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

bool OnDefendingSide(const Character2& chara) {
  const Ref<SynchroAction> synchro = chara.Get_synchroAction();
  if (!synchro) return false;
  const Vector<Ref<Character2>>& side = synchro->charaList_team2_;
  for (int i = 0; side && i < side.Size(); i++) {
    if (side[i]->Get_objId() == chara.Get_objId()) return true;
  }
  return false;
}

bool InMainState() { return MatchManager::GetInstance()->Is_state(MatchManager::STATE_MAIN); }

}  // namespace

// Picks the first limit above the damage, so POSTURETYPE_DATA must ascend. Damage equal to a limit
// falls in the next type, and damage beyond them all in the last.
int Character2::Get_nowPostureType(int postureDamage) {
  for (int i = 0; i < POSTURETYPE_DATA.Length(); i++) {
    if (POSTURETYPE_DATA[i] > postureDamage) return i;
  }
  return POSTURETYPE_DATA.Length() - 1;
}

// A positive add restarts the wait even when the value is already at 100. A negative one leaves
// the state alone, so the -1 steps of Update_posture do not interrupt their own recovery.
void Character2::Add_postureDamage(int add) {
  paramI_[PARAMI_POSTURE_DAMAGE] = Clamp(Get_postureDamage() + add, 0, POSTUREDAMAGE_MAX);
  if (add > 0) Change_postureState(POSTURESTATE_DAMAGE);
}

void Character2::Set_postureDamage(int value) {
  paramI_[PARAMI_POSTURE_DAMAGE] = Clamp(value, 0, POSTUREDAMAGE_MAX);
  if (value > 0) Change_postureState(POSTURESTATE_DAMAGE);
}

void Character2::Change_postureState(int state) {
  paramI_[PARAMI_POSTURE_STATE] = state;
  paramI_[PARAMI_POSTURE_STATECNT] = 0;
}

void Character2::Update_posture() {
  if (OnDefendingSide(*this)) return;
  const Ptr<ActionData> action = Get_actionData();
  // The wait after a hit does not count down while the wrestler is still down or in a damage
  // action.
  if (action && (action->Is_action_down() || action->Is_action_damage())) return;
  const int cnt = paramI_[PARAMI_POSTURE_STATECNT] += 1;
  if (paramI_[PARAMI_POSTURE_STATE] == POSTURESTATE_DAMAGE) {
    if (cnt >= POSTURE_DAMAGE_WAIT) Change_postureState(POSTURESTATE_RECOVER);
  } else if (Mod(cnt, POSTURE_RECOVER_EVERY) == 0) {
    Add_postureDamage(-1);
  }
}

void Character2::Add_staminaValue(int add) {
  const int max = Get_staminaValueMax();
  const int before = Get_staminaValue();
  paramI_[PARAMI_STAMINA_VALUE] = Clamp(before + add, 0, max);
  // Reports only the step from below the maximum to the maximum, so gains on a full bar do not
  // register again.
  if (before < max && Get_staminaValue() == max && battleThread_) {
    battleThread_->Regist_actionOk(Get_teamId());
  }
  // STAMINASTATE_ADD is the pause after a loss, not a refill; each further loss starts it over.
  if (add < 0) Change_staminaState(STAMINASTATE_ADD);
}

void Character2::Change_staminaState(int state) {
  paramI_[PARAMI_STAMINA_STATE] = state;
  paramI_[PARAMI_STAMINA_STATECNT] = 0;
}

void Character2::Update_stamina() {
  if (udat_->Is_matchForm() && !InMainState()) return;
  const int cnt = paramI_[PARAMI_STAMINA_STATECNT] += 1;
  if (paramI_[PARAMI_STAMINA_STATE] == STAMINASTATE_ADD) {
    if (cnt >= STAMINA_SPEND_WAIT) Change_staminaState(STAMINASTATE_RECOVER);
    return;
  }
  if (Get_synchroAction()) return;
  const Ptr<CharacterData> row = Get_characterData();
  const int stamina = row->Get_paramEva(CharacterData::PARAMID_STAMINA);
  const int agility = row->Get_paramEva(CharacterData::PARAMID_AGILITY);
  const int weight = row->Get_paramEva(CharacterData::PARAMID_WEIGHT);
  const float mixed = 0.2f * static_cast<float>(stamina) + 0.8f * static_cast<float>(agility);
  const int base = GameUtil::RateConvert(ToInt(mixed), 0, 1000, 5, 30, true);
  const float weightRate =
      GameUtil::RateConvert(static_cast<float>(weight), 0.0f, 1000.0f, 2.3f, 1.0f, true);
  // Gain per call: stamina and agility at 1000 give a base of 30, which weight 1000 multiplies by
  // 1.0. Lying down, that becomes 30 * 33 / 100 = 9.
  int gain = ToInt(weightRate * static_cast<float>(base));
  const Ptr<ActionData> action = Get_actionData();
  if (action && (action->Is_action_down() || action->Is_action_middleDamage())) {
    gain = gain * STAMINA_DOWN_RATE / 100;
  }
  Add_staminaValue(gain);
}

void Character2::Change_matchHpState(int state) {
  paramI_[PARAMI_MATCHHP_STATE] = state;
  paramI_[PARAMI_MATCHHP_STATECNT] = 0;
}

void Character2::Update_matchHpEff() {
  const int state = paramI_[PARAMI_MATCHHP_STATE];
  // In a match the wait before the bar drains cannot start while the wrestler is defending, lying
  // or waiting in the corner. The test needs a count of 0, so a wait already begun is not held up.
  if (state == MATCHHP_STATE_DAMAGE && paramI_[PARAMI_MATCHHP_STATECNT] == 0 &&
      udat_->Is_matchForm() && InMainState()) {
    const Ptr<ActionData> action = Get_actionData();
    const bool lying = action && (action->Is_action_down() || action->Is_action_middleDamage());
    if (OnDefendingSide(*this) || lying || Check_gameFlag2(GAMEFLAG2_CORNER_WAIT)) return;
  }
  const int cnt = paramI_[PARAMI_MATCHHP_STATECNT] += 1;
  if (state == MATCHHP_STATE_DAMAGE) {
    if (cnt >= MATCHHP_DAMGE_WAIT) Change_matchHpState(MATCHHP_STATE_EFF);
  } else if (state == MATCHHP_STATE_EFF) {
    // Slides from the stored start to the current HP, which is read afresh on each call, so a
    // change of HP during the slide moves its end point.
    paramI_[PARAMI_MATCHHP_EFF] =
        GameUtil::RateConvert(cnt, 0, MATCHHP_EFF_TIME, paramI_[PARAMI_MATCHHP_EFF_START],
                              paramI_[PARAMI_MATCHHP_NOW], true);
    if (cnt >= MATCHHP_EFF_TIME) Change_matchHpState(MATCHHP_STATE_NONE);
  }
}

void Character2::Change_assembleState(int state) {
  paramI_[PARAMI_ASSEMBLE_STATE] = state;
  paramI_[PARAMI_ASSEMBLE_STATECNT] = 0;
}

int Character2::Get_assembleStateValue() const { return paramI_[PARAMI_ASSEMBLE_VALUE]; }

// Without a target nothing is set. The more worn the target's posture, the higher the start: type
// 0 gives base 20 and type 3 gives 50. With a draw of 0 to 40, less 20, type 3 starts between 300
// and 700 of 1000.
void Character2::Start_assembleState(int paramId, int nextActionDataId) {
  const Ref<Character2> target = Get_enemy_target();
  if (!target) return;
  const int targetPosture =
      GameUtil::RateConvert(target->Get_nowPostureType(), 0, 3, 1000, 0, true);
  const int base = GameUtil::RateConvert(targetPosture, 0, 1000, 50, 20, true);
  const int jitter = GameUtil::Random(41);
  paramI_[PARAMI_ASSEMBLE_VALUE] = Clamp(base + jitter - 20, 5, 100) * ASSEMBLE_VALUE_MAX / 100;
  Change_assembleState(ASSEMBLESTATE_INIT);
  paramI_[PARAMI_ASSEMBLE_PARAMID] = paramId;
  paramI_[PARAMI_ASSEMBLE_NEXT_ACTIONDATAID] = nextActionDataId;
}

void Character2::Update_assembleState() {
  const Ref<Character2> target = Get_enemy_target();
  if (target) {
    const Ptr<ActionData> action = target->Get_actionData();
    if (action && action->Is_action_damage()) return;
  }
  const int cnt = paramI_[PARAMI_ASSEMBLE_STATECNT] += 1;
  const int state = paramI_[PARAMI_ASSEMBLE_STATE];
  if (state == ASSEMBLESTATE_INIT || state == ASSEMBLESTATE_WAIT) {
    const int jitter = GameUtil::Random(5);
    Add_assembleStateValue(jitter - 2);
    if (cnt >= (state == ASSEMBLESTATE_INIT ? ASSEMBLE_INIT_TIME : ASSEMBLE_WAIT_TIME)) {
      Change_assembleState(ASSEMBLESTATE_MOVE);
      // The local state still holds the value from before the change, which tells the first goal
      // from later ones.
      Set_assembleStateGoal(state == ASSEMBLESTATE_INIT);
    }
  } else if (state == ASSEMBLESTATE_MOVE) {
    Move_assembleValue();
  }
}

void Character2::Move_assembleValue() {
  const int before = paramI_[PARAMI_ASSEMBLE_VALUE];
  const int jitter = GameUtil::Random(5);
  int step = paramI_[PARAMI_ASSEMBLE_SPEED] + jitter - 2;
  // The three draws are independent: a stalled step stays 0, and a doubled one can be halved
  // again.
  if (GameUtil::Random(100) < 20) step = 0;
  if (GameUtil::Random(100) < 20) step *= 2;
  if (GameUtil::Random(100) < 30) step /= 2;
  const int value = Clamp(before + step, 0, ASSEMBLE_VALUE_MAX);
  paramI_[PARAMI_ASSEMBLE_VALUE] = value;
  // Value 0 is a loss and adds to the losing streak; the maximum is a win and clears it.
  if (value == 0 || value == ASSEMBLE_VALUE_MAX) {
    paramI_[PARAMI_ASSEMBLE_SETGOALNUM] = 0;
    if (value == 0) {
      paramI_[PARAMI_ASSEMBLE_LOSECONTINUENUM] += 1;
      Add_postureDamage(-(Get_postureDamage() / 2));
    } else {
      paramI_[PARAMI_ASSEMBLE_LOSECONTINUENUM] = 0;
    }
    return;
  }
  const int goal = paramI_[PARAMI_ASSEMBLE_GOAL];
  // A product below 1 means the goal was reached or passed. With goal 500 and 400 before, 520
  // gives 20 * -100 and stops; 450 gives -50 * -100 and goes on.
  if ((value - goal) * (before - goal) < 1) Change_assembleState(ASSEMBLESTATE_WAIT);
}

void Character2::Set_assembleStateGoal(bool isStateInit) {
  const Ref<Character2> target = Get_enemy_target();
  if (!target) return;
  const int paramId = paramI_[PARAMI_ASSEMBLE_PARAMID];
  int my = Get_characterData()->Get_paramEva(paramId);
  int opp = target->Get_characterData()->Get_paramEva(paramId);
  const int bonusBits = GAMEFLAG2_ROPE_BONUS | GAMEFLAG2_CORNER_BONUS;
  const bool free = Check_gameFlag2(bonusBits) || target->Check_gameFlag2(bonusBits) ||
                    (ActionData::data_toRope &&
                     paramI_[PARAMI_ASSEMBLE_NEXT_ACTIONDATAID] == ActionData::data_toRope->id_);
  const int base = GameUtil::RateConvert((my + opp) / 2, 0, 1000, 10, 50, true);
  const int targetPosture =
      GameUtil::RateConvert(target->Get_nowPostureType(), 0, 3, 1000, 0, true);
  // A target at posture type 0 allows no random bonus and type 3 allows the full base; free grants
  // the full base whatever the posture.
  const int spread = GameUtil::RateConvert(free ? 0 : targetPosture, 0, 1000, base, 0, true);
  if (spread >= 1) my += GameUtil::Random(spread);
  const int myHp =
      GameUtil::RateConvert(paramI_[PARAMI_MATCHHP_NOW], 0, Get_matchHpMax(), 0, 100, true);
  const int oppHp = GameUtil::RateConvert(target->paramI_[PARAMI_MATCHHP_NOW], 0,
                                          target->Get_matchHpMax(), 0, 100, true);
  // A gap of 50 percentage points in HP helps the side that is behind.
  if (myHp >= oppHp + 50) {
    opp += 3 * base;
  } else if (oppHp >= myHp + 50) {
    my += 3 * base;
  }
  my += base * paramI_[PARAMI_ASSEMBLE_LOSECONTINUENUM] / 2;
  const int scale = GameUtil::RateConvert((opp + my) / 2, 0, 1000, 150, 100, true);
  const int d = my - opp;
  // The lead becomes a score from 0 to 1000 with 500 as even. At a scale of 100, a lead of 50
  // gives 750 and a deficit of 50 gives 250.
  int m = GameUtil::RateConvert(d < 0 ? -d : d, 0, scale, 0, 500, true);
  if (d < 1) m = -m;
  const int evaSub = 500 + m;
  const float fade = GameUtil::RateConvert(static_cast<float>(paramI_[PARAMI_ASSEMBLE_SETGOALNUM]),
                                           0.0f, 4.0f, 1.0f, 0.1f, true);
  FixedArray<int, 6> weights{};
  for (int i = 0; i < 6; i++) {
    // Blends between neighbouring rows of the table; both branches meet on the middle row at 500.
    if (evaSub < 500) {
      weights[i] = GameUtil::RateConvert(evaSub, 0, 500, ASSEMBLESTATE_SPEEDDATA[0][i],
                                         ASSEMBLESTATE_SPEEDDATA[1][i], true);
    } else {
      weights[i] = GameUtil::RateConvert(evaSub, 500, 1000, ASSEMBLESTATE_SPEEDDATA[1][i],
                                         ASSEMBLESTATE_SPEEDDATA[2][i], true);
    }
    // Entries 0 and 3 lose weight as goals are set, down to a tenth from the fourth on.
    if (i == 0 || i == 3) weights[i] = ToInt(static_cast<float>(weights[i]) * fade);
  }
  int t = GameUtil::GetAryRateIndex2(weights);
  if (isStateInit && t >= 3) t = 0;
  paramI_[PARAMI_ASSEMBLE_GOAL] =
      Clamp(paramI_[PARAMI_ASSEMBLE_VALUE] + ASSEMBLESTATE_ADDRATE[t] * ASSEMBLE_VALUE_MAX / 100, 0,
            ASSEMBLE_VALUE_MAX);
  // Speed and distance share the index t, so their signs must agree or the value would move away
  // from its goal.
  paramI_[PARAMI_ASSEMBLE_SPEED] = ASSEMBLESTATE_SPEED[t];
  paramI_[PARAMI_ASSEMBLE_SETGOALNUM] += 1;
}

}  // namespace quilmar::game
