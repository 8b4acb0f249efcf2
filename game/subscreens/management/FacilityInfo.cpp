// The facility information screen (type 25): one facility, or a kind that is not yet placed, with
// the values that matter for its kind, and on further pages the bonuses that its neighbours give
// it. A placed facility pages through all placed facilities.
#include "game/subscreens/management/FacilityInfo.h"

#include <algorithm>

#include "Rows.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/graphics/context/Graphics.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameView.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/core/SelectKey.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/management/FacilityPicture.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using data::TenantData;
using game::Tenant;
using main::AppData;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::KeyBits;

namespace {

// The ids serve twice: Shows and DrawElement switch on them, and their numeric order is the order
// of the rows from top to bottom. Renumbering them moves rows on the screen.
constexpr int TENANTINFO_ELEMENT_0_ENVIRONMENT = 0;
constexpr int TENANTINFO_ELEMENT_1_RECOVER = 1;
constexpr int TENANTINFO_ELEMENT_2_ITEM = 2;
constexpr int TENANTINFO_ELEMENT_3_PRICE = 3;
constexpr int TENANTINFO_ELEMENT_4_STOCK = 4;
constexpr int TENANTINFO_ELEMENT_5_MYROOM = 5;
constexpr int TENANTINFO_ELEMENT_6_COOK_SET = 6;
constexpr int TENANTINFO_ELEMENT_7_GOODS_SET = 7;
constexpr int TENANTINFO_ELEMENT_8_AROUNDBONUS = 8;
constexpr int TENANTINFO_ELEMENT_9_DEVEL = 9;
// One past the highest id, as the bound of the loop that builds the row list; a new id has to stay
// below it to be tried.
constexpr int TENANTINFO_ELEMENT_MAX = 10;
// Rows start at y 76 and step by 20, so the sixth starts at 76 + 20 * 5 = 176, just above the
// dividing line at 181.
constexpr int ELEMENTS_SHOWN = 6;
constexpr int BONUSES_PER_PAGE = 6;
constexpr int WINDOW_W = 216, WINDOW_H = 176, WINDOW_IMG = 21;
constexpr int NUMBER_PLAIN = 3, NUMBER_MONEY = 2;
// The upkeep is read from the kind with this argument even for a placed facility, the same 1 that
// ParamValue passes for a kind that is not placed.
constexpr int UPKEEP_LEVEL = 1;
// The parameter icons are 16 pixels square, drawn from their corner.
constexpr int PARAM_ICON_W = 16;

// The screen's own data, kept in the form's local storage and rebuilt as a whole by
// Init_type_tenant_info, on opening and on each change of facility.
struct State {
  // Ids to draw, ascending; a row's position in this list, not its id, gives its y.
  Vector<int> elements;
  // (giving kind id, value) of the bonuses that reach the placed facility.
  Vector<FixedArray<int, 2>> bonuses;
  // A copy of the town's list, with page_ as the index into it. It stays empty for a kind that is
  // not placed, which turns off paging and the counter in the title.
  Vector<Ref<Tenant>> placed;
};

int Color(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }

// Whether the kind has something to show for one id. The answer rests on the kind's data alone, so
// a placed facility and its unplaced kind get the same rows; the rules by which one row shuts out
// the others are in Init_tenantInfoDrawElement.
bool Shows(const TenantData& kind, int id) {
  const int w1 = kind.wType1_;
  const int w2 = kind.wType2_;
  switch (id) {
    case TENANTINFO_ELEMENT_0_ENVIRONMENT:
    case TENANTINFO_ELEMENT_9_DEVEL: return true;
    case TENANTINFO_ELEMENT_1_RECOVER: return kind.recoverRate_ > 0;
    case TENANTINFO_ELEMENT_2_ITEM: {
      // The list may be null as well as empty, so its length is asked for only after the null
      // test.
      const bool items = kind.meterMaxBonus_itemDataId_ && kind.meterMaxBonus_itemDataId_.Length();
      // Shelves and common sale kinds are kept out here and are the ones that get the price row,
      // so price and stock never follow the item box, which is taller than one row step.
      return items && w1 != TenantData::WTYPE1_PRACTICE_RING && w1 != TenantData::WTYPE1_SHELF &&
             w1 != TenantData::WTYPE1_COMMON_SALE && w1 != TenantData::WTYPE1_CHARA_ROOM &&
             w1 != TenantData::WTYPE1_ELSE;
    }
    case TENANTINFO_ELEMENT_3_PRICE:
      return w1 == TenantData::WTYPE1_SHELF || w1 == TenantData::WTYPE1_COMMON_SALE;
    case TENANTINFO_ELEMENT_4_STOCK: return w1 == TenantData::WTYPE1_SHELF;
    case TENANTINFO_ELEMENT_5_MYROOM: return kind.Is_data_myRoom();
    case TENANTINFO_ELEMENT_6_COOK_SET: return w2 == TenantData::WTYPE2_COOK;
    case TENANTINFO_ELEMENT_7_GOODS_SET: return w1 == TenantData::WTYPE1_REGI;
    case TENANTINFO_ELEMENT_8_AROUNDBONUS:
      return w2 == TenantData::WTYPE2_PLANT || w2 == TenantData::WTYPE2_EQUIP;
    default: return false;
  }
}

}  // namespace

