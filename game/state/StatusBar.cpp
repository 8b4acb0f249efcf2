/*
 * Draws the bar at the foot of the view for the person or facility at the cursor, supplies the
 * gauges behind Draw_meter, and runs the pages that show collected items. isDrawAbleBtmBar and
 * drawAbleBtmBarCnt set how far the bar has risen; Get_btmBarAy turns them into a position, and
 * Draw_btmBarMsg draws there. The item pages keep their progress in mrGetItemParam_:
 * Init_mrGetItem collects the presents and builds the pages, then Update_mrGetItem has to be
 * called once per frame to move through them.
 */
#include "framework/app/canvas/Canvas.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/story/TutorialData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/PresentObj.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/app/FormManager.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;

namespace {

constexpr int SEB_COIN_ICON = 67;  // extra_com1
// Item-gain pages: presents per page, and the main phase's length past its entrance.
constexpr int MRGETITEM_DISPNUM = 8;
constexpr int MRGETITEM_MAIN_STAY = 162;
// Bottom-bar messages leave after this many frames, or sooner while others wait.
constexpr int BTMBARMSG_TIME = 60;
constexpr int BTMBARMSG_TIME_QUEUED = 20;

// One gauge of an image: its back at the top of the image, its fill in the row below, filled to
// `percent` of `fillW` and placed at (fx, fy) inside the back.
void DrawGauge(Graphics& g, Ptr<Image> img, int x, int y, int backW, int backH, int fx, int fy,
               int fillW, int fillH, int percent, bool mirror = false, int fillRow = 0) {
  // Missing images are expected here: ImageOf gives null when its pack is absent, and the gauge is
  // then left out.
  if (!img) return;
  g.DrawImage(img, x, y, 0, 0, backW, backH);
  const int w = GameUtil::RateConvert(percent, 0, 100, 0, fillW, true);
  if (w <= 0) return;
  // A mirrored gauge keeps its right end and empties from the left. With fillW 38 at 50 percent, w
  // and sx are both 19; sx shifts source and target alike, so the right half of the fill lands
  // where it belongs.
  const int sx = mirror ? fillW - w : 0;
  // Fill rows lie one under another below the back. With backH 10 and fillH 4, fillRow 0 reads
  // from y 10 and fillRow 1 from y 14.
  g.DrawImage(img, x + fx + sx, y + fy, sx, backH + fillRow * fillH, w, fillH);
}

// A gauge of plain rectangles: rows of the back, then rows of the fill over them.
void DrawRectGauge(Graphics& g, int x, int y, int width, int fillW,
                   std::initializer_list<std::array<int, 4>> back,
                   std::initializer_list<std::array<int, 4>> fill) {
  int row = 0;
  // Each entry is red, green, blue and the height of its band in pixels; the bands are stacked
  // downwards in the order given.
  for (const auto& [r, gr, b, h] : back) {
    g.FillRect(x, y + row, width, h, Graphics::GetColorOfRGB(r, gr, b));
    row += h;
  }
  // The fill starts again at the top so that it covers the back, from the left edge up to fillW.
  row = 0;
  for (const auto& [r, gr, b, h] : fill) {
    if (fillW > 0) g.FillRect(x, y + row, fillW, h, Graphics::GetColorOfRGB(r, gr, b));
    row += h;
  }
}

Ptr<Image> ImageOf(const Ref<pivra::morla::ui::ResourceManager>& pack, int id) {
  return pack ? pack->GetImage(id) : nullptr;
}

// Lets meters take optional values: a null or short array gives the fallback. The index must not
// be negative, since only the upper end is tested.
int ValueOr(const Array<int>& values, int index, int fallback) {
  return values && index < values.Length() ? values[index] : fallback;
}

// The voltage gauge of the match; at full voltage back and fill come from the full-gauge rows,
// 24 pixels lower.
void DrawVoltageGauge(Graphics& g, const Ptr<Image>& img, int ox, int oy, int v) {
  if (!img) return;
  // Below 100 the back is read from y 0 and the fill from y 12; from 100 on they come from y 24
  // and y 36.
  const int row = v >= 100 ? 24 : 0;
  g.DrawImage(img, ox, oy, 0, row, 54, 12);
  const int w = GameUtil::RateConvert(v, 0, 100, 0, 44, true);
  if (w > 0) g.DrawImage(img, ox + 5, oy + 3, 0, row + 12, w, 6);
}

// A person's physical strength: its label and the HP bar, placed by value 1 (bit 2 centred, bit 4
// right-aligned, else from the left).
void DrawPhysicalMeter(Graphics& g, const Ref<pivra::morla::ui::ResourceManager>& common, int ox,
                       int oy, bool big, const Array<int>& meterValues) {
  const int v = ValueOr(meterValues, 0, 0);
  const Ptr<Image> label = ImageOf(common, big ? 120 : 142);
  const int labelW = label ? label->GetWidth() + (big ? 2 : 0) : 0;
  // 22 is the width of the HP bar that DrawHpBar draws, so label and bar are placed as one piece.
  // A small label 18 wide gives 40 in total, and centring starts it at ox - 20.
  const int total = labelW + 22;
  const int place = ValueOr(meterValues, 1, 1);
  int x = ox;
  // Centring is tested first, so it wins when both bits are set. Without a second value, place is
  // 1 and the meter starts at ox.
  if ((place & 2) != 0) {
    x = ox - total / 2;
  } else if ((place & 4) != 0) {
    x = ox - total;
  }
  if (label) g.DrawImage(label, x, oy - (big ? 6 : 4));
  // Value 2 is passed on as the HP before the loss; when it is absent, v takes its place and no
  // loss is shown.
  UserData::Draw_meter(g, x + labelW, oy, UserData::METERID_GAGE_HP03,
                       Array<int>{v, ValueOr(meterValues, 2, v)});
}

// The small HP bar: the HP about to be lost (`before` over `v`) shows first, in its own row,
// under what remains.
void DrawHpBar(Graphics& g, const Ptr<Image>& img, int ox, int oy, int v, int before) {
  if (!img) return;
  g.DrawImage(img, ox, oy, 0, 0, 22, 4);
  // With before at 80 and v at 60, 16 pixels of the loss row are drawn and then 12 pixels of the
  // normal fill over them, so 4 pixels of loss stay visible. The order of the two draws matters.
  if (before > v) {
    const int wb = GameUtil::RateConvert(before, 0, 100, 0, 20, true);
    if (wb > 0) g.DrawImage(img, ox + 1, oy + 1, 0, 6, wb, 2);
  }
  const int w = GameUtil::RateConvert(v, 0, 100, 0, 20, true);
  if (w > 0) g.DrawImage(img, ox + 1, oy + 1, 0, 4, w, 2);
}

// The large HP gauge at its drawn width of 93, or stretched to another width.
void DrawWideHpGauge(Graphics& g, main::AppData& hub, const Ptr<Image>& img, int ox, int oy,
                     int width, int v) {
  if (!img) return;
  if (width == 93) {
    DrawGauge(g, img, ox, oy, 93, 13, 2, 2, 89, 9, v);
    return;
  }
  // The back is cut into a left end of 4, a middle of 85 and a right end of 4, which make up the
  // 93 pixels of the picture; the ends thus keep their shape at other widths.
  hub.Draw_extendImg_yoko(g, img, ox, oy, width, 13, {0, 0, 4, 13}, {4, 0, 85, 13}, {89, 0, 4, 13},
                          false);
  // The fill leaves 2 pixels free on each side, hence width - 4: a width of 200 at 50 percent
  // gives 98.
  const int w = GameUtil::RateConvert(v, 0, 100, 0, width - 4, true);
  // The whole 89-pixel fill is squeezed or stretched into w, whereas DrawGauge cuts off a part of
  // it at its natural size.
  if (w > 0) g.DrawScaledImage(img, ox + 2, oy + 2, w, 9, 0, 13, 89, 9);
}

// Ten steps of five pixels, a step for each 10 percent: the first value's steps, then the
// second's after them.
void DrawStepGauge(Graphics& g, const Ptr<Image>& img, int ox, int oy, int firstValue,
                   int secondValue) {
  if (!img) return;
  g.DrawImage(img, ox, oy, 0, 0, 53, 14);
  // Whole tens only, and each value is rounded down by itself: 35 and 48 give 3 and 4 steps, 7
  // together rather than 8.
  const int first = firstValue / 10;
  const int second = secondValue / 10;
  // The limit of 10 cuts the second value first: 80 and 50 would give 13 steps, so 8 of the first
  // kind and 2 of the second are drawn.
  for (int i = 0; i < first + second && i < 10; i++) {
    g.DrawImage(img, ox + 2 + 5 * i, oy + 2, i < first ? 0 : 5, 14, 5, 10);
  }
}

}  // namespace

