// Special training: the run (type 79). Every result is drawn when it opens; the wrestlers then
// train for about fifteen seconds while the gains are shown row by row and counted up, and the
// select key at the end writes them all at once.
#include "game/subscreens/training/TrainingRun.h"

#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/match/ActionData.h"
#include "game/screens/GameView.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/match/MatchDraw.h"
#include "game/town/GameUtil.h"
#include "slots/common_number2.h"
#include "slots/effect.h"
#include "slots/event.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::ActionData;
using data::CharacterData;
using data::TrainingData;
using game::GameUtil;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

// Every per-slot loop, aura bit and per-slot work entry of the run is sized by this number, so it
// has to agree with the slots that the state and the TRA_ arrays hold.
constexpr int SLOT_NUM = TrainingRun::TRA_CHARANUM;
constexpr int ITEM_ATTACK = TrainingRun::TRA_ITEM_ATTACK;
// Out of 1000, so a run that is not assisted has a 5 % chance of an aura.
constexpr int CHANCE_AURA_PER_MILLE = 50;
constexpr int CHANCE_BALLOON_TIME = 30;
// One bit per slot, bit s for slot s. The aura flag can therefore hold no slot, one slot or all of
// them, and Aura reads it back by shifting.
constexpr int ALL_AURA = (1 << SLOT_NUM) - 1;
// Frames of the run, from the phase table.
constexpr int T_WAIT = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_00_WAIT];  // 10
constexpr int T_BALLOON =
    TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_011_FUKIDASHI];                // 40
constexpr int T_ROWS = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_012_WAIT];  // 45
// The seven row turns of 20 frames fill 45 to 185 exactly. The row index is found by dividing by
// ROW_TIME, so the phase table and the row length must change together.
constexpr int T_ROWS_END =
    TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_01_ANIME];  // 185
constexpr int T_RECOVER_END =
    TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_011_RECOVER];
constexpr int T_ACTION_END =
    TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_02_WAIT];                       // 232
constexpr int T_COUNT = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_03_WAIT2];  // 237
constexpr int T_COUNT_END = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_04_CNTANIME];
constexpr int T_LVUP_END = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_05_LVUPWAIT];
constexpr int T_KEY = TrainingRun::TRA_ANIME_TIME2[TrainingRun::TRA_ANIME_INDEX_06_KEYWAIT];  // 302
constexpr int ROW_TIME = TrainingRun::TRA_AT[2];
// Inside a row's turn the gain starts to rise at ROW_TICK, with the tick sound, and comes to rest
// at ROW_SHOWN. From then on the HP figure or table row shows it too.
constexpr int ROW_TICK = TrainingRun::TRA_AT[0], ROW_SHOWN = TrainingRun::TRA_AT[1];
// The attack-type row is the last one; without an attack type its 20 frames are skipped.
constexpr int ATTACK_ROW = 6;
constexpr int T_ATTACK_ROW = T_ROWS + ATTACK_ROW * ROW_TIME;  // 165
// Fast forward: the chance-aura balloon is cut short rather than sped through.
constexpr int FAST_STEP = 2, FAST_CUT_FROM = 25;
// The cue frames below are tested with Passed, which asks whether the counter crossed them,
// because a skip or fast forward may never stop on the exact frame.
constexpr int T_SKILL = T_COUNT + 1;
constexpr int T_RECOVER_SE = T_ROWS_END + 11;
constexpr int T_GLOW = T_ROWS_END + TrainingRun::TRA_RECOVER_A[0];  // 195
// Twelve frames make one pass through three pictures of four frames each.
constexpr int GLOW_TIME = 12;
constexpr int T_CHANCE_SE = 11;
constexpr int SE_TICK = 13, SE_SKILL = 15, SE_NO_SKILL = 0, SE_RECOVER = 1, SE_CHANCE = 36;
constexpr int METER_HP = UserData::METERID_PLAYER_PHYSICAL;
constexpr int METER_PARAM = UserData::METERID_GAGE_STRENGTH02;
constexpr int METER_ATTACK = UserData::METERID_GAGE_TECHNIQUE2;
constexpr int NUMBER_PLAIN = 17, NUMBER_GAIN = 15, NUMBER_SMALL_GAIN = 3, NUMBER_BIG_GAIN = 2;
constexpr int NUMBER_NEGATIVE = 6;
// Bits of the anchor argument of Draw_playerStatus_upParam, tested with a mask. When both are set,
// the centred one wins.
constexpr int ANCHOR_CENTRED = 2, ANCHOR_ENDS = 4;
constexpr int LABEL_PLATE_W = 36, LABEL_PLATE_H = 11;
constexpr FixedArray<const char*, 8> RANK_STR{"G", "F", "E", "D", "C", "B", "A", "S"};
// Table rows, in their order: stamina, power, agility, technique, charm.
constexpr FixedArray<int, 5> TABLE_PARAMS{
    CharacterData::PARAMID_STAMINA, CharacterData::PARAMID_POWER, CharacterData::PARAMID_AGILITY,
    CharacterData::PARAMID_TECHNIQUE, CharacterData::PARAMID_CHARM};

// The menu is looked up again on each call from the shared selection, so TRA_SELECT_TRA must stay
// unchanged from the opening until the results are written. An index outside the list gives null,
// which the callers treat as nothing to do.
Ptr<TrainingData> Menu() {
  const auto& rows = AppData::GetInstance()->trainingData_;
  const int id = TrainingRun::TRA_SELECT_TRA;
  if (!rows || id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

// The level is held in range because it feeds the gain, the attack experience and the skill
// experience alike.
int LevelOf(const TrainingData& menu) { return std::clamp(menu.Get_lv(), 1, TrainingData::LV_MAX); }

// The row index of a run item: HP, then stamina; weight has none; then the others and the attack
// type last.
int RowOf(int item) {
  // Weight is trained like the other parameters but has no turn in the display, so the ids after
  // it move down by one row. The -1 tells callers to leave it out.
  if (item == CharacterData::PARAMID_WEIGHT) return -1;
  return item < CharacterData::PARAMID_WEIGHT ? item : item - 1;
}

bool Aura(const Array<int>& work, int slot) {
  return (work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG] & (1 << slot)) != 0;
}

}  // namespace

