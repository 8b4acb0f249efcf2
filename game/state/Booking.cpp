/*
 * Keeps the one booked match: the player's three entry slots, the enemy, the format and the day,
 * and beside it the training slots. All of it is stored in paramI_ as plain numbers, with -1 for
 * no wrestler or team, and the getters turn ids into rows on each call. Regist_matchEntry writes
 * the enemy side, enters the booked state and sets the day two weeks ahead. The day tests, names,
 * icons and member lists then read those values, and the format decides whether the enemy is a
 * wrestler or a team.
 */
#include "framework/graphics/context/Graphics.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/records/Property.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

namespace {

constexpr int SEB_POWERUP_MARK = 87;
constexpr int SEB_POWERDOWN_MARK = 117;
constexpr int WEEKS_PER_MONTH = 4;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int HOURS_PER_WEEK = 6;
constexpr int HOUR_BATTLEINFO = 1;
constexpr int HOUR_CONFERENCE = 3;

// The dates of the game compare as one count of weeks.
int WeekIndex(int year, int month, int week) {
  // Months must stay within 0 to 11 and weeks within 0 to 3, or two dates would share a number:
  // year 1, month 2, week 3 is 48 + 8 + 3 = 59.
  return year * MONTHS_PER_YEAR * WEEKS_PER_MONTH + month * WEEKS_PER_MONTH + week;
}

int TodayWeekIndex() {
  const auto& ints = main::AppData::GetInstance()->save_->ints;
  return WeekIndex(ints[main::AppData::SAVEI_YEAR], ints[main::AppData::SAVEI_MONTH],
                   ints[main::AppData::SAVEI_WEEK]);
}

// Wrestlers per side: any format but single and tag is the six-man one.
int SideSize(int matchFormat) {
  if (matchFormat == data::OrganizationData::MATCHFORMAT_SINGLE) return 1;
  if (matchFormat == data::OrganizationData::MATCHFORMAT_TAG) return 2;
  return 3;
}

Ptr<data::TagData> TagRow(int id) {
  if (id == -1) return nullptr;
  return main::AppData::GetInstance()->tagData_[id];
}

}  // namespace

// A null row empties the slot. Slots holding 5, 7 and none become 7, none and none when 7 is put
// in slot 0. The params of the three slots have to be consecutive, as index is added to the first.
void UserData::Set_matchEntry_charaDataId(int index, Ptr<data::CharacterData> charaData) {
  const int id = charaData ? charaData->id_ : -1;
  if (id != -1) {
    // One wrestler stands in one slot at most.
    for (int i = 0; i < 3; i++) {
      if (i != index && paramI_[PARAMI_MATCHENTRY_CHARADATAID1 + i] == id) {
        paramI_[PARAMI_MATCHENTRY_CHARADATAID1 + i] = -1;
      }
    }
  }
  paramI_[PARAMI_MATCHENTRY_CHARADATAID1 + index] = id;
}

int UserData::Get_matchEntry_charaDataId(int index) {
  return paramI_[PARAMI_MATCHENTRY_CHARADATAID1 + index];
}

Ptr<data::CharacterData> UserData::Get_matchEntry_charaData(int index) {
  const int id = Get_matchEntry_charaDataId(index);
  // Get_playerData also tests the range; here a slot has to hold -1 or the index of an existing
  // row.
  if (id == -1) return nullptr;
  return apdat_->characterData_[id];
}

bool UserData::Is_matchCharaNumOk(int matchFormat) {
  const int n = matchFormat == data::OrganizationData::MATCHFORMAT_6TAG  ? 3
                : matchFormat == data::OrganizationData::MATCHFORMAT_TAG ? 2
                                                                         : 1;
  // Slots count from 0, so a tag match needs slots 0 and 1 and takes no notice of slot 2.
  for (int i = 0; i < n; i++) {
    if (Get_matchEntry_charaDataId(i) == -1) return false;
  }
  return true;
}

