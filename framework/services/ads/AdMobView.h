#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ad {

// The kinds of banner that the configuration's AD_SIZE names.
struct AdSize {
  static constexpr int BANNER = 0;
  static constexpr int FULL_BANNER = 1;
  static constexpr int LEADERBOARD = 2;
  static constexpr int MEDIUM_RECTANGLE = 3;
  static constexpr int SMART_BANNER = 4;
  static constexpr int WIDE_SKYSCRAPER = 5;
  static constexpr int SAFEAREA_BANNER = 6;
};

// The application's one banner: every instance works on the view given last.
class AdMobView {
 public:
  explicit AdMobView(const Object& view) { admob_ = view; }
  virtual ~AdMobView() = default;

  virtual void Dispose();
  // Whether the banner has an ad, and whether it was started.
  bool IsLoad() const;
  bool IsStart() const;
  void Start();
  // The room that a banner takes, in drawing units.
  static int GetAdHeight();
  // Where the device puts the banner; the canvas makes it anew there.
  static void SetAdmobPosition(int pos);

 private:
  static inline Object admob_;
  // In screen pixels; -1 until it is first asked for.
  static inline int adHeight_ = -1;
};

}  // namespace pivra::morla::ad
