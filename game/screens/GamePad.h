#pragma once

#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::util {
class JarInflater;
}

namespace quilmar::surface {

// The virtual pad laid around the game view.
class GamePad : public pivra::morla::surface::SurfaceBase {
 public:
  static constexpr int MODE_FULL = 0, MODE_PLAIN = 1, MODE_OVERLAP = 2;
  // Pad heights in percent-scaled units.
  static constexpr int SIZE_FULL = 160, SIZE_PLAIN = 90, SIZE_PLAIN_MIN = 40;

  static Ref<GamePad> GetInstance() {
    NotBuilt("GamePad::GetInstance");
    return nullptr;
  }
  void Load(pivra::morla::util::JarInflater& /*jar*/) { NotBuilt("GamePad::Load"); }

  int mode_ = MODE_PLAIN;
  bool visibleTouchRange_ = false;
};

}  // namespace quilmar::surface