Ptr<data::TagData> UserData::Get_matchEntry_tagData(int matchFormat) {
  // A wrestler left in slot 2 must not affect the search for a two-man team.
  const int third =
      matchFormat == data::OrganizationData::MATCHFORMAT_6TAG ? Get_matchEntry_charaDataId(2) : -1;
  return data::TagData::Get_userTagDataList(Get_matchEntry_charaDataId(0),
                                            Get_matchEntry_charaDataId(1), third);
}

void UserData::Regist_matchEntry(Ptr<data::OrganizationData> organizationData, int matchFormat,
                                 Ptr<data::CharacterData> charaData, Ptr<data::TagData> tagData,
                                 bool isTournamentMatch) {
  // organizationData must not be null, while a missing wrestler or team is stored as -1. Later
  // lookups read the wrestler for a single match and the team for the other formats.
  paramI_[PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] = organizationData->id_;
  paramI_[PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = matchFormat;
  paramI_[PARAMI_MATCHENTRY_ENEMY_CHARADATAID] = charaData ? charaData->id_ : -1;
  paramI_[PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = tagData ? tagData->id_ : -1;
  paramI_[PARAMI_MATCHENTRY_ISTOURNAMENTMATCH] = isTournamentMatch ? 1 : 0;
  Change_matchEntryState(MATCHENTRY_STATE_ENTRY);
  Set_matchEntry_matchDay(2);
}

void UserData::Change_matchEntryState(int state) {
  paramI_[PARAMI_MATCHENTRY_STATE] = state;
  paramI_[PARAMI_MATCHENTRY_STATECNT] = 0;
  // The conference and battle info marks belong to one booking, so they fall with it and the next
  // one begins without them.
  if (state == MATCHENTRY_STATE_NONE) {
    Off_gameFlag(GAMEFLAG_MATCH_PRESS_CONFERENCE | GAMEFLAG_MATCH_BATTLEINFO);
  }
}

bool UserData::Is_matchEntryState(int state) { return paramI_[PARAMI_MATCHENTRY_STATE] == state; }

bool UserData::Is_tournamentMatchEntry() {
  // The tournament mark outlives the booking, because Change_matchEntryState does not reset it, so
  // the state has to be tested as well.
  return Is_matchEntryState(MATCHENTRY_STATE_ENTRY) &&
         paramI_[PARAMI_MATCHENTRY_ISTOURNAMENTMATCH] == 1;
}

bool UserData::Is_equalMatchEntry(Ptr<data::OrganizationData> organizationData, int matchFormat,
                                  Ptr<data::CharacterData> charaData, Ptr<data::TagData> tagData) {
  return Is_matchEntryState(MATCHENTRY_STATE_ENTRY) &&
         paramI_[PARAMI_MATCHENTRY_ENEMY_ORGANIZATIONDATAID] == organizationData->id_ &&
         paramI_[PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] == matchFormat &&
         paramI_[PARAMI_MATCHENTRY_ENEMY_CHARADATAID] == (charaData ? charaData->id_ : -1) &&
         paramI_[PARAMI_MATCHENTRY_ENEMY_TAGDATAID] == (tagData ? tagData->id_ : -1);
}

void UserData::Set_matchEntry_matchDay(int toMatch_weekNum) {
  const auto& ints = apdat_->save_->ints;
  int year = ints[main::AppData::SAVEI_YEAR];
  int month = ints[main::AppData::SAVEI_MONTH];
  int week = ints[main::AppData::SAVEI_WEEK];
  // Steps week by week with carry: two weeks from week 3 of month 11 in year 0 lead to year 1,
  // month 0, week 1.
  for (int i = 0; i < toMatch_weekNum; i++) {
    week++;
    if (week < WEEKS_PER_MONTH) continue;
    week = 0;
    month++;
    if (month < MONTHS_PER_YEAR) continue;
    month = 0;
    year++;
  }
  paramI_[PARAMI_MATCHENTRY_YEAR] = year;
  paramI_[PARAMI_MATCHENTRY_MONTH] = month;
  paramI_[PARAMI_MATCHENTRY_WEEK] = week;
}

bool UserData::Is_matchDay(int addWeek) {
  // Later days count as well as the day itself. With the match at week 58 and today at 57, the
  // answer is true for addWeek 1 and false for 0.
  return TodayWeekIndex() + addWeek >= WeekIndex(paramI_[PARAMI_MATCHENTRY_YEAR],
                                                 paramI_[PARAMI_MATCHENTRY_MONTH],
                                                 paramI_[PARAMI_MATCHENTRY_WEEK]);
}

bool UserData::Is_matchConference() {
  // The displayed hour is reduced to its place in a six-hour week, so 3, 9 and 15 all match. The
  // day test holds from one week before the match onwards.
  return Is_matchDay(1) &&
         game::TownClock::GetTimeDayDispHour() % HOURS_PER_WEEK == HOUR_CONFERENCE;
}

bool UserData::Is_matchBattleInfo() {
  return Is_matchDay(1) &&
         game::TownClock::GetTimeDayDispHour() % HOURS_PER_WEEK == HOUR_BATTLEINFO;
}

int UserData::Get_matchEntry_enemy_matchFormat() {
  return paramI_[PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT];
}

int UserData::Get_matchEntryCharaNum() { return SideSize(Get_matchEntry_enemy_matchFormat()); }

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_charaData() {
  return Get_playerData(paramI_[PARAMI_MATCHENTRY_ENEMY_CHARADATAID]);
}

Ptr<data::TagData> UserData::Get_matchEntry_enemy_tagData() {
  return TagRow(paramI_[PARAMI_MATCHENTRY_ENEMY_TAGDATAID]);
}

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_charaData(int index) {
  // The index is ignored in a single match: each one gives the same enemy.
  if (Get_matchEntry_enemy_matchFormat() == data::OrganizationData::MATCHFORMAT_SINGLE) {
    return Get_matchEntry_enemy_charaData();
  }
  const Ptr<data::TagData> team = Get_matchEntry_enemy_tagData();
  return team ? team->Get_charaData(index) : nullptr;
}

Ptr<data::CharacterData> UserData::Get_matchEntry_enemy_leaderCharaData() {
  return Get_matchEntry_enemy_charaData(0);
}

int UserData::Get_matchEntry_enemy_eva() {
  if (Get_matchEntry_enemy_matchFormat() == data::OrganizationData::MATCHFORMAT_SINGLE) {
    const Ptr<data::CharacterData> enemy = Get_matchEntry_enemy_charaData();
    return enemy ? enemy->xlsEva_ : 0;
  }
  const Ptr<data::TagData> team = Get_matchEntry_enemy_tagData();
  if (!team) return 0;
  const int members = team->Get_charaNum();
  int sum = 0;
  for (int i = 0; i < members; i++) {
    const Ptr<data::CharacterData> member = team->Get_charaData(i);
    // A missing member adds nothing but still counts in the divisor: 100 and nobody average 50.
    if (member) sum += member->xlsEva_;
  }
  return Div(sum, members);
}

// The list has as many entries as the format has wrestlers per side. An empty slot becomes a null
// entry, so position i still means slot i and readers must test for null. Each call starts a new
// work list.
Vector<Ptr<data::CharacterData>> UserData::Get_matchJoinCharaDataList(bool isMyTeam) {
  work_matchJoinCharaDataList = Vector<Ptr<data::CharacterData>>();
  const int n = Get_matchEntryCharaNum();
  for (int i = 0; i < n; i++) {
    if (isMyTeam) {
      work_matchJoinCharaDataList.AddElement(Get_matchEntry_charaData(i));
    } else if (Get_matchEntry_enemy_matchFormat() == data::OrganizationData::MATCHFORMAT_SINGLE) {
      work_matchJoinCharaDataList.AddElement(Get_matchEntry_enemy_charaData());
    } else {
      work_matchJoinCharaDataList.AddElement(Get_matchEntry_enemy_charaData(i));
    }
  }
  return work_matchJoinCharaDataList;
}

String UserData::Get_matchEntry_myTeam_name(bool isSingleOrganaizationName) {
  const int format = Get_matchEntry_enemy_matchFormat();
  if (format == data::OrganizationData::MATCHFORMAT_SINGLE) {
    if (isSingleOrganaizationName) return Get_userOrganizationName(false, false);
    const Ptr<data::CharacterData> first = Get_matchEntry_charaData(0);
    return first ? first->Get_name(0) : String("");
  }
  const Ptr<data::TagData> team = Get_matchEntry_tagData(format);
  return team ? team->Get_name() : form::MyFormBase::LT("ﾀｯｸﾞﾁｰﾑ");
}

String UserData::Get_matchEntry_enemy_name(bool isSingleOrganaizationName) {
  if (Get_matchEntry_enemy_matchFormat() != data::OrganizationData::MATCHFORMAT_SINGLE) {
    const Ptr<data::TagData> team = Get_matchEntry_enemy_tagData();
    return team ? team->Get_name() : String("");
  }
  const Ptr<data::CharacterData> enemy = Get_matchEntry_enemy_charaData();
  if (!enemy) return "";
  // In a single match the caller chooses between the wrestler's name and the organization's; a
  // wrestler who belongs to none gets the fixed name for that.
  if (!isSingleOrganaizationName) return enemy->Get_name(enemy->Get_maskTeamId(1));
  const Ptr<data::OrganizationData> belong = enemy->Get_belongOrganizationData(true);
  return belong ? belong->Get_name() : String(data::OrganizationData::BELONG_NONE_NAME);
}

void UserData::Draw_matchEntry_icon(Graphics& g, int ox, int oy, int direct, int teamId,
                                    bool isLeftDraw) {
  const int format = Get_matchEntry_enemy_matchFormat();
  if (format == data::OrganizationData::MATCHFORMAT_SINGLE) {
    const Ptr<data::CharacterData> face =
        teamId == 0 ? Get_matchEntry_charaData(0) : Get_matchEntry_enemy_charaData();
    if (face) face->Draw_faceIcon2(g, ox, oy, direct, teamId, 1, 0, false);
  } else {
    const Ptr<data::TagData> team =
        teamId == 0 ? Get_matchEntry_tagData(format) : Get_matchEntry_enemy_tagData();
    if (team) team->Draw_faceIcon(g, ox, oy, direct, teamId, isLeftDraw, 9, false);
  }
  // The power mark follows the first wrestler alone, even for a team, and a value of zero draws
  // none.
  const Ptr<data::CharacterData> first =
      teamId == 0 ? Get_matchEntry_charaData(0) : Get_matchEntry_enemy_leaderCharaData();
  if (!first) return;
  const int power = first->Get_enemyPowerUpValue(teamId);
  if (power == 0) return;
  // Larger formats push the mark to the right: a tag match with direct 1 gives 7 + 2 = 9, so it
  // lands at ox + 5.
  int d = format == data::OrganizationData::MATCHFORMAT_SINGLE ? 0
          : format == data::OrganizationData::MATCHFORMAT_TAG  ? 7
                                                               : 14;
  if (direct == 1) d += 2;
  apdat_->resWrestlingCom_->DrawSeb(g, static_cast<float>(ox + d - 4), static_cast<float>(oy - 5),
                                    power > 0 ? SEB_POWERUP_MARK : SEB_POWERDOWN_MARK, 0);
}

// The index starts at 0 and is added to PARAMI_TRAINING_CHARA1, so the params of the training
// slots must be consecutive.
int UserData::Get_trainingCharaDataId(int index) { return paramI_[PARAMI_TRAINING_CHARA1 + index]; }

void UserData::Set_trainingCharaDataId(int index, int id) {
  paramI_[PARAMI_TRAINING_CHARA1 + index] = id;
}

Ptr<data::CharacterData> UserData::Get_trainingCharaData(int index) {
  return Get_playerData(Get_trainingCharaDataId(index));
}

Ptr<data::CharacterData> UserData::Get_playerData(int id) {
  const auto& rows = main::AppData::GetInstance()->characterData_;
  // Turns a stored -1, or an id past the table, into a null row, so callers can pass ids from
  // paramI_ without testing them first.
  if (id < 0 || id >= rows.Length()) return nullptr;
  return rows[id];
}

}  // namespace quilmar::game
