// The game as a player runs it: the desktop machine, with its window (SDL's offscreen one unless
// SDL_VIDEODRIVER says otherwise) and the real renderer, on the real clock. Each figure is set
// against its floor, an empty window of the same size measured in a process of its own in the same
// run: the time from the start to the title, the CPU of all the process's threads over a still
// title and a quiet town, the peak memory at the title, and the longest frames after a load and on
// opening a window. QUILMAR_BENCH_SHORT=1 takes each over a second or two, as CI runs them.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/WindowFloor.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/desktop/DesktopMachine.h"
#include "tools/drive/Run.h"
#include "tools/drive/WindowPresses.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using quilmar::main::AppData;
using quilmar::main::Main;
using Clock = std::chrono::steady_clock;

constexpr auto GIVE_UP = std::chrono::seconds(60);
// The walk through the town's menu: its tabs, the first entries of each (two entries of the first
// tab in the short form), the presses of the back key that lead home from what an entry opened,
// and how long windows are read through before.
constexpr int TOUR_TABS = 5;
constexpr int TOUR_ENTRIES = 5;
constexpr int SHORT_TOUR_ENTRIES = 2;
constexpr int TOUR_BACKS = 12;
constexpr double TOUR_GIVE_UP = 20;

bool IsTop(int formId) {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetId() == formId;
}

const void* TopForm() {
  const auto forms = FormManagerBase::GetInstance();
  return forms ? forms->GetTopForm().get() : nullptr;
}

// The kind of the window on top: a form's own name, with a sub-screen's type ("SubForm:24").
std::string KindOfTop() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  if (!top) return {};
  const std::string name = top->ToString().Utf8();
  return name.substr(0, name.find(','));
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A fresh data folder, as a first start has; or a copy of the one that QUILMAR_BENCH_TOWN names,
// whose first manual slot the town bench then loads.
std::string DataFolder(bool withSave) {
  char pattern[] = "/tmp/quilmar-bench-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) return {};
  const char* saves = std::getenv("QUILMAR_BENCH_TOWN");
  if (withSave && saves && *saves) {
    std::filesystem::copy(saves, made, std::filesystem::copy_options::recursive);
  }
  return made;
}

// One game in this process, from its start to the title, in a window of the floor's size.
class Desktop {
 public:
  explicit Desktop(bool withSave)
      : folder_(DataFolder(withSave)),
        start_(Clock::now()),
        machine_({.window = {.scale = bench::WINDOW_SCALE}, .dataFolder = folder_}),
        host_([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); }) {
    while (!IsTop(AppData::FORMID_TITLE) && Since(start_) < GIVE_UP.count() && host_.Step()) {
    }
    toTitle_ = Since(start_);
    onTitle_ = IsTop(AppData::FORMID_TITLE);
  }
  ~Desktop() {
    host_.Quit();
    java::lang::JThread::abort_ = false;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  bool OnTitle() const { return onTitle_; }
  double SecondsToTitle() const { return toTitle_; }
  Host& host() { return host_; }
  platform::Machine& machine() { return machine_; }

 private:
  std::string folder_;
  Clock::time_point start_;
  platform::DesktopMachine machine_;
  Host host_;
  double toTitle_ = 0;
  bool onTitle_ = false;
};

// The work of the game's last frame, without its sleep.
double FrameSeconds(Desktop& game) {
  return static_cast<double>(game.host().LastFrameMicros()) / 1e6;
}

