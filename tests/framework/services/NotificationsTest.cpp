// Local notifications: what is handed to the device when the game goes to the background, what
// is cancelled when it comes back, and the values that opened notifications carried.
#include <string>
#include <vector>

#include "framework/foundation/thread/JSystem.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/notify/NotifyManager.h"
#include "platform/Preferences.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;
using pivra::morla::system::PivraBase;
using pivra::morla::system::notification::ui::NotifyManager;

// A device that notes what it is told, with an inbox of values.
class Device final : public DesktopPlugin {
 public:
  // Calls are kept in the order they come, so a test can check both the contents and the sequence
  // of the reminders.
  void SendNotification(int64_t fireTime, const String& text, const String& option) override {
    sent.push_back({fireTime, text.Utf8(), option.Utf8()});
  }
  // The two flags are noted as text: only the first gives "shown", only the second "+alarms", both
  // together "shown+alarms".
  void CancelNotifications(bool notify, bool alarm) override {
    cancels.push_back(std::string(notify ? "shown" : "") + (alarm ? "+alarms" : ""));
  }
  Array<String> GetNotificationData() override { return inbox; }
  // The inbox becomes null rather than empty, which lets a test see that the values were fetched
  // and then removed.
  void RemoveNotificationData() override { inbox = nullptr; }

  struct Sent {
    int64_t fireTime;
    std::string text, option;
  };
  std::vector<Sent> sent;
  std::vector<std::string> cancels;
  Array<String> inbox;
};

class Reminders final : public NotifyManager {
 public:
  // DoNotify calls this when the reminders are due to be scheduled. The delays are in milliseconds
  // from now, and the second text spans two lines to bring out the multiline option.
  void OnNotify() override {
    SendString(5, 1000, "The crowd is waiting", "x");
    SendText(9, 60'000, "Two lines\nof news", "");
  }
  // Counts the calls, not the values: two values taken in one update raise it by one.
  void OnReceiveValue() override { received++; }
  int received = 0;
};

class NotificationsTest : public MachineTest {
 protected:
  NotificationsTest() : device(MakeRef<Device>()) { PivraPlugin::Install(device); }
  ~NotificationsTest() override {
    // The client is one object shared by the tests of the process, so a game state left on would
    // make the next test start inside play.
    PivraBase::GetInstance()->SetGameState(false);
    PivraPlugin::Install(nullptr);
  }

  // Reads the preference itself, so the checks see what would survive a restart and not just what
  // the manager holds in memory.
  std::string Stored() { return machine.preferences().GetString(NotifyManager::NOTIFY_DATA_PREFS); }

  Ref<Device> device;
};

TEST_F(NotificationsTest, InTheBackgroundThePlayedGameSchedulesItsReminders) {
  Reminders reminders;
  const auto client = PivraBase::GetInstance();
  reminders.DoNotify();
  EXPECT_TRUE(device->sent.empty()) << "nothing outside play";
  EXPECT_TRUE(device->cancels.empty());
  reminders.DoCancel();
  EXPECT_EQ(device->cancels.back(), "shown") << "outside play only the shown ones go";

  client->SetGameState(true);
  // The cancel made outside play is dropped, so that the count of one below covers DoNotify alone.
  device->cancels.clear();
  // The fire times are compared exactly. That works because the machine is not set to the real
  // clock, so no time passes between this reading and the calls.
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  reminders.DoNotify();
  ASSERT_EQ(device->cancels.size(), 1u);
  EXPECT_EQ(device->cancels[0], "+alarms") << "the old schedule goes first";
  ASSERT_EQ(device->sent.size(), 2u);
  EXPECT_EQ(device->sent[0].fireTime, now + 1000);
  EXPECT_EQ(device->sent[0].text, "The crowd is waiting");
  EXPECT_EQ(device->sent[0].option, "@id 5 @level 0 x");
  EXPECT_EQ(device->sent[1].fireTime, now + 60'000);
  // The text of several lines is sent with id 0, and its own id 9 follows within the option, after
  // the default level and before the multiline tag.
  EXPECT_EQ(device->sent[1].option, "@id 0 @level 0 @id 9 @multiline on ");
  reminders.DoCancel();
  EXPECT_EQ(device->cancels.back(), "shown+alarms");

  // "@levels" merely begins like the level tag. It must not be taken for one, so the default
  // "@level 0" is still put in front.
  reminders.SendString(1, 0, "Not a level tag", "@levels");
  EXPECT_EQ(device->sent.back().option, "@id 1 @level 0 @levels");
}

TEST_F(NotificationsTest, ReceivedValuesAreKeptInOrderAcrossRuns) {
  machine.preferences().SetString(NotifyManager::NOTIFY_DATA_PREFS, "a\n\nb");
  Reminders reminders;
  ASSERT_EQ(reminders.GetValuesNum(), 2) << "empty lines are no values";
  EXPECT_EQ(reminders.GetValue(1), String("b"));
  // Positions past the end and below zero give null instead of an error.
  EXPECT_FALSE(reminders.GetValue(2));
  EXPECT_FALSE(reminders.GetValue(-1));

  reminders.UpdateValues();
  EXPECT_EQ(reminders.received, 0) << "an empty inbox changes nothing";
  device->inbox = Array<String>{"c", "d"};
  reminders.UpdateValues();
  EXPECT_EQ(reminders.received, 1);
  EXPECT_FALSE(device->inbox) << "taken from the device";
  EXPECT_EQ(Stored(), "a\nb\nc\nd");

  // From a, b, c, d the positions 2 and 0 take out "c" and "a". The repeated 2 and the positions 7
  // and -1, which lie outside the list, change nothing, so "b" and "d" stay in their order.
  reminders.RemoveValues(Array<int>{2, 0, 7, 2, -1});
  EXPECT_EQ(Stored(), "b\nd");
  // A second manager stands for the next run of the game: it knows only what the first one stored
  // in the preferences.
  Reminders later;
  EXPECT_EQ(later.GetValuesNum(), 2);
  EXPECT_EQ(later.GetValue(0), String("b"));
  later.ClearValues();
  EXPECT_EQ(Stored(), "");
}

}  // namespace
}  // namespace test
