#include <gtest/gtest.h>

#include <climits>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/records/Property.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/story/EventData.h"
#include "game/data/story/PopupData.h"
#include "game/data/world/DelayEvent.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "tests/support/MachineTest.h"

namespace {

using quilmar::data::EventData;
using quilmar::data::PopupData;
using quilmar::main::AppData;
using Script = AppData::Script;

// A hub with a game record, events written as script cells and the popup rows the commands use.
class EventScripts : public test::MachineTest {
 protected:
  EventScripts() : hub(MakeRef<AppData>()) {
    // The ledger of money and points is kept by the game hub, so this hub is the one.
    AppData::SetInstance(hub);
    // The promotion's row of an earlier test went with that test's hub.
    quilmar::data::OrganizationData::data_userData = nullptr;
    AppData::udat_ = quilmar::game::UserData::GetInstance();
    hub->save_ = MakeRef<pivra::morla::util::Property>();
    hub->save_->ints = Array<int>(AppData::SAVEI_NUM);
    hub->save_->lngs = Array<int64_t>(AppData::SAVEL_NUM);
    hub->sysSave_ = MakeRef<pivra::morla::util::Property>();
    hub->sysSave_->ints = Array<int>(AppData::SYSSAVEI_NUM);
    hub->sysSave_->lngs = Array<int64_t>(AppData::SYSSAVEL_NUM);
    hub->sysSave_->strs = Array<String>(AppData::SYSSAVES_NUM);
    hub->popupData_ = Array<Ref<PopupData>>(30);
    for (int id = 0; id < hub->popupData_.Length(); id++) {
      auto row = MakeRef<PopupData>();
      row->id_ = id;
      row->str_ = "<0>";
      row->dispTime_ = 40;
      hub->popupData_[id] = row;
    }
  }

  // Events by id; an empty cell pair leaves the slot empty, as a gap in the table does.
  void Events(std::initializer_list<std::pair<const char*, const char*>> rows) {
    hub->eventData_ = Array<Ref<EventData>>(static_cast<int>(rows.size()));
    int id = 0;
    for (const auto& [terms, commands] : rows) {
      if (terms) {
        auto row = MakeRef<EventData>();
        row->id_ = id;
        row->termsScript_ = EventData::ReadScript(terms);
        row->execsScript_ = EventData::ReadScript(commands);
        hub->eventData_[id] = row;
      }
      id++;
    }
    hub->eventNum_ = Array<int>(hub->eventData_.Length());
  }

  bool Holds(const char* cell) { return hub->CheckTermScript(EventData::ReadScript(cell)); }
  int Flags() { return hub->save_->ints[AppData::SAVEI_FLAG]; }

  ~EventScripts() override { AppData::SetInstance(nullptr); }

