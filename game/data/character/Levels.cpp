// Levels, experience, the seven parameters and game HP.
#include "framework/foundation/diagnostics/Log.h"
#include "framework/language/Language.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/town/GameUtil.h"

using pivra::morla::util::Language;
using pivra::morla::util::Log;
using quilmar::game::GameUtil;

namespace quilmar::data {

namespace {

constexpr int WEIGHT_EVA_RANGE = 1800;  // 90 % of the weight maximum maps onto the full 1000.

// An id of -1 stands for an empty type slot and gives null, so callers rule out -1 before they use
// the row.
Ptr<TypeData> TypeRow(int typeId) {
  return typeId == -1 ? nullptr : Ptr<TypeData>(main::AppData::GetInstance()->typeData_[typeId]);
}

}  // namespace

// The level stops at LV_MAX, and the result is true even when it was already there. Experience is
// not touched here: Add_exp pays the cost before it calls this.
bool CharacterData::LvUp() {
  paramI_[PARAMI_LV] = std::min(paramI_[PARAMI_LV] + 1, LV_MAX);
  return true;
}

// Cost of leaving level lv. The two lines meet at level 15, where both give 178, so the cost has
// no jump there: level 1 costs 10, level 14 costs 166 and level 16 costs 195.
int CharacterData::Get_nextLvUpExp(int lv) {
  if (lv < 1) return 0;
  return lv < 15 ? 12 * lv - 2 : 17 * lv - 77;
}

// Pays for levels one at a time, since one gain can cover several. From level 1 with nothing
// stored, 40 points pay 10 and then 22, which leaves 8 at level 3, short of the next cost of 34.
bool CharacterData::Add_exp(int add, bool /*addLvUpPopUp*/) {
  paramI_[PARAMI_EXP] += add;
  bool levelled = false;
  while (true) {
    const int need = Get_nextLvUpExp(Get_lv());
    if (paramI_[PARAMI_EXP] < need) return levelled;
    paramI_[PARAMI_EXP] -= need;
    LvUp();
    levelled = true;
    // On reaching the cap the rest stays stored; another round would spend it on a level that LvUp
    // no longer grants.
    if (Get_lv() == LV_MAX) return true;
  }
}

// A new gain joins what is still pending. While the count-up runs, the part already shown is taken
// off first: 100 pending at half the animation leaves 50, and a gain of 30 makes it 80. A counter
// below zero is still waiting, so nothing is taken off.
void CharacterData::Stock_exp(int wait, int exp) {
  int& store = paramI_[PARAMI_STOCKEXP];
  int& counter = paramI_[PARAMI_STOCKEXPCNT];
  if (store > 0 && counter >= 0 && counter < STOCKEXP_CNTANIME) {
    const int shown = GameUtil::RateConvert(counter, 0, STOCKEXP_CNTANIME, 0, store, true);
    store = std::max(store - shown, 0);
  }
  store += exp;
  // Starting below zero delays the animation, which covers the counts from 0 to STOCKEXP_CNTANIME.
  counter = -wait;
}

int CharacterData::Get_param(int id, int work_add) const {
  return Get_param(id, Get_equipTypeDataId(0), Get_equipTypeDataId(1), Get_equipTypeDataId(2),
                   work_add);
}

// The type ids are arguments so that another set of types can be tried without equipping it; the
// items are still the ones worn for team 0. work_add joins the stored value before the rates, so
// it is scaled too.
int CharacterData::Get_param(int id, int t1, int t2, int t3, int work_add) const {
  int value = (work_add + param_[id]) * Get_paramRateSum(id, t1, t2, t3) / 100;
  for (const int typeId : {t1, t2, t3}) {
    if (typeId != -1) {
      // Each type's bonus works on the value the type before it left, so the order of the ids can
      // matter.
      value = TypeRow(typeId)->Get_typeSkillBonus(TypeData::SkillObject(id),
                                                  TypeData::SKILLTYPE_PARAM_UP, value);
    }
  }
  // Item bonuses come last and are flat: a stored 100 at a rate of 130 with an item of +10 gives
  // 140, not 143.
  for (int slot = 0; slot < EQUIP_NUM; slot++) {
    const Ptr<ItemData> item = Get_equipData(slot, 0);
    if (item && id < item->paramAdd_.Length()) value += item->paramAdd_[id];
  }
  return value;
}

int CharacterData::Get_paramRateSum(int id) const {
  return Get_paramRateSum(id, Get_equipTypeDataId(0), Get_equipTypeDataId(1),
                          Get_equipTypeDataId(2));
}

// Rates add up as differences from 100 rather than multiply: types of 120 and 90 give 110. With no
// types the sum is 100, which leaves the value as it is.
int CharacterData::Get_paramRateSum(int id, int t1, int t2, int t3) const {
  int sum = 100;
  for (const int typeId : {t1, t2, t3}) {
    if (typeId != -1) sum += TypeRow(typeId)->param_rate_[id] - 100;
  }
  return sum;
}

// Weight resists moving away from the base its types set, while a change back toward the base
// counts in full. The share kept falls from 0.3 next to the base to 0 at a distance of 300, so it
// is 0.15 at 150. Exactly at the base a change is not damped.
int CharacterData::Get_paramAddDamped(int id, int add) const {
  if (id != PARAMID_WEIGHT) return add;
  const int eva = Get_paramEva(PARAMID_WEIGHT);
  const int base = Get_baseWeightEva();
  if ((add >= 1 && eva > base) || (add < 1 && eva < base)) {
    const float multiplier =
        GameUtil::RateConvert(static_cast<float>(Abs(eva - base)), 300.0f, 0.0f, 0.0f, 0.3f, true);
    return ToInt(static_cast<float>(add) * multiplier);
  }
  return add;
}

// Gives the change as the player will see it, after damping and limits. With 95 stored and a limit
// of 100, an add of 10 keeps only 5, and that 5 then passes through the rates and the display
// conversion.
int CharacterData::Get_paramAddShown(int id, int add) {
  const int old = param_[id];
  const int kept = std::clamp(old + Get_paramAddDamped(id, add), PARAM_MINMAX_DATA[id][0],
                              PARAM_MINMAX_DATA[id][2]) -
                   old;
  return Get_paramDraw(id, Get_param(id, kept), Get_gender()) - Get_paramDraw(id);
}

void CharacterData::Add_param(int id, int add, const String& fromStr) {
  if (id == PARAMID_WEIGHT) {
    const int asked = add;
    add = Get_paramAddDamped(id, add);
    Log::Info(String("weight ") + Get_name(0) + ": " + param_[PARAMID_WEIGHT] + " eva " +
              Get_paramEva(PARAMID_WEIGHT) + " base " + Get_baseWeightEva() + " shown " +
              Get_paramDraw(PARAMID_WEIGHT) + " change " + add + " of " + asked + " from " +
              fromStr);
  }
  if (id == PARAMID_HP) Add_gameHp(0, add);
  const int old = param_[id];
  const int updated = std::clamp(old + add, PARAM_MINMAX_DATA[id][0], PARAM_MINMAX_DATA[id][2]);
  param_[id] = updated;
  // Learning is checked only when a rise crosses a multiple of 50: 98 to 103 does, 101 to 149 does
  // not.
  if (updated > old && old / 50 != updated / 50) Check_learnTypeDataAll();
}

int CharacterData::Get_paramEva(int id) const { return Get_paramEva(id, Get_param(id, 0)); }

int CharacterData::Get_paramEva(int id, int t1, int t2, int t3) const {
  return Get_paramEva(id, Get_param(id, t1, t2, t3, 0));
}

// Interpolates between two table rows, which hold the evaluation first and the value second. With
// rows of 100 at 50 and 200 at 120, a value of 85 gives 150. Weight skips the tables: 900 of 1800
// gives 500.
int CharacterData::Get_paramEva(int id, int value) {
  if (id == PARAMID_WEIGHT) return GameUtil::RateConvert(value, 0, WEIGHT_EVA_RANGE, 0, 1000, true);
  const auto& table = id == PARAMID_HP ? PARAMEVA_DATA_HP : PARAMEVA_DATA;
  // The last row serves values at or past the end of the table.
  int row = 9;
  for (int i = 0; i < 10; i++) {
    if (table[i][1] > value) {
      row = i;
      break;
    }
  }
  const float fromValue = row == 0 ? 0.0f : static_cast<float>(table[row - 1][1]);
  const float fromEva = row == 0 ? 0.0f : static_cast<float>(table[row - 1][0]);
  return ToInt(GameUtil::RateConvert(static_cast<float>(value), fromValue,
                                     static_cast<float>(table[row][1]), fromEva,
                                     static_cast<float>(table[row][0]), true));
}

int CharacterData::Get_paramRank(int id) const { return Get_paramRank(id, Get_paramEva(id)); }

int CharacterData::Get_paramRank(int id, int t1, int t2, int t3) const {
  return Get_paramRank(id, Get_paramEva(id, t1, t2, t3));
}

// The rank is the index of the first threshold above eva, so a value equal to a threshold belongs
// to the next rank: with 100, 200 and 300, an eva of 200 gives 2. Past the end the last index is
// kept.
int CharacterData::Get_paramRank(int id, int eva) {
  const auto& thresholds = id == PARAMID_HP ? PARAMRANK_DATA_HP : PARAMRANK_DATA;
  for (int i = 0; i < thresholds.Length(); i++) {
    if (thresholds[i] > eva) return i;
  }
  return thresholds.Length() - 1;
}

int CharacterData::Get_paramDraw(int id) {
  return Get_paramDraw(id, Get_param(id, 0), Get_gender());
}

int CharacterData::Get_paramDraw(int id, int t1, int t2, int t3) {
  return Get_paramDraw(id, Get_param(id, t1, t2, t3, 0), Get_gender());
}

// Only weight is converted, through the column for the gender. Figures are multiplied by ten
// before interpolating, which keeps tenths: halfway between 60 and 70 gives 650.
int CharacterData::Get_paramDraw(int id, int value, int gender) {
  if (id != PARAMID_WEIGHT) return value;
  const int column = 1 + gender;
  int row = 10;
  for (int i = 0; i < 11; i++) {
    if (PARAMDRAW_WEIGHT_DATA[i][0] > value) {
      row = i;
      break;
    }
  }
  const int fromValue = row == 0 ? 0 : PARAMDRAW_WEIGHT_DATA[row - 1][0];
  // Below the first row both ends use that row's figure, so the result stays level there.
  const int fromFigure =
      (row == 0 ? PARAMDRAW_WEIGHT_DATA[0][column] : PARAMDRAW_WEIGHT_DATA[row - 1][column]) * 10;
  return ToInt(GameUtil::RateConvert(
      static_cast<float>(value), static_cast<float>(fromValue),
      static_cast<float>(PARAMDRAW_WEIGHT_DATA[row][0]), static_cast<float>(fromFigure),
      static_cast<float>(PARAMDRAW_WEIGHT_DATA[row][column] * 10), true));
}

int CharacterData::Get_weightMax() { return PARAMDRAW_WEIGHT_DATA[10][0]; }

// Reads the column Get_paramDraw uses for gender 0, but without the factor of ten.
int CharacterData::Get_weightMax_fromEva(int eva) {
  const int w = GameUtil::RateConvert(eva, 0, 1000, 0, Get_weightMax(), true);
  int row = 10;
  for (int i = 0; i < 11; i++) {
    if (PARAMDRAW_WEIGHT_DATA[i][0] > w) {
      row = i;
      break;
    }
  }
  const int fromValue = row == 0 ? 0 : PARAMDRAW_WEIGHT_DATA[row - 1][0];
  const int fromFigure = row == 0 ? PARAMDRAW_WEIGHT_DATA[0][1] : PARAMDRAW_WEIGHT_DATA[row - 1][1];
  return GameUtil::RateConvert(w, fromValue, PARAMDRAW_WEIGHT_DATA[row][0], fromFigure,
                               PARAMDRAW_WEIGHT_DATA[row][1], true);
}

int CharacterData::Get_baseWeightEva() const {
  int sum = 0;
  int count = 0;
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = Get_equipTypeData(slot);
    if (!type) continue;
    sum += type->baseWeightEva_;
    count++;
  }
  // Without types there is nothing to average, and 200 stands in.
  return count == 0 ? 200 : sum / count;
}

