// The town in play: a frame of update and draw with many visitors, and a save and a load of the
// whole game. The game is booted headless on its virtual clock, so only the work of the frame is
// timed, and nothing is rasterised.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/characters/Character2.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/state/UserData.h"
#include "game/town/Map.h"
#include "platform/Gpu.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessMachine.h"
#include "tools/drive/WindowPresses.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using quilmar::game::Character2;
using quilmar::game::UserData;
using quilmar::main::AppData;
using quilmar::main::Main;
using Clock = std::chrono::steady_clock;

// The game's frame in real time.
constexpr double FRAME_SECONDS = 0.05;

// The key that the framework reads as the right soft key.
inline platform::KeyCode SoftRight() {
  const bool shiftIsSoft = pivra::common::cfg::Config::JOYSTICK_ENABLE ||
                           pivra::morla::ui::IApplication::IsMetaKeyEnable();
  return shiftIsSoft ? platform::KeyCode::RightShift : platform::KeyCode::X;
}

bool IsTop(int formId) {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetId() == formId;
}

// One game for the whole run: booted, started in slot 0 and played until the town is busy.
class Town {
 public:
  Town()
      : machine_({.width = 480, .height = 600}),
        host_([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); },
              MakeRef<pivra::morla::native::ScriptedPlugin>()) {
    for (int frame = 0; frame < 3000 && !IsTop(AppData::FORMID_TITLE); frame++) host_.Step();
    hub_ = AppData::GetInstance();
    if (!IsTop(AppData::FORMID_TITLE)) return;
    hub_->NewGame(0, "Iron Harbour", true);
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub_->frmGame_);
    Play(1500);
    // The town's own turn may have a talk standing just then: it is read through as above.
    for (int frame = 0; frame < 1500 && !IsTop(AppData::FORMID_GAME); frame++) Step();
    ready_ = IsTop(AppData::FORMID_GAME);
  }

  bool Ready() const { return ready_; }
  Ptr<AppData> Hub() const { return hub_; }

  // Frames of play; a window over the town is read through with the select key.
  void Play(int frames) {
    for (int frame = 0; frame < frames; frame++) Step();
  }
  void Step() {
    // A window that select does not close, such as a list, gets its back key, the right soft
    // key, every other press from its third on.
    if (keyFrames_ == 0 && !IsTop(AppData::FORMID_GAME)) {
      const int pressed = presses_.Of(FormManagerBase::GetInstance()->GetTopForm().Shared())++;
      key_ = pressed >= 3 && pressed % 2 == 1 ? SoftRight() : platform::KeyCode::Return;
      machine_.input().PostKey(key_, true);
      keyFrames_ = 6;
    } else if (keyFrames_ == 3) {
      machine_.input().PostKey(key_, false);
    }
    if (keyFrames_ > 0) keyFrames_--;
    host_.Step();
  }
  // Visitors arrive at the map's entry points until the town holds `count` of them, or as many
  // as the visitor kinds found so far allow.
  void FillVisitors(int count) {
    const auto& points = hub_->map_->Get_appearPoint();
    if (points.IsEmpty()) return;
    for (int i = 0; hub_->guestList_.Size() < count && i < 4 * count; i++) {
      const auto point = points[i % points.Size()];
      // Visitors who come in, and passers-by, in turn.
      UserData::GetInstance()->Proc_charaAppear(Character2::OBJTYPE_GUEST, 1, false, i % 2 == 1,
                                                Array<int>{point[0], point[1]}, {});
    }
  }

 private:
  platform::HeadlessMachine machine_;
  Host host_;
  Ptr<AppData> hub_;
  int keyFrames_ = 0;
  platform::KeyCode key_ = platform::KeyCode::Return;
  drive::WindowPresses presses_;
  bool ready_ = false;
};

Town& TheTown() {
  // The game keeps its hub and loaded packs for the life of the process, and so does the bench.
  static Town* town = [] {
    using pivra::common::cfg::Config;
    Config::MORLA_EDITOR = false;
    Config::DEBUG = false;
    Config::PRINT = false;
    return new Town();
  }();
  return *town;
}

// A frame of the town with `visitors` visitors about. The count is restored every 10 frames, as
// visitors leave; that and any window over the town are outside the timing.
void TownFrame(benchmark::State& state) {
  Town& town = TheTown();
  if (!town.Ready()) return state.SkipWithError("the town never stood");
  const int visitors = static_cast<int>(state.range(0));
  platform::Gpu& gpu = platform::Machine::Current().gpu();
  int frames = 0, inTown = 0;
  int64_t townDraws = 0, mostDraws = 0;
  for (auto _ : state) {
    if (frames++ % 10 == 0) {
      state.PauseTiming();
      town.FillVisitors(visitors);
      state.ResumeTiming();
    }
    const bool onTown = IsTop(AppData::FORMID_GAME);
    const int64_t before = gpu.Draws();
    town.Step();
    if (!onTown) continue;
    inTown++;
    const int64_t draws = gpu.Draws() - before;
    townDraws += draws;
    mostDraws = std::max(mostDraws, draws);
  }
  // The GPU's draw calls in a frame of the town alone, on the average and at most.
  state.counters["draws"] = static_cast<double>(townDraws) / std::max(inTown, 1);
  state.counters["most draws"] = static_cast<double>(mostDraws);
  state.counters["visitors"] = static_cast<double>(town.Hub()->guestList_.Size());
  // The share of the frames in which the town itself ran, and no window held it.
  state.counters["town frames"] = static_cast<double>(inTown) / std::max(frames, 1);
  // How many times faster than the game's own frame rate.
  state.counters["x real time"] =
      benchmark::Counter(FRAME_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
}
// A fixed number of frames, not as many as fill a span of real time: so every run plays the same
// frames of the same town, and its counters repeat.
BENCHMARK(TownFrame)
    ->Name("Town/Frame/35")
    ->Arg(35)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15000);
BENCHMARK(TownFrame)
    ->Name("Town/Frame/140")
    ->Arg(140)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5000);

// A manual save of the busy town into slot 0, as the save screen runs it.
void Save(benchmark::State& state) {
  Town& town = TheTown();
  if (!town.Ready()) return state.SkipWithError("the town never stood");
  for (auto _ : state) town.Hub()->OnSaveGame(false);
}
BENCHMARK(Save)->Name("Save")->Unit(benchmark::kMillisecond)->Iterations(20);

// A load of that save, as the title's continue runs it.
void Load(benchmark::State& state) {
  Town& town = TheTown();
  if (!town.Ready()) return state.SkipWithError("the town never stood");
  town.Hub()->OnSaveGame(false);
  for (auto _ : state) town.Hub()->LoadGame(0, false);
}
BENCHMARK(Load)->Name("Load")->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
