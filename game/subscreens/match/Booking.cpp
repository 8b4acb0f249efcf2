// The booking itself, once the player has confirmed it: the payment, the registered match and
// team, the tournament's start, and the words that announce it.
#include "Rows.h"
#include "game/state/TournamentRound.h"
#include "game/subscreens/core/ScreenOps.h"
#include "game/subscreens/match/BookingCommon.h"
#include "game/subscreens/match/LineUp.h"

namespace quilmar::form::booking {

using game::TournamentRound;
using game::UserData;
using main::AppData;
using matchdraw::Hub;
using matchdraw::State;

namespace {

constexpr int EVENT_NONE_MONEY = rows::EVENT_SHORT_OF_MONEY;
constexpr int EVENT_MATCHENTRY = rows::EVENT_MATCH_BOOKED,
              EVENT_INIT_ENTRY_ITEM = rows::EVENT_ITEMS_BEFORE_THE_MATCH;
constexpr int EVENT_MATCHENTRY_TOURNAMENT = rows::EVENT_TOURNAMENT_ENTERED;
// The news of entering a rival's tournament is this plus the rival's id: rivals 1 to 8.
constexpr int EVENT_NEWS_JOIN_ORGANIZATION_0 = rows::EVENT_NEWS_RIVAL_1 - 1;
// The news event is found by adding the rival's id, so the eight rows must stay consecutive; this
// stops the build if the eighth no longer lies seven after the first.
static_assert(rows::EVENT_NEWS_RIVAL_8 == EVENT_NEWS_JOIN_ORGANIZATION_0 + 8);
constexpr int PUPID_MATCH_ENTRY = 14, PUPID_MATCH_ENTRY_TOURNAMENT = 15;
// The counters follow the sum in format order, so a format's counter is the sum's index plus the
// format.
constexpr int TESTLOG_49_MATCH_NUM_SUM = UserData::TESTLOG_49_MATCH_NUM_SUM,
              TESTLOG_50_MATCH_NUM_1 = TESTLOG_49_MATCH_NUM_SUM + 1,
              TESTLOG_51_MATCH_NUM_2 = TESTLOG_49_MATCH_NUM_SUM + 2,
              TESTLOG_52_MATCH_NUM_3 = TESTLOG_49_MATCH_NUM_SUM + 3;

}  // namespace

// Works in two stages: the checks that can still refuse the booking return early, before anything
// is registered or paid; after them every step runs through to the counters. The line-up is read
// from the state's entry slots, the opponent and format from the screen.
void Book(SubForm& f) {
  UserData& state = State();
  AppData& hub = Hub();
  // Clamped to 1 to 3, so a stored 0 books as 1.
  const int format = FormatOf(f);
  const bool tournament = f.value1_ == MATCHENTRY_TOURNAMENTID;
  const Ptr<OrganizationData> org = f.organizationData_;
  // A booking that cannot be paid is not made.
  const int cost = EntryCost(f);
  if (!state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, cost, false, false,
                                     UserData::RECORD_ID_MATCH)) {
    hub.ExecEvent(EVENT_NONE_MONEY, nullptr, nullptr, 0, -1, 0, 0);
    return;
  }
  Ptr<CharacterData> opponent = f.charaData_;
  Ptr<TagData> opponentTeam = f.tagData_;
  if (tournament) {
    // If the tournament does not start, the booking ends here with no match registered and no
    // money taken.
    if (!TournamentRound::Start_tournament(org, state.Get_matchEntry_charaData(0), format)) return;
    // The tournament's own match 0 supplies the opponent, replacing whatever the screen held, and
    // no opposing team is registered.
    opponent = TournamentRound::Get_user_matchEnemyData(0);
    opponentTeam = nullptr;
  }
  state.Regist_matchEntry(org, format, opponent, opponentTeam, tournament);
  if (tournament) {
    hub.ExecEvent(EVENT_MATCHENTRY_TOURNAMENT,
                  (org ? org->Get_tournament_name(format) : String("")) + "\t" +
                      (opponent ? opponent->Get_name(opponent->Get_maskTeamId(1)) : String("")),
                  nullptr, 0, -1, 0, 0);
  } else {
    hub.ExecEvent(EVENT_MATCHENTRY, "", nullptr, 0, -1, 0, 0);
  }
  hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, 7));
  // Same cost as the check at the top, now with the fourth argument true to take the money. It
  // comes after the tournament's start so that a refused start costs nothing.
  state.CheckPay_costType_value(UserData::COSTTYPE_MONEY, cost, false, true,
                                UserData::RECORD_ID_MATCH);
  // A single match has no team to record. For a tag team the third id is -1.
  if (format != OrganizationData::MATCHFORMAT_SINGLE) {
    TagData::Regist_userTagDataList(state.Get_matchEntry_charaDataId(0),
                                    state.Get_matchEntry_charaDataId(1), ThirdId(format),
                                    LineUp::matchEntryMyTop_tempName);
  }
  if (tournament && org) {
    hub.AddPopuupMessage_icon(PUPID_MATCH_ENTRY_TOURNAMENT, org->Get_tournament_name(format), 0,
                              nullptr, org->id_, 0);
    const int news = EVENT_NEWS_JOIN_ORGANIZATION_0 + org->id_;
    // Told once per rival: a later entry in the same rival's tournament brings only the popup.
    if (!hub.CheckAlreadyEvent(news)) {
      const auto first = state.Get_matchEntry_charaData(0);
      hub.ExecEvent(news,
                    state.Get_userOrganizationName(true, true) + "\t" +
                        (first ? first->Get_name(0) : String("")) + "\t" + org->Get_name(),
                    nullptr, 0, -1, 0, 0);
    }
  } else {
    hub.AddPopupMessage(PUPID_MATCH_ENTRY, state.Get_matchEntry_myTeam_name(false) + "\t" +
                                               state.Get_matchEntry_enemy_name(false));
  }
  if (!hub.CheckAlreadyEvent(EVENT_INIT_ENTRY_ITEM)) {
    hub.ExecEvent(EVENT_INIT_ENTRY_ITEM, nullptr, nullptr, 0, -1, 0, 0);
  }
  // Format 2 takes the last branch. A booking of format 3 adds one to the third counter and one to
  // the sum.
  state.Count_testLogParam(format == 1   ? TESTLOG_50_MATCH_NUM_1
                           : format == 3 ? TESTLOG_52_MATCH_NUM_3
                                         : TESTLOG_51_MATCH_NUM_2,
                           1);
  state.Count_testLogParam(TESTLOG_49_MATCH_NUM_SUM, 1);
}

}  // namespace quilmar::form::booking
