// Whole matches of the game that ships, from the set-up to the result, over the real tables and
// venues, with nobody watching but a player who presses the pin button whenever it is offered.
// Two hundred and forty seeds run with the tests, since over a few dozen the share of the stronger
// side's wins swings past the bar with any shift of the random draws (the entrance alone waits as
// many steps as the camera takes to pan from where it rests to each wrestler, and every line the
// commentator says or leaves unsaid draws from the same numbers); for another number
// give it, and for a table of who did what damage with which move, set QUILMAR_MATCH_TRACE:
//
//     QUILMAR_MATCHES=1000 build/bin/test-game-match --gtest_filter='SeededMatchTest.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/language/Language.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/story/EventData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MapMatch.h"
#include "game/match/MatchManager.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "tests/game/shell/ShippedTables.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::data::TagData;
using quilmar::form::MatchForm;
using quilmar::game::Character2;
using quilmar::game::GameUtil;
using quilmar::game::MapMatch;
using quilmar::game::MatchManager;
using quilmar::game::UserData;
using quilmar::main::AppData;

// How one match went.
struct Outcome {
  bool ended = false;
  int result = -1;
  int winner = -1;
  int steps = 0;
  std::string fault;
  // Exchanges planned by each side.
  int exchanges[2] = {0, 0};
  // The commentator's lines as each came on show, with the moment each was said for (-1 for a
  // move's line).
  std::vector<std::pair<int, std::string>> lines;
};

class SeededMatchTest : public test::MachineTest {
 protected:
  // Rows of the person table: the promotion's three starters, the first rival's weakest two and
  // its heaviest hitter (stronger than its boss, whom a new promotion must be able to beat), and
  // the old champion among the free agents.
  static constexpr int HERO = 0;
  static constexpr int PARTNER = 1;
  static constexpr int DOJO_GIRL = 2;
  static constexpr int KAWA2 = 4;
  static constexpr int RIVER_HEAVY = 8;
  static constexpr int OLD_PRO = 32;
  // Rows of the organization and team tables.
  static constexpr int RIVERSIDE = 1;
  static constexpr int RIVERSIDE_PAIR = 0;
  // The last rival's trio, far above the promotion's three starters. The first rival's trios are
  // a match for them: over a thousand seeds they won as many six-man matches as they lost, so
  // they cannot stand for the stronger side.
  static constexpr int CROWN = 8;
  static constexpr int CROWN_JEWELS = 15;
  // Far longer than the longest clock allows, entrance and result included.
  static constexpr int STEP_LIMIT = 20000;
  // A wrestler whose place and move stay the same this long is stuck.
  static constexpr int STILL_LIMIT = 1200;

  SeededMatchTest() {
    const auto tables = test::LoadShippedTables();
    hub = AppData::GetInstance();
    // A rival's next wrestler steps in with a talk.
    AppData::talks_ = quilmar::form::boot::ReadPieces(*tables, "talk.txt");
    state = UserData::GetInstance();
    hub->udat_ = state;
    for (int i = 0; i < hub->characterData_.Length(); i++) hub->characterData_[i]->NewGame();
    for (int i = 0; i < hub->tagData_.Length(); i++) hub->tagData_[i]->NewGame();
    for (int i = 0; i < hub->organizationData_.Length(); i++) {
      hub->organizationData_[i]->NewGame();
    }
    Character2::Setting();
    TakeErrors();
  }
  ~SeededMatchTest() override {
    // The last match's leftovers go as the program's end lets them go.
    MatchManager::GetInstance()->Release_match();
    AppData::SetInstance(nullptr);
  }

  static bool Tracing() { return std::getenv("QUILMAR_MATCH_TRACE") != nullptr; }