// ---- Rules

int TrainingRun::Get_trainingParamGain(const TrainingData& menu, int lv, int glowEva, int p,
                                       bool aura) {
  // The menu's effect runs from eff_[p][0] at level 1 to eff_[p][1] at level 5 and is multiplied
  // by 1.0 to 2.2 according to the wrestler's growth. An effect of 20 at level 5 with growth 1000
  // gives 44.
  const int levelEffect = GameUtil::RateConvert(lv, 1, 5, menu.eff_[p][0], menu.eff_[p][1], true);
  const float growth =
      GameUtil::RateConvert(static_cast<float>(glowEva), 0.0f, 1000.0f, 1.0f, 2.2f, true);
  const float e = growth * static_cast<float>(levelEffect);
  // Rounds by the first decimal: 22.4 stays 22 and 22.5 becomes 23.
  int g = ToInt(e) + (ToInt(e * 10.0f) % 10 >= 5 ? 1 : 0);
  if (aura) {
    const int r = GameUtil::Random(100);
    // An aura about doubles the gain before the small random step is added. A gain of 44 becomes
    // 83 with the lowest draw and 92 with the highest.
    g = ToInt(static_cast<float>(g) *
              GameUtil::RateConvert(static_cast<float>(r), 0.0f, 99.0f, 1.9f, 2.1f, true));
  }
  // A parameter that the menu does not raise stays at 0 and draws no random number. The others
  // vary by -1, 0, +1 or +2 with chances of 20, 40, 30 and 10 %, and never fall below 1.
  if (g >= 1) {
    const int h = GameUtil::Random(100);
    g += h < 20 ? -1 : h < 60 ? 0 : h < 90 ? 1 : 2;
    g = std::max(g, 1);
  }
  return g;
}

int TrainingRun::Get_trainingRecover(const TrainingData& menu, int hpMax, bool aura) {
  // An aura slot takes the aura's own rate of the maximum HP; the product can pass 32 bits.
  const int64_t amount = int64_t{hpMax} * menu.Get_recoverRate(aura) / 100;
  // The upper bound is kept at 0 or more because std::clamp needs its low bound not to exceed its
  // high one. With a maximum of 300 and a rate of 35 the result is 105.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, std::max(hpMax, 0)));
}

// Fills the shared TRA_ tables and returns the work ints. The random draws all happen here, so the
// drawing and Finish_trainingRun see the same figures. The characters are only read and do not
// change until the run is finished.
Array<int> TrainingRun::Init_trainingRunResults(bool assist) {
  Array<int> work(TrainingRun::WORKI_TRAINING_EF3_MAX);
  // -1 means that no wrestler has a balloon. It has to be set explicitly, since 0 is a valid slot.
  work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX] = -1;
  // The tables are static and still hold the previous run. They are cleared before the menu is
  // checked, so an early return or an empty slot leaves zeros rather than old gains.
  for (int s = 0; s < SLOT_NUM; s++) {
    for (int k = 0; k <= ITEM_ATTACK; k++) {
      TrainingRun::TRA_ADD[s][k] = 0;
      TrainingRun::TRA_UPPARAM_START[s][k] = 0;
      TrainingRun::TRA_UPPARAM_END[s][k] = 0;
      TrainingRun::TRA_ADD_CNT[s][k] = 0;
    }
  }
  const Ptr<TrainingData> menu = Menu();
  if (!menu) return work;
  const int lv = LevelOf(*menu);
  if (assist) {
    // An assisted run gives every slot the aura but leaves the balloon index at -1, so it has no
    // balloon and Next_trainingRunCnt skips the balloon's frames.
    work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG] = ALL_AURA;
  } else if (GameUtil::Random(1000) < CHANCE_AURA_PER_MILLE) {
    const int a = GameUtil::Random(SLOT_NUM);
    work[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG] = 1 << a;
    work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX] = a;
    work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_CNT] = CHANCE_BALLOON_TIME;
  }
  const Array<int> attack = menu->Get_addAttackTypeAry();
  const bool hasAttack = attack && attack.Length() >= 2;
  const int attackType = hasAttack ? attack[0] : 0;
  // The attack type's experience grows by one for each level of the menu, on top of the listed
  // base.
  const int attackBase = hasAttack ? attack[1] + lv : 0;
  // An attack type of 0 stands for none. This one entry later decides whether the seventh row is
  // timed, drawn and written.
  work[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP] = attackType;
  UserData& state = *UserData::GetInstance();
  for (int s = 0; s < SLOT_NUM; s++) {
    const Ptr<CharacterData> w = state.Get_trainingCharaData(s);
    if (!w) continue;
    const bool aura = Aura(work, s);
    // The sum is taken after the aura has already raised the single gains, and it decides how
    // large the extra bonus below will be.
    int sum = 0;
    for (int p = 0; p < TrainingData::PARAM_NUM; p++) {
      TrainingRun::TRA_ADD[s][p] =
          Get_trainingParamGain(*menu, lv, w->Get_paramGlowEva(p), p, aura);
      sum += TrainingRun::TRA_ADD[s][p];
    }
    if (aura) {
      // The aura lifts a slot with little gain more than one that already gains much.
      const int c = GameUtil::RateConvert(sum, 20, 70, 6, 0, true);
      if (c >= 1) {
        for (int p = 0; p < TrainingData::PARAM_NUM; p++)
          TrainingRun::TRA_ADD[s][p] += GameUtil::Random(c) + 1;
      }
    }
    if (attackType != 0) {
      int x = attackBase + w->Get_equipType_attackTypeExpBonus(attackType);
      // The aura adds the amount once more, held between 3 and 10, plus 0 to 2. A plain 8 becomes
      // 16 to 18, while a plain 30 gains only 10 to 12.
      if (aura) x += std::clamp(x, 3, 10) + GameUtil::Random(3);
      TrainingRun::TRA_ADD[s][ITEM_ATTACK] = x;
      // Start and end are kept as experience summed over all levels, so the count can run straight
      // across a level-up. DrawAttackRow splits the sum back into level and remainder.
      TrainingRun::TRA_UPPARAM_START[s][ITEM_ATTACK] = CharacterData::Get_attackType_sumExp(
          attackType, w->Get_attackType_lv(attackType), w->Get_attackType_exp(attackType));
      TrainingRun::TRA_UPPARAM_END[s][ITEM_ATTACK] =
          TrainingRun::TRA_UPPARAM_START[s][ITEM_ATTACK] + x;
    }
    // This comes after the aura bonus, because the end value must include the final gain.
    // Finish_trainingRun hands the same TRA_ADD to the character.
    for (int p = 0; p < TrainingData::PARAM_NUM; p++) {
      TrainingRun::TRA_UPPARAM_START[s][p] = w->Get_param(p, 0);
      TrainingRun::TRA_UPPARAM_END[s][p] =
          TrainingRun::TRA_UPPARAM_START[s][p] + TrainingRun::TRA_ADD[s][p];
    }
  }
  if (menu->Is_data_rest()) {
    for (int s = 0; s < SLOT_NUM; s++) {
      const Ptr<CharacterData> w = state.Get_trainingCharaData(s);
      if (!w) continue;
      const int hpMax = w->Get_gameHpMax();
      const int hp = w->Get_gameHp(0);
      const int recover = Get_trainingRecover(*menu, hpMax, Aura(work, s));
      work[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_START_P1 + s] = hp;
      // Added in 64 bits and capped at the maximum, so a wrestler with 280 of 300 who recovers 105
      // ends at 300 and not at 385.
      work[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_END_P1 + s] =
          static_cast<int>(std::min<int64_t>(int64_t{hp} + recover, hpMax));
    }
  } else {
    // Without a rest effect only the start HP is stored. The end entries stay 0, and DrawHp does
    // not read them in that case.
    for (int s = 0; s < SLOT_NUM; s++) {
      const Ptr<CharacterData> w = state.Get_trainingCharaData(s);
      if (w) work[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_START_P1 + s] = w->Get_gameHp(0);
    }
  }
  const int props = data::ItemData::data_magicItemList.Size();
  for (int s = 0; s < SLOT_NUM; s++) {
    // The prop for the carrying drill is picked once per slot at the start. A draw while painting
    // would change it on every frame.
    work[TrainingRun::WORKI_TRAINING_EF3_OBJ_VALUE1_P1 + s] = GameUtil::Random(props);
  }
  return work;
}

