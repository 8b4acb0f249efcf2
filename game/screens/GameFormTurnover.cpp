// What happens by the calendar: the hour marks and hour changes, the match day's hours, the
// week, month and year turnovers, and the auto-save at the end of each month.

#include <cstdlib>
#include <exception>

#include "Rows.h"
#include "framework/app/root/AppEvent.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/RankUp.h"
#include "game/subscreens/notices/Arrivals.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Tenant.h"

namespace quilmar::form {

using data::CharacterData;
using game::UserData;
using main::AppData;
using pivra::morla::util::Log;

namespace {

Array<int> GameInts() { return AppData::GetInstance()->save_->ints; }

// The wrestler rows in id order.
const Array<Ref<CharacterData>>& Wrestlers() { return AppData::GetInstance()->characterData_; }

// The name of a side of the booked match, with "選手" after it for a singles match.
// A single wrestler is named with the honorific, which the languages place as they like; the
// bare word on its own is the menu's "Wrestlers".
String SideName(const String& name, bool singles) {
  if (!singles) return name;
  return MyFormBase::LT("<0>選手", name);
}

}  // namespace

void GameForm::Save_monthEnd(int timeBefore, int timeAfter) {
  Array<int> ints = GameInts();
  ints[AppData::SAVEI_TIME] = timeBefore;
  try {
    apdat_->SaveGame(true, true);
  } catch (const Exception& e) {
    // The game goes on; the month's turnover still runs, and the next month-end saves again.
    Log::Error("The end-of-month auto-save failed", e);
  }
  ints[AppData::SAVEI_TIME] = timeAfter;
}

namespace {

// A window of a match day that the town opens by the calendar and that a quit may leave before it
// has done its work: the mark it sets as it closes, and the event that introduces it the first
// time and the one that does so later. The card and the conference come as the displayed hour
// turns; the match day's windows as its week begins.
struct MatchDayWindow {
  int type;
  int mark;
  int firstEvent;
  int laterEvent;
  bool byHour;
};

constexpr FixedArray<MatchDayWindow, 5> MATCH_DAY_WINDOWS{{
    {SubForm::TYPE_BATTLE_INFO, UserData::GAMEFLAG_MATCH_BATTLEINFO, rows::EVENT_FIRST_MATCH_CARD,
     rows::EVENT_MATCH_CARD, true},
    {SubForm::TYPE_PRESS_CONFERENCE, UserData::GAMEFLAG_MATCH_PRESS_CONFERENCE,
     rows::EVENT_FIRST_PRESS_CONFERENCE, rows::EVENT_PRESS_CONFERENCE, true},
    {SubForm::TYPE_PRIMATCH_ENTER_STUDIUM, 0, rows::EVENT_FIRST_MATCH_DAY, rows::EVENT_MATCH_DAY,
     false},
    {SubForm::TYPE_PRIMATCH_BATTLEPIC, 0, rows::EVENT_FIRST_MATCH_DAY, rows::EVENT_MATCH_DAY,
     false},
    {SubForm::TYPE_PRIMATCH_EDIT, 0, rows::EVENT_FIRST_MATCH_DAY, rows::EVENT_MATCH_DAY, false},
}};

bool IsOpenForm(const Array<Ref<pivra::morla::form::FormBase>>& forms,
                const Ref<pivra::morla::form::FormBase>& window) {
  for (const auto& form : forms) {
    if (form == window) return true;
  }
  return false;
}

bool IsOpen(const Array<Ref<pivra::morla::form::FormBase>>& forms, int type) {
  for (const auto& form : forms) {
    const auto* sub = dynamic_cast<const SubForm*>(form.get());
    if (sub && sub->type_ == type) return true;
  }
  return false;
}

}  // namespace

// A quit under a window of the town that has not yet done its work saves the game as if it had
// not opened, so that the continued game opens it again: a match day's card and conference with
// the hour not yet turned and their mark off, each with its introducing event not yet counted
// (a match day itself comes again by Resume_matchDay); an event of the town that only shows
// windows as not yet run, or as still waiting when it was a delayed one. The running game is
// left as it was.
void GameForm::Save_beforeQuit() {
  if (!IsAlive() || !finish_init_ || !udat_->Is_gameForm()) return;
  auto& hour = udat_->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR];
  const int hourBefore = hour;
  const int flagsBefore = udat_->paramI_[UserData::PARAMI_GAMEFLAG];
  const Array<int> counts = apdat_->eventNum_;
  const Array<int> countsBefore = counts ? counts.Clone() : counts;
  Finally restore([&] {
    hour = hourBefore;
    udat_->paramI_[UserData::PARAMI_GAMEFLAG] = flagsBefore;
    for (int i = 0; counts && i < counts.Length(); i++) counts[i] = countsBefore[i];
  });
  const auto forms = formMan_ ? formMan_->GetForms() : Array<Ref<pivra::morla::form::FormBase>>();
  int counted = -1;
  for (const MatchDayWindow& window : MATCH_DAY_WINDOWS) {
    if (!forms || !IsOpen(forms, window.type)) continue;
    if (window.byHour) hour = hourBefore == 0 ? 1 : hourBefore - 1;
    udat_->Off_gameFlag(window.mark);
    // The event counted as the window opened: the first one while no later one ran. Every match
    // day counts its beat, the first match day among them.
    const bool first = window.byHour ? !apdat_->CheckAlreadyEvent(window.laterEvent)
                                     : counts && counts[rows::EVENT_MATCH_DAY_BEAT] == 1;
    const int event = first ? window.firstEvent : window.laterEvent;
    if (event == counted) continue;
    counted = event;
    if (counts && event < counts.Length() && counts[event] > 0) counts[event] -= 1;
  }
  // An event of the town that only shows windows, left open: a due one is saved as not yet
  // run, a delayed one as still waiting, due at the next step.
  const auto& delays = apdat_->delayEvents_;
  Vector<Ref<game::DelayEvent>> putBack;
  Finally takeBack([&] {
    for (int i = 0; i < putBack.Size(); i++) {
      putBack[i]->wait_ = 0;
      delays.RemoveElement(putBack[i]);
    }
  });
  for (int i = 0; i < shownEvents_.Size(); i++) {
    const ShownEvent& shown = shownEvents_[i];
    bool open = false;
    for (int k = 0; k < shown.windows.Size() && !open; k++) {
      for (const auto& form : forms) open = open || form == shown.windows[k];
    }
    if (!open) continue;
    if (shown.delay) {
      shown.delay->wait_ = 1;
      delays.InsertElementAt(shown.delay, 0);
      putBack.AddElement(shown.delay);
    } else if (counts && shown.eventId < counts.Length() && counts[shown.eventId] > 0) {
      counts[shown.eventId] -= 1;
    }
    // The 2:00 mark that said them has passed, and its next one is a month away: the continued
    // game says them again at once.
    switch (shown.eventId) {
      case rows::EVENT_RIVAL_NOTICES:
      case rows::EVENT_RIVALS_WATCH:
        udat_->On_gameFlag(UserData::GAMEFLAG_RIVAL_NOTICES_DUE);
        break;
      case rows::EVENT_WRESTLER_OFFERS_TO_COOK:
      case rows::EVENT_COOKING_POLICY:
      case rows::EVENT_COOKING_EXPLAINED:
        udat_->On_gameFlag(UserData::GAMEFLAG_COOK_OFFER_DUE);
        break;
      default: break;
    }
  }
  // A rival's return whose window still stands: he is saved as he was before the hour that told
  // it, his power-up and its word to come at a later hour of the continued game.
  const ReturnNews& news = returnNews_;
  const bool returnUntold = news.window && news.rival && forms && IsOpenForm(forms, news.window);
  Array<int> paramNow, paramINow;
  Finally takeBackRival([&] {
    if (!paramNow) return;
    news.rival->param_ = paramNow;
    news.rival->paramI_ = paramINow;
  });
  if (returnUntold) {
    paramNow = news.rival->param_;
    paramINow = news.rival->paramI_;
    news.rival->param_ = news.param.Clone();
    news.rival->paramI_ = news.paramI.Clone();
    if (counts && rows::EVENT_RIVAL_RETURNS < counts.Length() &&
        counts[rows::EVENT_RIVAL_RETURNS] > 0) {
      counts[rows::EVENT_RIVAL_RETURNS] -= 1;
    }
  }
  // A type-learned window still standing has left the queue, and the wrestler learns the type
  // only as it is read through: saved as its report at the queue's head with its banner over, the
  // continued game opens the window again at once, rather than the banner again at a later growth.
  auto& reports = udat_->bonusReportList_;
  int putBackReports = 0;
  Finally takeBackReports([&] {
    for (int i = 0; i < putBackReports; i++) reports.RemoveElementAt(0);
  });
  for (int i = forms ? forms.Length() - 1 : -1; i >= 0; i--) {
    const auto* sub = dynamic_cast<const SubForm*>(forms[i].get());
    if (!sub || sub->type_ != SubForm::TYPE_CHARA_TYPELEARN_BONUS || !sub->charaData_ ||
        !sub->typeData_ || sub->charaData_->Is_learnTypeData(sub->typeData_)) {
      continue;
    }
    Array<int> report(UserData::BONUSREPORT_IDX_MAX);
    report[UserData::BONUSREPORT_IDX_TYPE] = UserData::BONUSREPORTTYPE_TYPELEARN;
    report[UserData::BONUSREPORT_IDX_CNT] =
        UserData::BONUSREPORT_ANIMETIME[UserData::BONUSREPORT_ANIMEINDEX_FADEOUT];
    report[UserData::BONUSREPORT_IDX_DATAID] = sub->charaData_->id_;
    report[UserData::BONUSREPORT_IDX_VALUE1] = sub->typeData_->id_;
    reports.InsertElementAt(report, 0);
    putBackReports++;
  }
  try {
    apdat_->SaveGame(true, true);
  } catch (const Exception& e) {
    Log::Error("The auto-save before quitting failed", e);
  }
}

