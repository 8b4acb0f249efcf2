// A row's label answers a click as its row does: the own wrestler's rows, chosen with the mouse
// from their names, as a player reads them. In both languages, with the real content drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/character/CharacterData.h"
#include "game/subscreens/SubForm.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessWindow.h"
#include "tests/game/shell/TownPlay.h"

namespace {

using quilmar::data::CharacterData;
using quilmar::form::SubForm;

using Areas = std::map<std::string, pivra::morla::graphics::RectangleF>;

class RowLabelsTest : public test::LanguageTownPlayTest {
 protected:
  // A click in the middle of a text drawn on the screen, and the frames that read it.
  void ClickOn(const Areas& areas, const std::string& text) {
    ASSERT_TRUE(areas.contains(text)) << text << " is not drawn";
    const auto& area = areas.at(text);
    // Touches count from the window's bottom edge, where the screen's pixels count from its top.
    const float x = (area.left + area.right) / 2;
    const float y =
        static_cast<float>(machine.headlessWindow().Height()) - (area.top + area.bottom) / 2;
    machine.input().PostTouch(0, platform::TouchPhase::Began, x, y);
    for (int frame = 0; frame < KEY_FRAMES; frame++) host.Step();
    machine.input().PostTouch(0, platform::TouchPhase::Ended, x, y);
    for (int frame = 0; frame < 2 * KEY_FRAMES; frame++) host.Step();
  }
};

// The own wrestler's page opens on its face row. A click on a parameter's name chooses that row,
// and a click on the short name's label chooses its row without opening its prompt, which the
// value's box opens.
TEST_P(RowLabelsTest, TheOwnWrestlersLabelsChooseTheirRows) {
  StartGame();
  Settle();
  const auto create = MakeRef<SubForm>(SubForm::TYPE_NEWGAME_CREATE);
  create->charaData_ = hub->characterData_[0];
  hub->Push(create);
  const Areas areas = TextsAfter(10);
  ASSERT_EQ(create->select_, 0);

  // The rows stand in id order: face, name, short name, type, then HP and the five named ones.
  constexpr int SHORT_NAME = 2, HP = 4;
  const int power = HP + 2;
  ClickOn(areas, SubForm::LT(CharacterData::PARAM_NAME[CharacterData::PARAMID_POWER]).Utf8());
  EXPECT_EQ(create->select_, power);
  ClickOn(areas, SubForm::LT("短縮名").Utf8());
  EXPECT_EQ(create->select_, SHORT_NAME);
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm().get(), create.get());
  TakeLoggedErrors();
}

INSTANTIATE_TEST_SUITE_P(Languages, RowLabelsTest, ::testing::Values("en", "ja"));

}  // namespace
