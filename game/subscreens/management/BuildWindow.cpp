// The building window (type 18): what can be built, in three tabs of picture cells with their
// cost, and the removal and relocation tools. A choice hands over to the town screen's build mode.
#include "game/subscreens/management/BuildWindow.h"

#include <algorithm>

#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/Keys.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "game/subscreens/management/FacilityPicture.h"
#include "game/subscreens/talk/Talk.h"
#include "game/town/Camera.h"
#include "slots/common.h"
#include "slots/wrestling_com.h"
#include "slots/zorvik_com.h"

namespace quilmar::form {

using data::TenantData;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int BUILD_YOKO_CATEGORY_MAX = 3;
constexpr FixedArray<const char*, BUILD_YOKO_CATEGORY_MAX> BUILD_YOKO_CATEGORY_NAME{"設備", "選手",
                                                                                    "特殊"};
// The tabs' icons, of the facility icons: other (a house), training, plants.
constexpr FixedArray<int, BUILD_YOKO_CATEGORY_MAX> CATEGORY_ICON{7, 0, 4};
constexpr int ARROW_RIGHT = 1, ARROW_LEFT = 3;
constexpr int COLUMNS = 3;
constexpr int ROWS_SHOWN = 2;
constexpr int MIN_CELLS = 6;
constexpr int EMPTY = -1;
// The choice of a position outside the tab.
constexpr int OUTSIDE = -99;
// The cell's border is one pixel; its status icons keep one more from it.
constexpr int STATUS_INSET = 2;
constexpr int WORKI_BUILD_OLD_SELECT = 0;
constexpr int WORKI_BUILD_OLD_PAGE = 1;
constexpr int INPUT_WAIT = 3;
constexpr int TOOL_COST = 50;
constexpr int COSTTYPE_MONEY = 2;
constexpr int RECORD_BUILD = 3;
// Game event flag: the placing hint was shown.
constexpr int EVENTFLG_BUILD_HINT = 4;
constexpr int CHANGEFORM_TO_TOWN = 7;
constexpr int WINDOW_W = 240, WINDOW_H = 203, WINDOW_IMG = 21;
constexpr int CELL_W = 62, CELL_H = 55, CELL_PITCH_X = 66, CELL_PITCH_Y = 59;
// A cell's price strip at its foot, and the room a picture drawn smaller keeps from the cell's
// border.
constexpr int PRICE_STRIP_H = 12, PICTURE_MARGIN = 2;
// The grid's cells are as wide as the facilities' pictures and a pixel.
constexpr int GRID_LEFT = -95;
// The tabs keep their own steps.
constexpr int TAB_LEFT = -109, TAB_PITCH = 71;
constexpr int TAB_W = 66;
// Inside a tab: the chosen tab's arrows (10 wide, centred on their point) stand whole on its face
// at its two ends, inside its one-pixel edge, for the tabs stand only 5 apart; the category icon
// (16 wide) two pixels clear of the left arrow's disc, the name centred in the room between the
// icon and the right arrow, two pixels clear of each, and fitted to it: at a pixel, the outlines
// met in the window's larger sizes.
constexpr int TAB_ARROW_IN = 6, TAB_ARROW_HALF = 5, TAB_ICON_X = 13, TAB_ICON_W = 16;
constexpr int TAB_NAME_LEFT = TAB_ICON_X + TAB_ICON_W + 2;
constexpr int TAB_NAME_RIGHT = TAB_W - TAB_ARROW_IN - TAB_ARROW_HALF - 2;
constexpr int TAB_NAME_X = (TAB_NAME_LEFT + TAB_NAME_RIGHT) / 2;
constexpr int TAB_NAME_W = TAB_NAME_RIGHT - TAB_NAME_LEFT;
// A tab's new mark hangs from its top right corner, above the right arrow rather than on it.
constexpr int TAB_NEW_MARK_X = TAB_W - 8, TAB_NEW_MARK_Y = -5;
constexpr int SHOP_TYPE = 91;
constexpr int NUMBER_AFFORDABLE = 2, NUMBER_SHORT = 6, NUMBER_COUNT = 3;

int Color(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

void DrawZorvik(Graphics& g, int x, int y, int slot, int frame) {
  const auto& pack = *SubForm::apdat_->resZorvikCom_;
  SubForm::apdat_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), pack.seb[slot],
                           pack.img[slot], frame);
}

