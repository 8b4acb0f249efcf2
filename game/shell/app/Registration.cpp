#include "game/shell/app/Registration.h"

#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/Assembly.h"
#include "framework/storage/records/Property.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/state/UserData.h"

namespace quilmar::main {

using pivra::morla::form::FormManagerBase;

void RegisterGame() {
  pivra::morla::ui::Assembly::Root().RootTypes["main.Main"] = [] {
    return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>());
  };
}

namespace {

void ReadRivals(const AppData& hub, PlayState& play) {
  using data::OrganizationData;
  Ptr<OrganizationData> last;
  for (const auto& org : hub.organizationData_) {
    if (!org || org->Is_userData()) continue;
    if (org->state_ == data::BaseData::STATE_FINDED) play.rivalsFound++;
    if (org->Get_tournamentVictoryNum(OrganizationData::MATCHFORMAT_SINGLE) > 0) {
      play.tournamentsWon++;
    }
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
  for (const auto& form : manager->GetForms()) {
    if (!form) continue;
    const int id = form->GetId();
    if (id == AppData::FORMID_GAME || id == AppData::FORMID_MATCH) playing = true;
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
  }
  ReadRivals(*hub, play);
  using form::MatchForm;
  play.matchButton = MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_STARTFALL) ||
                     MatchForm::Is_buttonSituation(MatchForm::BTMBUTTONLID_3COUNT_ESCAPE);
  return play;
}

}  // namespace quilmar::main
