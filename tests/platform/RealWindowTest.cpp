// A real window under a virtual X server, driven by real mouse and key events from another program.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/graphics/context/Graphics.h"
#include "platform/ChildProcess.h"
#include "platform/Gpu.h"
#include "platform/Input.h"
#include "platform/desktop/DesktopMachine.h"

namespace {

namespace fs = std::filesystem;
using pivra::morla::form::FormBase;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::SurfaceBase;
using pivra::morla::surface::SurfaceManagerBase;
using pivra::morla::surface::TouchEvent;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;

constexpr const char* TITLE = "Quilmar window test";
std::vector<std::string> heard;

// A green button at (20, 20) that notes its clicks; Return and the up arrow are noted too.
class ButtonForm : public FormBase {
 public:
  ButtonForm() : FormBase(1) {}
  String GetTypeName() const override { return "ButtonForm"; }
  bool Update() override {
    const auto canvas = Canvas::GetInstance();
    if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) heard.push_back("select");
    if (canvas->CheckKeyPulse(Canvas::KEY_UP)) heard.push_back("up");
    return true;
  }
  void Draw(Graphics& g) override {
    g.FillRect(0, 0, 240, 280, Graphics::NAVY);
    g.FillRect(20, 20, 40, 30, Graphics::LIME);
    if (const auto surface = SurfaceManagerBase::currentSurface_) {
      surface->AddTouchComponent(7, 20, 20, 40, 30);
    }
  }
};

class View : public SurfaceBase {
 public:
  String GetTypeName() const override { return "View"; }
  void OnTouchEvent(TouchEvent& e) override {
    if (e.type == TouchEvent::TYPE_CLICK) {
      heard.push_back("click " + std::to_string(e.x) + "," + std::to_string(e.y));
    }
  }
  void Draw(Graphics& g) override { FormManagerBase::GetInstance()->Draw(g); }
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
};

class Views : public SurfaceManagerBase {
 public:
  Views() { surfaceList_.Add(MakeRef<View>()); }
  void AdjustSurfaceLayout() override {}
  // As a game's does: the base shows the touch regions, for developers.
  void DrawComponents(Graphics& /*g*/) override {}
};

class Root : public IApplication {
 public:
  void OnCreate() override {
    Canvas::GetInstance()->SetSurfaceManager(MakeRef<Views>());
    forms_ = MakeRef<FormManagerBase>();
  }
  void OnStart() override { forms_->Push(MakeRef<ButtonForm>()); }
  void OnUpdate() override { forms_->Execute(); }
  void OnDraw() override { forms_->OnDraw(); }

 private:
  Ref<FormManagerBase> forms_;
};

// Empty when the program is not installed.
std::string PathOf(const char* program) {
  for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    if (fs::exists(std::string(folder) + program)) return std::string(folder) + program;
  }
  return "";
}

// A display is taken while the server that locked it lives; a killed server leaves its lock, which
// the next server on that display replaces.
bool InUse(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  pid_t pid = 0;
  return lock >> pid && pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// Whether a server listens on the socket. A killed server leaves its socket file behind, so the
// file alone does not tell that the new server on that display is ready.
bool Accepts(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  const bool accepted =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return accepted;
}

// A virtual X server on a display of its own, for the life of the object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    for (int number = 140 + getpid() % 50; number < 300 && !server_; number++) {
      if (InUse(number)) continue;
      const std::string name = ":" + std::to_string(number);
      auto server = std::make_unique<platform::ChildProcess>(
          PathOf("Xvfb"),
          std::vector<std::string>{name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      for (int wait = 0; wait < 100 && server->IsRunning() && !Accepts(socket); wait++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (!server->IsRunning() || !Accepts(socket)) continue;
      name_ = name;
      server_ = std::move(server);
    }
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::unique_ptr<platform::ChildProcess> server_;
};

TEST(RealWindowTest, TakesRealClicksAndKeys) {
  if (PathOf("Xvfb").empty() || PathOf("xdotool").empty()) GTEST_SKIP() << "needs Xvfb and xdotool";
  const VirtualDisplay display;
  ASSERT_FALSE(display.Name().empty()) << "no virtual X server could start";
  setenv("DISPLAY", display.Name().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");

  const fs::path home = fs::temp_directory_path() / ("quilmar-window-" + std::to_string(getpid()));
  fs::create_directories(home / "packs");
  platform::DesktopOptions options;
  options.window.title = TITLE;
  options.window.scale = 2;
  options.dataFolder = (home / "data").string();
  options.settingsFile = (home / "settings.ini").string();
  options.packageFolder = (home / "packs").string();
  // As the game ships: no editor or developer overlays.
  pivra::common::cfg::Config::MORLA_EDITOR = false;
  pivra::common::cfg::Config::DEBUG = false;
  pivra::common::cfg::Config::PRINT = false;
  platform::DesktopMachine machine(options);
  {
    pivra::morla::host::Host host([] { return MakeRef<Root>(); });
    for (int frame = 0; frame < 10; frame++) host.Step();

    // The window opens at twice the logical size, and the game draws in its pixels.
    platform::ChildProcess player(
        PathOf("xdotool"),
        {"search",    "--sync",   "--name",   TITLE,      "windowfocus", "--sync", "%1",
         "mousemove", "--window", "%1",       "41",       "36",          "click",  "1",
         "sleep",     "0.3",      "key",      "--window", "%1",          "Return", "sleep",
         "0.3",       "key",      "--window", "%1",       "Up",          "sleep",  "0.3"});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (heard.size() < 3 && std::chrono::steady_clock::now() < until) {
      host.Step();
    }
    for (int frame = 0; frame < 10; frame++) host.Step();
    player.ReadToEnd();

    const platform::Bitmap shot = machine.gpu().CaptureScreen();
    EXPECT_EQ(shot.width, 480);
    EXPECT_EQ(shot.height, 600);
    // Away from the click, where the touch effect may still show.
    EXPECT_EQ(shot.At(57, 22).ToArgb(), 0xFF00FF00u);
    EXPECT_EQ(shot.At(10, 10).ToArgb(), 0xFF000080u);
    EXPECT_EQ(shot.At(61, 36).ToArgb(), 0xFF000080u);
    // A termination signal ends the program in order, without a question.
    std::raise(SIGTERM);
    for (int frame = 0; frame < 100 && host.IsRunning(); frame++) host.Step();
    EXPECT_FALSE(host.IsRunning());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"click 41,36", "select", "up"}));
  fs::remove_all(home);
}

TEST(RealWindowTest, WithoutADisplayOneLineSaysWhy) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const fs::path home =
      fs::temp_directory_path() / ("quilmar-nodisplay-" + std::to_string(getpid()));
  platform::DesktopOptions options;
  options.window.title = "Quilmar";
  options.dataFolder = (home / "data").string();
  options.settingsFile = (home / "settings.ini").string();
  testing::internal::CaptureStderr();
  const int status =
      pivra::morla::host::Host::RunOnDesktop([] { return MakeRef<Root>(); }, options);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  fs::remove_all(home);
}

}  // namespace
