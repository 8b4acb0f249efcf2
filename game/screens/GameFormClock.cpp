// The town clock: how far the time moves in a step, the hour marks and the closing-time hold, the
// roll-over into weeks, months and years, and the time of day with its light.

#include "framework/storage/records/Property.h"
#include "game/data/world/PoolManager.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::form {

using game::GameUtil;
using game::UserData;
using main::AppData;

namespace {

constexpr int MONTH_VALUE = AppData::WEEK_VALUE * AppData::ONE_DAY_WEEK;
constexpr int MONTH_MINUTES = 24 * 60;
constexpr int MONTHS_A_YEAR = 12;

// Callers rely on the returned Array sharing its storage with the save: Proc_progressFrame moves
// the clock through its own copy, and UpdateTimeDay reads the result back through a fresh one.
Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }
UserData& U() { return GameForm::udat_ ? *GameForm::udat_ : *UserData::GetInstance(); }
game::PoolManager& Pool() {
  return GameForm::poolManager_ ? *GameForm::poolManager_ : game::PoolManager::GetInstance();
}

}  // namespace

// Tests a step without moving the clock: compares the month's minute now (c) with the one after
// addTime (p), and returns the step allowed, which is 0 while the closing hold stops it.
int GameForm::Proc_hourUpdate(int addTime) {
  const Array<int> ints = GameInts();
  const int week = ints[AppData::SAVEI_WEEK];
  const int monthBefore = ints[AppData::SAVEI_MONTH];
  const int c = MonthMinute(week, ints[AppData::SAVEI_TIME]);
  const int p = MonthMinute(week, int64_t{ints[AppData::SAVEI_TIME]} + addTime);
  int i = -1;
  for (int off = 60; off <= MONTH_MINUTES; off += 60) {
    // A mark counts when the step reaches it, not when it starts on it: 119 to 120 gives i = 2,
    // 120 to 121 gives none. The month's end is mark 24, not 0.
    if (c < off && off <= p) {
      i = off / 60;
      break;
    }
  }
  // Cleared on each call and set again below only if guests still hold the closing mark, so the
  // wait ends once their flag is off.
  U().Off_gameFlag(UserData::GAMEFLAG_CLOSE_WAIT);
  if (i == 2) Proc_hourMark(i, monthBefore);
  if (i == TIME_STORE_CLOSE && U().Check_gameFlag(UserData::GAMEFLAG_EXISTGUEST_INZOO)) {
    U().On_gameFlag(UserData::GAMEFLAG_CLOSE_WAIT);
    addTime = 0;
  }
  if (i == TIME_STORE_COOK_GETUP) Proc_hourMark(i, monthBefore);
  const bool hourChanged = c / 60 != p / 60;
  // p still comes from the step asked for, so under the hold hourChanged is true although no time
  // passes; hence the test of addTime.
  if (hourChanged && addTime > 0) Proc_hourChange();
  if (addTime <= 0) return addTime;
  const int c2 = c % 60;
  const int p2 = p % 60;
  if (c2 == p2 && !hourChanged) return addTime;
  int d = p2 - c2;
  // The minute wraps at the hour: from 119 to 121, c2 is 59 and p2 is 1, so d is -58 + 60 = 2.
  if (p2 < c2) d += 60;
  Pool().Update_businessAction(d);
  U().Add_develSecond(d);
  return addTime;
}

void GameForm::Proc_progressFrame(int progressFrame) {
  Array<int> ints = GameInts();
  const int year = ints[AppData::SAVEI_YEAR];
  const int month = ints[AppData::SAVEI_MONTH];
  const int week = ints[AppData::SAVEI_WEEK];
  const int timeBefore = ints[AppData::SAVEI_TIME];
  ints[AppData::SAVEI_TIME_OLD] = timeBefore;
  ints[AppData::SAVEI_TIME] = timeBefore + progressFrame;
  U().paramI_[UserData::PARAMI_MONTHFRAME] += 1;
  // Must come before the roll-over, while the save still holds the old month and the time is not
  // yet wrapped.
  if (week == 3 && ints[AppData::SAVEI_TIME] > AppData::WEEK_VALUE - 1) {
    Save_monthEnd(timeBefore, ints[AppData::SAVEI_TIME]);
  }
  // A long step can pass several weeks: week 3 with time 2 * WEEK_VALUE + 5 ends in week 1 of the
  // next month at time 5.
  while (ints[AppData::SAVEI_TIME] >= AppData::WEEK_VALUE) {
    ints[AppData::SAVEI_WEEK] += 1;
    ints[AppData::SAVEI_TIME] -= AppData::WEEK_VALUE;
    if (ints[AppData::SAVEI_WEEK] >= AppData::ONE_DAY_WEEK) {
      ints[AppData::SAVEI_MONTH] += 1;
      ints[AppData::SAVEI_WEEK] = 0;
      if (ints[AppData::SAVEI_MONTH] >= MONTHS_A_YEAR) {
        ints[AppData::SAVEI_YEAR] += 1;
        ints[AppData::SAVEI_MONTH] = 0;
      }
    }
  }
  UpdateTimeDay(progressFrame);
  // These run once the whole date has settled, so Update_year already finds the new month and week
  // in the save.
  if (ints[AppData::SAVEI_YEAR] != year) Update_year();
  if (ints[AppData::SAVEI_MONTH] != month) Update_month();
  if (ints[AppData::SAVEI_WEEK] != week) Update_week();
}

void GameForm::UpdateTimeDay(int addTime) {
  auto& now = U().timeDay_[UserData::TIMEDAY_NOW];
  auto& old = U().timeDay_[UserData::TIMEDAY_OLD];
  // Kept before now is overwritten, since the light and hour tests below compare the two.
  for (int f = 0; f < UserData::TIMEDAY2_MAX; f++) old[f] = now[f];
  const Array<int> ints = GameInts();
  const int m = MonthMinute(ints[AppData::SAVEI_WEEK], ints[AppData::SAVEI_TIME]);
  now[UserData::TIMEDAY2_MINUTE] = m;
  now[UserData::TIMEDAY2_DISP_HOUR] = m / 60;
  now[UserData::TIMEDAY2_DISP_MINUTE] = m % 60;
  now[UserData::TIMEDAY2_TIMEDAYID] = GetTimeDayId();
  now[UserData::TIMEDAY2_NIGHT_STOP] = addTime == 0 ? 1 : 0;
  now[UserData::TIMEDAY2_TENANT_LIGHT] = Is_tenantLight() ? 1 : 0;
  if (now[UserData::TIMEDAY2_TENANT_LIGHT] != old[UserData::TIMEDAY2_TENANT_LIGHT]) {
    update_staticRender(2);
  }
  Update_lightAlpha();
  // What stands above runs on every step; the call below only when the displayed hour differs.
  if (now[UserData::TIMEDAY2_DISP_HOUR] == old[UserData::TIMEDAY2_DISP_HOUR]) return;
  Proc_matchDayHour();
}

}  // namespace quilmar::form
