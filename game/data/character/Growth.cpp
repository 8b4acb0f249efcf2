// Wrestler types, skills, attack types and training counts.
#include "framework/foundation/diagnostics/Log.h"
#include "game/data/character/CharacterData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"

using pivra::morla::util::Log;
using quilmar::game::UserData;

namespace quilmar::data {

namespace {

// Only the first skill entry decides. A null type or one without entries is not a foul, so an
// empty slot can be passed straight in.
bool IsFoul(Ptr<TypeData> type) {
  return type && type->skillInfo_.Length() > 0 && type->skillInfo_[0] == TypeData::SKILLTYPE_FOUL;
}

// Bonus reports of kind 1 propose a type to learn: {1, 0, person id, type id, ...}.
constexpr int BONUSREPORT_LEARNTYPE = 1;

}  // namespace

// Rebuilds the person's types from the table. Rows are gathered by type id first, and the first
// EQUIP_TYPENUM learned types are then equipped in id order, not in row order.
void CharacterData::Init_typeData() {
  const auto& types = apdat().typeData_;
  typeDataInfoList_ = Array<Array<int>>(types.Length());
  for (auto& entry : typeDataInfoList_) entry = Array<int>(2);
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) Set_equipTypeData(slot, -1);
  Array<int> learned(types.Length());
  Array<int> exp(types.Length());
  for (const Array<int>& row : xls_initTypeAry_) {
    learned[row[0]] = 1;
    // A row may leave out its experience: {4, 30} gives type 4 30 points, {7} gives type 7 none.
    exp[row[0]] = row.Length() > 1 ? row[1] : 0;
  }
  int equipped = 0;
  for (int t = 0; t < types.Length(); t++) {
    typeDataInfoList_[t][TYPEDATAINFOIDX_EXP] = exp[t];
    if (learned[t] != 1) continue;
    typeDataInfoList_[t][TYPEDATAINFOIDX_FLAG] |= TYPEINFO_FLAG_FIND;
    if (equipped < EQUIP_TYPENUM) Set_equipTypeData(equipped++, t);
  }
}

void CharacterData::Set_equipTypeData(int index, int typeDataId) {
  // The slot index is checked before anything is written, and the old id is kept because losing a
  // foul type matters as much as gaining one.
  const int oldId = paramI_[PARAMI_CHARATYPE_0 + checks::Index(index, EQUIP_TYPENUM)];
  paramI_[PARAMI_CHARATYPE_0 + index] = typeDataId;
  // The maximum is read after the new id is in place, so HP on both sides is cut down if the
  // change lowered it. It is never raised here.
  for (int side = 0; side < 2; side++) {
    const int max = Get_gameHpMax();
    if (paramI_[PARAMI_GAME_HP1 + side] > max) paramI_[PARAMI_GAME_HP1 + side] = max;
  }
  Proc_updateTypeTacticeOff();
  const auto& types = apdat().typeData_;
  const Ptr<TypeData> added = typeDataId == -1 ? nullptr : Ptr<TypeData>(types[typeDataId]);
  const Ptr<TypeData> removed = oldId == -1 ? nullptr : Ptr<TypeData>(types[oldId]);
  // The move groups exist once the moves are set up; a new game equips types after that.
  if ((IsFoul(added) || IsFoul(removed)) && actionInfoList_) Proc_updateUseActionInfoList();
}

// Uses the first empty slot. When all are taken, nothing changes.
void CharacterData::Set_equipTypeData_autoEquip(Ptr<TypeData> typeData) {
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    if (Get_equipTypeDataId(slot) == -1) {
      Set_equipTypeData(slot, typeData->id_);
      return;
    }
  }
}

Ptr<TypeData> CharacterData::Get_equipTypeData(int index) const {
  const int id = Get_equipTypeDataId(index);
  return id == -1 ? nullptr : Ptr<TypeData>(apdat().typeData_[id]);
}

// Marks the type as found and new for this person, and as found for the game as a whole.
void CharacterData::Find_typeData(int id) {
  typeDataInfoList_[id][TYPEDATAINFOIDX_FLAG] |= TYPEINFO_FLAG_FIND | TYPEINFO_FLAG_NEW;
  apdat().typeData_[id]->ChangeState(STATE_FINDED);
}

void CharacterData::UnFind_typeData(int id) {
  // Only the person's found mark goes. The experience, the new mark and the type's overall state
  // stay.
  typeDataInfoList_[id][TYPEDATAINFOIDX_FLAG] &= ~TYPEINFO_FLAG_FIND;
}

