#pragma once

#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/Core.h"

namespace quilmar::system::surface {
class GameBanner;
}

namespace quilmar::surface {

class GamePad;
class GameView;

// Makes the three surfaces once (the game view, the pad and the banner strip), lays them out for
// the window's size, orientation and the player's pad setting, and draws them with the touch
// effects on top. UI thread only.
class SurfaceManager : public pivra::morla::surface::SurfaceManagerBase {
 public:
  static void Setup();
  // Forgets the surfaces, which go with the canvas that holds them.
  static void Release();

  void AdjustSurfaceLayout() override;
  void Draw(pivra::morla::ui::Graphics& g) override;
  void DrawComponents(pivra::morla::ui::Graphics& g) override;
  void SetLayoutMode(bool mode) { layoutMode_ = mode; }
  bool IsLayoutMode() const { return layoutMode_; }

  static inline Ptr<SurfaceManager> instance_;
  static inline Ptr<GameView> view_;
  static inline Ptr<GamePad> gpad_;
  static inline Ptr<system::surface::GameBanner> gban_;

  // Fixed at set-up: the window is wider than high (or, on a side device, the reverse).
  bool wide_ = false;
  // The game view keeps the viewport's height instead of filling the free height.
  bool layoutMode_ = false;

  // Pad heights in percent-scaled units.
  static constexpr int PAD_SMALL = 65;
};

}  // namespace quilmar::surface
