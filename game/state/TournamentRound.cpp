/*
 * Builds an eight-entrant knockout bracket, plays the matches without the player and carries the
 * winners forward until a champion is set. Start_tournament creates the three rounds in UserData's
 * list but fills only the first. Finishing a round turns its results into the next round's
 * entrants and then draws that round's pairings, so results must be set before winners are read.
 * Throughout, the player sits on the first side of pairing 0, and several methods rely on that
 * position. The pointers to AppData and UserData are shared by all rounds through static fields.
 */
#include "game/state/TournamentRound.h"

#include <algorithm>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/InputStream.h"
#include "framework/foundation/io/OutputStream.h"
#include "framework/foundation/math/Graph.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/shell/AppData.h"
#include "game/shell/Openers.h"
#include "game/shell/form/MyFormBase.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"

namespace quilmar::game {

namespace {

using pivra::morla::graph::Graph;
using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

// Eight entrants halve to four and then two, so three rounds are played.
constexpr int ROUND_NUM = 3;
constexpr int PUPID_CHAMPION = 20;
constexpr int EVEN_RATE = 50;

// A stored count of values in a record of `max` slots.
int ReadRecordCount(java::io::InputStream& is, int max, const char* what) {
  // A count above the slots would make ReadRecord write past its array, so it is refused together
  // with a negative one.
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > max) {
    throw IOException(String("tournament round: ") + n + " values of " + what + " where " + max +
                      " fit");
  }
  return n;
}

int ReadListCount(java::io::InputStream& is, const char* what) {
  const int n = StreamUtil::ReadShort(is);
  if (n < 0) throw IOException(String("tournament round: ") + n + " " + what);
  return n;
}

// Ids are used directly as indexes into the data tables, so one that is out of range must be
// stopped while loading.
void CheckId(int id, int length, const char* what) {
  if (id < 0 || id >= length) {
    throw IOException(String("tournament round: ") + what + " " + id + " is not in its table");
  }
}

// The leading length is what lets ReadRecord know how many values follow.
void WriteRecord(java::io::OutputStream& os, const Array<int>& values) {
  StreamUtil::WriteShort(os, values.Length());
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

// Accepts a record with fewer values than slots; the result still has the full size, so slot
// constants stay valid indexes.
Array<int> ReadRecord(java::io::InputStream& is, int size, const char* what) {
  const int n = ReadRecordCount(is, size, what);
  Array<int> values(size);
  for (int i = 0; i < n; i++) values[i] = StreamUtil::ReadInt(is);
  return values;
}

}  // namespace

// Runs from the constructor, so creating a round also refreshes the pointers shared by all the
// others.
void TournamentRound::Init() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  canvas_ = main::AppData::canvas_;
  paramI_ = Array<int>(PARAMI_MAX);
  memberInfoList_ = Vector<Array<int>>();
  battleInfoAry_ = Array<Array<int>>(0);
}

void TournamentRound::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  canvas_ = main::AppData::canvas_;
}

Ptr<data::OrganizationData> TournamentRound::Get_organizationData() const {
  return apdat_->organizationData_[paramI_[PARAMI_ORGANIZATIONDATA]];
}

// The two values must keep the order of MEMBERINFO_DATAID and MEMBERINFO_ISUSERDATA.
void TournamentRound::Add_memberInfo(Ptr<data::CharacterData> charaData, bool isUser) {
  memberInfoList_.AddElement(Array<int>{charaData->id_, isUser ? 1 : 0});
}

// A winner of 0 means the first side of the pairing; readers treat any other value as the second
// side.
void TournamentRound::Set_battleResult(int index, int winner) {
  battleInfoAry_[index][BATTLEINFO_RESULT] = winner;
}

// Deserialize reads in this same order: parameters, entrants, pairings. A change to one needs the
// same change in the other.
void TournamentRound::Serialize(java::io::OutputStream& os) {
  WriteRecord(os, paramI_);
  StreamUtil::WriteShort(os, memberInfoList_.Size());
  for (int i = 0; i < memberInfoList_.Size(); i++) WriteRecord(os, memberInfoList_[i]);
  StreamUtil::WriteShort(os, battleInfoAry_.Length());
  for (int i = 0; i < battleInfoAry_.Length(); i++) WriteRecord(os, battleInfoAry_[i]);
}