Vector<int>& Tab(SubForm& f, int page) { return f.buildList_[page]; }

// The entry at a position of a tab, or OUTSIDE.
int EntryAt(SubForm& f, int page, int select) {
  if (!f.buildList_ || page < 0 || page >= f.buildList_.Length()) return OUTSIDE;
  const Vector<int>& tab = Tab(f, page);
  return select >= 0 && select < tab.Size() ? tab[select] : OUTSIDE;
}

Ptr<TenantData> Kind(int id) { return SubForm::apdat_->tenantData_[id]; }

// The banner over a room's cell that tells a wrestler wants a room of his own, the rows it takes
// from the cell's top.
constexpr int BANNER_H = 12;
bool HasBanner(int id) {
  return id >= 0 && !Kind(id)->Is_new() && Kind(id)->IsSpProc(TenantData::SPPROCTYPE_MYROOM) &&
         data::CharacterData::Is_existNoneMyRoom();
}

void SortByDrawOrder(Vector<int>& tab) {
  const int n = tab.Size();
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (Kind(tab[j])->drawOrder_ < Kind(tab[i])->drawOrder_) {
        const int swap = tab[i];
        tab.SetElementAt(tab[j], i);
        tab.SetElementAt(swap, j);
      }
    }
  }
}

void Init_type_build_yoko2(SubForm& f) {
  f.buildList_ = Array<Vector<int>>(BUILD_YOKO_CATEGORY_MAX);
  for (int k = 0; k < BUILD_YOKO_CATEGORY_MAX; k++) f.buildList_[k] = Vector<int>();
  const auto& kinds = SubForm::apdat_->tenantData_;
  for (int id = 0; kinds && id < kinds.Length(); id++) {
    const Ptr<TenantData> kind = kinds[id];
    const bool known =
        kind->state_ != TenantData::STATE_UNFINDED || cfg::MyConfig::DEBUG_CHECK_BUILD_POS;
    if (!known || !kind->Check(TenantData::FLAG_BUILDABLE) || kind->category_ < 0 ||
        kind->category_ >= BUILD_YOKO_CATEGORY_MAX) {
      continue;
    }
    kind->value1_ = kind->Get_buildNum();
    Tab(f, kind->category_).Add(id);
  }
  for (int k = 0; k < BUILD_YOKO_CATEGORY_MAX; k++) SortByDrawOrder(Tab(f, k));
  // The tools stand behind the first kind; a tab without kinds starts with them.
  Vector<int>& first = Tab(f, 0);
  const int at = std::min(1, first.Size());
  first.InsertElementAt(TenantData::DESTRUCT_TENANTID, at);
  first.InsertElementAt(TenantData::TENANTMOVE_TENANTID, at + 1);
  for (int k = 0; k < BUILD_YOKO_CATEGORY_MAX; k++) {
    Vector<int>& tab = Tab(f, k);
    if (tab.IsEmpty()) tab.Add(EMPTY);
    while (tab.Size() % COLUMNS != 0) tab.Add(EMPTY);
    while (tab.Size() < MIN_CELLS) tab.Add(EMPTY);
  }
  BuildWindow::UpdateSoftKeyBuildWIndow(f, EntryAt(f, f.page_, f.select_));
  f.workI_ = Array<int>{0, f.page_};
}

void ChangeTab(SubForm& f, int page, int select) {
  f.page_ = Mod(page, BUILD_YOKO_CATEGORY_MAX);
  f.select_ = select;
  f.scrollValue_ = 0;
}

