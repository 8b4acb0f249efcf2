/*
 * Drives the menu sub-screens by key presses and checks what ends up on the screen stack. A menu
 * is pushed, stepped one frame so that it can set itself up, then fed keys, and the tests read its
 * rows, its selection and whether it is still stacked. Menus and dialogs that a key opens are
 * picked up from the top of the stack. After a test has run, logged errors outside two tolerated
 * names fail it.
 */
#include <gtest/gtest.h>

#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/menus/Menus.h"
#include "tests/game/subscreens/SubScreenMachine.h"

namespace test {
namespace {

using quilmar::form::Menus;
using quilmar::game::UserData;
using quilmar::main::AppData;
using Keys = pivra::morla::ui::Canvas;

class MenusTest : public SubScreenMachine {
 protected:
  // The game state's menu flags may still report themselves as not written.
  void TearDown() override {
    for (const String& error : TakeErrors()) {
      if (!error.Contains("SetIsExistBuildNew") && !error.Contains("menuOpenFlag")) {
        ADD_FAILURE() << "Logged error: " << error;
      }
    }
  }
  // The menu ids of a menu's rows.
  static std::vector<int> Ids(const Array<Array<int>>& rows) {
    std::vector<int> ids;
    // The id is the first number of a row. A null array is caught before its length is read and
    // gives an empty list, so a menu without rows shows up as a failed comparison instead of a
    // crash.
    for (int i = 0; rows && i < rows.Length(); i++) ids.push_back(rows[i][0]);
    return ids;
  }
  Ref<SubForm> OpenMainMenu() {
    const auto menu = MakeRef<SubForm>(SubForm::TYPE_MAIN_MENU);
    Push(menu);
    // The frame has to run before the menu is handed back, since the tests read its rows straight
    // away.
    Step(1);
    return menu;
  }
  // The sub-screen on top of the stack, which a menu pushed.
  Ref<SubForm> TopSub() { return Top().As<SubForm>(); }
};

TEST_F(MenusTest, TheMainMenuHasFiveTabsWithoutTheMatchAndItsKeysWrap) {
  const auto menu = OpenMainMenu();
  EXPECT_EQ(Ids(menu->menus_),
            (std::vector<int>{Menus::MENU_BUILD, Menus::MENU_PLAYER, Menus::MENU_MANAGE,
                              Menus::MENU_INFO, Menus::MENU_SYSTEM}));
  // Up from row 0 wraps to row 4, the last of the five, and Down from there returns to 0.
  PressAndStep(Keys::KEY_UP);
  EXPECT_EQ(menu->select_, 4);
  PressAndStep(Keys::KEY_DOWN);
  EXPECT_EQ(menu->select_, 0);
  EXPECT_TRUE(menu->IsMenuWatchDisp());
}

TEST_F(MenusTest, InAMatchTheMainMenuHasOnlyTheSystemTab) {
  UserData::GetInstance()->On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  const auto menu = OpenMainMenu();
  EXPECT_EQ(Ids(menu->menus_), std::vector<int>{Menus::MENU_SYSTEM_MATCH});
  // The flag sits on the shared game state, so it must be cleared here or later tests would open
  // the match menu. EXPECT does not abort the test, so a failed comparison still reaches this
  // line.
  UserData::GetInstance()->Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
}

TEST_F(MenusTest, BackFromASubMenuKeepsTheMainRowAndBackFromTheMainMenuClosesIt) {
  const auto menu = OpenMainMenu();
  PressAndStep(Keys::KEY_DOWN);  // the wrestlers' tab
  PressAndStep(Keys::KEY_RIGHT);
  const auto sub = TopSub();
  ASSERT_EQ(sub->type_, SubForm::TYPE_CHARA_MENU);
  EXPECT_EQ(sub->select_, 1);
  EXPECT_EQ(Ids(sub->subMenus_), (std::vector<int>{Menus::MENU_CHARA_ITEM, Menus::MENU_CHARA_TYPE,
                                                   Menus::MENU_CHARA_PLACTICEPOLICY}));
  // Left closes the sub-menu and uncovers the main menu, still on row 1 where Down had put it.
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_FALSE(OnStack(sub));
  EXPECT_TRUE(OnStack(menu));
  EXPECT_EQ(menu->select_, 1);
  PressAndStep(Keys::KEY_SOFT2);
  EXPECT_FALSE(OnStack(menu));
}

TEST_F(MenusTest, DecliningTheExitQuestionLeavesTheSystemMenuOpen) {
  const auto menu = OpenMainMenu();
  PressAndStep(Keys::KEY_UP);  // the system tab, the last
  PressAndStep(Keys::KEY_SELECT);
  const auto system = TopSub();
  ASSERT_EQ(system->type_, SubForm::TYPE_SYSTEM_MENU);
  EXPECT_EQ(Ids(system->subMenus_).back(), Menus::MENU_EXIT);
  // The exit entry is the last row, so a single Up reaches it by wrapping.
  PressAndStep(Keys::KEY_UP);
  PressAndStep(Keys::KEY_SELECT);
  const auto question = TopSub();
  ASSERT_EQ(question->type_, SubForm::TYPE_DIALOG);
  // Answer 1 is preselected, so the next Select declines without moving the cursor.
  EXPECT_EQ(question->select_, 1);
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  EXPECT_TRUE(OnStack(system));
  EXPECT_FALSE(system->dialog_);
  EXPECT_TRUE(OnStack(menu));
}

TEST_F(MenusTest, TheSaveMenuAnswersOnlyAfterItsQuestionAndNotByTheArrowKeys) {
  const auto save = MakeRef<SubForm>(SubForm::TYPE_SAVE_MENU);
  Push(save);
  Step(1);
  EXPECT_TRUE(save->menus_.Length() == 0);
  EXPECT_EQ(Ids(save->subMenus_),
            (std::vector<int>{Menus::MENU_CONTINUE, Menus::MENU_NEWGAME, Menus::MENU_DELETE}));
  // Unlike the sub-menu opened from the main menu, this one must survive Left.
  PressAndStep(Keys::KEY_RIGHT);
  PressAndStep(Keys::KEY_LEFT);
  EXPECT_TRUE(OnStack(save));
  PressAndStep(Keys::KEY_DOWN);
  PressAndStep(Keys::KEY_SELECT);
  // "いいえ" is preselected: the menu stays.
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  EXPECT_TRUE(OnStack(save));
  // The row chosen with Down is still selected after declining, so Select alone asks again.
  PressAndStep(Keys::KEY_SELECT);
  PressAndStep(Keys::KEY_LEFT);  // to "はい"
  PressAndStep(Keys::KEY_SELECT);
  Step(1);
  EXPECT_FALSE(OnStack(save));
  EXPECT_EQ(save->result_, 1);
}

TEST_F(MenusTest, TheSaveMenuLeftWithBackReportsNoAnswer) {
  const auto save = MakeRef<SubForm>(SubForm::TYPE_SAVE_MENU);
  Push(save);
  Step(1);
  PressAndStep(Keys::KEY_SOFT2);
  EXPECT_FALSE(OnStack(save));
  // Distinct from the 1 reported when the second row is confirmed.
  EXPECT_EQ(save->result_, -1);
}

}  // namespace
}  // namespace test
