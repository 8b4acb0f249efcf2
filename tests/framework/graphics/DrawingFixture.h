#pragma once

#include <functional>
#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "tests/support/MachineTest.h"

namespace test {

// A root that paints the screen with whatever the test gives it, on real GL, at one window pixel a
// logical pixel. No form runs, and no pack is installed.
class DrawingTest : public MachineTest {
 protected:
  using Graphics = pivra::morla::ui::Graphics;
  using Image = pivra::morla::ui::Image;

  DrawingTest();
  ~DrawingTest() override;

  // One frame; the picture that it left.
  platform::Bitmap Draw(std::function<void(Graphics&)> draw);
  // A picture from rows of ARGB values.
  static Ref<Image> MakeImage(int width, int height, std::initializer_list<int> argb);
  // A picture whose pixel at x, y is `argbAt(x, y)`.
  static Ref<Image> MakeImage(int width, int height, const std::function<int(int, int)>& argbAt);

  class Root;
  Ref<Root> root_;
  Ref<pivra::morla::native::ScriptedPlugin> plugin_;
  std::unique_ptr<pivra::morla::host::Host> host_;
};

// Channels within `slack` of each other.
::testing::AssertionResult Near(platform::Rgba actual, uint32_t argb, int slack = 2);

}  // namespace test