bool GameForm::ProcessEvent(const pivra::morla::ui::AppEvent& evt) {
  if (evt.Type == pivra::morla::ui::AppEventType::Exit) Save_beforeQuit();
  return false;
}

Ptr<game::Character2> GameForm::Get_cookOfferSpeaker() {
  const auto& hub = *main::AppData::GetInstance();
  const auto& persons = hub.charaList_;
  // The one who says "I'm a dab hand in the kitchen" is the wrestler who learned to cook.
  for (int id = 0; id < hub.typeData_.Length(); id++) {
    const Ptr<data::TypeData> type = hub.typeData_[id];
    if (!type || type->tag_.Utf8() != "cook") continue;
    for (int i = 0; i < persons.Size(); i++) {
      const Ref<game::Character2> chara = persons.ElementAt(i);
      const auto person = chara->Get_characterData();
      const auto club = person ? person->Get_belongOrganizationData(false) : nullptr;
      if (club && club->Is_userData() && person->Is_learnTypeData(type)) return chara;
    }
  }
  for (int i = 0; i < persons.Size(); i++) {
    const Ref<game::Character2> chara = persons.ElementAt(i);
    if (chara->Is_inPractice()) return chara;
  }
  return nullptr;
}

void GameForm::Proc_hourMark(int hour, int monthBefore) {
  if (hour == 2) {
    if (monthBefore >= 4) Run_rivalNotices();
    if (monthBefore >= 5 && !apdat_->CheckAlreadyEvent(rows::EVENT_WRESTLER_OFFERS_TO_COOK)) {
      // A wrestler who has just learned to cook would offer it over his own "Type learned!"
      // banner, before its window has told the player: the offer waits for the news.
      if (Is_typeLearnedNewsWaiting()) {
        udat_->On_gameFlag(UserData::GAMEFLAG_COOK_OFFER_DUE);
      } else {
        Run_cookOffer();
      }
    }
  }
  if (hour == TIME_STORE_COOK_GETUP) udat_->Set_charaRoleDay_cook();
}

