// A click on the town's Menu soft key opens the menu, even when a queued event of the town comes
// due, or the town's own turn would open a talk, while the button is held or in the frame its
// press lands: the talk waits until the menu has closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rows.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/screens/GameForm.h"
#include "game/shell/app/FormManager.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/CharaList.h"
#include "game/subscreens/messages/News.h"
#include "game/subscreens/talk/Talk.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using java::lang::JSystem;
using quilmar::form::FormManager;
using quilmar::form::SubForm;
using quilmar::game::UserData;

// A window shape the cases are played in.
struct Shape {
  int width, height;
  bool wide;
};
// The shape the game starts in, and a wide one.
constexpr Shape TALL{480, 600, false}, WIDE{1100, 620, true};
constexpr Shape SHAPES[] = {TALL, WIDE};

class MenuClickTest : public test::TownPlayTest {
 protected:
  // Every case plays in a new game's town, settled.
  void SetUp() override {
    StartGame();
    Settle();
  }

  // How a case asks the town for its menu or its save question: a click on its key, or its key on
  // the keyboard; or a click in the middle of the talk, which asks for nothing.
  enum class Ask { MenuClick, M, SaveClick, SaveKey, TalkClick };
  static constexpr const char* ASK_NAMES[] = {"a click on Menu", "an M", "a click on Save",
                                              "the save key", "a click on the talk"};
  static bool AsksToSave(Ask ask) { return ask == Ask::SaveClick || ask == Ask::SaveKey; }
  // Presses as `ask` says, where the town's keys stood in `areas`, in a window of the size given.
  void PressForAsk(Ask ask, const std::map<std::string, pivra::morla::graphics::RectangleF>& areas,
                   int width, int height) {
    if (ask == Ask::M || ask == Ask::SaveKey) {
      TapKey(ask == Ask::M ? platform::KeyCode::M : test::SoftLeft(), 2 * KEY_FRAMES);
      return;
    }
    const auto [x, y] = ask == Ask::TalkClick
                            ? std::pair{width / 2.0f, height / 2.0f}
                            : Middle(areas.at(AsksToSave(ask) ? "Save" : "Menu"), height);
    ClickAt(x, y, 1, 2 * KEY_FRAMES);
  }

  // Asks for the menu by an M, or else by a click of the mouse at `at` or where it stands.
  void AskForTheMenu(bool byM, std::optional<std::pair<float, float>> at = {}) {
    if (byM) {
      TapKey(platform::KeyCode::M, 2 * KEY_FRAMES);
    } else if (at) {
      ClickAt(at->first, at->second, 1, 2 * KEY_FRAMES);
    } else {
      machine.input().PostMouseButton(0, true);
      Step(1);
      machine.input().PostMouseButton(0, false);
      Step(2 * KEY_FRAMES);
    }
  }

  // The first type the first wrestler learns is followed by the secretary's word on types: it is
  // read beforehand, so that the cases' cards come alone.
  void LearnTheFirstType(const Array<int>& type) {
    UserData::GetInstance()->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN,
                                                hub->characterData_[0]->id_, type);
    EXPECT_FALSE(MenuAfterTheWindows(6000));
    CloseAllAndSettle();
    StandQuiet(200);
  }
  // Lets the "Type learned!" card that `count` follows count to `step` (it stands, slides out from
  // 70, and its window comes at 80 and stands the steps after), reading a word of the town's own
  // that comes meanwhile: the card waits under it.
  void CountTheCardTo(const std::function<int()>& count, int step) {
    for (int frame = 0; frame < 400 && count() < std::min(step, 80); frame++) {
      if (!IsTop(AppData::FORMID_GAME) && !IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) {
        TapKey(platform::KeyCode::Return, 5);
        continue;
      }
      Step(1);
    }
    ASSERT_EQ(count(), std::min(step, 80))
        << "the card did not count to the step; on top: " << TopType();
    if (step >= 80) {
      ASSERT_TRUE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "the window never came";
      Step(step - 80);
    }
  }

  // A secretary's word, queued to come due at the town's next step.
  void QueueTalk() {
    const auto& event = hub->eventData_[quilmar::rows::EVENT_COOKING_EXPLAINED];
    hub->delayEvents_.AddElement(MakeRef<quilmar::game::DelayEvent>(event->execsScript_, 0, 1, -1,
                                                                    -1, String(""), Array<int>(0)));
  }

  // The middle of the Menu soft key, in the window's pixels from its bottom left.
  std::pair<float, float> MenuKey(int windowHeight = 600) {
    const auto areas = TextsAfter(2);
    EXPECT_TRUE(areas.contains("Menu"));
    if (!areas.contains("Menu")) return {0, 0};
    const auto& menu = areas.at("Menu");
    return {(menu.left + menu.right) / 2, windowHeight - (menu.top + menu.bottom) / 2};
  }

  // How the player presses: the mouse's button, a touchpad's tap, a finger at the spot, or an M.
  enum class How { Mouse, Tap, Finger, M };
  static constexpr const char* HOW_NAMES[] = {"the mouse", "a touchpad tap", "a finger", "an M"};
  void Press(How how, float x, float y, bool down) {
    switch (how) {
      case How::Mouse:
      case How::Tap: machine.input().PostMouseButton(0, down); break;
      case How::Finger:
        machine.input().PostTouch(
            0, down ? platform::TouchPhase::Began : platform::TouchPhase::Ended, x, y);
        break;
      case How::M: machine.input().PostKey(platform::KeyCode::M, down); break;
    }
  }

  void CloseMenu() { TapKey(test::SoftRight(), 3); }

  // Lets the town stand quiet, with no word of its own still to come: what it says meanwhile is
  // read through.
  void StandQuiet(int frames) {
    for (int i = 0; i < 5; i++) {
      Step(frames);
      if (IsTop(AppData::FORMID_GAME)) break;
      CloseByKeys();
      Settle();
    }
  }

  // Reads the windows over the town through, for at most `frames` frames, by Returns or, given a
  // spot, by clicks there; a window that the press does not close gets its back key now and then.
  // True when the menu (or the window of type `asked`) stands once they have closed.
  bool MenuAfterTheWindows(int frames, std::optional<std::pair<float, float>> clickAt = {},
                           int asked = SubForm::TYPE_MAIN_MENU) {
    int alone = 0, presses = 0;
    const pivra::morla::form::FormBase* pressed = nullptr;
    for (int frame = 0; frame < frames && alone < 60; frame += 8) {
      if (TopType() == asked) return true;
      if (IsTop(AppData::FORMID_GAME)) {
        alone += 8;
        Step(8);
        continue;
      }
      alone = 0;
      const auto* top = FormManagerBase::GetInstance()->GetTopForm().get();
      presses = top == pressed ? presses + 1 : 0;
      pressed = top;
      if (clickAt && presses % 4 != 3) {
        ClickAt(clickAt->first, clickAt->second, 2, 5);
      } else {
        TapKey(presses % 4 == 3 ? test::SoftRight() : platform::KeyCode::Return, 5);
      }
    }
    return false;
  }

  // Gives the window the shape and lets the town settle in it.
  void TakeShape(int width, int height) {
    machine.headlessWindow().Resize(width, height);
    Play(5);
    Settle();
  }
  // Gives the window back the shape the game started in, as the test ends.
  void BackToTheTallShape() {
    machine.headlessWindow().Resize(TALL.width, TALL.height);
    Settle();
  }

  // Closes by keys what is left over the town (the menu by its back key, given `menu`) until the
  // town is on top, and lets it settle.
  void CloseAllAndSettle(bool menu = false) {
    for (int i = 0; i < 5 && !IsTop(AppData::FORMID_GAME); i++) {
      if (menu && IsOpen(SubForm::TYPE_MAIN_MENU)) CloseMenu();
      CloseByKeys();
      Step(20);
    }
    Settle();
  }

  // Puts up, as the town's own turn does, the town paper's word and page, or else a talk of two
  // pages; returns the talk, which is made either way.
  auto OpenByItself(bool paper) {
    const auto talk = quilmar::form::Talk::MakeTalkForm2(
        "Visitors at the gate!\tThey ask for the owner.", "", 0, -1, 0);
    const quilmar::form::FormManager::OpeningByItself turn;
    if (paper) {
      hub->ExecEvent(quilmar::rows::EVENT_PAPER_FIRST_WIN, nullptr, nullptr, 0, -1, 0, 0);
    } else {
      hub->Push(talk);
    }
    return talk;
  }

  // Pages the windows over the town and closes them by Returns.
  void CloseByKeys() {
    for (int frame = 0; frame < 400 && !IsTop(AppData::FORMID_GAME); frame++) {
      machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
      Step(1);
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
  }

  // Reads the talk through by Returns and says whether the menu stands once it has closed, and
  // closes it.
  bool MenuStandsAfterTheTalk() {
    for (int frame = 0; frame < 400 && IsOpen(SubForm::TYPE_TALK); frame++) {
      machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
      Step(1);
    }
    machine.input().PostKey(platform::KeyCode::Return, false);
    EXPECT_FALSE(IsOpen(SubForm::TYPE_TALK)) << "the talk did not close";
    Step(10);
    const bool menu = TopType() == SubForm::TYPE_MAIN_MENU;
    if (menu) CloseMenu();
    return menu;
  }
};

// The Menu soft key, or the top bar of the town, which opens the menu as well, by a finger or the
// mouse, in a tall and in a wide window.
TEST_F(MenuClickTest, AQueuedTalkThatComesDueUnderAClickOnMenuWaitsForTheMenu) {
  struct Press {
    const char* how;
    int dueAfter;  // frames of the press before the talk comes due
  };
  struct Place {
    const char* what;
    bool softKey;  // else the top bar
  };
  for (const auto& [width, height, wide] : SHAPES) {
    if (wide) {
      machine.headlessWindow().Resize(width, height);
      Play(5);
    }
    const auto [menuX, menuY] = MenuKey(height);
    for (const bool finger : {true, false}) {
      const auto press = [&](float x, float y, bool down) {
        if (finger) {
          machine.input().PostTouch(
              0, down ? platform::TouchPhase::Began : platform::TouchPhase::Ended, x, y);
        } else {
          machine.input().PostMouseMove(x, y);
          machine.input().PostMouseButton(0, down);
        }
      };
      for (const Place& place : {Place{"the soft key", true}, Place{"the top bar", false}}) {
        for (const Press& at : {Press{"as it comes down", 0}, Press{"while it is held", 1},
                                Press{"as it lets go", 2}}) {
          SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") +
                       (finger ? "a finger on " : "the mouse on ") + place.what + ", due " +
                       at.how);
          const float x = place.softKey ? menuX : width / 2.0f;
          const float y = place.softKey ? menuY : height - 10.0f;
          ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
          press(x, y, true);
          if (at.dueAfter == 0) QueueTalk();
          Step(at.dueAfter);
          if (at.dueAfter > 0) QueueTalk();
          if (at.dueAfter == 2) press(x, y, false);
          Step(1);
          if (at.dueAfter < 2) press(x, y, false);
          Step(4);
          EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the click did not open the menu";
          // The talk waits under the menu, and comes once it has closed.
          EXPECT_FALSE(IsOpen(SubForm::TYPE_TALK));
          EXPECT_EQ(hub->delayEvents_.Size(), 1);
          CloseMenu();
          EXPECT_TRUE(IsTop(AppData::FORMID_GAME) || IsOpen(SubForm::TYPE_TALK));
          for (int frame = 0; frame < 40 && !IsOpen(SubForm::TYPE_TALK); frame++) Step(1);
          EXPECT_TRUE(IsOpen(SubForm::TYPE_TALK)) << "the talk never came";
          EXPECT_EQ(hub->delayEvents_.Size(), 0);
          Settle();
        }
      }
    }
  }
  BackToTheTallShape();
}

