// The window's close button asks whether to quit, whatever stands over the town as it is pressed:
// a window that opened by itself, in its first moments or as it types its text, a talk, or any of
// the windows that follow a bout one after another.
#include <gtest/gtest.h>

#include <string>

#include "game/subscreens/SubForm.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;
using quilmar::game::UserData;

// The question stands over a picture drawn for it, in the frame after the request.
constexpr int FRAMES_TO_ASK = 4;

class CloseRequestTest : public test::TownPlayTest {
 protected:
  // Sends a close request and plays on, the windows read as a player reads them, until the
  // question has been asked (and declined); whether it was, in time.
  bool AsksAtOnce() {
    const size_t before = player->dialogs.size();
    machine.headlessWindow().RequestClose();
    for (int frame = 0; frame < FRAMES_TO_ASK && player->dialogs.size() == before; frame++) {
      Play(1);
    }
    return player->dialogs.size() == before + 1 && host.IsRunning();
  }
};

// A wrestler's "Type learned!" window, which the town opens by itself: from the frame it opens,
// through its typing, to its last words.
TEST_F(CloseRequestTest, UnderATypeLearnedWindowTheQuestionComesAtOnce) {
  StartGame();
  Settle();
  ASSERT_GE(QueueTypeLearned(), 0);
  for (int frame = 0; frame < 40000 && !IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS); frame++) {
    Step(1);
  }
  ASSERT_TRUE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "it never opened";
  for (const int after : {0, 1, 2, 5, 30, 100}) {
    SCOPED_TRACE("sent " + std::to_string(after) + " frames after the last");
    Step(after);
    ASSERT_TRUE(IsOpen(SubForm::TYPE_CHARA_TYPELEARN_BONUS)) << "it closed unread";
    EXPECT_TRUE(AsksAtOnce());
  }
}

// A bout and every window after it, each read through with the select key, with a close request
// every 53 frames, until the town stands alone again.
TEST_F(CloseRequestTest, ThroughABoutAndTheWindowsAfterItTheQuestionComesAtOnce) {
  StartGame();
  Settle();
  const auto rival = hub->organizationData_[RIVERSIDE];
  PushSinglesBout(rival, hub->characterData_[FirstWrestlerOf(rival)]);
  bool fought = false;
  int sent = 0;
  for (int frame = 0; frame < 60000; frame++) {
    fought = fought || IsTop(AppData::FORMID_MATCH);
    if (fought && IsTop(AppData::FORMID_GAME)) {
      // The town may open one more window by itself in its first moments back.
      int quiet = 0;
      while (quiet < 300 && IsTop(AppData::FORMID_GAME)) {
        Play(1);
        quiet++;
      }
      if (quiet == 300) break;
    }
    if (frame % 53 == 0) {
      sent++;
      const auto top = FormManagerBase::GetInstance()->GetTopForm();
      EXPECT_TRUE(AsksAtOnce()) << "at frame " << frame << ", under form " << top->GetId()
                                << " of type " << TopType();
    }
    Play(1);
  }
  EXPECT_TRUE(fought) << "no bout was fought";
  EXPECT_TRUE(IsTop(AppData::FORMID_GAME)) << "a window stays open over the town";
  EXPECT_GT(sent, 40);
}

}  // namespace