bool GameForm::Run_rivalNotices() {
  if (apdat_->CheckAlreadyEvent(rows::EVENT_RIVAL_NOTICES)) return false;
  const auto before = formMan_ ? formMan_->GetForms() : Array<Ref<pivra::morla::form::FormBase>>();
  const Ref<data::OrganizationData> rival = apdat_->organizationData_[1];
  const Ref<data::OrganizationData> own = apdat_->organizationData_[0];
  apdat_->ExecEvent(rows::EVENT_RIVAL_NOTICES, own->Get_name(true) + "\t" + rival->Get_name(true),
                    nullptr, 0, rival->id_ + 100, 0, 0);
  apdat_->ExecEvent(rows::EVENT_RIVALS_WATCH, nullptr, nullptr, 0, -1, 0, 0);
  // Its words only show something: a quit under any of them leaves the whole group to come again,
  // since its first event alone starts it.
  for (const int id : {rows::EVENT_RIVAL_NOTICES, rows::EVENT_RIVALS_WATCH}) {
    const Ref<data::EventData> event = apdat_->eventData_[id];
    if (event && AppData::ShowsOnly(event->execsScript_, 0)) Keep_shownEvent(id, nullptr, before);
  }
  return true;
}

bool GameForm::Say_dueHourMarkWords() {
  if (udat_->Check_gameFlag(UserData::GAMEFLAG_RIVAL_NOTICES_DUE)) {
    udat_->Off_gameFlag(UserData::GAMEFLAG_RIVAL_NOTICES_DUE);
    if (Run_rivalNotices()) return true;
  }
  if (udat_->Check_gameFlag(UserData::GAMEFLAG_COOK_OFFER_DUE) && !Is_typeLearnedNewsWaiting()) {
    udat_->Off_gameFlag(UserData::GAMEFLAG_COOK_OFFER_DUE);
    if (Run_cookOffer()) return true;
  }
  return false;
}