void UserData::Set_btmBarDrawInfo(bool isDrawAble) {
  // Setting the same state again must not restart the slide, so callers may repeat the call
  // freely. Only a real change puts the counter back to 0.
  if (isDrawAbleBtmBar == isDrawAble) return;
  isDrawAbleBtmBar = isDrawAble;
  drawAbleBtmBarCnt = 0;
}

namespace {

// The strip hides under a window over the town (it names what is chosen on the map, whose marker
// shows only while the town is on top), and so does the room it takes: the popularity panel and a
// tip over it stand at the foot again rather than over a strip that is not there, and a window
// placed to keep the panel's figures whole is not pushed up over the top bar for it.
bool BtmBarShown(bool wanted) {
  return wanted && !(main::screens::TownExists() && !main::screens::TownIsTopForm());
}

}  // namespace

// Gives a y position at the foot of the town, by type: 0 and 1 are the bare foot, 2 and 3 the top
// of the bar at its present point in the slide, and other types also lie above the tutorial's
// height.
int UserData::Get_btmBarAy(int type) {
  const main::screens::SceneArea town = main::screens::TownArea();
  int base = town.y + town.h;
  if (type == 0 || type == 1) return base;
  if (BtmBarShown(isDrawAbleBtmBar)) {
    // The offset runs from 0 at count 0 to -BTMBAR_H at DISPBTMBAR_ANIME, so the bar rises out of
    // the foot. Switching it off takes the offset away at once, without a slide back.
    base += GameUtil::RateConvert(drawAbleBtmBarCnt, 0, DISPBTMBAR_ANIME, 0, -BTMBAR_H, true);
  }
  if (type == 2 || type == 3) return base;
  return base - data::TutorialData::Get_tutorialHeight();
}

