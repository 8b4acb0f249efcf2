#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "framework/foundation/Core.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "platform/Bitmap.h"
#include "platform/headless/HeadlessMachine.h"

namespace test {

// A test on a headless machine with a virtual clock and a temporary data folder, configured as the
// game ships: a device build without editor, debug switches or printing. It fails on any logged
// error that it has not taken.
//
// For pixels, pass {.graphics = Drawing::Real} from the fixture's constructor, or use GlTest.
class MachineTest : public ::testing::Test {
 protected:
  using Drawing = platform::HeadlessOptions::Graphics;

  explicit MachineTest(const platform::HeadlessOptions& options = {});
  ~MachineTest() override;

  // The errors logged so far, which thereby count as expected.
  std::vector<String> TakeErrors();
  // Takes those that contain `part`, and fails when there is none.
  void ExpectError(const String& part);

  String DataFolder();
  // Lets virtual time pass, and other threads work.
  void Advance(int64_t millis);
  // Top row first.
  platform::Bitmap Screen();
  // For a look at a picture: writes NAME.png into $QUILMAR_SHOTS, when that is set.
  void KeepShot(const std::string& name);

  platform::HeadlessMachine machine;

 private:
  const pivra::common::cfg::GameConfig configBefore_;
  pivra::morla::util::Log::ErrorObserver observerBefore_;
  std::mutex errorsMutex_;
  std::vector<String> errors_;
};

// The same on real OpenGL, without a display.
class GlTest : public MachineTest {
 protected:
  explicit GlTest(int width = 240, int height = 280)
      : MachineTest({.width = width, .height = height, .graphics = Drawing::Real}) {}
};

}  // namespace test
