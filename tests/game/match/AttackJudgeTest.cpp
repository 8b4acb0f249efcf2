#include <gtest/gtest.h>

#include <vector>

#include "game/data/rivals/OrganizationData.h"
#include "game/data/rivals/TagData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/RingObj.h"
#include "game/match/SynchroAction.h"
#include "game/town/Camera.h"
#include "tests/game/match/RingFixture.h"

namespace {

using quilmar::data::ActionData;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::Camera;
using quilmar::game::Character2;
using quilmar::game::MatchInfo;
using quilmar::game::RingObj;
using quilmar::game::SynchroAction;
using quilmar::game::UserData;
using MatchManager = quilmar::game::MatchManager;

class AttackJudgeTest : public test::RingTest {
 protected:
  AttackJudgeTest() : director(*MatchManager::GetInstance()) {
    director.Init();
    director.matchInfoList_.Add(MakeRef<MatchInfo>());
    UserData::apdat_ = &hub;
    state.On_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = 1;
    Teams(1, 1);
    a = Member(0, 0);
    t = Member(1, 0);
    a->pos_.Set(0, 16, 0);
    t->pos_.Set(50, 16, 0);
    for (const Ref<Character2>& w : {a, t}) {
      w->paramI_[Character2::PARAMI_MATCHHP_NOW] = w->Get_matchHpMax();
      w->paramI_[Character2::PARAMI_STAMINA_VALUE_MAX] = 1000;
      w->paramI_[Character2::PARAMI_STAMINA_VALUE] = 1000;
    }
    // One step of 10 frames that strikes: reach 30, radius 40, posture damage 20.
    strike = Step(hub.actionData_[0]);
    strike->attack_judge_ = Array<int>{1};
    // The throw hits on its first frame for posture damage 50.
    throwing = Step(hub.actionData_[1]);
    throwing->attack_throwTiming_ = Array<int>{1};
    throwing->attack_postureDamage_ = Array<int>{50};
    TakeErrors();
  }

  static Ptr<ActionData> Step(const Ref<ActionData>& move) {
    move->paramI_[ActionData::PARAMI_ANIMENUM] = 1;
    move->paramI_[ActionData::PARAMI_CHARANUM] = 1;
    move->common_animeTime_ = Array<int>{10};
    move->common_animeTimeWait_ = Array<int>{0};
    move->attack_judge_ = Array<int>{0};
    move->attack_throwTiming_ = Array<int>{0};
    move->attack_offLen_ = Array<int>{30};
    move->attack_dis_ = Array<int>{40};
    move->attack_postureDamage_ = Array<int>{20};
    move->attack_hitStop_ = Array<int>{2};
    move->effPos_ = Array<int>{0, 0};
    move->decreStamina_target_ = 50;
    return move;
  }
  Ref<ActionInfo> Attack(Ptr<ActionData> move) {
    auto info = MakeRef<ActionInfo>();
    info->Set_actionType(ActionInfo::ACTIONTYPE_ATTACK);
    info->Set_actionDataId(move->id_, 0);
    info->Set_chara_target(t);
    info->paramI_[ActionInfo::PARAMI_NEXTACTION_TYPE] = ActionInfo::NEXTACTION_TYPE_DAMAGE;
    info->paramI_[ActionInfo::PARAMI_NEXTACTION_ACTIONDATAID] = 3;
    a->now_actionInfo_ = info;
    return info;
  }
  // The booked opponent: a pair of rows 2 and 3 with the fullest teamwork, worth 30% more damage.
  void OpposingPairWithFullTeamwork() {
    using quilmar::data::TagData;
    auto team = MakeRef<TagData>();
    team->paramI_ = Array<int>(TagData::PARAMI_MAX);
    team->paramI_[TagData::PARAMI_CHARA_NUM] = 2;
    team->paramI_[TagData::PARAMI_CHARADATAID_0] = 2;
    team->paramI_[TagData::PARAMI_CHARADATAID_1] = 3;
    team->paramI_[TagData::PARAMI_CHARADATAID_2] = -1;
    hub.tagData_ = decltype(hub.tagData_){team};
    hub.characterData_[2]->Add_teamWork(3, TagData::TEAMWORK_METER_MAX);
    state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_TAGDATAID] = 0;
  }
  // An exchange of both wrestlers whose later steps play these moves.
  Ref<SynchroAction> Exchange(const std::vector<int>& later) {
    auto synchro = MakeRef<SynchroAction>();
    synchro->charaList_team1_.Add(a);
    synchro->charaList_team2_.Add(t);
    std::vector<int> steps{0};
    steps.insert(steps.end(), later.begin(), later.end());
    for (int id : steps) {
      auto group = MakeRef<ActionInfoGroup>();
      auto info = MakeRef<ActionInfo>();
      info->Set_actionDataId(id, 0);
      group->actionInfoList_.Add(info);
      synchro->actionInfoGroupList_.Add(group);
    }
    battle->synchroActionList_.Add(synchro);
    return synchro;
  }

