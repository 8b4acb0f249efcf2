// The rivals come into play one after another in a real game: a won tournament reveals the next
// rival with its first wrestler, every further wrestler steps up after fights against the rival
// (in the town, once the fight is over), and the friendship levels bring its pair and its trio.
#include <gtest/gtest.h>

#include <set>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/story/EventData.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::OrganizationData;

class RivalCampaignTest : public test::TownPlayTest {
 protected:
  OrganizationData& Org(int id) { return *hub->organizationData_[id]; }

  // Found roster entries of one format: 1 wrestlers, 2 pairs, 3 trios.
  static int Found(const OrganizationData& org, int format) {
    int found = 0;
    for (int i = 0; i < org.belongCharaInfoList_.Size(); i++) {
      const Array<int>& entry = org.belongCharaInfoList_[i];
      found += entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] == format &&
               entry[OrganizationData::BELONGCHARAINFO_IDX_FIND_STATE] == 1;
    }
    return found;
  }
  static int Entries(const OrganizationData& org, int format) {
    int entries = 0;
    for (int i = 0; i < org.belongCharaInfoList_.Size(); i++) {
      entries +=
          org.belongCharaInfoList_[i][OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] == format;
    }
    return entries;
  }
  // The rival's wrestler who was found last.
  int LastFound(const OrganizationData& org) {
    int last = -1;
    for (int i = 0; i < org.belongCharaInfoList_.Size(); i++) {
      const Array<int>& entry = org.belongCharaInfoList_[i];
      if (entry[OrganizationData::BELONGCHARAINFO_IDX_MATCHFORMAT] == 1 &&
          entry[OrganizationData::BELONGCHARAINFO_IDX_FIND_STATE] == 1) {
        last = entry[OrganizationData::BELONGCHARAINFO_IDX_DATAID];
      }
    }
    return last;
  }
};

TEST_F(RivalCampaignTest, EachWonTournamentBringsTheNextRivalAndItsWholeRoster) {
  StartGame();
  Settle();
  const int rivals = hub->organizationData_.Length() - 1;
  ASSERT_EQ(rivals, 8);
  ASSERT_EQ(Org(1).state_, 1);
  for (int id = 2; id <= rivals; id++) EXPECT_EQ(Org(id).state_, 0) << id;
  for (int id = 1; id <= rivals; id++) {
    OrganizationData& org = Org(id);
    ASSERT_EQ(org.state_, 1) << id;
    ASSERT_EQ(Found(org, 1), 1) << id << ": the rival comes with its first wrestler";
    // A first win over each wrestler brings the next one, who names himself.
    const int roster = Entries(org, 1);
    EXPECT_EQ(roster, 9) << id;
    for (int fights = 1; fights < roster; fights++) {
      org.Add_appearValue(1, true, true);
      // He steps up in the town's next frames, as after a match.
      Play(10);
      Settle();
      ASSERT_EQ(Found(org, 1), fights + 1) << id << " after " << fights << " fights";
      const int newcomer = LastFound(org);
      EXPECT_EQ(hub->characterData_[newcomer]->Get_belongOrganizationData(true).get(), &org);
    }
    // The third friendship level opens tag bouts with the pair, the fourth six-man with the trio.
    EXPECT_EQ(Found(org, 2) + Found(org, 3), 0) << id;
    org.Add_friendLv(1);
    Settle();
    org.Add_friendLv(1);
    Settle();
    EXPECT_EQ(Found(org, 2), 1) << id;
    EXPECT_EQ(Found(org, 3), 0) << id;
    org.Add_friendLv(1);
    Settle();
    EXPECT_EQ(Found(org, 3), 1) << id;
    // The rival's tournament won: its owner's words, then the next rival steps in, not over the
    // ring but in the town's next frames, once the results are over.
    org.Change_tournamentMatchState(2, 1);
    hub->ExecuteScript(org.execScriptSource_tournamentVicotry1_, 1, "", nullptr, 0);
    Settle();
    hub->ExecuteScript(org.execScriptSource_tournamentVicotry2_, 1, "", nullptr, 0);
    EXPECT_TRUE(IsTop(AppData::FORMID_GAME)) << id << ": the next rival came at once";
    Play(10);
    Settle();
    if (id < rivals) {
      EXPECT_EQ(Org(id + 1).state_, 1) << id + 1;
    }
  }
}

