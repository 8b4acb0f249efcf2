/*
 * Runs the framework's form stack, input, dialogs, saving and capture inside a host and checks
 * them frame by frame. The fixture's Start makes a Host whose Root sets up one View and one form
 * manager and pushes the test's first form; after that the test drives each frame by
 * host_->Step(). LogForm writes its steps to one log and View its touch events to another, and
 * Frames and Touches return what was logged during the frames they run. Dialogs, text entry and
 * toasts go through the scripted plugin, which holds the answers and records what was shown.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/builtin/DialogForm.h"
#include "framework/app/builtin/LanguageSelectForm.h"
#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/panel/MainPanel.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/app/surface/TouchComponent.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/app/surface/TouchOption.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/save/SaveRecorder.h"
#include "framework/storage/save/SaveRecorderBase.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::form::FormBase;
using pivra::morla::form::FormManagerBase;
using pivra::morla::surface::SurfaceBase;
using pivra::morla::surface::SurfaceManagerBase;
using pivra::morla::surface::TouchEvent;
using pivra::morla::surface::TouchOption;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using Log = std::vector<std::string>;

// What a form does in each step, written to the test's log.
class LogForm : public FormBase {
 public:
  // A touch region as Draw registers it. A flag of 0 means that it gets no TouchOption.
  struct Region {
    int id, x, y, width, height, flag;
  };

  LogForm(std::string name, Log& log) : FormBase(1), name_(std::move(name)), log_(log) {}
  String GetTypeName() const override { return name_.c_str(); }

  bool Init() override { return Note("init"); }
  bool Update() override {
    Note("update");
    if (onUpdate) onUpdate();
    return true;
  }
  void Draw(Graphics& /*g*/) override {
    Note("draw");
    if (onDraw) onDraw();
    // The flag is cleared as it is read, so exactly one frame fails. The throw comes before the
    // loop below, so that frame registers no regions.
    if (std::exchange(throwInDraw, false)) throw InvalidOperationException("a bad frame");
    const auto surface = SurfaceManagerBase::currentSurface_;
    if (!surface) return;
    for (const Region& r : regions) {
      surface->AddTouchComponent(r.id, r.x, r.y, r.width, r.height, 0,
                                 r.flag ? TouchOption::Create(r.flag) : nullptr);
    }
  }
  // The comma logs the step first and then answers with `finishes`. A test sets that to false to
  // make the form refuse to go.
  bool Finish() override { return Note("finish"), finishes; }
  bool ProcessEvent(const pivra::morla::ui::AppEvent& evt) override {
    // Logged like a step, so that a test can compare its place with that of "finish".
    if (evt.Type == pivra::morla::ui::AppEventType::Exit) Note("exit");
    return false;
  }

  std::function<void()> onUpdate;
  std::function<void()> onDraw;

  std::vector<Region> regions;
  bool finishes = true;
  bool throwInDraw = false;

 private:
  // The result is true so that Init can log and succeed in one expression.
  bool Note(const char* step) {
    log_.push_back(name_ + ":" + step);
    return true;
  }
  std::string name_;
  // Only a reference: the log has to outlive the form.
  Log& log_;
};

// The game's one view: it draws the form stack, and hands each touch event to the log.
class View : public SurfaceBase {
 public:
  explicit View(Log& touches) : touches_(touches) {}
  String GetTypeName() const override { return "View"; }
  void OnTouchEvent(TouchEvent& e) override {
    if (e.type == TouchEvent::TYPE_ON) return;  // every cycle while held: not of interest here
    touches_.push_back(std::to_string(e.component->id) + ":" + Name(e.type));
  }
  void Draw(Graphics& g) override { FormManagerBase::GetInstance()->Draw(g); }
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
  int GetMouseWheelMode() override { return wheelMode; }

  // Static, and so shared by every test in the program: a test that changes it has to set it back.
  static inline int wheelMode = 0;  // 0: as the screen decides, 1: scroll, 2: zoom

 private:
  static std::string Name(int type) {
    // Indexed by the event's type number, so the order must match the TYPE_ constants: type 5
    // gives "click", type 11 "pinch0". A number outside the table is logged as digits.
    static const char* const names[] = {"down",   "up",     "enter", "leave", "move",
                                        "click",  "lost",   "drag",  "grid",  "cell",
                                        "cancel", "pinch0", "pinch", "on"};
    return type >= 0 && type < 14 ? names[type] : std::to_string(type);
  }
  Log& touches_;
};

class Views : public SurfaceManagerBase {
 public:
  explicit Views(Log& touches) { surfaceList_.Add(MakeRef<View>(touches)); }
  void AdjustSurfaceLayout() override {}
  // As a game's does: the base shows the touch regions, for developers.
  void DrawComponents(Graphics& /*g*/) override {}
};

class Forms : public FormManagerBase {};

// The application that the host runs. OnCreate installs the surface manager and makes the form
// manager, and the steps after it pass straight on to that manager. The first form is made and
// pushed only in OnStart, since forms_ is empty until OnCreate has run.
class Root : public IApplication {
 public:
  Root(Log& touches, std::function<Ref<FormBase>()> first)
      : touches_(touches), first_(std::move(first)) {}
  void OnCreate() override {
    Canvas::GetInstance()->SetSurfaceManager(MakeRef<Views>(touches_));
    forms_ = MakeRef<Forms>();
  }
  void OnStart() override { forms_->Push(first_()); }
  void OnUpdate() override { forms_->Execute(); }
  void OnDraw() override { forms_->OnDraw(); }
  void OnDestroy() override { forms_->RemoveAllForms(); }
  Ref<Forms> forms_;

 private:
  Log& touches_;
  std::function<Ref<FormBase>()> first_;
};

