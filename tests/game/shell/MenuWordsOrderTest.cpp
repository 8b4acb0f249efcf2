// A word that sends the player to a menu comes after the word that the menu is open, in a real
// game's town.
#include <gtest/gtest.h>

#include <string>

#include "game/subscreens/SubForm.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::SubForm;

// The events that open the menus before scouting, in the order the story runs them.
constexpr int EVENT_OPENING = 7;
constexpr int EVENTS_BEFORE_SCOUTING[] = {601, 602, 603, 604};
// A town notice stands this many frames.
constexpr int NOTICE_FRAMES = 60;

class MenuWordsOrderTest : public test::TownPlayTest {
 protected:
  // The pages of the window on top, joined; empty when it shows none.
  static std::string TopPages() {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    const auto window = top ? top.As<SubForm>() : nullptr;
    std::string pages;
    if (!window || !window->textAry_) return pages;
    for (const auto& page : window->textAry_) pages += page.Utf8() + "\n";
    return pages;
  }
};

// Scouting opens in the second month's first week, which is also within the months in which the
// first free agent offers himself: his offer, which names the scouting menu, waits until the word
// that scouting is open and its notice have been shown.
TEST_F(MenuWordsOrderTest, AFreeAgentsOfferComesAfterTheWordThatScoutingIsOpen) {
  StartGame();
  Settle();
  hub->eventNum_[EVENT_OPENING] = 1;
  for (const int event : EVENTS_BEFORE_SCOUTING) hub->eventNum_[event] = 1;
  auto& ints = hub->save_->ints;
  ints[AppData::SAVEI_MONTH] = 5;
  ints[AppData::SAVEI_WEEK] = 0;
  int scoutingShown = -1, scoutingClosed = -1, offerShown = -1;
  for (int frame = 0; frame < 20000 && (offerShown < 0 || scoutingShown < 0); frame++) {
    Play(1);
    const std::string pages = TopPages();
    const bool scouting = pages.find("You can now scout wrestlers") != std::string::npos;
    if (scouting && scoutingShown < 0) scoutingShown = frame;
    if (!scouting && scoutingShown >= 0 && scoutingClosed < 0) scoutingClosed = frame;
    const bool offer = pages.find("Make an offer from") != std::string::npos;
    if (offer && offerShown < 0) offerShown = frame;
  }
  ASSERT_GE(scoutingShown, 0) << "scouting never opened";
  ASSERT_GE(offerShown, 0) << "no free agent offered himself";
  EXPECT_LT(scoutingShown, offerShown);
  EXPECT_GE(offerShown - scoutingClosed, NOTICE_FRAMES);
}

}  // namespace