// The position once the slide is over: it takes off the full BTMBAR_H whatever the counter says,
// so something placed by it does not move along with the bar.
int UserData::Get_btmBarRestAy() {
  const main::screens::SceneArea town = main::screens::TownArea();
  return town.y + town.h - (BtmBarShown(isDrawAbleBtmBar) ? BTMBAR_H : 0) -
         data::TutorialData::Get_tutorialHeight();
}

// Overwrites all six arguments, so their earlier values do not matter. The match flag chooses the
// ring's area over the town's.
void UserData::Set_formViewInfo(int& x, int& y, int& w, int& h, int& gameViewW, int& gameViewH) {
  const main::screens::SceneArea area =
      Check_gameFlag(GAMEFLAG_IS_MATCHFORM) ? main::screens::RingArea() : main::screens::TownArea();
  x = area.x;
  y = area.y;
  w = area.w;
  h = area.h;
  gameViewW = area.gameW;
  gameViewH = area.gameH;
}

void UserData::Draw_btmBarMsg(Graphics& g) {
  if (!isDrawAbleBtmBar) return;
  int viewX = 0, viewY = 0, viewW = 0, viewH = 0, gameW = 0, gameH = 0;
  Set_formViewInfo(viewX, viewY, viewW, viewH, gameW, gameH);
  // The clip is fixed to the bar's resting place through type 1, while the drawing below follows
  // type 2. A bar that is still rising therefore shows just the part that has already come up.
  g.PushClip(0, Get_btmBarAy(1) - BTMBAR_H, viewW, BTMBAR_H + 1);
  const int side = main::screens::View() ? main::screens::SideSoftWidth() : 0;
  const int top = Get_btmBarAy(2);
  // The bar spans the view's width on the screen, not the part of the town that the zoom shows.
  const int width = viewW - 2 * side - (side > 0 ? 3 : 0);
  g.FillRect(side, top + 23, width, 3, Graphics::GetColorOfRGB(91, 91, 91));
  Draw_btmBarBack(g, side, top, width);
  const int x0 = side + 4;
  const int y0 = top + 4;
  const Ptr<Camera> camera = Camera::GetInstance();
  const Ref<Character2> chara = camera ? camera->Get_cursorChara() : nullptr;
  const Ref<Tenant> tenant = camera ? camera->Get_subTenant() : nullptr;
  // A person takes precedence over a facility. A vehicle at the cursor leaves the bar empty, and
  // the facility is not shown in its place.
  if (chara) {
    if (!chara->Is_objTypeVehicle()) Draw_btmBarChara(g, *chara, x0, y0, width);
  } else if (tenant) {
    Draw_btmBarTenant(g, *tenant, x0, y0, width);
  }
  // Has to match the PushClip above; an early return added between the two would leave the clip in
  // force for later drawing.
  g.PopClip();
}

// The picture is treated as 240 wide: a left end of 21, a middle of 118 and a right end of 101. A
// bar of up to 240 gets it in one draw.
void UserData::Draw_btmBarBack(Graphics& g, int side, int top, int width) {
  const Ptr<Image> back = ImageOf(main::AppData::GetInstance()->resVessaCom_, 67);
  if (!back) return;
  if (width <= 240) {
    g.DrawImage(back, side, top);
    return;
  }
  // A wider bar keeps the picture's ends and repeats its middle between them.
  g.DrawImage(back, side, top, 0, 0, 21, BTMBAR_H);
  // The middle runs 21 pixels in under the right end, which is drawn last and covers the overlap.
  // For a width of 400 with side 0, pieces start at 21, 139 and 257, the last cut to 63 so that it
  // stops at 320; the right end then starts at 299.
  for (int x = side + 21; x < side + width - 80; x += 118) {
    g.DrawImage(back, x, top, 21, 0, std::min(118, side + width - 80 - x), BTMBAR_H);
  }
  g.DrawImage(back, side + width - 101, top, 139, 0, 101, BTMBAR_H);
}

