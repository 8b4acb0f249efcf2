#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/SpecialConnerData.h"
#include "game/data/town/TenantData.h"
#include "game/shell/AppData.h"
#include "game/shell/Screens.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::util::Log;

namespace {

constexpr int IMG_MONTH_WINDOW = 198;
constexpr int PUPID_BUILD_BONUS = 22;
constexpr int WINDOW_Y = 25;
constexpr int SPCONNER_BONUSTYPE_TICKET = 2;
constexpr int RULE_COLOR = 219;

bool IsUpkeepFree(const data::TenantData& row) {
  return row.wType2_ == data::TenantData::WTYPE2_PLANT ||
         row.wType2_ == data::TenantData::WTYPE2_EQUIP ||
         row.wType2_ == data::TenantData::WTYPE2_ELSE;
}

}  // namespace

void UserData::Start_monthWindowData() {
  monthWindowData_.Fill(0);
  int tenantNum = 0;
  for (int i = 0; i < tenantList_.Size(); i++) {
    if (!IsUpkeepFree(*tenantList_[i]->Get_tenantData())) tenantNum++;
  }
  monthWindowData_[MONTHWINDOW_ORGANIZATION_POPULAR] = townPopuarPoint_;
  monthWindowData_[MONTHWINDOW_CHARANUM] = memberPlayerDataList_.Size();
  monthWindowData_[MONTHWINDOW_TENANTNUM] = tenantNum;
  int charaUpkeep = 0;
  for (int i = 0; i < memberPlayerDataList_.Size(); i++) {
    charaUpkeep += memberPlayerDataList_[i]->Get_salary();
  }
  int tenantUpkeep = 0;
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    const int upkeep = tenant->Get_tenantData()->Get_param(data::TenantData::TENANTPARAM_UPKEEP, 1);
    tenantUpkeep += upkeep;
    tenant->Add_record(-upkeep);
  }
  paramI_[PARAMI_COST_MONTHUPKEEP_CHARA] = charaUpkeep;
  paramI_[PARAMI_COST_MONTHUPKEEP_TENANT] = tenantUpkeep;
  const int month = apdat_->save_->ints[main::AppData::SAVEI_MONTH];
  // The report is the month's accounts, so it sums every money category: a box that left out
  // match fees, building or the shop would disagree with the money panel. The best month's
  // sales, which the rank-up terms read, stay those of the sales categories alone.
  for (int category = 0; category < RECORD_ID_MAX; category++) {
    const int income = records_[0][month][category][0];
    const int expense = records_[0][month][category][1];
    monthWindowData_[MONTHWINDOW_INCOME_ADD] += income;
    monthWindowData_[MONTHWINDOW_INCOME_SUB] += expense;
    monthWindowData_[MONTHWINDOW_INCOME_SUM] += income - expense;
  }
  int sales = 0;
  for (const int category : RECORD_INCOMELIST) sales += records_[0][month][category][0];
  Log::Info(String("month upkeep: wrestlers ") + charaUpkeep + ", facilities " + tenantUpkeep);
  if (Get_monthSellTop() < sales) Set_monthSellTop(sales);
  for (int i = 0; i < MONTHWINDOW_MAX; i++) {
    monthDispDataHighFlg_[i] = false;
    if (monthDispDataHigh_[i] < monthWindowData_[i]) {
      monthDispDataHighFlg_[i] = monthDispDataHigh_[i] > 0;
      monthDispDataHigh_[i] = monthWindowData_[i];
    }
  }
  data::TenantData::Set_monthTenantRootBonus(monthWindowData_[MONTHWINDOW_TENANTBONUS_ROOT],
                                             monthWindowData_[MONTHWINDOW_TENANTBONUS_BONUS]);
  ChangeMWState(MWSTATE_INCOME);
  On_gameFlag(GAMEFLAG_START_MONTHWINDOW);
}