// Tries the ids in ascending order, first against the exclusive groups and then against Shows. A
// shelf with no recovery rate gives 0, 3, 4 and 9. The exclusions add up: a kind that is a
// register by its first type and a plant by its second would pass none of the ids and get an empty
// list, which DrawMainPage allows for.
Vector<int> FacilityInfo::Init_tenantInfoDrawElement(const TenantData& kind) {
  Vector<int> elements;
  const int w1 = kind.wType1_;
  const int w2 = kind.wType2_;
  for (int id = 0; id < TENANTINFO_ELEMENT_MAX; id++) {
    // A cooking kind shows only its set, a register only its set, a plant or equipment only
    // its bonus.
    if (w2 == TenantData::WTYPE2_COOK && id != TENANTINFO_ELEMENT_6_COOK_SET) continue;
    if (w1 == TenantData::WTYPE1_REGI && id != TENANTINFO_ELEMENT_7_GOODS_SET) continue;
    if ((w2 == TenantData::WTYPE2_PLANT || w2 == TenantData::WTYPE2_EQUIP) &&
        id != TENANTINFO_ELEMENT_8_AROUNDBONUS) {
      continue;
    }
    if (Shows(kind, id)) elements.Add(id);
  }
  return elements;
}

// Counts the main page too: 0 bonuses give 2, since the page that says there are none is still a
// page; 6 give 5 / 6 + 2 = 2, and 7 give 6 / 6 + 2 = 3. Update_type_tenant_info works out the same
// count in its own way, so the two have to be changed together.
int FacilityInfo::Get_tenantInfo_scrollNum(int bonuses) {
  return bonuses == 0 ? 2 : (bonuses - 1) / BONUSES_PER_PAGE + 2;
}

// Sets both the facility and its kind, because the drawing reads tenantData_ in either case. The
// tenant must not be null.
Ref<SubForm> FacilityInfo::Open(const Ref<Tenant>& tenant) {
  const Ref<SubForm> info = MakeRef<SubForm>(SubForm::TYPE_TENANT_INFO);
  info->tenant_ = tenant;
  info->tenantData_ = tenant->Get_tenantData();
  return info;
}

// Leaves tenant_ unset, and that is how the rest of the screen knows to show the kind's own
// values, with no bonuses and no paging. The kind must not be null, as the set-up dereferences it.
Ref<SubForm> FacilityInfo::Open(const Ptr<TenantData>& kind) {
  const Ref<SubForm> info = MakeRef<SubForm>(SubForm::TYPE_TENANT_INFO);
  info->tenantData_ = kind;
  return info;
}

