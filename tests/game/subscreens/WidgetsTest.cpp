/*
 * Fixed numbers are compared here with the static helpers and tables behind the sub screens: title
 * bar arrows, page wrapping, pictures and frames of window characters, and animation times. The
 * tests call the helpers directly and need neither forms on a stack nor game data.
 */
#include <gtest/gtest.h>

#include "game/subscreens/SubForm.h"
#include "game/subscreens/trade/NegotiationScene.h"
#include "game/subscreens/training/TrainingRun.h"

namespace test {
namespace {

using quilmar::form::NegotiationScene;
using quilmar::form::SubForm;
using quilmar::form::TrainingRun;

TEST(TitleBarArrows, StepOutwardsForEightOfEverySixteenFrames) {
  struct Case {
    int frame, left, right;
  };
  // A 200-wide window: base x 24 and 24 + 200 - 22.
  for (const Case c : {Case{0, 24, 202}, Case{7, 24, 202}, Case{8, 23, 203}, Case{15, 23, 203},
                       Case{16, 24, 202}}) {
    // Frames 0-7 give the base position and 8-15 one pixel further out on both sides; frame 16
    // starts again.
    const auto pos = SubForm::TitleBarArrowPos(200, 100, c.frame, 0, 0);
    EXPECT_EQ(pos[0], c.left) << c.frame;
    EXPECT_EQ(pos[2], c.right) << c.frame;
    EXPECT_EQ(pos[1], 71) << c.frame;
  }
  // The last two arguments shift the arrows separately: 24 - 3 = 21 on the left, 202 + 4 = 206 on
  // the right.
  EXPECT_EQ(SubForm::TitleBarArrowPos(200, 100, 0, -3, 4)[0], 21);
  EXPECT_EQ(SubForm::TitleBarArrowPos(200, 100, 0, -3, 4)[2], 206);
}

TEST(TitleBarArrows, PageArrowsWrapByThePageCount) {
  // The pair is the page to the left and the page to the right, so page 0 of 5 gives 4 and 1.
  EXPECT_EQ(SubForm::TitleBarPageValues(0, 5), (FixedArray<int, 2>{4, 1}));
  EXPECT_EQ(SubForm::TitleBarPageValues(4, 5), (FixedArray<int, 2>{3, 0}));
  EXPECT_EQ(SubForm::TitleBarPageValues(2, 0), (FixedArray<int, 2>{1, 3})) << "no wrap";
  EXPECT_EQ(SubForm::TitleBarPageValues(2, -1), (FixedArray<int, 2>{0, 0})) << "page 0";
}

TEST(WindowCharacters, PicturesPosesAndFrames) {
  EXPECT_EQ(SubForm::WindowCharaImage(SubForm::WINDOWCHARAID_SECRETARY), 3);
  EXPECT_EQ(SubForm::WindowCharaImage(SubForm::WINDOWCHARAID_16_DEVEL), 213);
  EXPECT_EQ(SubForm::WindowCharaImage(SubForm::WINDOWCHARAID_12_DUCK), 73);
  EXPECT_EQ(SubForm::WindowCharaImage(150), 50) << "an organisation's figure";
  // An id without a picture gives -1, whereas an unknown pose further down falls back to 0.
  EXPECT_EQ(SubForm::WindowCharaImage(13), -1);
  EXPECT_EQ(SubForm::WindowCharaImage(99), -1);
  EXPECT_EQ(SubForm::WindowCharaPose(SubForm::WINDOWCHARA_SEB_MIC), 93);
  EXPECT_EQ(SubForm::WindowCharaPose(SubForm::WINDOWCHARA_SEB_TATI), 10);
  EXPECT_EQ(SubForm::WindowCharaPose(40), 0);
  // The idle cycle of 6 counts, two frames further on for one direction.
  EXPECT_EQ(SubForm::WindowCharaFrame(SubForm::WINDOWCHARA_SEB_TATI, 1, 0), 2);
  // At count 6 direction 2 has reached frame 1, while direction 1 starts from frame 2.
  EXPECT_EQ(SubForm::WindowCharaFrame(SubForm::WINDOWCHARA_SEB_TATI, 2, 6), 1);
  EXPECT_EQ(SubForm::WindowCharaFrame(SubForm::WINDOWCHARA_SEB_APPLAUSE, 1, 3), 3);
  EXPECT_EQ(SubForm::WindowCharaFrame(SubForm::WINDOWCHARA_SEB_GOOD, 2, 7), 0);
  EXPECT_EQ(SubForm::WindowCharaFrameAt(SubForm::WINDOWCHARA_SEB_MIC, 1, 1), 3);
  EXPECT_EQ(SubForm::WindowCharaFrameAt(SubForm::WINDOWCHARA_SEB_PASS, 1, 1), 2);
  EXPECT_EQ(SubForm::WindowCharaFrameAt(SubForm::WINDOWCHARA_SEB_CHEER, 1, 1), 3);
}

TEST(SubScreenTables, DerivedTimingsFollowTheirSources) {
  // These are the frames where the run's sections start. The cases for Next_trainingRunCnt in the
  // training tests use the same numbers, so a change to one length moves both.
  EXPECT_EQ(TrainingRun::TRA_ANIME_TIME2,
            (FixedArray<int, 10>{10, 40, 45, 185, 217, 232, 237, 257, 297, 302}));
  EXPECT_EQ(NegotiationScene::SPALLANIME_TIME, (FixedArray<int, 5>{5, 386, 396, 408, 418}));
  int blink = 0;
  // Adds up the first entry of every row, so that a change to a single row shows in the total.
  for (const auto& row : NegotiationScene::TRADE_FLUSHTIME) blink += row[0];
  EXPECT_EQ(blink, 86);
}

}  // namespace
}  // namespace test