  Ref<AppData> hub;
};

TEST_F(EventScripts, MoneyAndCalendarConditionsTestTheirBounds) {
  Events({});
  hub->save_->lngs[AppData::SAVEL_MONEY] = 999;
  EXPECT_FALSE(Holds("0,1,1000"));
  EXPECT_TRUE(Holds("1,1,1000"));
  hub->save_->lngs[AppData::SAVEL_MONEY] = 1000;
  EXPECT_TRUE(Holds("0,1,1000"));
  EXPECT_TRUE(Holds("0,1,1000,5000"));
  hub->save_->lngs[AppData::SAVEL_MONEY] = 5001;
  EXPECT_FALSE(Holds("0,1,1000,5000"));
  EXPECT_TRUE(Holds(""));  // zero rows hold
  EXPECT_FALSE(Holds("0,0"));
  EXPECT_TRUE(Holds("1,0"));
  // The record counts years and months from 0; the conditions from 1.
  hub->save_->ints[AppData::SAVEI_YEAR] = 1;
  hub->save_->ints[AppData::SAVEI_MONTH] = 3;
  EXPECT_TRUE(Holds("0,3,2"));
  EXPECT_TRUE(Holds("0,4,4,4"));
  EXPECT_FALSE(Holds("0,4,5"));
  // Every row must hold, and the test stops at the first that fails.
  EXPECT_FALSE(Holds("1,0&0,0"));
  // Kinds of other games are a bounds test of 0.
  EXPECT_TRUE(Holds("0,9"));
  EXPECT_FALSE(Holds("0,9,1"));
  EXPECT_FALSE(Holds("0,14,0"));
}

TEST_F(EventScripts, EventConditionsAndTheRunCount) {
  Events({{"", "8,1"}, {"0,0", "8,2"}, {nullptr, nullptr}, {"", ""}, {"", "8,4"}, {"", "8,8"}});
  EXPECT_TRUE(Holds("1,2,5"));  // holds while event 5 has not run
  EXPECT_FALSE(Holds("0,2,5"));
  EXPECT_TRUE(Holds("1,13,5") == Holds("0,13,5"));  // kind 13 ignores the negate flag
  EXPECT_FALSE(Holds("0,13,5"));

  EXPECT_EQ(hub->ExecEvent(5, "", nullptr, 0, -1, 0, 0), nullptr);
  EXPECT_EQ(hub->eventNum_[5], 1);
  EXPECT_EQ(Flags(), 8);
  EXPECT_FALSE(Holds("1,2,5"));
  EXPECT_TRUE(Holds("0,2,5"));
  EXPECT_TRUE(Holds("0,13,5"));
  // An empty script is counted all the same.
  hub->ExecEvent(3, "", nullptr, 0, -1, 0, 0);
  EXPECT_TRUE(hub->CheckAlreadyEvent(3));

  // Ids outside the table, and an empty slot of it, run nothing and count nothing.
  EXPECT_EQ(hub->ExecEvent(2, "", nullptr, 0, -1, 0, 0), nullptr);
  EXPECT_EQ(hub->ExecEvent(-1, "", nullptr, 0, -1, 0, 0), nullptr);
  EXPECT_EQ(hub->ExecEvent(6, "", nullptr, 0, -1, 0, 0), nullptr);
  EXPECT_EQ(hub->eventNum_[2], 0);
  EXPECT_FALSE(hub->CheckAlreadyEvent(6));
  // Without counters every event counts as run.
  hub->eventNum_ = nullptr;
  EXPECT_TRUE(hub->CheckAlreadyEvent(1));
  EXPECT_FALSE(hub->CheckAlreadyEvent(99));
}

TEST_F(EventScripts, ADelayRowPausesTheScriptWithItsArguments) {
  Events({});
  const Script script = EventData::ReadScript("8,1&6,30&8,2&6,0,7&8,4");
  hub->ExecuteScript(script, 1, "Ridge", Array<int>{5}, 0);
  EXPECT_EQ(Flags(), 1);
  ASSERT_EQ(hub->delayEvents_.Size(), 1);
  const auto delay = hub->delayEvents_.ElementAt(0);
  EXPECT_EQ(delay->line_, 2);
  EXPECT_EQ(delay->wait_, 30);
  EXPECT_EQ(delay->hour_, -1);
  EXPECT_EQ(delay->args_, "Ridge");
  EXPECT_TRUE(delay->argi_.SameElements(Array<int>{5}));

  // Resuming runs on to the next delay, which carries its hour.
  hub->ExecuteScript(delay->exeScript_, 1, delay->args_, delay->argi_, delay->line_);
  EXPECT_EQ(Flags(), 3);
  ASSERT_EQ(hub->delayEvents_.Size(), 2);
  EXPECT_EQ(hub->delayEvents_.ElementAt(1)->hour_, 7);
  EXPECT_EQ(hub->delayEvents_.ElementAt(1)->line_, 4);
  // A start line at the end runs nothing.
  EXPECT_EQ(hub->ExecuteScript(script, 1, "", nullptr, 5), nullptr);
  EXPECT_EQ(Flags(), 3);
}

TEST_F(EventScripts, PlaceholdersTakeTheIntArguments) {
  Events({});
  hub->save_->ints[AppData::SAVEI_FLAG] = 0xFF;
  const Array<int> offRow{EventData::SCR_FLAG_OFF, INT_MIN + 1};
  hub->ExecuteScript(offRow, 1, "", Array<int>{1, 6}, nullptr);
  EXPECT_EQ(Flags(), 0xF9);
  // The row itself is left as it was.
  EXPECT_EQ(offRow[1], INT_MIN + 1);

  // Money from an argument, with its popup.
  hub->ExecuteScript(Array<int>{EventData::SCR_MONEY, INT_MIN}, 1, "", Array<int>{2500}, nullptr);
  EXPECT_EQ(hub->save_->lngs[AppData::SAVEL_MONEY], 2500);
  ASSERT_EQ(hub->popupMessages_.Size(), 1);
  EXPECT_EQ(hub->popupMessages_.ElementAt(0)->id, 6);
  TakeErrors();  // the money record and the high-score name are not written yet

  // A placeholder without arguments, or past them, fails.
  EXPECT_ANY_THROW(hub->ExecuteScript(offRow, 1, "", nullptr, nullptr));
  EXPECT_ANY_THROW(hub->ExecuteScript(offRow, 1, "", Array<int>{1}, nullptr));
  // A command row shorter than its code needs fails too.
  EXPECT_ANY_THROW(hub->ExecuteScript(Array<int>{EventData::SCR_FLAG_ON}, 1, "", nullptr, nullptr));
}

TEST_F(EventScripts, RowsThatOpenNothing) {
  Events({});
  EXPECT_EQ(hub->ExecuteScript(Array<int>(0), 1, "", nullptr, nullptr), nullptr);
  EXPECT_EQ(hub->ExecuteScript(Array<int>{EventData::SCR_SUBFORM, 3}, 1, "", nullptr, nullptr),
            nullptr);
  EXPECT_EQ(hub->ExecuteScript(Array<int>{EventData::SCR_COMPE, 1}, 1, "", nullptr, nullptr),
            nullptr);
  EXPECT_EQ(hub->ExecuteScript(Array<int>{99}, 1, "", nullptr, nullptr), nullptr);
  // A delay row on its own does nothing.
  EXPECT_EQ(hub->ExecuteScript(Array<int>{EventData::SCR_DELAY, 5}, 1, "", nullptr, nullptr),
            nullptr);
  EXPECT_EQ(hub->delayEvents_.Size(), 0);
}

TEST_F(EventScripts, SeasonsAndStoredScripts) {
  EXPECT_EQ(AppData::Get_season(4), 0);
  EXPECT_EQ(AppData::Get_season(11), 3);
  EXPECT_EQ(AppData::Get_season(0), 3);
  EXPECT_EQ(AppData::Get_season(7), 1);
  EXPECT_EQ(AppData::Get_seasonStr(2), "秋");

  java::io::ByteArrayOutputStream out;
  AppData::SerializeScripts(out, Vector<Array<int>>{Array<int>{2, 10}, Array<int>(0)});
  EXPECT_EQ(out.Size(), 4 + (4 + 8) + 4);
  java::io::ByteArrayInputStream in(out.ToByteArray());
  const auto rows = AppData::DeserializeScripts(in);
  ASSERT_EQ(rows.Size(), 2);
  EXPECT_TRUE(rows.ElementAt(0).SameElements(Array<int>{2, 10}));
  EXPECT_EQ(rows.ElementAt(1).Length(), 0);
}

}  // namespace
