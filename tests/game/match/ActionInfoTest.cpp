/*
 * Checks how action records, alone, in a group or queued on a person, are filled and how they
 * survive a save and load. Each load test writes a record to bytes, either through Serialize or by
 * hand with StreamUtil, and feeds it to Deserialize. Where persons are checked after a load,
 * Deserialize_final must run next, since it looks up who the record refers to. That lookup depends
 * on the hub's person lists, so the tests manage those lists as well.
 */
#include <gtest/gtest.h>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using pivra::morla::m3d4::util3d::Vector3D;
using pivra::morla::util::StreamUtil;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::Character2;

class ActionInfoTest : public test::RowsTest {
 protected:
  ActionInfoTest() {
    LoadPeople({PersonRow(0)});
    Character2::Setting();
    // This wrestler is entry 0 of hub.matchCharaList_. The group test relies on that position when
    // it removes entry 0 to make the wrestler impossible to find.
    wrestler = Character2::Generate_chara(Character2::OBJTYPE_MATCHCHARA, 0, 0);
    referee = Character2::Generate_chara(Character2::OBJTYPE_REFEREE, 0, 0);
  }
  ~ActionInfoTest() override { hub.matchCharaList_.Clear(); }
  template <class T>
  static Bytes Record(const T& object) {
    ByteArrayOutputStream out;
    object.Serialize(out);
    return out.ToByteArray();
  }

  Ref<Character2> wrestler;
  Ref<Character2> referee;
};

TEST_F(ActionInfoTest, ANewRecordPlaysMoveZeroAndCopiesGoalsButSharesItsVelocity) {
  ActionInfo info;
  EXPECT_EQ(info.Get_actionDataId(), 0);
  EXPECT_EQ(info.Get_actionData(), hub.actionData_[0]);
  EXPECT_EQ(info.Get_speedEva(), 500);
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_PLANNING_BACKANIME_ID], -1);
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID], -1);
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_SET_GOALDIRECT], -1);
  // Id -1 means no move, so the record gives up the data of move 0 it started with.
  info.Set_actionDataId(-1, 0);
  EXPECT_FALSE(info.Get_actionData());

  Vector3D goal(1, 2, 3);
  // Set_pos copies the vector, so the later change of goal to 50 must not show. A null argument
  // leaves the stored goal as it is.
  info.Set_pos(goal);
  goal.SetX(50);
  info.Set_pos(nullptr);
  EXPECT_EQ(*info.Get_pos(), Vector3D(1, 2, 3));

  auto v = MakeRef<Vector3D>(4, 0, 4);
  // Set_v keeps the caller's object, so changing X from 4 to 9 afterwards is visible through the
  // record. Null is ignored here too and does not clear the velocity.
  info.Set_v(v);
  v->SetX(9);
  info.Set_v(nullptr);
  EXPECT_EQ(info.Get_v()->GetX(), 9);

  info.paramI_[ActionInfo::PARAMI_ACTION_CNT] = 12;
  // Setting the type also restarts the action counter, here from 12 to 0.
  info.Set_actionType(ActionInfo::ACTIONTYPE_WALK_TARGETAROUND);
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_ACTION_CNT], 0);
  EXPECT_TRUE(info.Is_actionType_freeWalk());

  info.Regist_nextAction(ActionInfo::NEXTACTION_TYPE_FINISH_ANIME, 3, 4, 20, 99, 0, 0);
  EXPECT_TRUE(info.Check_gameFlag(ActionInfo::GAMEFLAG_SET_EXTERNALFORCE_NEXTACTION));
  EXPECT_FALSE(info.Check_gameFlag(ActionInfo::GAMEFLAG_SET_EXTERNALFORCE));
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_NEXTACTION_TIME], 20);
}

TEST_F(ActionInfoTest, ASavedGroupComesBackWithItsAnchorVectorsAndPersons) {
  auto group = MakeRef<ActionInfoGroup>();
  auto held = MakeRef<ActionInfo>();
  // The second argument is the index that decides the anchor. This record has index 1 and is added
  // first, so the anchor sits at list position 1 and a lookup that just took the first entry would
  // fail.
  held->Set_actionDataId(1, 1);
  held->Set_chara_my(referee);
  auto actor = MakeRef<ActionInfo>();
  actor->Set_actionDataId(2, 0);
  actor->Set_chara_my(wrestler);
  actor->Set_chara_target(referee);
  // Values such as 10.5 and 0.25 are exact as floats, so the vectors can be compared with == after
  // the load.
  actor->Set_pos(Vector3D(10.5f, 16, -3));
  actor->Set_pos2(Vector3D(1, 1, 1));
  actor->Set_v(MakeRef<Vector3D>(0.25f, 0, 2));
  actor->Set_walkAround(ActionInfo::WALKAROUND_TYPE_LEFT, 90, 100, 40);
  group->Add_actionInfo(held);
  group->Add_actionInfo(actor);
  EXPECT_EQ(group->Get_actionCharaIndex0_actionInfo(), actor);
  EXPECT_EQ(actor->Get_actionInfoGroup(), group);

  const Bytes bytes = Record(*group);
  auto loaded = MakeRef<ActionInfoGroup>();
  ByteArrayInputStream in(bytes);
  loaded->Deserialize(in);
  loaded->Deserialize_final();

  ASSERT_EQ(loaded->actionInfoList_.Size(), 2);
  const Ref<ActionInfo> anchor = loaded->Get_actionCharaIndex0_actionInfo();
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor, loaded->actionInfoList_[1]);
  // The link to the owning group must lead to the newly loaded group, not to the one that was
  // saved.
  for (int i = 0; i < 2; i++) EXPECT_EQ(loaded->actionInfoList_[i]->Get_actionInfoGroup(), loaded);
  EXPECT_EQ(anchor->Get_chara_my(), wrestler);
  EXPECT_EQ(anchor->Get_chara_target(), referee);
  EXPECT_EQ(loaded->actionInfoList_[0]->Get_chara_my(), referee);
  EXPECT_FALSE(loaded->actionInfoList_[0]->Get_chara_target());
  EXPECT_EQ(*anchor->Get_pos(), Vector3D(10.5f, 16, -3));
  EXPECT_EQ(*anchor->Get_v(), Vector3D(0.25f, 0, 2));
  EXPECT_EQ(anchor->paramI_[ActionInfo::PARAMI_WALKAROUND_KEEPDIS], 90);
  // Saving the loaded group again must give identical bytes, which also covers stored fields that
  // no check above names, such as pos2.
  const Bytes again = Record(*loaded);
  EXPECT_EQ(std::vector<uint8_t>(again.begin(), again.end()),
            std::vector<uint8_t>(bytes.begin(), bytes.end()));

  // A person that has left its list reads back as none.
  hub.matchCharaList_.Remove(0);
  // Running the lookup a second time replaces the earlier result, so the wrestler found before is
  // dropped and not kept.
  anchor->Deserialize_final();
  EXPECT_FALSE(anchor->Get_chara_my());
}