void CharacterData::Find_typeDataAll() {
  // Neither sets the new mark nor changes the overall state of the types, unlike Find_typeData.
  for (auto& entry : typeDataInfoList_) entry[TYPEDATAINFOIDX_FLAG] |= TYPEINFO_FLAG_FIND;
}

bool CharacterData::Is_learnTypeData(Ptr<TypeData> type) const {
  return (typeDataInfoList_[type->id_][TYPEDATAINFOIDX_FLAG] & TYPEINFO_FLAG_FIND) != 0;
}

bool CharacterData::Is_learnTypeNew(Ptr<TypeData> type) const {
  return (typeDataInfoList_[type->id_][TYPEDATAINFOIDX_FLAG] & TYPEINFO_FLAG_NEW) != 0;
}

bool CharacterData::Is_learnTypeNewExist() const {
  for (const auto& entry : typeDataInfoList_) {
    if ((entry[TYPEDATAINFOIDX_FLAG] & TYPEINFO_FLAG_NEW) != 0) return true;
  }
  return false;
}

void CharacterData::Remove_learnTypeNew(Ptr<TypeData> type) {
  typeDataInfoList_[type->id_][TYPEDATAINFOIDX_FLAG] &= ~TYPEINFO_FLAG_NEW;
}

void CharacterData::Remove_learnTypeNewAll() {
  for (auto& entry : typeDataInfoList_) entry[TYPEDATAINFOIDX_FLAG] &= ~TYPEINFO_FLAG_NEW;
}

int CharacterData::Get_typeLearnNum() const {
  int count = 0;
  for (const auto& entry : typeDataInfoList_) {
    if ((entry[TYPEDATAINFOIDX_FLAG] & TYPEINFO_FLAG_FIND) != 0) count++;
  }
  return count;
}

// Queues a proposal for every type whose terms this member now meets, without teaching it. It is
// called after each skill or attack type level gained, since that can satisfy a term.
void CharacterData::Check_learnTypeDataAll() {
  if (!Is_member()) return;
  UserData& state = udat();
  for (const auto& type : apdat().typeData_) {
    if (Is_learnTypeData(type)) continue;
    bool met = true;
    // Stops at the first term that fails. A type without terms counts as met.
    for (int term = 0; term < type->Get_termNum() && met; term++) {
      met = type->Is_termOk(term, *this);
    }
    if (!met) continue;
    // The type stays unlearned while its proposal waits, so without this search every further
    // level would queue it again.
    bool pending = false;
    const auto reports = state.bonusReportList_;
    for (int i = 0; i < reports.Size() && !pending; i++) {
      const Array<int> report = reports.ElementAt(i);
      pending = report[0] == BONUSREPORT_LEARNTYPE && report[2] == id_ && report[3] == type->id_;
    }
    if (pending) continue;
    state.Regist_bonusReport(BONUSREPORT_LEARNTYPE, id_, Array<int>{type->id_, 0, 0, 0, 0});
    state.Count_testLogParam(24, 1);
    state.paramI_[UserData::PARAMI_LEARNTYPE_NUM]++;
  }
}

void CharacterData::Proc_updateTypeTacticeOff() {
  // The work array is shared scratch space, so it is cleared before the slots are summed.
  WORK_TYPETACTICEOFF_ARY.Fill(0);
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> type = Get_equipTypeData(slot);
    if (!type) continue;
    for (int k = 0; k < 4 && k < type->tactice_off_.Length(); k++) {
      WORK_TYPETACTICEOFF_ARY[k] += type->tactice_off_[k];
    }
  }
  for (int k = 0; k < 4; k++) {
    // The part set by types and the person's own tactic share ten points. With a share of 4, a
    // tactic of 8 falls to 6 while one of 5 stays. Taking the type off later does not give the
    // points back.
    const int share = std::min(WORK_TYPETACTICEOFF_ARY[k], 10);
    paramI_[PARAMI_TACTICS_OFF_BLOW + k] = share;
    if (paramI_[PARAMI_TACTICS_BLOW + k] + share > 10)
      paramI_[PARAMI_TACTICS_BLOW + k] = 10 - share;
  }
}

void CharacterData::Init_skillInfo() {
  const auto& skills = apdat().skillData_;
  skillInfoList_ = Array<Array<int>>(skills.Length());
  for (auto& entry : skillInfoList_) entry = Array<int>(2);
  // Rows hold a skill id and perhaps a level, which is 0 when left out. Experience starts at zero
  // for every skill.
  for (const Array<int>& row : xls_initSkillAry_) {
    skillInfoList_[row[0]][SKILLINFOIDX_LV] = row.Length() > 1 ? row[1] : 0;
  }
}

