// The driver's run of one script, in three parts: the runner of the commands and their input
// (Driver.cpp), what it reads off the screen (Screen.cpp), and the commands that play by
// themselves (Playing.cpp).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/form/FormBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/host/Prompt.h"
#include "framework/app/root/IApplication.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/Bitmap.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessMachine.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"
#include "tools/drive/WindowPresses.h"

namespace serve {
class Server;
}

namespace drive {

using pivra::morla::host::Host;
using pivra::morla::host::Overlay;
using pivra::morla::host::Prompt;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::IApplication;
using platform::KeyCode;

// How long `until` and `click` look for their text, in virtual time.
constexpr int64_t LOOK_MICROS = 60'000'000;

struct ShownText {
  String text;
  pivra::morla::graphics::RectangleF area;  // screen pixels from the top left
};

// Hears what the game draws: the texts of the last picture, and what --strict refuses.
class Watcher final : public DrawObserver {
 public:
  explicit Watcher(bool english) : english_(english) { current = this; }
  ~Watcher() override { current = nullptr; }

  void OnText(const Text& text) override;
  void OnImage(pivra::morla::ui::Image& image) override;
  void OnMissingFrame(const pivra::morla::ui::Seb& seb, int frame) override;

  // A frame that paints nothing keeps the last picture, and its texts with it.
  void EndFrame(bool repainted) {
    if (repainted || !drawing_.empty()) shown_ = std::move(drawing_);
    drawing_.clear();
  }
  const std::vector<ShownText>& Shown() const { return shown_; }
  std::vector<std::string> TakeFindings() { return std::exchange(findings_, {}); }

 private:
  void Note(const std::string& finding) {
    if (std::ranges::count(findings_, finding) == 0) findings_.push_back(finding);
  }

  bool english_;
  std::vector<ShownText> drawing_;
  std::vector<ShownText> shown_;
  std::vector<std::string> findings_;
};

// The keyboard key that the framework reads as the named keypad key.
KeyCode KeyFor(const std::string& name);

class Run {
 public:
  Run(const std::vector<Command>& script, const Options& options, std::ostream& out,
      std::ostream& err)
      : script_(script),
        options_(options),
        out_(out),
        err_(err),
        random_(static_cast<uint32_t>(options.seed)) {}

  Status Go(const RootFactory& root);

 private:
  struct Point {
    float x, y;  // screen pixels, y upwards, as the input takes them
  };

  void Play(Host& host);
  // True for the frames just before and after a press of escape, which may ask to quit: the
  // picture behind the question is the last one rasterised.
  bool NearQuitQuestion() const;
  void AfterFrame();
  bool Advance(const Command& command);
  bool Look(const Command& command, bool click);
  // The end of a round of `repeat`: done once its text was drawn, else back to the top.
  bool EndRound(const Command& end);
  // Input for later: each event goes to the game once its time has come. A press aimed at a
  // spot, or a key, waits as well while the window that opened by itself takes none beside it.
  void Schedule(int64_t afterMicros, std::function<void(platform::Input&)> post,
                bool aimed = false);
  void PostDue();
  // True once all scheduled input has been given, and the game has had time to answer it.
  bool InputSettled() const;
  void Press(KeyCode key);
  void Tap(Point at);
  void Drag(Point from, Point to);
  void Monkey();
  bool PlayOn(const Command& command);
  // One step of the player's, with the progress of its own.
  bool AutoplayStep();
  // The player's way back to the town: the back key until nothing stands over it.
  bool GoHome();
  void PrintAutoplay(const PlayState& play);
  Sight See() const;
  std::vector<std::string> FormNames() const;
  // True while a talk window stands at the top of the game's screens.
  bool TalkOnTop() const;
  // True while a window or a question is open.
  bool Read();
  void PrintTexts();
  void PrintState();
  bool Shoot(const Command& command);
  // `served TABLE COUNT`: the service's store holds at least that many rows in the table.
  bool Served(const Command& command);
  // `remember NAME PATTERN`: keeps the first shown text that the pattern finds, or its first group.
  bool Remember(const Command& command);
  // `keep NAME` and `same NAME`: the game's date, money and wrestlers, kept and compared.
  bool Keep(const Command& command);
  bool Same(const Command& command);
  // `game NAME SCRIPT`: a second game, with a data folder of its own, plays the script.
  bool OtherGame(const Command& command);
  // `fault KIND SCRIPT [TIMES [MS]]`: the service's next requests for the script get the fault.
  bool Fault(const Command& command);
  // `news FOLDER`: the service publishes the news of that folder, as quilmar-serve's --news does.
  bool News(const Command& command);
  // `absent FRAMES TEXT`: lets the game run, and fails when the text is drawn meanwhile.
  bool Absent(const Command& command);
  // The command with `$NAME` in its text replaced by the value of that name.
  Command Resolve(const Command& command);
  // The date, money and wrestlers of the game in play, as one line; none while none is played.
  std::optional<std::string> PlaySummary() const;
  void WriteValues() const;
  // With --serve, a service of the run's own on a free port of 127.0.0.1, its store in memory.
  std::unique_ptr<serve::Server> StartService() const;
  // The game's settings.ini: every host of the service is that one.
  static std::string ServiceSettings(const std::string& url);

