// Web boxes: the system browser's tab that the game uses, the outside component's page with its
// loading reports and history, the device's own view that a desktop does not have, and the
// editor's dialog program with its reports.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/DesktopPlugin.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/services/web/WebBox.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::common::cfg::Config;
using pivra::morla::native::DesktopPlugin;
using pivra::morla::native::PivraPlugin;
using pivra::morla::ui::WebBox;
using pivra::morla::ui::WebBoxFlags;
using pivra::morla::ui::WebBoxFlagsExtension;
using LoadingStates = WebBox::LoadingStates;

// The outside component, as a platform that has one would register it.
class Page final : public WebBox::Component {
 public:
  // Keeps the box's callbacks. The tests call them through page->start to play the component's
  // reports at a moment of their choosing.
  void Init(const Start& s) override { start = s; }
  void LoadURL(const String& url) override { loaded = url; }
  void SetMargins(int left, int top, int right, int bottom, bool /*relative*/) override {
    margins = {left, top, right, bottom};
  }
  void SetVisibility(bool visible) override { shown = visible; }
  bool GetVisibility() override { return shown; }
  // History is just a number of pages to go back; each GoBack uses up one.
  bool CanGoBack() override { return history > 0; }
  void GoBack() override { history--; }

  Start start;
  String loaded;
  std::vector<int> margins;
  bool shown = false;
  int history = 0;
};

// The least a surface must define to be created; the tests use its inherited position and scale.
class Surface final : public pivra::morla::surface::SurfaceBase {
 public:
  String GetTypeName() const override { return "Surface"; }
  void OnTouchEvent(pivra::morla::surface::TouchEvent& /*e*/) override {}
  void Draw(pivra::morla::ui::Graphics& /*g*/) override {}
  bool IsGameSurface() override { return true; }
  void RotateClear() override {}
};

class WebBoxTest : public MachineTest {
 protected:
  // The window's size matters to the tests: a component's right and bottom margins are measured
  // from 480 and 560.
  WebBoxTest() : MachineTest({.width = 480, .height = 560}) {
    PivraPlugin::Install(MakeRef<DesktopPlugin>());
  }
  // The component type, the list of boxes and the plugin are shared by the whole program, so each
  // is put back to empty for the next test.
  ~WebBoxTest() override {
    WebBox::RegistComponentType(WebBox::GREE_NAME, nullptr);
    WebBox::WebList.Clear();
    PivraPlugin::Install(nullptr);
  }

  // The headless window notes the addresses it is asked to open, in order.
  const std::vector<std::string>& Opened() { return machine.headlessWindow().openedUrls; }

  // Must be called before the box is created. The factory hands out this same page each time, so
  // the test holds the very object its box drives, and two boxes would share it.
  Ref<Page> RegisterPage() {
    const auto page = MakeRef<Page>();
    WebBox::RegistComponentType(WebBox::GREE_NAME, [page] { return Ref<WebBox::Component>(page); });
    return page;
  }
};

TEST_F(WebBoxTest, TheBrowserTabOpensTheSecurePageAndCountsAsLoaded) {
  const Ref<WebBox> box = WebBox::Create(nullptr, 0);
  ASSERT_TRUE(box) << "the desktop's browser stands in for the tab";
  EXPECT_TRUE(box->Fullscreen);
  // Both the address itself and the one inside its query are http, and both are turned into https.
  box->LoadUrl("http://bonus.test/get?back=http://bonus.test/");
  EXPECT_EQ(box->Url, "https://bonus.test/get?back=https://bonus.test/");
  EXPECT_EQ(box->LoadingState, LoadingStates::Success);
  ASSERT_EQ(Opened().size(), 1u);
  // rfind from position 0 asks whether the opened address begins with this text; anything after it
  // is allowed.
  EXPECT_EQ(Opened()[0].rfind("https://bonus.test/get?back=https://bonus.test/", 0), 0u)
      << Opened()[0];
  EXPECT_TRUE(box->Visible());

  // Back closes the tab straight away, as it has no history of its own here. A second Dispose and
  // a later LoadUrl must both be harmless.
  box->Back();
  EXPECT_TRUE(box->IsDispose());
  box->Dispose();
  box->LoadUrl("https://bonus.test/");
  EXPECT_EQ(Opened().size(), 1u) << "a closed tab opens nothing";
}

