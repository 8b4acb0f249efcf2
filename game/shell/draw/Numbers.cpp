#include <algorithm>

#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::main {

namespace {

constexpr int RESZORVIKCOM_SEB_STAR_SMALL = 296;     // zorvik common
constexpr int RESWRESTLINGCOM_SEB_ICON_STAR02 = 95;  // wrestling common
constexpr int RESZORVIKCOM_SEB_ICON_STAR = 143;      // zorvik common

// Where a row of total width t starts for the anchor bits.
int Start(int x, int t, int anchor) {
  if (anchor & AppDataToolkit::NUM_ANCHOR_CENTER) return x - t / 2;
  if (anchor & AppDataToolkit::NUM_ANCHOR_RIGHT) return x - t;
  return x;
}

// The frame of a text character: digits, and the minus sign as its own frame.
int CharFrame(char16_t c) {
  return c == u'-' ? AppDataToolkit::NUMFRAME_MINUS : static_cast<int>(c) - 48;
}

}  // namespace

// The width of a digit set: its first sprite of frame 0, layer 0.
static int SebWidth(const pivra::morla::ui::ResourceManager& pack, int seb, int frame = 0) {
  return pack.seb[seb]->GetSprite(frame, 0).W();
}

// Where a signed value's sign stands. The row keeps a column between the sign and the figures,
// but the figures stand on ink plates: with no spacing asked for, the sign stands against them,
// in the row's last column before them, so that the sign's plate and theirs make one strip and
// "+22" reads as one figure rather than "+" and "22".
static int SignX(const pivra::morla::ui::ResourceManager& pack, int seb, int signFrame, int x,
                 int digits, int signPadding) {
  if (signPadding != 0) return x;
  return std::max(x, digits - SebWidth(pack, seb, signFrame));
}

void AppDataToolkit::DrawNumImage2(Graphics& g, int seb, int value, int x, int y, int padding,
                                   int anchor) {
  DrawNumImage2(g, seb, "", value, "", x, y, padding, anchor);
}

void AppDataToolkit::DrawNumImage2(Graphics& g, int seb, const String& header, int value,
                                   const String& footer, int x, int y, int padding, int anchor) {
  const auto& pack = *Hub().resComNumber2_;
  const auto& set = pack.seb[seb];
  const int step = SebWidth(pack, seb) + padding;
  // A negative value is its minus sign and the digits of its magnitude.
  const bool negative = value < 0;
  int64_t magnitude = negative ? -static_cast<int64_t>(value) : value;
  const int n = GetFig(magnitude);
  int64_t unit = 1;
  for (int i = 1; i < n; i++) unit *= 10;
  const int total = (n + (negative ? 1 : 0) + header.Length() + footer.Length()) * step - padding;
  if (anchor & NUM_ANCHOR_CENTER) {
    x -= total / 2;
  } else if (anchor & NUM_ANCHOR_RIGHT) {
    x -= total;
  }
  auto text = [&](const String& chars) {
    for (char16_t c : chars) {
      if (c != u' ') DrawSeb(g, x, y, set, pack.img, CharFrame(c), 0);
      x += step;
    }
  };
  text(header);
  if (negative) {
    DrawSeb(g, x, y, set, pack.img, NUMFRAME_MINUS, 0);
    x += step;
  }
  for (; unit > 0; unit /= 10) {
    DrawSeb(g, x, y, set, pack.img, static_cast<int>(magnitude / unit), 0);
    x += step;
    magnitude %= unit;
  }
  text(footer);
}

void AppDataToolkit::DrawNumImageComma2(Graphics& g, int seb, int64_t in_value, int x, int y,
                                        int padding, int comma_padding, int anchor) {
  const auto& pack = *Hub().resComNumber2_;
  const auto& set = pack.seb[seb];
  const int cw = SebWidth(pack, seb);
  const int n = String::Of(in_value).Length();
  const int total = n * (padding + cw) + comma_padding * ((n - 1) / 3) - padding;
  if (anchor == NUM_ANCHOR_RIGHT) {
    x -= total;
  } else if (anchor == NUM_ANCHOR_CENTER) {
    x -= total / 2;
  }
  // The small sets' figures, 5 wide, stand a column of ink apart: a comma there ran into one of
  // them, and the plain and badge sets hold a plus in the comma's place. Their long numbers go
  // without commas, as the rows that draw them plain do.
  const bool commas = cw >= 8;
  bool afterComma = false;
  for (char16_t c : CommaSeparate(in_value)) {
    if (c == u',' && !commas) continue;
    if (c == u',') {
      afterComma = true;
      continue;
    }
    if (afterComma) {
      x += comma_padding;
      DrawSeb(g, x - 2, y, set, pack.img, NUMFRAME_COMMA, 0);
      afterComma = false;
    }
    DrawSeb(g, x, y, set, pack.img, CharFrame(c), 0);
    x += padding + cw;
  }
}

