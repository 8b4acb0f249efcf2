// The online client against quilmar-serve's service on loopback, on a headless machine whose
// clock and HTTP are real: one request from Connect to its parsed answer, and the boot to the
// title with a login against the same boot without a service.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/lang/JLong.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/services/system/PivraService.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "platform/headless/HeadlessMachine.h"
#include "tools/serve/Server.h"

namespace {

using pivra::common::cfg::Config;
using pivra::morla::system::PivraBase;
using Clock = std::chrono::steady_clock;

constexpr int REQUESTS = 400;
constexpr auto GIVE_UP = std::chrono::seconds(30);

void AsShipped() {
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
}

std::unique_ptr<serve::Server> StartService() {
  serve::Options options;
  auto service = std::make_unique<serve::Server>(options);
  service->Start();
  return service;
}

std::string Settings(const serve::Server& service) {
  return "[service]\nurl = http://127.0.0.1:" + std::to_string(service.port()) + "/\n";
}

class Client final : public PivraBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

// "time.php" through Connect and the reply parsed, on the calling thread; the client has logged
// in before, so each request is one exchange. The iteration's time is the median request.
void Request(benchmark::State& state) {
  AsShipped();
  const auto service = StartService();
  platform::HeadlessOptions options;
  options.realClock = true;
  options.realHttp = true;
  options.settings = Settings(*service);
  platform::HeadlessMachine machine(options);
  pivra::morla::io::Http::Reset();
  Client client;
  PivraBase::instance_ = &client;
  client.Init(127, "", "http://127.0.0.1:" + std::to_string(service->port()) + "/", nullptr,
              PivraBase::NETLEVEL_LOW);
  if (!client.ConnectLogin(true, false)) state.SkipWithError("no login");
  std::vector<double> micros;
  for (auto _ : state) {
    micros.clear();
    for (int i = 0; i < REQUESTS; i++) {
      const auto start = Clock::now();
      const Bytes reply = PivraBase::Connect("time.php");
      const int64_t time =
          java::lang::JLong::ParseLong(String(std::string(reply.begin(), reply.end())).Trim());
      benchmark::DoNotOptimize(time);
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.SetIterationTime(micros[micros.size() / 2] / 1e6);
  }
  state.counters["p90_us"] = micros[micros.size() * 9 / 10];
  state.counters["requests"] = REQUESTS;
  PivraBase::instance_ = nullptr;
}
BENCHMARK(Request)
    ->Name("Service/Request")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

bool OnTitle() {
  const auto forms = pivra::morla::form::FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetId() == quilmar::main::AppData::FORMID_TITLE;
}

// From the start to the title, with the service named in the settings (argument 1) or not (0).
void BootWithLogin(benchmark::State& state) {
  AsShipped();
  const bool online = state.range(0) == 1;
  for (auto _ : state) {
    const auto service = online ? StartService() : nullptr;
    platform::HeadlessOptions options;
    options.realClock = true;
    options.realHttp = online;
    if (online) options.settings = Settings(*service);
    platform::HeadlessMachine machine(options);
    const auto start = Clock::now();
    pivra::morla::host::Host host(
        [] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
        MakeRef<pivra::morla::native::ScriptedPlugin>());
    bool shown = false;
    while (!(shown = OnTitle()) && Clock::now() - start < GIVE_UP && host.Step()) {
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    const bool loggedIn = PivraBase::GetInstance()->IsLogin();
    host.Quit();
    java::lang::JThread::abort_ = false;
    if (!shown) state.SkipWithError("the title never showed");
    if (online && !loggedIn) state.SkipWithError("the boot did not log in");
  }
}
// One boot a process: the game keeps its hub for the life of its process.
BENCHMARK(BootWithLogin)
    ->Name("ServiceBoot")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