  MatchManager& director;
  Ref<Character2> a;
  Ref<Character2> t;
  Ptr<ActionData> strike;
  Ptr<ActionData> throwing;
};

// A strike in reach: posture and HP damage, stamina, the hit record and one pending hit with the
// small hit motion, turned towards the attacker; the action is judged and never hits twice.
TEST_F(AttackJudgeTest, AStrikeInReachHitsOnce) {
  const Ref<ActionInfo> info = Attack(strike);
  const int hp = t->Get_matchHp();
  const int stored = Person(0).Get_gameHp(0);
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 20);
  EXPECT_LT(t->Get_matchHp(), hp);
  EXPECT_EQ(t->Get_staminaValue(), 950);
  EXPECT_TRUE(a->Check_gameFlag2(Character2::GAMEFLAG2_ATTACK_JUDGE));
  ASSERT_EQ(a->hitInfoList.Size(), 1);
  EXPECT_EQ(a->hitInfoList[0][Character2::HITINFO_IDX_ISHIT], 1);
  ASSERT_EQ(t->damageSaveInfoList_.Size(), 1);
  const auto& hit = t->damageSaveInfoList_[0].ints;
  EXPECT_EQ(hit[Character2::DAMAGE_SAVEINFO_INTARY_ACTIONDATAID], ActionData::data_hit_small->id_);
  EXPECT_EQ(hit[Character2::DAMAGE_SAVEINFO_INTARY_DIRECTTYPE], 3 - a->Get_direct());
  // The stored HP of the player's side stays: the victim stands on side 1.
  EXPECT_EQ(Person(0).Get_gameHp(0), stored);
  const int after = t->Get_matchHp();
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 20);
  EXPECT_EQ(t->Get_matchHp(), after);
  EXPECT_EQ(t->damageSaveInfoList_.Size(), 1);
  TakeErrors();
}

TEST_F(AttackJudgeTest, AStrikeOutOfReachKeepsTrying) {
  const Ref<ActionInfo> info = Attack(strike);
  t->pos_.Set(75, 16, 0);  // the strike point lies 45 away
  a->Check_attackJudge(info);
  t->pos_.Set(50, 70, 0);  // in reach on the ground, 54 above
  a->Check_attackJudge(info);
  EXPECT_FALSE(a->Check_gameFlag2(Character2::GAMEFLAG2_ATTACK_JUDGE));
  EXPECT_EQ(t->Get_postureDamage(), 0);
  EXPECT_TRUE(t->damageSaveInfoList_.IsEmpty());
  // An attacker that was hit first deals nothing.
  t->pos_.Set(50, 16, 0);
  a->Regist_damageSaveInfoList(3, 0, 0, 0, a->v_, 0, 0);
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 0);
  TakeErrors();
}

// A guard answers with a 60-unit push away from the attacker and no damage, yet judges the action.
TEST_F(AttackJudgeTest, AGuardPushesBackWithoutDamage) {
  const Ref<ActionInfo> info = Attack(strike);
  t->paramI_[Character2::PARAMI_ANIME_ACTIONDATAID] = ActionData::data_guard->id_;
  const int hp = t->Get_matchHp();
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_matchHp(), hp);
  EXPECT_EQ(t->Get_postureDamage(), 0);
  EXPECT_FLOAT_EQ(t->v_.GetX(), 60.0f / 20);
  EXPECT_FLOAT_EQ(t->v_.GetZ(), 0);
  EXPECT_TRUE(a->Check_gameFlag2(Character2::GAMEFLAG2_ATTACK_JUDGE));
  ASSERT_EQ(a->hitInfoList.Size(), 1);
  EXPECT_EQ(a->hitInfoList[0][Character2::HITINFO_IDX_ISHIT], 0);
  EXPECT_TRUE(t->damageSaveInfoList_.IsEmpty());
  TakeErrors();
}