// Gives the same path at every call. The fixture relies on that when it compares its package
// folder with this one to set withLibrary_.
std::string EmptyPackageFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "quilmar-no-packs";
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Only the framework's own pack, from the packed content beside the test program.
std::string LibraryOnlyPackageFolder() {
  namespace fs = std::filesystem;
  // /proc/self/exe is Linux's link to the running program. For a program at /out/bin/tests the two
  // parents lead to /out, and the pack is looked for in /out/share/quilmar/Data/pivralib.
  const fs::path library = fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                           "share/quilmar/Data/pivralib";
  // Of this process alone: another build's copy may point at a pack that is gone.
  const fs::path folder =
      fs::temp_directory_path() / ("quilmar-library-only-" + std::to_string(getpid()));
  fs::create_directories(folder / "Data");
  std::error_code ignored;
  // A link left by an earlier call has to go first, because create_symlink throws when the name is
  // taken. If the removal fails, the error is dropped here and the next line throws instead.
  fs::remove(folder / "Data/pivralib", ignored);
  fs::create_symlink(library, folder / "Data/pivralib");
  return folder.string();
}

class FormsTest : public MachineTest {
 protected:
  // `packages` is copied into the machine's options and not moved, since withLibrary_ still
  // compares it after the base class has been built.
  explicit FormsTest(Drawing drawing = Drawing::Counted, int width = 240, int height = 280,
                     std::string packages = EmptyPackageFolder(), std::string settings = "")
      : MachineTest({.width = width,
                     .height = height,
                     .graphics = drawing,
                     .packageFolder = packages,
                     .settings = settings}),
        withLibrary_(packages != EmptyPackageFolder()) {}
  // Ends the host before any member is destroyed, since its forms and view write to `steps` and
  // `touches` by reference.
  ~FormsTest() override { host_.reset(); }

  void Start(Ref<LogForm> first) {
    // The inner function keeps its own reference to `first`, because OnStart may call it after
    // Start has returned. root_ is filled when the host asks for the application, which gives the
    // tests their way to the form manager.
    host_ = std::make_unique<pivra::morla::host::Host>(
        [&] { return root_ = MakeRef<Root>(touches, [first] { return first; }); }, plugin_);
    // With the empty package folder the start is expected to report an error that names the
    // framework's pack.
    if (!withLibrary_) ExpectError("pivralib");
  }
  Ref<LogForm> Form(const std::string& name) { return MakeRef<LogForm>(name, steps); }
  // The log of the frames to come.
  Log Frames(int count) {
    // Drops whatever was logged earlier, so the result covers these frames alone. The exchange at
    // the end hands the log out and leaves an empty one.
    steps.clear();
    for (int i = 0; i < count; i++) host_->Step();
    return std::exchange(steps, {});
  }
  Log Touches(int frames) {
    touches.clear();
    for (int i = 0; i < frames; i++) host_->Step();
    return std::exchange(touches, {});
  }
  platform::Input& Input() { return machine.input(); }
  // In game pixels, y downwards.
  void MoveMouse(float x, float y) { Input().PostMouseMove(x, 280 - y); }
  // A press and release at one place within one frame.
  void Click(float x, float y) {
    MoveMouse(x, y);
    Input().PostMouseButton(0, true);
    Input().PostMouseButton(0, false);
  }

  Log steps, touches;
  const bool withLibrary_;
  Ref<pivra::morla::native::ScriptedPlugin> plugin_ =
      MakeRef<pivra::morla::native::ScriptedPlugin>();
  Ref<Root> root_;
  std::unique_ptr<pivra::morla::host::Host> host_;
};

TEST_F(FormsTest, PushedFormsStartInTheNextStepAndPoppedOnesHandBack) {
  const Ref<LogForm> title = Form("title");
  const Ref<LogForm> menu = Form("menu");
  Start(title);
  EXPECT_EQ(Frames(1), (Log{"title:init", "title:update", "title:draw"}));

  // A push from an update: the new form starts in the same frame and is drawn over the old one.
  title->onUpdate = [&] {
    title->onUpdate = nullptr;
    title->Push(menu);
  };
  // The title had already updated when it pushed, so both forms update in this one frame. From the
  // next frame on only the top form updates, while both are still drawn, the lower one first.
  EXPECT_EQ(Frames(1),
            (Log{"title:update", "menu:init", "menu:update", "title:draw", "menu:draw"}));
  EXPECT_EQ(Frames(1), (Log{"menu:update", "title:draw", "menu:draw"}));

  // A form that pops itself is finished, and the one below goes on in the same frame.
  menu->onUpdate = [&] { menu->Pop(); };
  EXPECT_EQ(Frames(1), (Log{"menu:update", "menu:finish", "title:update", "title:draw"}));
  EXPECT_EQ(root_->forms_->GetFormsNum(), 1);
  EXPECT_EQ(root_->forms_->GetTopForm(), title);
}

TEST_F(FormsTest, PushingAFormThatIsThereMovesItWithoutAnotherInit) {
  const Ref<LogForm> a = Form("a");
  const Ref<LogForm> b = Form("b");
  Start(a);
  Frames(1);
  root_->forms_->Push(b);
  Frames(1);
  root_->forms_->Push(a);
  const Log log = Frames(1);
  // The first init of `a` fell into an earlier call of Frames, whose log is gone, so an entry here
  // would be a second one. The stack was a, b and has to become b, a: `a` moves to the top and `b`
  // sinks to index 0.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:init"), 0);
  EXPECT_EQ(root_->forms_->GetTopForm(), a);
  EXPECT_EQ(root_->forms_->GetForm(0), b);
}

TEST_F(FormsTest, AFormThatWillNotFinishStaysUndrawn) {
  const Ref<LogForm> a = Form("a");
  const Ref<LogForm> b = Form("b");
  b->finishes = false;
  Start(a);
  root_->forms_->Push(b);
  Frames(1);
  root_->forms_->Pop(b);
  const Log log = Frames(2);
  // The log covers two frames, and in each the form is asked twice whether it will finish, which
  // makes four.
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:finish"), 2 * 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b:draw"), 0);
  EXPECT_EQ(root_->forms_->GetFormsNum(), 2);
  // From here on `b` agrees to finish, so it does not refuse again when the fixture ends the host.
  b->finishes = true;
  TakeErrors();
}

