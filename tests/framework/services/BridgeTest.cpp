// What the game believes of the device, on the desktop.
#include "framework/app/root/IApplication.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;

// Checks what the desktop plugin tells the game about its device: size, system, package, battery
// and scale. The plugin is process-wide state, so each fixture installs one in its constructor and
// removes it in its destructor. The window starts at 480 by 560, and the size and scale checks
// build on these numbers.
class BridgeTest : public MachineTest {
 protected:
  BridgeTest() : MachineTest({.width = 480, .height = 560}) {
    PivraPlugin::Install(MakeRef<DesktopPlugin>());
  }
  ~BridgeTest() override { PivraPlugin::Install(nullptr); }
};

TEST_F(BridgeTest, FullScreenIsOnlyRemembered) {
  PivraPlugin::Fullscreen(true);
  EXPECT_TRUE(PivraPlugin::IsFullscreen());
  // The size is that of the window as before, so the request changed a flag and nothing else.
  EXPECT_EQ(PivraPlugin::GetWidth(), 480);
  EXPECT_EQ(PivraPlugin::GetHeight(), 560);
  PivraPlugin::Fullscreen(false);
  EXPECT_FALSE(PivraPlugin::IsFullscreen());
}

TEST_F(BridgeTest, TheDeviceLooksLikeARecentPhoneOfNoLanguage) {
  // A recent system: no status-bar rules, no shifted touches.
  EXPECT_GE(PivraPlugin::GetSDK(), 26);
  const String release = PivraPlugin::GetRelease();
  EXPECT_FALSE(release.IsNullOrEmpty());
  EXPECT_FALSE(release.StartsWith("3"));
  // The language of the game is not taken from the name of the package.
  const String package = PivraPlugin::GetPackageName();
  EXPECT_TRUE(package.Contains("."));
  EXPECT_FALSE(package.EndsWith("ja"));
  EXPECT_FALSE(package.EndsWith("en"));
}

TEST_F(BridgeTest, ALaptopsBatteryIsReported) {
  EXPECT_TRUE(pivra::morla::ui::IApplication::HasBattery());
  EXPECT_TRUE(pivra::morla::ui::IApplication::IsBatteryCharging());
  EXPECT_EQ(pivra::morla::ui::IApplication::GetBattery(), 100);
}

// Whether there is a battery is settled when the machine is built, so its absence needs a fixture
// of its own.
class BatterylessBridgeTest : public MachineTest {
 protected:
  BatterylessBridgeTest() : MachineTest({.noBattery = true}) {
    PivraPlugin::Install(MakeRef<DesktopPlugin>());
  }
  ~BatterylessBridgeTest() override { PivraPlugin::Install(nullptr); }
};

TEST_F(BatterylessBridgeTest, AComputerWithoutABatteryHasNoneToShow) {
  EXPECT_FALSE(pivra::morla::ui::IApplication::HasBattery());
  EXPECT_FALSE(pivra::morla::ui::IApplication::IsBatteryCharging());
}

TEST_F(BridgeTest, TheScaleFitsTheGameIntoTheWindowAndFollowsResizes) {
  // The scale is in percent: 480 / 240 and 560 / 280 both give 2, hence 200.
  EXPECT_FLOAT_EQ(PivraPlugin::GetScaleRatio(240, 280), 200);
  machine.headlessWindow().Resize(720, 560);
  // The resize reaches the game's side through the pump, yet the width it has already read stays
  // until ResetAppSize.
  machine.window().Pump(machine.input());
  EXPECT_EQ(PivraPlugin::GetAppWidth(), 480) << "kept for the process until the resize is told";
  PivraPlugin::ResetAppSize();
  EXPECT_EQ(PivraPlugin::GetAppWidth(), 720);
  // The smaller of the two ratios wins, so that the whole game fits: 720 / 240 is 3, but 560 / 280
  // is 2, which gives 200.
  EXPECT_FLOAT_EQ(PivraPlugin::GetScaleRatio(240, 280), 200);
  // Now the width is the tighter side: 720 / 480 is 1.5 against 2 for the height.
  EXPECT_FLOAT_EQ(PivraPlugin::GetScaleRatio(480, 280), 150);
}

}  // namespace
}  // namespace test
