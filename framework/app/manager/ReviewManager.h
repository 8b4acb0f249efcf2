#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Decides when the player is asked for a review: once, some updates after the game starts the
// wait. The state is kept in the preferences, so a restart does not ask again.
class ReviewManager {
 public:
  static constexpr const char* PREF_STATE = "@REVIEW_MANAGER_STATE";
  static constexpr const char* PREF_FRAME = "@REVIEW_MANAGER_WAIT";

  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_START = 1;
  static constexpr int STATE_SHOW = 2;
  static constexpr int STATE_FINISH = 3;

  static constexpr int DEFAULT_WAIT = 0;
  static constexpr int AT_ONCE = -1;

  static void Initialize();
  // Does nothing when the wait has ever been started.
  static void Start(int wait = DEFAULT_WAIT);
  // True on the call that shows the form.
  static bool Update();
  static void ChangeState(int state, int frame = 0);
  static void Show();
  static void Reset();
  static void Save();
  static bool IsFinish() { return state_ == STATE_FINISH; }

 private:
  static inline int state_ = STATE_NONE;
  static inline int frame_ = 0;  // updates since the state changed
  static inline int wait_ = DEFAULT_WAIT;
  static inline bool shown_ = false;  // in this run
  static inline bool initialized_ = false;
};

}  // namespace pivra::morla::ui
