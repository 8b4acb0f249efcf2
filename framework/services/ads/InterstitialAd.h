#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::ad {

// A full-screen ad.
class InterstitialAd {
 public:
  // The notice shown while an ad loads or counts down. Called in every repaint.
  static void DrawLoading(ui::Graphics& /*g*/) {
    if (pending_) NotBuilt("InterstitialAd::DrawLoading");
  }

 private:
  static inline std::atomic<bool> pending_ = false;
};

}  // namespace pivra::morla::ad