// Money running short is the town's own word, said at the start of its turn, not a queued event:
// it too waits for the menu that a click on Menu opens.
TEST_F(MenuClickTest, TheTownsOwnTalkWaitsForTheMenuThatAClickOpens) {
  const auto [x, y] = MenuKey();
  machine.input().PostTouch(0, platform::TouchPhase::Began, x, y);
  Step(1);
  hub->save_->lngs[AppData::SAVEL_MONEY] = -100;
  Step(2);
  machine.input().PostTouch(0, platform::TouchPhase::Ended, x, y);
  Step(4);
  EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the click did not open the menu";
  EXPECT_FALSE(IsOpen(SubForm::TYPE_TALK));
  CloseMenu();
  for (int frame = 0; frame < 40 && !IsOpen(SubForm::TYPE_TALK); frame++) Step(1);
  EXPECT_TRUE(IsOpen(SubForm::TYPE_TALK)) << "the word on the debt never came";
  hub->save_->lngs[AppData::SAVEL_MONEY] = 1000;
  Settle();
}

// A talk has no soft keys, and the corners where the town's Menu and Save stood are empty (in a
// wide window they stand over the view, in an upright one on the pad under it). In the first
// moments of a talk that opened by itself a click there is the player's ask for the town's key,
// and turns no page unseen; once he has seen the talk, a click there turns its page, as a click
// anywhere else on it does, and is still his ask: he may have planned it from the town as he last
// saw it.
TEST_F(MenuClickTest, AClickOnAnEmptyCornerTurnsTheTalksPageOnceItsFirstMomentsArePast) {
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto areas = TextsAfter(2);
    for (const char* corner : {"Menu", "Save"}) {
      ASSERT_TRUE(areas.contains(corner));
      const auto& plate = areas.at(corner);
      const float x = (plate.left + plate.right) / 2, y = height - (plate.top + plate.bottom) / 2;
      for (const int clickAt : {600, 2200}) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "a click on the " + corner +
                     " corner " + std::to_string(clickAt) + " ms into the talk");
        const bool late = clickAt > FormManager::UNASKED_WINDOW_AIM_MS;
        machine.input().PostMouseMove(x, y);
        StandQuiet(20);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        const auto talk = OpenByItself(false);
        const int64_t at = JSystem::CurrentTimeMillis();
        StepUntil(at, clickAt);
        // The page is written out by now.
        ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
        machine.input().PostMouseButton(0, true);
        Step(KEY_FRAMES);
        machine.input().PostMouseButton(0, false);
        Step(3 * KEY_FRAMES);
        EXPECT_EQ(talk->textIdx_, late ? 1 : 0)
            << (late ? "the talk did not answer the click" : "the click turned the page unseen");
        const int asked =
            corner == std::string("Menu") ? SubForm::TYPE_MAIN_MENU : SubForm::TYPE_SAVE;
        EXPECT_TRUE(MenuAfterTheWindows(4000, {}, asked))
            << "the " << corner << " key's window once the talk had closed";
        CloseAllAndSettle(true);
      }
    }
  }
  BackToTheTallShape();
}

// A window that opens by itself while a click is down, or in the frame it lets go, takes no part
// of that click: the click was meant for what was shown when the press began.
TEST_F(MenuClickTest, AWindowThatOpensUnderAPressIsNotTurnedByIt) {
  const float x = 240, y = 300;
  const auto press = [&](bool finger, bool down) {
    if (finger) {
      machine.input().PostTouch(0, down ? platform::TouchPhase::Began : platform::TouchPhase::Ended,
                                x, y);
    } else {
      machine.input().PostMouseButton(0, down);
    }
  };
  for (const bool finger : {false, true}) {
    for (const bool held : {true, false}) {
      SCOPED_TRACE(std::string(finger ? "a finger" : "the mouse") +
                   (held ? ", opened while held" : ", opened as it lets go"));
      hub->Push(quilmar::form::Talk::MakeTalkForm2("The first talk.", "", 0, -1, 0));
      Step(30);
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
      machine.input().PostMouseMove(x, y);
      Step(1);
      press(finger, true);
      Step(1);
      const auto second = quilmar::form::Talk::MakeTalkForm2(
          "A long first page that the typewriter takes a good while to write out.\tThe second.", "",
          0, -1, 0);
      if (held) hub->Push(second);
      Step(KEY_FRAMES);
      press(finger, false);
      if (!held) hub->Push(second);
      Step(3);
      EXPECT_EQ(second->textIdx_, 0);
      EXPECT_FALSE(second->textLay_->IsEnd()) << "the click completed the new window's page";
      Settle();
    }
  }
}

// A window that the game opens by itself is seen before it can be answered: a press begun in its
// first moments, by the mouse, a finger or a key, does nothing, not even when it is let go after
// them; a press begun later answers it. A talk's page is not turned, nor a question's button
// pressed.
TEST_F(MenuClickTest, AWindowThatOpensByItselfTakesNoPressInItsFirstMoments) {
  enum class How { Mouse, Finger, Key };
  enum class Window { Talk, Question };
  float x = 240, y = 300;
  const auto press = [&](How how, bool down) {
    if (how == How::Finger) {
      machine.input().PostTouch(0, down ? platform::TouchPhase::Began : platform::TouchPhase::Ended,
                                x, y);
    } else if (how == How::Mouse) {
      machine.input().PostMouseButton(0, down);
    } else {
      machine.input().PostKey(platform::KeyCode::Return, down);
    }
  };
  const auto pressAndLetGo = [&](How how) {
    press(how, true);
    Step(KEY_FRAMES);
    press(how, false);
    Step(3 * KEY_FRAMES);
  };
  struct Case {
    Window window;
    How how;
  };
  for (const auto [window, how] : {Case{Window::Talk, How::Mouse}, Case{Window::Talk, How::Finger},
                                   Case{Window::Talk, How::Key}, Case{Window::Question, How::Mouse},
                                   Case{Window::Question, How::Key}}) {
    for (const int framesAfter : {0, 3, 6}) {
      SCOPED_TRACE(std::string(window == Window::Talk ? "a talk" : "a question") + ", " +
                   (how == How::Mouse    ? "the mouse"
                    : how == How::Finger ? "a finger"
                                         : "a key") +
                   ", " + std::to_string(framesAfter) + " frames after the window showed");
      x = 240, y = 300;
      machine.input().PostMouseMove(x, y);
      Step(20);  // the player's last press is long past
      Ref<quilmar::form::SubForm> shown;
      if (window == Window::Talk) {
        shown = quilmar::form::Talk::MakeTalkForm2(
            "A long first page that the typewriter takes a good while to write out.\tThe second.",
            "", 0, -1, 0);
      } else {
        shown = SubForm::Make_dialog("The hall is booked for the spring.", "Understood", 0);
      }
      hub->Push(shown);
      const auto forms = FormManagerBase::GetInstance();
      for (int frame = 0; frame < 10 && forms->GetTopForm() != shown; frame++) Step(1);
      ASSERT_EQ(forms->GetTopForm(), shown);
      const int64_t at = JSystem::CurrentTimeMillis();
      int frames = framesAfter;
      if (window == Window::Question) {
        // The mouse goes to the question's button, as a player's would.
        const auto areas = TextsAfter(0);
        ASSERT_TRUE(areas.contains("Understood"));
        const auto& button = areas.at("Understood");
        x = (button.left + button.right) / 2, y = 600 - (button.top + button.bottom) / 2;
        machine.input().PostMouseMove(x, y);
        frames = std::max(frames - 1, 0);  // finding it took a frame
      }
      const auto answered = [&] {
        if (window == Window::Question) return forms->GetFormIndex(shown) < 0;
        return shown->textIdx_ == 1 || shown->textLay_->IsEnd();
      };
      Step(frames);
      ASSERT_LT(JSystem::CurrentTimeMillis() - at, 350);
      pressAndLetGo(how);
      EXPECT_FALSE(answered()) << "an early press answered the window";
      StepUntil(at, 450);
      pressAndLetGo(how);
      EXPECT_TRUE(answered()) << "a later press did nothing";
      Settle();
    }
  }
}

// A player goes on with the clicks he planned, half a second or more apart, aimed at the menu's
// tabs and soft keys, before he sees the window that the game opened meanwhile by itself: for a
// while a click outside the window does nothing, and a talk keeps its first page in sight though
// a click on it writes the page out; a click that closely follows one of those is planned as well.
// A question's button answers once the first moments are past.
TEST_F(MenuClickTest, APlayersPlannedClicksTurnNoPageOfAWindowThatOpenedByItself) {
  // The newspaper is a page with no window frame of its own: a click anywhere turns it.
  enum class Window { Talk, Lesson, Question, News };
  for (const Shape shape : {Shape{480, 600, false}, Shape{1280, 720, true}}) {
    TakeShape(shape.width, shape.height);
    // Where the player was clicking (from the window's bottom left): the town's top bar, which
    // opens the menu, in a tall window, and the tabs' column on the left in a wide one.
    const bool wide = shape.wide;
    const float awayX = wide ? 30.0f : shape.width / 2.0f;
    const float awayY = wide ? shape.height / 2.0f : shape.height - 10.0f;
    for (const Window window : {Window::Talk, Window::Lesson, Window::Question, Window::News}) {
      for (const bool onWindow : {true, false}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height) + ", " +
                     (window == Window::Talk       ? "a talk"
                      : window == Window::Lesson   ? "a lesson"
                      : window == Window::Question ? "a question"
                                                   : "the newspaper") +
                     (onWindow ? ", clicks on the window" : ", clicks elsewhere"));
        machine.input().PostMouseMove(shape.width / 2.0f, shape.height / 2.0f);
        Step(20);  // the player's last press is long past
        // The menu that a held-off click asked for has closed: the town may say a word of its own.
        CloseByKeys();
        Step(20);
        const auto forms = FormManagerBase::GetInstance();
        Ref<pivra::morla::form::FormBase> shown;
        if (window == Window::Lesson) {
          ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
          QueueTalk();
          for (int frame = 0; frame < 40 && TopType() != SubForm::TYPE_TALK; frame++) Step(1);
          shown = forms->GetTopForm();
        } else if (window == Window::Talk) {
          shown = quilmar::form::Talk::MakeTalkForm2(
              "A long first page, which the typewriter takes a good while to write out, line by "
              "line, to its very end.\tThe second.",
              "", 0, -1, 0);
          hub->Push(shown);
        } else if (window == Window::Question) {
          shown = SubForm::Make_dialog("The hall is booked for the spring.", "Understood", 0);
          hub->Push(shown);
        } else {
          shown = quilmar::form::News::MakeNews(0, nullptr);
          hub->Push(shown);
        }
        for (int frame = 0; frame < 10 && forms->GetTopForm() != shown; frame++) Step(1);
        ASSERT_EQ(forms->GetTopForm(), shown);
        const int64_t at = JSystem::CurrentTimeMillis();
        float x = awayX, y = awayY;
        if (onWindow && window == Window::Question) {
          const auto areas = TextsAfter(0);
          ASSERT_TRUE(areas.contains("Understood"));
          const auto& button = areas.at("Understood");
          x = (button.left + button.right) / 2, y = shape.height - (button.top + button.bottom) / 2;
        } else if (onWindow) {
          x = shape.width / 2.0f, y = shape.height / 2.0f;
        }
        machine.input().PostMouseMove(x, y);
        auto* sub = static_cast<SubForm*>(shown.get());
        const auto answered = [&] {
          if (window == Window::Question) return forms->GetFormIndex(shown) < 0;
          if (window == Window::News) return sub->page_ >= 1 || forms->GetFormIndex(shown) < 0;
          return sub->textIdx_ >= 1 || forms->GetFormIndex(shown) < 0;
        };
        // The click at 1600 ms follows the one before within the time he takes between two
        // planned clicks: it is planned too.
        for (const int clickAt : {200, 500, 900, 1600, 3000}) {
          StepUntil(at, clickAt);
          machine.input().PostMouseButton(0, true);
          Step(1);
          machine.input().PostMouseButton(0, false);
          Step(2);
          SCOPED_TRACE("a click at " + std::to_string(clickAt) + " ms");
          if (window == Window::Question) {
            // What a click beside it does once it has been seen is the spot's own business.
            if (onWindow || clickAt < 1500) {
              EXPECT_EQ(answered(), onWindow && clickAt >= 500) << "the question's answer";
            }
            if (answered()) break;
          } else if (clickAt < 3000) {
            EXPECT_FALSE(answered()) << "the first page went by unseen";
            EXPECT_EQ(forms->GetTopForm(), shown);
          } else {
            // The page was written out by the first click taken; this one turns it, or writes it
            // out when no click was taken before.
            const bool writtenOut = window != Window::News && sub->textLay_->IsEnd();
            EXPECT_TRUE(answered() || writtenOut) << "a click in good time did nothing";
          }
        }
        // Whatever is left of the window, and what follows it, is closed by the keys.
        CloseByKeys();
        Settle();
        Step(10);
        // A click on the top bar held off asked for the menu, which opens after the window.
        for (int i = 0; i < 3 && IsOpen(SubForm::TYPE_MAIN_MENU); i++) CloseMenu();
        Settle();
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      }
    }
  }
  BackToTheTallShape();
}

