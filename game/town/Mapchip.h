#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// One cell of the town map.
class Mapchip {
 public:
  // The cell's address {x, y}.
  Array<int> address_{Array<int>(2)};
};

}  // namespace quilmar::game
