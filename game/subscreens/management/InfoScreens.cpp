// The information menu's read-only screens: the promotion's overall figures (type 19), the income
// and expense report of the month and the year (20), the items held (21) and the placed
// facilities with a jump to one on the map (22).
#include "game/subscreens/management/InfoScreens.h"

#include "Rows.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/graphics/image/Image.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/screens/GameView.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/town/Camera.h"
#include "game/town/Tenant.h"
#include "slots/wrestling_com.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using data::TenantData;
using game::Camera;
using game::Tenant;
using game::UserData;
using main::AppData;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::TouchOption;
using surface::GameView;
using namespace manage;

// ---- Rules

int64_t InfoScreens::Get_incomeRecord(bool year, int recordId, int side) {
  const auto& records = UserData::GetInstance()->records_[0];
  const int month = AppData::GetInstance()->save_->ints[AppData::SAVEI_MONTH];
  int64_t sum = 0;
  for (int m = year ? 0 : month; m <= (year ? 11 : month); m++) sum += records[m][recordId][side];
  return sum;
}

int64_t InfoScreens::Get_incomeTotal(bool year) {
  int64_t total = 0;
  for (int c = 0; c < UserData::RECORD_ID_MAX; c++) {
    total += Get_incomeRecord(year, c, 0) - Get_incomeRecord(year, c, 1);
  }
  return total;
}

String InfoScreens::Get_tenantRowName(const Tenant& t) {
  const Ptr<CharacterData> resident = t.Get_myRoomChara();
  if (resident) return SubForm::LT("<0>の部屋").Replace("<0>", resident->Get_name(0));
  const String name = t.Get_tenantData()->Get_name();
  if (t.tenantNum_ < 2) return name;
  // The number is set apart from the name, so that "Dorm Room 2" reads as the second room of
  // the kind and not as a kind of its own.
  return SubForm::LT("<0> <1>").Replace("<0>", name).Replace("<1>", String::Of(t.tenantNum_));
}

Vector<Ref<Tenant>> InfoScreens::Create_infoTenantList() {
  Vector<Ref<Tenant>> list;
  const auto& kinds = AppData::GetInstance()->tenantData_;
  for (int i = 0; i < kinds.Length(); i++) kinds[i]->work_tenantNum = 0;
  const auto& placed = UserData::GetInstance()->tenantList_;
  for (int i = 0; i < placed.Size(); i++) {
    Ref<Tenant> t = placed[i];
    const Ptr<TenantData> kind = t ? t->Get_tenantData() : nullptr;
    if (!kind || kind->type_ != TenantData::TYPE_TENANT) continue;
    t->tenantNum_ = ++kind->work_tenantNum;
    list.Add(t);
  }
  // The building window's exchange sort, by order in lists and then number.
  const auto key = [](const Tenant& t) {
    return t.Get_tenantData()->drawOrder_ * 1000 + t.tenantNum_;
  };
  const int n = list.Size();
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (key(*list[j]) < key(*list[i])) {
        const Ref<Tenant> swap = list[i];
        list.SetElementAt(list[j], i);
        list.SetElementAt(swap, j);
      }
    }
  }
  return list;
}

namespace {

constexpr int ROWS = 6;
constexpr int NUMBER_MONEY = 3, NUMBER_MINUS = 6, NUMBER_COUNT = 2;
constexpr int ROW_LINE = Graphics::GetColorOfRGB(238, 238, 238);

// A tap anywhere presses select; any other region wins over it.
void TouchAnywhere() {
  GameView::AddTouch(GameView::ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

bool CloseKeys(SubForm& f) {
  return f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) || SoftKey(AppData::SOFT_MODORU);
}

// A whole number with thousands separators.
String Grouped(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return String((value < 0 ? "-" : "") + digits);
}

void IconSeb(Graphics& g, int seb, int frame, int x, int y) {
  SubForm::apdat_->resWrestlingCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), seb,
                                             frame);
}

// ---- Overall information (19)

constexpr int PARAMICON_CHARM = 6;
constexpr int TERMICON_WRESTLERS = 4, TERMICON_TROPHY = 5;  // the rank-up terms' marks
constexpr int SHOPICON_BAG = 0;
constexpr int FACILITYICON_RING = 8;  // the ring among the facility icons
constexpr int RANK_STAR_GAP = 2;