// A click on the town's ground, let go just before the town's own turn opens a talk, is no press
// that the talk answers: the talk holds off the clicks and the Returns the player planned for the
// town as any window that opened by itself does, and its first page stays until he has seen it.
TEST_F(MenuClickTest, ATalkTheTownsTurnOpensJustAfterAClickOnTheTownKeepsItsFirstPage) {
  const auto forms = FormManagerBase::GetInstance();
  // The ground beside the office, where a click picks nothing.
  const float x = 60, y = 150;
  struct Case {
    int dueAfter;  // frames after the click let go before the talk comes due
    bool keys;     // the player goes on with Returns, else with clicks
  };
  for (const auto [dueAfter, keys] :
       {Case{0, false}, Case{2, false}, Case{0, true}, Case{3, true}}) {
    SCOPED_TRACE(std::string("due ") + std::to_string(dueAfter) + " frames after the click, " +
                 (keys ? "then Returns" : "then clicks"));
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    machine.input().PostMouseMove(x, y);
    Step(20);  // the last press is long past
    machine.input().PostMouseButton(0, true);
    Step(1);
    machine.input().PostMouseButton(0, false);
    Step(dueAfter);
    QueueTalk();
    for (int frame = 0; frame < 40 && TopType() != SubForm::TYPE_TALK; frame++) Step(1);
    ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
    const Ref<pivra::morla::form::FormBase> shown = forms->GetTopForm();
    auto* talk = static_cast<SubForm*>(shown.get());
    const int64_t at = JSystem::CurrentTimeMillis();
    const auto press = [&](bool down) {
      if (keys) {
        machine.input().PostKey(platform::KeyCode::Return, down);
      } else {
        machine.input().PostMouseButton(0, down);
      }
    };
    const auto turned = [&] { return talk->textIdx_ >= 1 || forms->GetFormIndex(shown) < 0; };
    // Each press is let go a quarter of a second after it began. The one at 1600 ms comes after
    // the first moments, but as closely after the one before as the others.
    for (const int pressAt : {200, 500, 900, 1150, 1600}) {
      StepUntil(at, pressAt);
      press(true);
      Step(KEY_FRAMES);
      press(false);
      Step(2);
      EXPECT_FALSE(turned()) << "a press at " << pressAt << " ms turned the first page";
    }
    StepUntil(at, 3000);
    for (int i = 0; i < 2 && !turned(); i++) {
      press(true);
      Step(KEY_FRAMES);
      press(false);
      Step(3);
    }
    EXPECT_TRUE(turned()) << "presses in good time did nothing";
    CloseByKeys();
    Settle();
  }
}

// An M pressed for the town's menu just as a talk opened by itself over the town, before the
// player could see it, is not lost: the menu opens once the talk has closed. An M pressed into a
// talk he has had time to see asks for nothing.
TEST_F(MenuClickTest, AnMPressedAsATalkOpenedByItselfOpensTheMenuOnceItCloses) {
  struct Case {
    int pressAt;  // ms after the talk showed; -1: in the frame it was put up, over the town's keys
    bool menu;    // whether the menu opens once the talk has closed
  };
  for (const auto [pressAt, menu] :
       {Case{-1, true}, Case{50, true}, Case{300, true}, Case{1000, true}, Case{2500, true}}) {
    SCOPED_TRACE("an M " + std::to_string(pressAt) + " ms after the talk showed");
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    Step(20);
    if (pressAt < 0) {
      hub->Push(quilmar::form::Talk::MakeTalkForm2("Visitors at the gate!", "", 0, -1, 0));
    } else {
      QueueTalk();
      for (int frame = 0; frame < 40 && TopType() != SubForm::TYPE_TALK; frame++) Step(1);
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
    }
    const int64_t at = JSystem::CurrentTimeMillis();
    StepUntil(at, pressAt);
    TapKey(platform::KeyCode::M, KEY_FRAMES);
    EXPECT_EQ(TopType(), SubForm::TYPE_TALK) << "the M did something in the talk";
    StepUntil(at, 1600);
    EXPECT_EQ(MenuStandsAfterTheTalk(), menu);
    Settle();
  }
}

// A kept M waits for the town's Menu key for a few of the town's frames each time it comes back
// on top in a chain: a long chain whose windows each leave the town a moment without its keys does
// not use that wait up, and the menu opens once the town shows its key. A town that shows no Menu
// key for longer in one stretch lets the ask go.
TEST_F(MenuClickTest, AKeptMenuAskWaitsAfreshEachTimeTheTownComesBackInAChain) {
  using quilmar::form::GameForm;
  struct Case {
    int returns;      // how often the town stands without its keys before the last window closes
    int framesAlone;  // for how many of its frames each time
    bool menu;
  };
  for (const auto [returns, framesAlone, menu] :
       {Case{4, 6, true}, Case{3, 7, true}, Case{1, 16, false}}) {
    SCOPED_TRACE(std::to_string(returns) + " returns of " + std::to_string(framesAlone) +
                 " frames");
    StandQuiet(20);
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    const auto openTalk = [&] {
      const quilmar::form::FormManager::OpeningByItself turn;
      hub->Push(quilmar::form::Talk::MakeTalkForm2("Visitors at the gate!", "", 0, -1, 0));
    };
    openTalk();
    Step(1);
    ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
    const int64_t at = JSystem::CurrentTimeMillis();
    StepUntil(at, 200);
    TapKey(platform::KeyCode::M, KEY_FRAMES);
    ASSERT_EQ(TopType(), SubForm::TYPE_TALK) << "the M did something in the talk";
    // The town, busy a moment after each window (its keys not yet back), shows none of them.
    hub->frmGame_->ChangeState(GameForm::STATE_BACK);
    for (int i = 0; i < returns; i++) {
      const int64_t shown = JSystem::CurrentTimeMillis();
      StepUntil(shown, 1600);
      for (int frame = 0; frame < 200 && !IsTop(AppData::FORMID_GAME); frame++) {
        machine.input().PostKey(platform::KeyCode::Return, frame % 4 == 0);
        Step(1);
      }
      machine.input().PostKey(platform::KeyCode::Return, false);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME)) << "the talk did not close";
      Step(framesAlone);
      if (i + 1 < returns) {
        openTalk();
        Step(1);
      }
    }
    hub->frmGame_->ChangeState(GameForm::STATE_MAIN);
    Step(10);
    EXPECT_EQ(TopType() == SubForm::TYPE_MAIN_MENU, menu)
        << "the menu once the town showed its key";
    if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
    Settle();
  }
}

// A click on the town's Menu key (or its top bar) that a window opening by itself held off, in its
// first moments or outside its frame, was the player's ask for the menu all the same: the menu
// opens once the window has closed. A click elsewhere asks for nothing.
TEST_F(MenuClickTest, AMenuClickHeldOffByAWindowThatOpenedByItselfOpensTheMenuAfterIt) {
  struct Case {
    const char* what;
    int clickAt;  // ms after the talk was put up
    bool menu;
  };
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    Step(20);
    const auto [menuX, menuY] = MenuKey(height);
    for (const Case& c : {Case{"Menu", 100, true}, Case{"Menu", 900, true},
                          Case{"top bar", 150, true}, Case{"ground", 150, false}}) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "a click on the " + c.what + " at " +
                   std::to_string(c.clickAt) + " ms");
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      const float x = c.what == std::string("Menu")      ? menuX
                      : c.what == std::string("top bar") ? width / 2.0f
                                                         : 40.0f;
      const float y = c.what == std::string("Menu")      ? menuY
                      : c.what == std::string("top bar") ? height - 10.0f
                                                         : height / 2.0f;
      machine.input().PostMouseMove(x, y);
      Step(20);
      hub->Push(quilmar::form::Talk::MakeTalkForm2("Visitors at the gate!", "", 0, -1, 0));
      const int64_t at = JSystem::CurrentTimeMillis();
      StepUntil(at, c.clickAt);
      machine.input().PostMouseButton(0, true);
      Step(1);
      machine.input().PostMouseButton(0, false);
      Step(2);
      EXPECT_EQ(TopType(), SubForm::TYPE_TALK) << "the click did something in the talk";
      StepUntil(at, 3000);
      EXPECT_EQ(MenuStandsAfterTheTalk(), c.menu);
      Settle();
    }
  }
  BackToTheTallShape();
}

// The town's turn often opens a chain of windows: one leads into the next as the player reads
// it (the Match Card under its talk, a learned type's window and its pages, the rival owner's word
// and the secretary's, the town paper and its message). A Menu click or an M that the first held
// off is the player's ask for the menu all the same, however many windows follow: the menu opens
// once, when the town stands alone again, and takes his next press at once. A second click at the
// menu, once he sees nothing came of the first, turns no page of a talk and asks for nothing
// more; a click on the ground beside the first window asks for nothing.
TEST_F(MenuClickTest, AMenuAskHeldOffByTheFirstOfAChainOfWindowsOpensTheMenuAfterTheLast) {
  const auto state = UserData::GetInstance();
  enum class Chain { MatchCard, TypeLearned, RivalOwner, TownPaper, ShopOpens };
  enum class Ask { MenuKey, TopBar, M, Ground };  // a click on the ground asks for nothing
  const auto start = [&](Chain chain) {
    switch (chain) {
      case Chain::MatchCard: {
        // As the card's hour comes in the week before a booked match.
        BookSingles(hub->organizationData_[1]);
        hub->ExecEvent(quilmar::rows::EVENT_FIRST_MATCH_CARD, String("Iron Harbour\tRiverside"),
                       nullptr, 0, -1, 0, 0);
        hub->frmGame_->Push(MakeRef<SubForm>(SubForm::TYPE_BATTLE_INFO));
        break;
      }
      case Chain::TypeLearned: {
        // The card slides in over the town, then the town opens the window.
        Array<int> type(1);
        type[0] = 1;
        state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                                  type);
        break;
      }
      case Chain::RivalOwner:
        hub->eventNum_[quilmar::rows::EVENT_RIVAL_NOTICES] = 0;
        hub->eventNum_[quilmar::rows::EVENT_RIVALS_WATCH] = 0;
        hub->frmGame_->Proc_hourMark(2, 4);
        break;
      case Chain::TownPaper:
        hub->ExecEvent(quilmar::rows::EVENT_PAPER_FIRST_WIN, nullptr, nullptr, 0, -1, 0, 0);
        break;
      case Chain::ShopOpens:
        // The secretary's pages on the new menu entry, and its notice.
        hub->ExecEvent(quilmar::rows::EVENT_OPEN_SHOP, nullptr, nullptr, 0, -1, 0, 0);
        break;
    }
  };
  struct Case {
    Chain chain;
    Ask ask;
    bool clicks;  // the player reads on by clicks on the window, else by Returns
    int askAt;    // ms after the first window showed
  };
  std::vector<Case> cases;
  for (const Chain chain : {Chain::MatchCard, Chain::TypeLearned, Chain::RivalOwner,
                            Chain::TownPaper, Chain::ShopOpens}) {
    for (const Ask ask : {Ask::MenuKey, Ask::TopBar, Ask::M, Ask::Ground}) {
      for (const bool clicks : {false, true}) {
        for (const int askAt : {150, 900}) cases.push_back({chain, ask, clicks, askAt});
      }
    }
  }
  const char* chainNames[] = {"the Match Card", "a learned type", "the rival owner",
                              "the town paper", "the shop's opening"};
  const char* askNames[] = {"a click on Menu", "a click on the top bar", "an M",
                            "a click on the ground"};
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    Step(20);
    const auto [menuX, menuY] = MenuKey(height);
    for (const auto& [chain, ask, clicks, askAt] : cases) {
      if (wide && clicks) continue;
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + chainNames[static_cast<int>(chain)] +
                   ", " + askNames[static_cast<int>(ask)] + " at " + std::to_string(askAt) + " ms" +
                   (clicks ? ", read by clicks" : ", read by Returns"));
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      const float x = ask == Ask::TopBar ? width / 2.0f : ask == Ask::Ground ? 20.0f : menuX;
      const float y = ask == Ask::TopBar   ? height - 10.0f
                      : ask == Ask::Ground ? height / 2.0f
                                           : menuY;
      machine.input().PostMouseMove(x, y);
      // The town stands quiet before the chain opens.
      StandQuiet(40);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      start(chain);
      // A word of the town's own that comes first is read before the chain's first window (the
      // paper's is the word that it has come out).
      const int firstType = chain == Chain::TypeLearned ? SubForm::TYPE_CHARA_TYPELEARN_BONUS
                            : chain == Chain::TownPaper ? SubForm::TYPE_DIALOG
                                                        : SubForm::TYPE_TALK;
      for (int frame = 0; frame < 400 && TopType() != firstType; frame++) {
        if (IsTop(AppData::FORMID_GAME)) {
          Step(1);
          continue;
        }
        TapKey(platform::KeyCode::Return, 5);
      }
      ASSERT_EQ(TopType(), firstType) << "the chain never opened";
      const int64_t at = JSystem::CurrentTimeMillis();
      const auto askForTheMenu = [&] {
        if (ask == Ask::M) {
          TapKey(platform::KeyCode::M, 0);
        } else {
          ClickAt(x, y, 1);
        }
        Step(2);
      };
      StepUntil(at, askAt);
      askForTheMenu();
      EXPECT_NE(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu opened over the window";
      // Nothing came of it that he could see: he asks again once he has seen the window.
      StepUntil(at, 2000);
      const auto* shown =
          dynamic_cast<const SubForm*>(FormManagerBase::GetInstance()->GetTopForm().get());
      const int page = shown && shown->type_ == SubForm::TYPE_TALK ? shown->textIdx_ : -1;
      if (ask == Ask::MenuKey || ask == Ask::TopBar) {
        askForTheMenu();
        if (page >= 0) {
          EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm().get(), shown)
              << "a click meant for the menu closed the talk";
          EXPECT_EQ(shown->textIdx_, page) << "a click meant for the menu turned a talk's page";
        }
      }
      // He reads the chain through.
      std::optional<std::pair<float, float>> readAt;
      if (clicks) readAt = {width / 2.0f, height / 2.0f};
      const bool menu = MenuAfterTheWindows(6000, readAt);
      EXPECT_EQ(menu, ask != Ask::Ground) << "the menu once the town stood again";
      if (menu) CloseMenu();
      EXPECT_FALSE(IsOpen(SubForm::TYPE_MAIN_MENU)) << "the menu did not take the back key";
      Step(40);
      EXPECT_NE(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu opened twice";
      // The booking goes, so that no match day comes in the middle of the next chains.
      if (chain == Chain::MatchCard) state->Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
      // Whatever is left stands down before the next chain.
      CloseAllAndSettle(true);
    }
  }
  BackToTheTallShape();
}

