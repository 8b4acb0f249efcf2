/*
 * Collects stateless helpers for rules and display: coded comparisons and arithmetic, sines,
 * curves, page counts, and texts for money, dates and time spans. Sines come from a table built
 * once, and the time text goes through a split that fills one shared array. Unknown codes and
 * empty sizes give a default result rather than an exception.
 */
#include <cmath>
#include <numbers>

#include "framework/foundation/Core.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/time/JCalendar.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "game/shell/AppDataToolkit.h"
#include "game/shell/lib/Lib.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::ext::util {

using pivra::common::cfg::Config;
using pivra::morla::util::Language;
using pivra::morla::util::StringUtil;

// A quarter wave in ten-thousandths: entry 30 is 5000. Both 0 and 90 belong to it, hence 91
// entries, because Sin folds its angle onto that closed range.
const FixedArray<int, 91> Lib::sin_angle = [] {
  FixedArray<int, 91> table;
  for (int d = 0; d <= 90; d++) {
    table[d] = static_cast<int>(std::lround(std::sin(d * std::numbers::pi / 180) * 10000));
  }
  return table;
}();

String Lib::CommaMoney(int64_t value) { return main::AppDataToolkit::CommaSeparate(value) + "G"; }

// Counts digits without the sign: 0 gives 1, -120 gives 3. Negating as unsigned keeps the lowest
// int64_t, which has no positive counterpart, from overflowing.
int Lib::GetNumWidth(int64_t num) {
  uint64_t magnitude = num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    digits++;
  }
  return digits;
}

// Below level 2 the result is def; from there the gain counts steps from level 1. With def 100,
// max 200 and lvMax 10, level 5 adds 100 * 4 / 10 and gives 140.
int Lib::GetLvParam(int lv, int lvMax, int def, int max) {
  if (lv < 2) return def;
  return def + Div((max - def) * (lv - 1), lvMax);
}

bool Lib::Comp(int64_t num1, int sign, int64_t num2) {
  switch (sign) {
    case 0: return num1 < num2;
    case 1: return num1 <= num2;
    case 2: return num1 >= num2;
    case 3: return num1 > num2;
    case 4: return num1 == num2;
    case 5: return num1 != num2;
    default: return false;
  }
}

// Code 0 ignores x. A zero divisor in codes 4 and 5 yields 0, which a caller cannot tell from a
// real 0.
int Lib::Col(int ope, int x, int value) {
  switch (ope) {
    case 0: return Random(value);
    case 1: return x + value;
    case 2: return x - value;
    case 3: return x * value;
    case 4:
      if (value == 0) {
        if (Config::DEBUG) Log("----- Warning : Lib.col() COL_DIV -----");
        return 0;
      }
      return Div(x, value);
    case 5:
      if (value == 0) {
        if (Config::DEBUG) Log("----- Warning Lib.col() COL_MOD -----");
        return 0;
      }
      return Mod(x, value);
    default: return x;
  }
}

// loop is the exponent and value the base, so Pow(3, 2) is 8.
int Lib::Pow(int loop, int value) {
  if (loop == 0) return 1;
  if (loop <= 1) return value;
  int result = value;
  for (int i = 1; i < loop; i++) result *= value;  // wraps, as 32-bit ints do
  return result;
}

// The weights v * v, 2 * v * u and u * u add up to 4096 squared, which is the divisor 1 << 24.
// With a 0, b 100, c 200 and t 2048 the result is 100.
int64_t Lib::Bezier(int64_t a, int64_t b, int64_t c, int t) {
  const int64_t u = std::clamp(t, 0, 4096);
  const int64_t v = 4096 - u;
  return (c * u * u + v * (a * v + 2 * b * u)) / (int64_t{1} << 24);
}

// The square of the distance, with no root taken: (0, 0) to (3, 4) gives 25.
int64_t Lib::Length(int64_t a, int64_t y1, int64_t b, int64_t y2) {
  return (a - b) * (a - b) + (y1 - y2) * (y1 - y2);
}

float Lib::Length(float a, float y1, float b, float y2) {
  return (a - b) * (a - b) + (y1 - y2) * (y1 - y2);
}

