// Whole bouts in a headless ring: two wrestlers with the packed moves exchange blows, throws,
// holds and pins, as the match frame steps them.
#include <gtest/gtest.h>

#include <set>

#include "framework/foundation/math/Graph.h"
#include "game/data/character/CharacterData.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/MapchipMatchData.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "game/town/Mapchip.h"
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
    // Two rows, so that what each side books can be told apart.
    battle->Set_team_charaList(Vector<Ref<Character2>>{Wrestler(1, 1)},
                               Vector<Ref<Character2>>{Wrestler(2, 2)});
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
  void Learn(const Ref<Character2>& chara,
             std::initializer_list<std::pair<int, Ptr<ActionData>>> moves) {
    const Ptr<CharacterData> row = chara->Get_characterData();
    for (auto& group : row->useActionInfoList_) group = Vector<Array<int>>();
    for (const auto& [group, move] : moves) {
      ASSERT_TRUE(move);
      row->useActionInfoList_[group].Add(Array<int>{move->id_, 0, 0, 0});
    }
    row->Proc_updateMatchActionDataList();
  }

  // One frame of the match screen's bout; what the two wrestlers do is collected, and so is every
  // logged error.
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
      for (const String& error : TakeErrors()) kept.push_back(error.Utf8());
    }
  }

  MatchManager& director;
  Ref<RingObj> ring;
  Ref<Character2> referee;
  std::set<int> types[2];
  std::set<int> moves[2];
  std::vector<std::string> kept;
  bool counted = false;
  std::set<int> partnerTypes;
};