// The whole record is read and checked before the round changes.
void TournamentRound::Deserialize(java::io::InputStream& is) {
  // A table that is not loaded counts as empty, so every id checked against it is refused.
  const int wrestlers = apdat_->characterData_ ? apdat_->characterData_.Length() : 0;
  const int organizations = apdat_->organizationData_ ? apdat_->organizationData_.Length() : 0;
  const Array<int> params = ReadRecord(is, PARAMI_MAX, "the round");
  CheckId(params[PARAMI_ORGANIZATIONDATA], organizations, "organization");
  Vector<Array<int>> members;
  const int m = ReadListCount(is, "entrants");
  for (int i = 0; i < m; i++) {
    const Array<int> member = ReadRecord(is, MEMBERINFO_MAX, "an entrant");
    CheckId(member[MEMBERINFO_DATAID], wrestlers, "entrant");
    members.AddElement(member);
  }
  const int b = ReadListCount(is, "pairings");
  Array<Array<int>> battles(b);
  for (int i = 0; i < b; i++) {
    battles[i] = ReadRecord(is, BATTLEINFO_MAX, "a pairing");
    CheckId(battles[i][BATTLEINFO_DATAID_1], wrestlers, "wrestler");
    CheckId(battles[i][BATTLEINFO_DATAID_2], wrestlers, "wrestler");
  }
  paramI_ = params;
  memberInfoList_ = members;
  battleInfoAry_ = battles;
}

// Turns the entrants into pairings by matching neighbours in a working copy, which leaves the
// order of memberInfoList_ untouched. It replaces earlier pairings, and with them their results.
void TournamentRound::Create_battleInfo() {
  work_memberInfoList = Vector<Array<int>>();
  for (int i = 0; i < memberInfoList_.Size(); i++)
    work_memberInfoList.AddElement(memberInfoList_[i]);
  const int n = work_memberInfoList.Size();
  // Only the first round is shuffled. Later rounds keep the order of the winners, so the winners
  // of pairings 0 and 1 meet next, as do those of 2 and 3.
  if (Get_round() == 0) {
    for (int i = 0; i < n; i++) {
      const int j = GameUtil::Random(n);
      if (j == i) continue;
      const Array<int> swap = work_memberInfoList[i];
      work_memberInfoList.SetElementAt(work_memberInfoList[j], i);
      work_memberInfoList.SetElementAt(swap, j);
    }
  }
  // Moves the player to the front, which makes them side one of pairing 0. FinishRound_tournament
  // and Get_user_matchEnemyData depend on this. The others keep their relative order, and nothing
  // moves once the player is out.
  for (int i = n - 1; i >= 0; i--) {
    if (work_memberInfoList[i][MEMBERINFO_ISUSERDATA] != 1) continue;
    const Array<int> user = work_memberInfoList[i];
    work_memberInfoList.RemoveElementAt(i);
    work_memberInfoList.InsertElementAt(user, 0);
    break;
  }
  // Integer division leaves an odd last entrant without a match: five entrants give two pairings.
  const int pairings = n / 2;
  battleInfoAry_ = Array<Array<int>>(pairings);
  for (int k = 0; k < pairings; k++) battleInfoAry_[k] = Array<int>(BATTLEINFO_MAX);
  // Entrant 5 goes to pairing 2 as side 1. Adding side to a slot constant works because the _1 and
  // _2 slots are adjacent.
  for (int k = 0; k < pairings * 2; k++) {
    const Array<int>& member = work_memberInfoList[k];
    const int side = k % 2;
    battleInfoAry_[k / 2][BATTLEINFO_DATAID_1 + side] = member[MEMBERINFO_DATAID];
    battleInfoAry_[k / 2][BATTLEINFO_ISUSER_1 + side] = member[MEMBERINFO_ISUSERDATA] == 1 ? 1 : 0;
  }
}

// Leaves the player's pairing alone, since its result comes from the match actually played.
// Calling this again draws new results for the other pairings.
void TournamentRound::Battle_roundNpc_top() {
  for (int i = 0; i < battleInfoAry_.Length(); i++) {
    const Array<int>& battle = battleInfoAry_[i];
    if (battle[BATTLEINFO_ISUSER_1] == 1 || battle[BATTLEINFO_ISUSER_2] == 1) continue;
    Battle_npc(i);
  }
}