namespace {

// Builds the state from tenant_ and tenantData_, which must both be set before. It also runs for a
// turn to another facility, so the vectors are emptied first; otherwise the former facility's
// bonuses would remain in front of the new ones.
void Init_type_tenant_info(SubForm& f) {
  State& s = f.Local<State>();
  s.elements = FacilityInfo::Init_tenantInfoDrawElement(*f.tenantData_);
  s.bonuses = Vector<FixedArray<int, 2>>();
  s.placed = Vector<Ref<Tenant>>();
  if (f.tenant_) {
    for (int i = 0; i < f.tenant_->tenantBonusList_.Size(); i++) {
      // Copied, so the bonus pages keep these values until the state is built again.
      s.bonuses.Add(f.tenant_->tenantBonusList_[i]);
    }
    const Vector<Ref<Tenant>>& tenants = SubForm::udat_->tenantList_;
    for (int i = 0; i < tenants.Size(); i++) {
      s.placed.Add(tenants[i]);
      // Found by identity, not by kind, since several facilities of one kind can stand in the
      // list.
      if (tenants[i] == f.tenant_) f.page_ = i;
    }
  }
  f.select_ = 0;
  // Back to the main page, as the new facility may have fewer bonus pages than the scroll position
  // left from the last one.
  f.scrollValue_ = 0;
}

// Turns to the placed facility at the index, which the callers have already wrapped into range.
// The facility and its kind are replaced before the set-up runs, because that reads both, finds
// page_ again and refills the list this index came from.
void ShowPlaced(SubForm& f, int index) {
  State& s = f.Local<State>();
  f.tenant_ = s.placed[index];
  f.tenantData_ = f.tenant_->Get_tenantData();
  Init_type_tenant_info(f);
}

// Opens the list that belongs to the kind: residents for a room, goods for a shelf, dishes for a
// cooking kind. For other kinds the press does nothing. The buttons that DrawMainPage and
// DrawElement draw follow the same cases and must be kept in step with these.
void Select(SubForm& f) {
  const TenantData& kind = *f.tenantData_;
  AppData& hub = *SubForm::apdat_;
  if (kind.Is_data_myRoom()) {
    // The question of who lives here is a lesson: told at the first choice of a resident (or
    // when the first room was built), not at every one.
    if (f.tenant_ && !hub.CheckAlreadyEvent(rows::EVENT_ROOM_BUILT) &&
        (!data::CharacterData::Get_noneRoomCharaDataList().IsEmpty() ||
         f.tenant_->Get_myRoomChara())) {
      // Reached when there is somebody to choose, a character without a room or the present
      // resident. With neither, the lesson is kept for a later press.
      hub.ExecEvent(rows::EVENT_ROOM_BUILT, nullptr, nullptr, -1, -1, -1, -1);
    }
    hub.Push(CharaList::OpenMyRoom(f.tenant_));
  } else if (kind.wType1_ == TenantData::WTYPE1_SHELF) {
    hub.Push(MakeRef<SubForm>(SubForm::TYPE_DEVELGOODS_LIST));
  } else if (kind.wType2_ == TenantData::WTYPE2_COOK) {
    hub.Push(MakeRef<SubForm>(SubForm::TYPE_DEVELCOOK_LIST));
  }
}

// Scrolling comes first and lets the rest run, a turn to another facility ends the update, and
// select wins over back when both arrive together.
void Update_type_tenant_info(SubForm& f) {
  State& s = f.Local<State>();
  auto& canvas = *f.canvas_;
  // Rounds up, with no bonuses counted as one: 0 and 6 give 1 page, 7 gives (7 + 5) / 6 = 2.
  const int pages = (std::max(s.bonuses.Size(), 1) + BONUSES_PER_PAGE - 1) / BONUSES_PER_PAGE;
  if (canvas.CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Positions run from 0, the main page, to pages, so there are pages + 1 of them. Adding pages
    // is a step back without a negative number: with 2 pages, up from 0 gives 2 mod 3 = 2, the
    // last page.
    f.scrollValue_ = Mod(f.scrollValue_ + pages, pages + 1);
  } else if (canvas.CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f.scrollValue_ = Mod(f.scrollValue_ + 1, pages + 1);
  }
  const int n = s.placed.Size();
  // With a single facility, or none, there is nowhere to turn and both keys are ignored.
  if (n >= 2) {
    if (canvas.CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      ShowPlaced(f, Mod(f.page_ + n - 1, n));
      // The state has been rebuilt by now; going on would let a select in the same update act on a
      // facility that the player has not yet seen.
      return;
    }
    if (canvas.CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      ShowPlaced(f, Mod(f.page_ + 1, n));
      return;
    }
  }
  if (SelectPulse(f)) {
    Select(f);
  } else if (SubForm::apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    f.Pop();
  }
}

// ---- Drawing ----

// The character back picture, scaled into w x h, behind the facility's picture: the small
// back square's fill and border stretched over the whole area.
void Draw_charaback01_scale(Graphics& g, int x, int y, int w, int h) {
  g.FillRect(x, y, w, h, Graphics::GetColorOfRGB(208, 241, 255));
  g.DrawRect(x, y, w - 1, h - 1, Graphics::GetColorOfRGB(156, 156, 156));
}

// A placed facility answers with its own current value, a kind that is not placed with its value
// at 1.
int ParamValue(const SubForm& f, int param) {
  return f.tenant_ ? f.tenant_->Get_param(param, true) : f.tenantData_->Get_param(param, 1);
}

// One row: icon at 104, label from 122, value ending at 210. The label is given 70 pixels and goes
// from size 10 down to 7 to fit them; the value grows leftward from its fixed right end.
void DrawParamRow(SubForm& f, Graphics& g, int y, int param, const String& label) {
  TenantData::draw_icon_param(g, 104, y, param);
  SubForm::DrawString_colorAndFontSizeLimit(g, label, 122, y + 3, AppData::COLOR_BLACK, 10,
                                            Graphics::ANCHOR_LEFT, 70, 7);
  AppData& hub = *SubForm::apdat_;
  switch (param) {
    case TenantData::TENANTPARAM_PRICE:
      // A shelf has no single price, so it shows the price addition held by the base goods, the
      // same for every shelf. Without base goods it falls back to the plain money value.
      if (f.tenantData_->wType1_ == TenantData::WTYPE1_SHELF && data::ItemData::data_baseGoods) {
        hub.Draw_parsent(g, 210, y + 3, data::ItemData::data_baseGoods->priceAdd_, NUMBER_MONEY, 0,
                         Graphics::ANCHOR_RIGHT, AppData::NUMFRAME_AND_UP, 0);
      } else {
        hub.Draw_money2(g, 210, y + 3, ParamValue(f, param), NUMBER_MONEY, Graphics::ANCHOR_RIGHT,
                        0);
      }
      break;
    case TenantData::TENANTPARAM_STOCK: {
      const int max = ParamValue(f, param);
      // A kind that is not placed has no stock of its own and is shown full: a capacity of 8 reads
      // 8/8.
      const int now = f.tenant_ ? f.tenant_->Get_stockNum() : max;
      hub.Draw_divValue_new(g, 210, y + 3, now, max, NUMBER_PLAIN, NUMBER_PLAIN, 0,
                            Graphics::ANCHOR_RIGHT, AppData::NUMFRAME_SLASH, 0);
      break;
    }
    default:
      hub.Draw_multiValue2(g, 210, y + 3, ParamValue(f, param), NUMBER_PLAIN, -1, 0,
                           Graphics::ANCHOR_RIGHT, 0);
      break;
  }
}

// Lists the facilities that work together as a set, with a mark for whether the town has at least
// one of each. The counts come from the user's state and not from this facility, so the box tells
// the same before the kind is placed.
void DrawSetBox(SubForm& f, Graphics& g, int y, bool cook) {
  g.SetColor(Color(115, 115, 115));
  g.FillRect(104, y, 107, 14);
  SubForm::DrawString_colorAndFontSizeLimit(g, f.LT("セットの施設"), 157, y + 2,
                                            AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER, 100,
                                            7);
  const game::UserData& state = *SubForm::udat_;
  struct Row {
    String name;
    int countParam;
  };
  // These kinds are looked up through static pointers that may be null; the row then stays,
  // without a name.
  const auto name = [](const Ptr<TenantData>& kind) {
    return kind ? kind->Get_name() : String("");
  };
  const Vector<Row> rows =
      cook ? Vector<Row>{Row{f.LT("調理施設"), game::UserData::PARAMI_TENANTNUM_COOKTENANT},
                         Row{name(TenantData::data_cookTable),
                             game::UserData::PARAMI_TENANTNUM_COOKTABLE},
                         Row{name(TenantData::data_table), game::UserData::PARAMI_TENANTNUM_TABLE}}
           : Vector<Row>{Row{name(TenantData::data_regi), game::UserData::PARAMI_TENANTNUM_REGI},
                         Row{name(TenantData::data_shelf), game::UserData::PARAMI_TENANTNUM_SHELF}};
  const Ptr<TenantData> first = cook ? TenantData::data_stove : TenantData::data_regi;
  // The cooking set has three rows and a button below it. With y at 76 they start at 92, 110 and
  // 128, clear of the button at 148; the register's two rows have no button under them and can
  // stand wider.
  const int pitch = cook ? 18 : 20;
  // The names share one size, the one that the longest needs.
  Vector<String> names;
  for (int i = 0; i < rows.Size(); i++) names.Add(rows[i].name);
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 10, 79, 7);
  for (int i = 0; i < rows.Size(); i++) {
    const int ry = y + 16 + pitch * i;
    if (first) first->Draw_icon(g, 104, ry);
    const bool ready = state.paramI_[rows[i].countParam] >= 1;
    SubForm::DrawString_colorAndFontSize(g, ready ? String("○") : String("×"), 124, ry + 3,
                                         ready ? AppData::COLOR_BLUE : Color(255, 0, 0), 10,
                                         Graphics::ANCHOR_LEFT);
    SubForm::DrawString_colorAndFittedSize(g, names[i], 134, ry + 3, AppData::COLOR_BLACK, 10,
                                           nameSize, Graphics::ANCHOR_LEFT);
  }
}