void UserData::Draw_btmBarChara(Graphics& g, Character2& chara, int x0, int y0, int width) {
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::CharacterData> row = chara.Get_characterData();
  if (!row) return;
  if (hub.resVessaCom_) hub.resVessaCom_->DrawSeb(g, x0, y0, 71, 1);
  row->Draw_faceIcon2(g, x0, y0, 1, 0, 2, 0, false);
  form::SubFormText::DrawString_colorAndFontSizeLimit(g, row->Get_name(0), x0 + 20, y0 + 2,
                                                      main::AppData::COLOR_WHITE, 12,
                                                      Graphics::ANCHOR_LEFT, 80, 7);
  // People of other object types get their face and name, but no HP figures.
  if (!chara.Is_objTypeChara()) return;
  // The HP block is measured from the bar's right end, so it stays there as the bar widens, while
  // the name stays at the left.
  const int X = x0 + width - 98;
  const int Y = y0 + 3;
  form::SubFormText::Draw_strHp(g, X - form::SubFormText::Get_drawStrHpLen() - 4, Y - 3,
                                Graphics::ANCHOR_LEFT);
  const int hp = row->Get_gameHp(0);
  const int hpMax = row->Get_gameHpMax();
  // The multiplication comes before the division so that whole numbers keep the percentage: 45 of
  // 60 gives 75. The 93 selects the gauge's natural width in DrawWideHpGauge.
  Draw_meter(g, X - 2, Y - 1, METERID_GAGE_HP02, Array<int>{Div(hp * 100, hpMax), 93});
  hub.Draw_divValue_new(g, X + 44, Y + 2, hp, hpMax, 15, 15, 0, Graphics::ANCHOR_LEFT,
                        main::AppData::NUMFRAME_SLASH, 0);
}

