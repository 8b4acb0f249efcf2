// What the build mode's files share: the town's cell at a grid place.
#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/AppData.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"

namespace quilmar::form::build_parts {

// The town's cell at (x, y), or null while there is no town (or the place has no cell).
inline Ptr<game::Mapchip> Cell(int x, int y) {
  const auto map = main::AppData::GetInstance()->map_;
  return map ? map->Get_mapchip(x, y) : nullptr;
}

}  // namespace quilmar::form::build_parts