void UserData::Update_monthWindow() {
  int& count = paramI_[PARAMI_MONTHWINDOW_STATECNT];
  const int state = paramI_[PARAMI_MONTHWINDOW_STATE];
  // The type-learned banner stands where the report does, and the report is not drawn under it:
  // its page waits for the banner to go rather than run out unseen, and takes no press meanwhile.
  if (state != MWSTATE_NOTDISP && !bonusReportList_.IsEmpty()) return;
  if (!monthWindowFrameStep_) return;
  count++;
  if (state == MWSTATE_NOTDISP) return;
  const int duration = state == MWSTATE_INCOME ? MWANIME_INCOME[1] : MWANIME_TENANTBONUS[1];
  // A click on a person or a facility of the town comes as a select press, and so does the key
  // that opens what the cursor rests on: that press is the town's, and leaves the page standing.
  const auto camera = Camera::GetInstance();
  const bool townPick = camera && (camera->cursorChara_ || camera->cursorTenant_);
  if (!townPick && Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT)) {
    count = duration;
  } else if (count < duration) {
    return;
  }
  if (state == MWSTATE_INCOME) {
    ChangeMWState(MWSTATE_TENANTBONUS);
    return;
  }
  ChangeMWState(MWSTATE_NOTDISP);
  const int bonus = monthWindowData_[MONTHWINDOW_TENANTBONUS_BONUS];
  Add_researchPoint(RESEARCHP_TRAINING, bonus);
  apdat_->AddPopupMessage(PUPID_BUILD_BONUS, String::Of(bonus));
}

void UserData::Draw_monthWindow(Graphics& g) {
  const int state = paramI_[PARAMI_MONTHWINDOW_STATE];
  if (!bonusReportList_.IsEmpty() || state == MWSTATE_NOTDISP) return;
  if (!main::screens::TownIsTopForm()) return;
  const Ref<pivra::morla::ui::Image> window = apdat_->resWrestlingCom_->GetImage(IMG_MONTH_WINDOW);
  const int c = paramI_[PARAMI_MONTHWINDOW_STATECNT];
  const int w = window ? window->GetWidth() : 0;
  const int slideOut = MWANIME_ORGANIZATION[1] - MWANIME_ORGANIZATION[0];
  int s = 0;
  if (state == MWSTATE_INCOME && c < MWANIME_INCOME[0]) {
    s = Div(w * c, MWANIME_INCOME[0]) - w;
  } else if (state == MWSTATE_TENANTBONUS && c >= slideOut) {
    s = GameUtil::RateConvert(c, slideOut, MWANIME_ORGANIZATION[1], 0, -w, true);
  }
  if (const auto view = main::screens::View()) s += view->GetBezellessSafeArea().Left;
  if (window) g.DrawImage(window, static_cast<float>(s), static_cast<float>(WINDOW_Y));
  using Text = form::SubFormText;
  const String title = state == MWSTATE_INCOME ? "月末 収支報告" : "設備ボーナス";
  Text::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT(title), s + 58, 30,
                                         main::AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
                                         96, 7);
  const int rule = Graphics::GetColorOfRGB(RULE_COLOR, RULE_COLOR, RULE_COLOR);
  if (state == MWSTATE_INCOME) {
    g.FillRect(static_cast<float>(s + 3), 80, 111, 1, rule);
    const int rows[3][2] = {
        {MONTHWINDOW_INCOME_ADD, 51}, {MONTHWINDOW_INCOME_SUB, 67}, {MONTHWINDOW_INCOME_SUM, 85}};
    const char* labels[3] = {"収入", "支出", "合計"};
    // The three labels share one size, the one that the longest needs.
    Vector<String> names;
    for (const char* label : labels) names.Add(form::MyFormBase::LT(label));
    const int labelSize = Text::Get_strFitLen_fontSizeOfAll(g, names, 10, 42, 7);
    for (int i = 0; i < 3; i++) {
      const int y = rows[i][1];
      const int value = monthWindowData_[rows[i][0]];
      Text::DrawString_colorAndFittedSize(
          g, names[i], s + 7, y, i < 2 ? main::AppData::COLOR_BLUE : main::AppData::COLOR_BLACK, 10,
          labelSize, Graphics::ANCHOR_LEFT);
      if (i == 1) {
        apdat_->Draw_money2(g, s + 107, y, value, 6, main::AppData::NUM_ANCHOR_RIGHT, 0);
      } else if (value < 0) {
        apdat_->Draw_minusMoney2(g, s + 107, y, -static_cast<int64_t>(value), 6,
                                 main::AppData::NUM_ANCHOR_RIGHT);
      } else {
        apdat_->Draw_money2(g, s + 107, y, value, 2, main::AppData::NUM_ANCHOR_RIGHT, 0);
      }
      // The mark stands beside the figure that is a record: a better total on a smaller income
      // marks the total alone, or the player reads an income below last month's as the best.
      if (i != 1 && c < slideOut && monthDispDataHighFlg_[rows[i][0]]) {
        Text::Draw_strNewRecord(g, s + 110, y - 2, Graphics::ANCHOR_LEFT);
      }
    }
    return;
  }
  g.FillRect(static_cast<float>(s + 3), 78, 111, 1, rule);
  Text::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("設置種類"), s + 6, 58,
                                         main::AppData::COLOR_BLUE, 10, Graphics::ANCHOR_LEFT, 57,
                                         7);
  const String unit = form::MyFormBase::LT("種");
  Text::DrawString_colorAndFontSizeLimit(g, unit, s + 105, 58, main::AppData::COLOR_BLACK, 10,
                                         Graphics::ANCHOR_RIGHT, 20, 7);
  const int unitW = Text::Get_strLen(g, unit, 10);
  apdat_->DrawNumImage2(g, 3, monthWindowData_[MONTHWINDOW_TENANTBONUS_ROOT], s + 103 - unitW, 58,
                        0, main::AppData::NUM_ANCHOR_RIGHT);
  // The GET mark after the label is a Japanese cry of a prize won; an English row says in words
  // what it brings, as the row above it does, and reads "Bonus earned" before the points.
  const bool getMark = form::MyFormBase::Jp();
  const String label = form::MyFormBase::LT(getMark ? "ﾎﾞｰﾅｽ" : "ﾎﾞｰﾅｽ獲得");
  const int size = Text::DrawString_colorAndFontSizeLimit(
      g, label, s + 6, 84, main::AppData::COLOR_BLACK, 10, Graphics::ANCHOR_LEFT,
      getMark ? 56 - Text::Get_strGet_len() : 56, 7);
  if (getMark) {
    Text::Draw_strGet(g, s + 8 + Text::Get_strLen(g, label, size), 85, 0, Graphics::ANCHOR_LEFT);
  }
  const int bonus = monthWindowData_[MONTHWINDOW_TENANTBONUS_BONUS];
  const int iconX = s + 88 - 8 * main::AppData::GetFig(bonus);
  Draw_researchPointIcon(g, iconX, 81, RESEARCHP_TRAINING);
  apdat_->DrawNumImage2(g, 2, bonus, iconX + 18, 84, 0, main::AppData::NUM_ANCHOR_LEFT);
}