// The rosters climb: each rival's strongest is stronger than the one before's, and so is its
// weakest, so the campaign gets harder the further it goes. Strength is what wins bouts: hit
// points, stamina, power, agility and technique (weight and charm are left out).
TEST_F(RivalCampaignTest, EachRivalIsStrongerThanTheOneBefore) {
  StartGame();
  Settle();
  int strongest = 0, weakest = 0;
  for (int id = 1; id < hub->organizationData_.Length(); id++) {
    const OrganizationData& org = Org(id);
    int top = 0, bottom = 1 << 30;
    for (const Array<int>& entry : org.xls_belongCharaInfoAry_) {
      const Array<int>& p = hub->characterData_[entry[0]]->xls_initParam_;
      const int strength = p[0] + p[1] + p[3] + p[4] + p[5];
      top = std::max(top, strength);
      bottom = std::min(bottom, strength);
    }
    EXPECT_GT(top, strongest) << id;
    EXPECT_GT(bottom, weakest) << id;
    strongest = top;
    weakest = bottom;
  }
}

// A rival's tournament opens when its join terms are met: each names one of its own wrestlers or
// teams, or an excitement that a full house of its stadium reaches, so every term can be met by
// fighting that rival.
TEST_F(RivalCampaignTest, EveryJoinTermNamesTheRivalsOwnWrestlerOrTeam) {
  StartGame();
  Settle();
  for (int id = 1; id < hub->organizationData_.Length(); id++) {
    const OrganizationData& org = Org(id);
    ASSERT_GE(org.tournamentTermType_.Length(), 1) << id;
    ASSERT_LE(org.tournamentTermType_.Length(), 3) << id;
    for (int t = 0; t < org.tournamentTermType_.Length(); t++) {
      const int value = org.tournamentTermValue_[t];
      std::set<int> own;
      const auto& rows =
          org.tournamentTermType_[t] == 0 ? org.xls_belongCharaInfoAry_ : org.xls_belongTagInfoAry_;
      for (const Array<int>& row : rows) own.insert(row[0]);
      switch (org.tournamentTermType_[t]) {
        case 0:
        case 1: EXPECT_TRUE(own.contains(value)) << id << " term " << t; break;
        case 2: EXPECT_LE(value, org.stadium_guestEvaMax_[1]) << id << " term " << t; break;
        default: ADD_FAILURE() << id << " has a term of kind " << org.tournamentTermType_[t];
      }
    }
  }
}

// A wrestler strong in an attack type knows a move of it to grow into; for the air, one that
// starts on the ground, since corner dives come only after practice. Without one, the points of
// that type would have nowhere to go.
TEST_F(RivalCampaignTest, EveryWrestlerKnowsAMoveOfEachAttackTypeHeIsStrongIn) {
  StartGame();
  Settle();
  using quilmar::data::CharacterData;
  for (const auto& person : hub->characterData_) {
    if (person->id_ < 3 || person->Is_guestData() ||
        person->IsSpProc(CharacterData::SPPROCTYPE_REFEREE)) {
      continue;
    }
    for (int type = 1; type <= 4; type++) {
      if (person->Get_attackType_lv(type) <= 1) continue;
      EXPECT_FALSE(person->useActionInfoList_[type - 1].IsEmpty())
          << person->xls_name_.Utf8() << " has attack type " << type << " at level "
          << person->Get_attackType_lv(type) << " and no move of it";
    }
  }
}

// Thirty wrestlers can be hired, each in one offer: a rival's wrestler once friendship with him
// runs high, a free agent when a story event offers him or from the start. An offer that nothing
// opens, or two offers of one wrestler, would be a hire the player can never make.
TEST_F(RivalCampaignTest, EveryOfferHasOneWrestlerAndAWayToOpen) {
  StartGame();
  Settle();
  using quilmar::data::EventData;
  std::set<int> offeredByEvents;
  for (const auto& event : hub->eventData_) {
    if (!event) continue;
    for (const Array<int>& row : event->execsScript_) {
      if (row.Length() >= 2 && row[0] == EventData::SCR_ADD_TRADE) offeredByEvents.insert(row[1]);
    }
  }
  std::set<int> wrestlers;
  int fromRivals = 0;
  for (const auto& trade : hub->tradeData_) {
    const int person = trade->Get_tradeCharaDataId();
    ASSERT_GE(person, 0) << trade->id_;
    EXPECT_TRUE(wrestlers.insert(person).second) << trade->id_ << " offers a wrestler twice";
    const auto home = hub->characterData_[person]->Get_belongOrganizationData(true);
    EXPECT_FALSE(home && home->Is_userData()) << trade->id_ << " offers one of our own";
    const bool rival = home != nullptr && !home->Is_userData();
    fromRivals += rival;
    EXPECT_TRUE(rival || trade->Check(quilmar::data::BaseData::FLAG_INIT) ||
                offeredByEvents.contains(trade->id_))
        << trade->id_ << " is never offered";
  }
  EXPECT_EQ(hub->tradeData_.Length(), 30);
  EXPECT_EQ(fromRivals, 15);
}

}  // namespace