void MoveByKeys(SubForm& f) {
  auto& canvas = *f.canvas_;
  const int n = Tab(f, f.page_).Size();
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) {
    f.select_ -= COLUMNS;
    if (f.select_ < 0) f.select_ += n;
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.select_ += COLUMNS;
    if (f.select_ > n - 1) f.select_ -= n;
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    if (f.select_ % COLUMNS == 0) {
      ChangeTab(f, f.page_ + BUILD_YOKO_CATEGORY_MAX - 1, COLUMNS - 1);
    } else {
      f.select_ -= 1;
    }
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    if (f.select_ % COLUMNS == COLUMNS - 1) {
      ChangeTab(f, f.page_ + 1, 0);
    } else {
      f.select_ += 1;
    }
  }
  const int row = f.select_ / COLUMNS;
  if (row < f.scrollValue_) f.scrollValue_ = row;
  if (row >= f.scrollValue_ + ROWS_SHOWN) f.scrollValue_ = row - 1;
}

// The cost that placing would take; an exempt cost is never tested against the money.
int CostOf(int id, bool& exempt) {
  exempt = id == TenantData::DESTRUCT_TENANTID;
  if (id == TenantData::DESTRUCT_TENANTID || id == TenantData::TENANTMOVE_TENANTID) {
    return TOOL_COST;
  }
  return Kind(id)->Get_buildCost();
}

void EnterTownBuildMode(int mode) {
  AppData& hub = *SubForm::apdat_;
  TenantData::ChangeTBMode(mode);
  hub.frmGame_->ChangeState(GameForm::STATE_BUILD);
  FormManagerBase::GetInstance()->ChangeCurrentForm(hub.frmGame_);
  // The right label of the build state, which is the one its update listens for.
  hub.frmGame_->SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE],
                             AppData::softLabels_[AppData::SOFT_MODORU]);
}

void ChooseKind(SubForm& f, int id) {
  AppData& hub = *SubForm::apdat_;
  const Ptr<TenantData> kind = Kind(id);
  if (kind->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT) && kind->Get_haveNum() == 0) {
    hub.ExecEvent(rows::EVENT_NONE_HELD, kind->Get_name(true), nullptr, -1, -1, -1, -1);
    return;
  }
  kind->new_ = false;
  const bool road = kind->type_ == TenantData::TYPE_ROAD;
  const int mode = road || kind->type_ == TenantData::TYPE_RIVER ? TenantData::TBMODE_B_ROAD1
                                                                 : TenantData::TBMODE_B_TENANT;
  game::UserData& state = *SubForm::udat_;
  if (!road && !state.Check_eventFlg(EVENTFLG_BUILD_HINT)) {
    state.On_eventFlg(EVENTFLG_BUILD_HINT);
    // Short enough for the three lines of a talk page.
    const Ref<SubForm> hint = Talk::MakeTalkForm2(
        f.LT("画面をスクロールして、<br>建てる場所を選びます。<br>建物はドラッグで動かせます。"),
        nullptr, 0, 0, 0);
    if (hint) f.Push(hint);
  }
  TenantData::ChangeTBMode(mode);
  TenantData::tenantBuildId = id;
  TenantData::tenantBuildRotate = kind->Get_defaultDispDirect();
  hub.frmGame_->ChangeState(GameForm::STATE_BUILD);
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, CHANGEFORM_TO_TOWN));
  kind->new_ = false;
  state.SetIsExistBuildNew();
}

void Choose(SubForm& f, int id) {
  bool exempt = false;
  const int cost = CostOf(id, exempt);
  if (!exempt && cost >= 1 &&
      !SubForm::udat_->CheckPay_costType_value(COSTTYPE_MONEY, cost, false, false, RECORD_BUILD)) {
    SubForm::apdat_->ExecEvent(rows::EVENT_SHORT_OF_MONEY, nullptr, nullptr, -1, -1, -1, -1);
    return;
  }
  TenantData::tenantBuildId = -1;
  if (id == TenantData::DESTRUCT_TENANTID) {
    EnterTownBuildMode(TenantData::TBMODE_D_TENANT);
  } else if (id == TenantData::TENANTMOVE_TENANTID) {
    EnterTownBuildMode(TenantData::TBMODE_M_TENANT1);
  } else {
    const Ptr<TenantData> kind = Kind(id);
    // A stock kind with nothing held is refused by its event and the window stays.
    const bool refused =
        kind->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT) && kind->Get_haveNum() == 0;
    ChooseKind(f, id);
    if (refused) return;
  }
  const Ptr<game::Camera> camera = game::Camera::GetInstance();
  camera->Set_cursorChara(nullptr);
  camera->Set_subTenant(nullptr, "build window");
  SubForm::udat_->Set_btmBarDrawInfo(false);
}

