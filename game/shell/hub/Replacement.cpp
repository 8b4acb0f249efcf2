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
#include "game/shell/AppData.h"
#include "game/shell/form/MyFormBase.h"
#include "game/shell/lib/Lib.h"
#include "game/state/TournamentRound.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/RouteSearch.h"
#include "game/town/Tenant.h"

namespace quilmar::main {

void AppData::SetInstance(Ref<AppData> hub) {
  if (instance_ == hub) return;
  const Ref<AppData> before = std::exchange(instance_, std::move(hub));
  // What kept the hub that goes would point at freed memory; it binds to the next one as it
  // did to the first, when its set-up runs again.
  game::Character2::apdat_ = nullptr;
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
  game::MatchManager::ReleaseInstance();
  game::PoolManager::ReleaseInstance();
  game::Camera::ReleaseInstance();
  game::RouteSearch::ReleaseInstance();
}

}  // namespace quilmar::main