bool GameForm::Is_typeLearnedNewsWaiting() const {
  if (udat_->Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN)) return true;
  const auto forms = formMan_ ? formMan_->GetForms() : Array<Ref<pivra::morla::form::FormBase>>();
  return forms && IsOpen(forms, SubForm::TYPE_CHARA_TYPELEARN_BONUS);
}

bool GameForm::Run_cookOffer() {
  if (apdat_->CheckAlreadyEvent(rows::EVENT_WRESTLER_OFFERS_TO_COOK)) return false;
  const Ptr<game::Character2> chara = Get_cookOfferSpeaker();
  if (!chara) return false;
  const auto before = formMan_ ? formMan_->GetForms() : Array<Ref<pivra::morla::form::FormBase>>();
  apdat_->ExecEvent(rows::EVENT_WRESTLER_OFFERS_TO_COOK, nullptr, nullptr, 1,
                    chara->Get_characterData()->id_, 0, data::ActionData::data_practice_walk->id_);
  apdat_->ExecEvent(rows::EVENT_COOKING_POLICY, nullptr, nullptr, 0, -1, 0, 0);
  if (!apdat_->CheckAlreadyEvent(rows::EVENT_COOKING_EXPLAINED)) {
    apdat_->ExecEvent(rows::EVENT_COOKING_EXPLAINED, nullptr, nullptr, 0, -1, 0, 0);
  }
  // Its words only show something: a quit under them leaves them to come again.
  for (const int id : {rows::EVENT_WRESTLER_OFFERS_TO_COOK, rows::EVENT_COOKING_POLICY,
                       rows::EVENT_COOKING_EXPLAINED}) {
    const Ref<data::EventData> event = apdat_->eventData_[id];
    if (event && AppData::ShowsOnly(event->execsScript_, 0)) Keep_shownEvent(id, nullptr, before);
  }
  return true;
}

void GameForm::Proc_hourChange() {
  for (int i = 0; i < apdat_->charaList_.Size(); i++) {
    apdat_->charaList_.ElementAt(i)->Reset_collisionTarget();
  }
  const bool tournament = udat_->Is_tournamentMatchEntry();
  bool announced = false;
  const auto& rows = Wrestlers();
  for (int i = 0; i < rows.Length(); i++) {
    const Ref<CharacterData> row = rows[i];
    if (!row || !row->Check_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING)) continue;
    const Array<int> paramBefore = row->param_.Clone();
    const Array<int> paramIBefore = row->paramI_.Clone();
    row->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] += 1;
    if (row->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] < 5) continue;
    row->Off_gameFlag(CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
    row->paramI_[CharacterData::PARAMI_REAPPEAR_HOURCNT] = 0;
    const int h0 = row->Get_param(CharacterData::PARAMID_HP, 0);
    row->PowerUp_reAppear();
    const int h1 = row->Get_param(CharacterData::PARAMID_HP, 0);
    row->paramI_[CharacterData::PARAMI_GAME_HP2] = row->Get_gameHpMax();
    if (!tournament && !announced) {
      announced = true;
      const int at = data::EventData::Search(apdat_->eventData_, rows::EVENT_RIVAL_BACK_STRONGER);
      if (at >= 0) {
        const Ref<data::EventData> record = apdat_->eventData_[at];
        apdat_->ExecuteScript(record->execsScript_, 1, nullptr, nullptr, 0, 20, row->id_, 0,
                              data::ActionData::data_stance->id_, true);
      }
      const Ref<SubForm> window = CharaReappear::Open(row, h0, h1);
      Push(window);
      apdat_->ExecEvent(rows::EVENT_RIVAL_RETURNS, nullptr, nullptr, 0, -1, 0, 0);
      returnNews_ = {window, row, paramBefore, paramIBefore};
    }
    row->On_gameFlag(CharacterData::GAMEFLAG_MATCHENTRY_RECRUIT);
  }
}

