#include "game/characters/Character2.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Init_weather() {
  Change_weather(WEATHERID_SUNNY);
  paramI_[PARAMI_WEATHER_NEXTID2] = 1;
  paramI_[PARAMI_WEATHER_NEXTID3] = 1;
  paramI_[PARAMI_WEATHER_RATE_SUNNY] = WEATHER_INITVALUE[0];
  paramI_[PARAMI_WEATHER_RATE_CLOUD] = WEATHER_INITVALUE[1];
  paramI_[PARAMI_WEATHER_RATE_RAIN] = WEATHER_INITVALUE[2];
}

void UserData::Change_weather(int weatherId) {
  paramI_[PARAMI_WEATHER_ID] = weatherId;
  paramI_[PARAMI_WEATHER_CNT] = 0;
}

void UserData::Draw_weather_back(Graphics& /*g*/) { NotBuilt("UserData::Draw_weather_back"); }

void UserData::Draw_weather_front(Graphics& /*g*/) { NotBuilt("UserData::Draw_weather_front"); }

int UserData::Get_timeDayLightAlpha(int lightId) {
  if (!main::AppData::GetInstance()->Is_qualityDraw()) return 255;
  const int dayId = timeDay_[TIMEDAY_NOW][TIMEDAY2_TIMEDAYID];
  if (lightId == TIMEDAY_LIGHTALPHA_BRIGHT &&
      !form::GameForm::Is_timeJudge(form::GameForm::TIMEJUDGE_ENTRANCE_CLOSE_AFTER) && dayId != 0 &&
      dayId != 5) {
    return 255;
  }
  return timeDay_[TIMEDAY_NOW][TIMEDAY2_LIGHT_ALPHA];
}

int UserData::Get_timeDay_lightAlphaId(int ax, int ay) {
  return Map::Is_inParactice(ax, ay, false) ? TIMEDAY_LIGHTALPHA_BRIGHT : TIMEDAY_LIGHTALPHA_COMMON;
}

int UserData::Get_timeDay_lightAlphaId(const Character2& chara) {
  return Get_timeDay_lightAlphaId(chara.address_[0], chara.address_[1]);
}

}  // namespace quilmar::game
