/*
 * Runs a host whose root paints by calling a function that the test supplies, and captures the
 * resulting frame. The constructor builds the host around the root, Draw stores the function and
 * steps the host, and OnDraw passes it the frame's graphics. MakeImage builds pictures for such
 * functions, and Near compares captured pixels.
 */
#include "tests/framework/graphics/DrawingFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace test {

using pivra::morla::ui::Canvas;
using pivra::morla::ui::IApplication;

class DrawingTest::Root : public IApplication {
 public:
  std::function<void(Graphics&)> draw;
  void OnUpdate() override {}
  void OnDraw() override {
    const auto canvas = Canvas::GetInstance();
    const auto g = canvas->BeginPaint();
    if (!g) return;
    // EndPaint pairs with a BeginPaint that gave graphics, and runs even if the draw function
    // throws.
    Finally end([&] { canvas->EndPaint(); });
    if (draw) draw(*g);
  }
};

namespace {

std::string EmptyPackageFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "quilmar-no-packs";
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace

DrawingTest::DrawingTest()
    : MachineTest({.width = 240,
                   .height = 280,
                   .graphics = Drawing::Real,
                   .packageFolder = EmptyPackageFolder()}),
      root_(MakeRef<Root>()),
      plugin_(MakeRef<pivra::morla::native::ScriptedPlugin>()) {
  // Without a form the root would end at its first repaint.
  IApplication::TerminateCheckEnable = false;
  host_ = std::make_unique<pivra::morla::host::Host>([this] { return root_; }, plugin_);
  ExpectError("pivralib");
}

// The host goes while the check is still off. The flag is static, so it is put back for whatever
// runs next in the process.
DrawingTest::~DrawingTest() {
  host_.reset();
  IApplication::TerminateCheckEnable = true;
}

platform::Bitmap DrawingTest::Draw(std::function<void(Graphics&)> draw) {
  // The function stays in the root after the frame, so what it captures by reference must outlive
  // further steps until the next Draw replaces it.
  root_->draw = std::move(draw);
  return host_->StepAndCapture();
}

Ref<DrawingTest::Image> DrawingTest::MakeImage(int width, int height,
                                               std::initializer_list<int> argb) {
  const Ref<Image> image = Image::CreateImage(width, height);
  const Array<int> pixels(static_cast<int>(argb.size()));
  std::copy(argb.begin(), argb.end(), pixels.begin());
  image->SetARGBPixels(0, 0, width, height, pixels);
  image->Apply();
  return image;
}

Ref<DrawingTest::Image> DrawingTest::MakeImage(int width, int height,
                                               const std::function<int(int, int)>& argbAt) {
  const Ref<Image> image = Image::CreateImage(width, height);
  const Array<int> pixels(width * height);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) pixels[y * width + x] = argbAt(x, y);
  }
  image->SetARGBPixels(0, 0, width, height, pixels);
  image->Apply();
  return image;
}

::testing::AssertionResult Near(platform::Rgba actual, uint32_t argb, int slack) {
  const platform::Rgba want = platform::Rgba::FromArgb(argb);
  // Alpha is not compared. With a slack of 2, a red of 200 accepts 198 to 202 and refuses 203.
  const auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > slack; };
  if (off(actual.r, want.r) || off(actual.g, want.g) || off(actual.b, want.b)) {
    char text[64];
    std::snprintf(text, sizeof text, "pixel %08X is not near %08X", actual.ToArgb(), want.ToArgb());
    return ::testing::AssertionFailure() << text;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test