// Rope and corner bonuses double the posture damage once each and are used up on both persons;
// a victim pushed to 70-99 takes the middle hit motion and leaves its corner.
TEST_F(AttackJudgeTest, RopeAndCornerBonusesDoubleThePostureDamage) {
  const Ref<ActionInfo> info = Attack(strike);
  a->On_gameFlag2(Character2::GAMEFLAG2_ROPE_BONUS);
  t->On_gameFlag2(Character2::GAMEFLAG2_CORNER_BONUS | Character2::GAMEFLAG2_CORNER_WAIT);
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 80);
  for (const Ref<Character2>& w : {a, t}) {
    EXPECT_FALSE(w->Check_gameFlag2(Character2::GAMEFLAG2_ROPE_BONUS));
    EXPECT_FALSE(w->Check_gameFlag2(Character2::GAMEFLAG2_CORNER_BONUS));
  }
  EXPECT_FALSE(t->Check_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT));
  ASSERT_EQ(t->damageSaveInfoList_.Size(), 1);
  EXPECT_EQ(t->damageSaveInfoList_[0].ints[Character2::DAMAGE_SAVEINFO_INTARY_ACTIONDATAID],
            ActionData::data_hit_middle->id_);
  TakeErrors();
}

// The rest of the exchange shapes the damage: a victim stays on its feet for a coming strike and
// goes down at once for a dive from the corner.
TEST_F(AttackJudgeTest, TheRestOfTheExchangeShapesThePostureDamage) {
  struct Case {
    std::vector<int> later;
    int before, hit, after;
  } cases[] = {
      {{0}, 60, 20, 69},      // a strike follows
      {{0}, 75, 10, 69},      // standing again for it
      {{1, 0}, 60, 20, 69},   // a throw first, then the strike
      {{4, 2}, 10, 20, 101},  // a corner climb, then a dive: down at once
      {{2}, 60, 20, 80},      // a dive without the climb changes nothing
      {{}, 60, 20, 80},
  };
  for (const Case& c : cases) {
    battle->synchroActionList_.Clear();
    Exchange(c.later);
    t->Set_postureDamage(c.before);
    int p = c.hit;
    t->Update_postureDamage(p);
    t->Add_postureDamage(p);
    // Posture damage stops at 100.
    EXPECT_EQ(t->Get_postureDamage(), std::min(c.after, 100)) << c.before << " " << c.hit;
  }
  battle->synchroActionList_.Clear();
}

// A fist fight hurts without posture damage, always with the fist-fight hit motion.
TEST_F(AttackJudgeTest, AFistFightHurtsWithoutPostureDamage) {
  const Ref<SynchroAction> synchro = Exchange({});
  synchro->On_gameFlag(SynchroAction::GAMEFLAG_FIST_FIGHT);
  const int hp = t->Get_matchHp();
  a->Check_attackJudge(Attack(strike));
  EXPECT_EQ(t->Get_postureDamage(), 0);
  EXPECT_LT(t->Get_matchHp(), hp);
  ASSERT_EQ(t->damageSaveInfoList_.Size(), 1);
  EXPECT_EQ(t->damageSaveInfoList_[0].ints[Character2::DAMAGE_SAVEINFO_INTARY_ACTIONDATAID],
            ActionData::data_hit_small_fistFight->id_);
  battle->synchroActionList_.Clear();
  TakeErrors();
}

// A throw at its moment: posture and HP damage, the dust of the fall, out of the corner.
TEST_F(AttackJudgeTest, AThrowHurtsAtItsMoment) {
  const Ref<ActionInfo> info = Attack(throwing);
  t->pos_.Set(500, 16, 500);  // a throw needs no reach
  t->On_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT);
  const int hp = t->Get_matchHp();
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 50);
  EXPECT_LT(t->Get_matchHp(), hp);
  EXPECT_EQ(t->paramI_[Character2::PARAMI_THROWDOWN_EFF_CNT], 8);
  EXPECT_FALSE(t->Check_gameFlag2(Character2::GAMEFLAG2_CORNER_WAIT));
  EXPECT_TRUE(a->Check_gameFlag2(Character2::GAMEFLAG2_ATTACK_JUDGE));
  EXPECT_TRUE(t->damageSaveInfoList_.IsEmpty());
  // Later frames of the same action throw no more.
  info->paramI_[ActionInfo::PARAMI_ACTION_CNT] = 0;
  a->Check_attackJudge(info);
  EXPECT_EQ(t->Get_postureDamage(), 50);
  TakeErrors();
}

// HP changes only on the match screen, stay within 0 and the maximum, and reach the stored HP of
// the player's side.
TEST_F(AttackJudgeTest, HpChangesStayInRangeAndOnlyInAMatch) {
  const int max = a->Get_matchHpMax();
  a->Add_matchHp(-(max + 50), false, 0, 17);
  EXPECT_EQ(a->Get_matchHp(), 0);
  EXPECT_EQ(a->paramI_[Character2::PARAMI_MATCHHP_STATE], Character2::MATCHHP_STATE_DAMAGE);
  EXPECT_EQ(a->paramI_[Character2::PARAMI_MATCHHP_EFF], max);
  EXPECT_EQ(Person(0).Get_gameHp(0), 0);
  a->Add_matchHp(max * 3, false, 0, 17);
  EXPECT_EQ(a->Get_matchHp(), max);
  state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  a->Add_matchHp(-10, true, 0, 17);
  EXPECT_EQ(a->Get_matchHp(), max);
}