  // Plays one booked match to its result, or until it has run far longer than it may.
  Outcome Play(int seed, int format, int organization, Ptr<CharacterData> single, Ptr<TagData> team,
               const std::vector<int>& ours) {
    Outcome out;
    GameUtil::random.SetSeed(seed);
    // Every match is fought rested: the HP a wrestler keeps from one match into the next (both
    // the player's side and the opponent's) would otherwise run the later matches on what the
    // earlier ones left, and a wrestler who fights every match would enter them all nearly out.
    for (int i = 0; i < hub->characterData_.Length(); i++) {
      CharacterData& row = *hub->characterData_[i];
      for (int side = 0; side < 2; side++) row.Set_gameHp(side, row.Get_gameHpMax());
    }
    for (int i = 0; i < 3; i++) {
      state->Set_matchEntry_charaDataId(i, i < static_cast<int>(ours.size())
                                               ? Ptr<CharacterData>(hub->characterData_[ours[i]])
                                               : nullptr);
    }
    state->Regist_matchEntry(hub->organizationData_[organization], format, single, team, false);
    MatchManager& director = *MatchManager::GetInstance();
    director.Init();
    director.Init_matchInfoList();
    director.Regist_matchInfoList(2 * format);
    MapMatch::CreateMap();
    std::map<const Character2*, std::pair<std::string, int>> still;
    int phase = -1;
    for (; out.steps < STEP_LIMIT && !director.Is_state(MatchManager::STATE_RESULT); out.steps++) {
      if (MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL)) {
        director.On_gameFlag(MatchManager::GAMEFLAG_RESERVE_P1_FALL);
      }
      state->Update_main_match();
      const String& line = director.paramS_[MatchManager::PARAMS_COMMENTARY_STR];
      if (!line.IsEmpty() && director.paramI_[MatchManager::PARAMI_COMMENTARY_CNT] == 0) {
        out.lines.emplace_back(director.paramI_[MatchManager::PARAMI_COMMNNTARY_DATAID],
                               line.Utf8());
      }
      if (const auto& battle = director.battleThread_) {
        const int now = battle->paramI_[quilmar::game::BattleThread::PARAMI_PHASE];
        if (now != phase && now == quilmar::game::BattleThread::PHASE_ATTACK) {
          out.exchanges[battle->Get_attackTeamId_decideAction() == 0 ? 0 : 1]++;
        }
        phase = now;
      }
      const auto& grid = hub->mapchipMatch_;
      for (int i = 0; i < hub->matchCharaList_.Size() && out.fault.empty(); i++) {
        Character2& person = *hub->matchCharaList_[i];
        const auto& pos = person.pos_;
        if (!grid || pos.x_ < 0 || pos.z_ < 0 || pos.z_ >= grid.Length() * 100 ||
            pos.x_ >= grid[0].Length() * 100) {
          out.fault = "a wrestler left the venue";
        }
        Trace(person);
        const auto& battle = director.battleThread_;
        if (!battle || (person.Get_objId() != ObjId(battle->update_mainChara_[0]) &&
                        person.Get_objId() != ObjId(battle->update_mainChara_[1]))) {
          continue;
        }
        const Ptr<quilmar::data::ActionData> move = person.Get_actionData();
        const std::string now = std::to_string(static_cast<int>(pos.x_)) + "," +
                                std::to_string(static_cast<int>(pos.z_)) + " " +
                                (move ? move->tag_.Utf8() : "-");
        auto& [last, since] = still[&person];
        // Only the two in the ring must keep moving; partners wait on the apron.
        if (now != last) {
          last = now;
          since = out.steps;
        } else if (director.Is_state(MatchManager::STATE_MAIN) && out.steps - since > STILL_LIMIT) {
          out.fault = "a wrestler is stuck at " + now + ", referee state " +
                      std::to_string(director.Get_nowRefereeState());
        }
      }
      if (!out.fault.empty()) break;
    }
    out.ended = director.Is_state(MatchManager::STATE_RESULT);
    out.result = director.paramI_[MatchManager::PARAMI_MATCHRESULT];
    out.winner = director.Get_winTeamId();
    for (const String& error : TakeErrors()) {
      if (out.fault.empty()) out.fault = error.Utf8();
    }
    return out;
  }

  // Adds the HP a wrestler lost this step to the move the other side was doing.
  void Trace(Character2& person) {
    if (!Tracing() || person.Is_objTypeReferee()) return;
    int& before = hpBefore_[&person];
    const int now = person.Get_matchHp();
    if (before > now) {
      for (int j = 0; j < hub->matchCharaList_.Size(); j++) {
        Character2& other = *hub->matchCharaList_[j];
        if (other.Is_objTypeReferee() || other.Get_teamId() == person.Get_teamId()) continue;
        const Ptr<quilmar::data::ActionData> move = other.Get_actionData();
        if (!move || move->attackType_ == 0) continue;
        damage_["side " + std::to_string(other.Get_teamId()) + " " + move->tag_.Utf8()] +=
            before - now;
      }
    }
    before = now;
  }

  static int ObjId(const Ref<Character2>& person) { return person ? person->Get_objId() : -1; }

  static int Matches(int fallback) {
    const char* count = std::getenv("QUILMAR_MATCHES");
    return count ? std::max(1, std::atoi(count)) : fallback;
  }

  Ptr<AppData> hub;
  Ptr<UserData> state;
  std::map<const Character2*, int> hpBefore_;
  std::map<std::string, int> damage_;
  // Exchanges planned by each side, by kind of match.
  int exchanges_[4][2] = {};
  // Matches won by team 0, by team 1 and neither, by kind of match.
  int wins_[4][3] = {};
};