void AppDataToolkit::Draw_money2(Graphics& g, int dx, int dy, int64_t value, int seb, int anchor,
                                 int padding) {
  const auto& pack = *Hub().resComNumber2_;
  const int fig = GetFig(value);
  const int x = Start(dx, Get_money2Width(value, padding), anchor);
  DrawNumImageComma2(g, seb, value, x, dy, padding, 0, NUM_ANCHOR_LEFT);
  const int mark = seb + NUMSEB_CURRENCY_OFFSET;
  DrawSeb(g, x + fig * (padding + 8), dy, pack.seb[mark], pack.img, 1, 0);
}

int AppDataToolkit::Get_money2Width(int64_t value, int padding) {
  return GetFig(value) * (padding + 8) + 9;
}

void AppDataToolkit::Draw_plusMoney2(Graphics& g, int dx, int dy, int64_t value, int seb,
                                     int anchor, int padding) {
  const auto& pack = *Hub().resComNumber2_;
  const int t = GetFig(value) * (padding + SebWidth(pack, seb)) + 17;
  const int x = Start(dx, t, anchor);
  DrawSeb(g, x, dy, pack.seb[seb], pack.img, NUMFRAME_PLUS, 0);
  Draw_money2(g, x + t, dy, value, seb, NUM_ANCHOR_RIGHT, padding);
}

void AppDataToolkit::Draw_minusMoney2(Graphics& g, int dx, int dy, int64_t value, int seb,
                                      int anchor) {
  const auto& pack = *Hub().resComNumber2_;
  const int t = GetFig(value) * SebWidth(pack, seb) + 17;
  const int x = Start(dx, t, anchor);
  DrawSeb(g, x, dy, pack.seb[seb], pack.img, NUMFRAME_MINUS, 0);
  Draw_money2(g, x + t, dy, value, seb, NUM_ANCHOR_RIGHT, 0);
}

void AppDataToolkit::Draw_researchPoint(Graphics& g, int dx, int dy, int researchPointId, int value,
                                        int seb, int anchor, int padding) {
  const int t = padding + GetFig(value) * 8 + 16;
  const int x = Start(dx, t, anchor);
  game::UserData::Draw_researchPointIcon(g, x, dy - 4, researchPointId);
  DrawNumImageComma2(g, seb, value, x + t, dy, 0, 0, NUM_ANCHOR_RIGHT);
}

void AppDataToolkit::Draw_divValue_new(Graphics& g, int ox, int oy, int value1, int value2,
                                       int seb1, int seb2, int ma, int anchor, int signSebF,
                                       int padding) {
  const auto& pack = *Hub().resComNumber2_;
  const int w = SebWidth(pack, seb1);
  const int fig1 = GetFig(value1);
  const int t = w + 2 * ma + (fig1 + GetFig(value2)) * (padding + w);
  const int x = Start(ox, t, anchor);
  auto number = [&](int seb, int value, int at, int numAnchor) {
    if (w > 7) {
      DrawNumImageComma2(g, seb, value, at, oy, padding, 0, numAnchor);
    } else {
      DrawNumImage2(g, seb, value, at, oy, padding, numAnchor);
    }
  };
  number(seb1, value1, x, NUM_ANCHOR_LEFT);
  DrawSeb(g, x + ma + (padding + w) * fig1, oy, pack.seb[seb2], pack.img, signSebF, 0);
  number(seb2, value2, x + t, NUM_ANCHOR_RIGHT);
}

void AppDataToolkit::Draw_multiValue2(Graphics& g, int ox, int oy, int value, int sebId,
                                      int signSebF, int padding, int anchor, int signPadding) {
  const auto& pack = *Hub().resComNumber2_;
  const int w = SebWidth(pack, sebId);
  // A negative sign frame draws the number alone.
  const bool sign = signSebF >= 0;
  const int t =
      signPadding + (sign ? SebWidth(pack, sebId, signSebF) : 0) + GetFig(value) * (padding + w);
  const int x = Start(ox, t, anchor);
  if (sign) DrawSeb(g, x, oy, pack.seb[sebId], pack.img, signSebF, 0);
  DrawNumImageComma2(g, sebId, value, x + t, oy, 0, 0, NUM_ANCHOR_RIGHT);
}

int AppDataToolkit::Get_multiValue2Width(int value, int sebId) {
  return GetFig(value) * SebWidth(*Hub().resComNumber2_, sebId);
}

// Draws the sign of a signed value's row, which starts where the anchor puts it, and gives where
// its figures start. A negative sign frame draws the number alone, as Draw_multiValue2 does.
static int DrawSignBefore(AppDataToolkit& kit, AppDataToolkit::Graphics& g,
                          const pivra::morla::ui::ResourceManager& pack, int dx, int dy, int value,
                          int sebId, int anchor, int padding, int signSebF, int signPadding) {
  const int w = SebWidth(pack, sebId);
  const int t = AppDataToolkit::GetFig(value) * (padding + w) +
                (signSebF >= 0 ? SebWidth(pack, sebId, signSebF) : 0) + signPadding + 1;
  const int x = Start(dx, t, anchor);
  const int digits = x + w + signPadding + 1;
  if (signSebF >= 0)
    kit.DrawSeb(g, SignX(pack, sebId, signSebF, x, digits, signPadding), dy, pack.seb[sebId],
                pack.img, signSebF, 0);
  return digits;
}

