#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>

#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/host/Overlay.h"
#include "framework/app/host/Prompt.h"
#include "framework/app/manager/Assembly.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/DrawObserver.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessMachine.h"
#include "tools/drive/Autoplay.h"
#include "tools/drive/WindowPresses.h"

namespace drive {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::host::Host;
using pivra::morla::host::Overlay;
using pivra::morla::host::Prompt;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::ui::Assembly;
using pivra::morla::ui::DrawObserver;
using pivra::morla::ui::IApplication;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using platform::KeyCode;
using platform::TouchPhase;

// How long `until` and `click` look for their text, in virtual time.
constexpr int64_t LOOK_MICROS = 60'000'000;
// How long `read` goes on after its frames while a window is open.
constexpr int64_t READ_MICROS = 600'000'000;
// A finger or key stays down this long, and the game has as long again to answer: long enough for
// a game that updates less often than the host draws.
constexpr int64_t HOLD_MICROS = 120'000;
constexpr int DRAG_STEPS = 6;
// Of the monkey's frames, the share in percent that taps and that presses a key.
constexpr int MONKEY_TAPS = 30;
constexpr int MONKEY_KEYS = 20;
constexpr const char* STAND_IN_PREFIX = "standin_";
// A game whose date stands still this long in virtual time under `autoplay` is stuck; a match
// takes a few minutes of it.
constexpr int64_t STUCK_MICROS = 20 * 60'000'000LL;

// Kana, kanji and half-width katakana; the middle dot also serves Latin lists.
bool IsJapanese(const String& text) {
  for (const char16_t unit : text.Units()) {
    const bool kanaOrKanji = unit >= 0x3041 && unit <= 0x9FFF && unit != 0x30FB;
    if (kanaOrKanji || (unit >= 0xFF66 && unit <= 0xFF9D)) return true;
  }
  return false;
}

// A language offered by its own name, as the language button shows it in every language.
bool IsLanguageName(const String& text) { return text == String("日本語"); }

std::string Json(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// Whether any of the text lies inside its clip and on the screen.
bool IsSeen(const DrawObserver::Text& text) {
  const platform::Window& window = platform::Machine::Current().window();
  const auto& area = text.area;
  const auto& clip = text.clip;
  const float left = std::max<float>(clip.left, 0);
  const float top = std::max<float>(clip.top, 0);
  const float right = std::min<float>(clip.right, static_cast<float>(window.Width()));
  const float bottom = std::min<float>(clip.bottom, static_cast<float>(window.Height()));
  return area.left < right && area.right > left && area.top < bottom && area.bottom > top;
}

struct ShownText {
  String text;
  pivra::morla::graphics::RectangleF area;  // screen pixels from the top left
};

// Hears what the game draws: the texts of the last picture, and what --strict refuses.
class Watcher final : public DrawObserver {
 public:
  explicit Watcher(bool english) : english_(english) { current = this; }
  ~Watcher() override { current = nullptr; }

  void OnText(const Text& text) override {
    if (text.isEffect || !text.text || !IsSeen(text)) return;
    drawing_.push_back({text.text, text.area});
    // The game may change its language during the run, as the title's language button does.
    if (english_ && !Language::Japanese() && IsJapanese(text.text) && !IsLanguageName(text.text)) {
      Note("Japanese in an English run: " + text.text.Utf8());
    }
  }
  void OnImage(pivra::morla::ui::Image& image) override {
    const String& name = image.GetName();
    if (name && name.StartsWith(STAND_IN_PREFIX)) Note("a stand-in is drawn: " + name.Utf8());
  }
  void OnMissingFrame(const pivra::morla::ui::Seb& seb, int frame) override {
    Note(fmt::format("frame {} of the sprite set '{}' is asked for, which has {}", frame,
                     seb.GetName() ? seb.GetName().Utf8() : "", seb.GetMaxFrame()));
  }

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

KeyCode Digit(int digit) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit); }

// The keyboard keys that the framework reads as these keypad keys. Shift gives the soft keys
// when a controller or the meta keys are on, as the framework's key table has it.
KeyCode KeyFor(const std::string& name) {
  const bool shiftIsSoft = Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable();
  if (name == "select") return KeyCode::Return;
  if (name == "up") return KeyCode::UpArrow;
  if (name == "down") return KeyCode::DownArrow;
  if (name == "left") return KeyCode::LeftArrow;
  if (name == "right") return KeyCode::RightArrow;
  if (name == "soft1") return shiftIsSoft ? KeyCode::LeftShift : KeyCode::Z;
  if (name == "soft2") return shiftIsSoft ? KeyCode::RightShift : KeyCode::X;
  if (name == "back") return KeyCode::Backspace;
  // The zoom keys, which pinch the screen while they are held.
  if (name == "plus") return KeyCode::Plus;
  if (name == "minus") return KeyCode::Minus;
  return Digit(name.at(0) - '0');
}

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
  void AfterFrame();
  bool Advance(const Command& command);
  bool Look(const Command& command, bool click);
  // The end of a round of `repeat`: done once its text was drawn, else back to the top.
  bool EndRound(const Command& end);
  // Input for later: each event goes to the game once its time has come.
  void Schedule(int64_t afterMicros, std::function<void(platform::Input&)> post);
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
  // True while a talk window stands at the top of the game's screens.
  bool TalkOnTop() const;
  // True while a window or a question is open.
  bool Read();
  void PrintTexts();
  void PrintState();
  bool Shoot(const Command& command);