TEST_F(FormsTest, AWorkerCanChangeTheScreen) {
  const Ref<LogForm> title = Form("title");
  const Ref<LogForm> menu = Form("menu");
  Start(title);
  Frames(2);
  // Atomic, because the worker sets it while this thread reads it between steps.
  std::atomic<bool> changed = false;
  java::lang::JThread::StartNew([&] {
    root_->forms_->ChangeCurrentForm(menu);
    changed = true;
  });
  // The worker's call needs frames to go on, so this thread keeps stepping until the call has
  // returned. The limit of 50 turns a change that hangs into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 50 && !changed; i++) host_->Step();
  ASSERT_TRUE(changed) << "the change never came through";
  // Frames drops the older log, so the title's finish and the menu's init both have to fall into
  // the two frames after ChangeCurrentForm has returned.
  const Log log = Frames(2);
  EXPECT_NE(std::find(log.begin(), log.end(), "title:finish"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "menu:init"), log.end());
  EXPECT_EQ(root_->forms_->GetTopForm(), menu);
  EXPECT_EQ(root_->forms_->GetFormsNum(), 1);
}

TEST_F(FormsTest, AFrameThatFailsToDrawLeavesTheNextOnesWhole) {
  const Ref<LogForm> form = Form("form");
  form->regions = {{1, 10, 10, 40, 40, 0}};
  Start(form);
  Frames(2);
  form->throwInDraw = true;
  Frames(1);
  ExpectError("a bad frame");
  // Both frames after the failed one run update and draw again, in the usual order and once each.
  EXPECT_EQ(Frames(2), (Log{"form:update", "form:draw", "form:update", "form:draw"}));
  // The regions of later frames still take touches.
  Click(20, 20);
  EXPECT_EQ(Touches(4), (Log{"1:enter", "1:down", "1:click", "1:up", "1:leave", "1:lost"}));
}

TEST_F(FormsTest, AKeyTapWithinOneFrameCountsOnce) {
  const Ref<LogForm> form = Form("form");
  int selected = 0;
  form->onUpdate = [&] {
    if (Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT)) selected++;
  };
  Start(form);
  Frames(2);
  // All six key events are queued before a frame runs. The ten frames that follow leave room to
  // hand the taps on one after another, and each has to give exactly one pulse.
  for (int tap = 0; tap < 3; tap++) {
    Input().PostKey(platform::KeyCode::Return, true);
    Input().PostKey(platform::KeyCode::Return, false);
  }
  Frames(10);
  EXPECT_EQ(selected, 3);
}

// A held arrow moves once, rests, and then moves at every decision; a second tap soon after the
// first is a double press.
TEST_F(FormsTest, AHeldKeyRepeatsAfterItsIntervalAndTwoTapsMakeADouble) {
  const Ref<LogForm> form = Form("form");
  std::vector<int> repeats;
  int doubles = 0, decision = 0;
  form->onUpdate = [&] {
    const auto canvas = Canvas::GetInstance();
    // Counts the updates, so that a repeat can be noted by the update in which it came.
    decision++;
    if (canvas->CheckKeyRepeat(Canvas::KEY_DOWN, 4)) repeats.push_back(decision);
    if (canvas->CheckKeyDouble(Canvas::KEY_SELECT, 4)) doubles++;
  };
  Start(form);
  Frames(2);
  Input().PostKey(platform::KeyCode::DownArrow, true);
  Frames(1);
  const int pressed = decision;
  Frames(6);
  Input().PostKey(platform::KeyCode::DownArrow, false);
  Frames(2);
  // If the press is seen at decision 3, the seven held frames are decisions 3 to 9 and the repeats
  // come at 3, 7, 8 and 9. The interval of 4 sets only the first pause; after it every decision
  // repeats.
  EXPECT_EQ(repeats, (std::vector<int>{pressed, pressed + 4, pressed + 5, pressed + 6}));

  const auto tap = [&] {
    Input().PostKey(platform::KeyCode::Return, true);
    Frames(1);
    Input().PostKey(platform::KeyCode::Return, false);
    Frames(1);
  };
  tap();
  EXPECT_EQ(doubles, 0);
  tap();
  EXPECT_EQ(doubles, 1);
  // Eight frames are more than the interval of 4 passed to CheckKeyDouble, so the next tap counts
  // as a first one again.
  Frames(8);
  tap();
  EXPECT_EQ(doubles, 1) << "too late for a double";
}

// Escape and Backspace press the soft key labelled "Back", M the one labelled "Menu".
TEST_F(FormsTest, TheBackAndMenuKeysPressTheSoftKeyOfThatName) {
  const Ref<LogForm> form = Form("form");
  std::vector<std::string> pressed;
  form->onUpdate = [&] {
    const auto canvas = Canvas::GetInstance();
    if (canvas->CheckKeyPulse(Canvas::KEY_SOFT1)) pressed.push_back("soft1");
    if (canvas->CheckKeyPulse(Canvas::KEY_SOFT2)) pressed.push_back("soft2");
  };
  Start(form);
  Frames(2);
  const auto canvas = Canvas::GetInstance();
  // The four labels belong to soft keys 1 to 4 in order. "Menu" is on 1 and "Back" on 2, so Escape
  // and Backspace each give soft2 and M gives soft1.
  canvas->SetSoftLabel("Menu", "Back", nullptr, nullptr);
  canvas->UpdateSoftLabel();
  for (const platform::KeyCode key :
       {platform::KeyCode::Escape, platform::KeyCode::Backspace, platform::KeyCode::M}) {
    Input().PostKey(key, true);
    Input().PostKey(key, false);
    Frames(3);
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"soft2", "soft2", "soft1"}));

  // The keypad lets go of soft keys 1 and 2 by itself; soft key 4 is clicked, so it is not held on.
  canvas->SetSoftLabel("", "", nullptr, "Back");
  canvas->UpdateSoftLabel();
  int soft4 = 0;
  // The answer is added as 0 or 1, so a second pulse from the same press would show as 2.
  form->onUpdate = [&] { soft4 += canvas->CheckKeyPulse(Canvas::KEY_SOFT4); };
  Input().PostKey(platform::KeyCode::Escape, true);
  Input().PostKey(platform::KeyCode::Escape, false);
  Frames(3);
  EXPECT_EQ(soft4, 1);
  EXPECT_FALSE(canvas->CheckKeyState(Canvas::KEY_SOFT4));
}

