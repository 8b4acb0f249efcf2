/*
 * Loads the training menus and runs their progress: finding a menu marks it new, experience turns
 * into levels, and the level sets the cost and HP use. The experience, level and flags sit
 * together in paramI_, which NewGame, Init or Deserialize must create before the level methods are
 * used. Add_exp drives the level-ups through Get_nextLvUpExp and Add_lv, and Add_lv opens the
 * report. A separate roll decides whether a wrestler learns a move from the menu, leaving its
 * result in the wrestler's workValue_.
 */
#include "game/data/wrestlers/TrainingData.h"

#include "Columns.h"
#include "framework/foundation/math/Graph.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/BaseData.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::data {

using game::GameUtil;
using pivra::morla::graph::Graph;
using pivra::morla::util::StreamUtil;
using pivra::morla::util::StringUtil;

Ptr<main::AppData> TrainingData::apdat_;
Ptr<game::UserData> TrainingData::udat_;

namespace {

// Lists cut at "#", each an "&" list.
Array<Array<int>> ListsOf(const String& cell) {
  const Array<String> pieces = StringUtil::Split(cell, "#", true, false, false);
  Array<Array<int>> lists(pieces.Length());
  // For example, "3&10&20#7&30&40" becomes the two lists {3, 10, 20} and {7, 30, 40}.
  for (int i = 0; i < pieces.Length(); i++) lists[i] = TableCells::ParseIntList(pieces[i]);
  return lists;
}

}  // namespace

TrainingData::TrainingData() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
}

TrainingData::TrainingData(const String& line) : TrainingData() { Load(line); }