  Point FromLogical(int x, int y) const;
  Point FromScreen(float x, float y) const;
  const ShownText* FindShown(const String& text) const;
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
  int lastWeek_ = -1;
  int64_t lastDateChange_ = 0;
  int64_t lowestMoney_ = 0;
  int firstWinMonth_ = -1;
};

Status Run::Go(const RootFactory& root) {
  const auto configBefore = Config::Snapshot();
  // As the game ships: a device build without editor, debug switches or printing.
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  const auto observerBefore = Log::SetErrorObserver([this](const String& text) {
    const std::lock_guard lock(errorsMutex_);
    errors_.push_back(text.Utf8());
  });
  {
    platform::HeadlessMachine machine({
        .width = options_.width,
        .height = options_.height,
        .graphics = platform::HeadlessOptions::Graphics::OnDemand,
        .seed = options_.seed,
        .language = options_.language,
        .country = options_.language == "ja" ? "JP" : "US",
        .dataFolder = options_.dataFolder,
        .packageFolder = options_.packageFolder,
    });
    machine_ = &machine;
    Watcher watcher(options_.language == "en");
    watcher_ = &watcher;
    plugin_ = MakeRef<ScriptedPlugin>();
    // A question waits for the script, which clicks its answer.
    plugin_->showDialogs = true;
    // A question while the game starts, before the script has begun, is a start-up error: it
    // fails the run, and declining it ends the game.
    Overlay::Get().onModalFrame = [this] {
      const Ref<Prompt> prompt = Overlay::Get().Top();
      if (!prompt) return;
      if (!failed_) {
        const Prompt::Content& content = prompt->GetContent();
        Fail("asked while starting: " + content.title.Utf8() + ": " + content.message.Utf8());
      }
      prompt->Cancel();
    };
    {
      Host host(root, plugin_);
      host_ = &host;
      Play(host);
      host.Quit();
      Overlay::Get().onModalFrame = nullptr;
      host_ = nullptr;
    }
    plugin_ = nullptr;
    if (!failed_) {
      for (const std::string& error : TakeErrors()) Fail("logged at the end: " + error);
    }
    watcher_ = nullptr;
    machine_ = nullptr;
  }
  Log::SetErrorObserver(observerBefore);
  Config::Restore(configBefore);
  return failed_ ? FAILED : PASSED;
}

// Frame by frame until the script has run or failed. The commands take their turns after each
// frame, also after those of a prompt that holds the game still.
void Run::Play(Host& host) {
  Overlay::Get().onModalFrame = [this] {
    modal_ = true;
    AfterFrame();
    modal_ = false;
  };
  AfterFrame();
  while (!failed_ && next_ < script_.size()) {
    const bool running =
        captureWanted_ ? (captured_ = host.StepAndCapture(), host.IsRunning()) : host.Step();
    captureWanted_ = false;
    if (!running) return Fail("the game has ended");
    AfterFrame();
  }
}