// Shift is a soft key when let go alone; with "=" it types "+", which presses no soft key.
TEST_F(FormsTest, ShiftPressesItsSoftKeyOnlyWhenTappedAlone) {
  const Ref<LogForm> form = Form("form");
  int soft1 = 0;
  form->onUpdate = [&] { soft1 += Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SOFT1); };
  Start(form);
  Frames(2);
  Input().PostKey(platform::KeyCode::LeftShift, true);
  Frames(3);
  EXPECT_EQ(soft1, 0) << "not while it is held";
  Input().PostKey(platform::KeyCode::LeftShift, false);
  Frames(3);
  EXPECT_EQ(soft1, 1);

  // Shift goes down first and is let go last, with the other key pressed in between, so this
  // release is not a tap of Shift alone. The count has to stay at the 1 it reached above.
  Input().PostKey(platform::KeyCode::LeftShift, true);
  Frames(1);
  Input().PostKey(platform::KeyCode::Equals, true);
  Input().PostKeystroke({.key = platform::KeyCode::Equals, .shift = true});
  Frames(1);
  Input().PostKey(platform::KeyCode::Equals, false);
  Input().PostKey(platform::KeyCode::LeftShift, false);
  Frames(3);
  EXPECT_EQ(soft1, 1) << "a typed plus sign pressed the soft key";
}

TEST_F(FormsTest, AClickGoesToTheTopmostRegion) {
  const Ref<LogForm> form = Form("form");
  // Region 1 covers 10 to 50 on both axes and region 2 covers 30 to 70. The point 20, 20 lies in
  // region 1 only, and 35, 35 lies in both.
  form->regions = {{1, 10, 10, 40, 40, 0}, {2, 30, 30, 40, 40, 0}};
  Start(form);
  Frames(2);

  MoveMouse(20, 20);
  Input().PostMouseButton(0, true);
  EXPECT_EQ(Touches(4), (Log{"1:enter", "1:down"}));
  Input().PostMouseButton(0, false);
  EXPECT_EQ(Touches(4), (Log{"1:click", "1:up", "1:leave", "1:lost"}));

  // Where both lie, the later one covers the earlier. A click within one frame is not lost.
  Click(35, 35);
  EXPECT_EQ(Touches(4), (Log{"2:enter", "2:down", "2:click", "2:up", "2:leave", "2:lost"}));
}

TEST_F(FormsTest, ATouchThatMovesOffLeavesAndDoesNotClick) {
  const Ref<LogForm> form = Form("form");
  // Region 2, with FLAG_THROUGH, is entered by a touch that was pressed on region 1. It never gets
  // a "down", and so at the release it gets "up" and "leave" but no "click".
  form->regions = {{1, 10, 10, 40, 40, 0}, {2, 100, 10, 40, 40, TouchOption::FLAG_THROUGH}};
  Start(form);
  Frames(2);

  MoveMouse(20, 20);
  Input().PostMouseButton(0, true);
  EXPECT_EQ(Touches(4), (Log{"1:enter", "1:down"}));
  MoveMouse(120, 20);
  // Region 2 is entered before region 1 is left, so for a moment the touch belongs to both.
  EXPECT_EQ(Touches(4), (Log{"2:enter", "1:leave", "1:lost"}));
  Input().PostMouseButton(0, false);
  EXPECT_EQ(Touches(4), (Log{"2:up", "2:leave"}));
}

TEST_F(FormsTest, ClosingTheWindowAsksFirstAndEndingDoesNot) {
  Start(Form("game"));
  Frames(2);
  plugin_->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_NO};
  machine.headlessWindow().RequestClose();
  Frames(5);
  ASSERT_EQ(plugin_->dialogs.size(), 1u);
  EXPECT_TRUE(host_->IsRunning());

  // A "No" must not use up the question: the second request has to ask again, which takes the
  // number of dialogs from 1 to 2.
  plugin_->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_YES};
  machine.headlessWindow().RequestClose();
  for (int i = 0; i < 10 && host_->IsRunning(); i++) host_->Step();
  EXPECT_EQ(plugin_->dialogs.size(), 2u);
  EXPECT_FALSE(host_->IsRunning());
}

// The question whether to quit stands still over the last picture, so one is drawn for it first,
// while the forms can see that it is coming, and only then is it asked.
TEST_F(FormsTest, TheQuitQuestionStandsOverAPictureDrawnForIt) {
  const Ref<LogForm> game = Form("game");
  bool drawnForIt = false;
  game->onDraw = [&] {
    // An announced question with no dialog shown yet marks the frames between the request and the
    // question. Only a picture drawn in that time counts.
    if (FormManagerBase::GetInstance()->CheckShowTerminationDialog() && plugin_->dialogs.empty()) {
      drawnForIt = true;
    }
  };
  Start(game);
  Frames(2);
  plugin_->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_NO};
  machine.headlessWindow().RequestClose();
  Frames(5);
  ASSERT_EQ(plugin_->dialogs.size(), 1u);
  EXPECT_TRUE(drawnForIt);
  // After the "No" the announcement has to be withdrawn, or the forms would go on drawing as if
  // the question were still to come.
  EXPECT_FALSE(FormManagerBase::GetInstance()->CheckShowTerminationDialog());
  EXPECT_TRUE(host_->IsRunning());
}