TEST_F(WebBoxTest, TheBrowserTabTakesWebAndMailLinksOnly) {
  // Other schemes, an address that looks like a command option, a plain path, and https without a
  // host: none of these may reach the system's browser.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "-help", "", "https://",
                           "ftp://files.test/", "/bin/sh"}) {
    const Ref<WebBox> box = WebBox::Create(nullptr, 0);
    box->LoadUrl(link);
    EXPECT_TRUE(Opened().empty()) << link;
    box->Dispose();
  }
  const Ref<WebBox> box = WebBox::Create(nullptr, 0);
  box->LoadUrl("mailto:desk@promotion.test");
  box->Dispose();
  const Ref<WebBox> again = WebBox::Create(nullptr, 0);
  // The scheme is compared without regard to case. Together with the mail link this makes two
  // opened addresses.
  again->LoadUrl("HTTPS://Promotion.test/");
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(WebBoxTest, ClosingTheViewOnTheDeviceClosesItsBoxOnce) {
  int closed = 0;
  // The boxes add 1 and 10, so the total tells which of them was closed: 1 means the first one,
  // once.
  const Ref<WebBox> first = WebBox::Create([&] { closed++; }, 0);
  const Ref<WebBox> second = WebBox::Create([&] { closed += 10; }, 0);
  const auto behaviour = WebBox::WebBoxBehaviour::Find();
  ASSERT_TRUE(behaviour);
  behaviour->OnWebViewClose("closed");
  EXPECT_EQ(closed, 1) << "the oldest open view is told";
  EXPECT_TRUE(first->IsDispose());
  EXPECT_FALSE(second->IsDispose());
  // A repeated report is not passed on to the second box, nor told to the first again.
  behaviour->OnWebViewClose("closed");
  EXPECT_EQ(closed, 1);

  second->Dispose();
  EXPECT_FALSE(WebBox::WebBoxBehaviour::Find()) << "a disposed box leaves nothing to tell";
  // The returned reference is dropped at the end of the statement, so the box is gone before Find
  // looks for its behaviour.
  WebBox::Create(nullptr, 0);
  EXPECT_FALSE(WebBox::WebBoxBehaviour::Find()) << "nor one that is gone";
}

TEST_F(WebBoxTest, TheDesktopHasNeitherTheDeviceViewNorTheComponent) {
  // Create gives null for a kind of view that this machine lacks. The boxes below are made
  // directly to see how they behave all the same.
  EXPECT_FALSE(WebBox::Create(nullptr, WebBox::FLAG_OLD));
  EXPECT_FALSE(WebBox::Create(nullptr, WebBox::FLAG_GREE));
  const auto old = MakeRef<WebBox>(WebBox::FLAG_OLD);
  EXPECT_FALSE(old->Fullscreen);
  EXPECT_FALSE(old->Visible());

  const auto gree = MakeRef<WebBox>(WebBox::FLAG_GREE);
  std::vector<String> failed;
  gree->OnLoadFailure = [&](const String& url) { failed.push_back(url); };
  // With no component to load it, the page fails within the call: the state is set and
  // OnLoadFailure gets the address before LoadUrl returns.
  gree->LoadUrl("https://page.test/");
  EXPECT_EQ(gree->LoadingState, LoadingStates::Failure);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], "https://page.test/");
  EXPECT_FALSE(gree->Visible());
  // Back still closes a box that has nothing to show.
  gree->Back();
  EXPECT_TRUE(gree->IsDispose());
}

