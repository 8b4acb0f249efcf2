// The runner of a script: it boots the game on a headless machine, takes the commands in turn after
// every frame, and gives their taps and keys to the game on the virtual clock.
#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/manager/Assembly.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "platform/Clock.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/Machine.h"
#include "platform/Window.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/headless/HeadlessWindow.h"
#include "tools/drive/Run.h"
#include "tools/serve/Server.h"

namespace drive {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::ui::Assembly;
using pivra::morla::util::Log;
using platform::TouchPhase;

// How long `read` goes on after its frames while a window is open.
constexpr int64_t READ_MICROS = 600'000'000;
// A finger or key stays down this long, and the game has as long again to answer: long enough for
// a game that updates less often than the host draws.
constexpr int64_t HOLD_MICROS = 120'000;
// Longer than the long presses of the game, the longest of which is five seconds.
constexpr int64_t LONG_HOLD_MICROS = 5'500'000;
constexpr int DRAG_STEPS = 6;
// Real milliseconds that each frame gives a request in flight: a minute of the game's clock, the
// time-out of a request, then lasts at least six seconds.
constexpr int HTTP_PATIENCE_MS = 5;

KeyCode Digit(int digit) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit); }

}  // namespace

// The keyboard keys that the framework reads as these keypad keys. Shift gives the soft keys
// when a controller or the meta keys are on, as the framework's key table has it.
KeyCode KeyFor(const std::string& name) {
  const bool shiftIsSoft = pivra::morla::ui::Canvas::ShiftIsSoftKey();
  if (name == "select") return KeyCode::Return;
  if (name == "up") return KeyCode::UpArrow;
  if (name == "down") return KeyCode::DownArrow;
  if (name == "left") return KeyCode::LeftArrow;
  if (name == "right") return KeyCode::RightArrow;
  if (name == "soft1") return shiftIsSoft ? KeyCode::LeftShift : KeyCode::Z;
  if (name == "soft2") return shiftIsSoft ? KeyCode::RightShift : KeyCode::X;
  if (name == "back") return KeyCode::Backspace;
  // The desktop's own back key, which with nothing left to close asks whether to quit.
  if (name == "escape") return KeyCode::Escape;
  // The zoom keys, which pinch the screen while they are held.
  if (name == "plus") return KeyCode::Plus;
  if (name == "minus") return KeyCode::Minus;
  // The controller's L button, whose long press on the title opens the support form.
  if (name == "l") return KeyCode::JoystickButton4;
  return Digit(name.at(0) - '0');
}

Status Run::Go(const RootFactory& root) {
  // A data folder that is given is held as the game holds its own: while a game runs on it, a
  // play there would write beside it, and that game's title would still show the slots as it
  // read them and save over what the play wrote.
  std::unique_ptr<platform::FolderLock> folderLock;
  if (!options_.dataFolder.empty()) {
    try {
      std::filesystem::create_directories(options_.dataFolder);
      folderLock = std::make_unique<platform::FolderLock>(options_.dataFolder);
    } catch (const std::exception& error) {
      err_ << error.what() << std::endl;
      return FAILED;
    }
  }
  const auto configBefore = Config::Snapshot();
  // As the game ships: a device build without editor, debug switches or printing.
  Config::MORLA_EDITOR = false;
  Config::DEBUG = false;
  Config::PRINT = false;
  const auto observerBefore = Log::SetErrorObserver([this](const String& text) {
    const std::lock_guard lock(errorsMutex_);
    errors_.push_back(text.Utf8());
  });
  values_ = options_.values;
  // A kept game's files, copied into a fresh folder, so that the kept ones stay as they are.
  std::string dataFolder = options_.dataFolder;
  std::string copiedData;
  if (!options_.dataFrom.empty()) {
    std::error_code failed;
    if (dataFolder.empty()) {
      copiedData = (std::filesystem::temp_directory_path() / "quilmar-drive-data-XXXXXX").string();
      if (!mkdtemp(copiedData.data())) copiedData.clear();
      dataFolder = copiedData;
    }
    std::filesystem::copy(options_.dataFrom, dataFolder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing,
                          failed);
    if (failed || dataFolder.empty()) {
      err_ << options_.dataFrom << " cannot be copied: " << failed.message() << std::endl;
      Log::SetErrorObserver(observerBefore);
      Config::Restore(configBefore);
      return FAILED;
    }
  }
  {
    const std::unique_ptr<serve::Server> service = StartService();
    serviceUrl_ = service ? service->Url() : options_.serviceUrl;
    platform::HeadlessMachine machine({
        .width = options_.width,
        .height = options_.height,
        .graphics = platform::HeadlessOptions::Graphics::OnDemand,
        .realHttp = !serviceUrl_.empty(),
        // The service answers in real time, on threads that a busy computer may keep waiting.
        .httpPatienceMs = serviceUrl_.empty() ? 0 : HTTP_PATIENCE_MS,
        .seed = options_.seed,
        .language = options_.language,
        .country = options_.language == "ja" ? "JP" : "US",
        .dataFolder = dataFolder,
        .packageFolder = options_.packageFolder,
        .settings = serviceUrl_.empty() ? std::string() : ServiceSettings(serviceUrl_),
    });
    machine_ = &machine;
    service_ = service.get();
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
    service_ = nullptr;
  }
  WriteValues();
  std::error_code ignored;
  for (const auto& [name, folder] : games_) std::filesystem::remove_all(folder, ignored);
  if (!copiedData.empty()) std::filesystem::remove_all(copiedData, ignored);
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
  platform::Gpu& gpu = machine_->gpu();
  while (!failed_ && next_ < script_.size()) {
    // The host's quit question shows the screen's last picture behind it only when that picture
    // was rasterised, as a window's always is: so are the frames around a press of escape.
    const bool rasterise = !captureWanted_ && NearQuitQuestion();
    if (rasterise) gpu.SetRasterising(true);
    const bool running =
        captureWanted_ ? (captured_ = host.StepAndCapture(), host.IsRunning()) : host.Step();
    if (rasterise) gpu.SetRasterising(false);
    captureWanted_ = false;
    if (!running) {
      // The script's last command may end the game, as a player's quit does.
      if (next_ + 1 == script_.size() && elapsed_ >= 0) return;
      return Fail("the game has ended");
    }
    AfterFrame();
  }
}