TEST_F(FormsTest, ATerminationSignalEndsWithoutAQuestion) {
  const Ref<LogForm> game = Form("game");
  Start(game);
  Frames(2);
  machine.headlessWindow().RequestTerminate();
  const Log log = Frames(3);
  EXPECT_TRUE(plugin_->dialogs.empty());
  EXPECT_FALSE(host_->IsRunning());
  // Frames clears the log first, so this covers everything after the request: the end comes before
  // another update is run.
  EXPECT_EQ(std::count(log.begin(), log.end(), "game:update"), 0);
  // The form hears of the end while it still stands, as it does after the question's "Yes", so
  // the game's form keeps the game.
  const auto exit = std::find(log.begin(), log.end(), "game:exit");
  ASSERT_NE(exit, log.end());
  // The search stops at `exit` and returns it when nothing was found, so equality means that no
  // "finish" was logged before the "exit".
  EXPECT_EQ(std::find(log.begin(), exit, "game:finish"), exit);
}

// Holds the lock as the game's recorder does, nested, until a forced release.
class CountingRecorder : public pivra::morla::ui::SaveRecorderBase {
 public:
  void Lock() override { held++; }
  void Unlock(bool forced) override { held = forced ? 0 : held - 1; }
  int held = 0;
};

TEST_F(FormsTest, EveryWayOutOfAnUpdateFrameReleasesTheSaveLock) {
  const Ref<LogForm> game = Form("game");
  Start(game);
  Frames(2);
  CountingRecorder recorder;
  game->onUpdate = [&] {
    game->onUpdate = nullptr;
    throw InvalidOperationException("a bad update");
  };
  Frames(1);
  ExpectError("a bad update");
  // The recorder starts at 0. A frame that took the lock and left through the exception without
  // releasing it would show 1 here, and one plain release too many would show -1.
  EXPECT_EQ(recorder.held, 0) << "left by an error";
  Frames(1);
  EXPECT_EQ(recorder.held, 0) << "left at the end of a frame";

  plugin_->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_YES};
  machine.headlessWindow().RequestClose();
  for (int i = 0; i < 10 && host_->IsRunning(); i++) host_->Step();
  EXPECT_FALSE(host_->IsRunning());
  EXPECT_EQ(recorder.held, 0) << "left at the quit question";
}

// A screen that asks about up and down scrolls by the wheel; any other moves sideways by it.
TEST_F(FormsTest, TheWheelTurnsUpAndDownOrSidewaysByWhatTheScreenAsks) {
  const Ref<LogForm> list = Form("list");
  bool asksUpDown = true;
  std::vector<std::string> seen;
  list->onUpdate = [&] {
    const auto canvas = Canvas::GetInstance();
    // The question itself decides what the wheel does, so asksUpDown has to be tested first: when
    // it is false, CheckKeyPulse is not called for up or down at all. Both answers are taken
    // before either is used, so a pulse of one does not keep the other from being asked.
    const bool down = asksUpDown && canvas->CheckKeyPulse(Canvas::KEY_DOWN);
    const bool up = asksUpDown && canvas->CheckKeyPulse(Canvas::KEY_UP);
    if (down) seen.push_back("down");
    if (up) seen.push_back("up");
    if (canvas->CheckKeyPulse(Canvas::KEY_RIGHT)) seen.push_back("right");
    if (canvas->CheckKeyPulse(Canvas::KEY_LEFT)) seen.push_back("left");
  };
  Start(list);
  Frames(3);
  const auto turn = [&](float notches) {
    // Emptied before the wheel turns, so the result holds only what this one turn caused.
    seen.clear();
    Input().PostWheel(notches);
    Frames(3);
    return seen;
  };
  EXPECT_EQ(turn(-1), (std::vector<std::string>{"down"}));
  EXPECT_EQ(turn(1), (std::vector<std::string>{"up"}));
  asksUpDown = false;
  // Gives the screen two updates in which it does not ask about up and down before the wheel turns
  // again.
  Frames(2);
  EXPECT_EQ(turn(-1), (std::vector<std::string>{"right"}));
  EXPECT_EQ(turn(1), (std::vector<std::string>{"left"}));
  // Once sideways, it stays so on that screen until a key is pressed.
  asksUpDown = true;
  Frames(2);
  EXPECT_EQ(turn(-1), (std::vector<std::string>{"right"}));
  // Q has no part in what the form asks for. It serves only as a key press, after which the wheel
  // may scroll again.
  Input().PostKey(platform::KeyCode::Q, true);
  Frames(2);
  Input().PostKey(platform::KeyCode::Q, false);
  Frames(2);
  EXPECT_EQ(turn(-1), (std::vector<std::string>{"down"}));
}

// On a zooming screen the wheel pinches, and the fingers are lifted once it rests.
TEST_F(FormsTest, OnAZoomingScreenTheWheelPinches) {
  const Ref<LogForm> map = Form("map");
  // The region fills the whole 240 by 280 screen, so the pinch falls on it wherever its fingers
  // are put.
  map->regions = {{7, 0, 0, 240, 280, 0}};
  Start(map);
  Frames(3);
  View::wheelMode = 2;
  // Puts the shared mode back on the way out of the test, also when it ends early.
  Finally restore([] { View::wheelMode = 0; });
  Input().PostWheel(-1);
  const Log pinched = Touches(3);
  EXPECT_NE(std::find(pinched.begin(), pinched.end(), "7:pinch0"), pinched.end());
  EXPECT_NE(std::find(pinched.begin(), pinched.end(), "7:pinch"), pinched.end());
  // Half a second without a turn lifts the fingers: the map is let go of.
  const Log rested = Touches(40);
  // Lifting the fingers gives neither "up" nor "click", so a zoom cannot be taken for a tap on the
  // map.
  EXPECT_EQ(rested, (Log{"7:leave", "7:lost"}));
}

// Packs a record of three parts in the background, as the game's auto-save does.
class PackingRecorder : public pivra::morla::ui::SaveRecorder {
 public:
  PackingRecorder() : SaveRecorder(true) {}

