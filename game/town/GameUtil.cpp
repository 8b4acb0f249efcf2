#include "game/town/GameUtil.h"

#include "framework/foundation/Core.h"

namespace quilmar::game {

int GameUtil::Random(int /*n*/) {
  NotBuilt("GameUtil::Random");
  return 0;
}

int GameUtil::RateConvert(int /*x*/, int /*c1min*/, int /*c1max*/, int /*c2min*/, int /*c2max*/,
                          bool /*ch_limit*/) {
  NotBuilt("GameUtil::RateConvert");
  return 0;
}

}  // namespace quilmar::game
