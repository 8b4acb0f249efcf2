/*
 * Talk windows are built here from tab-separated records, or from a literal text, and then checked
 * by their fields and by how they answer frames and presses. Records come from the shared
 * AppData::talks_, which a test fills before it builds a talk by index. A talk that has to run is
 * opened on the form stack, stepped frame by frame, and expected to leave the stack once its last
 * page has passed. The last two tests need no stack: one looks up speakers by talk type, the other
 * runs a form's command queue by hand.
 */
#include <gtest/gtest.h>

#include "framework/resources/text/TextLayout.h"
#include "game/shell/AppData.h"
#include "game/shell/app/FormManager.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/talk/Talk.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::Talk;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class TalkTest : public SubScreenMachine {
 protected:
  // The table is static and outlives the test, so it is kept here and put back in the destructor;
  // otherwise later tests would read these records.
  TalkTest() { saved_ = AppData::talks_; }
  ~TalkTest() override { AppData::talks_ = saved_; }
  String Page(const Ref<SubForm>& talk) { return talk->textLay_->GetText(); }
  // The talk opens as the answer to the player's press, so that it takes the next one at once.
  void Open(const Ref<SubForm>& talk) {
    // This has to come before Push, because it marks the next window to open.
    quilmar::form::FormManager::GetInstance()->TakeNextWindowAsAnswer();
    Push(talk);
  }

 private:
  Array<String> saved_;
};

TEST_F(TalkTest, APressCompletesThePageThenTurnsItAndAnEmptyPageTurnsByItself) {
  // Five leading fields come before the pages. The tab after "Hello there" starts a second, empty
  // page, hence two entries in textAry_.
  AppData::talks_ = Array<String>{"0\t-1\t0\t-1\t-1\tHello there\t"};
  const auto talk = Talk::MakeTalkForm(0, nullptr);
  ASSERT_EQ(talk->textAry_.Length(), 2);
  EXPECT_EQ(Page(talk), String("Hello there"));
  Open(talk);
  Step(1);
  // One frame must not be enough to show the whole text. If it were, the next press would turn the
  // page instead of completing it.
  ASSERT_FALSE(talk->textLay_->IsEnd());
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(talk->textLay_->IsEnd());
  EXPECT_EQ(talk->textIdx_, 0);
  // The press turns to the empty page, which passes at the next update and closes the window.
  Press(Keys::KEY_SELECT);
  Step(1);
  EXPECT_EQ(talk->textIdx_, 1);
  Step(2);
  EXPECT_FALSE(OnStack(talk));
}

TEST_F(TalkTest, AContinuationKeepsTheSpeakerAndTheArgument) {
  // The fifth field of the first record names record 1 as the one to follow. A continuation has a
  // shorter head: "x" where the speaker stood, its own next index, then the pages. <0> stands for
  // the argument, here "Mika".
  AppData::talks_ = Array<String>{"0\t5\t512\t-1\t1\tFirst", "x\t-1\tThen <0>"};
  const auto talk = Talk::MakeTalkForm(0, "Mika");
  EXPECT_EQ(talk->humanCharaType_, 0);
  EXPECT_EQ(talk->humanCharaIndex_[0], 5);
  EXPECT_EQ(talk->spProcType_, 512);
  Open(talk);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  // The first press completes "First"; this one leaves its last page and loads record 1 into the
  // same form.
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_EQ(Page(talk), String("Then Mika"));
  // The next index now comes from the continuation, while the speaker's index is still the 5 of
  // the first record.
  EXPECT_EQ(talk->nextIndex_, -1);
  EXPECT_EQ(talk->humanCharaIndex_[0], 5);
}

