#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/GamePad.h"

namespace {

using quilmar::surface::GamePad;

TEST(GamePadBattery, AFullBatteryShowsTheLastStepAndOnlyChargingShowsThePlug) {
  struct Case {
    int level;
    bool charging;
    int texture;
  };
  const Case cases[] = {
      {0, false, GamePad::TEX_BATTERY0},        {50, false, GamePad::TEX_BATTERY0 + 7},
      {99, false, GamePad::TEX_BATTERY13},      {100, false, GamePad::TEX_BATTERY13},
      {100, true, GamePad::TEX_BATTERY_CHARGE}, {3, true, GamePad::TEX_BATTERY_CHARGE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GamePad::GetBatteryTexture(c.level, c.charging), c.texture)
        << c.level << (c.charging ? " charging" : "");
  }
}

// The pieces as a text: digits and ':' in drawing order from the left.
std::string Shown(int hour, int minute) {
  const auto pieces = GamePad::GetWatchPieces(hour, minute);
  std::vector<GamePad::WatchPiece> sorted;
  for (int i = 0; i < pieces.Size(); i++) sorted.push_back(pieces[i]);
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.dx < b.dx; });
  std::string text;
  for (const auto& piece : sorted) {
    if (piece.texture == GamePad::TEX_COLON) {
      text += ':';
    } else if (piece.texture >= GamePad::TEX_0 && piece.texture < GamePad::TEX_0 + 10) {
      text += static_cast<char>('0' + piece.texture - GamePad::TEX_0);
    } else {
      text += '?';  // AM, PM or anything else
    }
  }
  return text;
}

TEST(GamePadWatch, TheClockShowsTheHourOfTheDayAtEveryHour) {
  EXPECT_EQ(Shown(9, 5), "9:05");
  EXPECT_EQ(Shown(0, 0), "0:00");
  EXPECT_EQ(Shown(11, 59), "11:59");
  EXPECT_EQ(Shown(12, 30), "12:30");
  EXPECT_EQ(Shown(13, 1), "13:01");
  EXPECT_EQ(Shown(23, 59), "23:59");
}

}  // namespace