void Update_type_build_yoko2(SubForm& f) {
  if (f.frame_ < INPUT_WAIT) return;
  const int oldPage = f.workI_[WORKI_BUILD_OLD_PAGE];
  const int before = EntryAt(f, oldPage, f.workI_[WORKI_BUILD_OLD_SELECT]);
  // A touched tab starts at its first cell and row.
  if (f.page_ != oldPage) ChangeTab(f, f.page_, 0);
  MoveByKeys(f);
  const int now = EntryAt(f, f.page_, f.select_);
  if (now != before) BuildWindow::UpdateSoftKeyBuildWIndow(f, now);
  f.workI_[WORKI_BUILD_OLD_SELECT] = f.select_;
  f.workI_[WORKI_BUILD_OLD_PAGE] = f.page_;
  AppData& hub = *SubForm::apdat_;
  if (!f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (hub.IsPushSoftLabel(AppData::SOFT_MODORU)) {
      TenantData::Remove_newMark();
      f.Pop();
    } else if (hub.IsPushSoftLabel(AppData::SOFT_INFO) && now >= 0) {
      f.Push(FacilityInfo::Open(Kind(now)));
    }
    return;
  }
  if (now == OUTSIDE || now == EMPTY) return;
  Choose(f, now);
}

// ---- Drawing ----

void DrawTabs(SubForm& f, Graphics& g, int cx, int cy) {
  // The names share the size that the longest needs, so that none shrinks alone.
  int size = 10;
  for (int k = 0; k < BUILD_YOKO_CATEGORY_MAX; k++) {
    size = std::min(size, SubForm::Get_strFitLen_fontSize(g, f.LT(BUILD_YOKO_CATEGORY_NAME[k]), 10,
                                                          TAB_NAME_W + 1, 5));
  }
  for (int k = 0; k < BUILD_YOKO_CATEGORY_MAX; k++) {
    const int x = cx + TAB_LEFT + TAB_PITCH * k;
    const int y = cy - 77;
    const bool current = k == f.page_;
    const int h = current ? 20 : 19;
    g.SetColor(Color(115, 115, 115));
    g.FillRect(x, y, TAB_W, h);
    g.SetColor(current ? AppData::COLOR_SELECTRECT : Color(222, 222, 222));
    g.FillRect(x + 1, y + 1, TAB_W - 2, h - 2);
    // The category's icon, then its name in the room that the icon leaves.
    // Both stand clear of the chosen tab's arrows, which the other tabs leave room for too.
    SubForm::apdat_->resWrestlingCom_->DrawSeb(
        g, static_cast<float>(x + TAB_ICON_X), static_cast<float>(y + 2),
        RESWRESTLINGCOM_SEB_FACILITY_ICONS, CATEGORY_ICON[k]);
    const String name = f.LT(BUILD_YOKO_CATEGORY_NAME[k]);
    SubForm::DrawString_colorAndFontSize(g, name, x + TAB_NAME_X, y + 4 + (10 - size) / 2,
                                         Color(52, 47, 47), size, Graphics::ANCHOR_CENTER);
    if (current) {
      // On the tab's own face: hanging over its edges, the right one covered the next tab's
      // border and icon.
      auto& common = *SubForm::apdat_->resCom_;
      common.DrawSeb(g, static_cast<float>(x + TAB_ARROW_IN), static_cast<float>(y + h / 2),
                     RESCOM_SEB_ARROW02, ARROW_LEFT);
      common.DrawSeb(g, static_cast<float>(x + TAB_W - TAB_ARROW_IN), static_cast<float>(y + h / 2),
                     RESCOM_SEB_ARROW02, ARROW_RIGHT);
    }
    bool isNew = false;
    const Vector<int>& tab = Tab(f, k);
    for (int i = 0; i < tab.Size(); i++) isNew = isNew || (tab[i] >= 0 && Kind(tab[i])->Is_new());
    if (isNew) {
      SubForm::Draw_newMark(g, x + TAB_NEW_MARK_X, y + TAB_NEW_MARK_Y, f.frame2_,
                            Graphics::ANCHOR_CENTER);
    }
    GameView::AddTouch(g, GameView::ID_RECT_NOTSELECT, x, y, TAB_W, h,
                       GameView::VALUE_BUILDCATEGORY | k);
  }
}

