// The facility shop (type 91): facility kinds sold for satisfaction points. Buying a kind makes it
// buildable from the building window and takes it off sale; nothing is placed.
#include "Rows.h"
#include "framework/app/surface/TouchOption.h"
#include "game/data/town/TenantData.h"
#include "game/state/Offers.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/notices/GetObj.h"

namespace quilmar::form {

using data::TenantData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int ROWS = 4;
constexpr int ROW_H = 33;
// The rows stand far enough into the list's box to leave the hand room clear of the box's grey
// border, inside the wooden frame; the picture cell gives up what they lose, and the name plate
// keeps its place.
constexpr int ROW_X = 39, ROW_W = 171, CELL_W = 59;
constexpr int NUMBER_OK = 2, NUMBER_SHORT = 6;
constexpr int RECORD_SHOP = 3;
// How far the facility's picture is raised in its cell, so that its base and most of its height
// show in the low shop cell.
constexpr int PICTURE_AY = -6;
// The heading over the prices, below the window's awning.
constexpr int HEADING_Y = 51;
// The points held, at the heading's left, in the top bar's number style for them.
constexpr int HELD_X = 24, NUMBER_HELD = 3;

struct TenantShopState {
  Vector<Ptr<TenantData>> kinds;
};

void MarkSeen(const Vector<Ptr<TenantData>>& kinds) {
  for (int i = 0; i < kinds.Size(); i++) kinds[i]->On_gameFlag(TenantData::GAMEFLAG_IS_SHOPSEE);
}

void Init_type_shop_tenant(SubForm& f) {
  TenantShopState& s = f.Local<TenantShopState>();
  s.kinds = Vector<Ptr<TenantData>>();
  game::Offers::Create_shopTenantList(s.kinds);
  if (s.kinds.IsEmpty()) {
    SubForm::apdat_->ExecEvent(rows::EVENT_NOTHING_TO_BUY, nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
    return;
  }
  f.select_ = 0;
  f.scrollValue_ = 0;
  f.page_ = 0;
}

void Buy(SubForm& f, TenantShopState& s, const Ptr<TenantData>& kind) {
  UserData& state = *SubForm::udat_;
  // A shortage has run its event inside the check; a success has taken the price.
  if (!state.CheckPay_costType_value(kind->Get_buyCostType(), kind->Get_buyCost(), true, true,
                                     RECORD_SHOP)) {
    return;
  }
  const Array<int> prize{GetObjEvent::ANIME_GETOBJEVENT_PRIZETYPE_TENANTBUY, kind->id_, 0, 0, 0, 0};
  SubForm::apdat_->Push(
      GetObjEvent::Make_getObj_event(GetObjEvent::ANIME_GETOBJEVENT_TYPE_PRESENT_NOTCHARA, prize));
  state.Count_testLogParam(UserData::TESTLOG_59_SHOP_TENANT_NUM, 1);
  MarkSeen(s.kinds);
  f.page_ = 1;
}

void Update_type_shop_tenant(SubForm& f) {
  TenantShopState& s = f.Local<TenantShopState>();
  if (f.page_ == 1) {
    // The purchase of the last frame has taken its kind off sale.
    Init_type_shop_tenant(f);
    return;
  }
  const int n = s.kinds.Size();
  if (StepUpDown(f, f.select_, n)) {
    if (f.select_ < f.scrollValue_) f.scrollValue_ = f.select_;
    if (f.select_ >= f.scrollValue_ + ROWS) f.scrollValue_ = f.select_ - (ROWS - 1);
  }
  if (SelectPulse(f)) {
    if (n > 0) Buy(f, s, s.kinds[std::clamp(f.select_, 0, n - 1)]);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    MarkSeen(s.kinds);
    f.Pop();
  } else if (SoftKey(AppData::SOFT_INFO) && n > 0) {
    SubForm::apdat_->Push(FacilityInfo::Open(s.kinds[std::clamp(f.select_, 0, n - 1)]));
  }
}

void Draw_type_shop_tenant(SubForm& f, Graphics& g) {
  TenantShopState& s = f.Local<TenantShopState>();
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  hub.Draw_window_wrestling_shop(g, 232, 223, f.LT("設備を買う"));
  hub.Draw_box(g, 18, 60, 196, 160);

  // The heading over the prices: the points' icon and the word, centred together on x 186.
  const String price = f.LT("価格");
  const int headW = 16 + std::min(SubForm::Get_strLen(g, price, 10), 42);
  const int headX = 186 - headW / 2;
  UserData::Draw_researchPointIcon(g, headX, HEADING_Y - 4, UserData::RESEARCHP_SATISFY);
  Text(g, price, headX + 16, HEADING_Y, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_LEFT,
       42);
  // What the promotion holds of the points, on the heading's left: in an upright window the
  // window covers the top bar's count of them.
  const String held = f.LT("所持");
  const int heldW = std::min(SubForm::Get_strLen(g, held, 10), 40);
  Text(g, held, HELD_X, HEADING_Y, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_LEFT, 40);
  UserData::Draw_researchPointIcon(g, HELD_X + heldW + 2, HEADING_Y - 4,
                                   UserData::RESEARCHP_SATISFY);
  hub.DrawNumImage2(g, NUMBER_HELD, state.Get_researchPoint(UserData::RESEARCHP_SATISFY),
                    HELD_X + heldW + 18, HEADING_Y - 2, 0, AppData::NUM_ANCHOR_LEFT);

  const int n = s.kinds.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  for (int k = 0; k < ROWS && f.scrollValue_ + k < n; k++) {
    const int index = f.scrollValue_ + k;
    const TenantData& kind = *s.kinds[index];
    const int y = 65 + ROW_H * k;
    const bool selected = index == f.select_;
    if (selected) {
      g.SetColor(AppData::COLOR_SELECTRECT);
      g.FillRect(ROW_X, y, ROW_W, 30);
    }
    // A long list scrolls under the finger; a short one is a plain list. The first touch on a row
    // marks it, and only a touch on the marked row buys.
    f.AddScrollListTouch(g, ROW_X, y, ROW_W, 30, 60, 160, index, 0, 0x20000, n >= 5 ? 11 : 10,
                         pivra::morla::surface::TouchOption::Create(
                             pivra::morla::surface::TouchOption::FLAG_MARKER));
    g.SetColor(Rgb(153, 181, 215));
    g.DrawRect(ROW_X, y, ROW_W - 1, 29);
    f.Draw_type_build_element_newVer_yoko(g, ROW_X + 2, y + 2, CELL_W, 26, kind.id_, f.frame_,
                                          selected ? 1 : 0, PICTURE_AY);
    if (kind.Is_new()) SubForm::Draw_newMark(g, ROW_X - 1, y - 2, f.frame2_, Graphics::ANCHOR_LEFT);
    g.SetColor(Rgb(222, 222, 222));
    g.FillRect(98, y + 2, 110, 14);
    Text(g, kind.Get_name(), 153, y + 4, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 104);
    const bool payable = state.CheckPay_costType_value(kind.Get_buyCostType(), kind.Get_buyCost(),
                                                       false, false, RECORD_SHOP);
    hub.DrawNumImage2(g, payable ? NUMBER_OK : NUMBER_SHORT, kind.Get_buyCost(), 207, y + 18, 0,
                      AppData::NUM_ANCHOR_RIGHT);
    if (selected) SubForm::Draw_cursor(g, ROW_X - 8, y + 16, f.frame2_);
  }
  hub.DrawVerticalScroll2(g, 218, 60, 4, 140, f.scrollValue_, std::max(n - ROWS, 0), ROWS);

  g.SetColor(Rgb(222, 222, 222));
  g.FillRect(19, 198, 194, 2);
  if (n > 0) {
    Text(g, s.kinds[std::clamp(f.select_, 0, n - 1)]->Get_explainStr(), 120, 203,
         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER, 182);
  }
}

}  // namespace

namespace subform {

extern const ScreenOps kShopTenant{Init_type_shop_tenant, Draw_type_shop_tenant,
                                   Update_type_shop_tenant};

}  // namespace subform
}  // namespace quilmar::form
