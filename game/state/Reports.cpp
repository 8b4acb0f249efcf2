/*
 * Queues bonus reports and shows them one at a time as a sliding banner, and keeps a set of
 * counters, yes-or-no checks and test logs for the game state. Regist_bonusReport appends an
 * entry, Update_bonusReport advances the count of the first entry, and the drawing and sliding
 * checks compare that count with the marks in BONUSREPORT_ANIMETIME, so later reports wait until
 * the first is removed. Update_testLogMonth turns the ended month's records and counters into one
 * tab-separated row and then resets those counters, so it must run once per month, after the month
 * number has changed.
 */
#include <algorithm>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/geometry/Padding.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/town/TenantData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/Screens.h"
#include "game/shell/config/MyConfig.h"
#include "game/shell/draw/SubFormText.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/BalloonRoom.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;

namespace {

constexpr int IMG_REPORT_WINDOW = 198;
constexpr int SEB_EFFECT_SPARKLE = 1;
// The rows inside the banner are drawn at fixed heights such as 29, 45 and 71, not relative to
// this value, so moving the banner means moving them too.
constexpr int BANNER_Y = 23;
constexpr int CLUBACTIVITY_POPULAR_WAIT = 20;
constexpr int KEY_TEST_LEFT = 4;
constexpr int KEY_TEST_RIGHT = 8;
constexpr int KEY_TEST_UP = 128;
constexpr int KEY_TEST_DOWN = 256;
// Distance added on each update while a key is held, so the speed follows the update rate.
constexpr int TEST_CHARA_STEP = 5;

String Money(int64_t value) {
  return main::AppData::CommaSeparate(value) + form::MyFormBase::Get_unit();
}

// r% (s/c) of the frames skipped in the month.
String SkipRate(int count, int skipped) {
  // Whole-number division drops the fraction: 3 of 40 gives 7, shown as 7% (3/40). A month without
  // frames gives 0 instead of dividing by zero.
  const int rate = count > 0 ? skipped * 100 / count : 0;
  return String::Of(rate) + "% (" + String::Of(skipped) + "/" + String::Of(count) + ")";
}

}  // namespace

void UserData::Regist_bonusReport(int type, int dataId, const Array<int>& paramsAry) {
  // The count field is not set here, so the animation relies on a new array starting at zero.
  Array<int> entry(BONUSREPORT_IDX_MAX);
  entry[BONUSREPORT_IDX_TYPE] = type;
  entry[BONUSREPORT_IDX_DATAID] = dataId;
  // Copies at most six values. A null or shorter array is accepted and leaves the remaining fields
  // as created. The value fields must be consecutive from BONUSREPORT_IDX_VALUE1.
  for (int i = 0; i < 6 && paramsAry && i < paramsAry.Length(); i++) {
    entry[BONUSREPORT_IDX_VALUE1 + i] = paramsAry[i];
  }
  bonusReportList_.AddElement(entry);
}

void UserData::Update_bonusReport() {
  if (bonusReportList_.IsEmpty()) return;
  // The array shares its storage with the queued entry, so the increment below is kept for the
  // next update.
  const Array<int> head = bonusReportList_[0];
  const int count = ++head[BONUSREPORT_IDX_CNT];
  // Tests for equality, so the sound plays on one update only.
  if (count == BONUSREPORT_ANIMETIME[BONUSREPORT_ANIMEINDEX_WAIT]) apdat_->PlaySe(0);
  // The marks are points on one running count, not separate durations; the fade-out mark is the
  // end of the whole report.
  if (count < BONUSREPORT_ANIMETIME[BONUSREPORT_ANIMEINDEX_FADEOUT]) return;
  // Opens the learning screen once the banner has gone, while the entry with the person and type
  // ids is still at hand.
  if (head[BONUSREPORT_IDX_TYPE] == BONUSREPORTTYPE_TYPELEARN) {
    main::open::OpenTypeLearnBonus(apdat_->characterData_[head[BONUSREPORT_IDX_DATAID]],
                                   apdat_->typeData_[head[BONUSREPORT_IDX_VALUE1]]);
  }
  // Removing the head lets the next report begin at its own count of 0 on the following update.
  bonusReportList_.RemoveElementAt(0);
}

