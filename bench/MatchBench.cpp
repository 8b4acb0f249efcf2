// A six-man match before a full house, frame by frame: the bout's update and the match screen's
// drawing, on a headless machine that draws no pixels and runs on a virtual clock, so that only
// the game's own work is timed. The figure that counts is `x_realtime`: how many times faster than
// the game's 20 frames a second the frames ran.
#include <benchmark/benchmark.h>

#include <chrono>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/MatchManager.h"
#include "game/match/MatchObj.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "platform/headless/HeadlessMachine.h"

namespace {

using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using quilmar::data::CharacterData;
using quilmar::data::OrganizationData;
using quilmar::data::TagData;
using quilmar::form::SubForm;
using quilmar::game::MatchManager;
using quilmar::game::UserData;
using quilmar::main::AppData;
using quilmar::main::Main;
using Clock = std::chrono::steady_clock;

// Frames the game may take to reach a point before the run gives up.
constexpr int BOOT_FRAMES = 2000;
constexpr int ENTRANCE_FRAMES = 20000;
// Frames of the bout that are timed; a bout lasts at most about 2,500.
constexpr int BOUT_FRAMES = 1000;

int TopFormId() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top ? top->GetId() : -1;
}

// Steps until `done` or the limit; whether it came.
template <class Done>
bool StepUntil(Host& host, int limit, Done done) {
  for (int i = 0; i < limit; i++) {
    if (done()) return true;
    if (!host.Step()) return false;
  }
  return done();
}

// The first rival trio of the roster, or none.
Ptr<TagData> RivalTrio(AppData& hub) {
  for (int i = 0; i < hub.tagData_.Length(); i++) {
    const Ptr<TagData> tag = hub.tagData_[i];
    if (!tag || tag->Get_charaNum() != 3) continue;
    const Ptr<CharacterData> leader = tag->Get_charaData(0);
    const Ptr<OrganizationData> org = leader ? leader->Get_belongOrganizationData(false) : nullptr;
    if (org && org->id_ != 0) return tag;
  }
  return nullptr;
}

// Books a six-man match of three wrestlers who are not in the rival trio against it, and makes
// every seat sell: popular wrestlers in a venue whose crowd is easily pleased.
String BookSixMan(AppData& hub, UserData& state) {
  const Ptr<TagData> trio = RivalTrio(hub);
  if (!trio) return "the roster has no rival trio";
  const Ptr<OrganizationData> rival = trio->Get_charaData(0)->Get_belongOrganizationData(false);
  int booked = 0;
  for (int i = 0; i < hub.characterData_.Length() && booked < 3; i++) {
    const Ptr<CharacterData> row = hub.characterData_[i];
    if (!row) continue;
    bool inTrio = false;
    for (int k = 0; k < 3; k++) inTrio = inTrio || trio->Get_charaData(k) == row;
    if (inTrio) continue;
    state.Set_matchEntry_charaDataId(booked++, row);
  }
  if (booked < 3) return "fewer than three wrestlers to book";
  state.Regist_matchEntry(rival, OrganizationData::MATCHFORMAT_6TAG, nullptr, trio, false);
  for (int k = 0; k < 3; k++) {
    state.Get_matchEntry_charaData(k)->Set_popular(1000);
    trio->Get_charaData(k)->Set_popular(1000);
  }
  rival->stadium_guestEvaMax_ = Array<int>{1, 1};
  state.paramI_[UserData::PARAMI_MATCH_VOLTAGE] = 1000;
  return "";
}

void MatchFrame(benchmark::State& bench) {
  using pivra::common::cfg::Config;
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  for (auto _ : bench) {
    platform::HeadlessOptions options;
    options.graphics = platform::HeadlessOptions::Graphics::Counted;
    platform::HeadlessMachine machine(options);
    Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); },
              MakeRef<pivra::morla::native::ScriptedPlugin>());
    Finally quit([&] {
      host.Quit();
      java::lang::JThread::abort_ = false;
    });
    if (!StepUntil(host, BOOT_FRAMES, [] { return TopFormId() == AppData::FORMID_TITLE; })) {
      bench.SkipWithError("the title never showed");
      break;
    }
    AppData& hub = *AppData::GetInstance();
    hub.NewGame(0, "Bench", true);
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub.frmGame_);
    StepUntil(host, 10, [] { return false; });
    const String refused = BookSixMan(hub, *UserData::GetInstance());
    if (!refused.IsNullOrEmpty()) {
      bench.SkipWithError(refused.Utf8().c_str());
      break;
    }
    // As the town does when the match day begins.
    const Ptr<MatchManager> director = MatchManager::GetInstance();
    director->Init();
    director->Init_matchInfoList();
    director->Regist_matchInfoList(2 * UserData::GetInstance()->Get_matchEntryCharaNum());
    hub.Push(MakeRef<SubForm>(SubForm::TYPE_CHANGE_FORM, AppData::FORMID_MATCH));
    if (!StepUntil(host, ENTRANCE_FRAMES,
                   [&] { return director->Is_state(MatchManager::STATE_MAIN); })) {
      bench.SkipWithError("the bout never began");
      break;
    }
    int frames = 0;
    const auto start = Clock::now();
    while (frames < BOUT_FRAMES && director->Is_state(MatchManager::STATE_MAIN) && host.Step()) {
      frames++;
    }
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    bench.SetIterationTime(took);
    bench.counters["frames"] = frames;
    bench.counters["wrestlers"] = hub.matchCharaList_.Size();
    bench.counters["spectators"] = hub.matchGuestList_.Size();
    bench.counters["seats"] = director->matchObjList_.Size();
    bench.counters["ms_per_frame"] = frames > 0 ? took * 1000 / frames : 0;
    bench.counters["x_realtime"] = took > 0 ? frames / (Main::TARGET_FPS * took) : 0;
  }
}
// One match a run: the game keeps its hub and loaded packs for the life of the process.
BENCHMARK(MatchFrame)
    ->Name("Match/Frame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
