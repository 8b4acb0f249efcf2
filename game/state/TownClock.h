#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"

namespace quilmar::game {

class UserData;

// The town's clock as the rules read it: the times of day, the shop's hours and the judgements
// of the hour (open, asleep, playable). The clock itself advances in the town screen, which
// derives from this, so its rules are spelt GameForm::Is_timeJudge there too.
struct TownClock {
  // The state the clock reads and the town screen works on; set once the hub exists, and
  // UserData's own instance until then.
  static inline Ptr<UserData> udat_;

  // Hours of the shop's day.
  static constexpr int TIME_STORE_OPEN = 0;
  static constexpr int TIME_STORE_CLOSE = 18;
  static constexpr int TIME_STORE_COOK_GETUP = 21;

  static constexpr int DAYTIMEID_PRI_MORNING = 0;
  static constexpr int DAYTIMEID_MORNING = 1;
  static constexpr int DAYTIMEID_NOON = 2;
  static constexpr int DAYTIMEID_EVENING = 3;
  static constexpr int DAYTIMEID_NIGHT = 4;
  static constexpr int DAYTIMEID_NIGHT2 = 5;

  static constexpr int DAYTIMEPARAMIDX_TIME = 0;
  static constexpr int DAYTIMEPARAMIDX_MONTHFRAMENUM = 1;
  static constexpr int DAYTIMEPARAMIDX_LIGHT = 2;
  static constexpr int DAYTIMEPARAMIDX_RENDERMODE = 3;
  static constexpr int DAYTIMEPARAMIDX_SRC_RATIO = 4;
  static constexpr int DAYTIMEPARAMIDX_DST_RATIO = 5;
  static constexpr int DAYTIMEPARAMIDX_COLOR_R = 6;
  static constexpr int DAYTIMEPARAMIDX_COLOR_G = 7;
  static constexpr int DAYTIMEPARAMIDX_COLOR_B = 8;
  static constexpr int DAYTIMEPARAMIDX_TIME_PROGRESS = 9;
  static constexpr int DAYTIMEPARAMIDX_DORMITORYROOMLIGHT = 10;
  static constexpr int DAYTIMEPARAMIDX_ALPHA = 11;
  static constexpr int DAYTIMEPARAMIDX_DAYTIMEID = 12;
  static constexpr int DAYTIMEPARAMIDX_NUM = 13;
  // The times of day: each row covers the hours below its TIME and at or above the row before.
  static constexpr FixedArray<FixedArray<int, DAYTIMEPARAMIDX_NUM>, 12> DAYTIME_DATA{{
      {5, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {6, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {7, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {8, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {9, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {12, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {17, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {18, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 255, 2},
      {19, 0, 1, 2, 75, 130, 25, 15, 10, 2, 0, 200, 3},
      {21, 0, 1, 1, 10, 85, 145, 135, 235, 2, 1, 150, 4},
      {23, 0, 1, 1, 10, 85, 145, 135, 235, 2, 1, 100, 5},
      {24, 0, 1, 1, 10, 85, 145, 135, 235, 2, 1, 100, 5},
  }};

  static constexpr int TIMEJUDGE_OPENING_HOURS = 0;
  static constexpr int TIMEJUDGE_CHARA_SLEEP = 1;
  static constexpr int TIMEJUDGE_CHARA_SLEEP_FORCE = 2;
  static constexpr int TIMEJUDGE_SHUTTER_OPEN_JUST = 3;
  static constexpr int TIMEJUDGE_SHUTTER_CLOSE_JUST = 4;
  static constexpr int TIMEJUDGE_SELECTABLE_PLAY = 5;
  static constexpr int TIMEJUDGE_SELECTABLE_PLAY_JUST = 6;
  static constexpr int TIMEJUDGE_PLAYABLE = 7;
  static constexpr int TIMEJUDGE_APPEAR = 8;
  static constexpr int TIMEJUDGE_APPEAR_GAMESTART = 9;
  static constexpr int TIMEJUDGE_ENTRANCE_CLOSE_AFTER = 10;
  static constexpr int TIMEJUDGE_ENTRANCE_CLOSE = 11;
  static constexpr int TIMEJUDGE_COOK_GETUP = 12;
  static constexpr int TIMEJUDGE_COOK_GETUP_JUST = 13;

  // Clock units this frame wants to advance.
  static int Get_progressFrame();
  static int Get_progressFrame2();
  static bool Is_tenantLight();
  static int Get_dataTimeIndex();
  static int GetTimeDayId();
  static int GetTimeDayMinute();
  static int GetTimeDayOldMinute();
  static int GetTimeDayDispHour();
  static int GetTimeDayDispMinute();
  static bool Is_timeJudge(int timeJudgeId);
  // The light of the time of day; a change renders the town's static layer again.
  static void Update_lightAlpha();
  // Puts the clock at the start of hour `initTime` of the month.
  static void Set_initTime(int initTime);
  // The month minute (0 to 1,440) of a week and a time into it.
  static int MonthMinute(int64_t week, int64_t time);
};

}  // namespace quilmar::game