// A press on the town's Menu or Save key that began in the frames just before the town's turn put
// up a window of its own is let go over that window, which has no key there: it is the player's
// ask for the menu or the save question all the same, which opens once the windows have closed.
// Neither answers the window. (A press the town took before the window came opens the menu or the
// save question at once, and the window waits.)
TEST_F(MenuClickTest, AMenuOrSavePressBegunJustBeforeAWindowOpensByItselfAnswersNoWindow) {
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains("Menu") && areas.contains("Save"));
    for (const bool paper : {false, true}) {
      for (const bool save : {false, true}) {
        const auto& key = areas.at(save ? "Save" : "Menu");
        const float x = (key.left + key.right) / 2, y = height - (key.top + key.bottom) / 2;
        for (const How how : {How::Mouse, How::Tap, How::Finger, How::M}) {
          if (save && how == How::M) continue;
          for (const int lead : {0, 1, 2}) {
            SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") +
                         HOW_NAMES[static_cast<int>(how)] + " on " + (save ? "Save" : "Menu") +
                         ", " + std::to_string(lead) + " frames before " +
                         (paper ? "the town paper's word" : "a talk"));
            machine.input().PostMouseMove(x, y);
            StandQuiet(20);
            ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
            Press(how, x, y, true);
            Step(lead);
            const auto talk = OpenByItself(paper);
            const auto first = FormManagerBase::GetInstance()->GetTopForm();
            Step(how == How::Tap ? 1 : KEY_FRAMES);
            Press(how, x, y, false);
            Step(2 * KEY_FRAMES);
            const int took = save ? SubForm::TYPE_SAVE : SubForm::TYPE_MAIN_MENU;
            if (TopType() == took) {
              // The town took the press before the window came: the back key closes the menu or
              // the save question.
              CloseMenu();
            } else {
              EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm(), first)
                  << "the press answered the window";
              if (!paper) {
                EXPECT_EQ(talk->textIdx_, 0) << "the press turned the talk's page";
              }
              Step(60);
              const bool asked = MenuAfterTheWindows(4000, {}, took);
              EXPECT_TRUE(asked) << (save ? "the save question" : "the menu")
                                 << " once the town stood again";
              if (asked) CloseMenu();
            }
            CloseAllAndSettle();
          }
        }
      }
    }
  }
  BackToTheTallShape();
}

// The town's Back key, in the placing of a facility, stands where its Menu key stands. A click on
// Back leaves the placing, and the town puts its Menu key up there again at once: a talk that the
// town's turn opens in the next frames was not met by a Menu ask, and no menu opens after it.
TEST_F(MenuClickTest, ABackClickThatLeavesThePlacingIsNoMenuAskOfATalkThatComesAfterIt) {
  for (const bool wide : {false, true}) {
    const int width = wide ? 1280 : 480, height = wide ? 720 : 600;
    machine.headlessWindow().Resize(width, height);
    Play(5);
    Settle();
    StandQuiet(20);
    for (const int gap : {0, 1, 3}) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "the talk " + std::to_string(gap) +
                   " frames after Back");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      StartPlacing(*quilmar::game::UserData::GetInstance()->tenantList_[0]);
      const auto areas = TextsAfter(4);
      ASSERT_TRUE(areas.contains("Back"));
      const auto& back = areas.at("Back");
      const float x = (back.left + back.right) / 2, y = height - (back.top + back.bottom) / 2;
      ClickAt(x, y);
      bool left = false;
      for (int frame = 0; frame < 10 && !left; frame++) left = TextsAfter(1).contains("Menu");
      ASSERT_TRUE(left) << "Back did not leave the placing";
      Step(gap);
      {
        const quilmar::form::FormManager::OpeningByItself turn;
        hub->Push(quilmar::form::Talk::MakeTalkForm2("That was such fun!", "", 0, -1, 0));
      }
      Step(40);
      EXPECT_FALSE(MenuAfterTheWindows(4000)) << "a menu nobody asked for";
      if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
      Settle();
    }
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

// The placing left by a click on its Back or by the back key, and the Menu key clicked at once or
// in any of the 60 frames after: the menu opens each time, in the tall shape and the wide one, at
// once or after a window that the town's turn opened meanwhile, unless that window had stood past
// its first moments when the click came.
TEST_F(MenuClickTest, AMenuClickJustAfterLeavingThePlacingByBackOpensTheMenu) {
  for (const bool wide : {false, true}) {
    const int width = wide ? 1280 : 480, height = wide ? 720 : 600;
    TakeShape(width, height);
    StandQuiet(20);
    for (const bool byKey : {false, true}) {
      for (int gap = 0; gap <= 60; gap++) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + (byKey ? "the back key" : "Back") +
                     ", Menu " + std::to_string(gap) + " frames after");
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        StartPlacing(*UserData::GetInstance()->tenantList_[0]);
        const auto areas = TextsAfter(4);
        ASSERT_TRUE(areas.contains("Back"));
        const auto [x, y] = Middle(areas.at("Back"), height);
        if (byKey) {
          machine.input().PostMouseMove(x, y);
          TapKey(test::SoftRight(), 0);
        } else {
          ClickAt(x, y, 2, 0);
        }
        int before = -1;
        int64_t cameAt = 0;
        for (int frame = 0; frame < gap; frame++) {
          Step(1);
          if (before < 0 && TopType() != -1) {
            before = frame;
            cameAt = JSystem::CurrentTimeMillis();
          }
        }
        const int64_t clickedAt = JSystem::CurrentTimeMillis();
        ClickAt(x, y, 2, 0);
        bool menu = false;
        for (int frame = 0; frame < 30 && !menu; frame++) {
          Step(1);
          menu = TopType() == SubForm::TYPE_MAIN_MENU;
        }
        // A window of the town's own turn that came meanwhile keeps the ask, in its first moments:
        // the menu after it. Later the click is the window's.
        const int came = TopType();
        const bool seen = before >= 0 && clickedAt - cameAt >= FormManager::UNASKED_WINDOW_AIM_MS;
        if (!menu && came != -1) menu = MenuAfterTheWindows(4000);
        if (!seen) {
          EXPECT_TRUE(menu) << "the menu never opened; on top: " << came << ", a window from frame "
                            << before << " of the gap, " << (clickedAt - cameAt)
                            << " ms before the click";
        }
        CloseAllAndSettle(true);
      }
    }
  }
  BackToTheTallShape();
}

// The town's Save key, pressed by its key or clicked, in the first moments of a window that the
// town's turn opened, was meant for the town: nothing is saved under the window, which keeps its
// page, and the save question opens once, after the last window the first leads into. A Save
// press into a talk the player has had time to see asks for it too: the key does nothing for the
// talk, and the click on its empty plate turns its page.
TEST_F(MenuClickTest, ASavePressThatAWindowOpenedByItselfMetOpensTheSaveQuestionAfterIt) {
  struct Case {
    bool key;    // by the save key, else by a click on the Save plate
    bool paper;  // the town paper's word and page, else a talk of two pages
    int askAt;   // ms after the window was put up
    bool asked;  // whether the save question opens once the windows have closed
  };
  std::vector<Case> cases;
  for (const bool key : {true, false}) {
    for (const bool paper : {false, true}) {
      for (const int askAt : {100, 600, 1200}) cases.push_back({key, paper, askAt, true});
    }
    // Long after, the save key is still the town's, which the talk has no key for; a click on its
    // empty plate turns the talk's page, and asks too.
    cases.push_back({key, false, 2600, true});
  }
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains("Save"));
    const auto& plate = areas.at("Save");
    const float x = (plate.left + plate.right) / 2, y = height - (plate.top + plate.bottom) / 2;
    for (const auto& [key, paper, askAt, asked] : cases) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + (key ? "the save key" : "a click") +
                   " at " + std::to_string(askAt) + " ms into " +
                   (paper ? "the town paper's word" : "a talk"));
      machine.input().PostMouseMove(x, y);
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      const auto talk = OpenByItself(paper);
      const auto first = FormManagerBase::GetInstance()->GetTopForm();
      ASSERT_NE(first.get(), nullptr);
      const int64_t at = JSystem::CurrentTimeMillis();
      StepUntil(at, askAt);
      if (key) {
        TapKey(test::SoftLeft(), 2 * KEY_FRAMES);
      } else {
        machine.input().PostMouseButton(0, true);
        Step(2);
        machine.input().PostMouseButton(0, false);
        Step(2 * KEY_FRAMES);
      }
      EXPECT_NE(TopType(), SubForm::TYPE_SAVE) << "the save question opened over the window";
      if (!paper) {
        EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm(), first)
            << "the press answered the window";
        // Once the talk has been seen, a click on its empty corner turns its page.
        EXPECT_EQ(talk->textIdx_, key || askAt < 1500 ? 0 : 1) << "the talk's page after the press";
      }
      StepUntil(at, 1800);
      EXPECT_EQ(MenuAfterTheWindows(4000, {}, SubForm::TYPE_SAVE), asked)
          << "the save question once the town stood again";
      if (TopType() == SubForm::TYPE_SAVE) CloseMenu();
      Step(40);
      EXPECT_NE(TopType(), SubForm::TYPE_SAVE) << "the save question opened twice";
      CloseAllAndSettle();
    }
  }
  BackToTheTallShape();
}

