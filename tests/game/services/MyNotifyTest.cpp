// The game's notification manager: one for the run, and the values it receives go unused.
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "game/services/MyNotify.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;
using pivra::morla::system::notification::ui::NotifyManager;
using quilmar::system::notification::MyNotify;

// A device whose inbox holds the values of notifications the player opened.
class Inbox final : public DesktopPlugin {
 public:
  Array<String> GetNotificationData() override { return values; }
  void RemoveNotificationData() override { values = nullptr; }
  Array<String> values;
};

class MyNotifyTest : public MachineTest {
 protected:
  MyNotifyTest() : device(MakeRef<Inbox>()) { PivraPlugin::Install(device); }
  ~MyNotifyTest() override { PivraPlugin::Install(nullptr); }
  Ref<Inbox> device;
};

TEST_F(MyNotifyTest, TheOneManagerOfTheRunLetsItsValuesGo) {
  const Ptr<MyNotify> manager = MyNotify::GetInstance();
  EXPECT_EQ(MyNotify::GetInstance(), manager);
  EXPECT_EQ(NotifyManager::GetInstance(), Ptr<NotifyManager>(manager));
  device->values = Array<String>{"a", "b", "c"};
  manager->UpdateValues();
  EXPECT_FALSE(device->values) << "taken from the device";
  EXPECT_EQ(manager->GetValuesNum(), 0);
}

}  // namespace
}  // namespace test