void Init_type_info_town2(SubForm& f) { f.value1_ = 0; }

void Update_type_info_town2(SubForm& f) {
  if (CloseKeys(f)) f.Pop();
}

void Draw_type_info_town2(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  UserData& state = *SubForm::udat_;
  hub.Draw_window_wrestling(g, 216, 179, f.LT("全体情報"), RESWRESTLINGCOM_IMG_WINDOW, 0);
  PackImage(g, hub.resWrestlingCom_, RESWRESTLINGCOM_IMG_RANK_PLATE, 120 - 48, 71 - 8);
  SubForm::DrawString_colorAndFontSize(g, state.Get_userOrganizationName(false, false), 120, 56,
                                       Rgb(255, 224, 12), 10, Graphics::ANCHOR_CENTER);
  // The rank's five stars stand a little apart on the plate, each read as one star.
  hub.Draw_star(g, 120, 70, state.Get_townRank(), 5, Graphics::ANCHOR_CENTER, 0, RANK_STAR_GAP);

  g.SetColor(Rgb(203, 202, 209));
  g.FillRect(24, 87, 191, 114);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(25, 88, 189, 112);
  g.SetColor(ROW_LINE);
  g.FillRect(115, 88, 100, 112);

  // The goods on the shelf: the development machine marks a dish it makes in the same way.
  const int goodsKinds = state.Get_goodsItemDataList().Size();
  int guests = 0;
  const auto& guestRows = CharacterData::data_guestList;
  for (int i = 0; i < guestRows.Size(); i++) {
    if (guestRows[i]->state_ == CharacterData::STATE_FINDED) guests++;
  }
  const char* labels[] = {"団体人気", "所属選手数",    "お客数",
                          "設備数",   "開発ｸﾞｯｽﾞ種類", "試合成績"};
  const int values[] = {state.Get_townPopularPoint(), state.memberPlayerDataList_.Size(), guests,
                        TenantData::Get_rankUpTerm_tenantNum(), goodsKinds};
  // The six labels share one size, the one that the longest needs.
  Vector<String> names;
  for (const char* label : labels) names.Add(f.LT(label));
  const int labelSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 68, 7);
  for (int row = 0; row < 6; row++) {
    const int y = 86 + 19 * row;
    if (row > 0) {
      g.SetColor(Rgb(203, 202, 209));
      g.FillRect(25, y, 189, 1);
    }
    switch (row) {
      case 0: hub.organizationData_[0]->Draw_icon(g, 26, y + 3, true, false); break;
      // Each figure has a mark of its own: the dumbbell and the bulb are the training and
      // satisfaction points' and the heart is HP, which these rows are not. The wrestlers and the
      // record take the rank-up terms' person and trophy, the goods the shop's bag.
      case 1:
        IconSeb(g, RESWRESTLINGCOM_SEB_RANKUP_TERM_ICONS, TERMICON_WRESTLERS, 26, y + 2);
        break;
      case 2: IconSeb(g, RESWRESTLINGCOM_SEB_PARAMETER_ICONS, PARAMICON_CHARM, 26, y + 2); break;
      case 3: IconSeb(g, RESWRESTLINGCOM_SEB_FACILITY_ICONS, FACILITYICON_RING, 26, y + 2); break;
      case 4: IconSeb(g, RESWRESTLINGCOM_SEB_ICON_SHOP, SHOPICON_BAG, 26, y + 2); break;
      default: IconSeb(g, RESWRESTLINGCOM_SEB_RANKUP_TERM_ICONS, TERMICON_TROPHY, 26, y + 2); break;
    }
    SubForm::DrawString_colorAndFittedSize(g, names[row], 44, y + 6, AppData::COLOR_BLACK, 10,
                                           labelSize, Graphics::ANCHOR_LEFT);
    if (row < 5) {
      hub.DrawNumImageComma2(g, NUMBER_MONEY, values[row], 211, y + 6, 0, 0,
                             Graphics::ANCHOR_RIGHT);
    } else {
      const auto& p = state.paramI_;
      const String record = f.LT("<0>勝 <1>敗 <2>分")
                                .Replace("<0>", Grouped(p[UserData::PARAMI_MATCH_WINNUM]))
                                .Replace("<1>", Grouped(p[UserData::PARAMI_MATCH_LOSENUM]))
                                .Replace("<2>", Grouped(p[UserData::PARAMI_MATCH_DRAWNUM]));
      Text(g, record, 211, y + 6, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_RIGHT, 89);
    }
  }
  TouchAnywhere();
}