// The town paper's word, "Ring News is out!", leads to its page and, read through, to the
// secretary's word on the news, each waiting under the one before. A player who reads one through
// and then asks the town for its menu or its save question, by its key or a click on its plate,
// meets the next instead, soon or long after it came: his ask is kept, and answered once the town
// stands alone. Only a click on a key the window shows there, once it has been seen, is the
// window's.
TEST_F(MenuClickTest, AMenuOrSaveAskMetByTheTownPapersPageOrTheWordOnItOpensAfterThem) {
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains("Menu") && areas.contains("Save"));
    for (const auto& [met, metName] : {std::pair{SubForm::TYPE_NEWS, "the page"},
                                       std::pair{SubForm::TYPE_EVENT_MESSAGE, "the word on it"}}) {
      for (const Ask ask : {Ask::MenuClick, Ask::M, Ask::SaveClick, Ask::SaveKey}) {
        for (const int askAt : {0, 300, 900, 2500}) {
          SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + ASK_NAMES[static_cast<int>(ask)] +
                       " " + std::to_string(askAt) + " ms after " + metName + " came");
          StandQuiet(20);
          ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
          hub->eventNum_[quilmar::rows::EVENT_PAPER_FIRST_WIN] = 0;
          OpenByItself(true);
          // The windows are read by Returns until the one the ask meets.
          bool paperSeen = false;
          const auto talkOnTop = [&] {
            paperSeen = paperSeen || TopType() == SubForm::TYPE_NEWS;
            return paperSeen && TopType() == met;
          };
          for (int frame = 0; frame < 2000 && !talkOnTop(); frame += 40) {
            Step(30);
            // The town may stand a moment between them; it takes no press here.
            if (talkOnTop() || IsTop(AppData::FORMID_GAME)) continue;
            machine.input().PostKey(platform::KeyCode::Return, true);
            Step(1);
            machine.input().PostKey(platform::KeyCode::Return, false);
            for (int i = 0; i < 9 && !talkOnTop(); i++) Step(1);
          }
          ASSERT_TRUE(talkOnTop()) << "the window never came; on top: " << TopType();
          const auto talk = FormManagerBase::GetInstance()->GetTopForm();
          const int64_t came = JSystem::CurrentTimeMillis();
          StepUntil(came, askAt);
          const bool save = AsksToSave(ask);
          PressForAsk(ask, areas, width, height);
          const int wanted = save ? SubForm::TYPE_SAVE : SubForm::TYPE_MAIN_MENU;
          EXPECT_NE(TopType(), wanted) << "it opened over the window";
          // The page shows its own Back where the town's Menu stood: once it has been seen, the
          // click is the page's.
          const bool pagesKey = met == SubForm::TYPE_NEWS && ask == Ask::MenuClick &&
                                askAt >= FormManager::UNASKED_WINDOW_AIM_MS;
          if (pagesKey) {
            EXPECT_LT(FormManagerBase::GetInstance()->GetFormIndex(talk), 0)
                << "the page did not take its Back";
          }
          EXPECT_EQ(MenuAfterTheWindows(4000, {}, wanted), !pagesKey)
              << (save ? "the save question" : "the menu") << " once the town stood again";
          if (TopType() == wanted) CloseMenu();
          Step(40);
          EXPECT_NE(TopType(), wanted) << "it opened twice";
          CloseAllAndSettle();
          EXPECT_LT(FormManagerBase::GetInstance()->GetFormIndex(talk), 0);
        }
      }
    }
  }
  BackToTheTallShape();
}

// A talk that the town's turn opens by itself just after the player read another through is no
// answer to the press that closed that one: a Menu click or an M in its first moments is still
// the player's ask for the menu, and turns none of its pages.
TEST_F(MenuClickTest, ATalkOpenedByItselfJustAfterAnotherClosedTakesNoPlannedMenuAsk) {
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto [menuX, menuY] = MenuKey(height);
    for (const bool byClick : {true, false}) {
      for (const How ask : {How::Mouse, How::M}) {
        for (const int gap : {1, 4}) {
          SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "the first talk closed by " +
                       (byClick ? "a click" : "a Return") + ", the next " + std::to_string(gap) +
                       " frames after, the ask by " + HOW_NAMES[static_cast<int>(ask)]);
          StandQuiet(20);
          ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
          const auto first =
              quilmar::form::Talk::MakeTalkForm2("Welcome to the town!", "", 0, -1, 0);
          hub->Push(first);
          const int64_t shown = JSystem::CurrentTimeMillis();
          StepUntil(shown, 2000);
          ASSERT_EQ(FormManagerBase::GetInstance()->GetTopForm(), first);
          // The player reads it through.
          if (byClick) {
            machine.input().PostMouseMove(width / 2.0f, height / 2.0f);
            Step(1);
          }
          const auto press = [&](bool down) {
            if (byClick) {
              machine.input().PostMouseButton(0, down);
            } else {
              machine.input().PostKey(platform::KeyCode::Return, down);
            }
          };
          press(true);
          for (int frame = 0; frame < 20 && IsOpen(SubForm::TYPE_TALK); frame++) {
            Step(1);
            if (frame == 2) press(false);
          }
          press(false);
          ASSERT_FALSE(IsOpen(SubForm::TYPE_TALK)) << "the first talk did not close";
          // The town's turn opens another, with a second page.
          Step(gap);
          const auto next = quilmar::form::Talk::MakeTalkForm2(
              "Right! Time to train!\tWatch me go.", "", 0, -1, 0);
          {
            const quilmar::form::FormManager::OpeningByItself turn;
            hub->Push(next);
          }
          const int64_t at = JSystem::CurrentTimeMillis();
          StepUntil(at, 200);
          // He goes on with his plan: the menu.
          machine.input().PostMouseMove(menuX, menuY);
          Step(1);
          Press(ask, menuX, menuY, true);
          Step(KEY_FRAMES);
          Press(ask, menuX, menuY, false);
          Step(2 * KEY_FRAMES);
          EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm(), next)
              << "the ask answered the talk";
          EXPECT_EQ(next->textIdx_, 0) << "the ask turned the talk's page";
          StepUntil(at, 1800);
          const bool menu = MenuAfterTheWindows(4000);
          EXPECT_TRUE(menu) << "the menu once the town stood again";
          if (menu) CloseMenu();
          CloseAllAndSettle();
        }
      }
    }
  }
  BackToTheTallShape();
}

// The town puts its soft keys up again a frame or two after the last window over it has closed. A
// click on its Menu key, or an M, meanwhile is the player's ask for the menu, which opens.
TEST_F(MenuClickTest, AMenuAskAsTheLastWindowClosesOpensTheMenu) {
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    Step(20);
    const auto [x, y] = MenuKey(height);
    for (const How how : {How::Mouse, How::Finger, How::M}) {
      for (const int after : {0, 1, 2, 4}) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + HOW_NAMES[static_cast<int>(how)] +
                     ", " + std::to_string(after) + " frames after the talk closed");
        machine.input().PostMouseMove(x, y);
        StandQuiet(20);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        {
          const quilmar::form::FormManager::OpeningByItself turn;
          hub->Push(quilmar::form::Talk::MakeTalkForm2("Visitors at the gate!", "", 0, -1, 0));
        }
        const int64_t at = java::lang::JSystem::CurrentTimeMillis();
        while (java::lang::JSystem::CurrentTimeMillis() - at < 1800) Step(1);
        ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
        machine.input().PostKey(platform::KeyCode::Return, true);
        for (int frame = 0; frame < 60 && !IsTop(AppData::FORMID_GAME); frame++) {
          Step(1);
          if (frame == 2) machine.input().PostKey(platform::KeyCode::Return, false);
        }
        machine.input().PostKey(platform::KeyCode::Return, false);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME)) << "the talk did not close";
        Step(after);
        Press(how, x, y, true);
        Step(KEY_FRAMES);
        Press(how, x, y, false);
        bool menu = false;
        for (int frame = 0; frame < 30 && !menu; frame++) {
          Step(1);
          menu = TopType() == SubForm::TYPE_MAIN_MENU;
        }
        EXPECT_TRUE(menu) << "the ask was lost";
        if (menu) CloseMenu();
        Settle();
        Step(20);
      }
    }
  }
  BackToTheTallShape();
}

// A Menu ask kept through a chain of windows was for the town's menu as the player last saw it.
// When the chain leaves the town for the bout, the ask lapses: the town that comes back after the
// match and its reports opens no menu by itself. A Save ask is kept through the bout: the player
// asked for the game to be saved, and it is, once the town stands alone again, and says so.
TEST_F(MenuClickTest, AMenuAskLapsesWhenTheChainGoesToTheBoutAndASaveAskSavesAfterIt) {
  const auto rival = hub->organizationData_[1];
  const int first = FirstWrestlerOf(rival);
  for (const bool bout : {true, false}) {
    for (const bool save : {false, true}) {
      SCOPED_TRACE(std::string(save ? "the save key" : "an M") +
                   (bout ? ", the talk leading to the bout" : ", a talk alone"));
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      {
        const quilmar::form::FormManager::OpeningByItself turn;
        if (bout) PushSinglesBout(rival, hub->characterData_[first]);
        hub->Push(quilmar::form::Talk::MakeTalkForm2("It's match day!", "", 0, -1, 0));
      }
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
      const int64_t at = JSystem::CurrentTimeMillis();
      StepUntil(at, 200);
      TapKey(save ? test::SoftLeft() : platform::KeyCode::M, 2 * KEY_FRAMES);
      EXPECT_EQ(TopType(), SubForm::TYPE_TALK) << "the press answered the talk";
      StepUntil(at, 1800);
      bool fought = false, asked = false;
      int alone = 0;
      for (int frame = 0; frame < 60000 && alone < 90 && !asked; frame++) {
        const bool match = FormManagerBase::GetInstance()->HoldsFormOf(AppData::FORMID_MATCH);
        fought = fought || match;
        asked = TopType() == (save ? SubForm::TYPE_SAVE : SubForm::TYPE_MAIN_MENU);
        alone = IsTop(AppData::FORMID_GAME) ? alone + 1 : 0;
        if (!asked) Play(1);
      }
      EXPECT_EQ(fought, bout);
      EXPECT_EQ(asked, !bout || save)
          << (save ? "the save question" : "the menu") << " once the town stood again";
      if (asked && save) {
        Step(5);
        EXPECT_EQ(TopText(), SubForm::LT("ゲームセーブ完了")) << "the game was not saved";
      }
      if (asked) CloseMenu();
      Settle();
    }
  }
}

// Back in the town after the bout and its reports, the rival owner's word waiting for its hour
// comes at once, with the secretary's after it. A click on Menu, or an M, that meets the owner's
// talk, soon or long after it came, opens the menu once the town stands alone.
TEST_F(MenuClickTest, AMenuAskMetByTheRivalOwnersWordAfterTheBoutOpensTheMenuAfterIt) {
  const auto state = UserData::GetInstance();
  const auto rival = hub->organizationData_[1];
  const int first = FirstWrestlerOf(rival);
  const auto [menuX, menuY] = MenuKey();
  for (const bool byM : {false, true}) {
    for (const int askAt : {150, 900, 2500}) {
      SCOPED_TRACE(std::string(byM ? "an M " : "a click on Menu ") + std::to_string(askAt) +
                   " ms after the owner's word came");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      hub->eventNum_[quilmar::rows::EVENT_RIVAL_NOTICES] = 0;
      hub->eventNum_[quilmar::rows::EVENT_RIVALS_WATCH] = 0;
      state->On_gameFlag(UserData::GAMEFLAG_RIVAL_NOTICES_DUE);
      {
        const quilmar::form::FormManager::OpeningByItself turn;
        PushSinglesBout(rival, hub->characterData_[first]);
      }
      // The bout and its reports are read by Returns, until the town's first talk after it.
      bool fought = false;
      for (int frame = 0; frame < 60000; frame++) {
        fought = fought || FormManagerBase::GetInstance()->HoldsFormOf(AppData::FORMID_MATCH);
        if (fought && !FormManagerBase::GetInstance()->HoldsFormOf(AppData::FORMID_MATCH) &&
            IsOpen(SubForm::TYPE_TALK) && TopType() == SubForm::TYPE_TALK) {
          break;
        }
        Play(1);
      }
      ASSERT_TRUE(fought);
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK) << "the owner's word never came";
      // The key Play may still hold down is let go.
      machine.input().PostKey(platform::KeyCode::Return, false);
      const int64_t came = JSystem::CurrentTimeMillis();
      StepUntil(came, askAt);
      AskForTheMenu(byM, std::pair{menuX, menuY});
      EXPECT_NE(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu opened over the talk";
      EXPECT_TRUE(MenuAfterTheWindows(6000)) << "the menu once the town stood again";
      if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
      CloseAllAndSettle(true);
    }
  }
}