void GameForm::Proc_matchDayHour() {
  if (udat_->paramI_[UserData::PARAMI_MATCHENTRY_STATE] != 1) return;
  const bool singles = udat_->Get_matchEntry_enemy_matchFormat() == 1;
  const String sides = SideName(udat_->Get_matchEntry_myTeam_name(false), singles) + "\t" +
                       SideName(udat_->Get_matchEntry_enemy_name(false), singles);
  if (udat_->Is_matchBattleInfo()) {
    apdat_->ExecEvent(apdat_->CheckAlreadyEvent(rows::EVENT_FIRST_MATCH_CARD)
                          ? rows::EVENT_MATCH_CARD
                          : rows::EVENT_FIRST_MATCH_CARD,
                      sides, nullptr, 0, -1, 0, 0);
    Push(MakeRef<SubForm>(SubForm::TYPE_BATTLE_INFO));
  }
  if (udat_->Is_matchConference()) {
    apdat_->ExecEvent(apdat_->CheckAlreadyEvent(rows::EVENT_FIRST_PRESS_CONFERENCE)
                          ? rows::EVENT_PRESS_CONFERENCE
                          : rows::EVENT_FIRST_PRESS_CONFERENCE,
                      sides, nullptr, 0, -1, 0, 0);
    Push(MakeRef<SubForm>(SubForm::TYPE_FADEOUT_IMG, 2));
    Push(MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE));
    Push(MakeRef<SubForm>(SubForm::TYPE_FADEIN_IMG));
    udat_->On_gameFlag(UserData::GAMEFLAG_MATCH_PRESS_CONFERENCE);
  }
}

void GameForm::Update_year() {
  for (int i = 0; i < udat_->tenantList_.Size(); i++)
    udat_->tenantList_.ElementAt(i)->Reset_record();
  udat_->RecordReset();
  constexpr FixedArray<FixedArray<int, 2>, 5> yearly{{
      {UserData::PARAMI_YEAR_CUSTOMER_NUM, UserData::PARAMI_PRIYEAR_CUSTOMER_NUM},
      {UserData::PARAMI_YEAR_ANIMAL_NUM, UserData::PARAMI_PRIYEAR_ANIMAL_NUM},
      {UserData::PARAMI_YEAR_SNSGOOD_NUM, UserData::PARAMI_PRIYEAR_SNSGOOD_NUM},
      {UserData::PARAMI_YEAR_ANIMAL_EVA, UserData::PARAMI_PRIYEAR_ANIMAL_EVA},
      {UserData::PARAMI_YEAR_SCORE, UserData::PARAMI_PRIYEAR_SCORE},
  }};
  for (const auto& pair : yearly) udat_->paramI_[pair[1]] = udat_->paramI_[pair[0]];
  for (const auto& pair : yearly) udat_->paramI_[pair[0]] = 0;
}

int GameForm::WeightDrift(int eva, int baseEva) {
  if (eva == baseEva) return 0;
  if (eva < baseEva) return 5;
  return -game::GameUtil::RateConvert(std::abs(eva - baseEva), 100, 200, 30, 60, true);
}