// ---- Income report (20)

void Init_type_info_income(SubForm& f) { f.value1_ = 0; }

void Update_type_info_income(SubForm& f) {
  if (Repeat(f, KeyBits::KEY_LEFT) || f.canvas_->CheckKeyPulse(KeyBits::KEY_USER1) ||
      Repeat(f, KeyBits::KEY_RIGHT) || f.canvas_->CheckKeyPulse(KeyBits::KEY_USER2)) {
    f.page_ = 1 - f.page_;
    return;
  }
  if (CloseKeys(f)) f.Pop();
}

void Draw_type_info_income(SubForm& f, Graphics& g) {
  AppData& hub = *SubForm::apdat_;
  const bool year = f.page_ == 1;
  hub.Draw_window_wrestling(g, 216, 187,
                            f.LT("収支情報 <0>/2").Replace("<0>", String::Of(f.page_ + 1)),
                            RESWRESTLINGCOM_IMG_WINDOW, 0);
  f.Draw_titleBarArrow_new(g, 216, 187, 0, 0);
  UserData::Draw_coinIcon(g, 25, 50);
  Text(g, f.LT(year ? "年間収支" : "月間収支"), 40, 52, AppData::COLOR_WHITE, 10,
       Graphics::ANCHOR_LEFT, 47);
  Text(g, f.LT("収入"), 146, 52, Rgb(87, 202, 255), 10, Graphics::ANCHOR_RIGHT, 60);
  Text(g, f.LT("支出"), 212, 52, Rgb(255, 182, 206), 10, Graphics::ANCHOR_RIGHT, 60);

  g.SetColor(Rgb(203, 202, 209));
  g.FillRect(24, 67, 191, 134);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(25, 68, 189, 132);
  g.SetColor(ROW_LINE);
  g.FillRect(85, 68, 65, 113);

  // The categories' names share one size, the one that the longest needs.
  Vector<String> categories;
  for (int c = 0; c < UserData::RECORD_ID_MAX; c++) categories.Add(f.LT(UserData::RECORD_NAME[c]));
  const int categorySize = SubForm::Get_strFitLen_fontSizeOfAll(g, categories, 10, 63, 7);
  for (int c = 0; c < UserData::RECORD_ID_MAX; c++) {
    const int64_t income = InfoScreens::Get_incomeRecord(year, c, 0);
    const int64_t expense = InfoScreens::Get_incomeRecord(year, c, 1);
    const int y = 73 + 19 * c;
    g.SetColor(Rgb(203, 202, 209));
    g.FillRect(25, y + 13, 189, 1);
    SubForm::DrawString_colorAndFittedSize(g, categories[c], 31, y, AppData::COLOR_BLACK, 10,
                                           categorySize, Graphics::ANCHOR_LEFT);
    hub.DrawNumImageComma2(g, NUMBER_MONEY, income, 147, y + 1, 0, 0, Graphics::ANCHOR_RIGHT);
    hub.DrawNumImageComma2(g, NUMBER_MINUS, expense, 212, y + 1, 0, 0, Graphics::ANCHOR_RIGHT);
  }
  g.SetColor(Rgb(255, 91, 91));
  g.FillRect(25, 181, 190, 2);
  const int64_t total = InfoScreens::Get_incomeTotal(year);
  Text(g, f.LT("合計"), 31, 189, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT, 63);
  if (total < 0) {
    hub.Draw_minusMoney2(g, 212, 189, static_cast<int>(-total), NUMBER_MINUS,
                         Graphics::ANCHOR_RIGHT);
  } else {
    hub.Draw_money2(g, 212, 189, total, NUMBER_MONEY, Graphics::ANCHOR_RIGHT, 0);
  }
  TouchAnywhere();
}

// ---- Items held (21)

struct ItemListState {
  Vector<Ptr<ItemData>> items;
};