// After every frame, also those of a prompt that holds the game still.
void Run::AfterFrame() {
  frames_++;
  const int64_t draws = machine_->gpu().ScreenDraws();
  watcher_->EndFrame(draws != screenDraws_);
  screenDraws_ = draws;
  if (failed_) return;

  for (const std::string& error : TakeErrors()) Fail("logged: " + error);
  for (const std::string& finding : watcher_->TakeFindings()) {
    if (options_.strict) Fail(finding);
  }
  PostDue();
  if (rounds_ && !rounds_->seen) rounds_->seen = FindShown(script_[rounds_->at].Text()) != nullptr;
  while (!failed_ && next_ < script_.size()) {
    if (!Advance(script_[next_])) return;
    next_++;
    elapsed_ = -1;
    clicked_ = false;
  }
  // A prompt would hold the game until answered, and the script has no more to say.
  if (modal_ || failed_) {
    if (const Ref<Prompt> prompt = Overlay::Get().Top()) prompt->Cancel();
  }
}

// True once the command is done; it is called once a frame until then.
bool Run::Advance(const Command& command) {
  const int elapsed = ++elapsed_;
  const std::string& name = command.name;
  if (name == "wait") return elapsed >= command.numbers[0];
  if (name == "monkey") {
    if (elapsed >= command.numbers[0]) return true;
    Monkey();
    return false;
  }
  if (name == "read") {
    // After its frames it goes on until no window is left, for ten minutes at most: reading through
    // a booking and its match takes more than one.
    if (elapsed == command.numbers[0])
      lookUntil_ = machine_->clock().MonotonicMicros() + READ_MICROS;
    const bool windowLeft = Read();
    if (elapsed < command.numbers[0]) return false;
    if (!windowLeft) return InputSettled();
    // Checked whatever the presses: a window that no press closes is pressed again every time
    // the input settles.
    if (machine_->clock().MonotonicMicros() > lookUntil_) {
      Fail(fmt::format("a window was still open {} seconds after the reading",
                       READ_MICROS / 1'000'000));
    }
    return false;
  }
  if (name == "repeat") {
    rounds_ = Rounds{next_, 1, false};
    return true;
  }
  if (name == "end") return EndRound(command);
  if (name == "autoplay") return PlayOn(command);
  if (name == "home") return GoHome();
  if (name == "until") return Look(command, false);
  if (name == "click") return Look(command, true);
  if (name == "shot") return Shoot(command);
  if (elapsed > 0) return InputSettled();

  if (name == "key") {
    Press(KeyFor(command.Text()));
  } else if (name == "tap") {
    Tap(FromLogical(command.numbers[0], command.numbers[1]));
  } else if (name == "drag") {
    Drag(FromLogical(command.numbers[0], command.numbers[1]),
         FromLogical(command.numbers[2], command.numbers[3]));
  } else if (name == "type") {
    const Ref<Prompt> prompt = Overlay::Get().Top();
    if (prompt && prompt->HasField()) {
      prompt->AnswerWithText(command.Text());
    } else {
      plugin_->textAnswers.push_back(command.Text());
    }
  } else if (name == "texts") {
    PrintTexts();
  } else if (name == "state") {
    PrintState();
  }
  return scheduled_.empty();
}

bool Run::EndRound(const Command& end) {
  const Command& repeat = script_[end.partner];
  if (rounds_->seen) {
    rounds_.reset();
    return true;
  }
  if (rounds_->begun >= repeat.numbers[0]) {
    Fail(fmt::format("'{}' was not drawn in {} rounds", repeat.Text(), repeat.numbers[0]));
    return false;
  }
  rounds_->begun++;
  // The caller steps on past the repeat itself.
  next_ = end.partner;
  return true;
}