void UserData::ChangeMWState(int state) {
  paramI_[PARAMI_MONTHWINDOW_STATE] = state;
  paramI_[PARAMI_MONTHWINDOW_STATECNT] = 0;
}

int UserData::Get_ticketPrice() {
  return paramI_[PARAMI_TICKET_PRICE] + paramI_[PARAMI_TICKET_PRICE_SPCONNER] +
         paramI_[PARAMI_TICKET_PRICE_TENANT];
}

void UserData::Update_ticketPrice_spConner() {
  const auto& rows = apdat_->specialConnerData_;
  if (!rows) return;
  for (int i = 0; i < rows.Length(); i++) rows[i]->value1_ = 0;
  int bonus = 0;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<data::SpecialConnerData> row = rows[i];
    if (row->Get_bonusType() != SPCONNER_BONUSTYPE_TICKET) continue;
    for (int k = 0; k < tenantList_.Size(); k++) {
      if (!tenantList_[k]->Is_specialConnerData(*row)) continue;
      row->value1_ = 1;
      break;
    }
    if (row->value1_ == 1) bonus += row->Get_bonusValue(SPCONNER_BONUSTYPE_TICKET);
  }
  paramI_[PARAMI_TICKET_PRICE_SPCONNER] = bonus;
}

}  // namespace quilmar::game
