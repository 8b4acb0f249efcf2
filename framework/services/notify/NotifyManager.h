#pragma once

#include <atomic>

#include "framework/foundation/Core.h"

namespace pivra::morla::system::notification::ui {

// Schedules reminders while the game is in the background, and keeps what the notifications that
// the player opened carried ("values"). A game that wants them derives from this, sets
// `instance_` and sends its reminders from `OnNotify`.
class NotifyManager {
 public:
  enum class FilterLevel { None = 0, Important = 1, Middle = 2, All = 3 };
  static constexpr const char* NOTIFY_DATA_PREFS = "_notification_data";

  // Reads the stored values and the device's filter.
  NotifyManager();
  virtual ~NotifyManager();

  static Ptr<NotifyManager> GetInstance() { return instance_; }

  // A reminder after `delay` milliseconds; the options are the device's "@" tags.
  void SendString(int64_t delay, const String& text, const String& customField) {
    SendString(0, delay, text, customField);
  }
  void SendString(int id, int64_t delay, const String& text, const String& customField);
  // The same over several lines.
  void SendText(int64_t delay, const String& text, const String& customField) {
    SendText(0, delay, text, customField);
  }
  void SendText(int id, int64_t delay, const String& text, const String& customField);
  // A push message to a friend, sent by the service client; nothing without one.
  void SendPushString(const String& friendId, const String& text, const String& customField) {
    SendPushString(100, friendId, text, customField);
  }
  void SendPushString(int id, const String& friendId, const String& text,
                      const String& customField);
  void SendPushText(const String& friendId, const String& text, const String& customField) {
    SendPushText(100, friendId, text, customField);
  }
  void SendPushText(int id, const String& friendId, const String& text, const String& customField);
  // Registers the device's push token with the notification server, on a worker of its own.
  static void RegistFcmToken();
  // The worker's step, for callers that are on a worker already.
  static void RegistFcmTokenNow();
  static constexpr const char* GCM_ID_PREFS = "@GCM_ID";

  // While the game is played: the scheduled reminders are replaced by those of OnNotify.
  void DoNotify();
  // Shown notifications go; scheduled ones too while the game is played.
  void DoCancel();
  virtual void OnNotify() {}
  // New values have arrived.
  virtual void OnReceiveValue() {}

  int GetValuesNum() const { return values_.Size(); }
  // None outside the list.
  String GetValue(int index) const;
  // Indices outside the list are passed over.
  void RemoveValues(const Array<int>& indices);
  void ClearValues();
  // Takes the values that the device has received since.
  void UpdateValues();
  void SaveValues();

  int GetFilterLevel() const { return filterLevel_; }
  void SetFilterLevel(int level);
  void SetPushEnable(bool enable) { pushEnable_ = enable; }
  bool IsPushEnable() const { return pushEnable_; }

  static inline Ptr<NotifyManager> instance_;

 private:
  Vector<String> values_;
  std::atomic<bool> pushEnable_ = false;
  int filterLevel_ = static_cast<int>(FilterLevel::All);
};

}  // namespace pivra::morla::system::notification::ui