// Moves the run on by one update and returns the new frame. It also advances the shared hop
// counters, so it must be called exactly once per update and never from drawing.
int TrainingRun::Next_trainingRunCnt(int cnt, const Array<int>& work, bool rest, bool fast) {
  cnt++;
  const bool chance = work[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX] != -1;
  const bool attack = work[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP] != 0;
  // Without a balloon the run goes from frame 10 straight to the first row at 45.
  if (cnt >= T_WAIT && cnt < T_ROWS && !chance) cnt = T_ROWS;
  // Frames 185 to 231 show the recovery, so a menu without rest jumps over them to 232.
  if (cnt >= T_ROWS_END && cnt < T_ACTION_END && !rest) cnt = T_ACTION_END;
  // This stands after the recovery check, so a menu with neither attack type nor rest stops at 185
  // for one update and leaves for 232 on the next.
  if (!attack && cnt >= T_ATTACK_ROW && cnt < T_ROWS_END) cnt = T_ROWS_END;
  if (cnt >= T_ROWS) {
    const int row = (cnt - T_ROWS) / ROW_TIME;
    const int inRow = (cnt - T_ROWS) % ROW_TIME;
    for (int k = 0; k <= ITEM_ATTACK; k++) {
      const int j = RowOf(k);
      if (j < 0) continue;
      // A row's counter runs from the moment its gain is shown and keeps running afterwards. It
      // goes up by one per update and not per frame, so the hop keeps its pace during fast
      // forward.
      if (cnt >= T_ROWS_END || row > j || (row == j && inRow >= ROW_SHOWN)) {
        for (int s = 0; s < SLOT_NUM; s++) TrainingRun::TRA_ADD_CNT[s][k]++;
      }
    }
  }
  // The level-up wait is dropped when the work ints carry no level-up flag.
  if (cnt >= T_COUNT_END && cnt < T_LVUP_END &&
      work[TrainingRun::WORKI_TRAINING_EF3_LVUPFLAG] == 0) {
    cnt = T_LVUP_END;
  }
  if (fast) {
    // Only a run with a balloon can be at frames 25 to 39 here, as the others have already moved
    // to 45. Elsewhere fast forward adds two frames to the ordinary one, making three per update.
    if (cnt >= FAST_CUT_FROM && cnt < T_BALLOON) {
      cnt = T_BALLOON;
    } else {
      cnt += FAST_STEP;
    }
  }
  return cnt;
}

// Writes the results drawn at the opening into the characters. Nothing in here guards against a
// second call, which would add everything again; Update_training_ef3 makes sure there is one.
void TrainingRun::Finish_trainingRun(const Array<int>& work) {
  const Ptr<TrainingData> menu = Menu();
  if (!menu) return;
  // The level is read before the menu gains its own experience below, so skill experience follows
  // the level the run was trained at.
  const int lv = LevelOf(*menu);
  const int attackType = work[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP];
  UserData& state = *UserData::GetInstance();
  Array<int> ids(SLOT_NUM);
  const String reason = SubForm::LT("特別練習");
  for (int s = 0; s < SLOT_NUM; s++) {
    const Ptr<CharacterData> w = state.Get_trainingCharaData(s);
    // An empty slot is passed on as -1, so ids keeps one entry per slot for the teamwork event.
    ids[s] = w ? w->id_ : -1;
    if (!w) continue;
    for (int p = 0; p < TrainingData::PARAM_NUM; p++)
      w->Add_param(p, TrainingRun::TRA_ADD[s][p], reason);
    if (attackType != 0)
      w->Add_attackType_exp(attackType, TrainingRun::TRA_ADD[s][ITEM_ATTACK], false);
    for (int i = 0; i < menu->xls_addSkillAry_.Length(); i++) {
      const Array<int>& skill = menu->xls_addSkillAry_[i];
      // At level 1 the listed amount is given as it is, and each further level adds one: 10 at
      // level 3 gives 12.
      if (skill && skill.Length() >= 2) w->Add_skill_exp(skill[0], skill[1] + lv - 1);
    }
    w->Add_gameHp(0, -menu->Get_hpDecre());
    if (menu->Is_data_rest()) {
      // The recovery is worked out again instead of being read from the work ints. No random draw
      // is involved and the aura bit is the same, but the maximum HP is read after the HP gain was
      // added. The training's cost has been taken off before.
      w->Add_gameHp(0, Get_trainingRecover(*menu, w->Get_gameHpMax(), Aura(work, s)));
    }
  }
  menu->Add_exp(1);
  CharacterData::Add_teamWorkAll_event(1, ids);
}

