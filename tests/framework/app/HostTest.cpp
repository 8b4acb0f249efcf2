#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <filesystem>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using java::lang::JThread;
using pivra::morla::ui::IApplication;

class IdleRoot : public IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {}
};

// Counts the repaints that got a context to draw into.
class PaintingRoot : public IApplication {
 public:
  void OnUpdate() override {}
  void OnDraw() override {
    const auto canvas = pivra::morla::ui::Canvas::GetInstance();
    if (!canvas->BeginPaint()) return;
    painted++;
    canvas->EndPaint();
  }
  int painted = 0;
};

double ProcessSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

class HostTest : public MachineTest {
 protected:
  HostTest() : MachineTest({.realClock = true, .packageFolder = EmptyFolder()}) {
    IApplication::TerminateCheckEnable = false;
    machine.SetTargetFrameRate(20);
    host_ = std::make_unique<pivra::morla::host::Host>(
        [] { return MakeRef<IdleRoot>(); }, MakeRef<pivra::morla::native::ScriptedPlugin>());
    ExpectError("pivralib");
  }
  ~HostTest() override {
    host_.reset();
    IApplication::TerminateCheckEnable = true;
  }
  static std::string EmptyFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "quilmar-no-packs";
    std::filesystem::create_directories(folder);
    return folder.string();
  }
  std::unique_ptr<pivra::morla::host::Host> host_;
};

TEST_F(HostTest, SleepsBetweenFramesAndWakesForTheUiQueue) {
  using Clock = std::chrono::steady_clock;
  const auto began = Clock::now();
  const double cpuBefore = ProcessSeconds();
  for (int frame = 0; frame < 10; frame++) host_->Step();
  const double wall = std::chrono::duration<double>(Clock::now() - began).count();
  const double cpu = ProcessSeconds() - cpuBefore;
  EXPECT_GE(wall, 0.45);  // ten frames at 20 a second
  EXPECT_LT(cpu, wall / 2) << "the frame loop keeps the processor busy";

  // A worker that waits for the UI thread five times in a row is served within one sleep.
  std::atomic<int> served = 0;
  JThread::StartNew([&] {
    for (int i = 0; i < 5; i++) IApplication::RunOnUiThread([&] { served++; });
  });
  const auto posted = Clock::now();
  while (served < 5 && Clock::now() - posted < std::chrono::seconds(2)) host_->Step();
  EXPECT_EQ(served, 5);
  // Served once a frame, the five would take four periods of 50 ms at least.
  EXPECT_LT(Clock::now() - posted, std::chrono::milliseconds(190));
}

// A screen that sleeps through its update, as the boot does, still serves a worker that waits
// for the UI thread: one sleep serves many of its twenty requests, however slowly a loaded machine
// hands over between the two threads.
TEST_F(HostTest, ASleepOnTheUiThreadServesTheQueue) {
  using Clock = std::chrono::steady_clock;
  constexpr int REQUESTS = 20;
  std::atomic<int> served = 0;
  JThread::StartNew([&] {
    for (int i = 0; i < REQUESTS; i++) IApplication::RunOnUiThread([&] { served++; });
  });
  const auto began = Clock::now();
  int sleeps = 0;
  for (; served < REQUESTS && Clock::now() - began < std::chrono::seconds(10); sleeps++) {
    IApplication::SleepServing(200);
  }
  EXPECT_EQ(served, REQUESTS);
  // The worker asks again only once it has been answered, so a sleep that served the queue once
  // would take one sleep a request.
  EXPECT_LE(sleeps, REQUESTS / 4);
}

// Without the framework's pack there is no splash picture, so its first frame fails.
TEST_F(HostTest, ASplashThatFailsToDrawEndsItsPaintAndGivesTheFrameRateBack) {
  using pivra::common::cfg::Config;
  host_.reset();
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  Config::SPLASH = 1;
  const auto root = MakeRef<PaintingRoot>();
  host_ = std::make_unique<pivra::morla::host::Host>(
      [root] { return root; }, MakeRef<pivra::morla::native::ScriptedPlugin>());
  ExpectError("pivralib");
  EXPECT_EQ(machine.TargetFrameRate(), 60);
  for (int frame = 0; frame < 3; frame++) host_->Step();
  ExpectError("absent");
  EXPECT_EQ(machine.TargetFrameRate(), 20);
  EXPECT_GE(root->painted, 1) << "the splash left the paint open";
}

}  // namespace
}  // namespace test