int CharacterData::Get_paramGlowEva(int id) const {
  int sum = 0;
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = Get_equipTypeData(slot);
    if (type) sum += type->glow_eva_[id];
  }
  return sum;
}

// Each factor is 1.5 of 7.5, so this is the plain mean of five parameters: 500 HP and four times
// 100 give 180.
int CharacterData::Get_battleEva() const {
  const float sum = 1.5f * static_cast<float>(Get_param(PARAMID_HP, 0)) +
                    1.5f * static_cast<float>(Get_param(PARAMID_STAMINA, 0)) +
                    1.5f * static_cast<float>(Get_param(PARAMID_POWER, 0)) +
                    1.5f * static_cast<float>(Get_param(PARAMID_AGILITY, 0)) +
                    1.5f * static_cast<float>(Get_param(PARAMID_TECHNIQUE, 0));
  return ToInt(sum / 7.5f);
}

int CharacterData::Get_itemUseUpWeight(int value) {
  const int percent = GameUtil::RateConvert(GameUtil::Random(100), 0, 99, 30, 70, true);
  return value * percent / 100;
}

// A point is worth five for HP. Points join before the rate: 100 plus 10 HP points is 150, and a
// rate of 120 makes it 180.
int CharacterData::Get_newGameParam(int id, int points, Ptr<TypeData> typeData,
                                    bool inclueTypeBonus) const {
  int value = typeData->Get_newGameChara_initParam(id) + (id == PARAMID_HP ? points * 5 : points);
  if (inclueTypeBonus) value = value * Get_paramRateSum(id, typeData->id_, -1, -1) / 100;
  return value;
}