bool UserData::Is_bonusReportSliding() const {
  if (bonusReportList_.IsEmpty()) return false;
  const int c = bonusReportList_[0][BONUSREPORT_IDX_CNT];
  // True while the banner slides in and again from the effect mark until it is removed; between
  // those two marks it stands still.
  return c < BONUSREPORT_ANIMETIME[BONUSREPORT_ANIMEINDEX_FADEIN] ||
         c >= BONUSREPORT_ANIMETIME[BONUSREPORT_ANIMEINDEX_EFFECT];
}

void UserData::Draw_bonusReport(Graphics& g) {
  // Photo mode only hides the banner. Update_bonusReport does not look at it, so the reports keep
  // running out unseen.
  if (TEST_PHOTO_MODE || bonusReportList_.IsEmpty()) return;
  const Array<int> head = bonusReportList_[0];
  const int c = head[BONUSREPORT_IDX_CNT];
  const Ref<pivra::morla::ui::Image> window = apdat_->resWrestlingCom_->GetImage(IMG_REPORT_WINDOW);
  // A missing window image gives width 0, so there is no slide, but the text is still drawn.
  const int w = window ? window->GetWidth() : 0;
  const auto& times = BONUSREPORT_ANIMETIME;
  int offset = 0;
  // Moves the left edge from -w to 0 on the way in and back to -w on the way out. A 120 wide
  // banner starts at -120, fully beyond its resting place.
  if (c < times[BONUSREPORT_ANIMEINDEX_FADEIN]) {
    offset = GameUtil::RateConvert(c, 0, times[BONUSREPORT_ANIMEINDEX_FADEIN], -w, 0, true);
  } else if (c >= times[BONUSREPORT_ANIMEINDEX_EFFECT]) {
    offset = GameUtil::RateConvert(c, times[BONUSREPORT_ANIMEINDEX_EFFECT],
                                   times[BONUSREPORT_ANIMEINDEX_FADEOUT], 0, -w, true);
  }
  const auto view = main::screens::View();
  // Starts at the edge of the safe area so that a cut-out in the screen does not cover the banner;
  // with no view the edge is 0.
  const int x = (view ? view->GetBezellessSafeArea().Left : 0) + offset;
  if (window) {
    g.DrawImage(window, static_cast<float>(x), static_cast<float>(BANNER_Y));
    // The town's balloons keep off the banner rather than show half under it.
    BalloonRoom::Cover(x, BANNER_Y, w, window->GetHeight());
  }
  using Text = form::SubFormText;
  // Only this report type has contents; any other type shows the bare window.
  if (head[BONUSREPORT_IDX_TYPE] == BONUSREPORTTYPE_TYPELEARN) {
    const Ptr<data::CharacterData> chara = apdat_->characterData_[head[BONUSREPORT_IDX_DATAID]];
    const Ptr<data::TypeData> type = apdat_->typeData_[head[BONUSREPORT_IDX_VALUE1]];
    Text::DrawString_colorAndFontSizeLimit(g, form::MyFormBase::LT("タイプ習得！"), x + w / 2, 29,
                                           main::AppData::COLOR_WHITE, 10, Graphics::ANCHOR_CENTER,
                                           w - 10, 1);
    g.FillRect(static_cast<float>(x + 4), 45, 108, 18, Graphics::GetColorOfRGB(139, 139, 139));
    chara->Draw_faceIcon2(g, x + 5, 46, 2, 0, 1, 0, false);
    Text::DrawString_colorAndFontSizeLimit(g, chara->Get_name(0), x + 25, 49,
                                           main::AppData::COLOR_WHITE, 10, Graphics::ANCHOR_LEFT,
                                           84, 1);
    const String name = type->Get_name();
    // Shrinks the type name from size 10 as needed to fit 80 pixels, and the layout below is
    // computed from the size actually used.
    const int size = Text::Get_strFitLen_fontSize(g, name, 10, 80, 1);
    // Half the width of icon, gap and name together, with 19 for the icon and gap. A name 41 wide
    // gives 30: the icon starts at x + 28 and the name ends at x + 88, which centres the pair on x
    // + 58.
    const int l = (Text::Get_strLen(g, name, size) + 19) / 2;
    type->Draw_icon(g, x + 58 - l, 71, false);
    // Lowers smaller text by half of the lost size, so a size of 8 is drawn one pixel further
    // down.
    Text::DrawString_colorAndFontSize(g, name, x + 58 + l, 74 + (10 - size) / 2,
                                      main::AppData::COLOR_BLACK, size, Graphics::ANCHOR_RIGHT);
  }
  if (c >= times[BONUSREPORT_ANIMEINDEX_WAIT] && c < times[BONUSREPORT_ANIMEINDEX_WAIT] + 10) {
    // The sparkle lasts ten counts: 0 to 2 show frame 0, 3 to 5 frame 1, and 6 to 9 frame 2. The
    // limit is needed for count 9, which would otherwise ask for frame 3.
    const int frame = std::min((c - times[BONUSREPORT_ANIMEINDEX_WAIT]) / 3, 2);
    apdat_->resEffect_->DrawSeb(g, static_cast<float>(x + 58), 79, SEB_EFFECT_SPARKLE, frame);
  }
}

