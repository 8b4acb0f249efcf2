// The rules of the town clock: the time of day, the shop's hours and the judgements of the hour.
#include "game/state/TownClock.h"

#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

using main::AppData;

namespace {

constexpr int MONTH_VALUE = AppData::WEEK_VALUE * AppData::ONE_DAY_WEEK;
constexpr int MONTH_MINUTES = 24 * 60;

Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }
// Falls back to the singleton while the clock's own pointer is not set.
UserData& U() { return TownClock::udat_ ? *TownClock::udat_ : *UserData::GetInstance(); }

// A mark x is just passed when the previous step was before it and this one is at or after it.
bool JustPassed(int before, int now, int mark) { return before < mark && now >= mark; }

}  // namespace

// Maps the position within the month onto one day of 1440 minutes, so a whole month passes as a
// single day on the clock: halfway through the month is minute 720, or noon.
int TownClock::MonthMinute(int64_t week, int64_t time) {
  return static_cast<int>(GameUtil::RateConvert(time + week * AppData::WEEK_VALUE, int64_t{0},
                                                int64_t{MONTH_VALUE}, int64_t{0},
                                                int64_t{MONTH_MINUTES}, true));
}

// The factor falls from 1.0 at a value of 200 to 0.66 at 1000, which shortens the frame count.
// Truncation could bring it to zero, hence the minimum of one before the time-of-day multiplier is
// applied.
int TownClock::Get_progressFrame() {
  const float f =
      GameUtil::RateConvert(static_cast<float>(U().paramI_[UserData::PARAMI_APPEAR_EVA]), 200.0f,
                            1000.0f, 1.0f, 0.66f, true);
  int a = static_cast<int>(f * static_cast<float>(AppData::FRAME_TIME));
  if (a < 1) a = 1;
  const int k = Get_progressFrame2();
  return k > 1 ? a * k : a;
}

int TownClock::Get_progressFrame2() {
  return DAYTIME_DATA[Get_dataTimeIndex()][DAYTIMEPARAMIDX_TIME_PROGRESS];
}

// Each row's hour is the exclusive end of its period, so the first row with a later hour applies.
// This needs the rows in ascending order. An hour beyond the last row wraps round to row 0.
int TownClock::Get_dataTimeIndex() {
  const int h = GetTimeDayMinute() / 60;
  for (int i = 0; i < DAYTIME_DATA.Length(); i++) {
    if (DAYTIME_DATA[i][DAYTIMEPARAMIDX_TIME] > h) return i;
  }
  return 0;
}

int TownClock::GetTimeDayId() {
  return DAYTIME_DATA[Get_dataTimeIndex()][DAYTIMEPARAMIDX_DAYTIMEID];
}

int TownClock::GetTimeDayMinute() {
  return U().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE];
}
int TownClock::GetTimeDayOldMinute() {
  return U().timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE];
}
int TownClock::GetTimeDayDispHour() {
  return U().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR];
}
int TownClock::GetTimeDayDispMinute() {
  return U().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_MINUTE];
}

// Minute 1030 is 17:10, the first minute that counts as lit.
bool TownClock::Is_tenantLight() { return GetTimeDayMinute() > 1029; }