  Point FromLogical(int x, int y) const;
  Point FromScreen(float x, float y) const;
  const ShownText* FindShown(const String& text) const;
  // Whether any of a repeat's texts, "A | B", is drawn.
  bool AnyShown(const std::string& texts) const;
  std::vector<std::string> TakeErrors();
  void Fail(const std::string& problem);
  const Command* Current() const {
    return next_ < script_.size() ? &script_[next_] : script_.empty() ? nullptr : &script_.back();
  }

  const std::vector<Command>& script_;
  const Options& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::mt19937 random_;

  platform::HeadlessMachine* machine_ = nullptr;
  serve::Server* service_ = nullptr;
  // "http://127.0.0.1:PORT/": the service of the run's own, or the one that --service names.
  std::string serviceUrl_;
  // What `remember` and `keep` kept, and the data folders of the other games by their names.
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> games_;
  int gamesRun_ = 0;
  // When `served` gives up: the service answers in real time, not on the game's clock.
  std::chrono::steady_clock::time_point servedUntil_;
  Host* host_ = nullptr;
  Watcher* watcher_ = nullptr;
  Ref<ScriptedPlugin> plugin_;
  std::mutex errorsMutex_;
  std::vector<std::string> errors_;

  size_t next_ = 0;
  // Frames since the current command began; -1 before it has.
  int elapsed_ = -1;
  int64_t lookUntil_ = 0;
  bool clicked_ = false;
  std::vector<std::pair<int64_t, std::function<void(platform::Input&)>>> scheduled_;
  // How long the presses now scheduled wait for a new window to show.
  int64_t heldOffMicros_ = 0;
  int64_t settledAt_ = 0;
  bool modal_ = false;
  bool captureWanted_ = false;
  std::optional<platform::Bitmap> captured_;
  int frames_ = 0;
  // How often `read` has pressed a key on each window.
  WindowPresses readPresses_;
  int64_t screenDraws_ = 0;
  bool failed_ = false;
  // The running `repeat`: its place, the rounds begun, and whether its text has been drawn in
  // this round.
  struct Rounds {
    size_t at = 0;
    int begun = 0;
    bool seen = false;
  };
  std::optional<Rounds> rounds_;

  // `autoplay`: the player, its steps, and when the game's date last moved on.
  std::optional<drive::Autoplay> player_;
  std::vector<Command> playerSteps_;
  size_t playerNext_ = 0;
  struct Progress {
    int elapsed = -1;
    int64_t lookUntil = 0;
    bool clicked = false;
  } playerProgress_;
  // While set, a text that does not show up in time gives up the player's steps, not the run.
  bool lookingForPlayer_ = false;
  bool playerGaveUp_ = false;
  int homePresses_ = 0;
  int endMonth_ = 0;
  // The months are up and their line printed; a bout booked by then is still to be seen through.
  bool windingUp_ = false;
  int lastWeek_ = -1;
  int64_t lastDateChange_ = 0;
  int64_t lowestMoney_ = 0;
  int firstWinMonth_ = -1;
};

}  // namespace drive
