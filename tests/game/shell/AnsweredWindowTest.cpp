// A window that the player's own key or click opens, from the window that closes or stays under it
// in the same step, answers that press: it hears his next key at once. Only the windows that the
// town's own turn opens hold his first presses off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Rows.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/resources/text/TextLayout.h"
#include "game/data/story/EventData.h"
#include "game/data/world/DelayEvent.h"
#include "game/shell/Openers.h"
#include "game/shell/app/FormManager.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/talk/Talk.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using java::lang::JSystem;
using quilmar::form::SubForm;
using quilmar::game::UserData;

class AnsweredWindowTest : public test::TownPlayTest {
 protected:
  // Every case plays in a new game's town, settled.
  void SetUp() override {
    StartGame();
    Settle();
  }

  // Whether a Down pressed `ms` after `at` moves the hand of the list on top.
  bool DownMovesTheHand(int64_t at, int64_t ms) {
    const int first = Top()->select_;
    StepUntil(at, ms);
    TapKey(platform::KeyCode::DownArrow);
    return Top()->select_ != first;
  }
  // Whether the talk has taken a press: its page written out or turned.
  static bool PageTaken(const SubForm& talk) {
    return talk.textIdx_ >= 1 || talk.textLay_->IsEnd();
  }

  // Books the first rival's first wrestler and presses "Fight": the line-up, its words read.
  void OpenLineUp() {
    OpenFirstOpponent();
    Step(10);
    TapKey(platform::KeyCode::Return);
    for (int i = 0; i < 40 && TopType() != SubForm::TYPE_MATCHENTRY_MY_TOP; i++) {
      TapKey(platform::KeyCode::Return);
      Step(10);
    }
    ASSERT_EQ(TopType(), SubForm::TYPE_MATCHENTRY_MY_TOP) << "the line-up never stood alone";
    Step(30);
  }
};

// The line-up's Return on a wrestler's slot opens the roster on the wrestler the slot holds: a
// Down pressed 200 ms to 1.4 s after that Return moves the hand to the next wrestler, and the
// Return after it puts him in the slot.
TEST_F(AnsweredWindowTest, TheRosterThatALineUpSlotsReturnOpensHearsTheNextKeysAtOnce) {
  const auto state = UserData::GetInstance();
  ASSERT_GE(state->memberPlayerDataList_.Size(), 2);
  for (const int64_t downAt : {200, 500, 1000, 1400}) {
    SCOPED_TRACE("Down " + std::to_string(downAt) + " ms after the Return");
    OpenLineUp();
    Top()->select_ = 0;
    const auto held = state->Get_matchEntry_charaData(0);
    const int64_t at = JSystem::CurrentTimeMillis();
    TapKey(platform::KeyCode::Return);
    ASSERT_EQ(TopType(), SubForm::TYPE_CHARA_LIST) << "the roster never opened";
    EXPECT_TRUE(DownMovesTheHand(at, downAt)) << "the Down was lost";
    Step(4);
    TapKey(platform::KeyCode::Return);
    EXPECT_EQ(TopType(), SubForm::TYPE_MATCHENTRY_MY_TOP) << "the Return chose nobody";
    EXPECT_NE(state->Get_matchEntry_charaData(0), held) << "the slot kept its wrestler";
    PopToTheTown();
  }
}

// A question's Yes, by Return or by a click, that opens a screen as the question closes: the goods
// developer's "go on?" opens the recipe list, whose rows a Down pressed 200 ms after the Yes moves
// through.
TEST_F(AnsweredWindowTest, TheScreenThatAQuestionsYesOpensHearsTheNextKeyAtOnce) {
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "Yes by a click" : "Yes by Return");
    quilmar::main::open::OpenDevelopAgain();
    const auto areas = OnScreenTextsAfter(40);
    ASSERT_EQ(TopType(), SubForm::TYPE_DIALOG);
    ASSERT_TRUE(areas.contains("Yes"));
    const int64_t at = JSystem::CurrentTimeMillis();
    if (click) {
      const auto& yes = areas.at("Yes");
      ClickAt((yes.left + yes.right) / 2, 600 - (yes.top + yes.bottom) / 2, 2, 2);
    } else {
      TapKey(platform::KeyCode::Return);
    }
    ASSERT_EQ(TopType(), SubForm::TYPE_MAGICPOT2_RECIPELIST);
    EXPECT_TRUE(DownMovesTheHand(at, 200)) << "the Down was lost";
    PopToTheTown();
  }
}