bool Run::NearQuitQuestion() const {
  const auto escape = [&](size_t i) {
    return i < script_.size() && script_[i].name == "key" && !script_[i].words.empty() &&
           script_[i].Text() == "escape";
  };
  // Commands that wait for a text end in any frame once it is drawn.
  const auto looks = [&](size_t i) {
    const std::string& name = script_[i].name;
    return name == "until" || name == "click" || name == "remember";
  };
  // The press itself and the frames until the next command is done with the question.
  if (escape(next_) || (next_ > 0 && escape(next_ - 1))) return true;
  if (next_ >= script_.size()) return false;
  // The frame after which the commands before the press may end, and so the press come.
  const Command& now = script_[next_];
  const bool mayEnd = looks(next_) || ((now.name == "wait" || now.name == "read") &&
                                       elapsed_ + 1 >= now.numbers.at(0));
  return mayEnd && (escape(next_ + 1) ||
                    (next_ + 1 < script_.size() && looks(next_ + 1) && escape(next_ + 2)));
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
  if (rounds_ && !rounds_->seen) rounds_->seen = AnyShown(script_[rounds_->at].Text());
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
bool Run::Advance(const Command& unresolved) {
  const Command command = Resolve(unresolved);
  if (failed_) return false;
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
  if (name == "served") return Served(command);
  if (name == "remember") return Remember(command);
  if (name == "keep") return Keep(command);
  if (name == "same") return Same(command);
  if (name == "game") return OtherGame(command);
  if (name == "fault") return Fault(command);
  if (name == "news") return News(command);
  if (name == "absent") return Absent(command);
  if (elapsed > 0) return InputSettled();

  if (name == "key") {
    Press(KeyFor(command.Text()));
  } else if (name == "hold") {
    const KeyCode key = KeyFor(command.Text());
    Schedule(
        0, [key](platform::Input& input) { input.PostKey(key, true); }, true);
    Schedule(LONG_HOLD_MICROS, [key](platform::Input& input) { input.PostKey(key, false); });
  } else if (name == "resize") {
    // As a player drags the window's edge: the next frame sees the new size.
    machine_->headlessWindow().Resize(command.numbers[0], command.numbers[1]);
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

bool Run::AnyShown(const std::string& texts) const {
  // A round may end on one of several texts, written "A | B", where the seed decides which shows.
  static constexpr std::string_view BAR = " | ";
  size_t from = 0;
  while (true) {
    const size_t bar = texts.find(BAR, from);
    if (FindShown(String(texts.substr(from, bar - from)))) return true;
    if (bar == std::string::npos) return false;
    from = bar + BAR.size();
  }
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

void Run::Schedule(int64_t afterMicros, std::function<void(platform::Input&)> post, bool aimed) {
  // As a player would, the driver lets a window that the game opened by itself show before it
  // presses anything; a press begun meanwhile would count for nothing. A click or a key aimed at
  // the window waits out its first moments as well, for a talk keeps its first page till then.
  const Ptr<pivra::morla::ui::Canvas> canvas = pivra::morla::ui::Canvas::GetInstance();
  if (scheduled_.empty()) {
    const int64_t outside = canvas && aimed ? canvas->PressesOutsideHeldOffFor() : 0;
    heldOffMicros_ = canvas ? std::max(canvas->PressesHeldOffFor(), outside) * 1000 : 0;
  }
  const int64_t at = machine_->clock().MonotonicMicros() + afterMicros + heldOffMicros_;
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
  Schedule(
      0, [key](platform::Input& input) { input.PostKey(key, true); }, true);
  Schedule(HOLD_MICROS, [key](platform::Input& input) { input.PostKey(key, false); });
}

void Run::Tap(Point at) {
  Schedule(
      0, [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Began, at.x, at.y); }, true);
  Schedule(HOLD_MICROS,
           [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Ended, at.x, at.y); });
}

void Run::Drag(Point from, Point to) {
  Schedule(
      0, [from](platform::Input& input) { input.PostTouch(0, TouchPhase::Began, from.x, from.y); },
      true);
  for (int step = 1; step <= DRAG_STEPS; step++) {
    const float t = static_cast<float>(step) / DRAG_STEPS;
    const Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    Schedule(HOLD_MICROS * step / DRAG_STEPS,
             [at](platform::Input& input) { input.PostTouch(0, TouchPhase::Moved, at.x, at.y); });
  }
  Schedule(HOLD_MICROS * 2,
           [to](platform::Input& input) { input.PostTouch(0, TouchPhase::Ended, to.x, to.y); });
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

std::vector<std::string> Run::TakeErrors() {
  const std::lock_guard lock(errorsMutex_);
  return std::exchange(errors_, {});
}

void Run::Fail(const std::string& problem) {
  const Command* command = Current();
  err_ << (command ? command->Where() + ": " : "") << problem << std::endl;
  failed_ = true;
}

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
