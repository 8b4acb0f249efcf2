// What the tests of a ring's flow share: a hub with small tables, the director and a battle flow
// with wrestlers made to order.
#pragma once

#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "game/characters/Character2.h"
#include "game/data/story/FukidashiData.h"
#include "game/match/ActionData.h"
#include "game/match/BattleThread.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "tests/game/data/RowsFixture.h"

namespace test {

class RingTest : public RowsTest {
 protected:
  using Character2 = quilmar::game::Character2;
  using BattleThread = quilmar::game::BattleThread;
  using MatchManager = quilmar::game::MatchManager;

  RingTest() {
    LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2), PersonRow(3)});
    hub.udat_ = &state;
    // The state was made before this hub; it must not keep the last test's.
    quilmar::game::UserData::apdat_ = &hub;
    Character2::Setting();
    MatchManager::Setting();
    BattleThread::Setting();
    quilmar::game::GameUtil::random.SetSeed(7);
    battle = BattleThread::Generate_battleThread(true, nullptr);
    BindNamedRows();
    // Balloons that never show.
    hub.charaFukidashiData_ = decltype(hub.charaFukidashiData_)(BALLOON_ROWS);
    for (int i = 0; i < BALLOON_ROWS; i++) {
      hub.charaFukidashiData_[i] = MakeRef<quilmar::data::CharaFukidashiData>();
    }
    TakeErrors();
  }

  // Persons, the flow and its exchanges point at each other; cut the links as the hub does when
  // it lets go of a match.
  ~RingTest() override {
    for (int i = 0; i < hub.matchCharaList_.Size(); i++) hub.matchCharaList_[i]->Dispose();
    hub.matchCharaList_.Clear();
    if (battle) battle->Release_links();
  }

  // The code reads the named moves and moments unchecked; here they all stand on one row.
  void BindNamedRows() {
    using quilmar::data::ActionData;
    using quilmar::data::CommentaryData;
#define BIND_MOVE(key, name) ActionData::data_##name = hub.actionData_[4];
    QUILMAR_ACTION_ROWS(BIND_MOVE)
#undef BIND_MOVE
    ActionData::data_punch = hub.actionData_[0];
    ActionData::data_weaponAttack = hub.actionData_[3];
    moment_->commentary_time_ = 30;
#define BIND_MOMENT(key, name) CommentaryData::data_##name = moment_;
    QUILMAR_COMMENTARY_MOMENTS(BIND_MOMENT)
#undef BIND_MOMENT
  }

  // The packed move table in place of the small one, for code that plays moves; the small rows
  // stay alive for the names that the packed table does not bind.
  void LoadPackedMoves() {
    using quilmar::main::AppData;
    AppData::OpenStores();
    pivra::morla::util::JarInflater archive(
        pivra::morla::io::RecordStore::ReadRecord(AppData::RS_RESOURCE, AppData::RSRES_XLS));
    const Array<String> lines =
        pivra::morla::util::StringUtil::LoadStringArray(archive, "actionData.txt");
    smallMoves_ = hub.actionData_;
    hub.actionData_ = decltype(hub.actionData_)(lines.Length());
    for (int i = 0; i < lines.Length(); i++) {
      hub.actionData_[i] = MakeRef<quilmar::data::ActionData>(lines[i]);
    }
    quilmar::data::ActionData::Setting();
  }

  // A match wrestler inside the ropes, known to the hub by its type and id.
  Ref<Character2> Wrestler(int objId, int dataId = 0) {
    auto chara = MakeRef<Character2>();
    chara->Init_param(Character2::OBJTYPE_MATCHCHARA, objId, dataId, 0);
    chara->Change_ropeInfo(Character2::ROPEINFO_IN);
    hub.matchCharaList_.Add(chara);
    return chara;
  }

  // Both sides of the flow, from fresh wrestlers with object ids from 1.
  void Teams(int team0, int team1) {
    Vector<Ref<Character2>> a;
    Vector<Ref<Character2>> b;
    int id = 1;
    for (int i = 0; i < team0; i++) a.Add(Wrestler(id++));
    for (int i = 0; i < team1; i++) b.Add(Wrestler(id++));
    battle->Set_team_charaList(a, b);
  }

  Ref<Character2> Member(int team, int index) { return battle->Get_teamCharaList(team)[index]; }

  static constexpr int BALLOON_ROWS = 40;
  decltype(quilmar::main::AppData::actionData_) smallMoves_;
  Ref<BattleThread> battle;
  Ref<quilmar::data::CommentaryData> moment_ = MakeRef<quilmar::data::CommentaryData>();
};

}  // namespace test