// Fills the bar in two independent parts, one for recovery or price and one for stock,
// surroundings, gains or availability. Both can show for one facility, so their positions have to
// leave room for each other.
void UserData::Draw_btmBarTenant(Graphics& g, Tenant& tenant, int x0, int y0, int width) {
  main::AppData& hub = *main::AppData::GetInstance();
  const Ptr<data::TenantData> row = tenant.Get_tenantData();
  // Only a room can have an owner here. If it has none, owner stays null, and the icon and name
  // fall back to those of the facility.
  const Ptr<data::CharacterData> owner = row->Is_data_myRoom() ? tenant.Get_myRoomChara() : nullptr;
  if (owner) {
    owner->Draw_faceIcon2(g, x0, y0, 1, 0, 1, 0, false);
  } else {
    row->Draw_icon(g, x0, y0);
  }
  // A facility that was never given a name of its own goes by its kind's.
  const String own = tenant.Get_name();
  // The order of choice is the owner's room title, then the facility's own name if it is not
  // empty, then the name of its kind.
  const String name = owner                     ? LT("<0>の部屋", owner->Get_name(0))
                      : own && own.Length() > 0 ? own
                                                : row->Get_name();
  if (name && name.Length() > 0) {
    form::SubFormText::DrawString_colorAndFontSizeLimit(
        g, name, x0 + 20, y0 + 2, main::AppData::COLOR_WHITE, 12, Graphics::ANCHOR_LEFT, 89, 7);
  }
  const int X = x0 + width - 85;
  const int Y = y0 + 3;
  constexpr int MARK_GAP = 3;
  using TD = data::TenantData;
  const int recover = tenant.Get_recoverRate();
  if (recover > 0) {
    // Outside rooms the rate ends at X + 9, which keeps the space further right for the second
    // part below; a room's rate sits at the far right.
    const int R = row->Is_data_myRoom() ? X + 76 : X + 9;
    hub.Draw_parsent(g, R, Y, recover, 17, 0, Graphics::ANCHOR_RIGHT,
                     main::AppData::NUMFRAME_PERCENT, 0);
    // The icon, then a plus: "+25%". The plus stands against the figures, so that its plate and
    // theirs make one strip and the rate reads as one figure.
    const auto& numbers = *hub.resComNumber2_;
    const auto set = numbers.seb[17];
    // The plus must stand directly left of the figures, so their width is worked out from the
    // sprites: for 25 that is two digit widths plus the percent sign. Another number set here has
    // to be changed in the drawing calls too.
    const int figures = main::AppData::GetFig(recover) * set->GetSprites(0)[0].W() +
                        set->GetSprites(main::AppData::NUMFRAME_PERCENT)[0].W();
    const int plusX = R - figures - set->GetSprites(main::AppData::NUMFRAME_PLAIN_PLUS)[0].W();
    TD::draw_icon_recover(g, plusX - 16, Y - 3);
    hub.DrawSeb(g, plusX, Y, set, numbers.img[17], main::AppData::NUMFRAME_PLAIN_PLUS);
  } else if (row->wType1_ == TD::WTYPE1_SHELF || row->wType1_ == TD::WTYPE1_COMMON_SALE) {
    const bool shelf = row->wType1_ == TD::WTYPE1_SHELF;
    // A shelf shows its price further left, because its stock count takes the right end in the
    // second part.
    const int right = shelf ? X + 1 : X + 74;
    // A shelf takes its price from the base goods; when that row is absent, or for other sales,
    // the facility's own price parameter is used.
    const int price = shelf && data::ItemData::data_baseGoods
                          ? data::ItemData::data_baseGoods->priceAdd_
                          : tenant.Get_param(TD::TENANTPARAM_PRICE, true);
    if (shelf) {
      // The least that a sale earns: the goods' own price, with "and up" after it.
      hub.Draw_parsent(g, right, Y, price, 3, 0, Graphics::ANCHOR_RIGHT,
                       main::AppData::NUMFRAME_AND_UP, 0);
    } else {
      hub.Draw_money2(g, right, Y, price, 3, Graphics::ANCHOR_RIGHT, 0);
    }
    // Makes room for the price at 8 pixels per digit plus 30 for the icon: a price of 250 puts the
    // icon 24 + 30 = 54 pixels left of the price's right end.
    TD::draw_icon_param(g, right - 8 * main::AppData::GetFig(price) - 30, Y - 3,
                        TD::TENANTPARAM_PRICE);
  }
  if (row->Is_notDrawEnvironmentParam()) {
    const bool cook = row->wType2_ == TD::WTYPE2_COOK;
    const bool sale = row->wType1_ == TD::WTYPE1_REGI || row == TD::data_shelf;
    if (cook || sale) {
      // The words end a little short of the mark after them, which starts at their end, so
      // that their last letter does not run into its rim.
      form::SubFormText::DrawString_colorAndFontSizeLimit(
          g, form::MyFormBase::LT(cook ? "練習場の料理作成" : "練習場の販売"), X + 64 - MARK_GAP, Y,
          main::AppData::COLOR_WHITE, 10, Graphics::ANCHOR_RIGHT, 93 - MARK_GAP, 7);
      const bool ok = cook ? row->Is_buildOkAndCookOk() : row->Is_buildOkAndSaleOk();
      if (hub.resZorvikCom_) hub.resZorvikCom_->DrawSeb(g, X + 64, Y + 1, 163, ok ? 1 : 3);
    } else if ((row->wType1_ == TD::WTYPE1_PLANT || row->wType1_ == TD::WTYPE1_EQUIP) &&
               row->effectAroundTenantValue_ && row->effectAroundTenantValue_.Length() > 0) {
      form::SubFormText::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("周囲の環境"),
                                                          X + 30, Y, main::AppData::COLOR_WHITE, 10,
                                                          Graphics::ANCHOR_RIGHT, 60, 7);
      TD::draw_icon_param(g, X + 34, Y - 3, TD::TENANTPARAM_ENVIRONMENT);
      hub.Draw_plusValue2(g, X + 74, Y, row->effectAroundTenantValue_[0], 3, Graphics::ANCHOR_RIGHT,
                          0, main::AppData::NUMFRAME_PLUS, 0);
    }
  } else if (row == TD::data_shelf) {
    const int max = tenant.Get_param(TD::TENANTPARAM_STOCK, true);
    // A maximum of 100 or more has three digits, and the count then ends 4 pixels further right.
    const int right = main::AppData::GetFig(max) >= 3 ? X + 78 : X + 74;
    hub.Draw_divValue_new(g, right, Y, tenant.Get_stockNum(), max, 3, 3, 0, Graphics::ANCHOR_RIGHT,
                          main::AppData::NUMFRAME_SLASH, 0);
    TD::draw_icon_param(g, X + 20, Y - 3, TD::TENANTPARAM_STOCK);
  } else if ((row->wType1_ == TD::WTYPE1_TRAINING || row->wType1_ == TD::WTYPE1_ENTERTAINMENT) &&
             !row->Is_data_practiceRing()) {
    // The line is as wide as it returns, and ends at its anchor.
    const int left = X + 74 -
                     row->Draw_getObjInfo_top(g, X + 74, Y, 100, Graphics::ANCHOR_RIGHT,
                                              RefTo(&tenant), TD::DRAW_GETOBJINFO_FLAG_ALL);
    form::SubFormText::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("獲得"), left - 2,
                                                        Y, main::AppData::COLOR_WHITE, 10,
                                                        Graphics::ANCHOR_RIGHT, 25, 7);
  } else if (row->Is_data_practiceRing()) {
    form::SubFormText::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("環境"), X + 30, Y,
                                                        main::AppData::COLOR_WHITE, 10,
                                                        Graphics::ANCHOR_RIGHT, 40, 7);
    TD::draw_icon_param(g, X + 34, Y - 3, TD::TENANTPARAM_ENVIRONMENT);
    hub.DrawNumImage2(g, 3, tenant.Get_param(TD::TENANTPARAM_ENVIRONMENT, true), X + 74, Y, 0,
                      Graphics::ANCHOR_RIGHT);
  }
}