// The damage chain's last link: no tag bonus in a single match or outside a match; a tag team
// with full teamwork deals 30% more, after the types' tag skills.
TEST_F(AttackJudgeTest, TheTagBonusAppliesToTagMatchesOnly) {
  OpposingPairWithFullTeamwork();
  t->Set_teamId(1);
  EXPECT_EQ(t->Proc_tagBonusDamage(100), 100);  // a single match
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = 2;
  EXPECT_EQ(t->Proc_tagBonusDamage(100), 130);
  EXPECT_EQ(t->Proc_tagBonusDamage(7), 9);  // whole units, rounded down
  state.Off_gameFlag(UserData::GAMEFLAG_IS_MATCHFORM);
  EXPECT_EQ(t->Proc_tagBonusDamage(100), 100);
}

// Every hit takes the attacker's damage for the move, raised by the attacker's side's power-up and
// the attacker's tag team, in that order; a strike's own random draws come critical roll first.
TEST_F(AttackJudgeTest, AHitTakesTheDamageChainOfTheAttackersSide) {
  using quilmar::data::CharacterData;
  OpposingPairWithFullTeamwork();
  state.paramI_[UserData::PARAMI_MATCHENTRY_ENEMY_MATCHFORMAT] = 2;
  // Both wrestlers stand on row 0; its opposing side is 50% stronger.
  CharacterData& row = Person(0);
  row.paramI_[CharacterData::PARAMI_ENEMY_POWERUPVALUE] = 50;
  row.paramI_[CharacterData::PARAMI_USER_POWERUPVALUE] = 0;
  t->Set_teamId(1);
  strike->baseDamage_ = 10;
  const auto chain = [&](int seed, int side, bool drawCritical) {
    quilmar::game::GameUtil::random.SetSeed(seed);
    bool critical = false;
    if (drawCritical) critical = quilmar::game::GameUtil::Random(100) < 5;
    int value = row.Get_damageValue(strike, true, 0, false, false, critical);
    value = row.Get_powerUpValue(side, value);
    return side == 1 ? value * 130 / 100 : value;
  };
  for (int seed = 1; seed <= 20; seed++) {
    const int mine = chain(seed, 0, false);
    quilmar::game::GameUtil::random.SetSeed(seed);
    EXPECT_EQ(a->Get_damageChain(strike, false, false, false), mine);
    const int theirs = chain(seed, 1, false);
    quilmar::game::GameUtil::random.SetSeed(seed);
    EXPECT_EQ(t->Get_damageChain(strike, false, false, false), theirs);
    EXPECT_GT(theirs, mine);
  }
  // Team 1 strikes team 0.
  std::swap(a->pos_, t->pos_);
  auto info = MakeRef<ActionInfo>();
  info->Set_actionType(ActionInfo::ACTIONTYPE_ATTACK);
  info->Set_actionDataId(strike->id_, 0);
  info->Set_chara_target(a);
  info->paramI_[ActionInfo::PARAMI_NEXTACTION_TYPE] = ActionInfo::NEXTACTION_TYPE_DAMAGE;
  const int expected = chain(5, 1, true);
  const int hp = a->Get_matchHp();
  quilmar::game::GameUtil::random.SetSeed(5);
  t->Check_attackJudge(info);
  ASSERT_LT(expected, hp);
  EXPECT_EQ(hp - a->Get_matchHp(), expected);
  // Team 0's stored HP follows its match HP.
  EXPECT_EQ(row.Get_gameHp(0), a->Get_matchHp());
  TakeErrors();
}

TEST_F(AttackJudgeTest, ThePushPointsFromOnePlaceToTheOther) {
  const auto& push = a->Get_externalForce_moveDis({0, 0, 0}, {30, 5, 40}, 10);
  EXPECT_FLOAT_EQ(push.GetX(), 6);
  EXPECT_FLOAT_EQ(push.GetY(), 0);
  EXPECT_FLOAT_EQ(push.GetZ(), 8);
  const auto& none = a->Get_externalForce_moveDis({3, 0, 3}, {3, 9, 3}, 10);
  EXPECT_FLOAT_EQ(none.GetX(), 0);
  EXPECT_FLOAT_EQ(none.GetZ(), 0);
}

