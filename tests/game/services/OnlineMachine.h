#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/host/Host.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/root/Routine.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/game/subscreens/SubScreenMachine.h"
#include "tests/support/ScriptedHttp.h"

namespace test {

// The text of a reply, or "(none)" for no reply at all.
inline std::string Text(const Bytes& bytes) {
  return bytes ? std::string(bytes.begin(), bytes.end()) : std::string("(none)");
}

// The game's forms over a bare main screen, as in SubScreenMachine, with a scripted player and a
// scripted server in place of the network. The packaged content is the build's, but the hub loads
// none of it.
class OnlineMachine : public MachineTest {
 protected:
  using Canvas = pivra::morla::ui::Canvas;

  explicit OnlineMachine(Ref<pivra::morla::native::ScriptedPlugin> plugin =
                             MakeRef<pivra::morla::native::ScriptedPlugin>(),
                         const platform::HeadlessOptions& options = {})
      : MachineTest(options), player(std::move(plugin)) {
    // With the real transport the requests go to a live service instead of the script.
    if (!options.realHttp) machine.SetHttp(server);
    pivra::morla::io::Http::Reset();
    // The packaged archives are read with the game's cipher.
    quilmar::main::AppData::OpenStores();
    host_ = std::make_unique<pivra::morla::host::Host>(
        [this] { return Ref<pivra::morla::ui::IApplication>(MakeRef<FormsRoot>(main)); }, player);
    quilmar::main::AppData::canvas_ = Canvas::GetInstance();
    quilmar::main::AppData::GetInstance();
    Step(1);
    TakeErrors();
  }
  ~OnlineMachine() override {
    host_.reset();
    pivra::morla::io::Http::Reset();
    // A later start of the whole game in this process makes a hub of its own.
    ForgetTheEndedGame();
    TakeErrors();
  }

  void Step(int frames) {
    for (int i = 0; i < frames; i++) {
      Advance(50);
      host_->Step();
    }
  }
  // Frames until `done` holds; false after `limit` of them.
  template <class Done>
  bool StepUntil(int limit, Done done) {
    for (int i = 0; i < limit; i++) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  static Ptr<quilmar::form::FormManager> Forms() {
    return quilmar::form::FormManager::GetInstance();
  }
  Ref<pivra::morla::form::FormBase> Top() { return Forms()->GetTopForm(); }
  // Whether `form` has left the stack.
  static bool Gone(const Ref<pivra::morla::form::FormBase>& form) {
    for (const auto& f : Forms()->GetForms()) {
      if (f == form) return false;
    }
    return true;
  }
  // The form at `depth` below the top.
  Ref<pivra::morla::form::FormBase> Below(int depth) {
    const auto forms = Forms()->GetForms();
    return forms[forms.Length() - 1 - depth];
  }

  // The addresses given to the browser so far.
  const std::vector<std::string>& Opened() { return machine.headlessWindow().openedUrls; }
  // Starts `routine` on the application object, as a tap does, and steps a frame.
  void RunRoutine(const Ref<pivra::morla::ui::Routine>& routine) {
    pivra::morla::ui::IApplication::instance_->StartCoroutine(routine);
    Step(1);
  }
  // Frames until the browser was given one more page than `before`.
  bool OpensPage(size_t before) {
    return StepUntil(400, [&] { return Opened().size() > before; });
  }
  // Runs `routine` until it gives the browser a page; false when it never does.
  bool RunsToAPage(const Ref<pivra::morla::ui::Routine>& routine) {
    const size_t before = Opened().size();
    RunRoutine(routine);
    return OpensPage(before);
  }

  Ref<MainScreen> main = MakeRef<MainScreen>(quilmar::main::AppData::FORMID_GAME);
  std::shared_ptr<ScriptedHttp> server = std::make_shared<ScriptedHttp>();
  Ref<pivra::morla::native::ScriptedPlugin> player;

 private:
  std::unique_ptr<pivra::morla::host::Host> host_;
};

}  // namespace test
