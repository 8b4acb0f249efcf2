#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"

// A game year has 12 months of 4 weeks; months count from 0.

namespace quilmar::main {

int AppData::GetSeason(int month) {
  if (month >= 2 && month <= 4) return 0;
  if (month >= 5 && month <= 7) return 1;
  if (month >= 8 && month <= 10) return 2;
  return 3;
}

int AppData::Get_monthNum() const {
  return Get_monthNum(save_->ints[SAVEI_YEAR], save_->ints[SAVEI_MONTH]);
}

int64_t AppData::DateToTime(int year, int month, int day, int64_t time) {
  return static_cast<int64_t>(static_cast<int>(static_cast<uint32_t>(day) * 604800u +
                                               static_cast<uint32_t>(month) * 2419200u +
                                               static_cast<uint32_t>(year) * 29030400u)) +
         time;
}

int AppData::DateToDays(int year, int month, int week) {
  return year * 336 + month * 28 + week * 7;
}

// Seconds of the day: a week of game time is a quarter of a day that starts at noon.
int AppData::GetTime(int week, int time) {
  return Mod(Mod(week, 4) * 21600 + time / 4 + 43200, 86400);
}

bool AppData::CheckNightTime(int time) { return time < 21600 || time > 71999; }

bool AppData::CheckSleepingTime(int time) { return time < 18000 || time > 79199; }

int64_t AppData::FrameToMilliSecond(int64_t frame) { return frame * 1000 / FRAMES_PER_SECOND; }

}  // namespace quilmar::main
