// The words and the match plate that come with a booking, in a real game's town.
#include <gtest/gtest.h>

#include <string>

#include "Rows.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/BookingCommon.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;

using quilmar::game::UserData;

class BookingWordsTest : public test::TownPlayTest {
 protected:
  // The pages of every window open, joined.
  static std::string OpenPages() {
    std::string pages;
    for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
      const auto* window = dynamic_cast<const SubForm*>(form.get());
      if (!window || !window->textAry_) continue;
      for (const auto& page : window->textAry_) pages += page.Utf8() + "\n";
    }
    return pages;
  }

  void Press(platform::KeyCode key) {
    machine.input().PostKey(key, true);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    machine.input().PostKey(key, false);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    TakeLoggedErrors();
  }

  // Opens the first rival's first wrestler and presses "Fight"; the pages that the line-up
  // opens with.
  std::string Fight() {
    OpenFirstOpponent();
    for (int frame = 0; frame < 10; frame++) host.Step();
    Press(platform::KeyCode::Return);
    EXPECT_TRUE(IsOpen(SubForm::TYPE_MATCHENTRY_MY_TOP)) << "the line-up never opened";
    return OpenPages();
  }
  // Leaves the booking screens without booking.
  void Leave() {
    while (!IsTop(AppData::FORMID_GAME)) {
      const auto top = FormManagerBase::GetInstance()->GetTopForm();
      auto* window = dynamic_cast<SubForm*>(top.get());
      ASSERT_NE(window, nullptr);
      window->Pop();
      host.Step();
    }
  }
};

// The lesson on choosing who goes into the ring comes with the first line-up only, and a game
// continued from its save does not tell it again.
TEST_F(BookingWordsTest, TheLessonOnChoosingTheSideIsToldAtTheFirstBookingOnly) {
  StartGame();
  Settle();
  constexpr const char* LESSON = "Choose who goes into the ring.";
  EXPECT_NE(Fight().find(LESSON), std::string::npos) << "the first line-up has no lesson";
  Leave();
  EXPECT_EQ(Fight().find(LESSON), std::string::npos) << "told again at the second booking";
  Leave();
  QuitAndContinue();
  Settle();
  EXPECT_EQ(Fight().find(LESSON), std::string::npos) << "told again in the continued game";
}

// The booked match's plate slides in from the left as the town runs. A window that opens while it
// is on its way in, as the words after a booking do, finds it unseen rather than stopped half out
// of the screen, cut through both names; once the window closes, it slides in whole.
TEST_F(BookingWordsTest, TheMatchPlateWaitsUnseenUnderAWindowRatherThanStandCut) {
  StartGame();
  Settle();
  const auto state = UserData::GetInstance();
  BookSingles(hub->organizationData_[RIVERSIDE]);
  const std::string opponent = state->Get_matchEntry_enemy_name(false).Utf8();
  // Two of the town's frames: a third of the way in.
  host.Step();
  host.Step();
  ASSERT_LT(state->paramI_[UserData::PARAMI_MATCHENTRY_STATECNT], 6);
  hub->ExecEvent(quilmar::rows::EVENT_MATCH_BOOKED, nullptr, nullptr, 0, -1, 0, 0);
  ASSERT_FALSE(IsTop(AppData::FORMID_GAME)) << "no window over the town";
  const auto under = TextsAfter(10);
  EXPECT_FALSE(under.contains(opponent) && under.at(opponent).left < 0)
      << "the plate stands cut by the screen's edge under the window";
  Settle();
  const auto after = TextsAfter(10);
  ASSERT_TRUE(after.contains(opponent)) << "the plate never slid in";
  EXPECT_GE(after.at(opponent).left, 0);
}

}  // namespace