  // `part` gives the bytes of a part at each packing.
  void AutoSave(std::function<Bytes(int part)> part) {
    const auto record = MakeRef<pivra::morla::util::Property>();
    record->ints = Array<int>{7};
    // Three empty places, one for each part that the packing function is asked to deliver.
    record->bins = Array<Bytes>(3);
    SaveGame(
        true, record, std::move(part), nullptr,
        [this](const Bytes& written) {
          // The result may arrive on another thread while the test polls Saved, so each access to
          // `saved` takes the mutex.
          const std::lock_guard lock(mutex);
          saved = written;
        },
        nullptr, nullptr, true);
  }
  Bytes Saved() {
    const std::lock_guard lock(mutex);
    return saved;
  }
  // Makes Saved empty again, so that a test can tell whether a later save has written anything.
  void Forget() {
    const std::lock_guard lock(mutex);
    saved = nullptr;
  }

 protected:
  void OnSaveGame(bool /*isAuto*/) override {}
  void OnSaveSystem() override {}

 private:
  std::mutex mutex;
  Bytes saved;
};

TEST_F(FormsTest, AnAutoSaveRepacksUnderTheLockOnlyThePartsThatKeptChanging) {
  const Ref<LogForm> game = Form("game");
  // Atomic, because the frames raise it on this thread while the packing function waits for it to
  // change on another.
  std::atomic<int> frames = 0;
  game->onUpdate = [&] { frames++; };
  Start(game);
  Frames(2);
  PackingRecorder recorder;
  std::atomic<int> packings = 0;
  recorder.AutoSave([&](int part) {
    // Part 1 is what the frames change: it never packs the same twice, and a frame runs while it
    // is packed, until the frame loop is held.
    if (part == 1 && packings < 2) {
      const int seen = frames;
      java::lang::JThread::WaitUntil([&] { return frames != seen; });
    }
    // Parts 0 and 2 give the same bytes at each packing, so only part 1 can count as changed.
    return Bytes{static_cast<uint8_t>(part), static_cast<uint8_t>(part == 1 ? packings++ : 0)};
  });
  for (int i = 0; i < 200 && !recorder.Saved(); i++) Frames(1);

  const Bytes saved = recorder.Saved();
  ASSERT_TRUE(saved) << "nothing was written";
  // Reads the written bytes back into a record, so the checks below cover the stored form and not
  // just what was packed.
  pivra::morla::util::Property record;
  record.Load(saved);
  EXPECT_EQ(record.ints[0], 7);
  ASSERT_EQ(record.bins.Length(), 3);
  EXPECT_EQ(record.bins[0][0], 0);
  EXPECT_EQ(record.bins[2][0], 2);
  // Packed twice unlocked and then once under the lock, for the second try.
  EXPECT_EQ(record.bins[1][1], 2);
  ASSERT_EQ(plugin_->toasts.size(), 1u);
  EXPECT_TRUE(plugin_->toasts[0].StartsWith("try : 2\npack : ")) << plugin_->toasts[0];
  // One miss fits the one part that would not settle, part 1.
  EXPECT_TRUE(plugin_->toasts[0].Contains("\nmiss : 1")) << plugin_->toasts[0];
}

TEST_F(FormsTest, AnAutoSaveOfAPartThatNeverPacksGivesUpAfterFiveTries) {
  const Ref<LogForm> game = Form("game");
  std::atomic<int> frames = 0;
  game->onUpdate = [&] { frames++; };
  Start(game);
  Frames(2);
  PackingRecorder recorder;
  std::atomic<int> firstParts = 0, packings = 0;
  recorder.AutoSave([&](int part) {
    // A frame runs during both unlocked passes.
    if (part == 0 && firstParts++ < 2) {
      const int seen = frames;
      java::lang::JThread::WaitUntil([&] { return frames != seen; });
    }
    if (part == 2) packings++;
    // An empty result means that the part could not be packed. Part 2 gives one every time, so no
    // try can succeed.
    return part == 2 ? Bytes() : Bytes{1};
  });
  for (int i = 0; i < 200 && plugin_->toasts.empty(); i++) Frames(1);

  ASSERT_EQ(plugin_->toasts.size(), 1u);
  EXPECT_TRUE(plugin_->toasts[0].Contains("serialize failure (full syncro)")) << plugin_->toasts[0];
  EXPECT_FALSE(recorder.Saved());
  // Two passes of the first try, then one in each of the four that follow.
  EXPECT_EQ(packings, 6);
  ExpectError("serialize failure (full syncro)");
  // Called while the recorder and the counters that the packing function refers to still exist.
  recorder.CancelAutoSave();
}

TEST_F(FormsTest, AnAutoSaveAskedForAgainStartsOverAndAManualSaveCancelsIt) {
  const Ref<LogForm> game = Form("game");
  std::atomic<int> frames = 0;
  game->onUpdate = [&] { frames++; };
  Start(game);
  Frames(2);
  // `manual` counts only the saves that are not automatic. `starts` counts the calls of
  // PreSaveGame and so shows how often an auto-save began.
  struct Recorder : PackingRecorder {
    void OnSaveGame(bool isAuto) override { manual += isAuto ? 0 : 1; }
    void PreSaveGame() override { starts++; }
    int manual = 0;
    std::atomic<int> starts = 0;
  } recorder;
  std::atomic<int> firstPackings = 0, secondPackings = 0;
  std::atomic<bool> waiting = false;
  // The first packing of part 0 takes long enough for frames to run meanwhile.
  const auto slowFirstPart = [&](int part) {
    // Part 0 is tested first, so firstPackings counts its packings alone, and only the very first
    // one sleeps. `waiting` tells the test that the packing has begun.
    if (part == 0 && firstPackings++ == 0) {
      waiting = true;
      java::lang::JThread::Sleep(100);
    }
    return Bytes{static_cast<uint8_t>(part)};
  };
  recorder.AutoSave(slowFirstPart);
  for (int i = 0; i < 20 && !waiting; i++) Frames(1);
  ASSERT_TRUE(waiting);
  // Asked for while the first request is still asleep in part 0. The new request only makes the
  // running one start over; its own function is never called.
  recorder.AutoSave([&](int part) {
    secondPackings++;
    return Bytes{static_cast<uint8_t>(part + 10)};
  });
  for (int i = 0; i < 200 && !recorder.Saved(); i++) Frames(1);
  ASSERT_TRUE(recorder.Saved());
  pivra::morla::util::Property record;
  record.Load(recorder.Saved());
  // The second function would have given 2 + 10 = 12 here.
  EXPECT_EQ(record.bins[2][0], 2) << "the first request's parts";
  EXPECT_EQ(secondPackings, 0);
  EXPECT_EQ(recorder.starts, 2) << "started over";

  // A manual save ends a running auto-save, which then writes nothing.
  recorder.Forget();
  // Reset together with `waiting`, so that part 0 sleeps once more and the manual save comes while
  // the packing is under way.
  firstPackings = 0;
  waiting = false;
  recorder.AutoSave(slowFirstPart);
  for (int i = 0; i < 20 && !waiting; i++) Frames(1);
  ASSERT_TRUE(waiting);
  recorder.SaveGame(false, true);
  EXPECT_EQ(recorder.manual, 1);
  EXPECT_FALSE(recorder.IsAutoSaving());
  // Leaves some frames in which an auto-save that had not been stopped could still write.
  Frames(5);
  EXPECT_FALSE(recorder.Saved());
}