// Draws one row with its top at y. What is drawn depends on the id alone, so the caller must pass
// ids that suit the kind, as the list built at set-up does.
void DrawElement(SubForm& f, Graphics& g, int id, int y) {
  const TenantData& kind = *f.tenantData_;
  switch (id) {
    case TENANTINFO_ELEMENT_0_ENVIRONMENT:
      DrawParamRow(f, g, y, TenantData::TENANTPARAM_ENVIRONMENT, f.LT("環境"));
      break;
    case TENANTINFO_ELEMENT_3_PRICE:
      DrawParamRow(f, g, y, TenantData::TENANTPARAM_PRICE, f.LT("価格"));
      break;
    case TENANTINFO_ELEMENT_4_STOCK:
      DrawParamRow(f, g, y, TenantData::TENANTPARAM_STOCK, f.LT("在庫"));
      break;
    case TENANTINFO_ELEMENT_1_RECOVER: {
      TenantData::draw_icon_recover(g, 104, y);
      SubForm::DrawString_colorAndFontSizeLimit(g, f.LT("回復"), 122, y + 3, AppData::COLOR_BLACK,
                                                10, Graphics::ANCHOR_LEFT, 70, 7);
      // The kind's rate decides whether this row exists, but a placed facility's own rate is the
      // one shown, and the two may differ.
      const int rate = f.tenant_ ? f.tenant_->Get_recoverRate() : kind.recoverRate_;
      SubForm::DrawString_colorAndFontSize(g, String::Of(rate) + "%", 210, y + 3,
                                           AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT);
      break;
    }
    case TENANTINFO_ELEMENT_2_ITEM:
    case TENANTINFO_ELEMENT_5_MYROOM: {
      // Both ids share this box: a grey area 33 high with a white panel set in by one pixel, which
      // leaves a 14-pixel strip for the heading on top and a one-pixel border on the other sides.
      g.SetColor(Color(115, 115, 115));
      g.FillRect(104, y - 1, 107, 33);
      g.SetColor(AppData::COLOR_WHITE);
      g.FillRect(105, y + 13, 105, 18);
      const String head = f.LT(id == TENANTINFO_ELEMENT_2_ITEM ? "獲得" : "使用者");
      SubForm::DrawString_colorAndFontSizeLimit(g, head, 157, y + 1, AppData::COLOR_WHITE, 10,
                                                Graphics::ANCHOR_CENTER, 100, 7);
      if (id == TENANTINFO_ELEMENT_2_ITEM) {
        kind.Draw_getObjInfo_top(g, 107, y + 15, 100, Graphics::ANCHOR_LEFT, f.tenant_, 0);
        // Ends the item box here; the resident and the button below belong to a room.
        break;
      }
      // Null for a room nobody lives in and for a room kind that is not placed; both get the
      // dashes.
      const Ptr<data::CharacterData> resident = f.tenant_ ? f.tenant_->Get_myRoomChara() : nullptr;
      if (resident) {
        resident->Draw_faceIcon2(g, 107, y + 14, 2, 0, 0, 0, true);
        SubForm::DrawString_colorAndFontSizeLimit(g, resident->Get_name(0), 126, y + 17,
                                                  AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
                                                  78, 7);
      } else {
        SubForm::DrawString_colorAndFontSizeLimit(g, f.LT("ーーー"), 157, y + 17,
                                                  AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER,
                                                  94, 7);
      }
      // The button is placed by its middle: 87 wide from x 116, the centre is 116 + 43 = 159.
      f.Draw_systemButton1_select(g, 116 + 87 / 2, y + 34, f.LT("使用者"), 87, 0, false);
      break;
    }
    case TENANTINFO_ELEMENT_6_COOK_SET: DrawSetBox(f, g, y, true); break;
    case TENANTINFO_ELEMENT_7_GOODS_SET: DrawSetBox(f, g, y, false); break;
    case TENANTINFO_ELEMENT_8_AROUNDBONUS: {
      // The label starts where the other rows' icons do, so the icon of the raised parameter
      // stands with the value, as on the bonus pages, and not out over the picture's frame.
      const String value = "+" + String::Of(kind.Get_buildArroundBonusValue());
      // Worked out from the right, since the value's width varies. A value 12 wide puts the icon
      // at 210 - 12 - 2 - 16 = 180 and leaves the label its full 70 pixels; one 30 wide puts it at
      // 162 and cuts the label to 162 - 2 - 104 = 56.
      const int iconX = 210 - SubForm::Get_strLen(g, value, 10) - 2 - PARAM_ICON_W;
      // A kind without a neighbourhood bonus has no parameter to show an icon for.
      if (kind.Get_buildArroundBonusId() >= 0) {
        TenantData::draw_icon_param(g, iconX, y, kind.Get_buildArroundBonusId());
      }
      SubForm::DrawString_colorAndFontSizeLimit(g, f.LT("周辺ﾎﾞｰﾅｽ"), 104, y + 3,
                                                AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
                                                std::min(70, iconX - 2 - 104), 7);
      SubForm::DrawString_colorAndFontSize(g, value, 210, y + 3, AppData::COLOR_BLACK, 10,
                                           Graphics::ANCHOR_RIGHT);
      break;
    }
    default: break;
  }
}