// The Match Card waits under the secretary's word that it has come. A click on the town's Menu
// spot in the card's first moments, after the player read the word through, was planned for the
// town: it closes no card by the card's own key there, and the menu opens once the town stands
// alone. Long after, the card's key is the card's.
TEST_F(MenuClickTest, AMenuClickAsTheMatchCardComesFromUnderItsWordClosesNoCard) {
  const auto state = UserData::GetInstance();
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto [menuX, menuY] = MenuKey(height);
    for (const int askAt : {150, 900, 2500}) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "the click " + std::to_string(askAt) +
                   " ms after the card came");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      BookSingles(hub->organizationData_[1]);
      {
        const FormManager::OpeningByItself turn;
        hub->Push(MakeRef<SubForm>(SubForm::TYPE_BATTLE_INFO));
        hub->Push(quilmar::form::Talk::MakeTalkForm2("The Match Card is here!", "", 0, -1, 0));
      }
      const auto card = FormManagerBase::GetInstance()->GetForms()[1];
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK);
      Step(40);
      TapKey(platform::KeyCode::Return, 0);
      for (int i = 0; i < 10 && TopType() != SubForm::TYPE_BATTLE_INFO; i++) Step(1);
      ASSERT_EQ(TopType(), SubForm::TYPE_BATTLE_INFO) << "the card never came";
      const int64_t came = JSystem::CurrentTimeMillis();
      StepUntil(came, askAt);
      ClickAt(menuX, menuY, 1, 2 * KEY_FRAMES);
      const bool planned = askAt < FormManager::UNASKED_WINDOW_AIM_MS;
      EXPECT_EQ(FormManagerBase::GetInstance()->GetFormIndex(card) >= 0, planned)
          << "the card after the click";
      EXPECT_EQ(MenuAfterTheWindows(4000), planned) << "the menu once the town stood again";
      if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
      state->Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
      CloseAllAndSettle(true);
    }
  }
  BackToTheTallShape();
}

// A player backing out of windows by Escape presses it once more than there are windows before he
// sees the town: an Escape that comes as the last window over the town closes was meant for it and
// asks nothing of the town. One pressed once the town has stood a moment asks to quit, on No.
TEST_F(MenuClickTest, AnEscapeAsTheLastWindowClosesDoesNotAskToQuit) {
  const auto forms = FormManagerBase::GetInstance();
  const auto asksToQuit = [&] {
    for (int frame = 0; frame < 4; frame++) {
      if (forms->CheckShowTerminationDialog() || !IsTop(AppData::FORMID_GAME)) return true;
      Step(1);
    }
    return false;
  };
  for (const bool menu : {false, true}) {
    for (const int after : {0, 2, 5, 40}) {
      SCOPED_TRACE(std::string(menu ? "the menu closed by Escape" : "a talk closed by Return") +
                   ", Escape " + std::to_string(after) + " frames after");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      if (menu) {
        TapKey(platform::KeyCode::M, 5);
        ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
      } else {
        hub->Push(quilmar::form::Talk::MakeTalkForm2("Visitors at the gate!", "", 0, -1, 0));
        Step(40);
      }
      const platform::KeyCode key = menu ? platform::KeyCode::Escape : platform::KeyCode::Return;
      machine.input().PostKey(key, true);
      for (int frame = 0; frame < 30 && !IsTop(AppData::FORMID_GAME); frame++) {
        Step(1);
        if (frame == 1) machine.input().PostKey(key, false);
      }
      machine.input().PostKey(key, false);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME)) << "the window did not close";
      Step(after);
      machine.input().PostKey(platform::KeyCode::Escape, true);
      Step(1);
      const bool asked = asksToQuit();
      machine.input().PostKey(platform::KeyCode::Escape, false);
      EXPECT_EQ(asked, after >= 40) << "the quit question";
      if (asked) {
        // The question stands on No: Return keeps the game.
        Step(10);
        TapKey(platform::KeyCode::Return, 10);
        EXPECT_GT(forms->GetFormsNum(), 0) << "Return quit the game";
        EXPECT_TRUE(IsTop(AppData::FORMID_GAME));
      }
      Settle();
    }
  }
}

// A window that answers the player's own press takes the next one at once: the menu that a click
// on Menu opened closes at the back key pressed right after it.
TEST_F(MenuClickTest, AWindowOpenedByAClickTakesTheNextPressAtOnce) {
  Step(20);
  const auto [x, y] = MenuKey();
  machine.input().PostTouch(0, platform::TouchPhase::Began, x, y);
  Step(KEY_FRAMES);
  machine.input().PostTouch(0, platform::TouchPhase::Ended, x, y);
  for (int frame = 0; frame < 10 && TopType() != SubForm::TYPE_MAIN_MENU; frame++) Step(1);
  ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
  machine.input().PostKey(test::SoftRight(), true);
  Step(KEY_FRAMES);
  machine.input().PostKey(test::SoftRight(), false);
  Step(3 * KEY_FRAMES);
  EXPECT_TRUE(IsTop(AppData::FORMID_GAME)) << "the back key did not close the menu";
  Settle();
}

// A click on a tab opens it, also while another tab's sub-menu stands open: the click does not
// only close that sub-menu.
TEST_F(MenuClickTest, AClickOnAnotherTabOpensItsSubMenu) {
  Step(20);
  // A tap of a touchpad is down for a frame only.
  const auto click = [&](const std::string& text, int framesBefore = 2, int framesAfter = 9) {
    const auto areas = TextsAfter(framesBefore);
    ASSERT_TRUE(areas.contains(text)) << text;
    const auto& area = areas.at(text);
    ClickAt((area.left + area.right) / 2, 600 - (area.top + area.bottom) / 2, 1, framesAfter);
  };
  click("Menu");
  ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
  click("Info");
  ASSERT_EQ(TopType(), SubForm::TYPE_INFO_MENU);
  click("Manage");
  EXPECT_EQ(TopType(), SubForm::TYPE_MANAGE_MENU) << "the click only closed the open sub-menu";
  click("Info", 2, 2);
  EXPECT_EQ(TopType(), SubForm::TYPE_INFO_MENU);
  // The sub-menu that the click opened answers it, and takes the next click at once.
  click("Overview", 0);
  EXPECT_EQ(TopType(), SubForm::TYPE_INFO_TOWN2) << "the click on the new sub-menu was held off";
  CloseMenu();
  Settle();
}

// The town's turn often puts up two talks at once, the second waiting under the first: a visitor's
// goodbye and the secretary's word on it. The click that closes the first brings the second at
// once, before the player can see it, and his next planned press, on the town's Menu or Save key,
// meets it: it is his ask all the same, turns none of its pages, and the menu or the save question
// opens once the town stands alone. A press there once he has had time to see it asks for it too
// (a click there also turns the page), and a click on the talk itself turns its page as ever.
TEST_F(MenuClickTest, AMenuOrSaveAskMetByTheTalkWaitingUnderTheOneJustClosedOpensAfterIt) {
  struct Case {
    Ask ask;
    int askAt;  // ms after the click that closed the first talk
  };
  std::vector<Case> cases;
  for (const Ask ask : {Ask::MenuClick, Ask::M, Ask::SaveClick, Ask::SaveKey}) {
    for (const int askAt : {150, 300, 900, 2500}) cases.push_back({ask, askAt});
  }
  cases.push_back({Ask::TalkClick, 600});
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto areas = TextsAfter(2);
    ASSERT_TRUE(areas.contains("Menu") && areas.contains("Save"));
    for (const auto& [ask, askAt] : cases) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + ASK_NAMES[static_cast<int>(ask)] +
                   " " + std::to_string(askAt) + " ms after the first talk closed");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      // As the town's step puts them up, each just over the town: the visitor's stands on top.
      const auto secretary = quilmar::form::Talk::MakeTalkForm2(
          "Our visitor went home happy!\tCome again!", "", 0, -1, -1);
      const auto visitor = quilmar::form::Talk::MakeTalkForm2("That was such fun!", "", 1, 0, -1);
      {
        const quilmar::form::FormManager::OpeningByItself turn;
        hub->Push(secretary);
        hub->Push(visitor);
      }
      const auto forms = FormManagerBase::GetInstance();
      ASSERT_EQ(forms->GetTopForm(), visitor);
      const int64_t shown = JSystem::CurrentTimeMillis();
      StepUntil(shown, 2500);
      // He reads the visitor's talk through, by keys with a Return, else with a click on it.
      const bool keys = ask == Ask::M || ask == Ask::SaveKey;
      machine.input().PostMouseMove(width / 2.0f, height / 2.0f);
      Step(1);
      if (keys) {
        machine.input().PostKey(platform::KeyCode::Return, true);
        Step(1);
        machine.input().PostKey(platform::KeyCode::Return, false);
      } else {
        machine.input().PostMouseButton(0, true);
        Step(1);
        machine.input().PostMouseButton(0, false);
      }
      const int64_t closed = JSystem::CurrentTimeMillis();
      for (int frame = 0; frame < 10 && forms->GetFormIndex(visitor) >= 0; frame++) Step(1);
      ASSERT_LT(forms->GetFormIndex(visitor), 0) << "the first talk did not close";
      StepUntil(closed, askAt);
      const bool save = AsksToSave(ask);
      PressForAsk(ask, areas, width, height);
      // Once he has seen the talk a click on its empty plate turns its page; that click, and a key
      // the talk has no use for, are still his ask of the town.
      const bool asked = ask != Ask::TalkClick;
      if (ask == Ask::TalkClick) {
        EXPECT_EQ(secretary->textIdx_, 1) << "a click on the talk did not turn its page";
      } else if (asked && askAt < 1500) {
        EXPECT_EQ(forms->GetTopForm(), secretary) << "the press answered the talk";
        EXPECT_EQ(secretary->textIdx_, 0) << "the press turned the talk's page";
      }
      const int wanted = save ? SubForm::TYPE_SAVE : SubForm::TYPE_MAIN_MENU;
      EXPECT_EQ(MenuAfterTheWindows(4000, {}, wanted), asked)
          << (save ? "the save question" : "the menu") << " once the town stood again";
      if (TopType() == wanted) CloseMenu();
      Step(40);
      EXPECT_NE(TopType(), wanted) << "it opened twice";
      CloseAllAndSettle();
    }
  }
  BackToTheTallShape();
}