bool UserData::Is_exist_bonusReportType(int type) {
  // Includes the report now on screen, since it stays in the queue until it has finished.
  for (int i = 0; i < bonusReportList_.Size(); i++) {
    if (bonusReportList_[i][BONUSREPORT_IDX_TYPE] == type) return true;
  }
  return false;
}

// Months are stored from 0, so 7 is August.
bool UserData::Is_summerVacation() { return apdat_->save_->ints[main::AppData::SAVEI_MONTH] == 7; }

void UserData::Regist_actClubActivityDataList(Ptr<data::ClubActivityData> clubActivityData) {
  actClubActiivtyDataList_.AddElement(clubActivityData);
}

void UserData::Clear_actClubActivityDataList() { actClubActiivtyDataList_.RemoveAllElements(); }

void UserData::Add_popular_clubActivity(int add) {
  paramI_[PARAMI_POPULAR_CLUBACTIVITY] += add;
  // The raw amount is passed on for display, and the total above has no limit applied, unlike the
  // town rank below.
  Regist_effectBtmBar(CLUBACTIVITY_POPULAR_WAIT, add);
}

void UserData::Add_townRank(int add) {
  // Keeps the rank within its limits; an addition that would go past one is cut off there.
  paramI_[PARAMI_TOWN_RANK] =
      std::clamp(paramI_[PARAMI_TOWN_RANK] + add, TOWNRANK_MIN, TOWNRANK_MAX);
}

bool UserData::Is_existNoUserTable() {
  const Ptr<data::TenantData> table = data::TenantData::data_table;
  if (!table) return false;
  for (int i = 0; i < tenantList_.Size(); i++) {
    const Ref<Tenant> tenant = tenantList_[i];
    // Compares rows by identity, so only tenants built from this very table row count, and one
    // without a user is enough.
    if (tenant->Get_tenantData() == table && !tenant->Get_go_useChara()) return true;
  }
  return false;
}

bool UserData::Is_review() { return apdat_->sysSave_->ints[main::AppData::SYSSAVEI_REVIEWED] == 1; }

bool UserData::Is_review_getPrezent() {
  return apdat_->sysSave_->ints[main::AppData::SYSSAVEI_REVIEWED_GET_PREZENT] == 1;
}