// Value 0 is the level, a percentage except for METERID_GAGE_POINT01. What the further values mean
// depends on the meter: a width, a mirror switch, a fill row or a second level. Missing ones fall
// back to a default through ValueOr.
void UserData::Draw_meter(Graphics& g, int ox, int oy, int meterId, const Array<int>& meterValues) {
  main::AppData& hub = *main::AppData::GetInstance();
  const int v = ValueOr(meterValues, 0, 0);
  const auto& common = hub.resWrestlingCom_;
  switch (meterId) {
    case METERID_FEELING_GAGE:
      DrawGauge(g, ImageOf(hub.resVessaCom_, 161), ox, oy, 68, 16, 5, 4, 58, 4, v);
      break;
    case METERID_VOLTAGE2: DrawVoltageGauge(g, ImageOf(hub.resMatchUI_, 31), ox, oy, v); break;
    case METERID_STRBAR01: {
      // The second fill row needs both value 2 set to 1 and a level of at least 100; a full gauge
      // without that switch keeps the normal fill.
      const bool full = ValueOr(meterValues, 2, 0) == 1 && v >= 100;
      DrawGauge(g, ImageOf(hub.resMatchUI_, 17), ox, oy, 48, 10, 5, 3, 38, 4, v,
                ValueOr(meterValues, 1, 0) == 1, full ? 1 : 0);
      break;
    }
    case METERID_STRBAR02:
      DrawGauge(g, ImageOf(hub.resMatchUI_, 18), ox, oy, 17, 4, 2, 1, 13, 1, v,
                ValueOr(meterValues, 1, 0) == 1);
      break;
    case METERID_ORGANIZE_FRIEND: {
      // The width comes from the caller and defaults to 0, so a call without value 1 gives a gauge
      // with no extent.
      const int width = ValueOr(meterValues, 1, 0);
      DrawRectGauge(g, ox, oy, width, GameUtil::RateConvert(v, 0, 100, 0, width, true),
                    {{39, 39, 39, 1}, {72, 72, 72, 1}}, {{255, 146, 205, 1}, {255, 72, 171, 1}});
      break;
    }
    case METERID_PLAYER_PHYSICAL:
    case METERID_PLAYER_PHYSICAL_BIG:
      DrawPhysicalMeter(g, common, ox, oy, meterId == METERID_PLAYER_PHYSICAL_BIG, meterValues);
      break;
    case METERID_GAGE_COOKING:
      DrawGauge(g, ImageOf(common, 78), ox, oy, 40, 12, 12, 7, 27, 3, v);
      break;
    case METERID_GAGE_TEAMWORK:
    case METERID_GAGE_DEVEL: {
      DrawGauge(g, ImageOf(common, 84), ox, oy, 46, 10, 2, 2, 42, 6, v);
      const Ptr<Image> mark = ImageOf(common, 85);
      // The two meters differ only in this mark, which is centred on the 46 by 10 gauge at (23, 5)
      // once teamwork reaches 100.
      if (meterId == METERID_GAGE_TEAMWORK && v >= 100 && mark) {
        g.DrawImage(mark, ox + 23 - mark->GetWidth() / 2, oy + 5 - mark->GetHeight() / 2);
      }
      break;
    }
    case METERID_GAGE_HP03:
      DrawHpBar(g, ImageOf(common, 94), ox, oy, v, ValueOr(meterValues, 1, v));
      break;
    case METERID_GAGE_HP02:
      DrawWideHpGauge(g, hub, ImageOf(common, 101), ox, oy, ValueOr(meterValues, 1, 93), v);
      break;
    case METERID_GAGE_STRENGTH02:
      DrawGauge(g, ImageOf(common, 121), ox, oy, 49, 9, 12, 2, 33, 5, v);
      break;
    case METERID_GAGE_STRATEGY:
      // The order is swapped on purpose of the call: value 1 supplies the first steps, and value 0
      // the steps that follow them.
      DrawStepGauge(g, ImageOf(common, 188), ox, oy, ValueOr(meterValues, 1, 0), v);
      break;
    case METERID_GAGE_TECHNIQUE2:
      DrawGauge(g, ImageOf(common, 122), ox, oy, 35, 7, 3, 1, 29, 5, v);
      break;
    case METERID_MATCHENTRY_HP: {
      g.DrawRect(ox, oy, 30, 4, Graphics::GetColorOfRGB(0, 0, 0));
      const int w = GameUtil::RateConvert(v, 0, 100, 0, 29, true);
      // The bands are 29 wide and 3 high in all, one pixel inside the black frame drawn above.
      DrawRectGauge(g, ox + 1, oy + 1, 29, w, {{45, 45, 54, 1}, {67, 67, 77, 1}, {88, 88, 99, 1}},
                    {{255, 215, 55, 1}, {255, 251, 186, 1}, {212, 154, 16, 1}});
      break;
    }
    case METERID_GAGE_POINT01: {
      const Ptr<Image> img = ImageOf(common, 140);
      if (!img) break;
      g.DrawImage(img, ox, oy, 0, 0, 30, 8);
      // Here the value is a number of points, 5 pixels each: 3 gives 15, and 7 is held at 25. A
      // negative value gives 0 and no fill.
      const int w = std::clamp(5 * v, 0, 25);
      if (w > 0) g.DrawImage(img, ox + 3, oy + 2, 0, 8, w, 4);
      break;
    }
    case METERID_GAGE_GAME02:
      // The further values are the other way round from METERID_STRBAR01: value 2 mirrors the
      // gauge, and a value 1 of 3 selects the second fill row.
      DrawGauge(g, ImageOf(common, 173), ox, oy, 22, 9, 1, 1, 20, 7, v,
                ValueOr(meterValues, 2, 0) == 1, ValueOr(meterValues, 1, 0) == 3 ? 1 : 0);
      break;
    case METERTYPE_SCHOOLACTIVITY: {
      const int width = ValueOr(meterValues, 1, 0);
      DrawRectGauge(g, ox, oy, width, GameUtil::RateConvert(v, 0, 100, 0, width, true),
                    {{27, 29, 55, 3}, {67, 71, 129, 1}}, {{66, 176, 255, 4}});
      break;
    }
    default: break;
  }
}

