/*
 * Fetches both singletons anew on each call, so rows hold no pointer to them.
 */
#include "game/data/BaseData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::data {

main::AppData& BaseData::apdat() { return *main::AppData::GetInstance(); }

game::UserData& BaseData::udat() { return *game::UserData::GetInstance(); }

}  // namespace quilmar::data
