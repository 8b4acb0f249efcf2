// The game's notification manager: one for the run, and the values it receives go unused.
#include <atomic>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "game/services/MyNotify.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "tests/support/MachineTest.h"
#include "tests/support/ScriptedHttp.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;
using pivra::morla::system::notification::ui::NotifyManager;
using quilmar::system::notification::MyNotify;

// A device whose inbox holds the values of notifications the player opened.
class Inbox final : public DesktopPlugin {
 public:
  // Hands out the array itself, and null once RemoveNotificationData has run.
  Array<String> GetNotificationData() override { return values; }
  void RemoveNotificationData() override { values = nullptr; }
  String GetGCMRegistrationId() override { return token; }
  Array<String> values;
  String token;
};

// The fixture keeps its own reference to the installed device, so a test can fill the inbox or set
// the token and later see what the manager did to them.
class MyNotifyTest : public MachineTest {
 protected:
  MyNotifyTest() : device(MakeRef<Inbox>()) { PivraPlugin::Install(device); }
  // Takes the inbox out again, so that a later test does not find this one still installed.
  ~MyNotifyTest() override { PivraPlugin::Install(nullptr); }
  Ref<Inbox> device;
};

TEST_F(MyNotifyTest, TheOneManagerOfTheRunLetsItsValuesGo) {
  const Ptr<MyNotify> manager = MyNotify::GetInstance();
  EXPECT_EQ(MyNotify::GetInstance(), manager);
  // Asking through the base class gives the same object, not a second manager.
  EXPECT_EQ(NotifyManager::GetInstance(), Ptr<NotifyManager>(manager));
  device->values = Array<String>{"a", "b", "c"};
  manager->UpdateValues();
  // Only RemoveNotificationData nulls this field after the array was set, so null shows that the
  // update emptied the inbox.
  EXPECT_FALSE(device->values) << "taken from the device";
  EXPECT_EQ(manager->GetValuesNum(), 0);
}

// The notification server takes the token's body as it stands; the requests of other threads keep
// their marker meanwhile, and the switch for it is never touched.
TEST_F(MyNotifyTest, TheTokenGoesUnmarkedWhileOtherRequestsKeepTheirMarker) {
  const auto server = std::make_shared<ScriptedHttp>();
  // The first answer is held until released is set, which keeps the token request open while the
  // second one is made.
  server->answers = {{.body = "OK\n", .held = true}, {.body = "OK\n"}};
  machine.SetHttp(server);
  machine.settings().Set("notification.url", "http://note.test/");
  pivra::morla::io::Http::Reset();
  device->token = "tok en";
  std::atomic<bool> done = false;
  // The lambda captures locals by reference, so the test waits for done before it returns.
  java::lang::JThread::StartNew([&] {
    NotifyManager::RegistFcmTokenNow();
    done = true;
  });
  while (server->requests.empty()) java::lang::JThread::Sleep(5);
  EXPECT_TRUE(pivra::common::cfg::Config::POST_MARK) << "the switch stays on";
  // Sent only after the token request has arrived, which fixes the order: index 0 is the token,
  // index 1 this one.
  pivra::morla::io::Http::Connect("http://other.test/x", Bytes{1, 2}, false);
  *server->released = true;
  while (!done) java::lang::JThread::Sleep(5);
  ASSERT_EQ(server->requests.size(), 2u);
  const auto& token = server->requests[0];
  EXPECT_EQ(server->Url(0), "http://note.test/notification.php");
  const std::string body(token.body->begin(), token.body->end());
  EXPECT_EQ(body.rfind("fcm=%74%6F%6B+%65%6E&adid=", 0), 0u) << body;
  // The tail "&lang=%65%6E" is 6 + 3 + 3 = 12 characters, so anything appended would shift it and
  // fail the comparison.
  EXPECT_EQ(body.substr(body.size() - 12), "&lang=%65%6E") << "no marker after the body";
  // Two bytes were given, and 2 + 4 = 6.
  EXPECT_EQ(server->requests[1].body->size(), 6u) << "the other request keeps its 4-byte marker";
  // The token is stored as the device gave it, with its space, not in the encoded form of the
  // body.
  EXPECT_EQ(machine.preferences().GetString("@GCM_ID"), "tok en");
}

}  // namespace
}  // namespace test
