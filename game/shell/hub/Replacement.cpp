/*
 * Disposes the persons a hub holds and swaps the current hub for another or for none. The swap
 * clears the static pointers that other classes keep to the hub, the game state and the match
 * director, and releases the singletons made with the old hub. It does not dispose the persons
 * itself; that is a separate call. Pointers to the hub go first, then the singletons, then the
 * pointers to the state and the director.
 */
#include <utility>

#include "game/characters/Character2.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/OrganizationLvUpData.h"
#include "game/data/rivals/PopularBonusData.h"
#include "game/data/rivals/TagData.h"
#include "game/data/rivals/TradeData.h"
#include "game/data/town/MapchipData.h"
#include "game/data/town/TenantData.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/HumanActionRecord.h"
#include "game/data/world/Item.h"
#include "game/data/world/PoolManager.h"
#include "game/data/world/PresentObj.h"
#include "game/data/world/Vehicle.h"
#include "game/data/wrestlers/PressCommentData.h"
#include "game/data/wrestlers/SkillData.h"
#include "game/data/wrestlers/TrainingData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/match/BattleThread.h"
#include "game/match/MapMatch.h"
#include "game/match/MatchManager.h"
#include "game/match/SynchroAction.h"
#include "game/match/WrestlingMain.h"
#include "game/screens/GameForm.h"
#include "game/screens/MatchForm.h"
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/lib/Lib.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/town/Camera.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::main {

namespace {

// Both a list that was never made and an empty slot are passed over. The lists keep their disposed
// elements, so a caller that goes on using a list has to clear or replace it.
void DisposePersons(std::initializer_list<const Vector<Ref<game::Character2>>*> lists) {
  for (const auto* list : lists) {
    for (int i = 0; *list && i < list->Size(); i++) {
      if ((*list)[i]) (*list)[i]->Dispose();
    }
  }
}

}  // namespace

// The lists of the town stay untouched, so a match can be taken down while the town goes on.
void AppData::DisposeMatchPersons() { DisposePersons({&matchCharaList_, &matchGuestList_}); }

// The vehicles are held as Character2 too, which is why their list can go through the same helper.
void AppData::DisposeAllPersons() {
  DisposePersons({&charaList_, &guestList_, &matchCharaList_, &matchGuestList_, &zooVehicleList_});
}

// Setting the hub that is already current changes nothing, and neither does setting none when
// there is none. Passing null otherwise takes the old hub down without a successor.
void AppData::SetInstance(Ref<AppData> hub) {
  if (instance_ == hub) return;
  // This local reference keeps the old hub alive to the end of the function, so if it is the last
  // one, the hub is destroyed only after the pointers below are cleared and the singletons
  // released.
  const Ref<AppData> before = std::exchange(instance_, std::move(hub));
  // What kept the hub that goes would point at freed memory; it binds to the next one as it
  // did to the first, when its set-up runs again.
  game::Character2::apdat_ = nullptr;
  // The screens are covered by the pointer in their base. A class that gains a static apdat_ of
  // its own needs a line in this block, or it would go on pointing at the old hub.
  form::MyFormBase::apdat_ = nullptr;
  ext::util::Lib::apdat_ = nullptr;
  game::Tenant::apdat_ = nullptr;
  game::Group::apdat_ = nullptr;
  game::Map::apdat_ = nullptr;
  game::Item::apdat_ = nullptr;
  game::Vehicle::apdat_ = nullptr;
  game::HumanActionRecord::apdat_ = nullptr;
  game::PresentObj::apdat_ = nullptr;
  game::GameTest::apdat_ = nullptr;
  data::MapchipData::apdat_ = nullptr;
  data::TenantData::apdat_ = nullptr;
  data::TrainingData::apdat_ = nullptr;
  data::TypeData::apdat_ = nullptr;
  data::SkillData::apdat_ = nullptr;
  data::PressCommentData::apdat_ = nullptr;
  data::TagData::apdat_ = nullptr;
  data::PopularBonusData::apdat_ = nullptr;
  data::OrganizationData::apdat_ = nullptr;
  data::TradeData::apdat_ = nullptr;
  data::OrganizationLvUpData::apdat_ = nullptr;
  game::WrestlingMain::apdat_ = nullptr;
  game::MapMatch::apdat_ = nullptr;
  game::SynchroAction::apdat_ = nullptr;
  game::MatchManager::apdat_ = nullptr;
  game::BattleThread::apdat_ = nullptr;
  game::UserData::apdat_ = nullptr;
  game::TournamentRound::apdat_ = nullptr;
  // The state of the game, the director of its matches, the camera and the route search are
  // made with the hub of their time.
  game::UserData::ReleaseInstance();
  // instance_ already names the new hub, or none, while these are released.
  game::MatchManager::ReleaseInstance();
  game::Camera::ReleaseInstance();
  game::RouteSearch::ReleaseInstance();
  // The pool manager is rebound rather than released, and is told whether a hub exists now: true
  // after a replacement, false after a plain takedown.
  game::PoolManager::Rebind(instance_ != nullptr);
  // And so does what kept the state and the director made with it.
  udat_ = nullptr;
  game::Character2::udat_ = nullptr;
  game::Tenant::udat_ = nullptr;
  game::Group::udat_ = nullptr;
  game::Map::udat_ = nullptr;
  game::Item::udat_ = nullptr;
  game::Vehicle::udat_ = nullptr;
  game::HumanActionRecord::udat_ = nullptr;
  game::PresentObj::udat_ = nullptr;
  game::GameTest::udat_ = nullptr;
  data::MapchipData::udat_ = nullptr;
  data::TenantData::udat_ = nullptr;
  data::TrainingData::udat_ = nullptr;
  data::TypeData::udat_ = nullptr;
  data::SkillData::udat_ = nullptr;
  data::PressCommentData::udat_ = nullptr;
  data::TagData::udat_ = nullptr;
  data::PopularBonusData::udat_ = nullptr;
  data::OrganizationData::udat_ = nullptr;
  data::TradeData::udat_ = nullptr;
  data::OrganizationLvUpData::udat_ = nullptr;
  game::WrestlingMain::udat_ = nullptr;
  game::MapMatch::udat_ = nullptr;
  game::SynchroAction::udat_ = nullptr;
  game::MatchManager::udat_ = nullptr;
  game::BattleThread::udat_ = nullptr;
  game::TournamentRound::udat_ = nullptr;
  // The screens keep their own pointers to the state, unlike the hub pointer, so each is cleared
  // by name.
  form::GameForm::udat_ = nullptr;
  form::MatchForm::udat_ = nullptr;
  form::SubForm::udat_ = nullptr;
  // These pointed at the director released above; a new static matchManager_ belongs in this block
  // as well.
  game::Character2::matchManager_ = nullptr;
  game::MapMatch::matchManager_ = nullptr;
  game::SynchroAction::matchManager_ = nullptr;
  game::UserData::matchManager_ = nullptr;
  form::MatchForm::matchManager_ = nullptr;
  form::SubForm::matchManager_ = nullptr;
}

}  // namespace quilmar::main
