/*
 * Checks world objects and their saved records through the hub lists and the PoolManager
 * singleton, which static calls reach as shared state. Queue tests add commands, call Script()
 * once per frame, and then read what is left in script_ and which game flags changed. Record tests
 * serialize an object and load the bytes back, then feed in hand-built records whose counts,
 * lengths or positions are out of range and expect an Exception. Because the lists and the pool
 * are shared, they have to be emptied around the tests that fill them.
 */
#include <gtest/gtest.h>

#include "framework/app/canvas/Canvas.h"
#include "game/data/promotion/BusinessActionData.h"
#include "game/data/world/DelayEvent.h"
#include "game/data/world/GameTest.h"
#include "game/data/world/HumanActionRecord.h"
#include "game/data/world/Item.h"
#include "game/data/world/PoolManager.h"
#include "game/data/world/PresentObj.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

using pivra::morla::ui::Canvas;
using quilmar::data::BusinessActionData;
using quilmar::game::DelayEvent;
using quilmar::game::GameTest;
using quilmar::game::HumanActionRecord;
using quilmar::game::Item;
using quilmar::game::PoolManager;
using quilmar::game::PresentObj;

// Item and PresentObj derive new ids from the hub lists, so an element left by another test would
// shift the ids expected here. Clearing in the constructor handles what came before, and clearing
// in the destructor keeps these objects out of later tests.
class WorldTest : public test::DataTest {
 protected:
  WorldTest() {
    hub.itemList_.RemoveAllElements();
    hub.presentObjList_.RemoveAllElements();
  }
  ~WorldTest() override {
    hub.itemList_.RemoveAllElements();
    hub.presentObjList_.RemoveAllElements();
  }
};

TEST_F(WorldTest, ANewObjectTakesOneMoreThanTheHighestId) {
  EXPECT_EQ(Item::Get_itemObjId(), 0);
  // Both id lists are ascending, so ids.back() is the highest: {0, 1, 5} gives 6 and {3} gives 4.
  // The gap in the first list shows that free lower ids are not reused, and that the element count
  // is not the source.
  for (const std::vector<int>& ids : {std::vector<int>{0, 1, 5}, std::vector<int>{3}}) {
    hub.itemList_.RemoveAllElements();
    for (const int id : ids) {
      const Ref<Item> item = MakeRef<Item>();
      item->Set_objId(id);
      hub.itemList_.AddElement(item);
    }
    EXPECT_EQ(Item::Get_itemObjId(), ids.back() + 1);
  }
  // The last pass of the loop left one item with id 3 in the list, so 3 is found at index 0 while
  // 4 has no match and yields null.
  EXPECT_EQ(Item::Get_item_fromObjId(3).get(), hub.itemList_.ElementAt(0).get());
  EXPECT_EQ(Item::Get_item_fromObjId(4), nullptr);
  // Presents are numbered and found in their own list.
  const Ref<PresentObj> present = PresentObj::Generate_presentObj(2);
  EXPECT_EQ(present->Get_objId(), 0);
  // The next id is already 1 because Generate_presentObj put the new present into the hub list
  // itself; the test adds nothing by hand.
  EXPECT_EQ(PresentObj::Get_presentObjId(), 1);
  EXPECT_EQ(PresentObj::Get_presentObj_fromObjId(0).get(), present.get());
  EXPECT_EQ(PresentObj::Get_presentObj_fromObjId(3), nullptr);
}

TEST_F(WorldTest, SeveralCommandsAndTheFirstFrameOfAWaitRunInOneFrame) {
  Item item;
  item.Add_commandGameFlagOn(4);
  item.Add_commandWait(3, false);
  item.Add_commandGameFlagOff(1);
  // The first call finishes the flag command, goes on to the wait in the same frame and hides the
  // item. Two commands remain: the started wait and the flag-off behind it.
  item.Script();
  EXPECT_TRUE(item.Check_gameFlag(4));
  EXPECT_TRUE(item.Check_gameFlag(Item::GAMEFLAG_NOTDISP));
  EXPECT_EQ(item.script_.Size(), 2);
  item.Script();
  EXPECT_EQ(item.script_.ElementAt(0)[1], 1);
  // The third frame ends the wait of 3, shows the item again and runs the flag-off behind it at
  // once, which empties the queue. Flag 4 stays on because that command clears flag 1.
  item.Script();
  EXPECT_EQ(item.script_.Size(), 0);
  EXPECT_FALSE(item.Check_gameFlag(Item::GAMEFLAG_NOTDISP));
  EXPECT_TRUE(item.Check_gameFlag(4));
}

