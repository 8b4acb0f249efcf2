// From the start of the game to its title screen, on a headless machine whose clock is real.
#include <benchmark/benchmark.h>

#include <chrono>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "platform/headless/HeadlessMachine.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using quilmar::main::AppData;
using quilmar::main::Main;
using Clock = std::chrono::steady_clock;

// Far beyond any boot that works; a boot that never arrives ends the run with an error.
constexpr auto GIVE_UP = std::chrono::seconds(30);

bool OnTitle() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetId() == AppData::FORMID_TITLE;
}

void Boot(benchmark::State& state) {
  using pivra::common::cfg::Config;
  // As the desktop game runs: no editor, no debug output.
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  for (auto _ : state) {
    platform::HeadlessOptions options;
    options.realClock = true;
    platform::HeadlessMachine machine(options);
    const auto start = Clock::now();
    Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); },
              MakeRef<pivra::morla::native::ScriptedPlugin>());
    bool shown = false;
    while (!(shown = OnTitle()) && Clock::now() - start < GIVE_UP && host.Step()) {
    }
    const auto took = std::chrono::duration<double>(Clock::now() - start);
    state.SetIterationTime(took.count());
    host.Quit();
    java::lang::JThread::abort_ = false;
    if (!shown) state.SkipWithError("the title never showed");
  }
}
// One boot a run: the game keeps its hub and loaded packs for the life of the process.
BENCHMARK(Boot)->Name("Boot")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