TEST_F(WebBoxTest, TheComponentReportsItsLoadOnceAndPassesMessages) {
  const Ref<Page> page = RegisterPage();
  const Ref<WebBox> box = WebBox::Create(nullptr, WebBox::FLAG_GREE);
  ASSERT_TRUE(box && box->HasComponent());
  std::vector<String> loaded, failed, messages;
  box->OnLoadSuccess = [&](const String& s) { loaded.push_back(s); };
  box->OnLoadFailure = [&](const String& s) { failed.push_back(s); };
  box->OnMessage = [&](const String& s) { messages.push_back(s); };
  box->InvisibleLoading = true;
  // A null surface means the rectangle is in window pixels already. The component wants margins
  // instead: right is 480 - (10 + 100) = 370, bottom is 560 - (20 + 50) = 490.
  box->SetViewRect(nullptr, 10, 20, 100, 50);
  box->LoadUrl("http://page.test/");

  EXPECT_EQ(page->loaded, "https://page.test/");
  EXPECT_EQ(box->LoadingState, LoadingStates::Loading);
  EXPECT_FALSE(page->shown) << "kept hidden until loaded";
  EXPECT_EQ(page->margins, (std::vector<int>{10, 20, 480 - 110, 560 - 70}));
  ASSERT_EQ(WebBox::WebList.Size(), 1);
  EXPECT_EQ(WebBox::WebList[0].second.get(), box.get());

  // The first report decides the load. With InvisibleLoading set, it is also what makes the page
  // visible.
  page->start.onLoaded("https://page.test/");
  EXPECT_EQ(box->LoadingState, LoadingStates::Success);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(page->shown);
  page->start.onError("late");
  EXPECT_EQ(box->LoadingState, LoadingStates::Success) << "a late report changes nothing";
  EXPECT_TRUE(failed.empty());

  // A failure first: the later load report neither counts nor shows the page.
  box->LoadUrl("https://page.test/2");
  // The new LoadUrl has opened the state for reports again. The page is hidden by hand, as the
  // first load left it shown, so that a wrong showing by the late report would be seen.
  page->shown = false;
  page->start.onError("https://page.test/2");
  page->start.onLoaded("https://page.test/2");
  EXPECT_EQ(box->LoadingState, LoadingStates::Failure);
  EXPECT_EQ(failed.size(), 1u);
  EXPECT_EQ(loaded.size(), 1u);
  EXPECT_FALSE(page->shown);

  // "jump" before the @, in any mix of case, opens the rest in the browser and is kept from
  // OnMessage. All other texts are passed on whole, even a lone "@".
  for (const char* message : {"JuMp@https://elsewhere.test/", "score@12", "no command", "@"}) {
    page->start.onMessage(message);
  }
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0].rfind("https://elsewhere.test/", 0), 0u) << Opened()[0];
  EXPECT_EQ(messages, (std::vector<String>{"score@12", "no command", "@"}));
}

TEST_F(WebBoxTest, TheBackKeyGoesThroughTheFullScreenComponentsHistoryFirst) {
  const Ref<Page> page = RegisterPage();
  const auto tab = WebBox::Create(nullptr, 0);
  const auto box = WebBox::Create(nullptr, WebBox::FLAG_GREE);
  tab->LoadUrl("https://tab.test/");
  box->LoadUrl("https://page.test/");
  EXPECT_FALSE(box->Fullscreen);
  // A component box is not full screen by default, and it is the full-screen one that the back key
  // is meant for.
  box->Fullscreen = true;
  page->history = 2;

  // Two presses take the history from 2 to 0 and leave the box open; the third finds nothing to go
  // back to and closes it. Each press uses a new manager, so the result rests on the list of
  // boxes, not on the manager's state.
  for (int back = 0; back < 2; back++) pivra::morla::form::FormManagerBase().ProcessBackKey(false);
  EXPECT_EQ(page->history, 0);
  EXPECT_FALSE(box->IsDispose());
  pivra::morla::form::FormManagerBase().ProcessBackKey(false);
  EXPECT_TRUE(box->IsDispose());
  EXPECT_FALSE(page->shown) << "hidden as it goes";
  EXPECT_FALSE(box->HasComponent());
  EXPECT_EQ(WebBox::WebList.Size(), 0) << "a closed component leaves the list";
  EXPECT_FALSE(tab->IsDispose()) << "a browser tab does not take the back key";
}

