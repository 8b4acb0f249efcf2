// What a facility draws over the town after the depth-sorted pass: its standing balloons, the
// first queued balloon, and the use meter with the present box.
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Rectangle.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Balloon.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/draw/SubFormText.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using data::TenantData;
using form::SubFormText;
using pivra::morla::graphics::RectangleF;
using pivra::morla::ui::Balloon;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using pivra::morla::ui::Seb;
using pivra::morla::util::Language;

namespace {

// Widths are measured and texts drawn at this same size; if the two differed, plates would no
// longer fit their texts.
constexpr int FONT = 10;
// How far a plate rises above the point its balloon is asked at.
constexpr int PLATE_RISE = 2;
// A slot number means something only with its pack: the white pictures are read from
// resZorvikCom_, the red, yellow and environment ones from resWrestlingCom_. Yellow and
// environment have no tail slot because their tail is cut from the same picture.
constexpr int IMG_BACK_WHITE = 215, IMG_TAIL_WHITE = 216;
constexpr int IMG_BACK_RED = 79, IMG_TAIL_RED = 80;
constexpr int IMG_BACK_YELLOW = 176;
constexpr int IMG_BACK_ENVIRONMENT = 243;
// The fanfare is read from resCom_, the SEB_EFF slots from resZorvikCom_, and the icons, meter and
// present box from resWrestlingCom_.
constexpr int SEB_OPEN_FANFARE = 134;
constexpr int SEB_EFF_BACK_DOWN = 58, SEB_EFF_BACK_UP = 59;
constexpr int SEB_EFF_ARROW_DOWN = 60, SEB_EFF_ARROW_UP = 61;
constexpr int SEB_EFF_SHINE = 62;
constexpr int SEB_ICONS = 96;
constexpr int SEB_METER = 107;
constexpr int SEB_PRESENT_BOX = 106;
constexpr int NUMBER_SET = 2;
constexpr int SIGN_TIMES = main::AppData::NUMFRAME_TIMES;
// These are frames within SEB_ICONS, not slots.
constexpr int ICON_RECOVER = 7, ICON_SALE = 4, ICON_TRAINING = 5;
constexpr int CORNER_STR_WAIT = 3;

int Color(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

main::AppData& Hub() { return *main::AppData::GetInstance(); }

// The balloons' texts in the source language, made once: the balloons are drawn every frame.
const String& NoPath() {
  // Only the source text is kept; Language::LT is applied at each draw, so the translation is not
  // frozen with it.
  static const String text = "通路がない…";
  return text;
}
const String& EmptyStock() {
  static const String text = "空";
  return text;
}
const String& Applicants() {
  static const String text = "希望者あり!";
  return text;
}
const String& NewStock() {
  static const String text = "商品入荷";
  return text;
}

// One slot number picks both the animation and its picture, so the two tables of a pack must stay
// in step.
void DrawSlot(Graphics& g, const pivra::morla::ui::ResourceManager& pack, int x, int y, int slot,
              int frame) {
  Hub().DrawSeb(g, static_cast<float>(x), static_cast<float>(y), pack.seb[slot], pack.img[slot],
                frame);
}

// Sets each property anew because the balloon is shared and still carries the last user's
// settings. The text stays empty, as the renderer does all the drawing. Renderers handed in here
// capture by value, so they hold no reference to the caller's locals.
void Host(Balloon& balloon, Balloon::BalloonRender render) {
  balloon.SetText("");
  balloon.SetTextColor(main::AppData::COLOR_FUKIDASHI1);
  balloon.SetFontSize(FONT);
  balloon.SetSeb(nullptr);
  balloon.SetSpace(0, 0, 0, 0, std::move(render));
}

}  // namespace

// Each draw gives the shared balloons a renderer of its own; the balloon only hosts it.
Balloon& Tenant::balloon_() {
  static Balloon tmpBalloon_("", main::AppData::COLOR_FUKIDASHI1);
  return tmpBalloon_;
}

// Kept apart from balloon_ so that the parameter and corner effects do not replace the renderer of
// a text balloon.
Balloon& Tenant::balloon_eff_() {
  static Balloon tmpBalloon_eff_("", main::AppData::COLOR_FUKIDASHI1);
  return tmpBalloon_eff_;
}

// Each entry is an x offset, a y offset and a frame. The sign of x also tells which end of the
// plate the shine belongs to, and so which way it shifts when the plate grows.
const Array<Array<FixedArray<int, 3>>>& Tenant::TENANTFUKIDASHI_SHINEPATTERN() {
  static const Array<Array<FixedArray<int, 3>>> patterns{
      Array<FixedArray<int, 3>>{{-36, -29, 1}, {26, -31, 0}},
      Array<FixedArray<int, 3>>{{-35, -29, 0}, {-36, -29, 1}, {25, -31, 1}}};
  return patterns;
}

// The balloons come first, so the meter lies over them where they meet. The meter needs both the
// use-by-characters process and a present item; an item id below 0 means there is none.
void Tenant::Draw_dynamicRender_afterZSort(Graphics& g) {
  Draw_fukidashi(g);
  const Ptr<TenantData> row = Get_tenantData();
  if (!row->IsSpProc(TenantData::SPPROCTYPE_CHARA_USETENANT) || Get_presentBoxItemDataId() < 0) {
    return;
  }
  Camera::Int2 c{};
  Camera::ConvertScreenToCamera(Get_centerSpos(), c);
  Draw_tenantUse_meter(g, c[0], c[1] - 62);
}

// Draws two independent things: at most one standing balloon, picked by the order of the tests,
// then the head of the queue. The level-up flag holds back only the standing one. Nothing here
// advances the queue or its counts.
void Tenant::Draw_fukidashi(Graphics& g) {
  Camera::Int2 c{};
  Camera::ConvertScreenToCamera(Get_centerSpos(), c);
  const int r = Get_rotate();
  const Ptr<TenantData> row = Get_tenantData();
  const FixedArray<int, 2> o = row->Get_drawOffsetPos(r, false);
  if (!Check_gameFlag(GAMEFLAG_IS_LVUP)) {
    if ((flag_ & FLG_NOT_GOTHROUGH) != 0) {
      Draw_fukidasi_cpos(g, c[0], c[1] - 46, Language::LT(NoPath()), Color(255, 56, 56),
                         FUKIDASHI_BACK_WHITE);
    } else if (Is_stock0()) {
      // Tested inside the branch on purpose of order: an empty facility that is being built or has
      // a queued balloon shows nothing here, and the applicants' balloon is not considered either.
      if (!Is_building() && tenantFukidashi_.IsEmpty()) {
        // The two choices place the sign for the four rotations: 0 gives (5, -31), 1 gives (5,
        // -24), 2 gives (-10, -24) and 3 gives (-10, -31), on top of the row's own draw offset.
        const int d = r == 0 || r == 1 ? 5 : -10;
        const int e = r == 0 || r == 3 ? -31 : -24;
        Draw_fukidasi_cpos(g, c[0] + o[0] + d, c[1] + o[1] + e, Language::LT(EmptyStock()),
                           main::AppData::COLOR_WHITE, FUKIDASHI_BACK_RED);
      }
    } else if (row->Is_data_myRoom() && !Get_myRoomChara() &&
               data::CharacterData::Is_exist_noneRoomChara()) {
      Draw_fukidasi_cpos(g, c[0] - 2, c[1] - 42, Language::LT(Applicants()), Color(255, 56, 56),
                         FUKIDASHI_BACK_YELLOW);
    }
  }
  // An entry holds its kind, then its running count; the environment kind adds the id of a tenant
  // data row as a third element.
  if (tenantFukidashi_.IsEmpty()) return;
  const Array<int> first = tenantFukidashi_[0];
  const int kind = first[0];
  const int count = first[1];
  // A two-step bob over 12 counts: 0 to 5 at rest, 6 to 11 two pixels higher.
  const int bob = Mod(count, 12) >= 6 ? -2 : 0;
  switch (kind) {
    case TF_TYPE_OPEN: {
      // The table holds end times, not durations: the frame is the first whose time is still above
      // `count`. Past the last time the last frame stays.
      int frame = std::ssize(EFF_TENANT_OPEN_TIME) - 1;
      for (int i = 0; i < std::ssize(EFF_TENANT_OPEN_TIME); i++) {
        if (count < EFF_TENANT_OPEN_TIME[i]) {
          frame = i;
          break;
        }
      }
      DrawSlot(g, *Hub().resCom_, c[0], c[1] - 37, SEB_OPEN_FANFARE, frame);
      break;
    }
    case TF_TYPE_UP_PRICE:
    case TF_TYPE_UP_QUALITY:
    case TF_TYPE_UP_CHARM:
    case TF_TYPE_DOWN_PRICE:
    case TF_TYPE_DOWN_QUALITY:
    case TF_TYPE_DOWN_CHARM: Draw_tenantFukidashiEffect(g, c[0], c[1] - 24, kind, count); break;
    case TF_TYPE_EQUIP_STOCK:
      Draw_fukidasi_cpos(g, c[0], c[1] - 49 + bob, Language::LT(NewStock()),
                         main::AppData::COLOR_FUKIDASHI1, FUKIDASHI_BACK_WHITE);
      break;
    case TF_TYPE_ENVIRONMENT:
      // An entry without its third element draws nothing, as there is no row to describe.
      if (first.Length() > 2) Draw_fukidasi_cpos_environment(g, c[0], c[1] - 49 + bob, first[2]);
      break;
    case FUKIDASHITYPE_SPECIALCONNER:
      Draw_tenantFukidashiEffect_conner(g, c[0] + o[0], c[1] + o[1] + 3, count);
      break;
    default: break;
  }
}

// Works in two stages: measures the plate and asks BalloonRoom for a place, then hands the shared
// balloon a renderer that draws plate, tail and text around that place.
void Tenant::Draw_fukidasi_cpos(Graphics& g, int x, int y, const String& text, int color,
                                int back) {
  // The balloon hangs from x + 2; where the view has no room there it moves, its tail still
  // pointing at the facility.
  const int w = SubFormText::Get_strLen(g, text, FONT) + 14;
  const int height = back == FUKIDASHI_BACK_YELLOW ? 22 : 20;
  const int middle = x + 2;
  // The plate rises PLATE_RISE above y: the room is asked for all of it, so that a window over
  // its top rows leaves it out rather than cut.
  const BalloonRoom::Placed room = BalloonRoom::Place(
      {middle - w / 2, y - PLATE_RISE, middle - w / 2 + w, y - PLATE_RISE + height}, 0);
  if (room.hidden) return;
  const BalloonRoom::Box& placed = room.box;
  // How far the facility's point lies from the plate's centre. With x = 100 and w = 60 the point
  // is 102 and the plate asks for left 72; left there, this is 0. Moved to left 80, the centre is
  // 110 and this is -8, so the tail goes 8 pixels left of centre.
  const int speakerX = middle - (placed.left + w / 2);
  Host(balloon_(), [text, color, back, speakerX](Graphics& gg, float ty, const RectangleF& left,
                                                 const RectangleF& right) {
    main::AppData& hub = Hub();
    // Must repeat the sum used outside; with another width the plate would not fill the room that
    // was asked for.
    const int w = SubFormText::Get_strLen(gg, text, FONT) + 14;
    const int cx = static_cast<int>((left.left + right.right) / 2);
    const int top = static_cast<int>(ty) - 22;
    const int lx = cx - w / 2;
    // Adding speakerX gets back to the facility's point even when the plate was moved; the 3
    // centres a tail 7 pixels wide on it.
    const auto tailX = [&](int tailWidth) {
      return BalloonRoom::TailX({lx, top, lx + w, top + 17}, cx + speakerX - 3, tailWidth);
    };
    switch (back) {
      case FUKIDASHI_BACK_RED: {
        const auto& pack = *hub.resWrestlingCom_;
        // After the target size come three source pieces, left end, middle and right end: 5
        // columns from 0, 67 from 5 and 5 from 72. The ends keep their shape while the middle
        // takes up the width.
        hub.Draw_extendImg_yoko(gg, pack.img[IMG_BACK_RED], lx, top, w, 17, 0, 0, 5, 17, 5, 0, 67,
                                17, 72, 0, 5, 17, false);
        const Ptr<Image> tail = pack.img[IMG_TAIL_RED];
        // The tail starts at row 15 of a plate 17 rows high and is drawn after it, so the two
        // overlap and show no seam.
        gg.DrawImage(tail, tailX(tail ? tail->GetWidth() : 7), top + 15);
        break;
      }
      case FUKIDASHI_BACK_YELLOW: {
        const auto& pack = *hub.resWrestlingCom_;
        // The picture also holds the tail, 7 columns from 31, so the middle piece takes just 26
        // columns from 6 instead of running on to the right end at 64. The tail is then laid over
        // the plate at full height.
        hub.Draw_extendImg_yoko(gg, pack.img[IMG_BACK_YELLOW], lx, top, w, 22, 0, 0, 6, 22, 6, 0,
                                26, 22, 64, 0, 6, 22, false);
        gg.DrawImage(pack.img[IMG_BACK_YELLOW], tailX(7), top, 31, 0, 7, 22);
        break;
      }
      default: {
        const auto& pack = *hub.resZorvikCom_;
        hub.Draw_extendImg_yoko(gg, pack.img[IMG_BACK_WHITE], lx, top, w, 17, 0, 0, 8, 18, 8, 0, 36,
                                18, 44, 0, 8, 18, true);
        const Ptr<Image> tail = pack.img[IMG_TAIL_WHITE];
        gg.DrawImage(tail, tailX(tail ? tail->GetWidth() : 7), top + 15);
        break;
      }
    }
    SubFormText::DrawString_colorAndFontSize(gg, text, cx, static_cast<int>(ty) - 18, color, FONT,
                                             Graphics::ANCHOR_CENTER);
  });
  // PLATE_RISE + 20 is the 22 that the renderer takes off `ty` again to find the plate's top;
  // change one and the other must follow.
  balloon_().Draw(g, static_cast<float>(placed.left + w / 2 + 1),
                  static_cast<float>(placed.top + PLATE_RISE + 20));
}

// The first matching effect wins, so a facility that recovers shows that even if its type would
// match a later case. A row with no match draws nothing. `tenantDataId` is used as an index as it
// stands, so it must be a valid row.
void Tenant::Draw_fukidasi_cpos_environment(Graphics& g, int x, int y, int tenantDataId) {
  const Ptr<TenantData> row = Hub().tenantData_[tenantDataId];
  String text;
  int icon = -1;
  int research = -1;
  if (row->recoverRate_ >= 1) {
    text = "回復率UP";
    icon = ICON_RECOVER;
  } else if (row->wType2_ == TenantData::WTYPE2_SALE) {
    text = "購入量UP";
    icon = ICON_SALE;
  } else if (row->wType2_ == TenantData::WTYPE2_ENTERTAINMENT) {
    text = "ﾎﾟｲﾝﾄ獲得UP";
    // The icon stays at -1 here, and the renderer takes that as the sign to draw the research
    // point icon instead.
    research = row->getResearchPointId_;
  } else if (row->wType2_ == TenantData::WTYPE2_TRAINING) {
    text = "練習効果UP";
    icon = ICON_TRAINING;
  } else {
    return;
  }
  // Translated before measuring, because the plate must fit the words that are really shown.
  text = Language::LT(text);
  const int w = SubFormText::Get_strLen(g, text, FONT) + 28;
  const int middle = x + 2;
  // Its plate stands from y + 3 to y + 25; the room is asked for all of it.
  const BalloonRoom::Placed room =
      BalloonRoom::Place({middle - w / 2, y + 3, middle - w / 2 + w, y + 25}, 0);
  if (room.hidden) return;
  const BalloonRoom::Box& placed = room.box;
  const int speakerX = middle - (placed.left + w / 2);
  Host(balloon_(), [text, icon, research, speakerX](Graphics& gg, float ty, const RectangleF& left,
                                                    const RectangleF& right) {
    main::AppData& hub = Hub();
    const auto& pack = *hub.resWrestlingCom_;
    // Here the width is the text alone; the 28 for icon and margins is added where the plate is
    // drawn, giving the same total as outside.
    const int w = SubFormText::Get_strLen(gg, text, FONT);
    const int cx = static_cast<int>((left.left + right.right) / 2);
    const int top = static_cast<int>(ty) - 22;
    const int lx = cx - (w + 28) / 2;
    hub.Draw_extendImg_yoko(gg, pack.img[IMG_BACK_ENVIRONMENT], lx, top, w + 28, 22, 0, 0, 5, 22, 5,
                            0, 27, 22, 65, 0, 5, 22, true);
    gg.DrawImage(pack.img[IMG_BACK_ENVIRONMENT],
                 BalloonRoom::TailX({lx, top, lx + w + 28, top + 22}, cx + speakerX - 3, 5), top,
                 32, 0, 5, 22);
    // Half the width of the contents, 18 pixels for the icon plus the text. For a text 50 wide the
    // plate is 78, the icon starts at cx - 34 and the text runs from cx - 16 to cx + 34, leaving 5
    // pixels at each end.
    const int s = (w + 18) / 2;
    if (icon >= 0) {
      DrawSlot(gg, pack, cx - s, top + 1, SEB_ICONS, icon);
    } else {
      UserData::Draw_researchPointIcon(gg, cx - s, top + 1, research);
    }
    SubFormText::DrawString_colorAndFontSize(gg, text, cx + s, top + 4, Color(32, 43, 255), FONT,
                                             Graphics::ANCHOR_RIGHT);
  });
  // The room was asked for from y + 3, the plate's real top, so no PLATE_RISE is added: 22 alone
  // matches what the renderer takes off `ty`.
  balloon_().Draw(g, static_cast<float>(placed.left + w / 2 + 1),
                  static_cast<float>(placed.top + 22));
}

// Shrinks the name first and widens the plate only for what still does not fit. The size never
// goes below PLATE_NAME_SMALLEST.
Tenant::PlateFit Tenant::Fit_parameterPlate(Graphics& g, const String& name) {
  PlateFit fit;
  fit.size = std::max(
      SubFormText::Get_strFitLen_fontSize(g, name, FONT, PLATE_NAME_ROOM, PLATE_NAME_SMALLEST),
      PLATE_NAME_SMALLEST);
  // The name stands centred a pixel right of the plate's tail, the icon's picture (a pixel of
  // air at its right side) ending 11 pixels left of that and the arrow beginning 9 pixels right
  // of it: a name that leaves no pixel of air before the arrow widens the plate on the side it
  // lacks room, and the icon or the arrow moves out with that end.
  const int half = (SubFormText::Get_strLen(g, name, fit.size) + 1) / 2;
  // The half width is rounded up. A name 30 wide has half 15 and grows the plate by 4 on the left
  // and 7 on the right; one 15 wide has half 8 and grows it by nothing.
  fit.growLeft = std::max(half - 11, 0);
  fit.growRight = std::max(half - 8, 0);
  return fit;
}

// Widens a picture that can only be drawn whole: it is drawn several times at shifted places, each
// time clipped to the columns wanted. `drawAt` may therefore run many times and must draw the same
// picture each time.
void Tenant::Draw_parameterPlate(Graphics& g, int x, int y, int growLeft, int growRight,
                                 const std::function<void(int, int)>& drawAt) {
  if (growLeft <= 0 && growRight <= 0) {
    drawAt(x, y);
    return;
  }
  // The picture's columns: its rounded ends, the plain middle that is drawn again as often as
  // the plate grows, and the part that holds the tail.
  constexpr int ORIGIN_X = 29, WIDTH = 52, END = 12, TAIL_LEFT = 12, TAIL_RIGHT = 40;
  constexpr int PLAIN_LEFT = 12, PLAIN = 12;
  const int left = x - ORIGIN_X;
  const float top = static_cast<float>(y - 30), height = 40;
  // `pictureLeft` is where the picture's left edge falls on the screen, while `from` and `to`
  // bound the screen columns that show, `to` excluded. An empty range returns before the clip is
  // set, so each ClipRect keeps its PopClip.
  const auto piece = [&](int pictureLeft, int from, int to) {
    if (to <= from) return;
    g.ClipRect(static_cast<float>(from), top, static_cast<float>(to - from), height, true);
    drawAt(pictureLeft + ORIGIN_X, y);
    g.PopClip();
  };
  piece(left - growLeft, left - growLeft, left - growLeft + END);
  // Fills the gap with the plain strip, the last one cut short. With left = 100 and growLeft = 20
  // the end covers 80 to 92, then strips cover 92 to 104 and 104 to 112, where the tail part
  // begins.
  for (int at = left - growLeft + END; at < left + TAIL_LEFT; at += PLAIN) {
    piece(at - PLAIN_LEFT, at, std::min(at + PLAIN, left + TAIL_LEFT));
  }
  // The tail part stays where it was, so the plate goes on pointing at the same spot however
  // unevenly it grows.
  piece(left, left + TAIL_LEFT, left + TAIL_RIGHT);
  // The right side is filled from the same plain strip, taken from left of the tail.
  for (int at = left + TAIL_RIGHT; at < left + TAIL_RIGHT + growRight; at += PLAIN) {
    piece(at - PLAIN_LEFT, at, std::min(at + PLAIN, left + TAIL_RIGHT + growRight));
  }
  piece(left + growRight, left + growRight + TAIL_RIGHT, left + growRight + WIDTH);
}

void Tenant::Draw_tenantFukidashiEffect(Graphics& g, int x, int y, int kind, int count) {
  int rowIndex = 0;
  int rest = count;
  // These times are durations, unlike those of the opening fanfare, so each one passed is
  // subtracted. With durations 3 and 4, a count of 5 leaves 2 in the second row. The last row is
  // held for any later count.
  while (rowIndex < std::ssize(TENANTFUKIDASHI_EFFDATA) - 1 &&
         rest >= TENANTFUKIDASHI_EFFDATA[rowIndex][TENANTFUKIDASHI_INDEX_TIME]) {
    rest -= TENANTFUKIDASHI_EFFDATA[rowIndex][TENANTFUKIDASHI_INDEX_TIME];
    rowIndex++;
  }
  const FixedArray<int, 6> row = TENANTFUKIDASHI_EFFDATA[rowIndex];
  // Needs the three rising kinds to be numbered in one run, price first and charm last.
  const bool rising = kind >= TF_TYPE_UP_PRICE && kind <= TF_TYPE_UP_CHARM;
  // Folds the rising and falling kinds onto the same three parameters: kinds 1 to 3 give 0 to 2,
  // and 4 starts again at 0.
  const int param = Mod(kind - 1, 3);
  Host(balloon_eff_(), [row, rising, param](Graphics& gg, float /*ty*/, const RectangleF& left,
                                            const RectangleF& /*right*/) {
    const auto& pack = *Hub().resZorvikCom_;
    const int l = static_cast<int>(left.left);
    // The row's vertical shift goes into `a`, from which plate, icon, name, arrow and shines are
    // all placed, so they move as one.
    const int a = static_cast<int>(left.top) + row[TENANTFUKIDASHI_INDEX_BACKOY];
    const String name = Language::LT(TenantData::TENANTPARAM_NAME[param]);
    const PlateFit fit = Fit_parameterPlate(gg, name);
    const int slot = rising ? SEB_EFF_BACK_UP : SEB_EFF_BACK_DOWN;
    const int frame = row[TENANTFUKIDASHI_INDEX_BACKSEBF];
    Draw_parameterPlate(gg, l, a + 10, fit.growLeft, fit.growRight,
                        [&](int x, int y) { DrawSlot(gg, pack, x, y, slot, frame); });
    // At -1 the plate is shown bare, without icon, name or arrow.
    if (row[TENANTFUKIDASHI_INDEX_DRAWPARAM] != -1) {
      TenantData::draw_icon_param(gg, l - 26 - fit.growLeft, a - 11, param);
      SubFormText::DrawString_colorAndFittedSize(gg, name, l + 1, a - 7, main::AppData::COLOR_BLACK,
                                                 FONT, fit.size, Graphics::ANCHOR_CENTER);
      DrawSlot(gg, pack, l + 10 + fit.growRight, a - 10,
               rising ? SEB_EFF_ARROW_UP : SEB_EFF_ARROW_DOWN,
               row[TENANTFUKIDASHI_INDEX_ARROWSEBF]);
    }
    if (rising && row[TENANTFUKIDASHI_INDEX_SHINEPATTERN] != -1) {
      const Array<FixedArray<int, 3>>& shine =
          TENANTFUKIDASHI_SHINEPATTERN()[row[TENANTFUKIDASHI_INDEX_SHINEPATTERN]];
      for (int i = 0; i < shine.Length(); i++) {
        // A shine keeps its distance from its own end of the plate: with growLeft 4, the one at
        // -36 moves to -40, while the one at 26 follows growRight.
        const int out = shine[i][0] < 0 ? -fit.growLeft : fit.growRight;
        DrawSlot(gg, pack, l + shine[i][0] + out, a + 12 + shine[i][1], SEB_EFF_SHINE, shine[i][2]);
      }
    }
  });
  balloon_eff_().Draw(g, static_cast<float>(x), static_cast<float>(y));
}

void Tenant::Draw_tenantFukidashiEffect_conner(Graphics& g, int x, int y, int count) {
  Host(balloon_eff_(), [count](Graphics& gg, float /*ty*/, const RectangleF& left,
                               const RectangleF& /*right*/) {
    // For the first counts the balloon is hosted but draws nothing.
    if (count < CORNER_STR_WAIT) return;
    const String text = Language::LT("特別コーナー");
    const int size = SubFormText::Get_strFitLen_fontSize(gg, text, FONT, 60, 7);
    // A text shrunk to fit 60 pixels is lowered by half the size it lost, so its middle stays
    // level: size 8 is drawn one pixel lower than size 10.
    SubFormText::DrawString2_shadow(
        gg, text, static_cast<int>(left.left), static_cast<int>(left.top) - 21 + (FONT - size) / 2,
        main::AppData::COLOR_WHITE, Color(215, 74, 0), size, Graphics::ANCHOR_CENTER);
  });
  balloon_eff_().Draw(g, static_cast<float>(x), static_cast<float>(y));
}

// Has two forms by use state: the meter with its pips while the facility is in use, or the present
// box alone. Both set the heights of box and number, which the shared end then draws. A row
// without bonus items shows neither.
void Tenant::Draw_tenantUse_meter(Graphics& g, int x, int y) {
  const Ptr<TenantData> row = Get_tenantData();
  if (!row->meterMaxBonus_itemDataId_ || row->meterMaxBonus_itemDataId_.Length() == 0) return;
  main::AppData& hub = Hub();
  const auto& pack = *hub.resWrestlingCom_;
  const int effect = paramI_[PARAMI_GETBONUS_EFF_STATE];
  int boxY = 0;
  int numY = 0;
  if (paramI_[PARAMI_TENANTUSE_STATE] == TENANTUSE_CHARATENANT_IDX_5_METER) {
    if (tenantUserList_.IsEmpty()) return;
    DrawSlot(g, pack, x, y + 13, SEB_METER, 0);
    const int lit = Get_tenantUse_meterNum(paramI_[PARAMI_TENANTUSE_METER_VALUE]);
    const int pip = row->getResearchPointId_ == 1 ? 1 : 2;
    // Pips stand 4 pixels apart from x - 21, drawn over the empty meter laid down first.
    for (int i = 0; i < lit; i++) DrawSlot(g, pack, x - 21 + 4 * i, y + 16, SEB_METER, pip);
    boxY = y + 2;
    numY = y + 3;
  } else {
    // The table's last entry serves as the length of the cycle, so the count can run on and the
    // animation repeats.
    const int v = Mod(paramI_[PARAMI_TENANTUSE_GETBONUS_CNT],
                      TENANTUSE_BONUSITEM_ANIME[std::ssize(TENANTUSE_BONUSITEM_ANIME) - 1]);
    int hop = 0;
    if (effect == GETBONUS_EFFSTATE_NONE) {
      // Two hops per cycle, over steps 0 to 7 and 14 to 21, with the box at rest in between.
      // Subtracting 14 starts the second on the same curve, and the minus sign turns its height
      // into a move up the screen.
      if (v >= 0 && v <= 7) hop = -ToInt(GameUtil::GetParabolaValue(4, 8, v, true));
      if (v >= 14 && v <= 21) hop = -ToInt(GameUtil::GetParabolaValue(4, 8, v - 14, true));
    }
    boxY = y + 10 + hop;
    numY = y + 11 + hop;
  }
  const int waiting = paramI_[PARAMI_TENANTUSE_GETBONUS_HAVENUM];
  // While the bonus effect runs the box is drawn in its other frame, even when none is waiting.
  const bool flying = effect == GETBONUS_EFFSTATE_EFFECT || effect == GETBONUS_EFFSTATE_WAIT;
  if (waiting >= 1 || flying) DrawSlot(g, pack, x, boxY, SEB_PRESENT_BOX, flying ? 1 : 0);
  // The number appears from two boxes on, and not during an effect; a single box needs no count.
  if (waiting >= 2 && effect == GETBONUS_EFFSTATE_NONE) {
    hub.Draw_multiValue2(g, x + 21, numY, waiting, NUMBER_SET, SIGN_TIMES, 0,
                         Graphics::ANCHOR_RIGHT, 0);
  }
}

}  // namespace quilmar::game
