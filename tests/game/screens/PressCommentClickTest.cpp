// The press conference's comments chosen by the mouse: a click on a row highlights that comment,
// and a click on the highlighted row has the wrestler say it, wherever on the row the click lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/data/wrestlers/PressCommentData.h"
#include "game/screens/GameView.h"
#include "game/subscreens/SubForm.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/screens/TownLook.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;
using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;

// The state that waits for the comment to be chosen.
constexpr int CHOOSING = 10;

class PressCommentClickTest : public test::ShapedLookTest {
 protected:
  // A conference of the booked bout, standing at its choice of comments; the comments' drawn
  // areas, from the top.
  std::vector<pivra::morla::graphics::RectangleF> OpenTheChoice() {
    press_ = MakeRef<SubForm>(SubForm::TYPE_PRESS_CONFERENCE);
    hub->Push(press_);
    for (int round = 0; round < 200; round++) {
      Step(6);
      if (Press().Get_animeState() == CHOOSING && Top() == &Press()) break;
      // Clicked through, as a player of the mouse does.
      ClickAt(machine.headlessWindow().Width() / 2.0f, WindowHeight() / 2.0f, 2, 4);
    }
    EXPECT_EQ(Press().Get_animeState(), CHOOSING) << "the choice never came";
    // Long past the moments in which a window takes no click.
    Step(120);
    const Areas areas = TextsAfter(2);
    std::vector<pivra::morla::graphics::RectangleF> rows;
    for (const auto& comment : hub->pressCommentData_) {
      if (!comment) continue;
      const auto at = areas.find(comment->name_.Utf8());
      if (at != areas.end()) rows.push_back(at->second);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
    return rows;
  }

  SubForm& Press() { return *press_; }
  int WindowHeight() { return machine.headlessWindow().Height(); }

  Ref<SubForm> press_;
};

// A click on a row that is not highlighted moves the highlight there and says nothing; a second
// click on it has that comment said. Each row is tried at the middle of its words and near its top
// and foot, which the drawn highlight covers.
TEST_P(PressCommentClickTest, AClickChoosesTheRowUnderItAndASecondSaysIt) {
  StartInShape();
  BookSingles(hub->organizationData_[RIVERSIDE]);
  for (const int row : {1, 2}) {
    for (const float where : {0.5f, -0.3f, 1.3f}) {
      SCOPED_TRACE("row " + std::to_string(row) + " at " + std::to_string(where));
      const auto rows = OpenTheChoice();
      ASSERT_EQ(rows.size(), 3u) << "the three comments are not drawn";
      const float height = rows[row].bottom - rows[row].top;
      const float x = (rows[row].left + rows[row].right) / 2;
      const float y = WindowHeight() - (rows[row].top + height * where);
      ClickAt(x, y, 2, 6);
      EXPECT_EQ(Press().Get_animeState(), CHOOSING) << "a first click said a comment";
      EXPECT_EQ(Press().select_, row) << "the first click did not choose the row";
      ClickAt(x, y, 2, 6);
      EXPECT_NE(Press().Get_animeState(), CHOOSING) << "the second click said nothing";
      EXPECT_EQ(Press().select_, row) << "another comment was said";
      TakeLoggedErrors();
      PopToTheTown();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesAndShapes, PressCommentClickTest,
                         testing::Values("en", "ja-1100", "ja-900"));

}  // namespace