void CharacterData::LvUp_skill(int id) {
  skillInfoList_[id][SKILLINFOIDX_LV] = std::min(Get_skill_lv(id) + 1, SKILLLV_MAX);
}

// Level 0 needs 5, level 1 needs 7 and level 14 needs 33. The steeper formula starts at level 15
// with 35, the value the first one would also give there, so the curve has no jump.
int CharacterData::Get_skill_nextLvUpExp(int /*skillDataId*/, int nowLv) {
  if (nowLv < 1) return 5;
  return nowLv < 15 ? 2 * nowLv + 5 : 5 * nowLv - 40;
}

// One call can gain several levels. From level 0 without experience, 13 points pay 5 and then 7,
// leaving level 2 with 1 point, which is short of the 9 needed next. The result tells whether the
// level-up step ran.
bool CharacterData::Add_skill_exp(int id, int exp) {
  skillInfoList_[id][SKILLINFOIDX_EXP] += exp;
  bool levelled = false;
  while (true) {
    const int need = Get_skill_nextLvUpExp(id, Get_skill_lv(id));
    if (skillInfoList_[id][SKILLINFOIDX_EXP] < need) return levelled;
    skillInfoList_[id][SKILLINFOIDX_EXP] -= need;
    LvUp_skill(id);
    levelled = true;
    Check_learnTypeDataAll();
    // Ending at the top level leaves the remaining points in place instead of spending them on
    // further rounds.
    if (Is_skill_lvMax(id)) return true;
  }
}

// Reverses the spending in Add_skill_exp: level 2 with 1 point gives 1 + 5 + 7 = 13.
int CharacterData::Get_skill_expSum_test(int id) const {
  int sum = Get_skill_exp(id);
  for (int lv = 0; lv < Get_skill_lv(id); lv++) sum += Get_skill_nextLvUpExp(id, lv);
  return sum;
}

Vector<Array<int>> CharacterData::Get_learnSkillRanking() const {
  const auto list = work_learnSkillDataList;
  list.RemoveAllElements();
  for (int id = 0; id < skillInfoList_.Length(); id++) {
    if (Get_skill_lv(id) > 0)
      list.AddElement(Array<int>{id, Get_skill_lv(id) * 10000 + Get_skill_exp(id)});
  }
  for (int i = 0; i + 1 < list.Size(); i++) {
    for (int j = list.Size() - 1; j > i; j--) {
      // The larger score moves forward, so the best skill comes first.
      if (list.ElementAt(i)[1] < list.ElementAt(j)[1]) {
        const Array<int> first = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(first, j);
      }
    }
  }
  return list;
}

// Needs the move groups to be filled already, because everybody but the starters has their points
// spent on those moves here.
void CharacterData::Init_attackInfo() {
  attackTypeInfoList_ = Array<Array<int>>(ATTACKTYPE_MAX);
  for (auto& entry : attackTypeInfoList_) entry = Array<int>(3);
  for (int type = 1; type <= 4; type++) {
    const int lv = type - 1 < xls_initAttackTypeLv_.Length() ? xls_initAttackTypeLv_[type - 1] : 0;
    attackTypeInfoList_[type][ATTACKINFOIDX_LV] = lv;
    // Level 1 brings no points, and each level above it brings one portion, so level 3 brings two.
    if (lv > 1)
      attackTypeInfoList_[type][ATTACKINFOIDX_POINT] += ATTACKTYPE_LVUP_DISTRIBUTE_POINT * (lv - 1);
  }
  // The starters keep their points for the player to spend.
  if (id_ < STARTER_NUM) return;
  for (int type = 1; type <= 4; type++) {
    const auto group = useActionInfoList_[type - 1];
    // Points of an attack type whose group holds no move have nowhere to go and stay unspent.
    if (group.IsEmpty()) continue;
    // The number is fixed before the loop, as the stored points shrink on each pass.
    const int points = attackTypeInfoList_[type][ATTACKINFOIDX_POINT];
    for (int j = 0; j < points; j++) {
      // Points are dealt out in turn: 5 points over 3 moves give 2, 2 and 1.
      Add_actionInfoPoint(group.ElementAt(j % group.Size())[0], 1, false);
      attackTypeInfoList_[type][ATTACKINFOIDX_POINT]--;
    }
  }
}

int CharacterData::Get_attackType_point(int type) const {
  // Before Init_attackInfo has run there are no points to report, and Add_attackType_point ignores
  // changes.
  if (!attackTypeInfoList_) return 0;
  return attackTypeInfoList_[type][ATTACKINFOIDX_POINT];
}

