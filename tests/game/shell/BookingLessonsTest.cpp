// The words that teach booking, in a real game's town: each is told once, not at every booking.
#include <gtest/gtest.h>

#include <string>

#include "game/data/rivals/OrganizationData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/match/BookingCommon.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::OrganizationData;
using quilmar::form::SubForm;

constexpr int RIVERSIDE = 1;

class BookingLessonsTest : public test::TownPlayTest {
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
  static bool IsOpen(int type) {
    for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
      const auto* window = dynamic_cast<const SubForm*>(form.get());
      if (window && window->type_ == type) return true;
    }
    return false;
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
    const auto rival = hub->organizationData_[RIVERSIDE];
    const int first =
        rival->Get_belongCharaInfo(1, 0)[OrganizationData::BELONGCHARAINFO_IDX_DATAID];
    hub->Push(quilmar::form::booking::OpenOpponent(rival, first, 0));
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
TEST_F(BookingLessonsTest, TheLessonOnChoosingTheSideIsToldAtTheFirstBookingOnly) {
  StartGame();
  Settle();
  constexpr const char* LESSON = "Choose who goes into the ring.";
  EXPECT_NE(Fight().find(LESSON), std::string::npos) << "the first line-up has no lesson";
  Leave();
  EXPECT_EQ(Fight().find(LESSON), std::string::npos) << "told again at the second booking";
  Leave();
  hub->frmGame_->Save_beforeQuit();
  const auto title = Title(0);
  title->selectSaveType_ = 0;
  title->ContinueGame();
  host.Step();
  TakeLoggedErrors();
  Settle();
  EXPECT_EQ(Fight().find(LESSON), std::string::npos) << "told again in the continued game";
}

}  // namespace
