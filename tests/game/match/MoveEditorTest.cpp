/*
 * Drives the WrestlingMain move editor the way a user would, one Change_element call per press,
 * and checks the edited move, the editor's cursors, the export and the work persons. The
 * constructor gives rows 0 and 1 of the hub's move table known contents and selects row 1; Press()
 * then changes that shared table, and Move() reads the result.
 */
#include <gtest/gtest.h>

#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/Storage.h"
#include "game/match/WrestlingMain.h"
#include "tests/game/match/RingFixture.h"

namespace {

using pivra::morla::io::Storage;
using quilmar::data::ActionData;
using quilmar::game::WrestlingMain;

class MoveEditorTest : public test::RingTest {
 protected:
  MoveEditorTest() {
    editor.Init();
    for (int i = 0; i < 2; i++) {
      const Ref<ActionData> move = hub.actionData_[i];
      // The counts come first because raising them grows the step tables; the loop below writes
      // entries 0 to 2 of one.
      move->Set_charaNum(2);
      move->Set_animeNum(3);
      move->effPos_ = {3, 4};
      for (int s = 0; s < 3; s++) move->common_animeTime_[s] = 4;
    }
    // Starting at row 1 lets two presses down show both a plain step, to row 0, and the wrap to
    // the last row.
    editor.work_ani_actionDataId_ = 1;
    TakeErrors();
  }
  // `add` gives the direction of a press, not its amount: one press of -1 turns the rotation by 10
  // degrees, from 0 to 350.
  void Press(int element, int add, int times = 1, bool select = false) {
    for (int i = 0; i < times; i++) editor.Change_element(element, add, select, workers);
  }
  ActionData& Move() { return *editor.Get_actionData(); }

  WrestlingMain editor;
  Vector<Ref<quilmar::game::Character2>> workers;
};

TEST_F(MoveEditorTest, CountsStopAtTheirBoundsAndAnglesWrap) {
  Press(WrestlingMain::ELEMENT_CHARANUM, -1, 3);
  EXPECT_EQ(Move().Get_charaNum(), 1);
  // Twelve presses up from 1 would reach 13, but the count is held at 10.
  Press(WrestlingMain::ELEMENT_CHARANUM, 1, 12);
  EXPECT_EQ(Move().Get_charaNum(), 10);
  Press(WrestlingMain::ELEMENT_ANIMENUM, -1, 5);
  EXPECT_EQ(Move().Get_animeNum(), 1);
  Press(WrestlingMain::ELEMENT_ANIMENUM, 1, 120);
  EXPECT_EQ(Move().Get_animeNum(), 100);
  // Step 0 of person 0: the facing wraps to 3, the rotation to 350, the easing stops at -100.
  Press(WrestlingMain::ELEMENT_DIRECT, -1);
  EXPECT_EQ(Move().chara_direct_[0][0], 3);
  Press(WrestlingMain::ELEMENT_ROTATE, -1);
  EXPECT_EQ(Move().chara_rotate_[0][0], 350);
  Press(WrestlingMain::ELEMENT_EASINGX, -1, 25);
  EXPECT_EQ(Move().chara_moveEasingX_[0][0], -100);
  // A step's time starts at 4 and stops at 1, while its wait may go down to 0.
  Press(WrestlingMain::ELEMENT_ANIMETIME, -1, 10);
  EXPECT_EQ(Move().common_animeTime_[0], 1);
  Press(WrestlingMain::ELEMENT_ANIMETIMEWAIT, -1);
  EXPECT_EQ(Move().common_animeTimeWait_[0], 0);
  Press(WrestlingMain::ELEMENT_EFFPOSY, 1, 2);
  EXPECT_EQ(Move().effPos_[1], 6);
  Press(WrestlingMain::ELEMENT_ROTATEANIME, 1);
  EXPECT_EQ(Move().rotateAnime_[0], 0);
}

TEST_F(MoveEditorTest, AnotherMoveStartsAtItsFirstPersonAndStep) {
  Press(WrestlingMain::ELEMENT_CHARAINDEX, 1);
  // One press down from step 0 wraps to the last of the three steps, 2.
  Press(WrestlingMain::ELEMENT_ANIMEINDEX, -1);
  EXPECT_EQ(editor.work_ani_charaIndex_, 1);
  EXPECT_EQ(editor.work_ani_index_, 2);
  const int moves = hub.actionData_.Length();
  Press(WrestlingMain::ELEMENT_ACTIONDATA, -1, 2);
  EXPECT_EQ(editor.work_ani_actionDataId_, moves - 1);
  // Person 1 and step 2 belonged to the previous move and are not carried over to the new one.
  EXPECT_EQ(editor.work_ani_charaIndex_, 0);
  EXPECT_EQ(editor.work_ani_index_, 0);
  Press(WrestlingMain::ELEMENT_ANIMEMODE, -1);
  EXPECT_EQ(editor.work_ani_animeMode_, WrestlingMain::ANIMEMODE_ON_STOP);
}

TEST_F(MoveEditorTest, TheExportIsWrittenBeforeItIsReported) {
  const String text = WrestlingMain::Get_exportText();
  // Every move is one line of 23 quoted cells and the effect position; a three-step cell holds
  // three lines.
  EXPECT_TRUE(text.StartsWith("\"4\n4\n4\"\t\"0\n0\n0\"\t\"0,0\n0,0\n0,0\"")) << text.Utf8();
  EXPECT_TRUE(text.Contains("\t3\t4\n"));
  ASSERT_TRUE(WrestlingMain::Export());
  const Bytes written =
      Storage::Read(Storage::MEDIA_DATAFOLDER, 0,
                    String("Text/デバックモード/") + WrestlingMain::Get_exportFileName() + ".txt");
  ASSERT_TRUE(written);
  // The text was taken before Export() and no move changed in between, so the decoded file must
  // equal it exactly.
  EXPECT_EQ(java::lang::JString::New(written, "UTF-8"), text);
  TakeErrors();
}

TEST_F(MoveEditorTest, TheWorkPersonsStandAsTheFirstStepPlacesThem) {
  // Step 0, person 1: the offset must turn up in the saved pose of worker 1 and not in that of
  // worker 0.
  Move().chara_ox_anime_[0][1] = 30;
  editor.Init_page11_wrestling(workers);
  ASSERT_EQ(workers.Size(), WrestlingMain::WORKCHARA_NUM);
  EXPECT_EQ(workers[0]->Get_direct(), 1);
  EXPECT_EQ(workers[1]->Get_direct(), 2);
  EXPECT_EQ(workers[1]->paramI_[quilmar::game::Character2::PARAMI_ANIME_SAVE_AX], 30);
  EXPECT_EQ(workers[0]->paramI_[quilmar::game::Character2::PARAMI_ANIME_SAVE_AX], 0);
  // Persons beyond the move's copy its last one.
  EXPECT_EQ(workers[5]->paramI_[quilmar::game::Character2::PARAMI_ANIME_SAVE_AX], 30);
  EXPECT_NE(workers[1]->pos_.GetX(), workers[0]->pos_.GetX());
  for (int i = 0; i < workers.Size(); i++) workers[i]->Dispose();
  TakeErrors();
}

}  // namespace