// Scroll position 0: name and upkeep in the bar, the picture on the left, the kind's rows on the
// right and its explanation under the line.
void DrawMainPage(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  const TenantData& kind = *f.tenantData_;
  AppData& hub = *SubForm::apdat_;
  kind.Draw_icon(g, 17, 54);
  String name = kind.Get_name();
  const Ptr<data::CharacterData> resident = f.tenant_ ? f.tenant_->Get_myRoomChara() : nullptr;
  // An empty room, or one not yet placed, keeps the name of its kind.
  if (kind.Is_data_myRoom() && resident) name = f.LT("<0>の部屋", resident->Get_name(0));
  // The name has the bar up to the upkeep's word, so that a room named after its resident is not
  // shrunk below the other facilities' names for want of room it has.
  const int room = std::max(72, 166 - SubForm::Get_strLen(g, f.LT("維持費"), 10) - 4 - 35);
  // With an upkeep word 30 pixels wide the name gets 166 - 30 - 4 - 35 = 97. From a width of 55
  // on, the floor of 72 holds.
  SubForm::DrawString_colorAndFontSizeLimit(g, name, 35, 57, AppData::COLOR_WHITE, 10,
                                            Graphics::ANCHOR_LEFT, room, 7);
  hub.Draw_money2(g, 214, 57, kind.Get_param(TenantData::TENANTPARAM_UPKEEP, UPKEEP_LEVEL),
                  NUMBER_PLAIN, Graphics::ANCHOR_RIGHT, 0);
  SubForm::DrawString_colorAndFontSize(g, f.LT("維持費"), 166, 57, AppData::COLOR_YELLOW_BACKRED,
                                       10, Graphics::ANCHOR_RIGHT);
  // Without rows the 80-pixel picture moves to the middle: 80 + 80 / 2 = 120, the x on which the
  // page's centred texts stand.
  const int pictureX = s.elements.IsEmpty() ? 80 : 21;
  Draw_charaback01_scale(g, pictureX, 76, 80, 102);
  g.ClipRect(pictureX, 76, 80, 102, true);
  // May be null or shorter than two numbers; a missing offset counts as 0.
  const Array<int>& off = kind.eventWindow_offPos_;
  // A picture larger than the page's box, such as the practice ring's, is drawn smaller and whole.
  facility_picture::Draw(g, kind.id_, kind.Get_defaultDispDirect(), f.frame2_,
                         pictureX + 10 + (off && off.Length() > 0 ? off[0] : 0),
                         142 + (off && off.Length() > 1 ? off[1] : 0), {pictureX, 76, 80, 102},
                         {pictureX + 2, 78, 76, 98});
  // Has to come before the rows, which start at x 104, outside the clip that ends at 101.
  g.PopClip();
  for (int row = 0; row < s.elements.Size() && row < ELEMENTS_SHOWN; row++) {
    DrawElement(f, g, s.elements[row], 76 + 20 * row);
  }
  // These two buttons stand at a fixed height, while a room's button is drawn with its resident
  // box because that box moves with the rows above it.
  if (kind.wType1_ == TenantData::WTYPE1_SHELF) {
    f.Draw_systemButton1_select(g, 116 + 87 / 2, 137, f.LT("商品ｸﾞｯｽﾞ"), 87, 0, false);
  } else if (kind.wType2_ == TenantData::WTYPE2_COOK) {
    f.Draw_systemButton1_select(g, 116 + 87 / 2, 148, f.LT("料理一覧"), 87, 0, false);
  }
  g.SetColor(Color(219, 219, 219));
  g.FillRect(18, 181, 196, 1);
  SubForm::DrawString_colorAndFontSizeLimit(g, kind.explain_, 120, 187, AppData::COLOR_BLUE, 10,
                                            Graphics::ANCHOR_CENTER, 186, 7);
}

