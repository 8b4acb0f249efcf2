// Wrestler acquisition: the list of offered candidates (type 80) and a candidate's details with
// the negotiate button (81). The negotiation itself runs on its own screens.
#include "game/subscreens/trade/Candidates.h"

#include <algorithm>

#include "Rows.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/state/UserData.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/management/ManageKit.h"
#include "game/subscreens/trade/NegotiationScene.h"
#include "game/subscreens/training/Cycle.h"

namespace quilmar::form {

using data::CharacterData;
using data::ItemData;
using data::TradeData;
using game::UserData;
using main::AppData;
using namespace manage;

namespace {

constexpr int ROSTER_MAX = 30;
constexpr int RECORD_TRADE = 5;
constexpr int TESTLOG_61_TRADE_NUM = 29;
constexpr int ROWS = 4;
constexpr int NUMBER_OK = 3, NUMBER_SHORT = 6, NUMBER_ON_METER = 17;

// The room kept between a name and the figure after it, so that the two do not read as one.
constexpr int NAME_GAP = 4;

// A name from size 10 down to 7 within `width` pixels; one still too long at 7 is cut short.
void FittedName(Graphics& g, const String& name, int x, int y, int color, int width) {
  const int size = SubForm::Get_strFitLen_fontSize(g, name, 10, width, 7);
  if (size >= 7) {
    Text(g, name, x, y, color, 10, Graphics::ANCHOR_LEFT, width);
    return;
  }
  const String cut = SubForm::Get_strCutToFit(g, name, width, 7);
  SubForm::DrawString_colorAndFontSize(g, cut, x, y + (10 - 7) / 2, color, 7,
                                       Graphics::ANCHOR_LEFT);
}

bool CanPay(const TradeData& row) {
  return SubForm::udat_->CheckPay_costType_value(UserData::COSTTYPE_MONEY, row.init_cost_, false,
                                                 false, 0);
}

}  // namespace

// ---- Rules

Vector<Ptr<TradeData>> TradeCandidates::Create_tradeCandidateList() {
  Vector<Ptr<TradeData>> list;
  const auto& rows = AppData::GetInstance()->tradeData_;
  const auto& members = UserData::GetInstance()->memberPlayerDataList_;
  for (int i = 0; rows && i < rows.Length(); i++) {
    const Ptr<TradeData> row = rows[i];
    if (!row || row->state_ != TradeData::STATE_FINDED) continue;
    const Ptr<CharacterData> wrestler = row->Get_playerData();
    if (wrestler && members.Contains(wrestler)) {
      row->new_ = false;
      continue;
    }
    list.AddElement(row);
  }
  const int n = list.Size();
  for (int i = 0; i < n - 1; i++) {
    for (int j = n - 1; j > i; j--) {
      if (list.ElementAt(j)->order_ > list.ElementAt(i)->order_) {
        const Ptr<TradeData> swap = list.ElementAt(i);
        list.SetElementAt(list.ElementAt(j), i);
        list.SetElementAt(swap, j);
      }
    }
  }
  return list;
}

Vector<Ptr<TradeData>> TradeCandidates::Create_tradeShownList(
    const Vector<Ptr<TradeData>>& candidates) {
  Vector<Ptr<TradeData>> shown;
  for (int i = 0; i < candidates.Size(); i++) {
    if (!candidates.ElementAt(i)->Check(TradeData::FLAG_FRIEND)) {
      shown.AddElement(candidates.ElementAt(i));
    }
  }
  return shown;
}

bool TradeCandidates::Start_tradeNegotiation(const Ptr<TradeData>& row) {
  UserData& state = *UserData::GetInstance();
  AppData& hub = *AppData::GetInstance();
  if (!row) return false;
  if (state.memberPlayerDataList_.Size() >= ROSTER_MAX) {
    hub.ExecEvent(rows::EVENT_ROSTER_FULL, nullptr, nullptr, -1, -1, -1, -1);
    return false;
  }
  if (!state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, row->init_cost_, true, true,
                                     RECORD_TRADE)) {
    return false;
  }
  if (row->paramI_) row->paramI_[TradeData::PARAMI_NEGO_NUM]++;
  state.Count_testLogParam(TESTLOG_61_TRADE_NUM, 1);
  return true;
}