TEST_F(WorldTest, AnUnknownCommandStaysAtTheHead) {
  PresentObj present;
  // PresentObj has no handling for code 7, so the command is neither run nor dropped. It blocks
  // the flag command behind it, and both are still queued after three frames.
  present.Add_command({7, 1});
  present.Add_commandGameFlagOn(2);
  for (int frame = 0; frame < 3; frame++) present.Script();
  EXPECT_EQ(present.script_.Size(), 2);
  EXPECT_FALSE(present.Check_gameFlag(2));
}

TEST_F(WorldTest, CommandsAreInsertedWhereAskedAndAppendedOtherwise) {
  Item item;
  item.Add_commandGameFlagOn(1);
  item.Add_commandGameFlagOn(2);
  // With an insert position set, a new command goes in there and the position moves on by one,
  // which keeps a run of inserts in call order. Here 3 lands at 1 and 4 at 2, the position ends at
  // 3, and the older 2 is pushed to the back.
  item.insertScriptIndex_ = 1;
  item.Add_commandGameFlagOn(3);
  item.Add_commandGameFlagOn(4);
  EXPECT_EQ(item.insertScriptIndex_, 3);
  std::vector<int> bits;
  for (int i = 0; i < item.script_.Size(); i++) bits.push_back(item.script_.ElementAt(i)[1]);
  EXPECT_EQ(bits, (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(WorldTest, ATakenPresentLeavesOnTheTwentyNinthUpdate) {
  PresentObj present;
  present.Change_state(PresentObj::STATE_GET);
  int removedAt = 0;
  // Update() returns true when the present is to be removed. The loop stops at the first true, and
  // the limit of 40 ends it if none comes, leaving removedAt at 0 so that the check fails instead
  // of hanging.
  for (int update = 1; update <= 40 && removedAt == 0; update++) {
    if (present.Update()) removedAt = update;
  }
  TakeErrors();
  EXPECT_EQ(removedAt, 29);
}

TEST_F(WorldTest, APresentRecordRestoresItsCountFrameAndQueueExactly) {
  PresentObj present;
  present.pos_.Set(150.5f, 3.0f, 275.25f);
  present.address_ = {1, 2};
  present.screen_pos_ = {40, -12};
  present.Set_objId(3);
  present.Change_state(PresentObj::STATE_GET);
  present.paramI_[PresentObj::PARAMI_STATECNT] = 12;
  present.paramI_[PresentObj::PARAMI_TRESURE_SEBF] = 1;
  present.Add_commandParabolaMove(30, 10);
  present.insertScriptIndex_ = 0;
  const Bytes bytes = Written([&](java::io::OutputStream& os) { present.Serialize(os); });
  PresentObj copy;
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.pos_, present.pos_);
  EXPECT_EQ(copy.screen_pos_, present.screen_pos_);
  EXPECT_EQ(copy.paramI_, present.paramI_);
  ASSERT_EQ(copy.script_.Size(), 1);
  EXPECT_TRUE(copy.script_.ElementAt(0).SameElements(Array<int>{3, 0, 30, 10}));
  EXPECT_EQ(copy.insertScriptIndex_, 0);
  // Writing the copy again and comparing bytes also covers the saved fields without a check of
  // their own above, such as the address.
  EXPECT_TRUE(Written([&](java::io::OutputStream& os) { copy.Serialize(os); }).SameElements(bytes));
}

TEST_F(WorldTest, ADamagedItemOrPresentRecordFailsTheLoad) {
  // pos, address, n values, target, queue of one command, insert position.
  const auto item = [](int n, std::vector<int> command, int insert) {
    test::DataTest::Expect e;
    e.Int(0).Int(0).Int(0).Short(0).Short(0).Short(n);
    // A negative count is written as it is but followed by no values, so the record stays well
    // formed up to the bad number.
    for (int i = 0; i < std::max(n, 0); i++) e.Int(0);
    e.Int(-1).Int(-1).Short(1).Short(static_cast<int>(command.size()));
    for (const int value : command) e.Int(value);
    e.Int(insert);
    return e.Done();
  };
  // In order: one value too many, a negative count, a command of code 3 with three of its four
  // elements, a command with nothing after its code, an insert position past the queue's end, and
  // one below -1. Position 1 in a queue of one command is still valid, as the load after the loop
  // shows.
  for (const Bytes& damaged : {item(7, {1, 2}, -1), item(-1, {1, 2}, -1), item(6, {3, 0, 5}, -1),
                               item(6, {0}, -1), item(6, {1, 2}, 2), item(6, {1, 2}, -2)}) {
    Item target;
    target.Add_commandGameFlagOn(9);
    EXPECT_THROW(target.Deserialize(*Reader(damaged)), Exception);
    EXPECT_EQ(target.script_.Size(), 1);
  }
  Item target;
  target.Deserialize(*Reader(item(6, {1, 2}, 1)));
  EXPECT_EQ(target.insertScriptIndex_, 1);
  test::DataTest::Expect present;
  present.Int(0).Int(0).Int(0).Short(0).Short(0).Int(0).Int(0).Short(7);
  PresentObj box;
  EXPECT_THROW(box.Deserialize(*Reader(present.Done())), Exception);
}

TEST_F(WorldTest, ThePoolsRecordRefusesCountsItHasNoRoomFor) {
  PoolManager& pool = PoolManager::GetInstance();
  pool.Init();
  pool.Set_busStopAddress(4, 5);
  pool.timeBarList_.AddElement(Array<int>(PoolManager::TIMEBAR_IDX_MAX));
  const Bytes bytes = Written([&](java::io::OutputStream& os) { pool.Serialize(os); });
  // A short count and five ints, then a short bar count, and for the one bar a short length and 13
  // ints: 78 bytes.
  EXPECT_EQ(bytes.Length(), 2 + 5 * 4 + 2 + 2 + 13 * 4);
  pool.Init();
  pool.Deserialize(*Reader(bytes));
  EXPECT_EQ(pool.paramI_[PoolManager::PARAMI_BUSSTOP_ADDRESS_Y], 5);
  EXPECT_EQ(pool.timeBarList_.Size(), 1);
  const auto record = [](int n, int bars, int barLength) {
    test::DataTest::Expect e;
    e.Short(n);
    for (int i = 0; i < std::max(n, 0); i++) e.Int(1);
    e.Short(bars);
    for (int b = 0; b < std::max(bars, 0); b++) {
      e.Short(barLength);
      for (int i = 0; i < std::max(barLength, 0); i++) e.Int(0);
    }
    return e.Done();
  };
  for (const Bytes& damaged :
       {record(6, 0, 0), record(-1, 0, 0), record(5, -1, 0), record(5, 1, 14), record(5, 1, -1)}) {
    EXPECT_THROW(pool.Deserialize(*Reader(damaged)), Exception);
    // The damaged records carry 1 in their parameters, so a Y still at 5 proves that a refused
    // load stores none of them. This matters most for the records with five good values, where the
    // fault comes later, in the bars.
    EXPECT_EQ(pool.paramI_[PoolManager::PARAMI_BUSSTOP_ADDRESS_Y], 5);
  }
  // The pool is a singleton and the fixture clears just the hub lists, so the values set here
  // would otherwise carry over into later tests.
  pool.Init();
}

TEST_F(WorldTest, BusinessActionsRunWithoutAReportRow) {
  hub.businessActionData_ =
      Rows<BusinessActionData>({Cells(18, {{1, "Flyer"}, {11, ""}, {16, "Hand out flyers"}})});
  BusinessActionData::Setting();
  TakeErrors();
  const Ref<BusinessActionData> row = hub.businessActionData_[0];
  row->NewGame();
  row->Change_actState(PoolManager::ACTSTATE_HOLD);
  PoolManager& pool = PoolManager::GetInstance();
  pool.Init();
  pool.timeBarList_.AddElement(
      {PoolManager::TIMEBAR_TYPE_BUSINESSACTION, row->id_, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  pool.timeBarList_.AddElement(
      {PoolManager::TIMEBAR_TYPE_STOREPOPULARUP, 0, 0, 45, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // The elapsed time grows by 30 per call. The action's bar has no length and ends at once, while
  // the bar of 45 stays at 30 and goes on the second call, when it reaches 60.
  pool.Update_businessAction(30);
  // A kind that ends in neither waiting nor finishing stays held; its bars go.
  EXPECT_EQ(row->paramI_[BusinessActionData::PARAMI_ACTSTATE], PoolManager::ACTSTATE_HOLD);
  ASSERT_EQ(pool.timeBarList_.Size(), 1);
  EXPECT_EQ(pool.timeBarList_.ElementAt(0)[PoolManager::TIMEBAR_IDX_TIME_SEC], 30);
  pool.Update_businessAction(30);
  EXPECT_EQ(pool.timeBarList_.Size(), 0);
  // The state counter advances once per update, even for an action that stays held and has no bar
  // left.
  EXPECT_EQ(row->paramI_[BusinessActionData::PARAMI_ACTSTATECNT], 2);
  TakeErrors();
}

TEST_F(WorldTest, ADelayedEventKeepsItsOwnCopyAndLoadsAbsentValuesAsEmpty) {
  Array<Array<int>> script{Array<int>{6, 30, 7}, Array<int>{0, 100}};
  const DelayEvent delayed(script, 1, 30, 7, 2, nullptr, nullptr);
  // Changing the caller's array after construction shows that the inner lines were copied too, not
  // just the outer array.
  script[1][1] = 5;
  EXPECT_EQ(delayed.exeScript_[1][1], 100);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { delayed.Serialize(os); });
  DelayEvent copy;
  copy.Deserialize(*Reader(bytes));
  EXPECT_EQ(copy.args_, "");
  ASSERT_TRUE(copy.argi_);
  EXPECT_EQ(copy.argi_.Length(), 0);
  EXPECT_EQ(copy.hour_, 7);
  EXPECT_EQ(copy.line_, 1);
  const auto record = [](int lines, int lineLength, int line, int argc) {
    test::DataTest::Expect e;
    e.Int(lines);
    // At most two lines are written whatever the count says, so a count of 1000 claims far more
    // than the record holds. The argument list below is cut short in the same way for 999.
    for (int i = 0; i < std::max(lines, 0) && i < 2; i++) {
      e.Int(lineLength);
      for (int k = 0; k < std::max(lineLength, 0) && k < 4; k++) e.Int(6);
    }
    e.Int(line).Int(1).Int(-1).Int(-1).Int(0).Int(0).Int(0).Int(0);
    e.Int(0).Int(argc);
    for (int i = 0; i < std::max(argc, 0) && i < 2; i++) e.Int(1);
    return e.Done();
  };
  for (const Bytes& damaged : {record(-1, 2, 0, 0), record(1000, 2, 0, 0), record(1, -2, 0, 0),
                               record(1, 2, -1, 0), record(1, 2, 0, -1), record(1, 2, 0, 999)}) {
    EXPECT_THROW(copy.Deserialize(*Reader(damaged)), Exception);
  }
  copy.Deserialize(*Reader(record(1, 2, 0, 2)));
  EXPECT_EQ(copy.argi_.Length(), 2);
}

TEST_F(WorldTest, AnActionRecordHasRoomForSevenValuesAndAPersonKeepsNine) {
  HumanActionRecord record = HumanActionRecord::Create_test(12);
  const Bytes bytes = Written([&](java::io::OutputStream& os) { record.Serialize(os); });
  test::DataTest::Expect expected;
  expected.Short(7).Int(12).Int(2).Int(0).Int(0).Int(0).Int(0).Int(0).Int(-1);
  EXPECT_TRUE(bytes.SameElements(expected.Done()));
  test::DataTest::Expect surplus;
  surplus.Short(8);
  for (int i = 0; i < 8; i++) surplus.Int(1);
  surplus.Int(-1);
  HumanActionRecord copy;
  EXPECT_THROW(copy.Deserialize(*Reader(surplus.Done())), Exception);
  const Vector<Ref<HumanActionRecord>> list;
  for (int i = 0; i < 12; i++) {
    HumanActionRecord::Add_record(list,
                                  MakeRef<HumanActionRecord>(HumanActionRecord::Create_test(i)));
  }
  // Twelve records go in and the oldest drop off the front: with room for nine, actions 0 to 2 are
  // gone and 3 comes first. The const on the list does not stop Add_record from changing its
  // contents.
  EXPECT_EQ(list.Size(), HumanActionRecord::RECORD_MAX);
  EXPECT_EQ(list.ElementAt(0)->paramI_[HumanActionRecord::PARAMI_ACTION_ID], 3);
}

TEST_F(WorldTest, TheUserModeMovesByTheHeldKeys) {
  struct Case {
    int keys;
    float x;
    float z;
    int direction;
  };
  const float d = GameTest::DIAGONAL;
  // Opposite keys do not cancel out: up wins over down and left over right. On a diagonal the
  // vertical key decides the direction, so up with left gives 0 and not left's 3.
  for (const Case& c : {Case{Canvas::KEY_UP | Canvas::KEY_DOWN | Canvas::KEY_LEFT, -d, d, 0},
                        Case{Canvas::KEY_LEFT | Canvas::KEY_RIGHT, -1, 0, 3},
                        Case{Canvas::KEY_DOWN | Canvas::KEY_RIGHT, d, -d, 2}, Case{0, 0, 0, -1}}) {
    // The start value 9 matches no expected direction, so a call that left the output unset would
    // fail, also in the case without keys, which must write -1.
    int direction = 9;
    const GameTest::Vector3D v = GameTest::Get_userModeVelocity(c.keys, direction);
    EXPECT_EQ(v.x_, c.x) << c.keys;
    EXPECT_EQ(v.z_, c.z) << c.keys;
    EXPECT_EQ(direction, c.direction) << c.keys;
  }
}

}  // namespace
