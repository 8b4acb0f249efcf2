/*
 * Draws the weather in two layers and supplies the light alpha for the current time of day.
 * paramI_ keeps the weather id and a counter: the back layer picks its pictures from the weather
 * and the daylight, while the front layer also turns the counter into animation phases. Pictures
 * come from one shared pack that may be absent, and then only the front layer's plain colour veils
 * are left.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;

namespace {

// The background outside daylight, for every weather.
constexpr int WEATHER_IMG_NIGHT = 17;
// Rain and driving rain fall inside the top band of this height.
constexpr int RAIN_BAND_H = 90;

// Gives null while the pack is absent, so callers test the picture or hand it to RepeatAcross,
// which does.
Ptr<Image> WeatherImage(int id) {
  const auto& pack = main::AppData::GetInstance()->resWeather_;
  return pack ? pack->GetImage(id) : nullptr;
}

// The background picture of a weather in daylight.
int BackImage(int weatherId) {
  switch (weatherId) {
    case UserData::WEATHERID_CLEAR_SUNNY: return 1;
    case UserData::WEATHERID_SUNNY: return 5;
    case UserData::WEATHERID_CLOUD: return 7;
    case UserData::WEATHERID_RAIN: return 11;
    case UserData::WEATHERID_HEAVY_RAIN: return 14;
    case UserData::WEATHERID_SNOW: return 15;
    default: return 0;
  }
}

// Repeats an image across the width at a height; nothing for an image of no width.
void RepeatAcross(Graphics& g, Ptr<Image> img, int y, int width) {
  if (!img || img->GetWidth() <= 0) return;
  // The last copy may overhang: a width of 250 and a picture 100 wide give copies at 0, 100 and
  // 200.
  for (int x = 0; x < width; x += img->GetWidth()) g.DrawImage(img, x, y);
}

void Veil(Graphics& g, int r, int gr, int b, int alpha, int width, int height) {
  g.FillRect(0, 0, width, height, Graphics::GetColorOfRGB(r, gr, b, alpha));
  // The context goes back to the caller with black as its current colour, whatever the veil's
  // tint.
  g.SetColor(Graphics::GetColorOfRGB(0, 0, 0));
}

// Only a table row whose alpha is exactly 255 counts as daylight; a row at 254 already brings the
// night picture.
bool IsDaylight() {
  const int row = game::TownClock::Get_dataTimeIndex();
  return game::TownClock::DAYTIME_DATA[row][game::TownClock::DAYTIMEPARAMIDX_ALPHA] == 255;
}

}  // namespace

void UserData::Init_weather() {
  Change_weather(WEATHERID_SUNNY);
  paramI_[PARAMI_WEATHER_NEXTID2] = 1;
  paramI_[PARAMI_WEATHER_NEXTID3] = 1;
  paramI_[PARAMI_WEATHER_RATE_SUNNY] = WEATHER_INITVALUE[0];
  paramI_[PARAMI_WEATHER_RATE_CLOUD] = WEATHER_INITVALUE[1];
  paramI_[PARAMI_WEATHER_RATE_RAIN] = WEATHER_INITVALUE[2];
}

// The counter restarts with the id, so a new weather's animation begins at phase 0 and not partway
// through its cycle.
void UserData::Change_weather(int weatherId) {
  paramI_[PARAMI_WEATHER_ID] = weatherId;
  paramI_[PARAMI_WEATHER_CNT] = 0;
}

void UserData::Draw_weather_back(Graphics& g) {
  int x = 0, y = 0, w = 0, h = 0, gameW = 0, gameH = 0;
  Set_formViewInfo(x, y, w, h, gameW, gameH);
  const bool daylight = IsDaylight();
  const int weather = Get_weatherId();
  const int id = daylight ? BackImage(weather) : WEATHER_IMG_NIGHT;
  const Ptr<Image> back = WeatherImage(id);
  // A daylight picture is stretched once over the whole view. The night picture keeps its own
  // width and repeats, stretched in height only; its width test also keeps the loop from running
  // forever.
  if (back && id != WEATHER_IMG_NIGHT) {
    g.DrawScaledImage(back, 0, 0, w, h, 0, 0, back->GetWidth(), back->GetHeight());
  } else if (back && back->GetWidth() > 0) {
    g.BeginFill();
    for (int px = 0; px < w; px += back->GetWidth()) {
      g.DrawScaledImage(back, px, 0, back->GetWidth(), h, 0, 0, back->GetWidth(),
                        back->GetHeight());
    }
    g.EndFill();
  }
  if (!daylight) return;
  // Edge decorations: along the top, and for the sunny sky along the bottom too.
  int topImage = -1;
  int bottomImage = -1;
  switch (weather) {
    case WEATHERID_SUNNY:
      topImage = 3;
      bottomImage = 4;
      break;
    case WEATHERID_CLOUD: topImage = 6; break;
    case WEATHERID_RAIN: topImage = 8; break;
    case WEATHERID_HEAVY_RAIN: topImage = 12; break;
    default: break;
  }
  if (topImage >= 0) RepeatAcross(g, WeatherImage(topImage), 0, gameW);
  if (bottomImage >= 0) {
    const Ptr<Image> bottom = WeatherImage(bottomImage);
    if (bottom) RepeatAcross(g, bottom, gameH - bottom->GetHeight(), gameW);
  }
}

void UserData::Draw_weather_front(Graphics& g) {
  int x = 0, y = 0, w = 0, h = 0, gameW = 0, gameH = 0;
  Set_formViewInfo(x, y, w, h, gameW, gameH);
  const int c = paramI_[PARAMI_WEATHER_CNT];
  const auto& pack = main::AppData::GetInstance()->resWeather_;
  switch (Get_weatherId()) {
    case WEATHERID_CLEAR_SUNNY:
      // Leaving here, before the render mode changes, skips the veil too, so this weather has no
      // front layer outside daylight.
      if (!IsDaylight()) return;
      g.SetRenderMode(Graphics::OP_ADD, 255, 255);
      if (const Ptr<Image> light = WeatherImage(0)) g.DrawImage(light, 0, 0);
      g.SetRenderMode(Graphics::OP_REPL, 255, 0);
      g.SetRenderMode(Graphics::OP_ADD, 255, 255);
      // Each of the four frames lasts 20 counts: a count of 65 gives frame 3, and 85 wraps to
      // frame 0.
      if (pack) pack->DrawSeb(g, 0, 0, 2, Mod(c, 80) / 20);
      // Replace mode must be back before the veil, which would otherwise be added to the scene
      // like the light.
      g.SetRenderMode(Graphics::OP_REPL, 255, 0);
      Veil(g, 255, 255, 255, 25, gameW, gameH);
      break;
    case WEATHERID_CLOUD: Veil(g, 0, 0, 0, 12, gameW, gameH); break;
    case WEATHERID_RAIN: {
      RepeatAcross(g, WeatherImage(10), 0, gameW);
      const Ptr<Image> rain = WeatherImage(9);
      if (rain && rain->GetHeight() > 0) {
        const int rh = rain->GetHeight();
        // The fall repeats every 20 counts. The start is then moved to 0 or above the band so no
        // gap opens at the top: with a picture 40 high, an offset of 10 becomes -30, and copies
        // follow at 10 and 50.
        int y0 = GameUtil::RateConvert(Mod(c, 20), 0, 20, 0, rh, true);
        while (y0 > 0) y0 -= rh;
        g.PushClip(0, 0, gameW, RAIN_BAND_H);
        for (int ry = y0; ry < RAIN_BAND_H; ry += rh) RepeatAcross(g, rain, ry, gameW);
        g.PopClip();
      }
      Veil(g, 0, 0, 0, 25, gameW, gameH);
      break;
    }
    case WEATHERID_HEAVY_RAIN: {
      const Ptr<Image> rain = WeatherImage(13);
      if (rain && rain->GetWidth() > 0) {
        const int rw = rain->GetWidth();
        int x0 = GameUtil::RateConvert(Mod(c, 8), 0, 8, 0, -60, true);
        while (x0 > 0) x0 -= rw;
        g.PushClip(0, 0, gameW, RAIN_BAND_H);
        for (int rx = x0; rx < gameW; rx += rw) g.DrawImage(rain, rx, 0);
        g.PopClip();
      }
      Veil(g, 0, 0, 0, 38, gameW, gameH);
      break;
    }
    case WEATHERID_SNOW: {
      const Ptr<Image> snow = WeatherImage(16);
      if (pack && snow && snow->GetWidth() > 0) {
        for (int sx = 0; sx < gameW; sx += snow->GetWidth()) {
          // Two frames alternate every 20 counts, and all columns share the same one.
          pack->DrawSeb(g, sx, 0, 16, Mod(c, 40) / 20);
        }
      }
      Veil(g, 255, 255, 255, 25, gameW, gameH);
      break;
    }
    default: break;
  }
}

int UserData::Get_timeDayLightAlpha(int lightId) {
  if (!main::AppData::GetInstance()->Is_qualityDraw()) return 255;
  const int dayId = timeDay_[TIMEDAY_NOW][TIMEDAY2_TIMEDAYID];
  // Bright places stay at full alpha until the closing test holds, except on day ids 0 and 5,
  // which use the current period's alpha like common places.
  if (lightId == TIMEDAY_LIGHTALPHA_BRIGHT &&
      !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_ENTRANCE_CLOSE_AFTER) &&
      dayId != 0 && dayId != 5) {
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