// `until` and `click`: waits for the text, and a click then taps its middle.
bool Run::Look(const Command& command, bool click) {
  const int64_t now = machine_->clock().MonotonicMicros();
  if (elapsed_ == 0) lookUntil_ = now + LOOK_MICROS;
  if (clicked_) return InputSettled();

  const String wanted = command.Text();
  if (const ShownText* shown = FindShown(wanted)) {
    if (!click) return true;
    Tap(FromScreen((shown->area.left + shown->area.right) / 2,
                   (shown->area.top + shown->area.bottom) / 2));
    clicked_ = true;
    return false;
  }
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    const Prompt::Content& content = prompt->GetContent();
    if (!click && ((content.title && content.title.Contains(wanted)) ||
                   (content.message && content.message.Contains(wanted)))) {
      return true;
    }
    for (const Prompt::Button& button : content.buttons) {
      if (!button.label || !button.label.Contains(wanted)) continue;
      if (click) prompt->Answer(button.result);
      return true;
    }
  }
  // A talk may step in during the player's errand, as the game teaches its screens: the player
  // reads it through and goes on looking.
  if (lookingForPlayer_ && !click && InputSettled() && TalkOnTop()) {
    Press(KeyFor("select"));
    lookUntil_ = now + LOOK_MICROS;
    return false;
  }
  if (now > lookUntil_) {
    if (lookingForPlayer_) {
      playerGaveUp_ = true;
      return true;
    }
    Fail(fmt::format("'{}' was not drawn within {} seconds", command.Text(),
                     LOOK_MICROS / 1'000'000));
  }
  return false;
}

bool Run::Shoot(const Command& command) {
  platform::Gpu& gpu = machine_->gpu();
  if (elapsed_ == 0) {
    // Inside a prompt the host cannot be asked for a picture, so the next frame is rasterised.
    if (modal_) {
      gpu.SetRasterising(true);
    } else {
      captureWanted_ = true;
    }
    return false;
  }
  if (!captured_) {
    captured_ = gpu.CaptureScreen();
    gpu.SetRasterising(false);
  }
  const std::vector<uint8_t> png = platform::EncodePng(*captured_);
  captured_.reset();
  std::ofstream file(command.Text(), std::ios::binary);
  if (!file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png)).flush()) {
    Fail(command.Text() + " cannot be written");
  }
  return true;
}

void Run::Schedule(int64_t afterMicros, std::function<void(platform::Input&)> post) {
  const int64_t at = machine_->clock().MonotonicMicros() + afterMicros;
  scheduled_.emplace_back(at, std::move(post));
  settledAt_ = std::max(settledAt_, at + HOLD_MICROS);
  PostDue();
}

void Run::PostDue() {
  const int64_t now = machine_->clock().MonotonicMicros();
  while (!scheduled_.empty() && scheduled_.front().first <= now) {
    scheduled_.front().second(machine_->input());
    scheduled_.erase(scheduled_.begin());
  }
}

bool Run::InputSettled() const {
  return scheduled_.empty() && machine_->clock().MonotonicMicros() >= settledAt_;
}

void Run::Press(KeyCode key) {
  Schedule(0, [key](platform::Input& input) { input.PostKey(key, true); });
  Schedule(HOLD_MICROS, [key](platform::Input& input) { input.PostKey(key, false); });
}

void Run::Tap(Point at) {
  Schedule(0, [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Began, at.x, at.y); });
  Schedule(HOLD_MICROS,
           [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Ended, at.x, at.y); });
}

void Run::Drag(Point from, Point to) {
  Schedule(
      0, [from](platform::Input& input) { input.PostTouch(0, TouchPhase::Began, from.x, from.y); });
  for (int step = 1; step <= DRAG_STEPS; step++) {
    const float t = static_cast<float>(step) / DRAG_STEPS;
    const Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    Schedule(HOLD_MICROS * step / DRAG_STEPS,
             [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Moved, at.x, at.y); });
  }
  Schedule(HOLD_MICROS * 2,
           [to](platform::Input& input) { input.PostTouch(0, TouchPhase::Ended, to.x, to.y); });
}