// But a talk that the town's own turn opens as the player's OK closes a message over it is none of
// his asking: a Return 200 ms later neither writes its page out nor turns it, while one 2 s later
// does.
TEST_F(AnsweredWindowTest, ATalkTheTownOpensAsAMessagesOkClosesTakesNoPressInItsFirstMoments) {
  for (const int64_t returnAt : {200, 2000}) {
    SCOPED_TRACE("Return " + std::to_string(returnAt) + " ms after the OK");
    hub->Push(SubForm::Make_dialog("The game is saved", "", 0));
    Step(40);
    ASSERT_EQ(TopType(), SubForm::TYPE_DIALOG);
    const auto& event = hub->eventData_[quilmar::rows::EVENT_COOKING_EXPLAINED];
    hub->delayEvents_.AddElement(MakeRef<quilmar::game::DelayEvent>(event->execsScript_, 0, 1, -1,
                                                                    -1, String(""), Array<int>(0)));
    const int64_t at = JSystem::CurrentTimeMillis();
    TapKey(platform::KeyCode::Return);
    for (int frame = 0; frame < 10 && TopType() != SubForm::TYPE_TALK; frame++) Step(1);
    ASSERT_EQ(TopType(), SubForm::TYPE_TALK) << "the town's talk never came";
    const auto forms = FormManagerBase::GetInstance();
    const auto talk = forms->GetTopForm();
    const auto* sub = Top();
    StepUntil(at, returnAt);
    TapKey(platform::KeyCode::Return);
    const bool taken = forms->GetFormIndex(talk) < 0 || PageTaken(*sub);
    EXPECT_EQ(taken, returnAt > 1500) << "whether the Return was taken";
    Settle();
  }
}

// A drag on the town, begun before a talk of the town's own opened under it and let go over the
// talk, moved the town: it neither writes the talk's first page out nor turns it, however long
// after the talk came it is let go. So for a talk of the town's turn and one its script puts up.
TEST_F(AnsweredWindowTest, ADragBegunOnTheTownBeforeATalkOpenedTurnsNoneOfItsPages) {
  machine.headlessWindow().Resize(1100, 620);
  Play(5);
  Settle();
  for (const bool turn : {true, false}) {
    for (const int lead : {0, 4}) {
      for (const int64_t releaseAt : {100, 800, 2000}) {
        SCOPED_TRACE(std::string(turn ? "the turn's talk" : "the script's talk") + ", begun " +
                     std::to_string(lead) + " frames before it, let go " +
                     std::to_string(releaseAt) + " ms after it");
        Step(40);
        float x = 300, y = 300;
        machine.input().PostMouseMove(x, y);
        Step(1);
        machine.input().PostMouseButton(0, true);
        for (int frame = 0; frame < lead; frame++) {
          machine.input().PostMouseMove(x += 12, y += 6);
          Step(1);
        }
        const auto talk = quilmar::form::Talk::MakeTalkForm2(
            "A long first page, which the typewriter takes a good while to write out, line by "
            "line, to its very end, and then some more words.\tThe second.",
            "", 0, -1, 0);
        if (turn) {
          const quilmar::form::FormManager::OpeningByItself byItself;
          hub->Push(talk);
        } else {
          hub->Push(talk);
        }
        const int64_t at = JSystem::CurrentTimeMillis();
        while (JSystem::CurrentTimeMillis() - at < releaseAt) {
          machine.input().PostMouseMove(x = std::min(x + 8, 560.0f), y);
          Step(1);
        }
        machine.input().PostMouseMove(550, 200);
        Step(1);
        machine.input().PostMouseButton(0, false);
        Step(3);
        const auto* sub = static_cast<const SubForm*>(talk.get());
        ASSERT_EQ(FormManagerBase::GetInstance()->GetTopForm(), talk) << "the talk closed";
        EXPECT_EQ(sub->textIdx_, 0) << "the drag turned the talk's page";
        // By 2 s the typewriter has written it out by itself.
        if (releaseAt < 2000) {
          EXPECT_FALSE(sub->textLay_->IsEnd()) << "the drag wrote it out";
        }
        Settle();
      }
    }
  }
  machine.headlessWindow().Resize(480, 600);
  Settle();
}

