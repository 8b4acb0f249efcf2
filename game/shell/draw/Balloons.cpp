/*
 * Draws speech balloons sized to their text, in a plain and a yellow style. Each measures the
 * string, adds padding, draws the back, then the tip, then the text, and this order matters
 * because later pieces cover earlier ones. The plain variants share Draw_fukidashiBack, which
 * takes the tip's offset apart from the body's centre.
 */
#include <algorithm>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "game/data/character/CharacterData.h"
#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::main {

namespace {

constexpr int RESCOM_IMG_FUKIDASHI_BACK = 7;         // common pack
constexpr int RESWRESTLINGCOM_IMG_FUKIDASHI01 = 26;  // wrestling common
constexpr int BALLOON_H = 23;
// The width of the back's rounded end slices; the tip is 9 wide about its x.
constexpr int FUKIDASHI_END = 8 + 5;

int Black() { return AppDataToolkit::Graphics::GetColorOfRGB(0, 0, 0); }

}  // namespace

void AppDataToolkit::Draw_fukidashi(Graphics& g, const String& str, int ox, int oy) {
  Draw_fukidashi(g, str, ox, oy, Black(), 10);
}

void AppDataToolkit::Draw_fukidashi(Graphics& g, const String& str, int ox, int oy, int color,
                                    int fontSize) {
  const int a = form::SubForm::Get_strLen(g, str, fontSize) + 16;
  Draw_fukidashiBack(g, ox, oy, a, 0);
  form::SubForm::DrawString_colorAndFontSize(g, str, ox, oy + (12 - fontSize) / 2 + 3, color,
                                             fontSize, 2);
}

// With bounds 0 and 240 and a body of 100, a speaker at 20 gets centre 50 and tip offset -30, so
// the tip stays at 20. A speaker at 5 would need -45, but the reach of 50 - 13 = 37 stops the tip
// at 13.
void AppDataToolkit::Draw_fukidashi_inside(Graphics& g, const String& str, int ox, int oy,
                                           int color, int fontSize, int left, int right) {
  // A body as wide as the room is centred, which also keeps std::clamp from getting crossed
  // bounds. An odd width has its extra column on the right, 101 being 50 and 51, hence a - a / 2
  // in the right bound.
  const int a = form::SubForm::Get_strLen(g, str, fontSize) + 16;
  // The body moves in from a side of the picture; its tip stays over the speaker, short of the
  // body's rounded ends.
  const int centre =
      a >= right - left ? (left + right) / 2 : std::clamp(ox, left + a / 2, right - (a - a / 2));
  // The floor of 0 serves bodies narrower than 26, where -reach would otherwise exceed reach.
  const int reach = std::max(a / 2 - FUKIDASHI_END, 0);
  Draw_fukidashiBack(g, centre, oy, a, std::clamp(ox - centre, -reach, reach));
  form::SubForm::DrawString_colorAndFontSize(g, str, centre, oy + (12 - fontSize) / 2 + 3, color,
                                             fontSize, 2);
}

void AppDataToolkit::Draw_fukidashiBack(Graphics& g, int ox, int oy, int len, int tipOx) {
  const auto& image = Hub().resCom_->img[RESCOM_IMG_FUKIDASHI_BACK];
  Draw_extendImg_yoko(g, image, ox - len / 2, oy, len, BALLOON_H, {0, 0, 8, 23}, {8, 0, 24, 23},
                      {64, 0, 8, 23}, true);
  g.DrawImage(image, ox + tipOx - 4, oy, 31, 0, 9, 23);
}

void AppDataToolkit::Draw_fukidashi_yellow(Graphics& g, const String& str, int ox, int oy,
                                           int fontSize, int iconParamId) {
  const bool icon = iconParamId != -1;
  // Text of 42 with an icon makes 60, and the back adds 6 on each side for 72. The icon then
  // starts at ox - 30 and the text is placed from ox + 30. An iconParamId of -1 means no icon.
  const int len = form::SubForm::Get_strLen(g, str, fontSize) + (icon ? 18 : 0);
  const auto& image = Hub().resWrestlingCom_->img[RESWRESTLINGCOM_IMG_FUKIDASHI01];
  Draw_extendImg_yoko(g, image, ox - (len + 12) / 2, oy, len + 12, BALLOON_H, {0, 0, 5, 23},
                      {5, 0, 18, 23}, {48, 0, 5, 23}, true);
  g.DrawImage(image, ox - 4, oy, 22, 0, 9, 23);
  const int textY = oy + (9 - fontSize) / 2 + 2;
  if (icon) {
    data::CharacterData::Draw_paramIcon(g, ox - len / 2, oy - 3, iconParamId, 1, false);
    form::SubForm::DrawString_colorAndFontSize(g, str, ox + len / 2, textY, Black(), fontSize, 4);
  } else {
    form::SubForm::DrawString_colorAndFontSize(g, str, ox, textY, Black(), fontSize, 2);
  }
}

}  // namespace quilmar::main