// The ring announcer introduces each corner in turn: the corner's line, then its name and weight
// (or its team's name), the red corner before the blue, in singles and in tag matches alike; the
// red corner's name line is over before the blue corner's line comes.
TEST_F(SeededMatchTest, TheAnnouncerIntroducesBothCornersEachWithItsNameLine) {
  using pivra::morla::util::Language;
  using quilmar::data::CommentaryData;
  const int cornerId = CommentaryData::data_match_cornerName->id_;
  const std::vector<int> nameIds = {CommentaryData::data_match_name->id_,
                                    CommentaryData::data_match_name_tag->id_};
  for (int seed = 1; seed <= 6; seed++) {
    const bool singles = seed % 2 == 1;
    const Outcome outcome =
        singles ? Play(seed, 1, RIVERSIDE, hub->characterData_[RIVER_HEAVY], nullptr, {HERO})
                : Play(seed, 2, RIVERSIDE, nullptr, hub->tagData_[RIVERSIDE_PAIR], {HERO, PARTNER});
    std::vector<std::string> said;
    for (const auto& [id, text] : outcome.lines) {
      if (id == cornerId) said.push_back("corner " + text);
      if (id == nameIds[0] || id == nameIds[1]) said.push_back("name " + text);
    }
    const std::string red = Language::LT("赤").Utf8(), blue = Language::LT("青").Utf8();
    std::string all;
    for (const std::string& each : said) all += "\n  " + each;
    ASSERT_EQ(said.size(), 4u) << "seed " << seed << all;
    EXPECT_EQ(said[0].rfind("corner ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(red), std::string::npos) << said[0];
    EXPECT_EQ(said[1].rfind("name ", 0), 0u) << said[1];
    EXPECT_EQ(said[2].rfind("corner ", 0), 0u) << said[2];
    EXPECT_NE(said[2].find(blue), std::string::npos) << said[2];
    EXPECT_EQ(said[3].rfind("name ", 0), 0u) << said[3];
    EXPECT_NE(said[1], said[3]) << "seed " << seed;
  }
}

// Singles with the stronger wrestler on either side, a tag match and a six-man match, in turn:
// every match ends with no logged error and nobody stuck or off the venue; of the matches that
// do not go the distance most end by a pin, and the clearly stronger side wins far more of its
// matches than it loses, on the player's side as on the opponent's. Rested wrestlers of even
// strength often last to the bell, so the share of pins among all matches is printed rather than
// checked.
TEST_F(SeededMatchTest, MatchesOfEveryFormatEndMostlyByAPinAndTheStrongerSideMostlyWins) {
  const int matches = Matches(240);
  int pins = 0;
  int judged = 0;
  // By the side the stronger one stands on.
  int strongerWon[2] = {0, 0};
  int strongerLost[2] = {0, 0};
  int decidedMatches = 0;
  for (int seed = 1; seed <= matches; seed++) {
    const int kind = (seed - 1) % 4;
    const int format = kind < 2 ? 1 : kind;
    Outcome outcome;
    int stronger = -1;
    if (kind == 0) {
      outcome = Play(seed, format, RIVERSIDE, hub->characterData_[RIVER_HEAVY], nullptr, {HERO});
      stronger = 1;
    } else if (kind == 1) {
      outcome = Play(seed, format, RIVERSIDE, hub->characterData_[KAWA2], nullptr, {OLD_PRO});
      stronger = 0;
    } else if (kind == 2) {
      outcome =
          Play(seed, format, RIVERSIDE, nullptr, hub->tagData_[RIVERSIDE_PAIR], {HERO, PARTNER});
    } else {
      outcome = Play(seed, format, CROWN, nullptr, hub->tagData_[CROWN_JEWELS],
                     {HERO, PARTNER, DOJO_GIRL});
      stronger = 1;
    }
    std::printf("seed %d, format %d: %s after %d steps, result %d, winner %d, exchanges %d-%d %s\n",
                seed, format, outcome.ended ? "ended" : "still running", outcome.steps,
                outcome.result, outcome.winner, outcome.exchanges[0], outcome.exchanges[1],
                outcome.fault.c_str());
    for (int t = 0; t < 2; t++) exchanges_[kind][t] += outcome.exchanges[t];
    wins_[kind][outcome.winner == 0 ? 0 : outcome.winner == 1 ? 1 : 2]++;
    EXPECT_TRUE(outcome.ended) << "seed " << seed;
    EXPECT_EQ(outcome.fault, "") << "seed " << seed;
    if (!outcome.ended) continue;
    const bool decided = outcome.winner == 0 || outcome.winner == 1;
    decidedMatches += decided;
    pins += outcome.result == MatchManager::MATCHRESULTTYPE_WIN_3COUNT;
    if (stronger != -1) {
      judged++;
      strongerWon[stronger] += outcome.winner == stronger;
      strongerLost[stronger] += decided && outcome.winner != stronger;
    }
  }
  for (const auto& [move, hp] : damage_) std::printf("  %s took %d HP\n", move.c_str(), hp);
  for (int kind = 0; kind < 4; kind++) {
    std::printf("kind %d: won %d-%d (%d other), exchanges planned %d-%d\n", kind, wins_[kind][0],
                wins_[kind][1], wins_[kind][2], exchanges_[kind][0], exchanges_[kind][1]);
  }
  std::printf("%d pins in %d matches, %d with a winner, of %d judged\n", pins, matches,
              decidedMatches, judged);
  EXPECT_GT(pins * 2, decidedMatches);
  for (int side = 0; side < 2; side++) {
    std::printf("stronger on side %d: won %d, lost %d\n", side, strongerWon[side],
                strongerLost[side]);
    EXPECT_GT(strongerWon[side], 2 * strongerLost[side]) << "stronger on side " << side;
  }
}

}  // namespace