String UserData::LT(const String& text, const String& arg) {
  return form::MyFormBase::LT(text, arg);
}

void UserData::Draw_coinIcon(Graphics& g, int ox, int oy) {
  const auto& pack = main::AppData::GetInstance()->resDrellCom_;
  if (pack) pack->DrawSeb(g, ox, oy, SEB_COIN_ICON, 0);
}

// Takes the presents in state 0 out of the shared list, credits their items and spreads them over
// pages. Running it again does not credit them twice, because they have left presentObjList_.
void UserData::Init_mrGetItem() {
  main::AppData& hub = *main::AppData::GetInstance();
  Vector<Ref<PresentObj>> work;
  // Walking backwards keeps the index right while entries are removed. It also means that the
  // pages show the presents in the reverse of their order in the list.
  for (int i = hub.presentObjList_.Size() - 1; i >= 0; i--) {
    const Ref<PresentObj> present = hub.presentObjList_[i];
    if (present->Get_state() != 0) continue;
    work.AddElement(present);
    hub.presentObjList_.RemoveElementAt(i);
  }
  // With nothing collected, the state alone is set, and Update_mrGetItem then returns at its first
  // test.
  if (work.IsEmpty()) {
    mrGetItemParam_[MRGETITEM_STATE] = MRGETITEMSTATE_NONE;
    return;
  }
  mrGetItemParam_[MRGETITEM_STATE] = MRGETITEMSTATE_MAIN;
  mrGetItemParam_[MRGETITEM_ARYINDEX] = 0;
  mrGetItemParam_[MRGETITEM_PAGE] = ONDAY_ITEMGET_PAGE_00_WAIT;
  mrGetItemParam_[MRGETITEM_FRAME] = 0;
  mrGetItemParam_[MRGETITEM_FRAME2] = 0;
  mrGetItemList_ = Vector<Array<int>>();
  work_presentObjList_ = Vector<Ref<Object>>();
  for (int i = 0; i < work.Size(); i++) {
    // The pages only show what was collected; the item is credited as it is collected, so it is
    // neither lost with unshown pages nor credited twice.
    const Ref<PresentObj> present = work[i];
    const Ptr<data::ItemData> item = present->Get_itemData();
    if (item) item->AddItem(1);
    // A new page begins at entries 0, 8, 16 and so on, so 10 presents make one page of 8 and one
    // of 2. Entry 0 also ensures that LastElement below has a page to return.
    if (i % MRGETITEM_DISPNUM == 0) mrGetItemList_.AddElement(Array<int>(0));
    const Array<int> page = mrGetItemList_.LastElement();
    // The array is not extended in place: a copy one longer is filled and put back as the last
    // page. Without the SetElementAt below, the page would stay empty.
    Array<int> grown(page.Length() + 1);
    for (int k = 0; k < page.Length(); k++) grown[k] = page[k];
    // A present without an item still takes a place, marked -1, so readers of a page must check
    // for it before they look up an item.
    grown[page.Length()] = item ? item->id_ : -1;
    mrGetItemList_.SetElementAt(grown, mrGetItemList_.Size() - 1);
  }
}