TEST_F(TalkTest, RecordsAndTextsWithoutPagesShowOneEmptyPageAndClose) {
  // A first record without pages, a continuation without pages, and an empty literal text.
  AppData::talks_ = Array<String>{"0\t-1\t0\t-1\t-1", "0\t-1\t0\t-1\t2\tOnly", "x\t-1"};
  const auto first = Talk::MakeTalkForm(0, nullptr);
  const auto chained = Talk::MakeTalkForm(1, nullptr);
  const auto literal = Talk::MakeTalkForm2("", nullptr, Talk::TALKTYPE_SPCHARA, -1, 0);
  // Both close without a press, since their single page is empty.
  for (const auto& talk : {first, literal}) {
    Open(talk);
    Step(2);
    EXPECT_FALSE(OnStack(talk));
  }
  Open(chained);
  Step(1);
  PressAndStep(Keys::KEY_SELECT);
  // The presses complete "Only" and go on to record 2, whose empty page then passes by itself
  // within the three frames.
  Press(Keys::KEY_SELECT);
  Step(3);
  EXPECT_FALSE(OnStack(chained));
}

TEST_F(TalkTest, TheSpeakerOverridesAndTheRecordsOwnValues) {
  const String record = "0\t3\t4\t7\t-1\tHi";
  // The given type 1 replaces the record's 0, while -1 leaves the record's own values 4 and 7 in
  // force.
  const auto own = Talk::MakeTalkForm(record, nullptr, 1, Array<int>{2}, -1, -1);
  EXPECT_EQ(own->spProcType_, 4);
  EXPECT_EQ(own->humanCharaActionDataId_, 7);
  EXPECT_EQ(own->humanCharaType_, 1);
  // Zero is a real override, unlike -1: it replaces the record's 4.
  const auto given = Talk::MakeTalkForm(record, nullptr, 1, Array<int>{2}, 0, -1);
  EXPECT_EQ(given->spProcType_, 0);
  // A literal text has no leading fields, so "A" and "B" are both pages and no record follows.
  const auto literal = Talk::MakeTalkForm2("A\tB", nullptr, 0, -1, 0);
  EXPECT_EQ(literal->textAry_.Length(), 2);
  EXPECT_EQ(literal->humanCharaActionDataId_, 0);
  EXPECT_EQ(literal->nextIndex_, -1);
}

TEST_F(TalkTest, CastTalkTypesOutsideTheTableShowTheSecretary) {
  // 0 and 13 lie just outside the table's ends; 12, checked below, still keeps its own id.
  for (const int talkType : {-1, 0, 13, 99}) {
    const auto speaker = Talk::Set_windowCharaIdAndName_fromTalkType(talkType);
    EXPECT_EQ(speaker.windowCharaId, 0) << talkType;
    EXPECT_EQ(speaker.name, SubForm::LT(Talk::SECRETARY_NAME)) << talkType;
  }
  EXPECT_EQ(Talk::Set_windowCharaIdAndName_fromTalkType(12).windowCharaId, 12);
}

TEST_F(TalkTest, TheCommandQueueRunsEndedCommandsAndWaitsOnTheOthers) {
  SubForm form;
  EXPECT_FALSE(form.GetFirstScript());
  form.Add_commandAnimalNego_move();
  form.Add_commandWait(2, true);
  form.Add_commandAnimalNego_addEva(3);
  // The flag goes in at position 1, so the queue becomes move, flag, wait, addEva.
  form.insertScriptIndex_ = 1;
  form.Add_commandAnimalNego_gameFlag(8, 1);
  EXPECT_EQ(form.script_.ElementAt(1)[0], Talk::SCR_ANIMALNEGO_GAMEFLAG);
  EXPECT_EQ(form.Script(), 0);
  // The move and the flag end at once; the wait holds the queue.
  EXPECT_EQ(form.GetFirstScript()[0], Talk::SCR_WAIT);
  EXPECT_EQ(form.insertScriptIndex_, -1);
  // The second call ends the wait of 2 and runs the command behind it in the same pass.
  form.Script();
  EXPECT_EQ(form.script_.Size(), 0);
}

}  // namespace
}  // namespace test
