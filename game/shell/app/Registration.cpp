/*
 * Makes the application known to the framework by name, and reads the game being played into a
 * PlayState for callers outside it. CurrentPlay first makes sure that a game is on, then gathers
 * from the save record, the user data, the rivals and, during a match, the match manager. The
 * rivals are read in list order, and each one found writes over the terms of the one before, so
 * the terms kept are those of the last found.
 */
#include "game/shell/app/Registration.h"

#include <algorithm>

#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/Assembly.h"
#include "framework/storage/records/Property.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/BattleThread.h"
#include "game/match/MatchManager.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/state/UserData.h"

namespace quilmar::main {

using pivra::morla::form::FormManagerBase;

void RegisterGame() {
  // The entry is a factory: a Main is made when it is called, not at registration.
  pivra::morla::ui::Assembly::Root().RootTypes["main.Main"] = [] {
    return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>());
  };
}

namespace {

// What the newest rival's tournament terms still ask.
void ReadTerms(const AppData& hub, const data::OrganizationData& org, PlayState& play) {
  using data::OrganizationData;
  play.rivalLevel = org.Get_friendLv();
  // Cleared first because this runs once for each rival found; otherwise a term of the one before
  // would linger.
  play.termWrestler = play.termTeam = false;
  play.termVoltage = 0;
  play.termWrestlerName.clear();
  play.termTeamName.clear();
  for (int i = 0; i < org.tournamentTermType_.Length(); i++) {
    // Passes over terms already met, and types that have no value of their own: with two types and
    // one value, index 1 is dropped.
    if (org.Check_tournamentJoinTerm(i) || i >= org.tournamentTermValue_.Length()) continue;
    const int value = org.tournamentTermValue_[i];
    switch (org.tournamentTermType_[i]) {
      case OrganizationData::TOURNAMENTTERM_TYPE_WIN_CHARA:
        play.termWrestler = true;
        // For this term the value is an index into the hub's characters, for a team one into its
        // tags. Of two open terms of one kind, the later is kept.
        play.termWrestlerName = hub.characterData_[value]->Get_name(0).Utf8();
        break;
      case OrganizationData::TOURNAMENTTERM_TYPE_WIN_TAG:
        play.termTeam = true;
        play.termTeamName = hub.tagData_[value]->Get_name().Utf8();
        break;
      case OrganizationData::TOURNAMENTTERM_TYPE_VOLTAGEMAX: play.termVoltage = value; break;
      default: break;
    }
  }
}

// Adds to the counters in `play`, so it needs a fresh one for each reading.
void ReadRivals(const AppData& hub, PlayState& play) {
  using data::OrganizationData;
  Ptr<OrganizationData> last;
  for (const auto& org : hub.organizationData_) {
    if (!org || org->Is_userData()) continue;
    if (org->state_ == data::BaseData::STATE_FINDED) {
      play.rivalsFound++;
      play.tournamentOpen = org->Get_tournament_findState(OrganizationData::MATCHFORMAT_SINGLE) ==
                            OrganizationData::TOURNAMENTSTATE_FINDED;
      ReadTerms(hub, *org, play);
    }
    if (org->Get_tournamentVictoryNum(OrganizationData::MATCHFORMAT_SINGLE) > 0) {
      play.tournamentsWon++;
    }
    // The last rival in the list, whether found yet or not. It stays null when there are none, and
    // then the last rival does not count as beaten.
    last = org;
  }
  play.lastRivalBeaten =
      last && last->Get_tournamentVictoryNum(OrganizationData::MATCHFORMAT_SINGLE) > 0;
}

}  // namespace

std::optional<PlayState> CurrentPlay() {
  if (!AppData::Exists()) return std::nullopt;
  const Ptr<FormManagerBase> manager = FormManagerBase::GetInstance();
  if (!manager) return std::nullopt;
  bool playing = false;
  bool inMatch = false;
  for (const auto& form : manager->GetForms()) {
    if (!form) continue;
    const int id = form->GetId();
    // Either form on the stack, at whatever depth, means that a game is on, so a window on top of
    // it does not matter.
    if (id == AppData::FORMID_GAME || id == AppData::FORMID_MATCH) playing = true;
    if (id == AppData::FORMID_MATCH) inMatch = true;
  }
  const Ptr<AppData> hub = AppData::GetInstance();
  if (!playing || !hub->save_) return std::nullopt;
  const util::Property& record = *hub->save_;
  if (!record.ints || !record.lngs) return std::nullopt;
  PlayState play{record.ints[AppData::SAVEI_YEAR], record.ints[AppData::SAVEI_MONTH],
                 record.ints[AppData::SAVEI_WEEK], record.lngs[AppData::SAVEL_MONEY]};
  if (const Ptr<game::UserData> state = AppData::udat_) {
    play.matchBooked = state->Is_matchEntryState(game::UserData::MATCHENTRY_STATE_ENTRY);
    play.rank = state->Get_townRank();
    play.matches = state->paramI_[game::UserData::PARAMI_MATCH_NUM];
    play.wins = state->paramI_[game::UserData::PARAMI_MATCH_WINNUM];
    play.facilities = state->tenantList_ ? state->tenantList_.Size() : 0;
    play.popularity = state->Get_townPopularPoint();
    play.wrestlers = state->memberPlayerDataList_ ? state->memberPlayerDataList_.Size() : 0;
    // Starts below 0 so that a member at rate 0 can still be the freshest. Rates of 40, 70 and 70
    // give 70 and the second member's name, for a tie keeps the earlier one.
    play.fitness = -1;
    for (int i = 0; i < play.wrestlers; i++) {
      const Ptr<data::CharacterData> member = state->memberPlayerDataList_[i];
      if (member) play.roster.push_back(member->Get_name(0).Utf8());
      // A member with no maximum is left out of the fitness but stays in the roster.
      if (!member || member->Get_gameHpMax() <= 0 || member->Get_gameHpRate(0) <= play.fitness) {
        continue;
      }
      play.fitness = member->Get_gameHpRate(0);
      play.freshest = member->Get_name(0).Utf8();
    }
    // With nobody measured the -1 becomes 0, and no name is set here.
    play.fitness = std::max(play.fitness, 0);
  }
  ReadRivals(*hub, play);
  using form::MatchForm;
  play.pinOffered = MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL);
  play.matchButton =
      play.pinOffered || MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_3COUNT_ESCAPE);
  // The match's manager is made on first use: it is asked only while a match is on.
  if (const Ptr<game::MatchManager> match = inMatch ? game::MatchManager::GetInstance() : nullptr;
      match && match->Get_matchTime() > 0) {
    play.voltage = match->Get_voltageValue(0);
    // The share of the match time in percent: 45 of 180 gives 4500 / 180 = 25. The check for a
    // time above 0 keeps the division valid.
    play.elapsed = ToInt(match->Get_gameTime()) * 100 / match->Get_matchTime();
    if (const Ref<game::BattleThread> battle = match->battleThread_) {
      if (const Ref<game::Character2> target = battle->update_target_[0]) {
        // Read only when there is a battle with a target; otherwise the field keeps its initial
        // value, as does the player's own below.
        play.targetHp = target->Get_matchHpRate();
      }
      if (const Ref<game::Character2> own = battle->update_mainChara_[0]) {
        play.ownHp = own->Get_matchHpRate();
      }
    }
  }
  return play;
}

}  // namespace quilmar::main