// Side A's chance eases from even toward 5 or 95 % with the difference of the battle ratings;
// the lower-numbered organizations' tournaments are more open.
void TournamentRound::Battle_npc(int index) {
  const int o = paramI_[PARAMI_ORGANIZATIONDATA];
  const int organizations = apdat_->organizationData_.Length();
  // These three settings depend on the organization's number. The chance of halving the
  // favourite's edge runs from 30 at number 1 down to 1 at number 4, and the chance of a plain
  // coin toss from 12 down to 1.
  const int edging = GameUtil::RateConvert(o, 1, organizations - 1, 30, 80, true);
  const int a = GameUtil::RateConvert(o, 1, 4, 30, 1, true);
  const int b = GameUtil::RateConvert(o, 1, 4, 12, 1, true);
  GameUtil::Start_randTable();
  // Pairs the start with its end when the scope is left, so the table is not left active by a
  // later return.
  Finally endTable([] { GameUtil::End_randTable(); });
  const Array<int>& battle = battleInfoAry_[index];
  const int rateA = apdat_->characterData_[battle[BATTLEINFO_DATAID_1]]->Get_battleEva();
  const int rateB = apdat_->characterData_[battle[BATTLEINFO_DATAID_2]]->Get_battleEva();
  // Ratings of 300 and 200 give d = 100 and length = 6 * 500 / 10 = 300, with 95 as the target.
  // The gap is thus weighed against 60 % of the combined rating, so the same gap counts for less
  // between strong wrestlers.
  const int d = rateA - rateB;
  const int length = 6 * (rateA + rateB) / 10;
  const int target = d < 0 ? BATTLE_WINRATE[0] : BATTLE_WINRATE[2];
  int v = Graph::Easing(BATTLE_WINRATE[1], target, length, std::abs(d), edging);
  const int r1 = GameUtil::Random(100);
  // Moves the chance halfway back to even from either direction: 80 becomes 65 and 20 becomes 35.
  if (r1 < a) v = v - (v - EVEN_RATE) / 2;
  const int r2 = GameUtil::Random(100);
  if (r2 < b) v = EVEN_RATE;
  // All three draws are made whichever branches are taken, so each match uses the same number of
  // random values. With v = 65, a draw of 64 is a win for side A and 65 one for side B.
  const int r3 = GameUtil::Random(100);
  Set_battleResult(index, r3 >= v ? 1 : 0);
}

String TournamentRound::Get_roundStr() {
  // Start_tournament seeds eight, whatever the organization lists.
  int e = std::min(Get_organizationData()->tournamentMemberAry_.Length() + 1, ENTRANT_NUM);
  int rounds = 0;
  if (e >= 2) {
    // For eight entrants e goes 8, 4, 2 and rounds ends at 3. Rounds 0 and 1 are then shown as
    // numbers 1 and 2, and round 2 as the final.
    while (true) {
      rounds++;
      if (e <= 3) break;
      e = e / 2;
    }
  }
  const int k = Get_round();
  if (k + 1 < rounds) return form::MyFormBase::LT("<0>回戦", static_cast<int64_t>(k + 1));
  return form::MyFormBase::LT("決勝戦");
}

bool TournamentRound::Is_tournamentAble(Ptr<data::OrganizationData> organizationData) {
  // Seven are enough because the player takes the eighth place; a null organization is refused
  // too.
  return organizationData && organizationData->tournamentMemberAry_.Length() >= ENTRANT_NUM - 1;
}

bool TournamentRound::Start_tournament(Ptr<data::OrganizationData> organizationData,
                                       Ptr<data::CharacterData> charaData, int matchFormat) {
  if (!Is_tournamentAble(organizationData)) {
    Log::Info(String("tournament refused: organization ") +
              (organizationData ? organizationData->id_ : -1) + " lists fewer than seven");
    return false;
  }
  const Ptr<main::AppData> hub = main::AppData::GetInstance();
  UserData& state = *UserData::GetInstance();
  // A fresh list: a bracket screen may still hold the rounds of the last tournament.
  state.tournamentRoundList_ = Vector<Ref<TournamentRound>>();
  state.Reset_tournamentRound();
  // All rounds exist from the start so that the next one can be found in the list. Those after the
  // first stay without entrants and pairings until the round before them is finished.
  for (int r = 0; r < ROUND_NUM; r++) {
    const auto round = MakeRef<TournamentRound>();
    round->Set_round(r);
    round->Set_matchFormat(matchFormat);
    round->Set_organizationDataId(organizationData->id_);
    if (r == 0) {
      round->Add_memberInfo(charaData, true);
      const Array<int>& entrants = organizationData->tournamentMemberAry_;
      // Stops at eight including the player, so only the first seven of a longer list take part.
      for (int i = 0; i < entrants.Length() && round->memberInfoList_.Size() < ENTRANT_NUM; i++) {
        round->Add_memberInfo(hub->characterData_[entrants[i]], false);
      }
      round->Create_battleInfo();
    }
    state.tournamentRoundList_.AddElement(round);
  }
  return true;
}

Ptr<data::CharacterData> TournamentRound::Get_winnerData(int index) const {
  const Array<int>& battle = battleInfoAry_[index];
  const int side = battle[BATTLEINFO_RESULT] == 0 ? 0 : 1;
  return apdat_->characterData_[battle[BATTLEINFO_DATAID_1 + side]];
}

