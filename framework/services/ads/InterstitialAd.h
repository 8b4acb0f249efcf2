#pragma once

#include <atomic>
#include <cstdint>

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace pivra::morla::ad {

// A full-screen ad. Loading and showing block for seconds, so they run on a worker while the frame
// loop draws the notice.
class InterstitialAd {
 public:
  enum class State { None = -1, Load = 0, Loaded = 1, Show = 2, Close = 3, Error = 10 };
  static constexpr int COUNTDOWN_MILISECOND = 3000;

  InterstitialAd() { isEnabledCountDown_ = true; }
  virtual ~InterstitialAd() = default;

  // A plain id, or one per language: "@ja id @en id".
  void SetAdUnitId(const String& adUnitId);
  // Whether there is an ad afterwards.
  bool Load();
  int GetState() const;
  bool IsLoaded() const;
  // Counts down, shows the ad and waits until it is closed.
  void Show();
  virtual void Dispose();

  static void DisableShowLoading() { showLoading_ = false; }
  void SetEnabledCountDown(bool enabled) { isEnabledCountDown_ = enabled; }

  // The notice shown while an ad loads or counts down. Called in every repaint.
  static void DrawLoading(ui::Graphics& g);

 private:
  // Until the ad has left the loading state, or the time is up.
  void WaitWhileLoading() const;

  String adUnitId_;
  Object object_;

  static inline std::atomic<bool> showLoading_ = false;
  static inline std::atomic<bool> showCountDown_ = false;
  static inline std::atomic<int64_t> showCountBegin_ = 0;
  static inline std::atomic<bool> isEnabledCountDown_ = false;
};

}  // namespace pivra::morla::ad