void AsTheGameRuns() {
  using pivra::common::cfg::Config;
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// Frames on the real clock for `seconds`; the CPU of the process over them, in cores.
template <class Step>
double CoresOver(double seconds, Step step) {
  const double cpuBefore = bench::CpuSeconds();
  const auto start = Clock::now();
  while (Since(start) < seconds && step()) {
  }
  return (bench::CpuSeconds() - cpuBefore) / Since(start);
}

void SetFloorCounters(benchmark::State& state, const bench::Floor& floor) {
  state.counters["floor cpu %"] = 100 * floor.cores;
  state.counters["floor start ms"] = 1000 * floor.secondsToFirstFrame;
  state.counters["floor peak MiB"] = static_cast<double>(floor.peakKiB) / 1024;
}

// From the start to the title, then the title standing still.
void Title(benchmark::State& state) {
  AsTheGameRuns();
  const double seconds = bench::Short() ? 2 : 15;
  const bench::Floor floor = bench::MeasureFloor(seconds);
  for (auto _ : state) {
    Desktop game(false);
    if (!game.OnTitle()) return state.SkipWithError("the title never showed");
    state.SetIterationTime(game.SecondsToTitle());
    const double cores = CoresOver(seconds, [&] { return game.host().Step(); });
    const long peak = bench::PeakKiB();
    state.counters["start ms"] = 1000 * game.SecondsToTitle();
    state.counters["cpu %"] = 100 * cores;
    state.counters["peak MiB"] = static_cast<double>(peak) / 1024;
    state.counters["peak x floor"] = static_cast<double>(peak) / std::max(floor.peakKiB, 1L);
  }
  SetFloorCounters(state, floor);
}
BENCHMARK(Title)
    ->Name("Window/Title")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The town: a new game played until it stands (or the save that QUILMAR_BENCH_TOWN holds),
// saved and loaded again. Then the longest frame after the load, and the town left to itself,
// with the windows that come up read through, and the longest frame that opened one.
void QuietTown(benchmark::State& state) {
  AsTheGameRuns();
  const double seconds = bench::Short() ? 2 : 12;
  const bench::Floor floor = bench::MeasureFloor(seconds);
  const char* saves = std::getenv("QUILMAR_BENCH_TOWN");
  const bool fromSave = saves && *saves;
  for (auto _ : state) {
    Desktop game(fromSave);
    if (!game.OnTitle()) return state.SkipWithError("the title never showed");
    const Ptr<AppData> hub = AppData::GetInstance();
    if (fromSave) {
      hub->LoadGame(0, false);
    } else {
      hub->NewGame(0, "Iron Harbour", true);
    }
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);

    drive::WindowPresses presses;
    platform::Input& input = game.machine().input();
    int keyFrames = 0;
    platform::KeyCode key = platform::KeyCode::Return;
    // The longest frame that opened each kind of window.
    std::map<std::string, double> openings;
    int opened = 0;
    // A frame, with any window over the town read through by its select key and, from its third
    // press on, every other time by its back key.
    const auto step = [&] {
      if (keyFrames == 0 && !IsTop(AppData::FORMID_GAME)) {
        const int pressed = presses.Of(FormManagerBase::GetInstance()->GetTopForm().Shared())++;
        key = pressed >= 3 && pressed % 2 == 1 ? platform::KeyCode::X : platform::KeyCode::Return;
        input.PostKey(key, true);
        keyFrames = 6;
      } else if (keyFrames == 3) {
        input.PostKey(key, false);
      }
      if (keyFrames > 0) keyFrames--;
      const void* before = TopForm();
      const bool running = game.host().Step();
      if (TopForm() != before && !IsTop(AppData::FORMID_GAME)) {
        opened++;
        double& longest = openings[KindOfTop()];
        longest = std::max(longest, FrameSeconds(game));
      }
      return running;
    };
    // Frames with a key of the town's menu pressed at the first.
    const auto press = [&](const char* name, int frames) {
      input.PostKey(drive::KeyFor(name), true);
      for (int frame = 0; frame < frames; frame++) {
        if (frame == 3) input.PostKey(drive::KeyFor(name), false);
        const void* before = TopForm();
        if (!game.host().Step()) return;
        if (TopForm() != before && !IsTop(AppData::FORMID_GAME)) {
          opened++;
          double& longest = openings[KindOfTop()];
          longest = std::max(longest, FrameSeconds(game));
        }
      }
    };
    // Until the town has stood for a while.
    const auto settling = Clock::now();
    for (int quiet = 0; quiet < 100 && Since(settling) < GIVE_UP.count() && step();) {
      quiet = IsTop(AppData::FORMID_GAME) ? quiet + 1 : 0;
    }
    if (!IsTop(AppData::FORMID_GAME)) return state.SkipWithError("the town never stood");

    hub->OnSaveGame(false);
    const auto loading = Clock::now();
    hub->LoadGame(0, false);
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
    const double load = Since(loading);
    double longestAfterLoad = 0;
    for (int frame = 0; frame < 60; frame++) {
      if (!step()) break;
      longestAfterLoad = std::max(longestAfterLoad, FrameSeconds(game));
    }
    state.SetIterationTime(load);
    state.counters["cpu %"] = 100 * CoresOver(seconds, step);

    // Each entry of the town's menu that a player can reach from its tabs, opened and left again
    // with the back key; what it opens in turn is read through as above. The menu grows over the
    // game's first months, so a later town (QUILMAR_BENCH_TOWN) opens more kinds of window.
    const int tabs = bench::Short() ? 1 : TOUR_TABS;
    const int entries = bench::Short() ? SHORT_TOUR_ENTRIES : TOUR_ENTRIES;
    for (int tab = 0; tab < tabs && !IsTop(AppData::FORMID_TITLE); tab++) {
      for (int entry = 0; entry < entries; entry++) {
        const auto home = Clock::now();
        while (!IsTop(AppData::FORMID_GAME) && Since(home) < TOUR_GIVE_UP && step()) {
        }
        if (!IsTop(AppData::FORMID_GAME)) break;
        press("soft2", 20);
        for (int right = 0; right < tab; right++) press("right", 8);
        for (int down = 0; down < entry; down++) press("down", 6);
        press("select", 40);
        for (int back = 0; back < TOUR_BACKS && !IsTop(AppData::FORMID_GAME); back++) {
          press("soft2", 15);
        }
      }
    }

    double longestOpening = 0;
    std::string slowest;
    for (const auto& [kind, seconds] : openings) {
      std::fprintf(stderr, "opening %s: %.1f ms\n", kind.c_str(), 1000 * seconds);
      if (seconds > longestOpening) {
        longestOpening = seconds;
        slowest = kind;
      }
    }
    state.counters["after load ms"] = 1000 * longestAfterLoad;
    state.counters["opening ms"] = 1000 * longestOpening;
    state.counters["openings"] = opened;
    state.counters["kinds"] = static_cast<double>(openings.size());
    state.SetLabel("slowest " + slowest);
  }
  SetFloorCounters(state, floor);
}
BENCHMARK(QuietTown)
    ->Name("Window/Town")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