void Init_type_info_itemList(SubForm& f) {
  ItemListState& s = f.Local<ItemListState>();
  const auto& items = SubForm::apdat_->itemData_;
  for (int i = 0; i < items.Length(); i++) {
    if (items[i]->Get_haveNum() > 0) s.items.Add(items[i]);
  }
  if (s.items.IsEmpty()) {
    SubForm::apdat_->ExecEvent(rows::EVENT_NOTHING_TO_SELL, nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
  }
}

void Update_type_info_itemList(SubForm& f) {
  ItemListState& s = f.Local<ItemListState>();
  const int n = s.items.Size();
  if (StepUpDown(f, f.select_, n)) {
    if (f.select_ < f.scrollValue_) f.scrollValue_ = f.select_;
    if (f.select_ >= f.scrollValue_ + ROWS) f.scrollValue_ = f.select_ - (ROWS - 1);
  }
  if (!f.canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && SoftKey(AppData::SOFT_MODORU)) {
    SubForm::udat_->RefreshNewItem();
    f.Pop();
  }
}

void Draw_type_info_itemList(SubForm& f, Graphics& g) {
  ItemListState& s = f.Local<ItemListState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window(g, 208, 189, 0, f.LT("アイテム一覧"), 0);
  SubForm::DrawString_colorAndFontSize(g, f.LT("所持"), 193, 45, AppData::COLOR_BLUE, 12,
                                       Graphics::ANCHOR_CENTER);
  const int n = s.items.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  for (int k = 0; k < ROWS && f.scrollValue_ + k < n; k++) {
    const int index = f.scrollValue_ + k;
    const ItemData& item = *s.items[index];
    const int y = 67 + 19 * k;
    // No marker: a tap chooses the row and acts as select at once.
    f.AddScrollListTouch(g, 23, y, 183, 18, 62, 123, index, 1, 0x20000, 11);
    if (item.new_) SubForm::Draw_newMark(g, 10, y + 4, f.frame2_, Graphics::ANCHOR_LEFT);
    item.Draw_icon(g, 30, y, false, false);
    SubForm::DrawString_colorAndFontSize(g, item.Get_name(), 51, y + 2, AppData::COLOR_BLACK, 10,
                                         Graphics::ANCHOR_LEFT);
    hub.DrawNumImageComma2(g, NUMBER_COUNT, item.Get_haveNum(), 203, y + 3, 0, 0,
                           Graphics::ANCHOR_RIGHT);
    if (index == f.select_) SubForm::Draw_cursor(g, 21, y + 10, f.frame2_);
  }
  f.Draw_scrollBar(g, 208, 62, 123, n - 1, ROWS);
  if (n > 0) s.items[std::clamp(f.select_, 0, n - 1)]->Draw_itemExplain(g, 120, 191);
}

// ---- Placed facilities (22)

struct FacilityListState {
  Vector<Ref<Tenant>> tenants;
};

void Init_type_info_tenant(SubForm& f) {
  FacilityListState& s = f.Local<FacilityListState>();
  s.tenants = InfoScreens::Create_infoTenantList();
  if (s.tenants.IsEmpty()) {
    SubForm::apdat_->ExecEvent(rows::EVENT_NO_FACILITY, nullptr, nullptr, -1, -1, 0, -1);
    f.Pop();
  }
}

void JumpTo(const Ref<Tenant>& tenant) {
  AppData& hub = *SubForm::apdat_;
  FormManagerBase::GetInstance()->ChangeCurrentForm(hub.frmGame_);
  hub.frmGame_->ChangeState(GameForm::STATE_CHASE_TENANT);
  const auto camera = Camera::GetInstance();
  camera->Set_subTenant(tenant, "");
  camera->ChangeState(Camera::STATE_NORMAL);
}

void Update_type_info_tenant(SubForm& f) {
  FacilityListState& s = f.Local<FacilityListState>();
  const int n = s.tenants.Size();
  if (StepUpDown(f, f.select_, n)) {
    Vector<> rows;
    for (int i = 0; i < n; i++) rows.Add(s.tenants[i]);
    f.Update_scrollValue(rows, ROWS);
  }
  if (SelectPulse(f)) {
    if (n > 0) JumpTo(s.tenants[std::clamp(f.select_, 0, n - 1)]);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

// The right end of the facility list's ambience figures, and the room of its names, from their
// icon to the ambience's three figures.
// The icon or face stands far enough into the row to leave the hand room inside the window's
// frame; the names follow it.
constexpr int AMBIENCE_RIGHT = 207, ROW_ICON_X = 38, NAME_ROOM = 121;

void Draw_type_info_tenant(SubForm& f, Graphics& g) {
  FacilityListState& s = f.Local<FacilityListState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 192, f.LT("設備一覧"), RESWRESTLINGCOM_IMG_WINDOW, 0);
  hub.Draw_box(g, 17, 64, 206, 127);
  const String heading = f.LT("環境");
  // The icon and its word end where the right-aligned figures under them end, inside the list's
  // rows: centred further left, a long word ran on to the window's frame.
  const int headW = 16 + std::min(SubForm::Get_strLen(g, heading, 10), 42);
  const int headLeft = AMBIENCE_RIGHT + 2 - headW;
  TenantData::draw_icon_param(g, headLeft, 44, TenantData::TENANTPARAM_ENVIRONMENT);
  Text(g, heading, headLeft + 16, 48, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_LEFT, 42);

  const int n = s.tenants.Size();
  KeepInView(f.select_, f.scrollValue_, n, ROWS);
  // The rows' names share one size, the one that the longest of the whole list needs, so that a
  // room named after a long-named resident does not stand a size smaller than the rooms beside
  // it, nor a row change size as the list scrolls.
  Vector<String> names;
  for (int i = 0; i < n; i++) names.Add(InfoScreens::Get_tenantRowName(*s.tenants[i]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 12, NAME_ROOM, 7);
  for (int k = 0; k < ROWS && f.scrollValue_ + k < n; k++) {
    const int index = f.scrollValue_ + k;
    const Tenant& t = *s.tenants[index];
    const int y = 68 + 20 * k;
    ListRow(f, g, 20, y, 192, 20, index, index == f.select_, 66, 127, false);
    const Ptr<CharacterData> resident = t.Get_myRoomChara();
    if (resident) {
      resident->Draw_faceIcon2(g, ROW_ICON_X, y + 2, 2, 0, 0, 0, true);
    } else {
      t.Get_tenantData()->Draw_icon(g, ROW_ICON_X, y + 2);
    }
    if (index == f.select_) ListCursor(f, g, ROW_ICON_X - 6, y, 20);
    SubForm::DrawString_colorAndFittedSize(g, names[index], ROW_ICON_X + 19, y + 4,
                                           AppData::COLOR_BLACK, 12, nameSize,
                                           Graphics::ANCHOR_LEFT);
    hub.DrawNumImageComma2(g, NUMBER_MONEY, t.Get_param(TenantData::TENANTPARAM_ENVIRONMENT, true),
                           AMBIENCE_RIGHT, y + 6, 0, 0, Graphics::ANCHOR_RIGHT);
  }
  f.Draw_scrollBar(g, 212, 66, 127, n - 1, ROWS);

  int kinds = 0, bonus = 0;
  TenantData::Set_monthTenantRootBonus(kinds, bonus);
  const auto tagged = [](const String& text) {
    return AppData::Get_strColorTag(text, AppData::COLOR_TAG_YELLOW_BACKRED);
  };
  const String kindsText = f.LT("設備種類数 <0>種").Replace("<0>", tagged(String::Of(kinds)));
  Text(g, kindsText, 74, 197, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 77);
  const String bonusText = f.LT("ﾎﾞｰﾅｽ <0>").Replace("<0>", tagged("+" + String::Of(bonus)));
  const int bonusW = 16 + SubForm::Get_strLen(g, AppData::Get_removeTagStr(bonusText), 10);
  UserData::Draw_researchPointIcon(g, 166 - bonusW / 2, 193, UserData::RESEARCHP_TRAINING);
  Text(g, bonusText, 166 - bonusW / 2 + 16, 197, AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT,
       90);
}

}  // namespace

namespace subform {

extern const ScreenOps kInfoTown2{Init_type_info_town2, Draw_type_info_town2,
                                  Update_type_info_town2};
extern const ScreenOps kInfoIncome{Init_type_info_income, Draw_type_info_income,
                                   Update_type_info_income};
extern const ScreenOps kInfoItem{Init_type_info_itemList, Draw_type_info_itemList,
                                 Update_type_info_itemList};
extern const ScreenOps kInfoTenant{Init_type_info_tenant, Draw_type_info_tenant,
                                   Update_type_info_tenant};

}  // namespace subform
}  // namespace quilmar::form
