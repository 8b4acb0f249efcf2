#include <gtest/gtest.h>

#include "framework/app/form/FormBase.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/shell/app/Registration.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::form::FormBase;
using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::native::ScriptedPlugin;
using quilmar::main::AppData;
using quilmar::main::CurrentPlay;
using quilmar::main::Main;

class PlayStateTest : public test::MachineTest {
 protected:
  ~PlayStateTest() override { test::ForgetTheEndedGame(); }
};

// The date and money are those of the game record, and only while the town or the match screen
// is on the stack: the boot, the title and a stack without a record give none.
TEST_F(PlayStateTest, OnlyATownOrMatchScreenWithARecordIsAGameInPlay) {
  Host host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); },
            MakeRef<ScriptedPlugin>());
  host.Step();
  const Ptr<AppData> hub = AppData::GetInstance();
  hub->save_ = AppData::NewGameRecord();
  EXPECT_FALSE(CurrentPlay());

  for (const int id : {AppData::FORMID_GAME, AppData::FORMID_MATCH}) {
    const Ref<FormBase> screen = MakeRef<FormBase>(id);
    FormManagerBase::GetInstance()->Push(screen);
    host.Step();
    hub->save_ = nullptr;
    EXPECT_FALSE(CurrentPlay()) << id;
    hub->save_ = AppData::NewGameRecord();
    hub->save_->ints[AppData::SAVEI_YEAR] = 4;
    hub->save_->ints[AppData::SAVEI_MONTH] = 11;
    hub->save_->ints[AppData::SAVEI_WEEK] = 2;
    hub->save_->lngs[AppData::SAVEL_MONEY] = -3000000000;
    const auto play = CurrentPlay();
    ASSERT_TRUE(play) << id;
    EXPECT_EQ(play->year, 4);
    EXPECT_EQ(play->month, 11);
    EXPECT_EQ(play->week, 2);
    EXPECT_EQ(play->money, -3000000000);
    FormManagerBase::GetInstance()->Pop(screen);
    host.Step();
  }
  EXPECT_FALSE(CurrentPlay());
  // The boot still meets the parts of the game that are to come.
  TakeErrors();
}

}  // namespace