void UserData::Update_testLogMonth() {
  main::AppData& hub = *apdat_;
  // Writes the column names only once, when the log is still empty; later months add rows below
  // them.
  if (testLog_.IsNullOrEmpty()) {
    String header = "";
    for (int i = 0; i < TESTLOG_MAX; i++) header = header + TESTLOG_NAME[i] + "\t";
    testLog_ = header + "\n";
  }
  const auto& ints = hub.save_->ints;
  const int year = ints[main::AppData::SAVEI_YEAR];
  const int month = ints[main::AppData::SAVEI_MONTH];
  // The month just ended: in month 0 that is month 11 of last year.
  const int yearSlot = month == 0 ? 1 : 0;
  // In month 4 this reads month 3 of slot 0; in month 0 it reads month 11 of slot 1, which
  // requires the yearly records to have been moved on already.
  const int endedMonth = month == 0 ? 11 : month - 1;
  int income = 0;
  int expense = 0;
  for (const int category : RECORD_INCOMELIST) {
    income += records_[yearSlot][endedMonth][category][0];
    expense += records_[yearSlot][endedMonth][category][1];
  }
  int guests = 0;
  const auto& guestRows = data::CharacterData::data_guestList;
  for (int i = 0; guestRows && i < guestRows.Size(); i++) {
    if (guestRows[i]->state_ == data::BaseData::STATE_FINDED) guests++;
  }
  int kinds = 0;
  int bonus = 0;
  // Fills kinds and bonus through its arguments.
  data::TenantData::Set_monthTenantRootBonus(kinds, bonus);
  int itemsLeft = 0;
  for (int i = 0; hub.itemData_ && i < hub.itemData_.Length(); i++) {
    // Adds up the stock of all items, so the column shows pieces held, not the number of different
    // items.
    itemsLeft += hub.itemData_[i]->Get_haveNum();
  }

  Array<String> cells(TESTLOG_MAX);
  // The three values travel in one string separated by tabs, one for each place in the text. Year
  // and month are raised by one for display, and they name the new month, while the income columns
  // cover the one just ended.
  cells[0] =
      form::MyFormBase::LT("<0>年<1>_<2>", String::Of(year + 1) + "\t" + String::Of(month + 1) +
                                               "\t" + hub.Get_seasonStr());
  cells[1] = Money(hub.save_->lngs[main::AppData::SAVEL_MONEY]);
  cells[2] = main::AppData::CommaSeparate(Get_researchPoint(RESEARCHP_TRAINING));
  cells[3] = main::AppData::CommaSeparate(Get_researchPoint(RESEARCHP_SATISFY));
  cells[4] = String::Of(Get_townRank());
  cells[5] = String::Of(townPopuarPoint_);
  cells[6] = main::AppData::CommaSeparate(income);
  cells[7] = main::AppData::CommaSeparate(expense);
  // Widens before subtracting so that the difference cannot overflow an int.
  cells[8] = main::AppData::CommaSeparate(static_cast<int64_t>(income) - expense);
  cells[9] = form::MyFormBase::LT("<0>人", static_cast<int64_t>(memberPlayerDataList_.Size()));
  cells[10] = form::MyFormBase::LT("<0>人", static_cast<int64_t>(guests));
  cells[11] = String::Of(tenantList_.Size());
  cells[12] = String::Of(Get_extend_actNum());
  cells[13] = String::Of(kinds);
  // The log id is also the column number, so this range has to stay clear of the columns filled by
  // hand on either side.
  for (int i = TESTLOG_49_MATCH_NUM_SUM; i <= TESTLOG_64_DEVEL_NUM; i++) {
    cells[i] = String::Of(testLogParam_[i]);
  }
  cells[33] = String::Of(itemsLeft);
  for (int n = 0; n < 4; n++) cells[34 + n] = String::Of(mpotParam_[MPOTP_KNOWLEDGE_SUM1 + n]);
  const Ptr<data::CharacterData> top = Get_topWinCharaData();
  cells[38] = top ? top->Get_name(0) : String("");
  // Parameters start at column 39 and the attack levels at 46, which leaves room for seven; more
  // would be overwritten by the levels.
  for (int p = 0; p < data::CharacterData::PARAMID_MAX; p++) {
    const int value = top ? top->Get_paramDraw(p) : 0;
    // The weight is held in tenths, so 1055 is written as 105.5.
    cells[39 + p] = p == data::CharacterData::PARAMID_WEIGHT
                        ? String::Of(value / 10) + "." + String::Of(value % 10)
                        : String::Of(value);
  }
  for (int t = 1; t <= 4; t++) cells[45 + t] = String::Of(top ? top->Get_attackType_lv(t) : 0);
  cells[50] = SkipRate(paramI_[PARAMI_MONTHUPDATE_CNT], paramI_[PARAMI_MONTHUPDATE_SKIPCNT]);
  cells[51] =
      SkipRate(paramI_[PARAMI_MONTHUPDATE_CNT_MATCH], paramI_[PARAMI_MONTHUPDATE_SKIPCNT_MATCH]);
  String line = "";
  for (int i = 0; i < TESTLOG_MAX; i++) line = line + cells[i] + "\t";
  testLog_ = testLog_ + line + "\n";

  // Clears the counters only after the row is built, so each row covers just the time since the
  // one before.
  testLogParam_.Fill(0);
  paramI_[PARAMI_MONTHUPDATE_CNT] = 0;
  paramI_[PARAMI_MONTHUPDATE_SKIPCNT] = 0;
  paramI_[PARAMI_MONTHUPDATE_CNT_MATCH] = 0;
  paramI_[PARAMI_MONTHUPDATE_SKIPCNT_MATCH] = 0;
}

