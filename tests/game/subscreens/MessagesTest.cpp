/*
 * Checks how event and news messages split their text, and how key presses move them along until
 * they close. Text parsing is checked on the object straight after its factory call, while paging
 * and skipping need it pushed on the stack and stepped first.
 */
#include <gtest/gtest.h>

#include "game/shell/AppData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/messages/EventMessage.h"
#include "game/subscreens/messages/News.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::EventMessage;
using quilmar::form::News;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class MessagesTest : public SubScreenMachine {};

TEST_F(MessagesTest, AnEventEntryKeepsItsLinesAndANameWithAnAmpersand) {
  // The tab separates two entries, and the first ampersand in an entry ends its id. The name
  // replaces <0> without its own ampersand being taken for a separator. The blank line is dropped
  // and the spaces around the second line are trimmed, leaving a single <br>.
  const auto event =
      EventMessage::MakeEvent("0&<0> joined\r\n\r\n the promotion \t1&Rain", "Tom&Jerry");
  ASSERT_EQ(event->eventIds_.Length(), 2);
  EXPECT_EQ(event->eventIds_[0], 0);
  EXPECT_EQ(event->eventIds_[1], 1);
  EXPECT_EQ(event->eventTexts_[0], String("Tom&Jerry joined<br>the promotion"));
  EXPECT_EQ(event->eventTexts_[1], String("Rain"));
  EXPECT_EQ(event->type_, SubForm::TYPE_EVENT_MESSAGE);
}

TEST_F(MessagesTest, EachPressSkipsToTheNextStepOfTheEventWindowAndTheLastCloses) {
  const auto event = EventMessage::MakeEvent("5&Hello", "");
  Push(event);
  Step(1);
  // Three presses leave the counter at 6, 46 and 56; the fourth closes the window.
  for (const int frame : {5, 45, 55}) {
    PressAndStep(Keys::KEY_SELECT);
    // The frame of the press jumps; the frame after it counts on by one.
    EXPECT_EQ(event->frame_, frame + 1);
  }
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(event));
}

TEST_F(MessagesTest, AnEmptyArticleHasOnePageAndTheKeysTurnIt) {
  auto hub = AppData::GetInstance();
  hub->newsTypes_ = Array<int>{0};
  hub->newsTitles_ = Array<String>{"Headline"};
  hub->newsTexts_ = Array<String>{""};
  const auto news = News::MakeNews(0, "");
  EXPECT_EQ(news->pagesNum_, 1);
  EXPECT_EQ(news->name_, String("Headline"));
  Push(news);
  Step(1);
  // With one page, turning either way wraps back to page 0.
  PressAndStep(Keys::KEY_LEFT);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(news->page_, 0);
  EXPECT_TRUE(OnStack(news));
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(news));
}

TEST_F(MessagesTest, ALongArticleIsPagedBySixLinesBothWays) {
  auto hub = AppData::GetInstance();
  String article = "line";
  // Thirteen additions make 14 lines: two pages of six and a third holding two.
  for (int i = 0; i < 13; i++) article = article + "<br>line";
  hub->newsTitles_ = Array<String>{"Headline"};
  hub->newsTexts_ = Array<String>{article};
  const auto news = News::MakeNews(0, "");
  ASSERT_EQ(news->pagesNum_, 3);
  Push(news);
  Step(1);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_EQ(news->page_, 2);
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(news->page_, 0);
  // Both held together cancel out.
  Press(Keys::KEY_LEFT);
  // Press does not run a frame, so this step sees Left and Right at once.
  PressAndStep(Keys::KEY_RIGHT);
  EXPECT_EQ(news->page_, 0);
  // Select turns forward from page 0 to 1 and then 2; the third press, on the last page, closes
  // the article.
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_TRUE(OnStack(news));
  PressAndStep(Keys::KEY_SELECT);
  EXPECT_FALSE(OnStack(news));
}

}  // namespace
}  // namespace test