void UserData::Update_mrGetItem() {
  if (mrGetItemParam_[MRGETITEM_STATE] != MRGETITEMSTATE_MAIN) return;
  // A loaded state has no pages to show.
  if (!mrGetItemList_ || mrGetItemList_.IsEmpty()) {
    mrGetItemParam_[MRGETITEM_STATE] = MRGETITEMSTATE_NONE;
    return;
  }
  if (formMan_) formMan_->DrawAllForms();
  // These are references into mrGetItemParam_, so an assignment below is already the stored
  // progress for the next call.
  int& page = mrGetItemParam_[MRGETITEM_PAGE];
  int& frame = mrGetItemParam_[MRGETITEM_FRAME];
  int& frame2 = mrGetItemParam_[MRGETITEM_FRAME2];
  int& index = mrGetItemParam_[MRGETITEM_ARYINDEX];
  frame++;
  frame2++;
  const int onPage = mrGetItemList_[index].Length();
  // The entrance takes 8 frames more for each entry on the page: 3 entries add 24 to the base from
  // ONEDAY_ITEMGET_ANIME.
  const int entrance = ONEDAY_ITEMGET_ANIME[3] + 8 * onPage;
  switch (page) {
    case ONDAY_ITEMGET_PAGE_00_WAIT:
    case ONDAY_ITEMGET_PAGE_01_APPEAR:
      // frame2 is held at 0 throughout this phase, so it starts counting afresh with the main
      // phase.
      if (page == ONDAY_ITEMGET_PAGE_01_APPEAR) frame2 = 0;
      if (frame >= ONDAY_ITEMGET_PAGE_PROCESS[page]) {
        // Stepping by one relies on the wait, appear and main phases being numbered in sequence.
        page++;
        frame = 0;
        frame2 = 0;
      }
      break;
    case ONDAY_ITEMGET_PAGE_02_MAIN: {
      const bool select = canvas_ && canvas_->CheckKeyPulse(pivra::morla::ui::Canvas::KEY_SELECT);
      if (select) {
        // The first press during the entrance jumps to 8 frames before its end. A press from that
        // point on leaves the page.
        if (frame < entrance - 8) {
          frame = entrance - 8;
        } else {
          page = ONDAY_ITEMGET_PAGE_03_RETURN;
          frame = 0;
        }
      } else if (frame >= entrance + MRGETITEM_MAIN_STAY) {
        page = ONDAY_ITEMGET_PAGE_03_RETURN;
        frame = 0;
      }
      break;
    }
    default:
      // If another page follows, it starts in the main phase at once, without the wait and appear
      // phases. Only the last page plays the return phase to its full length.
      if (index + 1 < mrGetItemList_.Size()) {
        index++;
        page = ONDAY_ITEMGET_PAGE_02_MAIN;
        frame = 0;
      } else if (frame >= ONDAY_ITEMGET_PAGE_PROCESS[ONDAY_ITEMGET_PAGE_03_RETURN]) {
        mrGetItemParam_[MRGETITEM_STATE] = MRGETITEMSTATE_NONE;
        // Releases the pages. The null vector left behind is what the null test near the top of
        // this method allows for.
        mrGetItemList_ = Vector<Array<int>>(nullptr);
      }
      break;
  }
}

void UserData::Regist_btmBarMsg(int /*mode*/, int /*charaDataId*/) {}

// Ages only the message at the front, so those behind it begin their time when they move up. At
// most one message leaves per call.
void UserData::Update_btmBarMsg() {
  if (btmBarMsgList_.IsEmpty()) return;
  const Array<int>& first = btmBarMsgList_[0];
  // Element 1 of an entry is its age in frames, so entries need at least two elements.
  first[1]++;
  // The limit is chosen afresh on each call: a message that has stood alone for 45 frames leaves
  // on the next call once a second one has joined, because 46 is already past 20.
  const int time = btmBarMsgList_.Size() > 1 ? BTMBARMSG_TIME_QUEUED : BTMBARMSG_TIME;
  if (first[1] >= time) btmBarMsgList_.RemoveElementAt(0);
}

}  // namespace quilmar::game