// Shows the slice of bonuses for scroll positions from 1 up. Position 0 belongs to the main page
// and would give negative indexes here.
void DrawBonusPage(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  const int page = f.scrollValue_;
  if (page == 1) {
    SubForm::DrawString_colorAndFontSize(g, f.LT("周辺施設ボーナス"), 120, 57,
                                         AppData::COLOR_YELLOW_BACKRED, 10,
                                         Graphics::ANCHOR_CENTER);
  }
  if (s.bonuses.IsEmpty()) {
    SubForm::DrawString_colorAndFontSize(g, f.LT("ボーナスはありません"), 120, 79,
                                         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_CENTER);
    return;
  }
  for (int k = 0; k < BONUSES_PER_PAGE; k++) {
    // Pages count from 1: page 2 starts at 6 * (2 - 1) + 0 = 6, the seventh bonus.
    const int index = BONUSES_PER_PAGE * (page - 1) + k;
    if (index >= s.bonuses.Size()) break;
    const int y = 75 + 20 * k;
    // The pair's first number is used directly as an index into the kinds. The figure on the row
    // is then taken from the giving kind's data, not from the pair's second number.
    const Ptr<TenantData> giver = SubForm::apdat_->tenantData_[s.bonuses[index][0]];
    giver->Draw_icon(g, 20, y);
    SubForm::DrawString_colorAndFontSizeLimit(g, giver->Get_name(), 40, y + 3, AppData::COLOR_BLACK,
                                              10, Graphics::ANCHOR_LEFT, 77, 7);
    int param = TenantData::TENANTAROUNDBONUS_ROAD_TENANTPARAMID;
    int value = TenantData::TENANTAROUNDBONUS_ROAD_VALUE;
    // A road gives a fixed bonus held in constants. Other kinds carry lists, of which the first
    // entry is shown; a null or empty list gives 0.
    if (giver->type_ != TenantData::TYPE_ROAD) {
      const Array<int>& types = giver->effectAroundTenantType_;
      const Array<int>& values = giver->effectAroundTenantValue_;
      param = types && types.Length() > 0 ? types[0] : 0;
      value = values && values.Length() > 0 ? values[0] : 0;
    }
    SubForm::DrawString_colorAndFontSize(g, "+" + String::Of(value), 209, y + 3,
                                         AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT);
    TenantData::draw_icon_param(g, 170, y, param);
  }
}