// A "Type learned!" card slides in at the town's corner and, its time up, the town opens the
// wrestler's window. A click on Menu while the card stands, as it slides out or as the window comes
// opens the menu, at once or once the window and the type's page are read, and so does an M; so do
// both long after the window came, which has no use for either: it is no talk whose page a click
// on its empty plate would turn.
TEST_F(MenuClickTest, AMenuClickOrAnMAsATypeLearnedCardStandsOrItsWindowComesOpensTheMenu) {
  const auto state = UserData::GetInstance();
  // The card's count when the press comes down: it stands, slides out from 70, and the window comes
  // at 80; at 200 the window has stood six seconds.
  const int clickAts[] = {20, 60, 72, 78, 79, 80, 81, 84, 100, 200};
  Array<int> type(1);
  type[0] = 1;
  LearnTheFirstType(type);
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto [menuX, menuY] = MenuKey(height);
    for (const int clickAt : clickAts) {
      for (const bool byM : {false, true}) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") +
                     (byM ? "an M " : "a click on Menu ") + std::to_string(clickAt) +
                     " steps into the card");
        // A card of the town's own still to come (a type the wrestler has come to meet) goes first.
        for (int i = 0;
             i < 5 && state->Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN); i++) {
          MenuAfterTheWindows(6000);
          CloseAllAndSettle();
        }
        StandQuiet(20);
        // A card of the town's own may have come while it stood; it is read too.
        for (int i = 0;
             i < 5 && state->Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN); i++) {
          MenuAfterTheWindows(6000);
          CloseAllAndSettle();
          StandQuiet(20);
        }
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        ASSERT_FALSE(state->Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN));
        machine.input().PostMouseMove(menuX, menuY);
        state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                                  type);
        // The card counts once a town step; the press comes down at the step `clickAt`. A card of
        // the town's own queued after it is none of this row's.
        const auto count = [&] {
          const auto& reports = state->bonusReportList_;
          for (int i = 0; i < reports.Size(); i++) {
            if (reports[i][UserData::BONUSREPORT_IDX_DATAID] == hub->characterData_[0]->id_ &&
                reports[i][UserData::BONUSREPORT_IDX_VALUE1] == type[0]) {
              return reports[i][UserData::BONUSREPORT_IDX_CNT];
            }
          }
          return 80;
        };
        ASSERT_NO_FATAL_FAILURE(CountTheCardTo(count, clickAt));
        AskForTheMenu(byM);
        const bool windowFirst = IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS);
        if (clickAt < 70) {
          EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu did not open at once";
          EXPECT_FALSE(windowFirst) << "the window opened under the click";
        }
        if (windowFirst) {
          EXPECT_NE(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu opened over the window";
        }
        EXPECT_TRUE(MenuAfterTheWindows(6000, std::pair{width / 2.0f, height / 2.0f}))
            << "the menu, at once or once the town stood again";
        if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
        // The card and its window, when the menu came first, are read after it.
        EXPECT_FALSE(MenuAfterTheWindows(6000, std::pair{width / 2.0f, height / 2.0f}))
            << "the menu opened twice";
        CloseAllAndSettle(true);
      }
    }
  }
  BackToTheTallShape();
}

// Two "Type learned!" cards come one after the other, each with its window. A Menu click or an M
// that met the first card or its window as it came opens the menu once the town stands alone
// after both; the town that stands between them, the second card at its corner, is no place where
// the ask is spent for nothing.
TEST_F(MenuClickTest, AMenuAskMetByTheFirstOfTwoTypesLearnedInARowOpensTheMenuAfterBoth) {
  const auto state = UserData::GetInstance();
  Array<int> first(1), second(1);
  first[0] = 1;
  second[0] = 2;
  const auto learning = [&] {
    return state->Is_exist_bonusReportType(UserData::BONUSREPORTTYPE_TYPELEARN) ||
           IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS);
  };
  LearnTheFirstType(first);
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto [menuX, menuY] = MenuKey(height);
    // The first card's count when the press comes down: it stands, slides out, its window comes at
    // 80 and has stood three seconds at 140.
    for (const int askAt : {40, 75, 79, 80, 81, 140}) {
      for (const bool byM : {false, true}) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") +
                     (byM ? "an M " : "a click on Menu ") + std::to_string(askAt) +
                     " steps into the first card");
        for (int i = 0; i < 5 && learning(); i++) {
          MenuAfterTheWindows(6000);
          CloseAllAndSettle(true);
        }
        StandQuiet(20);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        ASSERT_FALSE(learning());
        machine.input().PostMouseMove(menuX, menuY);
        state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                                  first);
        state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                                  second);
        const auto& reports = state->bonusReportList_;
        const auto count = [&] {
          return reports.Size() == 2 ? reports[0][UserData::BONUSREPORT_IDX_CNT] : 80;
        };
        ASSERT_NO_FATAL_FAILURE(CountTheCardTo(count, askAt));
        AskForTheMenu(byM);
        if (IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) {
          EXPECT_NE(TopType(), SubForm::TYPE_MAIN_MENU) << "the menu opened over the window";
        }
        // Both windows and their type pages are read by clicks in the middle, as he did; the town
        // stands a while between them with the second card at its corner.
        bool menu = false;
        for (int i = 0; i < 4 && !menu; i++) {
          menu = MenuAfterTheWindows(6000, std::pair{width / 2.0f, height / 2.0f});
          if (!learning()) break;
        }
        EXPECT_TRUE(menu) << "the menu, at once or once the town stood alone after both";
        if (TopType() == SubForm::TYPE_MAIN_MENU) CloseMenu();
        // What is left of the two is read after the menu.
        for (int i = 0; i < 4 && learning(); i++) {
          EXPECT_FALSE(MenuAfterTheWindows(6000, std::pair{width / 2.0f, height / 2.0f}))
              << "the menu opened twice";
          CloseAllAndSettle(true);
        }
        CloseAllAndSettle(true);
      }
    }
  }
  BackToTheTallShape();
}

// The learned type's page that the last click on the "Type learned!" window opens answers that
// click: its Back, clicked at once where the town's Menu stood, closes it and asks for no menu.
TEST_F(MenuClickTest, TheTypePageThatTheTypeLearnedWindowOpensTakesItsBackAtOnce) {
  const auto state = UserData::GetInstance();
  Array<int> type(1);
  type[0] = 1;
  // The first learned type is followed by the secretary's word on types; it is read beforehand.
  state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_, type);
  EXPECT_FALSE(MenuAfterTheWindows(6000));
  CloseAllAndSettle();
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    const auto [backX, backY] = MenuKey(height);
    for (const int backAt : {200, 700}) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "Back " + std::to_string(backAt) +
                   " ms after the type's page came");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      state->Regist_bonusReport(UserData::BONUSREPORTTYPE_TYPELEARN, hub->characterData_[0]->id_,
                                type);
      // The window's pages are read by clicks in its middle, until the type's page comes.
      for (int frame = 0; frame < 1000 && TopType() != SubForm::TYPE_CHARA_INFO_S3_TYPELEARN;) {
        if (!IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) {
          Step(1);
          frame++;
          continue;
        }
        Step(30);
        ClickAt(width / 2.0f, height / 2.0f, 1);
        for (int i = 0; i < 5 && TopType() != SubForm::TYPE_CHARA_INFO_S3_TYPELEARN; i++) Step(1);
        frame += 37;
      }
      ASSERT_EQ(TopType(), SubForm::TYPE_CHARA_INFO_S3_TYPELEARN) << "the type's page never came";
      const auto page = FormManagerBase::GetInstance()->GetTopForm();
      const int64_t came = JSystem::CurrentTimeMillis();
      StepUntil(came, backAt);
      ClickAt(backX, backY, 1, 2 * KEY_FRAMES);
      EXPECT_LT(FormManagerBase::GetInstance()->GetFormIndex(page), 0)
          << "the page did not take its Back";
      EXPECT_FALSE(MenuAfterTheWindows(4000)) << "a menu nobody asked for";
      CloseAllAndSettle(true);
    }
  }
  BackToTheTallShape();
}

}  // namespace

namespace {

// The town's clock brings the press conference in the week before a booked bout, at its hour: the
// host's talk, the wipe, the conference and the way back into the town, all put up in one turn. A
// Menu click that the talk met in its first moments, and the click that follows it for the menu's
// entries, turn none of its pages; the menu opens once the conference is over and the town stands
// alone again. So it does after a click there long after the talk came, which turns its page.
TEST_F(MenuClickTest, AMenuClickMetByThePressConferenceTheClockBringsOpensTheMenuAfterIt) {
  using quilmar::game::TownClock;
  const auto state = UserData::GetInstance();
  // The promotion has held a conference and seen a card before: the later words come.
  hub->eventNum_[quilmar::rows::EVENT_FIRST_PRESS_CONFERENCE] = 1;
  hub->eventNum_[quilmar::rows::EVENT_FIRST_MATCH_CARD] = 1;
  constexpr int CONFERENCE_HOUR = 3, HOURS_A_WEEK = 6;
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    Step(20);
    const auto [menuX, menuY] = MenuKey(height);
    // In its first moments, and long after it came, as a player acting on the town he saw before.
    for (const int askAt : {150, 900, 2500}) {
      SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "the Menu click at " +
                   std::to_string(askAt) + " ms");
      machine.input().PostMouseMove(menuX, menuY);
      StandQuiet(40);
      // The clock to the hour before the conference's, what it brings meanwhile read through.
      auto& time = hub->save_->ints[AppData::SAVEI_TIME];
      for (int i = 0;
           i < 5000 && TownClock::GetTimeDayDispHour() % HOURS_A_WEEK != CONFERENCE_HOUR - 1; i++) {
        time = time + 300 < AppData::WEEK_VALUE - 1000 ? time + 300 : 0;
        Step(1);
        if (!IsTop(AppData::FORMID_GAME)) CloseAllAndSettle(true);
      }
      ASSERT_EQ(TownClock::GetTimeDayDispHour() % HOURS_A_WEEK, CONFERENCE_HOUR - 1);
      BookSingles(hub->organizationData_[1]);
      state->Set_matchEntry_matchDay(1);
      // A word of the town's own that comes first (the month's report) is read.
      for (int tries = 0; tries < 5; tries++) {
        for (int frame = 0; frame < 20000 && IsTop(AppData::FORMID_GAME); frame++) {
          time += 20;
          Step(1);
        }
        if (IsOpen(SubForm::TYPE_PRESS_CONFERENCE)) break;
        CloseAllAndSettle(true);
      }
      ASSERT_EQ(TopType(), SubForm::TYPE_TALK) << "the conference's talk never came";
      ASSERT_TRUE(IsOpen(SubForm::TYPE_PRESS_CONFERENCE));
      const auto talk = FormManagerBase::GetInstance()->GetTopForm();
      const auto click = [&](float x, float y) { ClickAt(x, y, 2, 2); };
      const int64_t at = JSystem::CurrentTimeMillis();
      StepUntil(at, askAt);
      click(menuX, menuY);
      if (askAt < FormManager::UNASKED_WINDOW_AIM_MS) {
        // The next click of his plan, 1.2 s on, falls in the middle of the talk.
        StepUntil(at, askAt + 1200);
        click(width / 2.0f, height / 2.0f);
        ASSERT_EQ(FormManagerBase::GetInstance()->GetTopForm(), talk) << "a click closed the talk";
        EXPECT_EQ(static_cast<const SubForm&>(*talk).textIdx_, 0)
            << "a click meant for the menu turned the talk's page";
      }
      EXPECT_TRUE(MenuAfterTheWindows(20000)) << "the menu once the town stood again";
      state->Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
      CloseAllAndSettle(true);
    }
  }
  BackToTheTallShape();
}