void TournamentRound::Set_memberInfo_fromWinners(TournamentRound& next) const {
  // Starting from an empty list means a repeated call replaces the entrants instead of adding them
  // twice.
  next.memberInfoList_ = Vector<Array<int>>();
  for (int i = 0; i < battleInfoAry_.Length(); i++) {
    const Array<int>& battle = battleInfoAry_[i];
    const int side = battle[BATTLEINFO_RESULT] == 0 ? 0 : 1;
    next.memberInfoList_.AddElement(Array<int>{battle[BATTLEINFO_DATAID_1 + side],
                                               battle[BATTLEINFO_ISUSER_1 + side] == 1 ? 1 : 0});
  }
}

// Records the player's result, plays the other matches and prepares the next round, or settles the
// champion after the final. It does not advance the current round itself.
void TournamentRound::FinishRound_tournament(bool isUserWin) {
  const Ptr<TournamentRound> next = udat_->Get_nextTournamentRound();
  // The player is side one of pairing 0, so a win is stored as 0. This must come before the
  // winners are collected below.
  Set_battleResult(0, isUserWin ? 0 : 1);
  Battle_roundNpc_top();
  if (next) {
    Set_memberInfo_fromWinners(*next);
    next->Create_battleInfo();
    main::open::OpenTournamentBracket(this);
    return;
  }
  // The championship screen names a champion who won the final.
  if (isUserWin) return;
  const Ptr<data::OrganizationData> organization = Get_organizationData();
  for (int i = 0; i < battleInfoAry_.Length(); i++) {
    const Ptr<data::CharacterData> winner = Get_winnerData(i);
    organization->Set_championData(winner);
    apdat_->AddPopuupMessage_icon(
        PUPID_CHAMPION,
        organization->Get_name(false) + "\t" + winner->Get_name(winner->Get_maskTeamId(1)), 0,
        nullptr, organization->id_, winner->id_);
  }
}

// Plays out what is left of the tournament without the player, from the current round to the
// final, and stores the champion.
void TournamentRound::Finish_tournament_auto_noneUser() {
  UserData& state = *UserData::GetInstance();
  const Vector<Ref<TournamentRound>>& rounds = state.tournamentRoundList_;
  // The position is already past the last round, so nothing is left to play and the champion is
  // read from the final's stored result.
  if (state.Get_tournamentRound() >= rounds.Size()) {
    const Ref<TournamentRound> last = rounds.LastElement();
    if (last && last->battleInfoAry_.Length() > 0) {
      last->Get_organizationData()->Set_championData(last->Get_winnerData(0));
    }
    return;
  }
  while (const Ptr<TournamentRound> round = state.Get_nowTournamentRound()) {
    // Must be fetched before Add_tournamentRound below moves the position that the lookup counts
    // from.
    const Ptr<TournamentRound> next = state.Get_nextTournamentRound();
    round->Battle_roundNpc_top();
    if (!next) {
      const Ptr<data::OrganizationData> organization = round->Get_organizationData();
      for (int i = 0; i < round->battleInfoAry_.Length(); i++) {
        const Ptr<data::CharacterData> winner = round->Get_winnerData(i);
        organization->Set_championData(winner);
        // The victory is kept as a flag and two ids in UserData, where FinishRound_tournament
        // queues a message at once.
        state.On_gameFlag(UserData::GAMEFLAG_TVIC_POPUP);
        state.paramI_[UserData::PARAMI_SAVE_TVIC_ORGANIZAION] = organization->id_;
        state.paramI_[UserData::PARAMI_SAVE_TVIC_CHARA] = winner->id_;
      }
      return;
    }
    round->Set_memberInfo_fromWinners(*next);
    next->Create_battleInfo();
    state.Add_tournamentRound();
  }
}

Ptr<data::CharacterData> TournamentRound::Get_user_matchEnemyData(int roundIndex) {
  const Vector<Ref<TournamentRound>>& rounds = UserData::GetInstance()->tournamentRoundList_;
  if (roundIndex < 0 || roundIndex >= rounds.Size()) return nullptr;
  const Ref<TournamentRound> round = rounds[roundIndex];
  // A later round has no pairings until the one before it is finished, so its opponent is still
  // unknown.
  if (round->battleInfoAry_.Length() == 0) return nullptr;
  return main::AppData::GetInstance()
      ->characterData_[round->battleInfoAry_[0][BATTLEINFO_DATAID_2]];
}

}  // namespace quilmar::game