TEST_F(ActionInfoTest, AVectorSavedAsAbsentLoadsAsNone) {
  ByteArrayOutputStream out;
  // The record is built by hand: a count, then that many parameters. Five is fewer than
  // PARAMI_MAX, yet the loaded array must still have its full length.
  StreamUtil::WriteShort(out, 5);
  for (int i = 0; i < 5; i++) StreamUtil::WriteInt(out, i + 1);
  // An int ahead of each vector tells whether one follows. Here pos has 0, pos2 has 1 with its
  // value right behind, and v has 0.
  StreamUtil::WriteInt(out, 0);
  StreamUtil::WriteInt(out, 1);
  StreamUtil::WriteVector3D(out, Vector3D(1, 2, 3));
  StreamUtil::WriteInt(out, 0);
  for (int i = 0; i < 4; i++) StreamUtil::WriteInt(out, -1);
  ActionInfo info;
  ByteArrayInputStream in(out.ToByteArray());
  info.Deserialize(in);
  EXPECT_FALSE(info.Get_pos());
  EXPECT_EQ(*info.Get_pos2(), Vector3D(1, 2, 3));
  EXPECT_FALSE(info.Get_v());
  EXPECT_EQ(info.paramI_.Length(), ActionInfo::PARAMI_MAX);
  EXPECT_EQ(info.paramI_[4], 5);
  EXPECT_EQ(info.paramI_[5], 0);  // not stored: stays 0, not the new record's value
  EXPECT_EQ(info.paramI_[ActionInfo::PARAMI_ACTION_SPEEDEVA], 0);
}

TEST_F(ActionInfoTest, ALongerRecordThanFitsIsADamagedSave) {
  // The first number also selects the class under test: PARAMI_MAX runs ActionInfo, 2 runs
  // ActionInfoGroup. The second is the count written to the record, either too large or negative.
  for (const auto& [fits, count] : {std::pair{ActionInfo::PARAMI_MAX, 44}, {2, 3}, {2, -1}}) {
    ByteArrayOutputStream out;
    StreamUtil::WriteShort(out, count);
    // Sixty values are more than the counts 44 and 3 ask for, so in those cases the error cannot
    // come from parameters running out.
    for (int i = 0; i < 60; i++) StreamUtil::WriteInt(out, 0);
    ByteArrayInputStream in(out.ToByteArray());
    if (fits == ActionInfo::PARAMI_MAX) {
      ActionInfo info;
      EXPECT_THROW(info.Deserialize(in), IOException) << count;
    } else {
      ActionInfoGroup group;
      EXPECT_THROW(group.Deserialize(in), IOException) << count;
    }
  }
}

TEST_F(ActionInfoTest, APersonsQueuedRecordsKnowTheirPersonsAgainAfterALoad) {
  // This local hides the fixture's wrestler of the same name. It is an OBJTYPE_CHARA person, kept
  // in hub.charaList_ and not in the match list.
  const auto wrestler = Character2::Generate_chara(Character2::OBJTYPE_CHARA, 0, 0);
  const auto partner = Character2::Generate_chara(Character2::OBJTYPE_CHARA, 0, 0);
  wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WALK_TARGETAROUND, 1, 0, partner, 110, 0,
                                   false);
  wrestler->Add_damageActionInfo(2, 100, 0, 12, nullptr, 0, 0);
  ByteArrayOutputStream out;
  wrestler->Serialize(out);
  auto loaded = MakeRef<Character2>();
  ByteArrayInputStream in(out.ToByteArray());
  loaded->Deserialize(in);
  loaded->Deserialize_final();
  ASSERT_EQ(loaded->planningActionInfoList_.Size(), 1);
  ASSERT_EQ(loaded->damageActionInfoList_.Size(), 1);
  // The queued records find the wrestler in the hub's list, not the copy that now holds them,
  // because loaded itself was never registered there.
  EXPECT_EQ(loaded->planningActionInfoList_[0]->Get_chara_my(), wrestler);
  EXPECT_EQ(loaded->planningActionInfoList_[0]->Get_chara_target(), partner);
  EXPECT_EQ(loaded->damageActionInfoList_[0]->Get_chara_my(), wrestler);
  EXPECT_EQ(loaded->damageActionInfoList_[0]->Get_animeTime(), 12);
  for (const auto& p : {wrestler, partner, loaded}) p->Dispose();
  // The fixture's destructor empties only matchCharaList_, so this list has to be cleared here.
  hub.charaList_.Clear();
}

}  // namespace