void GameForm::Update_month() {
  const Array<int> ints = GameInts();
  const int year = ints[AppData::SAVEI_YEAR];
  const int month = ints[AppData::SAVEI_MONTH];
  udat_->paramI_[UserData::PARAMI_MONTHFRAME] = 0;
  if (year == 5 && month == 3) {
    apdat_->ExecEvent(rows::EVENT_FIVE_YEARS_OVER, "5", nullptr, 0, -1, 0, 0);
    Push(MakeRef<SubForm>(SubForm::TYPE_CLEARPOINT2));
    if (!udat_->Is_review_getPrezent())
      apdat_->ExecEvent(rows::EVENT_REVIEW_PROMPT, nullptr, nullptr, 0, -1, 0, 0);
  }
  const int charaCost = udat_->paramI_[UserData::PARAMI_COST_MONTHUPKEEP_CHARA];
  const int tenantCost = udat_->paramI_[UserData::PARAMI_COST_MONTHUPKEEP_TENANT];
  apdat_->Sub_money(charaCost, 1);
  apdat_->Sub_money(tenantCost, 3);
  apdat_->AddPopupMessage(0, Comma(int64_t{charaCost} + tenantCost) + Get_unit());
  for (int i = 0; i < apdat_->charaList_.Size(); i++) {
    apdat_->charaList_.ElementAt(i)->Off_gameFlag3(game::Character2::GAMEFLAG3_EAT_MEAL);
  }
  // A rival's wrestler gets back a tenth of his HP each month on the opponents' side; our own
  // side's HP comes back by rest, food and the hours, not here.
  const auto& rows = Wrestlers();
  for (int i = 0; i < rows.Length(); i++) {
    if (rows[i]) rows[i]->Add_gameHp(1, rows[i]->Get_gameHpMax() * 10 / 100);
  }
  for (int i = 0; i < udat_->memberPlayerDataList_.Size(); i++) {
    const Ptr<CharacterData> member = udat_->memberPlayerDataList_.ElementAt(i);
    const int change = WeightDrift(member->Get_paramEva(CharacterData::PARAMID_WEIGHT),
                                   member->Get_baseWeightEva());
    if (change != 0) member->Add_param(CharacterData::PARAMID_WEIGHT, change, LT("毎月夜"));
  }
  for (int i = 0; i < rows.Length(); i++) {
    if (rows[i]) rows[i]->Reset_itemUseNumMonth();
  }
  data::TenantData::UpdateTownPopular();
  for (int i = 0; i < udat_->tenantList_.Size(); i++) {
    udat_->tenantList_.ElementAt(i)->strenBonusData[game::Tenant::TSTRENBONUS_MONTH] += 1;
  }
  game::Tenant::Proc_getBonusItem_collectAll();
  for (int i = 0; i < udat_->tenantList_.Size(); i++) {
    const Ref<game::Tenant> tenant = udat_->tenantList_.ElementAt(i);
    if (tenant->battleThread_ && tenant->tenantUserList_.Size() > 0) {
      tenant->battleThread_->Finish_practiceRing();
    }
  }
  if (month == 2 || month == 5 || month == 8 || month == 11) {
    const auto& clubs = apdat_->clubActivityData_;
    for (int i = 0; i < clubs.Length(); i++) {
      if (clubs[i]) clubs[i]->paramI_[data::ClubActivityData::PARAMI_SEASON_ACTNUM] = 0;
    }
  }
  udat_->Reset_randomCharacterDataList();
  udat_->Update_testLogMonth();
  if (apdat_->CheckAlreadyEvent(EVENT_MONEY_MINUS)) {
    udat_->paramI_[UserData::PARAMI_FIRSTMINUSEVENT_MONTHNUM] += 1;
  }
  for (int i = 0; i < apdat_->surroundAreaData_.Length(); i++) {
    if (apdat_->surroundAreaData_[i]) apdat_->surroundAreaData_[i]->Set_window3Chara();
  }
  if (month == 1 || month == 4 || month == 7 || month == 10) udat_->Stock_shopItem(1);
  data::ClubActivityData::Update_clubActivity_applicantList();
  udat_->Create_passengerDataList();
  udat_->Create_guestDataList();
  data::TenantData::Check_cookTenant();
  game::Group::Proc_checkDeleteGroupAll(false);
  data::OrganizationData::Check_nextOrganizationAppear();
  udat_->paramI_[UserData::PARAMI_MONTHCNT] = 0;
  udat_->paramI_[UserData::PARAMI_MONTHCNT_OLD] = 0;
  udat_->Off_gameFlag(UserData::GAMEFLAG_START_MONTHWINDOW);
  udat_->Init_mrGetItem();
  udat_->Reset_month_getFriendPointNum();
  if (!(udat_->Is_matchEntryState(1) && udat_->Is_matchDay(0))) udat_->MultiRate_matchVoltage(80);
  if (udat_->Get_notAppear_charaDataList().Size() > 0) {
    udat_->paramI_[UserData::PARAMI_APPEARCNT_CHARA] = 0;
  }
  for (int i = 0; i < apdat_->charaList_.Size(); i++) {
    apdat_->charaList_.ElementAt(i)->Off_gameFlag3(game::Character2::GAMEFLAG3_NOTRETURN_MYROOM);
  }
}