namespace {

// ---- Training run (79)

struct RunState {
  // Set once the results are written, so that no later frame writes them again.
  bool finished = false;
};

bool Rest() {
  const Ptr<TrainingData> menu = Menu();
  return menu && menu->Is_data_rest();
}

// True for a single aura as well as for an assisted run, where all bits are set. PlayRunSounds
// therefore checks the assist separately.
bool AnyAura(const SubForm& f) { return f.workI_[TrainingRun::WORKI_TRAINING_EF3_AURAFLAG] != 0; }

// Asked at frame 238, while the characters are still unchanged, since the skill experience is
// written only when the run is closed. One successful wrestler is enough.
bool AnySkillLearned() {
  const Ptr<TrainingData> menu = Menu();
  if (!menu) return false;
  for (int s = 0; s < SLOT_NUM; s++) {
    const Ptr<CharacterData> w = SubForm::udat_->Get_trainingCharaData(s);
    if (w && menu->Is_skillLearnSuccess(*w)) return true;
  }
  return false;
}

void Init_training_ef3(SubForm& f) {
  f.Local<RunState>();
  f.training_cnt = 0;
  // value1_ is the assist mark that Open stores, so it must be set before the screen is
  // initialised.
  f.workI_ = TrainingRun::Init_trainingRunResults(f.value1_ == 1);
}

// The start is excluded and the end included, so neighbouring updates never both claim a frame. A
// step from 237 to 240 passes 238 once.
bool Passed(int before, int now, int frame) { return before < frame && frame <= now; }

void PlayRunSounds(SubForm& f, int before, int now) {
  AppData& hub = *SubForm::apdat_;
  // The tick sounds when the counter crosses ROW_TICK within a row, comparing the positions before
  // and after the step. Before the first row the remainder is negative or 0, so a run arriving
  // from the wait does not lose its first tick.
  if (now >= T_ROWS && now < T_ROWS_END && (before - T_ROWS) % ROW_TIME < ROW_TICK &&
      ROW_TICK <= (now - T_ROWS) % ROW_TIME) {
    hub.PlaySe(SE_TICK);
  }
  if (Passed(before, now, T_SKILL)) hub.PlaySe(AnySkillLearned() ? SE_SKILL : SE_NO_SKILL);
  if (Rest() && Passed(before, now, T_RECOVER_SE)) hub.PlaySe(SE_RECOVER);
  // An assisted run jumps from frame 9 to 45 and so passes frame 11 with all auras set. Without
  // the test of value1_ it would play the chance sound.
  if (f.value1_ != 1 && AnyAura(f) && Passed(before, now, T_CHANCE_SE)) hub.PlaySe(SE_CHANCE);
}

void Update_training_ef3(SubForm& f) {
  RunState& s = f.Local<RunState>();
  // The screen may still be updated after Pop was asked for, and another pass must not write the
  // results again.
  if (s.finished) return;
  f.Update_trainingBgm(true, false);
  // Holding the select key speeds the run up, and the same key closes it at the end.
  const bool fast = f.canvas_->CheckKeyState(KeyBits::KEY_SELECT) || UserData::PAD_KEY_SELECT_ON;
  const int before = f.training_cnt;
  f.training_cnt = TrainingRun::Next_trainingRunCnt(before, f.workI_, Rest(), fast);
  PlayRunSounds(f, before, f.training_cnt);
  // The pulse is asked for only from the key frame on, so a press during the training cannot close
  // the run early. The mark is set before the results are written.
  if (f.training_cnt >= T_KEY && SelectPulse(f)) {
    s.finished = true;
    TrainingRun::Finish_trainingRun(f.workI_);
    f.Pop();
  }
}

// ---- Drawing

// The value of a count from start to end over the counting frames.
int Counting(int cnt, int start, int end) {
  if (cnt < T_COUNT) return start;
  return GameUtil::RateConvert(cnt, T_COUNT, T_COUNT_END, start, end, true);
}

// How high a gain's figure hops.
constexpr int GAIN_HOP = 3;
int Bounce(int rowCnt) {
  return ToInt(GameUtil::GetParabolaValue(static_cast<float>(GAIN_HOP), 5, rowCnt, true));
}

// Where the run is in a row's turn: -1 before it, else frames into it (20 and more after it).
int IntoRow(int cnt, int row) {
  if (cnt < T_ROWS) return -1;
  // After the rows every row counts as fully shown, even the attack row whose turn may have been
  // skipped. During them, frame 95 is 10 frames into row 2 and still before row 3.
  if (cnt >= T_ROWS_END) return ROW_TIME;
  const int into = cnt - T_ROWS - row * ROW_TIME;
  return into < 0 ? -1 : into;
}

Ptr<ActionData> ActionOf(int id) {
  const auto& rows = SubForm::apdat_->actionData_;
  if (!rows || id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

void DrawProgress(SubForm& f, Graphics& g, int m) {
  const int cnt = f.training_cnt;
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(31, 34 + m, 178, 5);
  g.SetColor(Rgb(27, 29, 55));
  g.FillRect(32, 35 + m, 176, 3);
  g.SetColor(Rgb(67, 71, 129));
  g.FillRect(32, 37 + m, 176, 1);
  // The bar fills over the row frames only: at frame 115, halfway between 45 and 185, it is 88 of
  // 176 pixels wide.
  const int w = GameUtil::RateConvert(cnt, T_ROWS, T_ROWS_END, 0, 176, true);
  if (w > 0) {
    g.SetColor(Rgb(66, 176, 255));
    g.FillRect(32, 35 + m, w, 2);
  }
  if (cnt >= T_ROWS_END) {
    matchdraw::DrawSeb(g, SubForm::apdat_->resEvent_, RESEVENT_SEB_TRAINING_COMPLETE, 0, 120,
                       30 + m);
  }
}

void DrawOverlay(Graphics& g, int menuOverlay, int x, int y, int cnt) {
  const auto& overlays = SubForm::apdat_->charaOptionDrawData_;
  if (!overlays || menuOverlay < 0 || menuOverlay >= overlays.Length()) return;
  const auto& frames = overlays[menuOverlay]->animeInterval2_;
  // Interval and picture count are both held at 1 or more, as they divide below. With an interval
  // of 6 and two pictures, frame 15 shows picture 0 again.
  const int interval = frames && frames.Length() > 0 ? std::max(frames[0], 1) : 10;
  const int n = std::max(overlays[menuOverlay]->Get_animeNum(), 1);
  TrainingRun::Draw_charaOptionDraw(g, x, y, *overlays[menuOverlay], 1, 0, (cnt / interval) % n);
}

bool OverlayBehind(int menuOverlay) {
  const auto& overlays = SubForm::apdat_->charaOptionDrawData_;
  if (!overlays || menuOverlay < 0 || menuOverlay >= overlays.Length()) return false;
  const auto& first = overlays[menuOverlay]->offset_[0];
  // A negative third value in the first offset puts the overlay behind the wrestler. If any part
  // of the entry is absent, it is drawn in front.
  return first && first.Length() > 0 && first[0] && first[0].Length() > 2 && first[0][2] < 0;
}

// Paints from back to front: an overlay behind, the board, the wrestler, an overlay in front, then
// the drill's prop and the recovery glow. Changing the order would hide one of them under another.
void DrawFigure(SubForm& f, Graphics& g, const TrainingData& menu, int s, int m) {
  const Ptr<CharacterData> w = SubForm::udat_->Get_trainingCharaData(s);
  if (!w) return;
  AppData& hub = *SubForm::apdat_;
  const int cnt = f.training_cnt;
  const int x = 67 + 57 * s;
  const bool acting = cnt >= T_ROWS && cnt < T_ACTION_END;
  // Outside the drill, or with an action id outside the list, this is null. The ready stance is
  // then drawn, without overlay or props.
  const Ptr<ActionData> action = acting ? ActionOf(menu.tMode_) : nullptr;
  // Before and after the drill the wrestlers stand ready in the same training wear.
  const Ptr<ActionData> stance =
      ActionData::data_practice_stance ? ActionData::data_practice_stance : ActionData::data_stance;
  const Ptr<ActionData> pose = action ? action : stance;
  const bool aura = cnt >= T_WAIT && Aura(f.workI_, s);
  const bool behind = OverlayBehind(menu.charaOptionDrawId_);
  if (action && behind) DrawOverlay(g, menu.charaOptionDrawId_, x - 3, 95 + m, cnt);
  // The drills that need extra pictures are recognised by comparing with the shared action
  // objects, not by an id.
  if (action && action == ActionData::data_practice_game) {
    matchdraw::DrawImg(g, hub.resEvent_, RESEVENT_IMG_TRAINING_BOARD, x - 37, 58 + m);
  }
  if (pose) {
    SubForm::udat_->Draw_subWindowChara_newVer(g, x - 3, 95 + m, pose, true, 0, cnt, w->id_, 1, 0,
                                               0, true, -1, true, aura, false);
  }
  if (action && !behind) DrawOverlay(g, menu.charaOptionDrawId_, x - 3, 95 + m, cnt);
  if (action && action == ActionData::data_practice_work) {
    const auto& props = data::ItemData::data_magicItemList;
    const int index = f.workI_[TrainingRun::WORKI_TRAINING_EF3_OBJ_VALUE1_P1 + s];
    if (index >= 0 && index < props.Size() && props.ElementAt(index)) {
      // The prop jumps between two heights 5 pixels apart, changing every 6 frames.
      const int bob = (cnt / 6) % 2 == 0 ? 0 : 5;
      props.ElementAt(index)->Draw_icon(g, x - 8, 61 + m - bob, false, false);
    }
  }
  if (action && action == ActionData::data_practice_putBothHand) {
    matchdraw::DrawSeb(g, hub.resEvent_, RESEVENT_SEB_TRAINING_HANDS, 0, x - 7, 105 + m);
  }
  if (Rest() && cnt >= T_GLOW && cnt < T_GLOW + GLOW_TIME) {
    matchdraw::DrawSeb(g, hub.resEffect_, RESEFFECT_SEB_RECOVERY, ((cnt - T_GLOW) / 4) % 3, x - 3,
                       80 + m);
  }
}

int HpRate(int hp, int hpMax) {
  // Widened before the multiplication, since HP times 100 can pass 32 bits. A maximum of 0 or less
  // gives 0 instead of a division by zero.
  return hpMax <= 0 ? 0 : static_cast<int>(int64_t{std::max(hp, 0)} * 100 / hpMax);
}

// The HP meter and the maximum HP under a figure.
void DrawHp(SubForm& f, Graphics& g, int s, int m) {
  const Ptr<CharacterData> w = SubForm::udat_->Get_trainingCharaData(s);
  if (!w) return;
  AppData& hub = *SubForm::apdat_;
  const int cnt = f.training_cnt;
  const int x = 67 + 57 * s;
  const int hpMaxStart = TrainingRun::TRA_UPPARAM_START[s][CharacterData::PARAMID_HP];
  const int hpMaxEnd = TrainingRun::TRA_UPPARAM_END[s][CharacterData::PARAMID_HP];
  const int hpMax = Counting(cnt, hpMaxStart, hpMaxEnd);
  const int start = f.workI_[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_START_P1 + s];
  // Without rest both meter values stay at the start rate for the whole run, even while the
  // maximum HP is counted up.
  int first = HpRate(start, hpMaxStart), second = first;
  if (Rest()) {
    const int end = f.workI_[TrainingRun::WORKI_TRAINING_EF3_PHYSICAL_END_P1 + s];
    first = HpRate(Counting(cnt, start, end), hpMax);
    // The second value jumps to the final HP once the recovery is over, while the first one
    // follows slowly with the count.
    second = cnt < T_RECOVER_END ? HpRate(start, hpMaxStart) : HpRate(end, hpMax);
  }
  UserData::Draw_meter(g, x - 8, 98 + m, METER_HP, Array<int>{first, 1, second});
  const int gain = TrainingRun::TRA_ADD[s][CharacterData::PARAMID_HP];
  const int into = IntoRow(cnt, 0);
  if (cnt < T_ROWS) {
    hub.DrawNumImage2(g, NUMBER_PLAIN, hpMaxStart, x - 2, 103 + m, 0, Graphics::ANCHOR_CENTER);
  } else if (cnt < T_COUNT) {
    if (into >= ROW_SHOWN) {
      hub.Draw_plusValue2(g, x - 2, 103 + m - Bounce(TrainingRun::TRA_ADD_CNT[s][0]), gain,
                          NUMBER_GAIN, Graphics::ANCHOR_CENTER, 0, AppData::NUMFRAME_PLUS, 0);
    }
  } else {
    // The gain style is used only once the counted number has really moved from its start.
    const bool up = hpMax != hpMaxStart && gain >= 1;
    hub.DrawNumImage2(g, up ? NUMBER_GAIN : NUMBER_PLAIN, hpMax, x - 2, 103 + m, 0,
                      Graphics::ANCHOR_CENTER);
  }
}

// The gain of the running row rising over each wrestler.
void DrawRowGain(SubForm& f, Graphics& g, int s, int m) {
  if (!SubForm::udat_->Get_trainingCharaData(s)) return;
  const int cnt = f.training_cnt;
  if (cnt < T_ROWS || cnt >= T_ROWS_END) return;
  const int row = (cnt - T_ROWS) / ROW_TIME;
  const int into = (cnt - T_ROWS) % ROW_TIME;
  if (into < ROW_TICK) return;
  const int x = 67 + 57 * s;
  // The figure rises 12 pixels between ROW_TICK and ROW_SHOWN. The clip set next ends just below
  // its starting line, so it seems to come up from behind an edge.
  const int y = 50 + m + GameUtil::RateConvert(into, ROW_TICK, ROW_SHOWN, 12, 0, true);
  g.PushClip(x - 48, 44 + m, 80, 20);
  if (row == ATTACK_ROW) {
    const int gain = TrainingRun::TRA_ADD[s][ITEM_ATTACK];
    const int attackType = f.workI_[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP];
    // A small plate of the attack type's name, then its gain, the two centred together.
    const int w = LABEL_PLATE_W + 2 + 8 * (AppData::GetFig(gain) + 1) + 1;
    const int left = x - 8 - w / 2;
    ActionData::Draw_categoryIcon(g, left, y - 1, Graphics::ANCHOR_LEFT, attackType, LABEL_PLATE_W,
                                  LABEL_PLATE_H);
    SubForm::apdat_->Draw_plusValue2(g, left + LABEL_PLATE_W + 2, y, gain, NUMBER_SMALL_GAIN,
                                     Graphics::ANCHOR_LEFT, 0, AppData::NUMFRAME_PLUS, 0);
  } else if (row >= 0 && row < ATTACK_ROW) {
    // Row 0 is the maximum HP, which has no table row, so the table's parameters begin one row
    // later.
    const int p = row == 0 ? CharacterData::PARAMID_HP : TABLE_PARAMS[row - 1];
    const int gain = TrainingRun::TRA_ADD[s][p];
    TrainingRun::Draw_playerStatus_upParam(
        g, x - 8, y, gain < 10 ? NUMBER_SMALL_GAIN : NUMBER_BIG_GAIN, gain, p, ANCHOR_CENTRED);
  }
  g.PopClip();
}

void DrawBalloon(SubForm& f, Graphics& g, int m) {
  const int slot = f.workI_[TrainingRun::WORKI_TRAINING_EF3_FUKIDASHI_INDEX];
  // Covers the usual -1 of a run without a lucky wrestler, and keeps the position within the
  // slots.
  if (slot < 0 || slot >= SLOT_NUM) return;
  const int cnt = f.training_cnt;
  const int x = 67 + 57 * slot;
  if (cnt >= T_WAIT && cnt < T_BALLOON) {
    SubForm::apdat_->Draw_fukidashi(g, f.LT("がんばるぞ!"), x - 2, 43 + m);
  } else if (cnt >= T_KEY) {
    SubForm::apdat_->Draw_fukidashi(g, f.LT("かんぺき!"), x - 2, 43 + m);
  }
}

// The value column of a table row: the start value, nothing before the row's turn, then the
// bouncing gain, and from the count the value counting up.
void DrawRowValue(Graphics& g, int cnt, int into, int start, int end, int gain, int rowCnt,
                  int right, int y) {
  AppData& hub = *SubForm::apdat_;
  if (cnt < T_ROWS) {
    hub.DrawNumImage2(g, NUMBER_PLAIN, start, right, y, 0, Graphics::ANCHOR_RIGHT);
  } else if (cnt < T_COUNT) {
    // Between the start of the row's turn and this point the column is left empty, so the old
    // value is gone before the gain appears.
    if (into >= ROW_SHOWN) {
      // The gain rests with its figure on the gauge's track, where it stood on the top of the
      // frame and hopped well over it onto the row above; now its hop ends at the frame's top.
      hub.Draw_plusValue2(g, right, y + GAIN_HOP - 1 - Bounce(rowCnt), gain, NUMBER_GAIN,
                          Graphics::ANCHOR_RIGHT, 0, AppData::NUMFRAME_PLUS, 0);
    }
  } else {
    // Unlike the gain before it, the counted value does not hop.
    const int v = Counting(cnt, start, end);
    hub.DrawNumImage2(g, v != start && gain > 0 ? NUMBER_GAIN : NUMBER_PLAIN, v, right, y, 0,
                      Graphics::ANCHOR_RIGHT);
  }
}

// A row is 17 high; its gauges sit in the middle, the values over their tracks.
constexpr int GAUGE_DY = 4;

void DrawParamRow(SubForm& f, Graphics& g, int row, int p, int y, int nameSize) {
  const int cnt = f.training_cnt;
  CharacterData::Draw_paramIcon(g, 12, y, p, Graphics::ANCHOR_LEFT, false);
  SubForm::DrawString_colorAndFittedSize(g, f.LT(CharacterData::PARAM_NAME[p]), 29, y + 4,
                                         AppData::COLOR_BLACK, 8, nameSize, Graphics::ANCHOR_LEFT);
  for (int s = 0; s < SLOT_NUM; s++) {
    if (!SubForm::udat_->Get_trainingCharaData(s)) continue;
    const int column = 63 + 55 * s;
    const int start = TrainingRun::TRA_UPPARAM_START[s][p],
              end = TrainingRun::TRA_UPPARAM_END[s][p];
    const int v = Counting(cnt, start, end);
    // Gauge and rank letter are worked out from the counted value, so both can climb while the
    // number runs. The gauge takes a percentage: an evaluation of 750 fills 75.
    const int eva = CharacterData::Get_paramEva(p, v);
    UserData::Draw_meter(g, column, y + GAUGE_DY, METER_PARAM, Array<int>{eva * 100 / 1000});
    SubForm::DrawString_colorAndFontSize(
        g, RANK_STR[std::clamp(CharacterData::Get_paramRank(p, eva), 0, 7)], column + 6,
        y + GAUGE_DY + 1, AppData::COLOR_YELLOW_BACKRED, 8, Graphics::ANCHOR_CENTER);
    DrawRowValue(g, cnt, IntoRow(cnt, row), start, end, TrainingRun::TRA_ADD[s][p],
                 TrainingRun::TRA_ADD_CNT[s][p], column + 44, y + GAUGE_DY);
  }
}

void DrawAttackRow(SubForm& f, Graphics& g, int attackType, int y) {
  AppData& hub = *SubForm::apdat_;
  const int cnt = f.training_cnt;
  ActionData::Draw_categoryIcon(g, 12, y + 2, Graphics::ANCHOR_LEFT, attackType);
  for (int s = 0; s < SLOT_NUM; s++) {
    if (!SubForm::udat_->Get_trainingCharaData(s)) continue;
    const int column = 63 + 55 * s;
    const int sum = Counting(cnt, TrainingRun::TRA_UPPARAM_START[s][ITEM_ATTACK],
                             TrainingRun::TRA_UPPARAM_END[s][ITEM_ATTACK]);
    // The level and the experience within it come from the running sum, so the bar can fill up,
    // start anew and raise the level during the count.
    int lv = 0, exp = 0;
    CharacterData::Set_attackType_lvExp_fromSumExp(attackType, sum, lv, exp);
    const int need = CharacterData::Get_attackType_nextLvUpExp(attackType, lv);
    // When no further experience is needed the bar is shown full, which also avoids dividing by
    // zero. Otherwise 30 of 40 fills 75 %.
    UserData::Draw_meter(g, column + 10, y + 10, METER_ATTACK,
                         Array<int>{need <= 0 ? 100 : std::clamp(exp * 100 / need, 0, 100)});
    // The label's plate and the level's stand on one line.
    SubForm::Draw_strLv_mini(g, column, y + 1, RESCOMNUMBER2_SEB_LV_MINI, Graphics::ANCHOR_LEFT);
    hub.DrawNumImage2(g, NUMBER_PLAIN, lv, column + 11, y + 1, 0, Graphics::ANCHOR_LEFT);
    // There is no upper frame here, so the gain stays beside the level during and after the count,
    // where the parameter rows replace theirs with the value.
    if (IntoRow(cnt, ATTACK_ROW) >= ROW_SHOWN) {
      hub.Draw_plusValue2(g, column + 48, y + 2 - Bounce(TrainingRun::TRA_ADD_CNT[s][ITEM_ATTACK]),
                          TrainingRun::TRA_ADD[s][ITEM_ATTACK], NUMBER_GAIN, Graphics::ANCHOR_RIGHT,
                          0, AppData::NUMFRAME_PLUS, 0);
    }
  }
}

void DrawTable(SubForm& f, Graphics& g, int m) {
  const int attackType = f.workI_[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP];
  const int rows = TABLE_PARAMS.Length() + (attackType != 0 ? 1 : 0);
  // The parameters' names share one size, the one that the longest needs beside its icon.
  Vector<String> names;
  for (int i = 0; i < TABLE_PARAMS.Length(); i++) {
    names.Add(f.LT(CharacterData::PARAM_NAME[TABLE_PARAMS[i]]));
  }
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 8, 26, 7);
  for (int i = 0; i < rows; i++) {
    // Rows are 17 pixels apart. With the attack row the six rows span y 120 to 222; without it the
    // five span 130 to 215, inside a box that is moved and shortened to match.
    const int y = 120 + m + 17 * i;
    if (i == 1 || i == 3) {
      g.SetColor(Rgb(241, 241, 241));
      g.FillRect(10, y, 220, 17);
    }
    if (i < TABLE_PARAMS.Length()) {
      // Passes i + 1 because the timing rows count the maximum HP as row 0.
      DrawParamRow(f, g, i + 1, TABLE_PARAMS[i], y, nameSize);
    } else {
      DrawAttackRow(f, g, attackType, y);
    }
  }
}

void Draw_training_ef3(SubForm& f, Graphics& g) {
  const Ptr<TrainingData> menu = Menu();
  if (!menu || !f.workI_) return;
  AppData& hub = *SubForm::apdat_;
  const bool attack = f.workI_[TrainingRun::WORKI_TRAINING_EF3_ATTACKTYPE_EXP] != 0;
  // Without the attack row the window is 20 pixels lower in height, and m moves the contents down
  // by half of that. Each drawing function takes the same m, so they stay aligned.
  const int m = attack ? 0 : 10;
  hub.Draw_window_wrestling(g, 234, attack ? 230 : 210, f.LT("特別練習"), 21, 0);
  hub.Draw_box(g, 8, 117 + m, 224, 111 - 2 * m);
  matchdraw::DrawImg(g, hub.resEvent_, RESEVENT_IMG_TRAINING_HALL, 30, 33 + m);
  // Wrestlers and meters are cut at the edges of the hall picture. The balloon is drawn after the
  // clip is lifted, so it may reach beyond them.
  g.PushClip(30, 33 + m, 180, 80);
  for (int s = 0; s < SLOT_NUM; s++) DrawFigure(f, g, *menu, s, m);
  for (int s = 0; s < SLOT_NUM; s++) DrawHp(f, g, s, m);
  g.PopClip();
  DrawProgress(f, g, m);
  for (int s = 0; s < SLOT_NUM; s++) DrawRowGain(f, g, s, m);
  DrawBalloon(f, g, m);
  DrawTable(f, g, m);
  if (f.training_cnt >= T_KEY) {
    // The cursor, 10 pixels wide about its x, stands in the window's strip right of the picture,
    // at the picture's foot: the table fills its box to the frame, and the strip between the
    // last column's plates (ending at x 221) and the box's frame (from 231) is narrower than the
    // cursor, which stood over the last row's plate there.
    SubForm::Draw_btmCursor(g, 220, 103 + m, f.training_cnt - T_KEY);
    matchdraw::TouchAnywhereSelects();
  } else {
    // While the run plays, touch is tied to the select key, which is the key that fast forward
    // reads.
    surface::GameView::AddTouch(surface::GameView::ID_KEYPRESS, KeyBits::KEYID_SELECT, nullptr);
  }
}

}  // namespace

// ---- Drawing pieces

void TrainingRun::Draw_playerStatus_upParam(Graphics& g, int dx2, int dy, int seb, int value,
                                            int paramId, int anchor) {
  AppData& hub = *SubForm::apdat_;
  const int d = AppData::GetFig(value < 0 ? -int64_t{value} : value);
  int x = dx2;
  if (anchor & ANCHOR_CENTRED) {
    // The whole is taken as 8 * d + 28 wide for d digits and is moved left by half of it. For a
    // gain of 12 it starts 22 pixels left of dx2, and the number's right edge lies at dx2 + 26.
    x = dx2 - 4 * d - 14;
  } else if (anchor & ANCHOR_ENDS) {
    // Moves left by the full width, so the number ends near dx2.
    x = dx2 - 8 * d - 28;
  }
  CharacterData::Draw_paramIcon(g, x + 4, dy - 4, paramId, Graphics::ANCHOR_LEFT, false);
  // A negative value has its own number style in place of the caller's. It is drawn as a minus
  // sign and the positive figure.
  const int style = value < 0 ? NUMBER_NEGATIVE : seb;
  hub.Draw_plus2(g, x + 22, dy, 1, style, 0, Graphics::ANCHOR_LEFT,
                 value < 0 ? AppData::NUMFRAME_MINUS : AppData::NUMFRAME_PLUS);
  hub.DrawNumImage2(g, style, value < 0 ? -value : value, x + 8 * d + 32, dy, 0,
                    Graphics::ANCHOR_RIGHT);
}

void TrainingRun::Draw_charaOptionDraw(Graphics& g, int ox, int oy,
                                       const data::CharaOptionDrawData& data, int direct,
                                       int depthAdd, int animeIndex) {
  (void)depthAdd;
  // A missing or empty list, a wrong direction or a picture outside the pack draws nothing. The
  // caller does not have to check any of these.
  if (!data.sebIdAry_ || data.sebIdAry_.Length() == 0 || !data.imgIdAry_ ||
      data.imgIdAry_.Length() == 0 || direct < 0 ||
      direct >= data::CharaOptionDrawData::DIRECT_NUM) {
    return;
  }
  const auto& pack = SubForm::apdat_->resImageElse_;
  const int seb = data.sebIdAry_[0];
  const int img = data.imgIdAry_[0];
  if (!pack || !pack->seb || !pack->img || seb < 0 || seb >= pack->seb.Length() || img < 0 ||
      img >= pack->img.Length() || !pack->seb[seb] || !pack->img[img]) {
    return;
  }
  const auto& offsets = data.offset_[direct];
  int x = ox, y = oy;
  // Only the first picture and the first offset of the direction are used. Without a usable offset
  // the picture stands at the given point.
  if (offsets && offsets.Length() > 0 && offsets[0] && offsets[0].Length() >= 2) {
    x += offsets[0][0];
    y += offsets[0][1];
  }
  // The pictures lie in groups of four, one per direction, for each animation step: direction 1 at
  // step 2 is frame 9.
  SubForm::apdat_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), pack->seb[seb],
                           pack->img[img], direct + 4 * animeIndex);
}