TEST_F(FormsTest, ReservedSavesRunAtTheEndOfTheFrameManualFirst) {
  const Ref<LogForm> game = Form("game");
  std::vector<int64_t> updates;
  game->onUpdate = [&] { updates.push_back(java::lang::JSystem::CurrentTimeMillis()); };
  Start(game);
  Frames(2);
  struct Recorder : PackingRecorder {
    void OnSaveGame(bool isAuto) override { saves.push_back(isAuto ? "auto" : "manual"); }
    std::vector<std::string> saves;
  } recorder;
  // While the lock is held both requests are only noted. They are made with the automatic one
  // first, so the order after the release shows that the manual one is preferred and not simply
  // the older.
  recorder.Lock();
  recorder.SaveGame(true, false);
  recorder.SaveGame(false, false);
  EXPECT_TRUE(recorder.saves.empty());
  recorder.Unlock(true);
  EXPECT_EQ(recorder.saves, (std::vector<std::string>{"manual", "auto"}));

  // Another thread that holds the lock, twice over, keeps the frames from updating.
  std::atomic<int64_t> taken = 0, released = 0;
  java::lang::JThread::StartNew([&] {
    recorder.Lock();
    recorder.Lock();
    taken = java::lang::JSystem::CurrentTimeMillis();
    // Takes off one of the two levels. The lock has to stay held through the sleep, until the
    // second release.
    recorder.Unlock(false);
    java::lang::JThread::Sleep(200);
    released = java::lang::JSystem::CurrentTimeMillis();
    recorder.Unlock(false);
  });
  updates.clear();
  // Goes on until an update has come after the release, or 50 frames have passed. Without that
  // last update the check of updates.back() would prove nothing.
  for (int i = 0; i < 50 && (!released || updates.empty() || updates.back() < released); i++)
    Frames(1);
  ASSERT_TRUE(released);
  EXPECT_GE(released - taken, 200);
  // A time strictly between the two marks would mean an update under the other thread's lock.
  // Equal times are let through, because the clock counts whole milliseconds and cannot tell which
  // came first.
  for (const int64_t at : updates) EXPECT_FALSE(at > taken && at < released) << at;
  EXPECT_GE(updates.back(), released);
}

TEST_F(FormsTest, ARefusedNameIsAskedForAgainOnceAndTheLabelsStay) {
  Start(Form("game"));
  Frames(2);
  const auto canvas = Canvas::GetInstance();
  canvas->SetSoftLabel("Menu", "Back", nullptr, "Help");
  canvas->UpdateSoftLabel();

  // A slash is not allowed in a name.
  plugin_->textAnswers = {"K/O", "Kai"};
  // Answers the one message that follows the refused name. In all there are two text panels, for
  // "K/O" and for "Kai", with a single dialog between them.
  plugin_->dialogAnswers = {pivra::morla::ui::Dialog::BUTTON_OK};
  const auto panel =
      MakeRef<jvq::panel::MainPanel>("Ring name", "Rookie", 3, pivra::morla::panel::TextBox::ALPHA);
  EXPECT_EQ(panel->Show(canvas), "Kai");
  EXPECT_EQ(plugin_->textPanels.size(), 2u);
  EXPECT_EQ(plugin_->dialogs.size(), 1u);

  canvas->UpdateSoftLabel();
  // GetSoftLabel counts from 0, so soft key 1 is at index 0. The third label was set to null and
  // has to come back as null, while the others keep their texts.
  EXPECT_EQ(canvas->GetSoftLabel(0), "Menu");
  EXPECT_EQ(canvas->GetSoftLabel(1), "Back");
  EXPECT_FALSE(canvas->GetSoftLabel(2));
  EXPECT_EQ(canvas->GetSoftLabel(3), "Help");
}

TEST_F(FormsTest, AStoreLinkWithoutAnIphoneEditionOpensNothing) {
  using pivra::common::cfg::Config;
  Start(Form("game"));
  Frames(2);
  Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
  EXPECT_FALSE(Canvas::OpenBrowser("market://details?id=org.quilmar.other"));
  EXPECT_TRUE(machine.headlessWindow().openedUrls.empty());
  // The counterpart: under the same setting an ordinary web address still opens, so the refusal
  // above concerns the store link alone.
  EXPECT_TRUE(Canvas::OpenBrowser("https://quilmar.example/news"));
  EXPECT_EQ(machine.headlessWindow().openedUrls.size(), 1u);
}

