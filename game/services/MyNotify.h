#pragma once

#include "framework/foundation/Core.h"
#include "framework/services/notify/NotifyManager.h"

namespace quilmar::system::notification {

// The game's notification manager. It schedules no reminders of its own, and lets the values of
// opened notifications go unused.
class MyNotify final : public pivra::morla::system::notification::ui::NotifyManager {
 public:
  // Made on the first call, and then the framework's notification manager.
  static Ptr<MyNotify> GetInstance();

  void OnNotify() override {}
  void OnReceiveValue() override;

 private:
  static inline Ref<MyNotify> own_;
};

}  // namespace quilmar::system::notification