// A busy machine draws a frame now and then, and the clicks the player made meanwhile come one
// change a frame: the Menu click's release, then the next click's press in the frame the menu is
// put up. Each click reaches the window the one before it opened, in a tall and a wide window,
// asked by a click on Menu, by an M or by a finger's tap: Wrestlers opens its entries and Give
// item the roster, by the mouse or by taps. A press held on the town as the M comes is no click on
// the menu.
TEST_F(MenuClickTest, ClicksThatComeOneAFrameEachReachTheWindowTheOneBeforeOpened) {
  // A finger taps, or stays down until the next touch comes.
  enum class Finger { None, Taps, Stays };
  Finger byFinger = Finger::None;
  std::optional<std::pair<float, float>> fingerDown;
  const auto lift = [&] {
    if (!fingerDown) return;
    const auto [x, y] = *std::exchange(fingerDown, std::nullopt);
    machine.input().PostTouch(0, platform::TouchPhase::Ended, x, y);
  };
  const auto clickAt = [&](std::pair<float, float> at) {
    if (byFinger != Finger::None) {
      lift();
      machine.input().PostTouch(0, platform::TouchPhase::Began, at.first, at.second);
      fingerDown = at;
      if (byFinger == Finger::Taps) lift();
      return;
    }
    machine.input().PostMouseMove(at.first, at.second);
    machine.input().PostMouseButton(0, true);
    machine.input().PostMouseButton(0, false);
  };
  for (const auto& [width, height, wide] : SHAPES) {
    TakeShape(width, height);
    StandQuiet(20);
    // Where the entries stand, the menu opened by hand.
    const auto menuKey = MenuKey(height);
    ClickAt(menuKey.first, menuKey.second, 2, 10);
    ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
    const auto tabs = TextsAfter(2);
    ASSERT_TRUE(tabs.contains("Wrestlers"));
    const auto wrestlers = Middle(tabs.at("Wrestlers"), height);
    ClickAt(wrestlers.first, wrestlers.second, 2, 10);
    ASSERT_EQ(TopType(), SubForm::TYPE_CHARA_MENU);
    const auto entries = TextsAfter(2);
    ASSERT_TRUE(entries.contains("Give item"));
    const auto giveItem = Middle(entries.at("Give item"), height);
    CloseAllAndSettle(true);
    for (const auto& [byM, finger] : {std::pair{false, Finger::None},
                                      {true, Finger::None},
                                      {false, Finger::Taps},
                                      {false, Finger::Stays}}) {
      byFinger = finger;
      // Frames between one click and the next as they come in: none, or a few; fewer under the
      // sanitizers, which play these towns many times slower.
#if defined(__SANITIZE_ADDRESS__)
      constexpr int APART[] = {0, 2};
#else
      constexpr int APART[] = {0, 1, 2, 4};
#endif
      for (const int apart : APART) {
        SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") +
                     (byM                       ? "an M"
                      : finger == Finger::Taps  ? "taps of a finger"
                      : finger == Finger::Stays ? "a finger down until the next touch"
                                                : "a click on Menu") +
                     ", then the clicks " + std::to_string(apart) + " frames apart");
        StandQuiet(20);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        if (byM) {
          machine.input().PostKey(platform::KeyCode::M, true);
          machine.input().PostKey(platform::KeyCode::M, false);
        } else {
          clickAt(menuKey);
        }
        Step(apart);
        clickAt(wrestlers);
        Step(apart);
        clickAt(giveItem);
        Step(apart);
        lift();
        for (int frame = 0; frame < 40 && TopType() != SubForm::TYPE_CHARA_LIST; frame++) Step(1);
        EXPECT_EQ(TopType(), SubForm::TYPE_CHARA_LIST) << "the roster never came";
        CloseAllAndSettle(true);
      }
    }
    byFinger = Finger::None;
    SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + "an M while a press is held");
    // A word of the town's own that comes while the press is held is read, and the press made
    // again.
    for (int tries = 0; tries < 3; tries++) {
      StandQuiet(20);
      machine.input().PostMouseMove(wrestlers.first, wrestlers.second);
      machine.input().PostMouseButton(0, true);
      Step(10);
      if (IsTop(AppData::FORMID_GAME)) break;
      machine.input().PostMouseButton(0, false);
      CloseAllAndSettle();
    }
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    TapKey(platform::KeyCode::M);
    ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the M opened no menu";
    machine.input().PostMouseButton(0, false);
    Step(20);
    EXPECT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the held press chose a tab";
    CloseAllAndSettle(true);
  }
  BackToTheTallShape();
}

// The week's turn brings the Match Card in a frame of its own. A click on Menu pressed in any frame
// from a few before that one to a few after, and let go one, two or four frames later, on a quick
// machine or one that takes 300 ms a frame, opens the menu: at once, the card waiting under it,
// or once the card and its word are read.
TEST_F(MenuClickTest, AMenuClickPressedOrLetGoInTheFramesRoundTheTurnsCardOpensTheMenu) {
  const auto state = UserData::GetInstance();
  hub->eventNum_[quilmar::rows::EVENT_FIRST_MATCH_CARD] = 1;
  const auto [menuX, menuY] = MenuKey();
  auto& time = hub->save_->ints[AppData::SAVEI_TIME];
  // The time of the step that brings the card, found by running the clock to it.
  int cardTime = -1, cardWeek = -1;
  for (int tries = 0; tries < 5 && cardTime < 0; tries++) {
    StandQuiet(20);
    BookSingles(hub->organizationData_[1]);
    state->Set_matchEntry_matchDay(1);
    for (int frame = 0; frame < 30000 && IsTop(AppData::FORMID_GAME); frame++) {
      const int week = hub->save_->ints[AppData::SAVEI_WEEK];
      time = time + 20;
      const int at = time;
      Step(1);
      if (IsOpen(SubForm::TYPE_BATTLE_INFO)) {
        cardTime = at;
        cardWeek = week;
      }
    }
    CloseAllAndSettle(true);
    state->Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
  }
  ASSERT_GE(cardTime, 0) << "the card never came";
  constexpr int TURN = 6;  // the frame in which the clock reaches the card's step
  for (const int frameMs : {0, 300}) {
    for (const int held : {1, 2, 4}) {
      for (int press = TURN - 4; press <= TURN + 3; press++) {
        SCOPED_TRACE("frames of " + std::to_string(50 + frameMs) + " ms, pressed " +
                     std::to_string(press - TURN) + " frames from the turn, held " +
                     std::to_string(held));
        StandQuiet(20);
        ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
        hub->save_->ints[AppData::SAVEI_WEEK] = cardWeek;
        time = cardTime - 2000;
        Step(1);
        BookSingles(hub->organizationData_[1]);
        state->Set_matchEntry_matchDay(1);
        machine.input().PostMouseMove(menuX, menuY);
        bool cardCame = false;
        for (int frame = 0; frame < 20; frame++) {
          // The clock stands short of the card's step until the turn's frame.
          if (frame < TURN) time = cardTime - 2000;
          if (frame == TURN) time = cardTime;
          if (frame == press) machine.input().PostMouseButton(0, true);
          if (frame == press + held) machine.input().PostMouseButton(0, false);
          Step(1);
          if (frameMs > 0) Advance(frameMs);
          cardCame = cardCame || IsOpen(SubForm::TYPE_BATTLE_INFO);
        }
        // Pressed after the turn, the click meets the card.
        EXPECT_TRUE(press <= TURN || cardCame) << "the turn brought no card";
        EXPECT_TRUE(MenuAfterTheWindows(6000))
            << "the menu never came; the card came: " << cardCame;
        CloseAllAndSettle(true);
        state->Change_matchEntryState(UserData::MATCHENTRY_STATE_NONE);
      }
    }
  }
}

// The town stands still under the menu: the week turns only while the town stands alone. The first
// turn of a week brings the secretary's word on the shop two frames later. Menu, Wrestlers and
// Learn type clicked 1.2 s apart, the first pressed in any frame from four before the turn to four
// after it, or some two seconds after, on a quick machine or one that takes 300 ms a frame: the
// menu comes, the clock stops under it, and the clicks open the roster for types; or the word came
// first and met the Menu click, and then nothing but the word takes the clicks, the menu comes once
// it is read, on the tab chosen last, with no entries, and Wrestlers and Learn type open the
// roster from there.
TEST_F(MenuClickTest, MenuWrestlersAndLearnTypeClickedRoundTheWeeksTurnOpenTheRosterForTypes) {
  hub->eventNum_[quilmar::rows::EVENT_HINT_TYPES] = 1;
  // Where the keys, the tab and the entry stand, and the tab chosen last the menu's.
  const auto menuKey = MenuKey();
  ClickAt(menuKey.first, menuKey.second, 2, 10);
  ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
  const auto tabs = TextsAfter(2);
  ASSERT_TRUE(tabs.contains("Wrestlers"));
  const auto wrestlers = Middle(tabs.at("Wrestlers"), TALL.height);
  ClickAt(wrestlers.first, wrestlers.second, 2, 10);
  ASSERT_EQ(TopType(), SubForm::TYPE_CHARA_MENU);
  const auto entries = TextsAfter(2);
  ASSERT_TRUE(entries.contains("Learn type"));
  const auto learnType = Middle(entries.at("Learn type"), TALL.height);
  CloseAllAndSettle(true);
  const auto rosterForTypes = [] {
    return TopType() == SubForm::TYPE_CHARA_LIST &&
           Top()->procType_ == quilmar::form::CharaList::PROCTYPE_CHARALIST_TYPELIST;
  };
  auto& time = hub->save_->ints[AppData::SAVEI_TIME];
  auto& week = hub->save_->ints[AppData::SAVEI_WEEK];
  const int before = time;
  Step(1);
  const int perFrame = time - before;
  ASSERT_GT(perFrame, 0);
  constexpr int TURN = 8;  // the frame whose step turns the week, the town left alone
  // What the first week's end brings by itself (the paper of the founding) is read once.
  time = AppData::WEEK_VALUE - TURN * perFrame;
  StandQuiet(TURN + 40);
  ASSERT_EQ(week, 1);
  int menuFirst = 0, wordFirst = 0;
  for (const int frameMs : {0, 250}) {
    const int apart = frameMs == 0 ? 24 : 4;  // 1.2 s
    // Every frame round the turn; and late, past the word's first moments, where the Menu click
    // on the word turns its page and asks for the menu after it, and the clicks behind it read
    // the word.
    std::vector<int> presses;
    for (int press = TURN - 4; press <= TURN + 4; press++) presses.push_back(press);
    for (const int ms : {1700, 2200}) presses.push_back(TURN + 2 + ms / (50 + frameMs));
    for (const int press : presses) {
      SCOPED_TRACE("frames of " + std::to_string(50 + frameMs) + " ms, Menu pressed " +
                   std::to_string(press - TURN) + " frames from the turn");
      StandQuiet(20);
      ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
      hub->eventNum_[quilmar::rows::EVENT_OPEN_SHOP] = 0;
      week = 0;
      time = AppData::WEEK_VALUE - TURN * perFrame - perFrame / 2;
      bool wordCame = false, menuCame = false, roster = false;
      int menuTime = -1, menuWeek = -1;
      for (int frame = 0; frame < press + 2 * apart + 40 && !roster; frame++) {
        for (const auto& [at, spot] : {std::pair{press, menuKey},
                                       {press + apart, wrestlers},
                                       {press + 2 * apart, learnType}}) {
          if (frame == at) machine.input().PostMouseMove(spot.first, spot.second);
          if (frame == at + 1) machine.input().PostMouseButton(0, true);
          if (frame == at + 3) machine.input().PostMouseButton(0, false);
        }
        Step(1);
        if (frameMs > 0) Advance(frameMs);
        if (!menuCame && !wordCame) {
          menuCame = IsOpen(SubForm::TYPE_MAIN_MENU);
          wordCame = IsOpen(SubForm::TYPE_TALK);
          menuTime = time;
          menuWeek = week;
        }
        if (menuCame && IsOpen(SubForm::TYPE_MAIN_MENU)) {
          EXPECT_EQ(time, menuTime) << "the clock ran under the menu";
          EXPECT_EQ(week, menuWeek);
        }
        roster = rosterForTypes();
      }
      if (menuCame) {
        menuFirst++;
        EXPECT_TRUE(roster) << "the clicks never opened the roster; on top: " << TopType();
        EXPECT_EQ(week, menuWeek);
      } else {
        wordFirst++;
        ASSERT_TRUE(wordCame) << "neither the menu nor the word came";
        ASSERT_TRUE(TopType() == SubForm::TYPE_TALK || TopType() == SubForm::TYPE_MAIN_MENU)
            << "a click met the word and opened something: " << TopType();
        // On the quick machine the three clicks that follow the word at once fall in its first
        // moments; on the slow one the Menu click may come late in them, and the third click, past
        // them, turns a page as any click on the word does.
        if (TopType() == SubForm::TYPE_TALK && press <= TURN + 4) {
          EXPECT_LE(Top()->textIdx_, frameMs == 0 ? 0 : 1)
              << "a click meant for the menu turned the word's page";
        }
        EXPECT_TRUE(MenuAfterTheWindows(6000)) << "the Menu click was not kept";
        ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU);
        ClickAt(wrestlers.first, wrestlers.second, 2, 10);
        EXPECT_EQ(TopType(), SubForm::TYPE_CHARA_MENU) << "the chosen tab opened no entries";
        ClickAt(learnType.first, learnType.second, 2, 10);
        EXPECT_TRUE(rosterForTypes()) << "Learn type opened no roster; on top: " << TopType();
      }
      CloseAllAndSettle(true);
    }
  }
  // Both ways are met.
  EXPECT_GT(menuFirst, 0);
  EXPECT_GT(wordFirst, 0);
}

}  // namespace
