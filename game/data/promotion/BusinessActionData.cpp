/*
 * Carries a management action from its table row through discovery, stock, running stages and
 * price. Setting scans the loaded table and remembers the bus and report rows, so it has to run
 * after the table is filled. Stage, counters and stock share the paramI_ array, which is what
 * Serialize passes on for saving. Most prices are a plain column, but the bus price is worked out
 * from the surrounding areas, whose own price formula is at the end.
 */
#include "game/data/promotion/BusinessActionData.h"

#include "Columns.h"
#include "framework/foundation/math/Graph.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::data {

BusinessActionData::BusinessActionData() = default;

BusinessActionData::BusinessActionData(const String& src) { Load(src); }

void BusinessActionData::Load(const String& src) {
  namespace column = columns::business_action;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  name_ = cells.Text(column::NAME);
  spProcType_ = cells.Int(column::BITS);
  icon_ = cells.Int(column::ICON);
  type_ = cells.Int(column::KIND);
  typeIndex_ = cells.Int(column::INDEX);
  value_ = cells.Int(column::VALUE);
  cost_ = cells.Int(column::COST);
  pripareHour_ = cells.Int(column::PREPARE);
  holdHour_ = cells.Int(column::HOLD);
  waitHour_ = cells.Int(column::WAIT);
  execsScript_ = cells.ReadScript(column::SCRIPT);
  extendDataId_ = cells.Int(column::EXTENSION);
  tenantDataId_ = cells.Int(column::FACILITY);
  animalDataId_ = cells.Int(column::PERSON);
  snsGoodNum_ = cells.Int(column::APPROVALS);
  explain_ = cells.Text(column::EXPLAIN);
  flag_ = cells.Int(column::FLAG);
}

void BusinessActionData::Setting() {
  data_busService = nullptr;
  // The scan does not stop at a match, so if two rows had the same type the later one would be
  // kept.
  for (const auto& row : apdat().businessActionData_) {
    if (row->type_ == TYPE_BUS) data_busService = row;
    if (row->type_ == TYPE_ANIMALREPORT) data_animalReport = row;
  }
}

void BusinessActionData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
  paramI_ = Array<int>(PARAMI_MAX);
}

void BusinessActionData::NewGame() {
  // Init has to come first, because it sets the state back to unfound and would wipe out a
  // discovery made before it.
  Init();
  Start_foundIfInit();
}

void BusinessActionData::ChangeState(int state) {
  // The old state must be tested before it is overwritten. Only the step from unfound to found
  // raises the new mark; setting found again leaves the mark as it was.
  if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
  state_ = state;
  stateCnt_ = 0;
}

void BusinessActionData::Serialize(OutputStream& os) { SerializeUsual(os, paramI_); }

void BusinessActionData::Deserialize(InputStream& is) {
  paramI_ = DeserializeUsual(is, PARAMI_MAX);
}

// Both counters restart with the stage, so time counted in one stage never carries over into the
// next. Calling this with the current stage restarts that stage.
void BusinessActionData::Change_actState(int actState) {
  paramI_[PARAMI_ACTSTATE] = actState;
  paramI_[PARAMI_ACTSTATECNT] = 0;
  paramI_[PARAMI_MINUTECNT] = 0;
}

bool BusinessActionData::Is_actState(int actState) const {
  return paramI_[PARAMI_ACTSTATE] == actState;
}

void BusinessActionData::Add_haveNum(int add) {
  // The first gain also discovers the action. A removal or an add of 0 leaves an unfound action
  // unfound.
  if (add > 0 && state_ == STATE_UNFINDED) {
    state_ = STATE_FINDED;
    new_ = true;
    stateCnt_ = 0;
  }
  // Stock stops at zero: with 2 held, an add of -5 gives -3, which is stored as 0.
  paramI_[PARAMI_HAVENUM] = std::max(paramI_[PARAMI_HAVENUM] + add, 0);
}

int BusinessActionData::Get_haveNum() const { return paramI_[PARAMI_HAVENUM]; }

void BusinessActionData::RemoveNew() {
  for (const auto& row : apdat().businessActionData_) row->new_ = false;
}

bool BusinessActionData::Is_existNewMark() {
  for (const auto& row : apdat().businessActionData_) {
    // A mark counts only while the action is found and neither waiting nor finished; in those two
    // stages the mark stays set but is not reported.
    if (row->state_ == STATE_FINDED && !row->Is_actState(ACTSTATE_WAIT) &&
        !row->Is_actState(ACTSTATE_FINISH) && row->new_) {
      return true;
    }
  }
  return false;
}

int BusinessActionData::Get_cost() const {
  if (type_ == TYPE_ANIMALREPORT) return -1;
  if (type_ == TYPE_BUS) {
    // A negative value means no found area has been seen yet, and it is also the result when there
    // is none. With found areas costing 1200 and 900, the result is 900.
    int cheapest = -1;
    for (const auto& area : apdat().surroundAreaData_) {
      if (area->state_ != STATE_FINDED) continue;
      const int cost = area->Get_busSearviecCost();
      if (cheapest < 0 || cost < cheapest) cheapest = cost;
    }
    return cheapest;
  }
  return cost_;
}

int BusinessActionData::Get_costType() const {
  return type_ == TYPE_ANIMALREPORT ? game::UserData::COSTTYPE_RP_TRAINING
                                    : game::UserData::COSTTYPE_MONEY;
}

bool BusinessActionData::CheckPay_costType_value(bool actEvent, bool pay) const {
  return udat().CheckPay_costType_value(game::UserData::COSTTYPE_MONEY, Get_cost(), actEvent, pay,
                                        5);
}

String BusinessActionData::Get_name(bool pic) const {
  // The icon number goes into a picture tag before the name: icon 3 gives "<pic=adv3>" followed by
  // name_.
  return pic ? String("<pic=adv") + icon_ + ">" + name_ : name_;
}

bool BusinessActionData::Is_animalReportData() const { return data_animalReport == this; }

int SurroundAreaData::Get_busSearviecCost() const {
  const int n = apdat().surroundAreaData_.Length();
  const int a = pivra::morla::graph::Graph::Easing(300, 7000, n - 1, id_, -70);
  const int b = pivra::morla::graph::Graph::Easing(200, 3000, n - 1, id_, -70);
  // Integer division drops the last two digits. With a = 1250, b = 430 and two bonuses the sum is
  // 2110, and the price becomes 2100.
  return (a + b * paramI_[PARAMI_NICEBONUS_NUM]) / 100 * 100;
}

}  // namespace quilmar::data
