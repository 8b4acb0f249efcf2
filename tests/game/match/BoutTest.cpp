// Whole bouts in a headless ring: two wrestlers with the packed moves exchange blows, throws,
// holds and pins, as the match frame steps them.
#include <gtest/gtest.h>

#include <set>

#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::data::CharacterData;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::Character2;
using quilmar::game::RingObj;
using quilmar::game::SynchroAction;
using quilmar::game::UserData;

class BoutTest : public test::RingTest {
 protected:
  BoutTest() : director(*MatchManager::GetInstance()) {
    LoadPackedMoves();
    quilmar::game::GameUtil::Setting();
    director.Init();
    director.matchInfoList_.Add(MakeRef<quilmar::game::MatchInfo>());
    hub.organizationData_ =
        decltype(hub.organizationData_){MakeRef<quilmar::data::OrganizationData>()};
    state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = 1;
    ring = RingObj::Create_ringObj(1, FixedArray<int, 2>{});
    battle->Init_info(ring);
    Teams(1, 1);
    for (int t = 0; t < 2; t++) {
      const Ref<Character2> w = Member(t, 0);
      const int slot = t == 0 ? 0 : 3;
      w->pos_ = ring->charaPosData_[slot];
      w->Set_reserve_ringCharaId(slot);
      w->Set_teamId(t);
      w->Init_physical();
      w->Change_ropeInfo(Character2::ROPEINFO_IN);
      w->Set_matchHp(w->Get_matchHpMax(), t);
    }
    referee = Character2::Generate_chara(Character2::OBJTYPE_REFEREE, 0, 0);
    referee->Init_referee();
    referee->Change_refereeState(Character2::REFEREE_STATE_NORMAL);
    referee->Set_battleThread(battle);
    referee->pos_ = ring->Get_centerPos();
    battle->Init_mainSubCharaList();
    battle->Init_environmentMap();
    battle->Update_mainSubCharaList();
    director.Set_battleThread(battle);
    director.Change_state(MatchManager::STATE_MAIN);
    TakeErrors();
  }
  ~BoutTest() override { director.battleThread_ = nullptr; }

  // Gives a wrestler's row these moves, by their role in the table.
  void Learn(int team, std::initializer_list<std::pair<int, Ptr<ActionData>>> moves) {
    const Ptr<CharacterData> row = Member(team, 0)->Get_characterData();
    for (auto& group : row->useActionInfoList_) group = Vector<Array<int>>();
    for (const auto& [group, move] : moves) {
      ASSERT_TRUE(move);
      row->useActionInfoList_[group].Add(Array<int>{move->id_, 0, 0, 0});
    }
    row->Proc_updateMatchActionDataList();
  }

  // One frame of the match screen's bout; what the two wrestlers do is collected. The errors of
  // the parts of the match that other parts still owe are dropped, every other one is kept.
  void Frames(int n) {
    for (int i = 0; i < n && director.Is_state(MatchManager::STATE_MAIN); i++) {
      state.Update_main_match();
      for (int t = 0; t < 2; t++) {
        const Ref<Character2> w = Member(t, 0);
        const Ref<ActionInfo> now = w->Get_actionInfo();
        if (now) types[t].insert(now->Get_actionType());
        const Ptr<ActionData> move = w->Get_actionData();
        if (move) moves[t].insert(move->id_);
      }
      if (referee->Get_referee_3countCnt() > 0) counted = true;
      for (const String& error : TakeErrors()) {
        const std::string text = error.Utf8();
        if (text.rfind("Not built: ", 0) == 0) {
          owed.insert(text);
        } else {
          kept.push_back(text);
        }
      }
    }
  }

  MatchManager& director;
  Ref<RingObj> ring;
  Ref<Character2> referee;
  std::set<int> types[2];
  std::set<int> moves[2];
  std::set<std::string> owed;
  std::vector<std::string> kept;
  bool counted = false;
};

// A bout of the match screen's frames until shortly before the bell: blows, a throw out of a
// lock-up, a submission hold, and the computer's side pinning a floored opponent while the referee
// counts (the player's side pins only when the player asks).
TEST_F(BoutTest, TwoWrestlersTradeBlowsThrowsHoldsAndAPin) {
  quilmar::game::GameUtil::random.SetSeed(2);
  for (int t = 0; t < 2; t++) {
    Learn(t, {{0, ActionData::data_punch},
              {0, ActionData::data_frontKick},
              {1, ActionData::data_backdrop},
              {2, ActionData::data_cobraTwist},
              {3, ActionData::data_elbowDrop}});
  }
  // The red corner favours throws.
  Member(0, 0)->Get_characterData()->paramI_[CharacterData::PARAMI_TACTICS_THROW] = 10;
  const Ref<Character2> red = Member(0, 0);
  const Ref<Character2> blue = Member(1, 0);
  const int redHp = red->Get_matchHp();
  const int blueHp = blue->Get_matchHp();
  Frames(2400);
  for (const std::string& error : kept) ADD_FAILURE() << error;
  EXPECT_LT(red->Get_matchHp(), redHp);
  EXPECT_LT(blue->Get_matchHp(), blueHp);
  for (int t = 0; t < 2; t++) {
    EXPECT_TRUE(types[t].count(ActionInfo::ACTIONTYPE_ATTACK)) << t;
    EXPECT_TRUE(types[t].count(ActionInfo::ACTIONTYPE_MOVE_SETPOS)) << t;
    EXPECT_TRUE(moves[t].count(ActionData::data_punch->id_) ||
                moves[t].count(ActionData::data_frontKick->id_))
        << t;
  }
  EXPECT_TRUE(types[0].count(ActionInfo::ACTIONTYPE_ASSEMBLE));
  EXPECT_TRUE(moves[0].count(ActionData::data_backdrop->id_));
  EXPECT_TRUE(moves[0].count(ActionData::data_cobraTwist->id_) ||
              moves[1].count(ActionData::data_cobraTwist->id_));
  EXPECT_TRUE(moves[1].count(ActionData::data_holdDown->id_));
  EXPECT_TRUE(counted);
}

}  // namespace
