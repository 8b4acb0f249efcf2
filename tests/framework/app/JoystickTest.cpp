/*
 * Stores a guide record that mixes good and broken lines, loads the buttons from it and expects
 * just the two whole entries, in their stored order.
 */
#include "framework/app/input/Joystick.h"
#include "platform/Preferences.h"
#include "tests/support/MachineTest.h"

namespace test {
namespace {

using pivra::morla::ui::Joystick;

class JoystickTest : public MachineTest {
 protected:
  ~JoystickTest() override { Joystick::UnloadOnceButtons(); }
};

TEST_F(JoystickTest, AMalformedGuideRecordIsSkipped) {
  machine.preferences().SetString(Joystick::ONCEBUTTON_PREF_KEY,
                                  "3,Menu,1\nnot a record\n7,\n4,Back,0\n");
  // Buttons loaded earlier would hide the record just stored, so they are dropped first.
  Joystick::UnloadOnceButtons();
  const auto buttons = Joystick::GetOnceButtons();
  TakeErrors();
  ASSERT_EQ(buttons.Size(), 2);
  EXPECT_EQ(buttons[0]->key_, "Menu");
  EXPECT_EQ(buttons[1]->key_, "Back");
  EXPECT_FALSE(buttons[1]->visible_);
}

}  // namespace
}  // namespace test
