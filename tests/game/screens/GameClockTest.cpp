/*
 * Checks the town's clock: how far a step goes, what the hour marks and turnovers trigger, and how
 * the time of day is read. A month is played as one day of 1440 minutes in four weeks of 108,000
 * units, so a week covers 6 hours, an hour is 18,000 units and a minute is 300. The minute of the
 * month is therefore (week x 108,000 + time) / 300. Week and time live in the save record, while
 * the derived minute, its predecessor and the counters live in UserData. Tests write those values
 * first, run one step and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/promotion/ClubActivityData.h"
#include "game/data/promotion/RankUpTermData.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/PopupData.h"
#include "game/data/town/TenantData.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::form::GameForm;
using quilmar::game::UserData;
using quilmar::main::AppData;

// Runs the clock on a hub whose tables are empty rather than null, so loops over the rows find
// nothing to do. A test that needs a row puts in a table of one.
class GameClockTest : public test::MachineTest {
 protected:
  GameClockTest() : hub(MakeRef<AppData>()), udat(MakeRef<UserData>()) {
    // The hub must be registered before the stores are opened and the records are made, and the
    // save record must exist before Ints is used.
    AppData::SetInstance(hub);
    AppData::OpenStores();
    hub->sysSave_ = AppData::NewSystemRecord();
    hub->save_ = AppData::NewGameRecord();
    // A hub without master data rows.
    hub->characterData_ = Array<Ref<quilmar::data::CharacterData>>(0);
    hub->organizationData_ = Array<Ref<quilmar::data::OrganizationData>>(0);
    hub->surroundAreaData_ = Array<Ref<quilmar::data::SurroundAreaData>>(0);
    hub->clubActivityData_ = Array<Ref<quilmar::data::ClubActivityData>>(0);
    hub->eventData_ = Array<Ref<quilmar::data::EventData>>(0);
    hub->businessActionData_ = Array<Ref<quilmar::data::BusinessActionData>>(0);
    hub->rankUpTermData_ = Array<Ref<quilmar::data::RankUpTermData>>(0);
    hub->tenantData_ = Array<Ref<quilmar::data::TenantData>>(0);
    // The rows that the turnover reads by name are none of these tables, whatever an earlier
    // game in the same process named.
    quilmar::data::CharacterData::Setting();
    // These calls come after the tables were emptied, so the named rows cannot point at rows of an
    // older hub.
    quilmar::data::ClubActivityData::Setting();
    quilmar::data::OrganizationData::data_userData = nullptr;
    quilmar::data::BusinessActionData::data_busService = nullptr;
    quilmar::data::BusinessActionData::data_animalReport = nullptr;
    using quilmar::data::TenantData;
    for (auto* named : {&TenantData::data_table, &TenantData::data_cookTable,
                        &TenantData::data_stove, &TenantData::data_regi, &TenantData::data_shelf}) {
      *named = nullptr;
    }
    // The upkeep popup of the month turnover.
    hub->popupData_ = Array<Ref<quilmar::data::PopupData>>(1);
    hub->popupData_[0] = MakeRef<quilmar::data::PopupData>();
    hub->popupData_[0]->str_ = "<0>";
    // GameForm keeps plain pointers here, which do not hold the objects alive; hub and udat below
    // own them.
    GameForm::apdat_ = hub.get();
    GameForm::udat_ = udat.get();
    hub->udat_ = udat.get();
  }
  // The body runs before the members are destroyed, so the static pointers are cleared while the
  // objects still exist and never point at freed ones.
  ~GameClockTest() override {
    GameForm::udat_ = nullptr;
    GameForm::apdat_ = nullptr;
    AppData::SetInstance(nullptr);
  }

  // Both helpers return references, so a test sets up and checks a counter through the same call.
  int& Ints(int index) { return hub->save_->ints[index]; }
  int& Param(int index) { return udat->paramI_[index]; }
  // Puts the clock at a minute of the month, as the last step left it.
  void AtMinute(int now, int before) {
    udat->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = now;
    udat->timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE] = before;
  }
  // The position of the first logged error that names `part`, or -1.
  static int IndexOf(const std::vector<String>& errors, const String& part) {
    for (size_t i = 0; i < errors.size(); i++) {
      if (errors[i].Contains(part)) return static_cast<int>(i);
    }
    return -1;
  }

  Ref<AppData> hub;
  Ref<UserData> udat;
  // Built by its initializer before the constructor body runs, so at that point the hub is not
  // registered yet and apdat_ and udat_ are not set by this fixture.
  Ref<GameForm> town = MakeRef<GameForm>();
};

TEST_F(GameClockTest, TheStepShrinksWithTheAppearanceRatingAndDoublesAtNight) {
  struct Case {
    int eva;
    int minute;
    int expected;
  };
  // Day before 18:00, evening and night from it.
  for (const Case& c : {Case{0, 0, 120}, Case{200, 600, 120}, Case{600, 600, 99},
                        Case{800, 600, 89}, Case{1000, 600, 79}, Case{5000, 600, 79},
                        Case{600, 1080, 198}, Case{800, 1300, 178}, Case{200, 1439, 240}}) {
    Param(UserData::PARAMI_APPEAR_EVA) = c.eva;
    AtMinute(c.minute, c.minute);
    EXPECT_EQ(GameForm::Get_progressFrame(), c.expected) << c.eva << " at " << c.minute;
  }
}

TEST_F(GameClockTest, TheTimeOfDayFollowsTheTable) {
  struct Case {
    int minute;
    int id;
    int speed;
  };
  // Each period begins on its first minute: 1080 is 18:00, 1140 is 19:00 and 1260 is 21:00. The
  // end of the month, 1440, already counts as day again with speed 1.
  for (const Case& c :
       {Case{0, GameForm::DAYTIMEID_NOON, 1}, Case{1079, GameForm::DAYTIMEID_NOON, 1},
        Case{1080, GameForm::DAYTIMEID_EVENING, 2}, Case{1140, GameForm::DAYTIMEID_NIGHT, 2},
        Case{1260, GameForm::DAYTIMEID_NIGHT2, 2}, Case{1440, GameForm::DAYTIMEID_NOON, 1}}) {
    AtMinute(c.minute, c.minute);
    EXPECT_EQ(GameForm::GetTimeDayId(), c.id) << c.minute;
    EXPECT_EQ(GameForm::Get_progressFrame2(), c.speed) << c.minute;
  }
}

// Some tests look only at the current minute, others want the step that passes a mark, so each
// case gives the minute before as well. ENTRANCE_CLOSE is true at 1080 after 1079 and false again
// at 1081, while ENTRANCE_CLOSE_AFTER holds from 1080. COOK_GETUP_JUST shows that the mark need
// not be hit exactly: 1262 after 1258 has passed it. An id without a test, such as 14 or -1, gives
// false.
TEST_F(GameClockTest, RuleTests) {
  struct Case {
    int id;
    int now;
    int before;
    bool expected;
  };
  const Case cases[] = {
      {GameForm::TIMEJUDGE_OPENING_HOURS, 1080, 1079, true},
      {GameForm::TIMEJUDGE_ENTRANCE_CLOSE_AFTER, 1080, 1079, true},
      {GameForm::TIMEJUDGE_CHARA_SLEEP, 1080, 1079, false},
      {GameForm::TIMEJUDGE_CHARA_SLEEP, 1081, 1080, true},
      {GameForm::TIMEJUDGE_ENTRANCE_CLOSE, 1080, 1079, true},
      {GameForm::TIMEJUDGE_ENTRANCE_CLOSE, 1081, 1080, false},
      {GameForm::TIMEJUDGE_CHARA_SLEEP_FORCE, 1200, 1199, true},
      {GameForm::TIMEJUDGE_CHARA_SLEEP_FORCE, 1201, 1200, false},
      {GameForm::TIMEJUDGE_APPEAR, 779, 778, true},
      {GameForm::TIMEJUDGE_APPEAR, 780, 779, false},
      {GameForm::TIMEJUDGE_APPEAR, 1379, 1378, false},
      {GameForm::TIMEJUDGE_APPEAR, 1380, 1379, true},
      {GameForm::TIMEJUDGE_APPEAR_GAMESTART, 0, -1, true},
      {GameForm::TIMEJUDGE_SELECTABLE_PLAY, 899, 898, true},
      {GameForm::TIMEJUDGE_SELECTABLE_PLAY, 900, 899, false},
      {GameForm::TIMEJUDGE_SELECTABLE_PLAY_JUST, 900, 899, true},
      {GameForm::TIMEJUDGE_PLAYABLE, 1020, 1019, false},
      {GameForm::TIMEJUDGE_COOK_GETUP_JUST, 1262, 1258, true},
      {GameForm::TIMEJUDGE_COOK_GETUP, 1259, 1258, false},
      // The first step of a new game passes the opening; the turn of a month does not.
      {GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST, 0, -1, true},
      {GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST, 0, 1440, false},
      {GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST, 1, 0, false},
      {14, 600, 599, false},
      {-1, 600, 599, false},
  };
  for (const Case& c : cases) {
    AtMinute(c.now, c.before);
    EXPECT_EQ(GameForm::Is_timeJudge(c.id), c.expected)
        << "test " << c.id << " at " << c.now << " after " << c.before;
  }
}

TEST_F(GameClockTest, AStartingHourSetsTheWeekTheTimeAndTheMonthCount) {
  GameForm::Set_initTime(0);
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 0);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 0);
  // The old minute is set one below the new one, so hour 0 leaves -1 there. That is the one
  // predecessor with which minute 0 counts as the opening.
  EXPECT_TRUE(GameForm::Is_timeJudge(GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST));
  GameForm::Set_initTime(15);
  // 15 hours are two weeks of 6 hours and 3 hours more, so the time is 3 x 18,000 = 54,000.
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 2);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 3 * 18000);
  // The month count runs at 150 an hour, which is 18,000 / 120, the number of full day steps in an
  // hour. The old count is set to the same value.
  EXPECT_EQ(Param(UserData::PARAMI_MONTHCNT), 15 * 150);
  EXPECT_EQ(Param(UserData::PARAMI_MONTHCNT_OLD), 15 * 150);
  EXPECT_EQ(GameForm::GetTimeDayMinute(), 900);
  EXPECT_EQ(GameForm::GetTimeDayOldMinute(), 899);
  EXPECT_EQ(udat->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_LIGHT_ALPHA], 255);
}

TEST_F(GameClockTest, AStepInsideAWeekMovesTheTimeAndRecordsTheMinute) {
  Ints(AppData::SAVEI_WEEK) = 2;
  Ints(AppData::SAVEI_TIME) = 53900;
  town->Proc_progressFrame(240);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME_OLD), 53900);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 54140);
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 2);
  EXPECT_EQ(Param(UserData::PARAMI_MONTHFRAME), 1);
  // A reference, so the checks after the second step read that step's values through it.
  const auto& now = udat->timeDay_[UserData::TIMEDAY_NOW];
  // (2 x 108,000 + 54,140) / 300 = 900: 15:00.
  EXPECT_EQ(now[UserData::TIMEDAY2_MINUTE], 900);
  EXPECT_EQ(now[UserData::TIMEDAY2_DISP_HOUR], 15);
  EXPECT_EQ(now[UserData::TIMEDAY2_DISP_MINUTE], 0);
  EXPECT_EQ(now[UserData::TIMEDAY2_NIGHT_STOP], 0);
  EXPECT_EQ(now[UserData::TIMEDAY2_TENANT_LIGHT], 0);
  EXPECT_EQ(GameForm::GetTimeDayDispHour(), 15);
  TakeErrors();
  // A held step records the stop and keeps the time.
  town->Proc_progressFrame(0);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 54140);
  // The frame counter goes up with every call, even when the clock is held.
  EXPECT_EQ(Param(UserData::PARAMI_MONTHFRAME), 2);
  EXPECT_EQ(now[UserData::TIMEDAY2_NIGHT_STOP], 1);
}

TEST_F(GameClockTest, TheFacilityLightsComeOnAt1710AndAskForAStaticRedraw) {
  Ints(AppData::SAVEI_WEEK) = 2;
  // Minute 1029 of the month, less the two weeks already passed, less 60 units. The first step of
  // 60 then lands exactly on 1029, or 17:09, and the next one of 300 on 17:10.
  Ints(AppData::SAVEI_TIME) = 1029 * 300 - 2 * 108000 - 60;
  GameForm::isUpdateStaticRender = false;
  town->Proc_progressFrame(60);
  EXPECT_EQ(GameForm::GetTimeDayMinute(), 1029);
  EXPECT_EQ(udat->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_TENANT_LIGHT], 0);
  TakeErrors();
  // The flag is cleared again so that the redraw seen below can only come from the step that turns
  // the lights on.
  GameForm::isUpdateStaticRender = false;
  town->Proc_progressFrame(300);
  EXPECT_EQ(GameForm::GetTimeDayMinute(), 1030);
  EXPECT_EQ(udat->timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_TENANT_LIGHT], 1);
  EXPECT_TRUE(GameForm::isUpdateStaticRender);
  EXPECT_EQ(GameForm::updateStaticRenderNum, 2);
  TakeErrors();
}

TEST_F(GameClockTest, TheLastStepOfTheYearRunsTheYearTheMonthAndTheWeekTurnovers) {
  Ints(AppData::SAVEI_YEAR) = 2;
  Ints(AppData::SAVEI_MONTH) = 11;
  Ints(AppData::SAVEI_WEEK) = 3;
  // 107,900 + 240 = 108,140 passes the end of the week, and the 140 left over are carried into the
  // new one. As this is week 3 of month 11, the last of each, all three turnovers fall into this
  // one step.
  Ints(AppData::SAVEI_TIME) = 107900;
  Param(UserData::PARAMI_MONTHCNT) = 3000;
  Param(UserData::PARAMI_YEAR_SCORE) = 77;
  Param(UserData::PARAMI_YEAR_CUSTOMER_NUM) = 5;
  udat->On_gameFlag(UserData::GAMEFLAG_START_MONTHWINDOW);
  town->Proc_progressFrame(240);
  TakeErrors();
  EXPECT_EQ(Ints(AppData::SAVEI_YEAR), 3);
  EXPECT_EQ(Ints(AppData::SAVEI_MONTH), 0);
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 0);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 140);
  // The old time keeps the value from before the step and is not brought into the new week, so
  // here it is larger than the current time.
  EXPECT_EQ(Ints(AppData::SAVEI_TIME_OLD), 107900);
  // The year's counters became last year's.
  EXPECT_EQ(Param(UserData::PARAMI_PRIYEAR_SCORE), 77);
  EXPECT_EQ(Param(UserData::PARAMI_YEAR_SCORE), 0);
  EXPECT_EQ(Param(UserData::PARAMI_PRIYEAR_CUSTOMER_NUM), 5);
  // The month turnover cleared the month's counters after the step counted itself.
  EXPECT_EQ(Param(UserData::PARAMI_MONTHFRAME), 0);
  EXPECT_EQ(Param(UserData::PARAMI_MONTHCNT), 0);
  EXPECT_FALSE(udat->Check_gameFlag(UserData::GAMEFLAG_START_MONTHWINDOW));
}

TEST_F(GameClockTest, AStepThatStaysInTheMonthRunsNoMonthOrYearTurnover) {
  Ints(AppData::SAVEI_MONTH) = 4;
  Ints(AppData::SAVEI_WEEK) = 1;
  // The same overflow as at the end of the year, but from week 1, so only the week changes.
  Ints(AppData::SAVEI_TIME) = 107900;
  Param(UserData::PARAMI_MONTHCNT) = 1000;
  Param(UserData::PARAMI_YEAR_SCORE) = 77;
  town->Proc_progressFrame(240);
  TakeErrors();
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 2);
  EXPECT_EQ(Ints(AppData::SAVEI_MONTH), 4);
  // The step leaves the month count as it was; only the month turnover clears it.
  EXPECT_EQ(Param(UserData::PARAMI_MONTHCNT), 1000);
  EXPECT_EQ(Param(UserData::PARAMI_MONTHFRAME), 1);
  EXPECT_EQ(Param(UserData::PARAMI_YEAR_SCORE), 77);
}

TEST_F(GameClockTest, AnHourChangeCountsTheReturningWrestlersHours) {
  hub->characterData_ = Array<Ref<quilmar::data::CharacterData>>(1);
  const auto row = hub->characterData_[0] = MakeRef<quilmar::data::CharacterData>();
  row->On_gameFlag(quilmar::data::CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
  const int count = quilmar::data::CharacterData::PARAMI_REAPPEAR_HOURCNT;
  // From 0:59:00 by one minute: the step ends exactly on mark 1.
  Ints(AppData::SAVEI_WEEK) = 0;
  Ints(AppData::SAVEI_TIME) = 59 * 300;
  // 17,700 + 300 = 18,000 is hour mark 1, and reaching the mark is enough for the hour to count.
  // The return value is the step the clock may take, here the whole of it.
  EXPECT_EQ(town->Proc_hourUpdate(300), 300);
  EXPECT_EQ(row->paramI_[count], 1);
  // Inside an hour nothing is counted.
  Ints(AppData::SAVEI_TIME) = 70 * 300;
  // From 1:10 to 1:11 no mark is reached, so the count stays at 1.
  EXPECT_EQ(town->Proc_hourUpdate(300), 300);
  EXPECT_EQ(row->paramI_[count], 1);
  TakeErrors();
}

TEST_F(GameClockTest, GuestsInTheTownHoldTheClockBeforeClosingTime) {
  hub->characterData_ = Array<Ref<quilmar::data::CharacterData>>(1);
  const auto row = hub->characterData_[0] = MakeRef<quilmar::data::CharacterData>();
  row->On_gameFlag(quilmar::data::CharacterData::GAMEFLAG_REAPPEAR_TRAINING);
  const int count = quilmar::data::CharacterData::PARAMI_REAPPEAR_HOURCNT;
  // 17:59 in week 2, one minute before the shop closes.
  Ints(AppData::SAVEI_WEEK) = 2;
  // That is 107,700, and a step of 300 would end on 108,000, which is 18:00 and also the end of
  // week 2.
  Ints(AppData::SAVEI_TIME) = (17 * 60 + 59) * 300 - 2 * 108000;
  udat->On_gameFlag(UserData::GAMEFLAG_EXISTGUEST_INZOO);
  // A result of 0 holds the clock, and the flag records that it is waiting for the guests.
  EXPECT_EQ(town->Proc_hourUpdate(300), 0);
  EXPECT_TRUE(udat->Check_gameFlag(UserData::GAMEFLAG_CLOSE_WAIT));
  // A held clock runs no hour change.
  EXPECT_EQ(row->paramI_[count], 0);
  udat->Off_gameFlag(UserData::GAMEFLAG_EXISTGUEST_INZOO);
  // The same step is asked for again. With the guests gone it is granted, the waiting flag goes
  // off and the hour held back before is counted now.
  EXPECT_EQ(town->Proc_hourUpdate(300), 300);
  EXPECT_FALSE(udat->Check_gameFlag(UserData::GAMEFLAG_CLOSE_WAIT));
  EXPECT_EQ(row->paramI_[count], 1);
  TakeErrors();
}

TEST_F(GameClockTest, AFailedMonthEndSaveIsLoggedAndTheTurnoverGoesOn) {
  Ints(AppData::SAVEI_MONTH) = 4;
  Ints(AppData::SAVEI_WEEK) = 3;
  Ints(AppData::SAVEI_TIME) = 107900;
  Param(UserData::PARAMI_MONTHCNT) = 3000;
  // This hub has no town to write, so the save fails.
  town->Proc_progressFrame(240);
  const std::vector<String> errors = TakeErrors();
  // Only the presence of the message is checked, not its position, since other errors may be
  // logged in the same step.
  EXPECT_GE(IndexOf(errors, "auto-save failed"), 0);
  // The counters are cleared and the calendar moves on as after a save that worked.
  EXPECT_EQ(Param(UserData::PARAMI_MONTHCNT), 0);
  EXPECT_EQ(Ints(AppData::SAVEI_MONTH), 5);
  EXPECT_EQ(Ints(AppData::SAVEI_WEEK), 0);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME), 140);
  EXPECT_EQ(Ints(AppData::SAVEI_TIME_OLD), 107900);
}

TEST_F(GameClockTest, TheMonthTurnoverGivesEveryWrestlerATenthOfHisHpOnTheOpponentsSide) {
  using quilmar::data::CharacterData;
  hub->characterData_ = Array<Ref<CharacterData>>(1);
  const auto row = hub->characterData_[0] = MakeRef<CharacterData>();
  row->Set_param(CharacterData::PARAMID_HP, 300);
  // No types and no equipment: the maximum is the bare HP.
  for (int t = 0; t < 3; t++) row->paramI_[CharacterData::PARAMI_CHARATYPE_0 + t] = -1;
  for (int e = 0; e < 4; e++) row->paramI_[CharacterData::PARAMI_EQUIP_0 + e] = -1;
  // The month's play log reads the top wrestler's name and attack levels.
  row->attackTypeInfoList_ = Array<Array<int>>(5);
  for (int t = 0; t < 5; t++) row->attackTypeInfoList_[t] = Array<int>(3);
  row->paramI_[CharacterData::PARAMI_GAME_HP1] = 100;
  row->paramI_[CharacterData::PARAMI_GAME_HP2] = 100;
  Ints(AppData::SAVEI_MONTH) = 5;
  town->Update_month();
  // A tenth of 300 is 30, so 100 becomes 130. The rise is taken from the maximum, not from the
  // current HP, and HP1 is left alone.
  EXPECT_EQ(row->paramI_[CharacterData::PARAMI_GAME_HP2], 130);
  EXPECT_EQ(row->paramI_[CharacterData::PARAMI_GAME_HP1], 100);
  // Near the top the rise stops at the maximum.
  row->paramI_[CharacterData::PARAMI_GAME_HP2] = 290;
  town->Update_month();
  // 290 + 30 would be 320, which is cut to the maximum of 300.
  EXPECT_EQ(row->paramI_[CharacterData::PARAMI_GAME_HP2], 300);
  TakeErrors();
}

TEST_F(GameClockTest, WeightDriftsBackTowardItsBase) {
  struct Case {
    int over;
    int change;
  };
  // Above the base the loss is 30 percent of the excess, but at least 30 and at most 60: an excess
  // of 150 loses 45, one of 50 loses 30 and one of 250 loses 60. Below the base the gain is 5, no
  // matter how far the weight has fallen.
  for (const Case& c : {Case{0, 0}, Case{50, -30}, Case{100, -30}, Case{150, -45}, Case{200, -60},
                        Case{250, -60}, Case{-1, 5}, Case{-300, 5}}) {
    EXPECT_EQ(GameForm::WeightDrift(500 + c.over, 500), c.change) << c.over;
  }
}

}  // namespace

namespace {

// The scale is kept between 50 and 200, and the clamped value, not the requested one, is also
// stored in UserData.
TEST_F(GameClockTest, TheZoomIsClampedStoredAndRedrawsTheTown) {
  GameForm::isUpdateStaticRender = false;
  town->SetScale(400);
  EXPECT_EQ(town->scale_, 200);
  EXPECT_EQ(udat->paramI_[UserData::PARAMI_CAMERASCALE_GAMEFORM], 200);
  EXPECT_TRUE(GameForm::isUpdateStaticRender);
  GameForm::isUpdateStaticRender = false;
  // The scale is already 200, so nothing changes and no redraw is asked for.
  town->SetScale(200);
  EXPECT_FALSE(GameForm::isUpdateStaticRender);
  town->SetScale(10);
  EXPECT_EQ(town->scale_, 50);
}

}  // namespace
