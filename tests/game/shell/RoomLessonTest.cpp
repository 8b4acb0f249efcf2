// The word on choosing a room's resident, in a real game's town.
#include <gtest/gtest.h>

#include <string>

#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/FacilityInfo.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::form::FacilityInfo;
using quilmar::form::SubForm;

class RoomLessonTest : public test::TownPlayTest {
 protected:
  // Opens the town's first wrestler's room, asks to choose its resident and gives the window
  // that follows its first frames; the pages of every talk that opened on the way, joined.
  std::string ChooseResident() {
    const auto room = test::FirstTenant([](const auto& kind) { return kind.Is_data_myRoom(); });
    EXPECT_NE(room, nullptr) << "the town has no wrestler's room";
    if (!room) return "";
    hub->Push(FacilityInfo::Open(room));
    for (int frame = 0; frame < 10; frame++) host.Step();
    machine.input().PostKey(platform::KeyCode::Return, true);
    std::string pages;
    for (int frame = 0; frame < 40; frame++) {
      if (frame == KEY_FRAMES) machine.input().PostKey(platform::KeyCode::Return, false);
      host.Step();
      for (const auto& form : FormManagerBase::GetInstance()->GetForms()) {
        const auto* window = dynamic_cast<const SubForm*>(form.get());
        if (!window || window->type_ != SubForm::TYPE_TALK || !window->textAry_) continue;
        for (const auto& page : window->textAry_) pages += page.Utf8() + "\n";
      }
    }
    TakeLoggedErrors();
    // The list and the facility window close; the town stands alone again.
    Settle();
    return pages;
  }
};

// The question of who lives in a room is a lesson: it comes the first time a resident is chosen,
// not at every choice, nor again in a game continued from its save.
TEST_F(RoomLessonTest, TheWordOnChoosingAResidentIsToldTheFirstTimeOnly) {
  StartGame();
  Settle();
  constexpr const char* LESSON = "Who should live in this room?";
  EXPECT_NE(ChooseResident().find(LESSON), std::string::npos) << "the first choice has no word";
  EXPECT_EQ(ChooseResident().find(LESSON), std::string::npos) << "told again at the second";
  QuitAndContinue();
  Settle();
  EXPECT_EQ(ChooseResident().find(LESSON), std::string::npos) << "told again when continued";
}

}  // namespace