namespace {

struct TradeState {
  Vector<Ptr<TradeData>> candidates;
  Vector<Ptr<TradeData>> shown;
  bool done = false;
};

void Init_tradeTop_old(SubForm& f) {
  TradeState& s = f.Local<TradeState>();
  s.candidates = TradeCandidates::Create_tradeCandidateList();
  s.shown = TradeCandidates::Create_tradeShownList(s.candidates);
  // The list shows only its page: a page with no one on it is as good as no candidates.
  const bool empty =
      f.type_ == SubForm::TYPE_TRADE_TOP ? s.shown.IsEmpty() : s.candidates.IsEmpty();
  if (empty) {
    SubForm::apdat_->ExecEvent(rows::EVENT_NO_CANDIDATES, nullptr, nullptr, -1, -1, -1, -1);
    s.done = true;
    f.Pop();
    return;
  }
  if (f.type_ == SubForm::TYPE_TRADE_TOP) {
    f.page_ = 0;
    f.page2_ = 0;
  } else {
    f.page_ = std::max(s.candidates.IndexOf(f.tradeData_), 0);
    f.tradeData_ = s.candidates.ElementAt(f.page_);
  }
}

// The set-ups by their own names; both types run the shared one.
[[maybe_unused]] void Init_tradeTop(SubForm& f) { Init_tradeTop_old(f); }
[[maybe_unused]] void Init_tradeCheck(SubForm& f) { Init_tradeTop_old(f); }

// ---- Candidate list (80)

void Update_tradeTop(SubForm& f) {
  TradeState& s = f.Local<TradeState>();
  if (s.done) return;
  if (f.subForm_ && f.subForm_->GetProcessMode() == pivra::morla::form::FormBase::MODE_FINISH) {
    const int result = f.subForm_->result_;
    f.subForm_ = nullptr;
    if (result == 1) {
      s.done = true;
      f.Pop();
      return;
    }
  }
  const int n = s.shown.Size();
  if (cycle::StepList(f, f.select_, n)) KeepInView(f.select_, f.scrollValue_, n, ROWS);
  f.select_ = n == 0 ? 0 : std::clamp(f.select_, 0, n - 1);
  if (SelectPulse(f) && n > 0) {
    const Ptr<TradeData> row = s.shown.ElementAt(f.select_);
    row->new_ = false;
    const Ref<SubForm> check = MakeRef<SubForm>(SubForm::TYPE_TRADE_CHECK);
    check->tradeData_ = row;
    check->value2_ = 99;
    f.subForm_ = check;
    SubForm::apdat_->Push(check);
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    TradeData::RemoveNew();
    SubForm::udat_->Off_menuOpenFlag(TradeData::MENUOPENID_04_TRADE, true);
    s.done = true;
    f.Pop();
  } else if (SoftKey(AppData::SOFT_CHANGE)) {
    f.value1_ = 1 - f.value1_;
  }
}

constexpr FixedArray<const char*, 8> RANK_STR{"G", "F", "E", "D", "C", "B", "A", "S"};

constexpr int PARAM_ROWS[6] = {CharacterData::PARAMID_HP,        CharacterData::PARAMID_STAMINA,
                               CharacterData::PARAMID_POWER,     CharacterData::PARAMID_AGILITY,
                               CharacterData::PARAMID_TECHNIQUE, CharacterData::PARAMID_CHARM};

void DrawParams(SubForm& f, Graphics& g, CharacterData& c, int x, int y, int w) {
  g.SetColor(Rgb(219, 219, 219));
  g.FillRect(x, y, w, 74);
  g.SetColor(AppData::COLOR_WHITE);
  g.FillRect(x + 1, y + 1, w - 2, 72);
  for (int k = 0; k < 3; k++) {
    g.SetColor(Rgb(241, 241, 241));
    g.FillRect(x + 2, y + 2 + 24 * k, w - 3, 11);
  }
  // The five names share one size, the one that the longest needs beside its icon.
  Vector<String> names;
  for (int i = 1; i < 6; i++) names.Add(f.LT(CharacterData::PARAM_NAME[PARAM_ROWS[i]]));
  const int nameSize = SubForm::Get_strFitLen_fontSizeOfAll(g, names, 9, 38, 7);
  for (int i = 0; i < 6; i++) {
    const int p = PARAM_ROWS[i];
    const int ry = y + 3 + 12 * i;
    CharacterData::Draw_paramIcon(g, x + 4, ry, p, Graphics::ANCHOR_LEFT, true);
    // The meter shows the evaluation, 0-1000, as a percentage; HP always shows full.
    const int meterX = x + w - 52;
    if (i > 0) {
      SubForm::DrawString_colorAndFittedSize(g, names[i - 1], x + 17, ry, AppData::COLOR_BLACK, 9,
                                             nameSize, Graphics::ANCHOR_LEFT);
      UserData::Draw_meter(g, meterX, ry + 1, UserData::METERID_GAGE_STRENGTH02,
                           Array<int>{c.Get_paramEva(p) * 100 / 1000});
      const int rank = std::clamp(c.Get_paramRank(p), 0, static_cast<int>(RANK_STR.size()) - 1);
      SubForm::DrawString_colorAndFontSize(g, RANK_STR[rank], meterX + 3, ry,
                                           AppData::COLOR_YELLOW_BACKRED, 8,
                                           Graphics::ANCHOR_CENTER);
    } else {
      UserData::Draw_meter(g, meterX, ry + 3, UserData::METERID_GAGE_HP03, Array<int>{100});
    }
    SubForm::apdat_->DrawNumImage2(g, NUMBER_ON_METER, c.Get_paramDraw(p), x + w - 8, ry, 0,
                                   Graphics::ANCHOR_RIGHT);
  }
}

// The candidate walks in his own organization's colours; one who belongs to none is drawn as the
// figures of the sub-windows are without a colour of their own.
void DrawFigure(Graphics& g, const Ptr<CharacterData>& c, int x, int y, int frame) {
  if (!c) return;
  const auto org = c->Get_belongOrganizationData(false);
  const int colour = org ? org->Get_paramValue(data::OrganizationData::PARAMI_COLOR_INDEX) : -1;
  UserData::GetInstance()->Draw_subWindowChara_newVer(g, x, y, data::ActionData::data_practice_walk,
                                                      true, 0, frame, c->id_, 1, 0, 0, true, colour,
                                                      true, false, false);
}

// The picture frame that the candidate's figure stands in.
void DrawFigureFrame(Graphics& g, int x, int y, int w, int h) {
  g.SetColor(Rgb(156, 156, 156));
  g.DrawRect(x, y, w - 1, h - 1);
  g.SetColor(Rgb(226, 236, 248));
  g.FillRect(x + 1, y + 1, w - 2, h - 2);
}

// A candidate of no organization shows the empty badge.
void DrawOrgIcon(Graphics& g, const CharacterData& c, int x, int y) {
  if (const auto org = c.Get_belongOrganizationData(false)) {
    org->Draw_icon(g, x, y, true, false);
  } else {
    data::OrganizationData::Draw_notBelongIcon(g, x, y);
  }
}

// Where a candidate's promotion, face and name stand in the list: far enough into the row to
// leave the hand room inside the window's frame.
constexpr int ORG_X = 38, FACE_X = 60, NAME_X = 81;

void Draw_tradeTop(SubForm& f, Graphics& g) {
  TradeState& s = f.Local<TradeState>();
  AppData& hub = *SubForm::apdat_;
  hub.Draw_window_wrestling(g, 216, 210, f.LT("選手の獲得"), 21, 0);
  hub.Draw_box(g, 17, 51, 198, 169);
  Text(g, f.LT(f.value1_ == 0 ? "費用" : "気持ち"), 189, 38, AppData::COLOR_YELLOW_BACKRED, 10,
       Graphics::ANCHOR_CENTER, 50);
  const int n = s.shown.Size();
  for (int row = 0; row < ROWS; row++) {
    const int index = f.scrollValue_ + row;
    if (index >= n) break;
    const TradeData& t = *s.shown.ElementAt(index);
    const Ptr<CharacterData> c = t.Get_playerData();
    const int y = 55 + 20 * row;
    ListRow(f, g, 21, y, 189, 18, index, index == f.select_, 51, 85, false);
    // The figure at the row's end grows with its digits; the name keeps clear of it.
    int figureLeft = 207;
    if (f.value1_ == 0) {
      hub.Draw_money2(g, 207, y + 4, t.init_cost_, CanPay(t) ? NUMBER_OK : NUMBER_SHORT,
                      Graphics::ANCHOR_RIGHT, 0);
      figureLeft -= AppData::Get_money2Width(t.init_cost_, 0);
    } else {
      const String feeling = String::Of(t.feelPt_) + "%";
      const int size = SubForm::DrawString_colorAndFontSizeLimit(
          g, feeling, 207, y + 4, AppData::COLOR_BLACK, 10, Graphics::ANCHOR_RIGHT, 40, 7);
      figureLeft -= SubForm::Get_strLen(g, feeling, size);
    }
    if (c) {
      DrawOrgIcon(g, *c, ORG_X, y + 1);
      FittedName(g, c->Get_name(0), NAME_X, y + 4, AppData::COLOR_BLACK,
                 std::min(90, figureLeft - NAME_GAP - NAME_X));
    }
  }
  // A head's hair stands above its square, up into the row above: the faces are drawn from the
  // last row up, so that each square stands whole over the hair of the face below it.
  for (int row = std::min(ROWS, n - f.scrollValue_) - 1; row >= 0; row--) {
    const Ptr<CharacterData> c = s.shown.ElementAt(f.scrollValue_ + row)->Get_playerData();
    if (c) c->Draw_faceIcon2(g, FACE_X, 55 + 20 * row + 2, 2, 0, 0, 0, true);
  }
  for (int row = 0; row < ROWS && f.scrollValue_ + row < n; row++) {
    const int index = f.scrollValue_ + row;
    const int y = 55 + 20 * row;
    // The mark stands inside the row over the organization's icon, and ends before the face,
    // which stands a little right of it to leave the mark its room. It is drawn over the hand's
    // tip, which would hide its first letter.
    if (index == f.select_) ListCursor(f, g, ORG_X - 6, y, 18);
    if (s.shown.ElementAt(index)->IsNew()) {
      SubForm::Draw_newMark(g, ORG_X + 1, y + 3, f.frame2_, Graphics::ANCHOR_LEFT);
    }
  }
  f.Draw_scrollBar(g, 213, 51, 85, n - 1, ROWS);
  if (n == 0) return;
  const Ptr<CharacterData> c = s.shown.ElementAt(std::clamp(f.select_, 0, n - 1))->Get_playerData();
  if (!c) return;
  DrawFigureFrame(g, 18, 142, 82, 76);
  DrawFigure(g, c, 60, 188, f.frame_);
  DrawParams(f, g, *c, 102, 143, 110);
}

// ---- Candidate details (81)

void Update_tradeCheck(SubForm& f) {
  TradeState& s = f.Local<TradeState>();
  if (s.done) return;
  const int n = s.candidates.Size();
  if (n > 0 && Repeat(f, KeyBits::KEY_LEFT)) {
    f.page_ = cycle::Cycle(f.page_, -1, n);
    f.tradeData_ = s.candidates.ElementAt(f.page_);
  } else if (n > 0 && Repeat(f, KeyBits::KEY_RIGHT)) {
    f.page_ = cycle::Cycle(f.page_, 1, n);
    f.tradeData_ = s.candidates.ElementAt(f.page_);
  }
  if (SelectPulse(f)) {
    if (!TradeCandidates::Start_tradeNegotiation(f.tradeData_)) return;
    s.done = true;
    f.result_ = 1;
    SubForm::apdat_->Push(NegotiationScene::Open(f.tradeData_));
    f.Pop();
  } else if (SoftKey(AppData::SOFT_MODORU)) {
    s.done = true;
    f.Pop();
  } else if (SoftKey(AppData::SOFT_CHANGE)) {
    f.value1_ = 1 - f.value1_;
  }
}

void Draw_tradeCheck(SubForm& f, Graphics& g) {
  TradeState& s = f.Local<TradeState>();
  AppData& hub = *SubForm::apdat_;
  const int n = s.candidates.Size();
  hub.Draw_window_wrestling(
      g, 216, 181, f.LT("選手の獲得") + " " + String::Of(f.page_ + 1) + "/" + String::Of(n), 21, 0);
  if (n > 0) f.Draw_titleBarArrow_new(g, 216, 181, 0, 0);
  hub.Draw_box(g, 16, 70, 208, 102);
  if (!f.tradeData_) return;
  const TradeData& t = *f.tradeData_;
  const Ptr<CharacterData> c = t.Get_playerData();
  if (c) {
    DrawOrgIcon(g, *c, 16, 52);
    // The salary's label stands 12 pixels before the amount, and the name ends before the label.
    hub.Draw_money2(g, 223, 55, c->Get_salary(), NUMBER_OK, Graphics::ANCHOR_RIGHT, 0);
    const String label = f.LT("給料");
    const int labelRight = 223 - AppData::Get_money2Width(c->Get_salary(), 0) - 12;
    const int labelSize = SubForm::DrawString_colorAndFontSizeLimit(
        g, label, labelRight, 55, AppData::COLOR_YELLOW_BACKRED, 10, Graphics::ANCHOR_RIGHT, 52, 7);
    const int labelLeft = labelRight - SubForm::Get_strLen(g, label, labelSize);
    FittedName(g, c->Get_name(0), 36, 55, AppData::COLOR_WHITE,
               std::min(88, labelLeft - NAME_GAP - 36));
    DrawFigureFrame(g, 18, 72, 82, 60);
    DrawFigure(g, c, 60, 117, f.frame_);
    const int weight = c->Get_paramDraw(CharacterData::PARAMID_WEIGHT);
    CharacterData::Draw_paramIcon(g, 21, 136, CharacterData::PARAMID_WEIGHT, Graphics::ANCHOR_LEFT,
                                  true);
    Text(g, f.LT(CharacterData::PARAM_NAME[CharacterData::PARAMID_WEIGHT]), 33, 137,
         AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT, 30);
    Text(g, String::Of(weight / 10) + "." + String::Of(weight % 10) + "kg", 98, 137,
         AppData::COLOR_BLACK, 8, Graphics::ANCHOR_RIGHT, 40);
    if (f.value1_ == 0) {
      DrawParams(f, g, *c, 102, 73, 118);
    } else {
      for (int t2 = 0; t2 < 4; t2++) {
        const int y = 75 + 14 * t2;
        data::ActionData::Draw_categoryIcon(g, 109, y - 1, Graphics::ANCHOR_LEFT, t2 + 1);
        Text(g, "Lv" + String::Of(c->Get_attackType_lv(t2 + 1)), 217, y, AppData::COLOR_BLACK, 9,
             Graphics::ANCHOR_RIGHT, 40);
      }
      g.SetColor(Rgb(219, 219, 219));
      g.FillRect(102, 130, 118, 18);
      Text(g, f.LT("ﾀｲﾌﾟ"), 106, 135, AppData::COLOR_BLACK, 8, Graphics::ANCHOR_LEFT, 37);
      for (int slot = 0; slot < CharacterData::EQUIP_TYPENUM; slot++) {
        const int x = 145 + 20 * slot;
        if (const Ptr<data::TypeData> type = c->Get_equipTypeData(slot)) {
          type->Draw_icon(g, x, 131, false);
        } else {
          ItemData::Draw_notEquipIcon(g, x, 131);
        }
      }
    }
  }
  for (int b = 0; b < 2; b++) {
    const int x = 20 + 102 * b;
    g.SetColor(Rgb(115, 115, 115));
    g.FillRect(x, 154, 100, 16);
    g.SetColor(AppData::COLOR_WHITE);
    g.FillRect(x + 30, 155, 69, 14);
    Text(g, f.LT(b == 0 ? "費用" : "難度"), x + 15, 157, AppData::COLOR_WHITE, 10,
         Graphics::ANCHOR_CENTER, 26);
  }
  hub.Draw_money2(g, 84 + 20, 158, t.init_cost_, CanPay(t) ? NUMBER_OK : NUMBER_SHORT,
                  Graphics::ANCHOR_RIGHT, 0);
  Text(g, t.GetDifficultStr(), 186, 157, AppData::COLOR_BLUE, 10, Graphics::ANCHOR_CENTER, 65);
  f.Draw_systemButton1_select(g, 120, 176, f.LT("交渉する！"), 96, 0, f.select_ == 0);
}

}  // namespace

namespace subform {

extern const ScreenOps kTradeTop{
    [](SubForm& f) { Init_tradeTop_old(f); },
    [](SubForm& f, Graphics& g) { Draw_tradeTop(f, g); },
    [](SubForm& f) { Update_tradeTop(f); },
};
extern const ScreenOps kTradeCheck{
    [](SubForm& f) { Init_tradeTop_old(f); },
    [](SubForm& f, Graphics& g) { Draw_tradeCheck(f, g); },
    [](SubForm& f) { Update_tradeCheck(f); },
};

}  // namespace subform
}  // namespace quilmar::form