void UserData::Set_testLogParam(int testLogId, int value) { testLogParam_[testLogId] = value; }

Ptr<data::CharacterData> UserData::Get_topWinCharaData() {
  const auto& rows = apdat_->characterData_;
  // Null is returned only for a missing or empty table; Update_testLogMonth then writes empty and
  // zero cells.
  if (!rows || rows.Length() == 0) return nullptr;
  Ptr<data::CharacterData> best;
  for (int i = 0; i < rows.Length(); i++) {
    const Ptr<data::CharacterData> row = rows[i];
    if (row->Is_guestData()) continue;
    const int wins = row->paramI_[data::CharacterData::PARAMI_WINNUM];
    // Rows without a win are ignored, and on a tie the earlier row stays because the comparison is
    // strict.
    if (wins > 0 && (!best || wins > best->paramI_[data::CharacterData::PARAMI_WINNUM])) {
      best = row;
    }
  }
  // When nobody has won yet, the first row stands in.
  return best ? best : Ptr<data::CharacterData>(rows[0]);
}

String UserData::LogOut_test_group(Ptr<Group> group, const String& groupName) {
  if (!group) return groupName + ":" + "==null";
  return groupName + ":" + "!=null, " + String::Of(group->Get_memberNum());
}

String UserData::LogOut_test_groupAndMember(Ptr<Group> group, const String& groupName) {
  String text = LogOut_test_group(group, groupName);
  // A null group ends with the one-line summary, which also keeps the member loop from touching
  // it.
  if (!group) return text;
  text = text + "\n";
  for (int i = 0; i < group->memberList_.Size(); i++) {
    text = text + LogOut_test_chara(group->memberList_[i]) + "\n";
  }
  return text;
}

String UserData::LogOut_test_chara(Ptr<Character2> chara) {
  if (!chara) return "・chara==null";
  // The name is left empty for other object types and for people without a data row.
  const String name = chara->Is_objTypeChara() && chara->Get_characterData()
                          ? chara->Get_characterData()->Get_name(0)
                          : String("");
  const String party = chara->group_
                           ? String("!=null, ") + String::Of(chara->group_->Get_memberNum())
                           : String("==null");
  return String("・") + name + ", " + party;
}

void UserData::Update_testValue() {
  // Has no effect unless the debug setting is on.
  if (!cfg::MyConfig::DEBUG_WORK) return;
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  if (canvas->CheckKeyRepeat(KEY_TEST_LEFT)) TEST_VALUE2++;
  if (canvas->CheckKeyRepeat(KEY_TEST_RIGHT)) TEST_VALUE2--;
}

void UserData::Update_testChara() {
  const auto& people = apdat_->charaList_;
  if (people.IsEmpty()) return;
  const Ref<Character2> first = people[0];
  const Ptr<Canvas> canvas = Canvas::GetInstance();
  const auto step = static_cast<float>(TEST_CHARA_STEP);
  // The four keys are tested separately, so two together move the person diagonally and opposite
  // ones cancel out. Left and right change x, up and down change z.
  if (canvas->CheckKeyState(KEY_TEST_LEFT)) first->pos_.x_ -= step;
  if (canvas->CheckKeyState(KEY_TEST_RIGHT)) first->pos_.x_ += step;
  if (canvas->CheckKeyState(KEY_TEST_UP)) first->pos_.z_ -= step;
  if (canvas->CheckKeyState(KEY_TEST_DOWN)) first->pos_.z_ += step;
}

void UserData::Add_test_assemble_matchNum(bool isWin, int /*teamId*/) {
  if (isWin) {
    test_assemble_winNum++;
  } else {
    test_assemble_loseNum++;
  }
}

void UserData::Set_test_assemble_eva(int teamId, const String& eva) {
  // Creates the two lists when first needed, so this works even if Init_test_assemble_log has not
  // run. teamId must be 0 or 1.
  if (!test_assemble_evaLogList) test_assemble_evaLogList = Array<Vector<String>>(2);
  if (!test_assemble_evaLogList[teamId]) test_assemble_evaLogList[teamId] = Vector<String>();
  test_assemble_evaLogList[teamId].AddElement(eva);
}

}  // namespace quilmar::game