void AppDataToolkit::Draw_plusValue2(Graphics& g, int dx, int dy, int value, int sebId, int anchor,
                                     int padding, int signSebF, int signPadding) {
  const auto& pack = *Hub().resComNumber2_;
  const int w = SebWidth(pack, sebId);
  const int digits =
      DrawSignBefore(*this, g, pack, dx, dy, value, sebId, anchor, padding, signSebF, signPadding);
  if (w < 8) {
    DrawNumImage2(g, sebId, value, digits, dy, padding, NUM_ANCHOR_LEFT);
  } else {
    DrawNumImageComma2(g, sebId, value, digits, dy, padding, 0, NUM_ANCHOR_LEFT);
  }
}

void AppDataToolkit::Draw_minusValue2(Graphics& g, int dx, int dy, int value, int sebId, int anchor,
                                      int padding, int signSebF, int signPadding) {
  const auto& pack = *Hub().resComNumber2_;
  const int digits =
      DrawSignBefore(*this, g, pack, dx, dy, value, sebId, anchor, padding, signSebF, signPadding);
  DrawNumImageComma2(g, sebId, value, digits, dy, padding, 0, NUM_ANCHOR_LEFT);
}

void AppDataToolkit::Draw_plus2(Graphics& g, int dx, int dy, int num, int sebId, int padding,
                                int anchor, int sebF) {
  if (num <= 0) return;
  const auto& pack = *Hub().resComNumber2_;
  const int sw = SebWidth(pack, sebId, sebF);
  const int x = Start(dx, num * sw + (num - 1) * padding, anchor);
  for (int i = 0; i < num; i++) {
    DrawSeb(g, x + i * (sw + padding), dy, pack.seb[sebId], pack.img, sebF, 0);
  }
}

int AppDataToolkit::Get_demicalPointWidth(int seb, int value1, int value2) {
  return SebWidth(*Hub().resComNumber2_, seb) * (GetFig(value1) + GetFig(value2)) + 4;
}

void AppDataToolkit::Draw_demicalPoint(Graphics& g, int ox, int oy, int seb, int value1, int value2,
                                       int anchor) {
  const auto& pack = *Hub().resComNumber2_;
  const int w = SebWidth(pack, seb);
  const int fig1 = GetFig(value1);
  const int t = Get_demicalPointWidth(seb, value1, value2);
  const int x = Start(ox, t, anchor);
  DrawNumImageComma2(g, seb, value1, x, oy, 0, 0, NUM_ANCHOR_LEFT);
  // Every set of our digits has its point at frame 16, the wide sets too, where their comma hangs
  // below the figures' foot: a weight drawn with the comma read as "75,1".
  DrawSeb(g, x + w * fig1, oy, pack.seb[seb], pack.img, NUMFRAME_POINT, 0);
  DrawNumImageComma2(g, seb, value2, x + t, oy, 0, 0, NUM_ANCHOR_RIGHT);
}

void AppDataToolkit::Draw_star(Graphics& g, int ox, int oy, int starNum, int starMax, int anchor,
                               int drawStarSize, int ma) {
  auto& hub = Hub();
  const pivra::morla::ui::ResourceManager* pack = nullptr;
  int set = 0;
  switch (drawStarSize) {
    case DRAWSTAR_SIZE_S_8:
      pack = hub.resZorvikCom_.get(), set = RESZORVIKCOM_SEB_STAR_SMALL;
      break;
    case DRAWSTAR_SIZE_M_10:
      pack = hub.resWrestlingCom_.get(), set = RESWRESTLINGCOM_SEB_ICON_STAR02;
      break;
    case DRAWSTAR_SIZE_L_12:
      pack = hub.resZorvikCom_.get(), set = RESZORVIKCOM_SEB_ICON_STAR;
      break;
    default: throw ArgumentOutOfRangeException("no star size " + String::Of(drawStarSize));
  }
  const int sw = SebWidth(*pack, set);
  const int x = Start(ox, starMax * sw + (starMax - 1) * ma, anchor);
  // Frame 1 marks a reached star in the small and large sets, frame 0 in the middle one.
  const bool middle = drawStarSize == DRAWSTAR_SIZE_M_10;
  for (int i = 0; i < starMax; i++) {
    DrawSeb(g, x + i * (sw + ma), oy, pack->seb[set], pack->img[set], (i < starNum) != middle);
  }
  g.SetColor(Graphics::GetColorOfRGB(0, 0, 0));
}

}  // namespace quilmar::main
