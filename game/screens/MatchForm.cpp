#include "game/screens/MatchForm.h"

#include "game/data/world/PoolManager.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::form {

MatchForm::MatchForm() : MyFormBase(main::AppData::FORMID_MATCH) {}

void MatchForm::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = game::UserData::GetInstance();
  poolManager_ = &game::PoolManager::GetInstance();
  matchManager_ = game::MatchManager::GetInstance();
}

}  // namespace quilmar::form