void CharacterData::Add_attackType_point(int type, int add) {
  if (!attackTypeInfoList_) return;
  int& points = attackTypeInfoList_[type][ATTACKINFOIDX_POINT];
  points = std::max(points + add, 0);
}

// Level 1 needs 15 and level 14 needs 171. Both formulas give 183 at level 15, so the curve joins
// without a jump. Below level 1 the need is 0.
int CharacterData::Get_attackType_nextLvUpExp(int /*attackType*/, int nowLv) {
  if (nowLv < 1) return 0;
  return nowLv < 15 ? 12 * nowLv + 3 : 17 * nowLv - 72;
}

bool CharacterData::Add_attackType_exp(int type, int exp, bool isConfirm) {
  // Type 0 has no levels to gain.
  if (type == 0) return false;
  attackTypeInfoList_[type][ATTACKINFOIDX_EXP] += exp;
  bool levelled = false;
  while (true) {
    const int need = Get_attackType_nextLvUpExp(type, Get_attackType_lv(type));
    // Level 0 needs nothing, so such a type reaches level 1 even without experience. Level 1 with
    // 10 points plus 40 pays 15 and then 27, ending at level 3 with 8.
    if (attackTypeInfoList_[type][ATTACKINFOIDX_EXP] < need) return levelled;
    attackTypeInfoList_[type][ATTACKINFOIDX_EXP] -= need;
    LvUp_attackType(type, isConfirm);
    levelled = true;
    Check_learnTypeDataAll();
    if (Is_attackType_lvMax(type)) return true;
  }
}

void CharacterData::LvUp_attackType(int type, bool isConfirm) {
  const int old = Get_attackType_lv(type);
  attackTypeInfoList_[type][ATTACKINFOIDX_LV] = std::min(old + 1, ATTACKLV_MAX);
  // At the top level nothing has changed, so no report is opened and nothing is counted.
  if (Get_attackType_lv(type) == old) return;
  if (udat().Is_matchForm()) main::open::OpenBackdrawChange(0);
  main::open::OpenReport({.id = main::open::ReportIds::REPORTID_ATTACKTYPE_LVUP,
                          .person = this,
                          .value1 = type,
                          .value2 = Get_attackType_lv(type),
                          .value3 = isConfirm ? 1 : 0});
  udat().Count_testLogParam(25, 1);
}

bool CharacterData::Is_addExpLvUp(int type, int addExp) const {
  // Looks only at the next level: at level 1, 10 points plus 5 just reach the 15 needed.
  return Get_attackType_exp(type) + addExp >=
         Get_attackType_nextLvUpExp(type, Get_attackType_lv(type));
}

// Progress towards the next level in percent: 6 points at level 1 are 600 / 15 = 40. The divisor
// is 0 below level 1, so the division goes through Div.
int CharacterData::Get_attackType_rate(int type) const {
  return Div(Get_attackType_exp(type) * 100,
             Get_attackType_nextLvUpExp(type, Get_attackType_lv(type)));
}

// Adds back the cost of all levels passed since level 1: level 3 with 8 points gives 8 + 27 + 15 =
// 50.
int CharacterData::Get_attackType_sumExp(int attackType, int lv, int exp) {
  int sum = exp;
  for (int level = lv - 1; level >= 1; level--)
    sum += Get_attackType_nextLvUpExp(attackType, level);
  return sum;
}

// The inverse of Get_attackType_sumExp: 50 pays 15 and 27 and yields level 3 with 8 points.
// Starting at level 1 matters, as level 0 costs nothing.
void CharacterData::Set_attackType_lvExp_fromSumExp(int attackType, int sumExp, int& lv, int& exp) {
  int level = 1;
  int rest = sumExp;
  while (rest >= Get_attackType_nextLvUpExp(attackType, level)) {
    rest -= Get_attackType_nextLvUpExp(attackType, level);
    level++;
  }
  lv = level;
  exp = rest;
}

int CharacterData::Get_equipType_attackTypeExpBonus(int type) const {
  if (type < 1 || type > 4) return 0;
  int sum = 0;
  for (int slot = 0; slot < EQUIP_TYPENUM; slot++) {
    const Ptr<TypeData> equipped = Get_equipTypeData(slot);
    // Attack types count from 1 and the table from 0, hence the shift. Empty slots add nothing.
    if (equipped) sum += equipped->attackType_add_[type - 1];
  }
  Log::Info(String("attack-type exp bonus of ") + Get_name(0) + " for type " + type + ": " + sum);
  return sum;
}

}  // namespace quilmar::data