void TrainingRun::Draw_paramUpArrow(Graphics& g, int ox, int oy, int arrowNum) {
  g.SetColor(Rgb(37, 39, 71));
  g.FillRect(ox, oy, 33, 16);
  g.SetColor(Rgb(59, 65, 126));
  g.FillRect(ox, oy + 3, 33, 10);
  // With 0 arrows only the empty plate is drawn. The frames count from 0, so one arrow is frame 0.
  if (arrowNum >= 1) {
    matchdraw::DrawSeb(g, SubForm::apdat_->resWrestlingCom_, RESWRESTLINGCOM_SEB_ICON_RANKUP,
                       arrowNum - 1, ox + 8, oy);
  }
}

// The caller must have chosen the menu and the wrestlers beforehand, because only the assist mark
// is handed over here. The results are drawn when the screen is initialised, not in this call.
Ref<SubForm> TrainingRun::Open(bool assist) {
  const Ref<SubForm> run = MakeRef<SubForm>(SubForm::TYPE_TRAINING_EF3);
  run->value1_ = assist ? 1 : 0;
  return run;
}

namespace subform {

// The entries stand in the order initialise, draw, update. The three functions have the same outer
// form, so the order has to be kept with care.
extern const ScreenOps kTrainingRun{
    [](SubForm& f) { Init_training_ef3(f); },
    [](SubForm& f, Graphics& g) { Draw_training_ef3(f, g); },
    [](SubForm& f) { Update_training_ef3(f); },
};

}  // namespace subform
}  // namespace quilmar::form