void DrawGrid(SubForm& f, Graphics& g, int cx, int cy) {
  const Vector<int>& tab = Tab(f, f.page_);
  for (int row = 0; row < ROWS_SHOWN; row++) {
    for (int column = 0; column < COLUMNS; column++) {
      const int index = (f.scrollValue_ + row) * COLUMNS + column;
      if (index >= tab.Size()) continue;
      const int x = cx + GRID_LEFT + CELL_PITCH_X * column;
      const int y = cy - 53 + CELL_PITCH_Y * row;
      const bool chosen = index == f.select_;
      // The chosen cell's frame lies round the cell, under the new mark that hangs over the cell's
      // top edge: drawn after the cell, it ran through the mark.
      if (chosen) {
        g.SetColor(AppData::COLOR_SELECTRECT);
        g.DrawRect(x - 1, y - 1, CELL_W + 1, CELL_H + 1);
        g.DrawRect(x - 2, y - 2, CELL_W + 3, CELL_H + 3);
      }
      f.Draw_type_build_element_newVer_yoko(g, x, y, CELL_W, CELL_H, tab[index],
                                            chosen ? f.frame2_ : 0, 0, 0);
      // The cells stand four pixels apart, so the hand stands inside the chosen one, at its top
      // left corner, which the pictures standing on their ground leave clear, and under a room's
      // banner where the cell shows one: beside the cell it lay over the picture of the cell to
      // its left.
      if (chosen) {
        const int top = HasBanner(tab[index]) ? y + 1 + BANNER_H + 1 : y + 2;
        SubForm::Draw_cellCornerCursor(g, x + 1, top, f.frame2_);
      }
      GameView::AddTouch(g, GameView::ID_SLIST_3LINE, x, y, CELL_W, CELL_H,
                         GameView::VALUE_SELECT | index,
                         TouchOption::Create(TouchOption::FLAG_MARKER));
      // The glowing frame round a cell clicked once is painted after everything; a new kind's
      // mark, hanging over the cell's top edge, is painted again over it to stay whole.
      const int id = tab[index];
      if (id >= 0 && Kind(id)->Is_new() &&
          GameView::CheckMarker(GameView::ID_SLIST_3LINE, GameView::VALUE_SELECT | index)) {
        const int frame = f.frame2_;
        GameView::GetInstance()->AddDelayPaint(g, [x, y, frame](Graphics& later) {
          SubForm::Draw_newMark(later, x + CELL_W / 2, y - 4, frame, Graphics::ANCHOR_CENTER);
        });
      }
    }
  }
  // A drag of the bar by a row moves the chosen cell with it, or the view would follow the choice
  // straight back. The bar counts the rows that hold cells: a full last row is not followed by an
  // empty one, and a count one short drew the knob, scrolled down, past the bar's end.
  const int rows = (tab.Size() + COLUMNS - 1) / COLUMNS;
  SubForm::apdat_->DrawVerticalScroll_3line(g, cx + 109, cy - 58, 4, 157, f.scrollValue_, rows,
                                            ROWS_SHOWN, GameView::VALUE_SELECT);
}