// Taps and keys at random, from the seed. It leaves out the back key, which at the top of the game
// asks to quit, and declines every question, that one included.
void Run::Monkey() {
  if (!InputSettled()) return;
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) return prompt->Cancel();
  const int roll = static_cast<int>(random_() % 100);
  if (roll < MONKEY_TAPS) {
    const int x = static_cast<int>(random_() % 10'000);
    const int y = static_cast<int>(random_() % 10'000);
    Tap({static_cast<float>(x) * machine_->window().Width() / 10'000,
         static_cast<float>(y) * machine_->window().Height() / 10'000});
  } else if (roll < MONKEY_TAPS + MONKEY_KEYS) {
    static const std::vector<std::string> keys{"select", "up",    "down", "left",
                                               "right",  "soft1", "soft2"};
    Press(KeyFor(keys[random_() % keys.size()]));
  }
}

int MonthOf(const PlayState& play) { return play.year * 12 + play.month; }
int WeekOf(const PlayState& play) { return MonthOf(play) * 4 + play.week; }

// Plays for the given number of game months through the player's taps and keys, then prints a
// line of what it reached. It fails when the game's date stands still.
bool Run::PlayOn(const Command& command) {
  const std::optional<PlayState> play = options_.play ? options_.play() : std::nullopt;
  const int64_t now = machine_->clock().MonotonicMicros();
  if (elapsed_ == 0) {
    if (options_.language != "en") {
      Fail("autoplay reads the English screens: run it with --lang en");
      return true;
    }
    if (!play) {
      Fail("autoplay starts from a game in play");
      return true;
    }
    player_.emplace(static_cast<uint32_t>(options_.seed));
    playerSteps_.clear();
    playerNext_ = 0;
    endMonth_ = MonthOf(*play) + command.numbers[0];
    lastWeek_ = -1;
    lowestMoney_ = play->money;
    firstWinMonth_ = -1;
  }
  if (play) {
    if (WeekOf(*play) != lastWeek_) {
      lastWeek_ = WeekOf(*play);
      lastDateChange_ = now;
    }
    lowestMoney_ = std::min(lowestMoney_, play->money);
    if (play->wins > 0 && firstWinMonth_ < 0) firstWinMonth_ = MonthOf(*play);
    if (MonthOf(*play) >= endMonth_) {
      PrintAutoplay(*play);
      return true;
    }
  }
  if (now - lastDateChange_ > STUCK_MICROS) {
    const Sight sight = See();
    Fail(fmt::format("the game's date stood still for {} minutes, on {} showing {}",
                     STUCK_MICROS / 60'000'000, fmt::join(sight.forms, " "),
                     fmt::join(sight.texts, " | ")));
    return true;
  }
  if (playerNext_ < playerSteps_.size()) return AutoplayStep();
  if (!InputSettled()) return false;
  const Sight sight = See();
  if (sight.question) {
    // The player's own steps answer the questions it asks for; any other is declined.
    Overlay::Get().Top()->Cancel();
    return false;
  }
  playerSteps_ = player_->Next(sight);
  playerNext_ = 0;
  if (std::getenv("QUILMAR_AUTOPLAY_TRACE")) {
    std::vector<std::string> steps;
    for (const Command& step : playerSteps_) {
      steps.push_back(step.name + (step.words.empty() ? "" : " " + step.words[0]));
    }
    const std::string seen =
        sight.play ? fmt::format("y{} m{} w{} lv{} v{} t{} hp{}/{} fit{} ", sight.play->year,
                                 sight.play->month, sight.play->week, sight.play->rivalLevel,
                                 sight.play->voltage, sight.play->elapsed, sight.play->ownHp,
                                 sight.play->targetHp, sight.play->fitness)
                   : "";
    err_ << fmt::format("{}{} [{}] -> {}", seen, fmt::join(sight.forms, " "),
                        fmt::join(sight.texts, "|"), fmt::join(steps, ", "))
         << std::endl;
  }
  return false;
}

bool Run::AutoplayStep() {
  std::swap(elapsed_, playerProgress_.elapsed);
  std::swap(lookUntil_, playerProgress_.lookUntil);
  std::swap(clicked_, playerProgress_.clicked);
  lookingForPlayer_ = true;
  const bool done = Advance(playerSteps_[playerNext_]);
  lookingForPlayer_ = false;
  std::swap(elapsed_, playerProgress_.elapsed);
  std::swap(lookUntil_, playerProgress_.lookUntil);
  std::swap(clicked_, playerProgress_.clicked);
  if (!done) return false;
  playerProgress_ = {};
  playerNext_++;
  if (playerGaveUp_) {
    if (std::getenv("QUILMAR_AUTOPLAY_TRACE")) {
      const Command& step = playerSteps_[playerNext_ - 1];
      err_ << "gave up at " << step.name << (step.words.empty() ? "" : " " + step.Text())
           << std::endl;
    }
    playerGaveUp_ = false;
    playerSteps_.clear();
    playerNext_ = 0;
    player_->GaveUp();
  }
  return false;
}

bool Run::GoHome() {
  const int64_t now = machine_->clock().MonotonicMicros();
  if (elapsed_ == 0) {
    lookUntil_ = now + LOOK_MICROS;
    homePresses_ = 0;
  }
  if (!InputSettled()) return false;
  if (Autoplay::TownIdle(See())) return true;
  if (now > lookUntil_) {
    playerGaveUp_ = true;
    return true;
  }
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    prompt->Cancel();
  } else {
    // A talk does not close by the back key: every third press is select.
    Press(KeyFor(++homePresses_ % 3 == 0 ? "select" : "soft2"));
  }
  return false;
}

bool Run::TalkOnTop() const {
  const Sight sight = See();
  return !sight.forms.empty() && sight.forms.back().rfind("SubForm:0,", 0) == 0;
}

Sight Run::See() const {
  Sight sight;
  if (const Ptr<IApplication> root = host_->Root()) {
    if (const auto manager = root->GetFormManager()) {
      for (const auto& form : manager->GetForms()) {
        if (form) sight.forms.push_back(form->ToString().Utf8());
      }
    }
  }
  for (const ShownText& shown : watcher_->Shown()) sight.texts.push_back(shown.text.Utf8());
  if (options_.play) sight.play = options_.play();
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    sight.question = true;
    for (const Prompt::Button& button : prompt->GetContent().buttons) {
      if (button.label) sight.answers.push_back(button.label.Utf8());
    }
  }
  return sight;
}

void Run::PrintAutoplay(const PlayState& play) {
  const Errands& done = player_->Done();
  const Milestones& reached = player_->Reached();
  // The first four years, or as many whole quarters as were played.
  const int quarters = std::min(16, (MonthOf(play) - reached.startMonth) / 3);
  out_ << fmt::format(
              R"({{"autoplay":{{"date":{{"year":{},"month":{}}},"money":{},"lowestMoney":{},)"
              R"("rank":{},"popularity":{},"wrestlers":{},"matches":{},"wins":{},)"
              R"("firstWinMonth":{},"facilities":{},)"
              R"("rivalsFound":{},"tournamentsWon":{},"topRankMonth":{},"lastRivalMonth":{},)"
              R"("clearMonth":{},"quietQuarters":[{}],)"
              R"("errands":{{"booked":{},"built":{},"bought":{},"given":{},"developed":{},)"
              R"("events":{},"rankUps":{},"trained":{},"scouted":{},"abandoned":{}}}}}}})",
              play.year, play.month, play.money, lowestMoney_, play.rank, play.popularity,
              play.wrestlers, play.matches, play.wins, firstWinMonth_, play.facilities,
              play.rivalsFound, play.tournamentsWon, reached.topRank, reached.lastRival,
              reached.cleared, fmt::join(player_->QuietQuarters(quarters), ","), done.booked,
              done.built, done.bought, done.given, done.developed, done.events, done.rankUps,
              done.trained, done.scouted, done.abandoned)
       << std::endl;
}

// Presses select while a window stands over the screen at the bottom of the stack, and declines
// every question; the screen itself is left alone.
bool Run::Read() {
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    if (InputSettled()) prompt->Cancel();
    return true;
  }
  const Ptr<IApplication> root = host_->Root();
  const auto manager = root ? root->GetFormManager() : nullptr;
  if (!manager) return false;
  const Array<Ref<pivra::morla::form::FormBase>> forms = manager->GetForms();
  if (forms.Length() < 2 || forms[forms.Length() - 1] == forms[0]) return false;
  if (!InputSettled()) return true;
  // A window that select does not close, such as a list, gets the right soft key, its back key,
  // every other press from its third on.
  const int pressed = readPresses_.Of(forms[forms.Length() - 1].Shared())++;
  Press(KeyFor(pressed >= 3 && pressed % 2 == 1 ? "soft2" : "select"));
  return true;
}