// Window and box are drawn first, as the page's content lies on top of them.
void Draw_type_tenant_info(SubForm& f, Graphics& g) {
  State& s = f.Local<State>();
  AppData& hub = *SubForm::apdat_;
  const int n = s.placed.Size();
  // The counter starts from 1 for the player, so index 2 of 12 reads 3/12. With fewer than two
  // facilities the placeholder is replaced by nothing.
  const String pages = n >= 2 ? " " + String::Of(f.page_ + 1) + "/" + String::Of(n) : String("");
  hub.Draw_window_wrestling(g, WINDOW_W, WINDOW_H,
                            SubForm::Replace(f.LT("施設情報<0>"), "<0>", pages), WINDOW_IMG, 0);
  if (n > 0) f.Draw_titleBarArrow_new(g, WINDOW_W, WINDOW_H, 0, 0);
  hub.Draw_box(g, 17, 72, 198, 131);
  if (f.scrollValue_ == 0) {
    DrawMainPage(f, g);
  } else {
    DrawBonusPage(f, g);
  }
  // The bar takes the last scroll position, one less than their number: 7 bonuses give 3 - 1 = 2.
  f.Draw_scrollBar(g, 213, 70, 138, FacilityInfo::Get_tenantInfo_scrollNum(s.bonuses.Size()) - 1,
                   1);
}

}  // namespace

namespace subform {

// A const at namespace scope is private to its source file unless declared extern, so the word is
// needed for the screen table to be reachable by name from elsewhere. The order is set-up,
// drawing, update.
extern const ScreenOps kFacilityInfo{
    [](SubForm& f) { Init_type_tenant_info(f); },
    [](SubForm& f, Graphics& g) { Draw_type_tenant_info(f, g); },
    [](SubForm& f) { Update_type_tenant_info(f); },
};

}  // namespace subform
}  // namespace quilmar::form