TEST_F(FormsTest, AStoreLinkWithNoStoreNamedOpensNothingAndIsNoError) {
  Start(Form("game"));
  Frames(2);
  std::vector<String> errors;
  // The observer collects errors during this one call only, and the previous one is back in place
  // before the results are checked.
  const auto previous = pivra::morla::util::Log::SetErrorObserver(
      [&](const String& text) { errors.push_back(text); });
  EXPECT_FALSE(Canvas::OpenBrowser("market://details?id=org.quilmar.game&referrer=review"));
  pivra::morla::util::Log::SetErrorObserver(previous);
  EXPECT_TRUE(machine.headlessWindow().openedUrls.empty());
  // The message is built only when the expectation fails, and then `errors` has a first entry to
  // show.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A window too small for a usable screenshot.
class TinyWindowTest : public FormsTest {
 protected:
  TinyWindowTest() : FormsTest(Drawing::Counted, 60, 70) {}
};

TEST_F(TinyWindowTest, ACaptureThatNeverGetsAShotGivesUpAndPutsThePauseBack) {
  Start(Form("game"));
  Frames(2);
  const auto forms = root_->forms_;
  bool completed = false;
  forms->Capture2(Canvas::GetInstance()->surfaceManager_->GetSurfaceList()[0], {"1280:720,_wide"},
                  [&](const Array<String>& /*files*/) { completed = true; });
  // The pause is already in force when Capture2 returns, before a single frame has run.
  EXPECT_TRUE(forms->IsPause());
  // The limit of 2000 lets a capture that never gives up fail the assertion below instead of
  // stepping for ever.
  for (int i = 0; i < 2000 && forms->IsCapturing(); i++) host_->Step();
  ASSERT_FALSE(forms->IsCapturing()) << "the capture never ended";
  // The toast may come some frames after the capture has ended, so a few more are allowed for it.
  for (int i = 0; i < 20 && plugin_->toasts.empty(); i++) host_->Step();
  EXPECT_FALSE(completed);
  EXPECT_FALSE(forms->IsPause());
  ASSERT_EQ(plugin_->toasts.size(), 1u);
  EXPECT_TRUE(plugin_->toasts[0].Contains("small")) << plugin_->toasts[0];
}

// The installation's settings switch the controller on.
class ControllerTest : public FormsTest,
                       public ::testing::WithParamInterface<std::pair<const char*, int>> {
 protected:
  // The parameter holds the settings text and the number of selections expected from two presses.
  // GoogleTest sets it before it builds the fixture, so it can be read here already.
  ControllerTest()
      : FormsTest(Drawing::Counted, 240, 280, EmptyPackageFolder(), GetParam().first) {}
};

TEST_P(ControllerTest, ButtonASelectsOnlyWhenSwitchedOn) {
  const Ref<LogForm> form = Form("form");
  int selected = 0;
  form->onUpdate = [&] {
    if (Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT)) selected++;
  };
  Start(form);
  Frames(2);
  Input().SetHasController(true);
  // Each press is held for two frames and let go for two, so the presses stay apart: two
  // selections with the setting on, none with empty settings.
  for (int press = 0; press < 2; press++) {
    Input().PostKey(platform::KeyCode::JoystickButton0, true);
    Frames(2);
    Input().PostKey(platform::KeyCode::JoystickButton0, false);
    Frames(2);
  }
  EXPECT_EQ(selected, GetParam().second);
}

// The name is chosen by position, so the "on" setting has to stay first in the list of values.
INSTANTIATE_TEST_SUITE_P(Settings, ControllerTest,
                         ::testing::Values(std::pair{"JOYSTICK_ENABLE = on\n", 2},
                                           std::pair{"", 0}),
                         [](const auto& info) { return info.index == 0 ? "On" : "Off"; });

// The framework's own dialog form over a game screen, for a look at it.
class DialogFormTest : public FormsTest {
 protected:
  // Draws for real at twice the default width and height, with the framework's own pack, so that
  // the shots show its pictures.
  DialogFormTest() : FormsTest(Drawing::Real, 480, 560, LibraryOnlyPackageFolder()) {}
};

TEST_F(DialogFormTest, ShowsOneButtonForEachAnswer) {
  const Ref<LogForm> game = Form("game");
  Start(game);
  Frames(2);
  int answer = -100;
  // One label too many: a yes-or-no question has two answers.
  pivra::morla::form::DialogForm::Start(pivra::morla::ui::Dialog::DIALOG_YESNO, "Contract",
                                        "Sign Blaze Ortega for twelve months?", "Sign,Later,Never",
                                        [&](int result) { answer = result; });
  Frames(3);
  KeepShot("dialog-form");
  // Three steps right go round two buttons to the second; round three they would reach the first.
  for (int i = 0; i < 3; i++) {
    Input().PostKey(platform::KeyCode::RightArrow, true);
    Input().PostKey(platform::KeyCode::RightArrow, false);
    Frames(2);
  }
  Input().PostKey(platform::KeyCode::Return, true);
  Input().PostKey(platform::KeyCode::Return, false);
  // Leaves time for the dialog to pass its answer on and go, so that the game is the top form
  // again.
  Frames(6);
  EXPECT_EQ(answer, pivra::morla::ui::Dialog::BUTTON_NO);
  EXPECT_EQ(root_->forms_->GetTopForm(), game);
}

// The framework's own pictures are still there when an overlay first needs them, long after boot.
TEST_F(DialogFormTest, TheLanguageListDrawsItsWindowLongAfterTheStart) {
  const Ref<LogForm> game = Form("game");
  Start(game);
  // Sixty frames pass without the window's pictures being used, so pictures dropped after the
  // start would be missing now.
  Frames(60);
  root_->forms_->Push(MakeRef<pivra::morla::form::LanguageSelectForm>(
      Array<String>{"English", "Deutsch"}, 0, nullptr));
  Frames(3);
  KeepShot("language-list");
  const platform::Bitmap screen = Screen();
  int window = 0;  // the cream inside of the window's frame
  // A pixel counts with red above 200 and blue from 151 to 234, so pure white, with blue at 255,
  // does not. Of the 480 x 560 = 268800 pixels more than 3000, about one in ninety, have to match.
  for (const platform::Rgba& pixel : screen.pixels)
    window += pixel.r > 200 && pixel.b < 235 && pixel.b > 150;
  EXPECT_GT(window, 3000);
}

}  // namespace
}  // namespace test