void Run::PrintTexts() {
  std::vector<String> printed;
  const auto print = [&](const String& text) {
    if (!text || text.IsEmpty() || std::ranges::count(printed, text)) return;
    printed.push_back(text);
    out_ << text.Utf8() << '\n';
  };
  for (const ShownText& shown : watcher_->Shown()) print(shown.text);
  if (const Ref<Prompt> prompt = Overlay::Get().Top()) {
    print(prompt->GetContent().title);
    print(prompt->GetContent().message);
    for (const Prompt::Button& button : prompt->GetContent().buttons) print(button.label);
  }
  out_.flush();
}

void Run::PrintState() {
  std::vector<std::string> forms;
  if (const Ptr<IApplication> root = host_->Root()) {
    if (const auto manager = root->GetFormManager()) {
      for (const auto& form : manager->GetForms()) {
        if (form) forms.push_back(Json(form->ToString().Utf8()));
      }
    }
  }
  std::string prompt = "null";
  if (const Ref<Prompt> top = Overlay::Get().Top()) {
    const String& title = top->GetContent().title;
    prompt = Json(title ? title.Utf8() : "");
  }
  std::string play;
  if (options_.play) {
    if (const std::optional<PlayState> state = options_.play()) {
      play = fmt::format(
          R"(,"date":{{"year":{},"month":{},"week":{}}},"money":{},"rank":{},"matches":{},"wins":{})",
          state->year, state->month, state->week, state->money, state->rank, state->matches,
          state->wins);
    }
  }
  out_ << fmt::format(R"({{"frame":{},"millis":{},"forms":[{}],"prompt":{}{}}})", frames_,
                      machine_->clock().MonotonicMicros() / 1000, fmt::join(forms, ","), prompt,
                      play)
       << std::endl;
}

