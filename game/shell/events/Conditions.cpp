#include "framework/storage/records/Property.h"
#include "game/data/promotion/ExtendData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::main {

using data::EventData;
using game::UserData;

namespace {

// The value lies within the row's bounds from position p on; a missing bound is no bound.
bool InRange(int64_t value, const Array<int>& row, int p) {
  return (row.Length() <= p || value >= row[p]) && (row.Length() <= p + 1 || value <= row[p + 1]);
}

int Param(int index) { return UserData::GetInstance()->Get_paramValue(index); }

}  // namespace

bool AppDataToolkit::CheckTermScript(const Script& terms) {
  if (!terms) return true;
  for (const auto& term : terms) {
    if (!TestTerm(term)) return false;
  }
  return true;
}

bool AppDataToolkit::CheckTermScript(const Array<int>& term) { return TestTerm(term); }

bool AppDataToolkit::TestTerm(const Array<int>& row) {
  AppData& hub = Hub();
  const bool negate = row[0] == 1;
  const Array<int> ints = hub.save_ ? hub.save_->ints : nullptr;
  // A range test, which the negate flag turns around.
  auto ranged = [&](int64_t value, int p) { return InRange(value, row, p) != negate; };
  switch (row[1]) {
    case EventData::TERM_NG: return negate;
    case EventData::TERM_MONEY: return ranged(hub.save_->lngs[AppData::SAVEL_MONEY], 2);
    case EventData::TERM_EVENT:
      // Holds only once the event has run (or, negated, while it has not).
      return (CheckAlreadyEvent(row[2]) && InRange(0, row, 3)) != negate;
    case EventData::TERM_YEAR: return ranged(ints[AppData::SAVEI_YEAR] + 1, 2);
    case EventData::TERM_MONTH: return ranged(ints[AppData::SAVEI_MONTH] + 1, 2);
    case EventData::TERM_WEEK: return ranged(ints[AppData::SAVEI_WEEK] + 1, 2);
    case EventData::TERM_HOUR: return ranged(form::GameForm::GetTimeDayDispHour(), 2);
    case EventData::TERM_TOWN_POPULAR: return UserData::GetInstance()->townPopuarPoint_ >= row[2];
    case EventData::TERM_TENANT_EXIST:
      // The marks follow the map only when asked to: refresh them first.
      data::TenantData::Proc_updateExistInfo();
      return hub.tenantData_[row[2]]->work_isExist_;
    case EventData::TERM_EVENT_EXECUTE: return CheckAlreadyEvent(row[2]);
    case EventData::TERM_ACT_BUILD: return Param(UserData::PARAMI_ACTBUILD_NUM) >= row[2];
    case EventData::TERM_EXTEND: return hub.extendData_[row[2]]->Is_finsh();
    case EventData::TERM_BUILD_ANIMALOBJ:
      return Param(UserData::PARAMI_BUILD_ANIMALOBJNUM) >= row[2];
    case EventData::TERM_SURROUNDAREA_NICEPOINT:
      return hub.surroundAreaData_[row[2]]->Get_sumNicePoint() >= row[3];
    case EventData::TERM_TENANT_FIND: return hub.tenantData_[row[2]]->state_ == 2;
    case EventData::TERM_MATCH_WINNUM: return Param(UserData::PARAMI_MATCH_WINNUM) >= row[2];
    case EventData::TERM_MATCH_LOSENUM: return Param(UserData::PARAMI_MATCH_LOSENUM) >= row[2];
    case EventData::TERM_PRESENT_NUM:
    case EventData::TERM_BUILD_MYHOMENUM:
    case EventData::TERM_GENERATION_LV:
    case EventData::TERM_ANIMAL:
    case EventData::TERM_STORE_RANK: return false;
    default:
      // The kinds of other games: 0 tested against the bounds.
      return ranged(0, 2);
  }
}

}  // namespace quilmar::main