void TrainingData::Load(const String& line) {
  namespace column = columns::training;
  const TableCells cells(line);
  // Checked before any field is written, so a line that is too short leaves the row as it was.
  if (cells.Count() < CELL_NUM) {
    throw FormatException(String("a training menu has ") + cells.Count() + " cells");
  }
  id_ = cells.Int(column::ID);
  tag_ = cells.Text(column::KEY);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  findFromItemDataId_ = cells.Int(column::FIND_ITEM);
  icon_ = cells.Int(column::ICON);
  tMode_ = cells.Int(column::MOVE);
  charaOptionDrawId_ = cells.Int(column::PROP);
  // Per parameter: what a level-1 and a level-5 training gives.
  constexpr FixedArray<FixedArray<int, 2>, PARAM_NUM> EFFECT_COLUMNS{
      {{{column::HP_1, column::HP_5}},
       {{column::STAMINA_1, column::STAMINA_5}},
       {{column::WEIGHT_1, column::WEIGHT_5}},
       {{column::POWER_1, column::POWER_5}},
       {{column::AGILITY_1, column::AGILITY_5}},
       {{column::TECHNIQUE_1, column::TECHNIQUE_5}},
       {{column::CHARM_1, column::CHARM_5}}}};
  for (int p = 0; p < PARAM_NUM; p++) {
    eff_[p][0] = cells.Int(EFFECT_COLUMNS[p][0]);
    eff_[p][1] = cells.Int(EFFECT_COLUMNS[p][1]);
  }
  xls_addAttackTypeAry_ = game::GameUtil::Load_intAry2(cells.Text(column::ATTACK));
  costType_ = cells.Int(column::COST_TYPE);
  cost_ = cells.Int(column::COST);
  xls_decreHp_ = cells.Int(column::HP_COST);
  learnSkillInfo_ = ListsOf(cells.Text(column::LEARN));
  xls_addSkillAry_ = game::GameUtil::Load_intAry2(cells.Text(column::SKILLS));
  order_ = cells.Int(column::ORDER);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

void TrainingData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void TrainingData::NewGame() {
  Init();
  // The state is set directly, not through ChangeState, so menus known from the start are not
  // marked new.
  if (Check(FLAG_INIT)) state_ = STATE_FINDED;
  // Level 0 would block progress, because Get_nextLvUpExp gives 0 below level 1 and Add_exp then
  // stops at once.
  paramI_[PARAMI_LV] = 1;
}

// Only the step from unfound to found marks the menu new; setting the found state again does not
// bring back a mark that RemoveNew has cleared.
void TrainingData::ChangeState(int state) {
  if (state_ == STATE_UNFINDED && state == STATE_FINDED) new_ = true;
  state_ = state;
}

void TrainingData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
  // The count goes before the values so that Deserialize can tell how many follow.
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void TrainingData::Deserialize(InputStream& is) {
  const int state = StreamUtil::ReadShort(is);
  const bool isNew = StreamUtil::ReadBoolean(is);
  const int n = StreamUtil::ReadShort(is);
  // A count above PARAMI_MAX would overrun the array. Everything is read into locals first, so a
  // failed read leaves the row unchanged.
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("training menu: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  // A save with fewer values is accepted, and the entries it lacks keep the new array's defaults.
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  state_ = state;
  new_ = isNew;
  paramI_ = param;
}

bool TrainingData::Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
void TrainingData::On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
void TrainingData::Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }

bool TrainingData::IsExistNew() {
  const auto& table = main::AppData::GetInstance()->trainingData_;
  for (int i = 0; i < table.Length(); i++) {
    if (table[i]->new_) return true;
  }
  return false;
}

void TrainingData::RemoveNew() {
  const auto& table = main::AppData::GetInstance()->trainingData_;
  for (int i = 0; i < table.Length(); i++) table[i]->new_ = false;
}

// Levels 1 to 5 need 4, 6, 8, 10 and 12 points. A level below 1 gives 0, which callers treat as no
// threshold.
int TrainingData::Get_nextLvUpExp(int nowLv) {
  if (nowLv < 1) return 0;
  if (nowLv <= LV_MAX) return 2 * nowLv + 2;
  return 13;
}

// One call can pass several thresholds, and the remainder is kept. From level 1 with 0 points,
// adding 11 spends 4, then 6, and ends at level 3 with 1 point. A negative amount stops at 0
// points and never lowers the level. The result says that a threshold was passed, which at level 5
// happens without a level gain.
bool TrainingData::Add_exp(int add) {
  paramI_[PARAMI_EXP] = std::max(0, paramI_[PARAMI_EXP] + add);
  bool passed = false;
  for (;;) {
    const int threshold = Get_nextLvUpExp(Get_lv());
    if (threshold <= 0 || paramI_[PARAMI_EXP] < threshold) break;
    paramI_[PARAMI_EXP] -= threshold;
    Add_lv(1);
    passed = true;
  }
  return passed;
}

void TrainingData::Add_lv(int add) {
  // Leaving here at the top level also skips the report. Below it each call opens one, so two
  // thresholds passed in Add_exp give two reports.
  if (Get_lv() >= LV_MAX) return;
  paramI_[PARAMI_LV] = std::clamp(Get_lv() + add, 0, LV_MAX);
  main::open::OpenReport({.id = main::open::ReportIds::REPORTID_TRAINING_LVUP, .training = this});
}

int TrainingData::Get_exp_meterRate() const {
  if (Get_lv() < 1) return 0;
  // A percentage of the current level's threshold: 3 points at level 2 give 300 / 6 = 50. The test
  // above keeps the zero threshold out of the division.
  return Div(Get_exp() * 100, Get_nextLvUpExp(Get_lv()));
}

int TrainingData::Get_cost(bool isPowerUp) const {
  // Levels 1 to 5 become positions 0 to 4 between cost_ and five times cost_. The 30 for a
  // power-up is added after the curve, so it does not grow with the level.
  return Graph::Easing(cost_, 5 * cost_, 4, Get_lv() - 1, -30) + (isPowerUp ? 30 : 0);
}

int TrainingData::Get_hpDecre() const {
  if (xls_decreHp_ == 0) return 0;
  return GameUtil::RateConvert(Get_lv(), 1, 10, xls_decreHp_, 5 * xls_decreHp_, false);
}

int TrainingData::Get_recoverRate(bool isAura) const {
  if (costType_ != COSTTYPE_FANSERVICE) return 40;
  return isAura ? 15 : 10;
}

Array<int> TrainingData::Get_addAttackTypeAry() const {
  if (xls_addAttackTypeAry_.Length() == 0) return nullptr;
  return xls_addAttackTypeAry_[0];
}

// Finds the first limit that is not below the value: 8 gives 2, 9 gives 3, and anything above 25
// gives 5, the same as 25 itself.
int TrainingData::GetTrainingAddParamNum(int eva) {
  for (int i = 0; i < TADDPARAM.Length(); i++) {
    if (TADDPARAM[i] >= eva) return 1 + i;
  }
  return 5;
}

void TrainingData::Proc_learnSkill_pri(CharacterData& charaData, bool aura) const {
  // -1 means that nothing was learned. It is set first so that a result from an earlier call
  // cannot be taken for this one.
  charaData.workValue_ = -1;
  for (const Array<int>& info : learnSkillInfo_) {
    const int moveId = info[LEARNINFO_IDX_DATAID];
    if (charaData.Is_learnAction(apdat_->actionData_[moveId])) continue;
    int weighted = 0;
    int weights = 0;
    for (int p = 0; p < PARAM_NUM; p++) {
      // The level-5 gains serve as weights, so parameters this menu trains most count most. Values
      // 300 and 600 with gains 2 and 1 average (600 + 600) / 3 = 400.
      weighted += charaData.Get_param(p, 0) * eff_[p][1];
      weights += eff_[p][1];
    }
    const int average = weights > 0 ? weighted / weights : 0;
    const int x = ToInt(0.5f * 0.0f + 0.5f * static_cast<float>(average));
    // x is half the average, so a wrestler needs an average of about 200 before there is a chance
    // at all. A menu without level-5 gains has average 0 and teaches nothing.
    int rate = x < 100 ? 0 : GameUtil::RateConvert(x, 100, 1000, 1, 20, true);
    // Whole-number arithmetic: a rate of 20 becomes 30, but a rate of 1 stays 1.
    if (aura) rate = rate * 15 / 10;
    if (GameUtil::Random(100) < rate) {
      // The first success ends the search, so moves earlier in learnSkillInfo_ have priority and
      // one call yields one move at most.
      charaData.workValue_ = moveId;
      return;
    }
  }
}

void TrainingData::Add_checkDataList(int type, const Array<int>& ary) {
  // A null array is allowed and gives a row that holds just the type.
  const int n = ary ? ary.Length() : 0;
  Array<int> row(n + 1);
  row[0] = type;
  for (int i = 0; i < n; i++) row[i + 1] = ary[i];
  checkDataList.AddElement(row);
}

}  // namespace quilmar::data