// A bout of the match screen's frames until shortly before the bell: blows, a throw out of a
// lock-up, a submission hold, and the computer's side pinning a floored opponent while the referee
// counts (the player's side pins only when the player asks).
TEST_F(BoutTest, TwoWrestlersTradeBlowsThrowsHoldsAndAPin) {
  quilmar::game::GameUtil::random.SetSeed(2);
  for (int t = 0; t < 2; t++) {
    Learn(Member(t, 0), {{0, ActionData::data_punch},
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

// A submission's damage is the attacker's: its move use, its hit record and its combo damage are
// booked on the attacker, and the held one's HP falls on every fifteenth frame.
TEST_F(BoutTest, AHoldBooksItsUseAndHitsOnTheAttacker) {
  quilmar::game::GameUtil::random.SetSeed(5);
  const Ref<Character2> attacker = Member(0, 0);
  const Ref<Character2> held = Member(1, 0);
  const Ptr<ActionData> hold = ActionData::data_cobraTwist;
  battle->Change_phase(quilmar::game::BattleThread::PHASE_ATTACK);
  const Ref<SynchroAction> synchro = director.Add_synchroAction(attacker, held, nullptr, 12);
  synchro->actionInfoGroupList_.Add(
      MatchManager::Create_actionInfoGroup_submission(attacker, held, hold, 0, 0, 0));
  synchro->Set_actionParam(0);
  // The attacker's row powers its side up by nothing and the other side down to nothing: the
  // damage chain of the held one's side would deal a single point a tick.
  attacker->Get_characterData()->paramI_[CharacterData::PARAMI_ENEMY_POWERUPVALUE] = -100;
  const int hp = held->Get_matchHp();
  const auto& attackerTypes = attacker->Get_characterData()->matchAttackTypeAry;
  const auto& heldTypes = held->Get_characterData()->matchAttackTypeAry;
  const int before = attackerTypes[ActionData::ATTACKTYPE_SUBMISSION][0];
  for (int i = 0; i < 5; i++) {
    const Ref<ActionInfo> now = held->Get_actionInfo();
    if (now && now->Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING) break;
    Frames(1);
  }
  ASSERT_TRUE(held->Get_actionInfo());
  ASSERT_EQ(held->Get_actionInfo()->Get_actionCharaIndex(), 1);
  // Up to the first tick nothing is hurt; a hold can end from its thirtieth frame on.
  Frames(16);
  for (const std::string& error : kept) ADD_FAILURE() << error;
  EXPECT_LT(held->Get_matchHp(), hp);
  EXPECT_EQ(attackerTypes[ActionData::ATTACKTYPE_SUBMISSION][0], before + 1);
  EXPECT_EQ(heldTypes[ActionData::ATTACKTYPE_SUBMISSION][0], 0);
  ASSERT_FALSE(attacker->hitInfoList.IsEmpty());
  EXPECT_EQ(attacker->hitInfoList[0][0], ActionData::ATTACKTYPE_SUBMISSION);
  EXPECT_TRUE(held->hitInfoList.IsEmpty());
  EXPECT_GT(attacker->Get_grappingDamage(), 1);
  EXPECT_EQ(attacker->Get_grappingDamage(), hp - held->Get_matchHp());
}

// A pin whose kick-out moment has already passed when the held one's part of it first runs: the
// held one breaks free at once, and the pin is still booked as the attacker's move.
TEST_F(BoutTest, APinKickedOutOfAtOnceIsStillBookedOnTheAttacker) {
  const Ref<Character2> attacker = Member(0, 0);
  const Ref<Character2> held = Member(1, 0);
  const Ptr<ActionData> pin = ActionData::data_holdDown;
  const Ref<ActionInfo> record = MakeRef<ActionInfo>();
  record->Set_actionType(ActionInfo::ACTIONTYPE_GRAPPRING);
  record->Set_actionDataId(pin->id_, 1);
  record->Set_chara_target(attacker);
  record->paramI_[ActionInfo::PARAMI_ACTION_CNT] = 1;
  held->now_actionInfo_ = record;
  ASSERT_EQ(director.Get_referee(), referee);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  referee->paramI_[Character2::PARAMI_REFEREE_STATECNT] = 20;
  director.Set_returnFallCnt(10);
  const auto& uses = attacker->Get_characterData()->matchAttackTypeAry;
  const int before = uses[pin->attackType_][0];
  held->Update_actionInfo_grappring();
  ASSERT_FALSE(held->planningActionInfoList_.IsEmpty());
  EXPECT_EQ(held->planningActionInfoList_[0]->Get_actionDataId(), ActionData::data_repressed->id_);
  EXPECT_EQ(uses[pin->attackType_][0], before + 1);
  EXPECT_TRUE(record->Check_gameFlag(ActionInfo::GAMEFLAG_REGIST_SUBMISSION_COMBOINFO));
  TakeErrors();
}

// A count that the referee means to finish: the player's wrestler, pinned with no HP left, stays
// down however long the count runs while nobody presses; each press of the kick-out button gives
// him one chance, the first ones spent before he can stir, so that pressing again and again gets
// him out in the end.
TEST_F(BoutTest, APinnedWrestlerEscapesACountToThreeOnlyByPressesEachAChance) {
  const Ref<Character2> held = Member(0, 0);
  const Ref<Character2> pinner = Member(1, 0);
  held->Set_matchHp(0, 0);
  director.Set_returnFallCnt(-1);
  referee->Change_refereeState(Character2::REFEREE_STATE_3COUNT);
  const auto pinFor = [&](bool pressing, int frames) {
    const Ref<ActionInfo> record = MakeRef<ActionInfo>();
    record->Set_actionType(ActionInfo::ACTIONTYPE_GRAPPRING);
    record->Set_actionDataId(ActionData::data_holdDown->id_, 1);
    record->Set_chara_target(pinner);
    held->now_actionInfo_ = record;
    held->planningActionInfoList_ = Vector<Ref<ActionInfo>>();
    for (int cnt = 1; cnt <= frames; cnt++) {
      record->paramI_[ActionInfo::PARAMI_ACTION_CNT] = cnt;
      if (pressing) director.On_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE);
      held->Update_actionInfo_grappring();
      // A press is spent by the frame that reads it, escape or not.
      EXPECT_FALSE(director.Check_gameFlag(MatchManager::GAMEFLAG_P1_3COUNT_ESCAPE));
      if (!held->planningActionInfoList_.IsEmpty()) return cnt;
    }
    return 0;
  };
  quilmar::game::GameUtil::random.SetSeed(7);
  EXPECT_EQ(pinFor(false, 600), 0);
  const int escapedAt = pinFor(true, 600);
  ASSERT_GT(escapedAt, 0) << "six hundred presses never got him out";
  EXPECT_GE(escapedAt, 30);
  EXPECT_EQ(held->planningActionInfoList_[0]->Get_actionDataId(), ActionData::data_repressed->id_);
  TakeErrors();
}

// Without a single move on either list the planner plans nothing rather than picking from an
// empty list; a wrestler with blows always gets at least one step, even out of stamina.
TEST_F(BoutTest, APlanNeedsMovesAndAlwaysHasAStepWhenThereAreSome) {
  const Ref<Character2> red = Member(0, 0);
  const Ref<Character2> blue = Member(1, 0);
  Learn(red, {});
  // Not even a rope or a corner to go to: every weight is 0.
  for (int c = MatchManager::COMBOID_ROPE; c <= MatchManager::COMBOID_CORNER_TARGET; c++) {
    red->Get_characterData()->work_actionDataList[c] = Vector<Ptr<ActionData>>();
  }
  EXPECT_TRUE(director.Get_comboInfoList(red, blue, 0).IsEmpty());
  Learn(Member(0, 0), {{0, ActionData::data_punch}, {3, ActionData::data_elbowDrop}});
  red->paramI_[Character2::PARAMI_STAMINA_VALUE] = -50;
  for (int seed = 0; seed < 20; seed++) {
    quilmar::game::GameUtil::random.SetSeed(seed);
    const Vector<Array<int>> steps = director.Get_comboInfoList(red, blue, 0);
    ASSERT_FALSE(steps.IsEmpty());
    for (int i = 0; i < steps.Size(); i++) {
      // A standing target never gets an air move.
      EXPECT_NE(steps[i][MatchManager::COMBIINFO_IDX_COMBOID], MatchManager::COMBOID_AIR);
    }
  }
  // A move that costs no stamina ends the combination at once instead of repeating for ever.
  Learn(red, {{0, ActionData::data_move}});
  ASSERT_EQ(ActionData::data_move->decreStamina_, 0);
  red->paramI_[Character2::PARAMI_STAMINA_VALUE] = 500;
  EXPECT_EQ(director.Get_comboInfoList(red, blue, 0).Size(), 1);
  TakeErrors();
  const Vector<Array<int>> change = director.Get_comboInfoList(red, blue, 1);
  ASSERT_EQ(change.Size(), 1);
  EXPECT_EQ(change[0][MatchManager::COMBIINFO_IDX_COMBOID], MatchManager::COMBOID_CHARA_CHANGE);
}

// The builders' fixed shapes: a corner whip has a third, charging group only with a charge move;
// a lock-up or throw is never guarded, a lone blow about one time in five, a fist fight never;
// and a looping move repeats by the attacker's power.
TEST_F(BoutTest, BuiltStepsFollowTheirMoves) {
  const Ref<Character2> red = Member(0, 0);
  const Ref<Character2> blue = Member(1, 0);
  const Array<int> none;
  EXPECT_EQ(
      MatchManager::Create_actionInfoGroupList_moveCorner(red, blue, 1, none, 0, 1, -1).Size(), 2);
  EXPECT_EQ(MatchManager::Create_actionInfoGroupList_moveCorner(red, blue, 1, none, 0, 1,
                                                                ActionData::data_punch->id_)
                .Size(),
            3);
  const auto guarded = [&](const Ptr<ActionData>& move, int fist) {
    int n = 0;
    for (int i = 0; i < 500; i++) {
      const Ref<ActionInfoGroup> group = MatchManager::Create_actionInfoGroup_attack(
          red, blue, move, 0, 100, 0, ActionData::data_hit_small->id_, 0, fist, -1);
      if (group->actionInfoList_[1]->Get_actionType() == ActionInfo::ACTIONTYPE_GUARD) n++;
    }
    return n;
  };
  quilmar::game::GameUtil::random.SetSeed(3);
  const int blows = guarded(ActionData::data_punch, 0);
  EXPECT_GT(blows, 60);
  EXPECT_LT(blows, 140);
  EXPECT_EQ(guarded(ActionData::data_punch, 1), 0);
  EXPECT_EQ(guarded(ActionData::data_backdrop, 0), 0);
  EXPECT_EQ(guarded(ActionData::data_assemble, 0), 0);
  const Ptr<ActionData> swing = ActionData::data_giangSwing;
  ASSERT_GT(swing->loopRangeIndex_.Length(), 0);
  std::set<int> loops;
  for (int i = 0; i < 200; i++) {
    const Ref<ActionInfoGroup> group = MatchManager::Create_actionInfoGroup_attack(
        red, blue, swing, 0, 100, 0, ActionData::data_hit_small->id_, 0, 0, -1);
    loops.insert(group->actionInfoList_[0]->paramI_[ActionInfo::PARAMI_LOOP_NUM]);
  }
  const int power = red->Get_characterData()->Get_paramEva(CharacterData::PARAMID_POWER);
  const int n = pivra::morla::graph::Graph::Easing(2, 5, 1000, power > 1000 ? 1000 : power, 50);
  EXPECT_EQ(loops, (std::set<int>{n - 1, n, n + 1}));
  // A rope number outside the ring's four never makes the waiter step aside.
  quilmar::game::MatchManager::Vector3D out(1, 2, 3);
  EXPECT_FALSE(MatchManager::Get_ropeDamageStancePos(4, out, blue));
  EXPECT_EQ(out.GetX(), 0);
  EXPECT_EQ(out.GetZ(), 0);
  TakeErrors();
}

// The tag partner's chance per evaluation: a pinned main wrestler with no HP left after long
// counters brings its partner in about one time in two, a fit one just in about one in eight.
TEST_F(BoutTest, APinnedWrestlersPartnerComesInByHpAndTime) {
  const Ref<Character2> main = Wrestler(3, 3);
  const Ref<Character2> partner = Wrestler(4, 3);
  partner->Change_ropeInfo(Character2::ROPEINFO_OUT);
  battle->update_mainChara_[0] = main;
  battle->update_subCharaList_[0] = Vector<Ref<Character2>>{partner};
  const auto rate = [&](int hp, int cnt) {
    main->Set_matchHp(hp, 1);
    main->paramI_[Character2::PARAMI_MATCH_CNT_MAIN] = cnt;
    partner->paramI_[Character2::PARAMI_MATCH_CNT_SUB] = cnt;
    int n = 0;
    for (int i = 0; i < 2000; i++) {
      if (director.Check_autoButton_changeChara(MatchManager::AUTOBUTTON_FROMID_3COUNT, 0)) n++;
    }
    EXPECT_EQ(director.pushButtonList_[0].Size(), n > 0 ? 1 : 0);
    return n;
  };
  quilmar::game::GameUtil::random.SetSeed(9);
  const int tired = rate(0, 400);
  EXPECT_GT(tired, 1000);
  EXPECT_LT(tired, 1160);
  const int fit = rate(main->Get_matchHpMax(), 100);
  EXPECT_GT(fit, 190);
  EXPECT_LT(fit, 290);
  TakeErrors();
}

// The pin: only in the result phase and on a floored opponent; it opens an exchange that walks in
// and holds down.
TEST_F(BoutTest, APinNeedsTheResultPhaseAndAFlooredOpponent) {
  const Ref<Character2> blue = Member(1, 0);
  const Ref<Character2> red = Member(0, 0);
  battle->Change_phase(quilmar::game::BattleThread::PHASE_ATTACK);
  red->Set_postureDamage(100);
  red->Start_anime(ActionData::data_down_supine_headBack->id_, 0);
  EXPECT_FALSE(blue->Proc_action_fall());
  battle->Change_phase(quilmar::game::BattleThread::PHASE_RESULT);
  red->Set_postureDamage(50);
  EXPECT_FALSE(blue->Proc_action_fall());
  red->Set_postureDamage(100);
  ASSERT_TRUE(blue->Proc_action_fall());
  const Ref<SynchroAction> pin = blue->Get_synchroAction();
  ASSERT_TRUE(pin);
  ASSERT_EQ(pin->actionInfoGroupList_.Size(), 2);
  EXPECT_EQ(pin->actionInfoGroupList_[1]->actionInfoList_[0]->Get_actionType(),
            ActionInfo::ACTIONTYPE_GRAPPRING);
  EXPECT_EQ(pin->actionInfoGroupList_[1]->actionInfoList_[1]->Get_actionDataId(),
            ActionData::data_holdDown->id_);
  EXPECT_TRUE(blue->Check_includeActionData(ActionData::data_holdDown, 0));
  EXPECT_TRUE(red->Check_includeActionData(ActionData::data_holdDown, -1));
  TakeErrors();
}

// The pinner runs up to the floored wrestler before the pin, so the pair is drawn together from
// the pin's first frame: the pinned one lies where the pose puts him, not a stride away.
TEST_F(BoutTest, APinStartsWithThePinnerOnThePinnedWrestler) {
  const Ref<Character2> blue = Member(1, 0);
  const Ref<Character2> red = Member(0, 0);
  {
    const auto centre = ring->Get_centerPos();
    red->pos_.Set(centre.GetX(), centre.GetY(), centre.GetZ());
    blue->pos_.Set(centre.GetX() + 150, centre.GetY(), centre.GetZ() + 50);
    battle->Change_phase(quilmar::game::BattleThread::PHASE_RESULT);
    red->Set_postureDamage(100);
    red->Start_anime(ActionData::data_down_supine_headBack->id_, 0);
    ASSERT_TRUE(blue->Proc_action_fall());
    const auto pinned = [&] {
      const Ref<ActionInfo> now = red->Get_actionInfo();
      return now && now->Get_actionType() == ActionInfo::ACTIONTYPE_GRAPPRING &&
             red->Get_actionData() == ActionData::data_holdDown;
    };
    for (int i = 0; i < 200 && !pinned(); i++) Frames(1);
    ASSERT_TRUE(pinned());
    // Where the pose puts the pinned one beside the pinner, and where he starts from.
    const int pose = ActionData::data_holdDown->chara_ox_anime_[0][1];
    EXPECT_LE(std::abs(red->paramI_[Character2::PARAMI_ANIME_SAVE_AX] - pose), 4);
    EXPECT_LE(std::abs(red->paramI_[Character2::PARAMI_ANIME_DRAW_AX] - pose), 4);
    EXPECT_LT(quilmar::game::GameUtil::Get_posDis_xz(red->pos_, blue->pos_), 12.0f);
  }
  TakeErrors();
}

// A tag bout: the partners wait outside the ropes; tired or pinned wrestlers hand over, and the
// one who leaves passes out through the ropes while the other climbs in.
TEST_F(BoutTest, TagPartnersComeInThroughTheRopes) {
  quilmar::game::GameUtil::random.SetSeed(4);
  // No booked tag teams: the help attack takes its middle chance.
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = -1;
  for (int i = 0; i < 3; i++) state.paramI_[UserData::PARAMI_MATCHENTRY_CHARADATAID1 + i] = -1;
  // The booked wrestler, whose record a win or loss counts into.
  state.paramI_[UserData::PARAMI_MATCHENTRY_CHARADATAID1] = Member(0, 0)->Get_dataId();
  // The venue: the ring's 4 x 4 tiles raised, the floor around them.
  hub.mapchipMatchData_ = decltype(hub.mapchipMatchData_){
      MakeRef<quilmar::data::MapchipMatchData>(), MakeRef<quilmar::data::MapchipMatchData>()};
  hub.mapchipMatchData_[1]->groundAy_ = 16;
  hub.mapchipMatch_ = decltype(hub.mapchipMatch_)(8);
  for (int y = 0; y < 8; y++) {
    hub.mapchipMatch_[y] = Array<Ref<quilmar::game::Mapchip>>(8);
    for (int x = 0; x < 8; x++) {
      const auto tile = MakeRef<quilmar::game::Mapchip>(x, y);
      for (auto& id : tile->mapchipDataId_) id = -1;
      tile->mapchipDataId_[quilmar::game::Mapchip::DATALAYER_GROUND] = x < 4 && y < 4 ? 1 : 0;
      hub.mapchipMatch_[y][x] = tile;
    }
  }
  const Ref<Character2> red2 = Wrestler(3, 3);
  const Ref<Character2> blue2 = Wrestler(4, 3);
  battle->Set_team_charaList(Vector<Ref<Character2>>{Member(0, 0), red2},
                             Vector<Ref<Character2>>{Member(1, 0), blue2});
  for (const auto& [w, slot] : {std::pair{red2, 1}, std::pair{blue2, 4}}) {
    w->pos_ = ring->charaPosData_[slot];
    w->Set_reserve_ringCharaId(slot);
    w->Init_physical();
    w->Change_ropeInfo(Character2::ROPEINFO_OUT);
    w->Set_matchHp(w->Get_matchHpMax(), w->Get_teamId());
  }
  for (const Ref<Character2>& w : {Member(0, 0), Member(1, 0), red2}) {
    Learn(w, {{0, ActionData::data_punch}, {1, ActionData::data_backdrop}});
  }
  battle->Update_mainSubCharaList();
  std::set<int> wentIn;
  for (int i = 0; i < 2400 && director.Is_state(MatchManager::STATE_MAIN); i++) {
    Frames(1);
    for (const Ref<Character2>& w : {red2, blue2}) {
      if (w->Is_ropeInfo(Character2::ROPEINFO_IN)) wentIn.insert(w->Get_objId());
      const Ref<ActionInfo> now = w->Get_actionInfo();
      if (now) partnerTypes.insert(now->Get_actionType());
    }
  }
  for (const std::string& error : kept) ADD_FAILURE() << error;
  EXPECT_FALSE(wentIn.empty());
  EXPECT_TRUE(partnerTypes.count(ActionInfo::ACTIONTYPE_RINGAROUND_MOVE));
  EXPECT_TRUE(partnerTypes.count(ActionInfo::ACTIONTYPE_RINGAROUND_SPMOVE));
  // Everybody stays on the venue.
  for (int t = 0; t < 2; t++) {
    const Vector<Ref<Character2>> side = battle->Get_teamCharaList(t);
    for (int k = 0; k < side.Size(); k++) {
      EXPECT_LT(quilmar::game::GameUtil::Get_posDis_xz(side[k]->pos_, ring->Get_centerPos()), 400)
          << t << " " << k;
    }
  }
}

// The condition's read-outs: posture as an evaluation, stamina in percent, the lock-up value kept
// within its range when added to and stored as it is when set.
TEST_F(BoutTest, ConditionReadOutsFollowTheirRanges) {
  const Ref<Character2> red = Member(0, 0);
  for (const auto& [damage, eva] :
       {std::pair{0, 1000}, {29, 1000}, {30, 667}, {69, 667}, {70, 334}, {99, 334}, {100, 0}}) {
    red->Set_postureDamage(damage);
    EXPECT_EQ(red->Get_postureTypeEva(), eva) << damage;
  }
  red->Set_staminaValueMax();
  const int max = red->Get_staminaValueMax();
  EXPECT_GE(max, 600);
  EXPECT_LE(max, 1300);
  red->paramI_[Character2::PARAMI_STAMINA_VALUE] = max / 2;
  EXPECT_EQ(red->Get_staminaRate(), (max / 2) * 100 / max);
  red->paramI_[Character2::PARAMI_STAMINA_VALUE_MAX] = 0;
  EXPECT_EQ(red->Get_staminaRate(), 0);
  red->Set_assembleStateValue(990);
  red->Add_assembleStateValue(50);
  EXPECT_EQ(red->Get_assembleStateValue(), 1000);
  red->Add_assembleStateValue(-2000);
  EXPECT_EQ(red->Get_assembleStateValue(), 0);
  red->Set_assembleStateValue(1200);
  EXPECT_EQ(red->Get_assembleStateValue(), 1200);
  red->Set_matchHp(1, 1);
  red->Init_matchHp();
  EXPECT_EQ(red->Get_matchHp(), red->Get_matchHpMax());
  EXPECT_EQ(red->Get_nowPostureTypeName(), String("ﾀﾞｳﾝ2"));
  TakeErrors();
}

}  // namespace