TEST_F(WebBoxTest, APlaceOnASurfaceIsInItsScreenPixels) {
  Surface surface;
  // The scale is in percent: 10 becomes 15 and is then moved by the surface's x of 7. The size is
  // scaled but not moved: 95 gives 142.5, cut to 142, and 3 gives 4.5, cut to 4.
  surface.scaleRatio_ = 150;
  surface.x_ = 7;
  surface.y_ = 3;
  WebBox box(0);
  box.SetViewRect(&surface, 10, 1, 95, 3);
  EXPECT_EQ(box.DisplayRect.X, 15 + 7);
  EXPECT_EQ(box.DisplayRect.Y, 1 + 3) << "1.5 truncates toward zero";
  EXPECT_EQ(box.DisplayRect.Width, 142);
  EXPECT_EQ(box.DisplayRect.Height, 4);
  EXPECT_EQ(box.DisplaySurface.get(), &surface);
  // Without a surface the numbers are taken as they are, and the surface set before is let go.
  box.SetViewRect(nullptr, 10, 1, 95, 3);
  EXPECT_EQ(box.DisplayRect.X, 10);
  EXPECT_FALSE(box.DisplaySurface);
}

TEST_F(WebBoxTest, FlagsMatchOnlyTheirOwnKind) {
  // A combined value still matches Gree, while Old alone does not. A plain int is not a
  // WebBoxFlags value, so it throws instead of being compared by its bits.
  EXPECT_TRUE(WebBoxFlagsExtension::HasFlag(static_cast<WebBoxFlags>(3), WebBoxFlags::Gree));
  EXPECT_FALSE(WebBoxFlagsExtension::HasFlag(WebBoxFlags::Old, WebBoxFlags::Gree));
  EXPECT_THROW(WebBoxFlagsExtension::HasFlag(WebBoxFlags::Old, 1), ArgumentException);
}

// The editor shows pages through its dialog program, which reports on its output.
class EditorWebBoxTest : public MachineTest {
 protected:
  // The program is a real process that runs in real time, hence the real clock. The working folder
  // is moved to the test's data folder, where both the program and its arguments.txt are written
  // by relative name.
  EditorWebBoxTest() : MachineTest({.realClock = true}) {
    Config::MORLA_EDITOR = true;
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(DataFolder().Utf8());
  }
  // The working folder belongs to the whole process, so it is set back for the tests that follow.
  ~EditorWebBoxTest() override {
    std::filesystem::current_path(before_);
    WebBox::WebList.Clear();
  }

  // A dialog program that prints its arguments' colour and address, then the given reports.
  void WriteProgram(const std::string& reports) {
    {
      // The inner block closes the file before anyone runs it. Until then its text may not be
      // written out, and Linux refuses to run a file that is open for writing.
      std::ofstream program("MorlaDialogs.exe");
      // The line is appended, so each start leaves one line and their order is the order of the
      // starts. It is written before the reports, so a report that has arrived means the line is
      // there.
      program << "#!/bin/sh\necho \"$4 $5\" >> arguments.txt\n" << reports << "\n";
    }
    // A newly written file is not executable, and the script could not be started without this.
    std::filesystem::permissions("MorlaDialogs.exe", std::filesystem::perms::owner_all);
  }

  // Gives an empty text while the file does not exist yet, which AwaitStarts counts as no starts.
  std::string Arguments() {
    std::ifstream file("arguments.txt");
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // Waits until the program has started that many times; a new page kills the old program.
  void AwaitStarts(int starts) {
    // Without this wait the next LoadUrl could kill a program before it had written its line. A
    // failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(java::lang::JThread::WaitUntil(
        [&] { return std::ranges::count(Arguments(), '\n') >= starts; }, 5000));
  }

  std::filesystem::path before_;
};