// ---- Ropes ----

class RopesTest : public AttackJudgeTest {
 protected:
  RopesTest() {
    ring = RingObj::Create_ringObj(false, {6, 6});
    battle->Init_info(ring);
    Camera::GetInstance();
  }
  void Place(const Ref<Character2>& w, float x, float z) {
    w->pos_.Set(x, 16, z);
    Camera::ConvertGlobalToScreen(w->pos_, w->screen_pos_);
  }
  Ref<RingObj> ring;
};

TEST_F(RopesTest, APositionOnARopeLineCountsAsInside) {
  const auto& c = ring->ropeCenterPos_;
  const float midZ = (c[0].GetZ() + c[2].GetZ()) / 2;
  const float midX = (c[1].GetX() + c[3].GetX()) / 2;
  EXPECT_EQ(a->Get_ropeInfo({midX, 16, midZ}), Character2::ROPEINFO_IN);
  EXPECT_EQ(a->Get_ropeInfo({c[3].GetX(), 16, midZ}), Character2::ROPEINFO_IN);
  EXPECT_EQ(a->Get_ropeInfo({c[1].GetX(), 16, c[0].GetZ()}), Character2::ROPEINFO_IN);
  EXPECT_EQ(a->Get_ropeInfo({c[3].GetX() - 0.5f, 16, midZ}), Character2::ROPEINFO_OUT);
  EXPECT_EQ(a->Get_ropeInfo({midX, 16, c[0].GetZ() + 0.5f}), Character2::ROPEINFO_OUT);
  // Without a ring everything is outside.
  const Ref<Character2> alone = MakeRef<Character2>();
  alone->Init_param(Character2::OBJTYPE_MATCHCHARA, 40, 0, 0);
  EXPECT_EQ(alone->Get_ropeInfo({midX, 16, midZ}), Character2::ROPEINFO_OUT);
  alone->Collision_rope();
  EXPECT_TRUE(alone->collisionRopeList_.IsEmpty());
}

// A wrestler on a rope's middle point touches that rope; one beside a corner post, beyond the
// extent of a side, touches none of that side even where the boxes overlap on screen.
TEST_F(RopesTest, RopePointsCountOnlyAlongTheirSide) {
  const auto& rope = ring->ropePos_;
  Place(a, rope[0][1].GetX(), rope[0][1].GetZ());
  a->Collision_rope();
  bool side0 = false;
  for (const Array<int>& point : a->collisionRopeList_) side0 = side0 || point[0] == 0;
  EXPECT_TRUE(side0);

  const float xMin = rope[3][0].GetX();
  Place(a, xMin - 8, rope[0][0].GetZ());
  FixedArray<int, 2> spos{};
  bool overlaps = false;
  for (int j = 0; j < RingObj::ROPEPOINT_MAX; j++) {
    Camera::ConvertGlobalToScreen(rope[0][j], spos);
    overlaps = overlaps || quilmar::game::GameUtil::ChRectHitRect(
                               a->screen_pos_[0] - 7, a->screen_pos_[1] + 30, 14, 30,
                               spos[0] - 23 / 2, spos[1] + 22, 23, 22, true);
  }
  ASSERT_TRUE(overlaps);
  a->Collision_rope();
  for (const Array<int>& point : a->collisionRopeList_) EXPECT_NE(point[0], 0);
  // Persons outside the match collect nothing.
  t->Set_objType(Character2::OBJTYPE_CHARA);
  Place(t, rope[0][1].GetX(), rope[0][1].GetZ());
  t->Collision_rope();
  EXPECT_TRUE(t->collisionRopeList_.IsEmpty());
  t->Set_objType(Character2::OBJTYPE_MATCHCHARA);
}

// Whether a step some steps back held an action type; offsets before the first step say no.
TEST_F(RopesTest, TheStepTestLooksBackWithinTheExchange) {
  EXPECT_FALSE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE, 0));
  const Ref<SynchroAction> synchro = Exchange({0, 0});
  synchro->actionInfoGroupList_[0]->actionInfoList_[0]->Set_actionType(
      ActionInfo::ACTIONTYPE_PREPARE_ROPE);
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 2;
  EXPECT_TRUE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE, 2));
  EXPECT_FALSE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE, 1));
  EXPECT_FALSE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE_TARGET, 2));
  EXPECT_FALSE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE, 3));
  EXPECT_FALSE(a->Check_ropeType(ActionInfo::ACTIONTYPE_PREPARE_ROPE, -1));
  battle->synchroActionList_.Clear();
}

}  // namespace