void CharacterData::PowerUp_reAppear() {
  const String from = Language::LT("ﾗｲﾊﾞﾙﾊﾟﾜｰｱｯﾌﾟ");
  for (int id = 0; id < PARAMID_MAX; id++) {
    // A tenth of the current value, within limits: 200 would give 20 and is raised to 30, or 50
    // for HP, while 6000 is cut to 500.
    const int add = std::clamp(Get_param(id, 0) * 10 / 100, id == PARAMID_HP ? 50 : 30, 500);
    Add_param(id, add, from);
  }
}

void CharacterData::Set_gameHp(int side, int hp) {
  // The maximum is held at zero or more because std::clamp needs an upper limit that is not below
  // the lower one.
  paramI_[PARAMI_GAME_HP1 + side] = std::clamp(hp, 0, std::max(Get_gameHpMax(), 0));
}

void CharacterData::Add_gameHp(int side, int add) {
  int amount = add;
  // Recovery bonuses apply to gains only; a loss passes unchanged.
  if (add > 0) {
    for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
      const Ptr<TypeData> type = Get_equipTypeData(slot);
      if (type) {
        amount = type->Get_typeSkillBonus(TypeData::SkillObject(), TypeData::SKILLTYPE_RECOVER_UP,
                                          amount);
      }
    }
  }
  int& hp = paramI_[PARAMI_GAME_HP1 + side];
  hp = std::clamp(hp + amount, 0, std::max(Get_gameHpMax(), 0));
}

int CharacterData::Get_gameHpRate(int side) const {
  // Multiplying by 100 first keeps the fraction that integer division would drop: 45 of 180 gives
  // 25.
  return Div(Get_gameHp(side) * 100, Get_gameHpMax());
}

}  // namespace quilmar::data
