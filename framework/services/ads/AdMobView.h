#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ad {

// The application's one banner.
class AdMobView {
 public:
  explicit AdMobView(const Object& view) { admob_ = view; }
  virtual ~AdMobView() = default;

  virtual void Dispose();
  // Whether the banner has an ad, and whether it was started. No ad service is linked in, so the
  // canvas never makes one of these.
  bool IsLoad() const {
    NotBuilt("AdMobView::IsLoad");
    return false;
  }
  bool IsStart() const {
    NotBuilt("AdMobView::IsStart");
    return false;
  }
  void Start() { NotBuilt("AdMobView::Start"); }
  // The room that a banner takes, in drawing units.
  static int GetAdHeight();

 private:
  static inline Object admob_;
  // In screen pixels; -1 until it is first asked for.
  static inline int adHeight_ = -1;
};

}  // namespace pivra::morla::ad