void DrawFooter(SubForm& f, Graphics& g) {
  const int id = EntryAt(f, f.page_, f.select_);
  g.SetColor(Color(222, 222, 222));
  g.FillRect(6, 185, 218, 15);
  if (id == OUTSIDE || id == EMPTY) return;
  String name;
  int cost = 0;
  bool exempt = false;
  String explain;
  TenantData::Proc_setBuildInfo(id, name, cost, exempt, explain);
  int nameX = 13;
  if (id >= 0) {
    Kind(id)->Draw_icon(g, 13, 185);
    nameX = 31;
  }
  SubForm::DrawString_colorAndFontSizeLimit(g, name, nameX, 188, AppData::COLOR_BLUE, 10,
                                            Graphics::ANCHOR_LEFT, 90, 7);
  if (id >= 0) {
    SubForm::apdat_->DrawNumImage2(g, NUMBER_COUNT, Kind(id)->value1_, 218, 188, 0,
                                   AppData::NUM_ANCHOR_RIGHT);
    SubForm::DrawString_colorAndFontSize(g, f.LT("建設数"), 192, 188, AppData::COLOR_BLACK, 10,
                                         Graphics::ANCHOR_RIGHT);
  }
  SubForm::DrawString_colorAndFontSizeLimit(g, explain, 119, 203, Color(145, 145, 145), 10,
                                            Graphics::ANCHOR_CENTER, 218, 7);
}

void Draw_type_build_yoko2(SubForm& f, Graphics& g) {
  const int cx = 120;
  const int cy = 120;
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, WINDOW_W, WINDOW_H, f.LT("建設"), WINDOW_IMG, 0);
  hub.Draw_box(g, 5, 62, 220, 155);
  DrawTabs(f, g, cx, cy);
  DrawGrid(f, g, cx, cy);
  DrawFooter(f, g);
}

}  // namespace

void BuildWindow::UpdateSoftKeyBuildWIndow(SubForm& f, int tenantDataId) {
  f.SetSoftLabel(AppData::softLabels_[tenantDataId >= 0 ? AppData::SOFT_INFO : AppData::SOFT_NONE],
                 AppData::softLabels_[AppData::SOFT_MODORU]);
}