void GameForm::Open_matchDay() {
  const int n = udat_->Get_matchEntryCharaNum();
  if (const Ptr<game::MatchManager> match = game::MatchManager::GetInstance()) {
    match->Init();
    match->Init_matchInfoList();
    match->Regist_matchInfoList(2 * n);
  }
  if (!apdat_->CheckAlreadyEvent(rows::EVENT_FIRST_MATCH_DAY)) {
    apdat_->ExecEvent(rows::EVENT_FIRST_MATCH_DAY, nullptr, nullptr, 0, -1, 0, 0);
  } else if (udat_->Is_tournamentMatchEntry()) {
    const Ptr<game::TournamentRound> round = udat_->Get_nowTournamentRound();
    String args;
    if (round) {
      args = round->Get_organizationData()->Get_tournament_name(round->Get_matchFormat()) + "\t" +
             round->Get_roundStr();
    }
    apdat_->ExecEvent(rows::EVENT_TOURNAMENT_DAY, args, nullptr, 0, -1, 0, 0);
  } else {
    apdat_->ExecEvent(rows::EVENT_MATCH_DAY, nullptr, nullptr, 0, -1, 0, 0);
  }
  apdat_->ExecEvent(rows::EVENT_MATCH_DAY_BEAT, nullptr, nullptr, 0, -1, 0, 0);
  Push(MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_ENTER_STUDIUM));
  Push(MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_BATTLEPIC));
  Push(MakeRef<SubForm>(SubForm::TYPE_PRIMATCH_EDIT));
}

bool GameForm::Resume_matchDay() {
  if (!udat_->Is_matchEntryState(1) || !udat_->Is_matchDay(0)) return false;
  Open_matchDay();
  return true;
}

void GameForm::Update_week() {
  const int week = GameInts()[AppData::SAVEI_WEEK];
  const bool matchDay = udat_->Is_matchEntryState(1) && udat_->Is_matchDay(0);
  if (matchDay) Open_matchDay();
  if (udat_->Check_gameFlag(UserData::GAMEFLAG_TVIC_POPUP)) {
    udat_->Off_gameFlag(UserData::GAMEFLAG_TVIC_POPUP);
    const Ref<data::OrganizationData> org =
        apdat_->organizationData_[udat_->paramI_[UserData::PARAMI_SAVE_TVIC_ORGANIZAION]];
    const Ref<CharacterData> chara = Wrestlers()[udat_->paramI_[UserData::PARAMI_SAVE_TVIC_CHARA]];
    apdat_->AddPopuupMessage_icon(
        20, org->Get_name(false) + "\t" + chara->Get_name(chara->Get_maskTeamId(0)), 0, nullptr,
        org->id_, chara->id_);
  }
  if (!matchDay) {
    if (data::RankUpTermData::ChRankUpTerm(udat_->Get_townRank(), 1)) {
      apdat_->ExecEvent(rows::EVENT_RANK_UP_TERMS_MET, nullptr, nullptr, 0, -1, 0, 0);
      Push(RankUp::OpenRequest(true));
    }
    data::OrganizationData::Check_enemyAppear();
  }
  for (int i = 0; i < udat_->memberPlayerDataList_.Size(); i++) {
    const Ptr<CharacterData> member = udat_->memberPlayerDataList_.ElementAt(i);
    member->paramI_[CharacterData::PARAMI_EMPLOY_WEEKCNT] += 1;
    if (member->paramI_[CharacterData::PARAMI_VICTORY_WEEK] >= 1) {
      member->paramI_[CharacterData::PARAMI_VICTORY_WEEK] -= 1;
    }
  }
  if (week == 3) {
    for (int i = 0; i < udat_->tenantList_.Size(); i++) {
      const Ref<game::Tenant> tenant = udat_->tenantList_.ElementAt(i);
      if (tenant->Get_tenantData() != data::TenantData::data_cookTable) continue;
      tenant->cookInfoList_.RemoveAllElements();
      for (int k = 0; k < tenant->optionDrawList_.Size(); k++) {
        tenant->optionDrawList_.ElementAt(k)[1] = 0;
      }
    }
  }
}

}  // namespace quilmar::form
