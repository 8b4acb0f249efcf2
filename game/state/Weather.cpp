#include "game/state/UserData.h"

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

int UserData::Get_timeDayLightAlpha(int /*lightId*/) {
  NotBuilt("UserData::Get_timeDayLightAlpha");
  return {};
}

int UserData::Get_timeDay_lightAlphaId(int /*ax*/, int /*ay*/) {
  NotBuilt("UserData::Get_timeDay_lightAlphaId");
  return {};
}

int UserData::Get_timeDay_lightAlphaId(const Character2& /*chara*/) {
  NotBuilt("UserData::Get_timeDay_lightAlphaId");
  return {};
}

}  // namespace quilmar::game