void SubForm::Draw_type_build_element_newVer_yoko(Graphics& g, int ox, int oy, int baseW, int baseH,
                                                  int tenantDataId, int updateCnt, int /*isSelect*/,
                                                  int tenantDrawAy) {
  const bool shop = type_ == SHOP_TYPE;
  g.SetColor(Color(193, 221, 255));
  if (shop) {
    g.FillRect(ox, oy, baseW, baseH);
  } else {
    g.FillRect(ox, oy, baseW, baseH - 12);
    g.SetColor(Color(153, 181, 215));
    g.DrawRect(ox, oy, baseW - 1, baseH - 1);
  }
  if (tenantDataId == EMPTY) return;
  g.ClipRect(ox + 1, oy + 1, baseW - 2, baseH - 2, true);
  if (tenantDataId >= 0) {
    const Ptr<TenantData> kind = Kind(tenantDataId);
    const Array<int>& off = kind->eventWindow_offPos_;
    int x = ox + baseW / 2 - 30 + (off && off.Length() > 0 ? off[0] : 0);
    int y = oy + tenantDrawAy + 26 + (off && off.Length() > 1 ? off[1] : 0);
    if (shop && kind->eventWindow_offPos_shop_ && kind->eventWindow_offPos_shop_.Length() > 1) {
      x += kind->eventWindow_offPos_shop_[0];
      y += kind->eventWindow_offPos_shop_[1];
    }
    // A picture larger than the cell's room is drawn smaller, whole and in the middle of it: in
    // the building window above the price strip, in the shop in the whole low cell.
    const int roomH = (shop ? baseH : baseH - PRICE_STRIP_H) - 2 * PICTURE_MARGIN;
    facility_picture::Draw(
        g, tenantDataId, kind->Get_defaultDispDirect(), updateCnt, x, y,
        {ox + 1, oy + 1, baseW - 2, baseH - 2},
        {ox + PICTURE_MARGIN, oy + PICTURE_MARGIN, baseW - 2 * PICTURE_MARGIN, roomH});
  } else {
    DrawZorvik(g, ox + baseW / 2 - 20, oy + 11, RESZORVIKCOM_SEB_BUILD_TOOLS,
               tenantDataId == TenantData::DESTRUCT_TENANTID ? 0 : 1);
  }
  g.PopClip();
  if (tenantDataId >= 0) {
    const Ptr<TenantData> kind = Kind(tenantDataId);
    if (kind->Is_new()) {
      Draw_newMark(g, ox + baseW / 2, oy - 4, frame2_, Graphics::ANCHOR_CENTER);
    } else if (HasBanner(tenantDataId)) {
      // The banner keeps the red words clear of the room's picture under them, and hangs inside
      // the cell's border, where the chosen cell's frame drawn over it leaves the words whole.
      g.SetColor(Color(255, 0, 0));
      g.FillRect(ox + baseW / 2 - 32, oy + 1, 64, BANNER_H);
      g.SetColor(Color(255, 255, 255));
      g.FillRect(ox + baseW / 2 - 31, oy + 2, 62, 10);
      DrawString_colorAndFontSizeLimit(g, LT("希望者あり!"), ox + baseW / 2, oy + 2,
                                       Color(255, 0, 0), 10, Graphics::ANCHOR_CENTER, 56, 7);
    }
  }
  if (!shop) {
    g.SetColor(Graphics::GetColorOfRGB(255, 255, 255, 127));
    g.FillRect(ox + 1, oy + baseH - 12, baseW - 2, 11);
  }
  if (tenantDataId >= 0) {
    // The status icons stand inside the cell's border, clear of the frame they belong in, and in
    // the shop's low rows no higher than the row's top.
    const int sx = ox + STATUS_INSET, sy = std::max(oy + STATUS_INSET, oy + baseH - 28);
    const Ptr<TenantData> kind = Kind(tenantDataId);
    if (kind->recoverRate_ >= 1 && !kind->IsSpProc(TenantData::SPPROCTYPE_MYROOM)) {
      TenantData::draw_icon_recover(g, sx, sy);
    } else if (!shop && kind->wType2_ == TenantData::WTYPE2_COOK) {
      kind->Draw_icon_wType2(g, sx, sy);
      DrawZorvik(g, sx + 14, sy + 2, RESZORVIKCOM_SEB_SET_MARKS,
                 kind->Is_buildOkAndCookOk() ? 0 : 1);
    } else if (!shop && (kind == TenantData::data_regi || kind == TenantData::data_shelf)) {
      kind->Draw_icon_wType2(g, sx, sy);
      DrawZorvik(g, sx + 14, sy + 2, RESZORVIKCOM_SEB_SET_MARKS,
                 kind->Is_buildOkAndSaleOk() ? 0 : 1);
    }
  }
  if (shop) return;
  AppData& hub = *apdat_;
  const int cx = ox + 1 + (baseW - 2) / 2;
  if (tenantDataId >= 0 && Kind(tenantDataId)->IsSpProc(TenantData::SPPROCTYPE_NUMTENANT)) {
    hub.DrawNumImage2(g, NUMBER_COUNT, Kind(tenantDataId)->Get_haveNum(), cx, oy + baseH - 11, 0,
                      AppData::NUM_ANCHOR_CENTER);
    return;
  }
  bool exempt = false;
  const int cost = CostOf(tenantDataId, exempt);
  const bool affordable =
      exempt || udat_->CheckPay_costType_value(COSTTYPE_MONEY, cost, false, false, RECORD_BUILD);
  hub.Draw_money2(g, cx, oy + baseH - 11, cost, affordable ? NUMBER_AFFORDABLE : NUMBER_SHORT,
                  Graphics::ANCHOR_CENTER, 0);
}

namespace subform {

extern const ScreenOps kBuildWindow{
    [](SubForm& f) { Init_type_build_yoko2(f); },
    [](SubForm& f, Graphics& g) { Draw_type_build_yoko2(f, g); },
    [](SubForm& f) { Update_type_build_yoko2(f); },
};

}  // namespace subform
}  // namespace quilmar::form