// Takes degrees. 210 folds to r 30, which reads 5000, and the odd half turn flips the sign: -0.5.
float Lib::Sin(int angle) {
  if (angle < 0) angle = 360 - (-angle % 360);
  int r = angle % 180;
  if (r > 90) r = 180 - r;
  const float s = static_cast<float>(sin_angle[Abs(r)]) / 10000.0f;
  return (angle / 180) % 2 != 0 ? -s : s;
}

// The x difference goes first into atan2, so 0 points along positive y and 90 along positive x.
double Lib::GetDegree(double x, double y, double x2, double y2) {
  return std::atan2(x2 - x, y2 - y) * 180 / std::numbers::pi;
}

int Lib::GetPageMax(int size, int onePageMax) {
  if (size < 1 || onePageMax < 1) return 1;
  return (size + onePageMax - 1) / onePageMax;
}

int Lib::GetDir(int x, int y) {
  for (int dir = 0; dir < DIR_LIST.Length(); dir++) {
    if (DIR_LIST[dir][0] == x && DIR_LIST[dir][1] == y) return dir;
  }
  return -1;
}

void Lib::setCalendar(java::util::JCalendar& cal, int year, int month, int day, int hour, int min,
                      int sec) {
  cal.Set(java::util::JCalendar::YEAR, year);
  cal.Set(java::util::JCalendar::MONTH, month);
  cal.Set(java::util::JCalendar::DAY_OF_MONTH, day);
  cal.Set(java::util::JCalendar::HOUR_OF_DAY, hour);
  cal.Set(java::util::JCalendar::MINUTE, min);
  cal.Set(java::util::JCalendar::SECOND, sec);
}

String Lib::FormatDateString(int64_t ms) {
  java::util::JCalendar cal;
  cal.SetTimeInMillis(ms - Mod(ms, int64_t{1000}));
  return cal.GetString("[YYYY]-[MM]-[DD] [HH]:[mm]:[ss]");
}

Array<Array<Array<int>>> Lib::GetCopySeb(const pivra::morla::ui::Seb& seb) {
  Array<Array<Array<int>>> frames(seb.GetMaxFrame());
  for (int frame = 0; frame < frames.Length(); frame++) {
    const auto sprites = seb.GetSprites(frame);
    Array<Array<int>> copies(sprites ? sprites.Length() : 0);
    for (int i = 0; i < copies.Length(); i++) {
      copies[i] = Array<int>(pivra::morla::ui::Sprite::SP_END);
      for (int k = 0; k < copies[i].Length(); k++) copies[i][k] = sprites[i][k];
    }
    frames[frame] = copies;
  }
  return frames;
}

Ref<form::SubForm> Lib::CreateTutorial(const String& text) {
  return form::SubForm::Make_dialog("※チュートリアル<br>" + text, "", 0);
}

// The returned array is shared and the next call overwrites it. Negative input counts as 0; 3725
// gives 1, 2, 5.
const FixedArray<int, 3>& Lib::GetTimeSplit(int64_t seconds) {
  const int64_t s = std::max<int64_t>(seconds, 0);
  const int64_t hours = s / 3600;
  const int64_t minutes = (s - 3600 * hours) / 60;
  getTimeSplit_[0] = static_cast<int>(hours);
  getTimeSplit_[1] = static_cast<int>(minutes);
  getTimeSplit_[2] = static_cast<int>(s % 60);
  return getTimeSplit_;
}

String Lib::GetTimeStr(int64_t seconds) {
  const auto split = GetTimeSplit(seconds);
  String text = "";
  if (split[0] >= 1) text = text + Language::LT("<0>時間", split[0]);
  // Once hours are shown, zero minutes must appear too: 3605 has the parts 1, 00 and 05, while 59
  // shows seconds alone.
  if (split[0] > 0 || split[1] > 0) {
    text = text + Language::LT("<0>分", StringUtil::FormatString(split[1], 2, u'0'));
  }
  return text + Language::LT("<0>秒", StringUtil::FormatString(split[2], 2, u'0'));
}

}  // namespace quilmar::ext::util