// Offsets are in minutes, so C - 180 is three hours before closing. The JUST cases compare the
// previous and current minute and hold only on the step that crosses the mark; the others look at
// the current minute alone.
bool TownClock::Is_timeJudge(int timeJudgeId) {
  const int a = GetTimeDayMinute();
  const int b = GetTimeDayOldMinute();
  constexpr int O = TIME_STORE_OPEN * 60;
  constexpr int C = TIME_STORE_CLOSE * 60;
  constexpr int K = TIME_STORE_COOK_GETUP * 60;
  switch (timeJudgeId) {
    case TIMEJUDGE_OPENING_HOURS: return O <= a && a <= C;
    case TIMEJUDGE_CHARA_SLEEP: return a > C;
    case TIMEJUDGE_CHARA_SLEEP_FORCE: return JustPassed(b, a, C + 120);
    case TIMEJUDGE_SHUTTER_OPEN_JUST: return JustPassed(b, a, O);
    case TIMEJUDGE_SHUTTER_CLOSE_JUST: return JustPassed(b, a, C);
    case TIMEJUDGE_SELECTABLE_PLAY: return a < C - 180;
    case TIMEJUDGE_SELECTABLE_PLAY_JUST: return JustPassed(b, a, C - 180);
    case TIMEJUDGE_PLAYABLE: return a < C - 60;
    // Holds from 23:00 onward and again until five hours before closing.
    case TIMEJUDGE_APPEAR: return a >= 0 && (a > 1379 || a < C - 300);
    case TIMEJUDGE_APPEAR_GAMESTART: return O - 30 <= a && a < C - 300;
    case TIMEJUDGE_ENTRANCE_CLOSE_AFTER: return a >= C;
    case TIMEJUDGE_ENTRANCE_CLOSE: return JustPassed(b, a, C);
    case TIMEJUDGE_COOK_GETUP: return a >= K;
    case TIMEJUDGE_COOK_GETUP_JUST: return JustPassed(b, a, K);
    default: return false;
  }
}

void TownClock::Update_lightAlpha() {
  const int n = U().paramI_[UserData::PARAMI_MONTHCNT];
  const int ri = Get_dataTimeIndex();
  const auto& r = DAYTIME_DATA[ri];
  const auto& s = DAYTIME_DATA[(ri + 1) % DAYTIME_DATA.Length()];
  const int sFrame = s[DAYTIMEPARAMIDX_MONTHFRAMENUM];
  // The light blends over the 50 counts before the next row begins. With sFrame at 300, a count of
  // 275 lies midway between the two alphas.
  const int v = GameUtil::RateConvert(n, sFrame - 50, sFrame, r[DAYTIMEPARAMIDX_ALPHA],
                                      s[DAYTIMEPARAMIDX_ALPHA], true);
  // After the last row the next one is row 0, whose start may lie behind the current count; the
  // current row's alpha then holds without blending.
  const int alpha = n > sFrame ? r[DAYTIMEPARAMIDX_ALPHA] : v;
  auto& now = U().timeDay_[UserData::TIMEDAY_NOW];
  auto& old = U().timeDay_[UserData::TIMEDAY_OLD];
  // The old value must be saved before it is overwritten, as the redraw test compares the two.
  old[UserData::TIMEDAY2_LIGHT_ALPHA] = now[UserData::TIMEDAY2_LIGHT_ALPHA];
  now[UserData::TIMEDAY2_LIGHT_ALPHA] = alpha;
  if (old[UserData::TIMEDAY2_LIGHT_ALPHA] != alpha || Is_timeJudge(TIMEJUDGE_ENTRANCE_CLOSE)) {
    main::screens::RedrawTown(2);
  }
}

// Six units of initTime make a week: 8 gives week 1 and a time of 2 * 18000 = 36000.
void TownClock::Set_initTime(int initTime) {
  Array<int> ints = GameInts();
  ints[AppData::SAVEI_WEEK] = initTime / 6;
  ints[AppData::SAVEI_TIME] = (initTime % 6) * 18000;
  U().paramI_[UserData::PARAMI_MONTHCNT] = initTime * AppData::ONEHOUR_FRAMENUM;
  U().paramI_[UserData::PARAMI_MONTHCNT_OLD] = U().paramI_[UserData::PARAMI_MONTHCNT];
  const int m = MonthMinute(ints[AppData::SAVEI_WEEK], ints[AppData::SAVEI_TIME]);
  U().timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = m;
  // One minute behind the present, so a start exactly on a mark such as opening time still counts
  // as just passing it.
  U().timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE] = m - 1;
  // Comes last because it reads the month count and minutes set above.
  Update_lightAlpha();
}

}  // namespace quilmar::game