TEST_F(EditorWebBoxTest, TheProgramsReportsLoadThePageAndCarryItsMessages) {
  // Each report ends with a zero byte and begins with its kind: 1 for loaded, 2 for a message, 0
  // for a failure. An octal escape takes at most three digits, so the 2 and the 0 after \000 are
  // read as the next report's kind.
  WriteProgram("printf '1loaded\\0002note@hi\\0000late\\000'\n");
  const auto box = MakeRef<WebBox>(0);
  std::mutex mutex;
  std::vector<String> loaded, failed, messages;
  // The reports can arrive on another thread than the test's, so the lists are filled and read
  // under one lock.
  box->OnLoadSuccess = [&](const String& s) {
    const std::lock_guard lock(mutex);
    loaded.push_back(s);
  };
  box->OnLoadFailure = [&](const String& s) {
    const std::lock_guard lock(mutex);
    failed.push_back(s);
  };
  box->OnMessage = [&](const String& s) {
    const std::lock_guard lock(mutex);
    messages.push_back(s);
  };
  // A full-screen box would close as soon as this short program ends, before its state could be
  // checked.
  box->Fullscreen = false;
  box->LoadUrl("http://editor.test/");
  // The message comes after the load report, so once it is here the load has been dealt with too.
  ASSERT_TRUE(java::lang::JThread::WaitUntil(
      [&] {
        std::lock_guard lock(mutex);
        return !messages.empty();
      },
      5000));
  // Leaves time for the failure report that comes last; without the pause, an empty list of
  // failures would prove little.
  Advance(200);
  const std::lock_guard lock(mutex);
  EXPECT_EQ(loaded, std::vector<String>{"loaded"});
  EXPECT_TRUE(failed.empty()) << "a failure after the load changes nothing";
  EXPECT_EQ(messages, std::vector<String>{"note@hi"});
  EXPECT_EQ(box->LoadingState, LoadingStates::Success);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(Arguments(), "255,254,253 https://editor.test/\n");
  box->Dispose();
}

TEST_F(EditorWebBoxTest, EachBoxKeepsItsColourAndAFreedColourIsReused) {
  WriteProgram("");
  const auto first = MakeRef<WebBox>(0), second = MakeRef<WebBox>(0);
  first->Fullscreen = second->Fullscreen = false;
  first->LoadUrl("https://a.test/");
  AwaitStarts(1);
  // A second page in the same box starts a new program but keeps the box's colour, 255,254,253.
  first->LoadUrl("https://a.test/again");
  AwaitStarts(2);
  second->LoadUrl("https://b.test/");
  AwaitStarts(3);
  // Gives back the colour ending in 253. The second box still holds 252, so the third box, made
  // afterwards, gets 253 again.
  first->Dispose();
  const auto third = MakeRef<WebBox>(0);
  third->Fullscreen = false;
  third->LoadUrl("https://c.test/");
  AwaitStarts(4);
  EXPECT_EQ(Arguments(),
            "255,254,253 https://a.test/\n255,254,253 https://a.test/again\n"
            "255,254,252 https://b.test/\n255,254,253 https://c.test/\n");
  // The first box left the list when it was disposed; the second and the third remain.
  EXPECT_EQ(WebBox::WebList.Size(), 2);
  second->Dispose();
  third->Dispose();
}

TEST_F(EditorWebBoxTest, AFullScreenPageClosesWithItsProgram) {
  // The program reports its page as loaded and ends at once, which for a full-screen box is the
  // same as the user closing it.
  WriteProgram("printf '1shown\\000'");
  const auto box = MakeRef<WebBox>(0);
  ASSERT_TRUE(box->Fullscreen);
  box->LoadUrl("https://editor.test/");
  EXPECT_TRUE(java::lang::JThread::WaitUntil([&] { return box->IsDispose(); }, 5000))
      << "the box outlived its program";
  EXPECT_EQ(Arguments(), "255,254,253 https://editor.test/\n");
}

TEST_F(EditorWebBoxTest, WithoutTheProgramThePageFailsAndTheGameGoesOn) {
  // No program was written to the data folder, so starting it must fail. The box reports a failed
  // load, and no exception reaches the caller.
  const auto box = MakeRef<WebBox>(0);
  box->Fullscreen = false;
  box->LoadUrl("https://a.test/");
  ExpectError("dialog program");
  EXPECT_EQ(box->LoadingState, LoadingStates::Failure);
}

}  // namespace
}  // namespace test