// The town's Menu and Save keys, pressed by the keyboard, open the menu and the save screen in
// answer: a Down 100 or 200 ms after the M moves the menu's hand, and a Return 200 ms after the
// save key closes the save screen once the game is saved.
TEST_F(AnsweredWindowTest, TheMenuOrTheSaveScreenThatTheTownsKeyOpensHearsTheNextKeyAtOnce) {
  for (const int64_t nextAt : {100, 200}) {
    SCOPED_TRACE("the next key " + std::to_string(nextAt) + " ms after the M");
    Step(20);
    ASSERT_TRUE(IsTop(AppData::FORMID_GAME));
    const int64_t at = JSystem::CurrentTimeMillis();
    TapKey(platform::KeyCode::M);
    ASSERT_EQ(TopType(), SubForm::TYPE_MAIN_MENU) << "the M opened no menu";
    EXPECT_TRUE(DownMovesTheHand(at, nextAt)) << "the Down was lost";
    TapKey(test::SoftRight());
    Settle();
  }
  {
    SCOPED_TRACE("a Return 200 ms after the save key");
    const int64_t at = JSystem::CurrentTimeMillis();
    TapKey(test::SoftLeft());
    ASSERT_EQ(TopType(), SubForm::TYPE_SAVE) << "the save key opened no save screen";
    StepUntil(at, 200);
    TapKey(platform::KeyCode::Return);
    EXPECT_NE(TopType(), SubForm::TYPE_SAVE) << "the Return was lost";
    Settle();
  }
}

// A window that comes long after the player's press on the window under it, as a row's flash or a
// wipe may take, and the one that comes after it in turn, answer that press: a Return 200 ms after
// each comes writes its page out. One that the town's own turn opens so is none of his asking.
TEST_F(AnsweredWindowTest, AWindowThatComesLongAfterThePressThatAskedForItAnswersIt) {
  struct Case {
    const char* what;
    int64_t after;  // ms from the press to the window
    bool chain;     // a second window comes after the first as long after
    bool byTheTown;
  };
  for (const Case& c : {Case{"at once", 100, false, false}, Case{"after 600 ms", 600, false, false},
                        Case{"after 1.5 s", 1500, false, false},
                        Case{"after 600 ms and another 600 ms", 600, true, false},
                        Case{"by the town's turn after 600 ms", 600, false, true}}) {
    SCOPED_TRACE(c.what);
    // The player's own window, seen a while: his Down over it asks for what comes next.
    hub->Push(SubForm::Make_dialog("Pick one", "", 0));
    Step(60);
    ASSERT_EQ(TopType(), SubForm::TYPE_DIALOG);
    int64_t at = JSystem::CurrentTimeMillis();
    TapKey(platform::KeyCode::DownArrow);
    const auto open = [&](const char* text) {
      StepUntil(at, c.after);
      const auto talk = quilmar::form::Talk::MakeTalkForm2(text, "", 0, -1, 0);
      if (c.byTheTown) {
        const quilmar::form::FormManager::OpeningByItself turn;
        hub->Push(talk);
      } else {
        hub->Push(talk);
      }
      Step(1);
      return talk;
    };
    std::vector<Ref<pivra::morla::form::FormBase>> talks{
        open("A long first page, which the typewriter takes a good while to write out, line by "
             "line.\tThe second.")};
    if (c.chain) {
      // The first takes no press of his, and the second comes from it.
      at = JSystem::CurrentTimeMillis();
      talks.push_back(
          open("Another long first page, which the typewriter takes a good while to "
               "write out, line by line.\tThe second."));
    }
    const auto* sub = static_cast<const SubForm*>(talks.back().get());
    ASSERT_EQ(FormManagerBase::GetInstance()->GetTopForm(), talks.back());
    const int64_t came = JSystem::CurrentTimeMillis();
    StepUntil(came, 200);
    TapKey(platform::KeyCode::Return);
    const bool taken = PageTaken(*sub);
    EXPECT_EQ(taken, !c.byTheTown) << "whether the Return was taken";
    PopToTheTown();
  }
}

}  // namespace