// The root draws its logical screen scaled evenly into the window, and centred.
Run::Point Run::FromLogical(int x, int y) const {
  const float width = static_cast<float>(machine_->window().Width());
  const float height = static_cast<float>(machine_->window().Height());
  float logicalWidth = width, logicalHeight = height;
  if (const Ptr<IApplication> root = host_->Root()) {
    const auto viewport = root->GetViewport();
    if (viewport[0] > 0 && viewport[1] > 0) {
      logicalWidth = static_cast<float>(viewport[0]);
      logicalHeight = static_cast<float>(viewport[1]);
    }
  }
  const float scale = std::min(width / logicalWidth, height / logicalHeight);
  return FromScreen((width - logicalWidth * scale) / 2 + (static_cast<float>(x) + 0.5f) * scale,
                    (height - logicalHeight * scale) / 2 + (static_cast<float>(y) + 0.5f) * scale);
}

Run::Point Run::FromScreen(float x, float y) const {
  return {x, static_cast<float>(machine_->window().Height()) - y};
}

// The text that equals the wanted one, else the first that holds it.
const ShownText* Run::FindShown(const String& text) const {
  const std::vector<ShownText>& shown = watcher_->Shown();
  for (const ShownText& candidate : shown) {
    if (candidate.text == text) return &candidate;
  }
  for (const ShownText& candidate : shown) {
    if (candidate.text.Contains(text)) return &candidate;
  }
  return nullptr;
}

std::vector<std::string> Run::TakeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

void Run::Fail(const std::string& problem) {
  const Command* command = Current();
  err_ << (command ? command->Where() + ": " : "") << problem << std::endl;
  failed_ = true;
}

}  // namespace

// The names by which the application manager finds a game's main type.
RootFactory FindGameRoot() {
  const Assembly& assembly = Assembly::Root();
  for (const String& name : {String("main.Main"), assembly.Name.ToLower() + ".main.Main"}) {
    if (const auto found = assembly.RootTypes.find(name); found != assembly.RootTypes.end()) {
      return found->second;
    }
  }
  return nullptr;
}

Status Drive(const std::vector<Command>& script, const Options& options, const RootFactory& root,
             std::ostream& out, std::ostream& err) {
  if (!root) {
    err << "There is no game to drive: nothing is registered as main.Main." << std::endl;
    return NO_GAME;
  }
  return Run(script, options, out, err).Go(root);
}

}  // namespace drive
