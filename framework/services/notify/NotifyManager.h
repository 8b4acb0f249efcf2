#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::system::notification::ui {

// Schedules reminders while the game is in the background. A game that wants them derives from
// this and sets `instance_`.
class NotifyManager {
 public:
  virtual ~NotifyManager() = default;

  static Ptr<NotifyManager> GetInstance() { return instance_; }

  void DoNotify() { NotBuilt("NotifyManager::DoNotify"); }
  void DoCancel() { NotBuilt("NotifyManager::DoCancel"); }
  // Collects the values of notifications that the player has opened.
  void UpdateValues() { NotBuilt("NotifyManager::UpdateValues"); }

  static inline Ptr<NotifyManager> instance_;
};

}  // namespace pivra::morla::system::notification::ui
