#pragma once

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"

namespace quilmar::system::surface {

// The house-banner strip under the game.
class GameBanner : public pivra::morla::surface::SurfaceBase {
 public:
  static Ref<GameBanner> GetInstance() {
    NotBuilt("GameBanner::GetInstance");
    return nullptr;
  }
};

}  // namespace quilmar::system::surface
