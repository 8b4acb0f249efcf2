#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/app/host/Host.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/Http.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {

// A server that answers every request with the next scripted reply, and keeps the requests.
class ScriptedServer final : public platform::Http {
 public:
  struct Answer {
    std::string body;
    std::string error;
  };

  std::unique_ptr<platform::HttpTransfer> Start(const platform::HttpRequest& request) override {
    requests.push_back(request);
    Answer answer = answers.empty() ? Answer{.error = "nothing scripted"} : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return std::make_unique<Transfer>(answer);
  }
  // The request's address without the time stamp that the request path adds.
  std::string Url(size_t index) const {
    const std::string& url = requests.at(index).url;
    const size_t stamp = url.rfind("_ts=");
    return stamp == std::string::npos ? url : url.substr(0, stamp - 1);
  }
  // The body as the caller gave it, without the mark that ends every posted body.
  std::string Body(size_t index) const {
    const auto& body = requests.at(index).body;
    if (!body) return "";
    const size_t mark = pivra::common::cfg::Config::POST_MARK ? 4 : 0;
    return std::string(body->begin(), body->end() - static_cast<std::ptrdiff_t>(mark));
  }

  std::vector<Answer> answers;
  std::vector<platform::HttpRequest> requests;

 private:
  struct Transfer final : platform::HttpTransfer {
    explicit Transfer(const Answer& answer)
        : error(answer.error), body(answer.body.begin(), answer.body.end()) {}
    bool IsDone() override { return true; }
    std::string Error() const override { return error; }
    int Status() const override { return error.empty() ? 200 : 0; }
    const std::vector<uint8_t>& Body() const override { return body; }

    std::string error;
    std::vector<uint8_t> body;
  };
};

// The game's forms over a bare main screen, as in SubScreenMachine, with a scripted player and a
// scripted server in place of the network. The packaged content is the build's, but the hub loads
// none of it.
class OnlineMachine : public MachineTest {
 protected:
  using Canvas = pivra::morla::ui::Canvas;

  class Root : public pivra::morla::ui::IApplication {
   public:
    explicit Root(Ref<MainScreen> main) : main_(std::move(main)) {}
    void OnStart() override { quilmar::form::FormManager::GetInstance()->Push(main_); }
    void OnUpdate() override { quilmar::form::FormManager::GetInstance()->Execute(); }
    void OnDraw() override {
      const auto forms = quilmar::form::FormManager::GetInstance();
      forms->DrawSkip();
      forms->OnDraw();
    }
    void OnDestroy() override { quilmar::form::FormManager::GetInstance()->RemoveAllForms(); }

   private:
    Ref<MainScreen> main_;
  };

  explicit OnlineMachine(Ref<pivra::morla::native::ScriptedPlugin> plugin =
                             MakeRef<pivra::morla::native::ScriptedPlugin>())
      : player(std::move(plugin)) {
    machine.SetHttp(server);
    pivra::morla::io::Http::Reset();
    // The packaged archives are read with the game's cipher.
    quilmar::main::AppData::OpenStores();
    host_ = std::make_unique<pivra::morla::host::Host>(
        [this] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Root>(main)); }, player);
    quilmar::main::AppData::canvas_ = Canvas::GetInstance();
    quilmar::main::AppData::GetInstance();
    Step(1);
    TakeErrors();
  }
  ~OnlineMachine() override {
    host_.reset();
    pivra::morla::io::Http::Reset();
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
  // The form at `depth` below the top.
  Ref<pivra::morla::form::FormBase> Below(int depth) {
    const auto forms = Forms()->GetForms();
    return forms[forms.Length() - 1 - depth];
  }

  Ref<MainScreen> main = MakeRef<MainScreen>(quilmar::main::AppData::FORMID_GAME);
  std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
  Ref<pivra::morla::native::ScriptedPlugin> player;

 private:
  std::unique_ptr<pivra::morla::host::Host> host_;
};

}  // namespace test
