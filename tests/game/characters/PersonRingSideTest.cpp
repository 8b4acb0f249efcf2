/*
 * Checks single rules of Character2 in town and in a match: lookup by id, party prices, roles,
 * planned and synchronized actions, movement, posture, lock-ups and money. Generate_chara makes
 * the persons and enters them in lists of the shared hub, where lookups find them; a test then
 * sets fields or links a party or BattleThread, calls one rule and reads the result. The
 * destructor disposes of the persons in three of those lists, while tests that build other links
 * take them apart themselves. Tests with random results seed the shared GameUtil::random before
 * each sample, so their ranges repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/world/HumanActionRecord.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfo.h"
#include "game/match/ActionInfoGroup.h"
#include "game/match/BattleThread.h"
#include "game/match/SynchroAction.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Tenant.h"
#include "tests/game/data/RowsFixture.h"

namespace {

using pivra::morla::m3d4::util3d::Vector3D;
using quilmar::data::CharaSebSetData;
using quilmar::game::ActionInfo;
using quilmar::game::ActionInfoGroup;
using quilmar::game::BattleThread;
using quilmar::game::Character2;
using quilmar::game::Group;
using quilmar::game::HumanActionRecord;
using quilmar::game::SynchroAction;
using quilmar::game::Tenant;
using quilmar::game::UserData;

class PersonRingSideTest : public test::RowsTest {
 protected:
  PersonRingSideTest() {
    LoadPeople({PersonRow(0), PersonRow(1), PersonRow(2)});
    // Policy 5 makes row 1 a cook and policy 6 makes row 2 a server, which the role test relies
    // on.
    Person(1).Change_practicePolicy(5);
    Person(2).Change_practicePolicy(6);
    // The hub points at the fixture's own state, so a test changes the user's data by writing to
    // state directly.
    hub.udat_ = &state;
    Character2::Setting();
    // Guests take the town's walking sets.
    hub.charaSebSetData_ = decltype(hub.charaSebSetData_){MakeRef<CharaSebSetData>()};
    // The values are running ends, not lengths: frame 0 lasts for counts 0 to 2, frame 1 for 3 and
    // 4, frame 2 for 5 to 8.
    hub.charaSebSetData_[0]->animeFrame_ = {3, 5, 9};
    // These are static members that outlive a test, so each fixture has to point them at its own
    // set.
    CharaSebSetData::data_walk = CharaSebSetData::data_hand = CharaSebSetData::data_cheer =
        CharaSebSetData::data_sit = hub.charaSebSetData_[0];
  }
  // Persons are disposed of while the list still holds them, and only then is the list cleared.
  // Persons in other lists, such as hub.matchGuestList_, are left to the test that makes them.
  ~PersonRingSideTest() override {
    for (auto* list : {&hub.charaList_, &hub.guestList_, &hub.matchCharaList_}) {
      for (int i = 0; i < list->Size(); i++) (*list)[i]->Dispose();
      list->Clear();
    }
  }
  Ref<Character2> Make(int objType, int dataId = 0) {
    return Character2::Generate_chara(objType, dataId, 0);
  }
};

TEST_F(PersonRingSideTest, PersonsAreFoundByTypeAndIdAndIdsFollowTheHighest) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  const auto referee = Make(Character2::OBJTYPE_REFEREE);
  EXPECT_EQ(referee->Get_objId(), 1);  // one list for wrestlers and the referee
  // The type only selects the list and the id does the rest, so asking for a wrestler with id 1
  // yields the referee, and asking for a referee with id 0 yields the wrestler.
  EXPECT_EQ(Character2::Get_charaObj(Character2::OBJTYPE_MATCHCHARA, 1), referee);
  EXPECT_EQ(Character2::Get_charaObj(Character2::OBJTYPE_REFEREE, 0), wrestler);
  // An empty list and an unknown type both give null instead of failing.
  EXPECT_FALSE(Character2::Get_charaObj(Character2::OBJTYPE_VEHICLE, 0));
  EXPECT_FALSE(Character2::Get_charaObj(-1, 0));
  EXPECT_FALSE(Character2::Get_charaObj(Character2::OBJTYPE_GUEST, 0));

  // The next id is the highest plus one, here 10. Neither the list size, 3, nor the order of entry
  // matters, so ids stay unique when persons in the middle have left.
  for (const int id : {5, 2, 9}) Make(Character2::OBJTYPE_GUEST)->Set_objId(id);
  EXPECT_EQ(Character2::Get_guestObjId(Character2::OBJTYPE_GUEST), 10);
  hub.guestList_.Clear();
  EXPECT_EQ(Character2::Get_guestObjId(Character2::OBJTYPE_GUEST), 0);

  const auto vehicle = Make(Character2::OBJTYPE_VEHICLE);
  EXPECT_EQ(vehicle->Get_objId(), 0);
  // A vehicle must not appear among the wrestlers or guests, whose ids are counted separately.
  EXPECT_EQ(hub.charaList_.Size() + hub.guestList_.Size(), 0);
}

TEST_F(PersonRingSideTest, APartysPriceGrowsWithItsOwnWrestlersOnly) {
  const auto payer = Make(Character2::OBJTYPE_CHARA);
  EXPECT_EQ(payer->Proc_useTenantPriceBonus(55), 55);  // no party
  const Vector<Ref<Character2>> three{payer, Make(Character2::OBJTYPE_CHARA),
                                      Make(Character2::OBJTYPE_CHARA)};
  const auto party = Group::Generate_group(three);
  payer->Set_group(party);
  // The product 266.2 is cut to 266 and then rounded down, not to the nearest ten, which would be
  // 270.
  EXPECT_EQ(payer->Proc_useTenantPriceBonus(55), 260);  // (int)(4.84 * 55) = 266, to tens
  EXPECT_EQ(payer->Get_groupMemberNum(), 3);
  EXPECT_EQ(three[2]->Get_groupMemberIndex(), 2);

  const Vector<Ref<Character2>> mixed{payer, Make(Character2::OBJTYPE_GUEST),
                                      Make(Character2::OBJTYPE_GUEST)};
  payer->Set_group(Group::Generate_group(mixed));
  // The payer is the only wrestler in this party, and the two guests add nothing to the price.
  EXPECT_EQ(payer->Proc_useTenantPriceBonus(60), 60);
  // The persons and their party refer to each other, so the links are taken apart before the
  // fixture is torn down.
  for (const auto& p : {payer, three[1], three[2]}) p->Dispose();
  party->memberList_.Clear();
}

TEST_F(PersonRingSideTest, ASpriteSetFrameRepeatsOverItsLastEnd) {
  const struct {
    int count;
    int frame;
  } cases[] = {{0, 0}, {2, 0}, {3, 1}, {8, 2}, {9, 0}, {13, 1}};
  // Counts wrap on the last end, 9: a count of 9 starts again at frame 0, and 13 becomes 4, which
  // falls in frame 1. The cases 2 and 3 sit on either side of a frame change.
  for (const auto& c : cases) EXPECT_EQ(Character2::Get_sebAnimeIndex(0, c.count), c.frame);
  // Without frames there is no last end to wrap on, and the answer has to be frame 0 rather than a
  // division by zero.
  hub.charaSebSetData_[0]->animeFrame_ = Array<int>(0);
  EXPECT_EQ(Character2::Get_sebAnimeIndex(0, 7), 0);
}

TEST_F(PersonRingSideTest, RepeatedVisitsAreCountedOncePerRepeat) {
  const auto guest = Make(Character2::OBJTYPE_GUEST);
  const auto a = MakeRef<Tenant>();
  const auto b = MakeRef<Tenant>();
  // Tenants are told apart by this id; a keeps its initial one, so b needs another to count as a
  // different place.
  b->paramI_[Tenant::PARAMI_OBJID] = 1;
  for (const auto& t : {a, b, a, a}) guest->goTenantList_.Add(t);
  // Tenant a occurs three times, which makes two repeats, and b once, which makes none.
  EXPECT_EQ(guest->Get_useTenantCommonNum(), 2);
  // A tenant already visited is worth 0 to the guest, and one not yet visited, like c below, is
  // worth 100.
  EXPECT_EQ(guest->Get_selectTenantValue(b), 0);
  const auto c = MakeRef<Tenant>();
  c->paramI_[Tenant::PARAMI_OBJID] = 7;
  EXPECT_EQ(guest->Get_selectTenantValue(c), 100);
  // The points belong to the list of visits, so clearing the list must reset them too.
  guest->paramI_[Character2::PARAMI_GOTENANT_PONIT] = 40;
  guest->Init_goTenantList();
  EXPECT_TRUE(guest->goTenantList_.IsEmpty());
  EXPECT_EQ(guest->paramI_[Character2::PARAMI_GOTENANT_PONIT], 0);
}

TEST_F(PersonRingSideTest, CooksAndServersAreChosenByPolicyAndOthersByTheRoleLists) {
  const auto cook = Make(Character2::OBJTYPE_CHARA, 1);
  const auto server = Make(Character2::OBJTYPE_CHARA, 2);
  state.roleCharaDataList_ = decltype(state.roleCharaDataList_)(8);
  // Is_rolePro looks into the list of a role, so each of the eight gets a list even if it stays
  // empty.
  for (int r = 0; r < 8; r++) state.roleCharaDataList_[r] = Vector<Ptr<CharacterData>>();
  // Row 2 is listed as a cook although its policy makes it a server. For cooking the policy has to
  // win, while for training the list decides.
  state.roleCharaDataList_[UserData::ROLEID_COOK].Add(hub.characterData_[2]);
  state.roleCharaDataList_[UserData::ROLEID_TRAINING].Add(hub.characterData_[2]);
  EXPECT_TRUE(cook->Is_rolePro(UserData::ROLEID_COOK));
  EXPECT_FALSE(cook->Is_rolePro(UserData::ROLEID_GUESTSERVICE));
  EXPECT_TRUE(server->Is_rolePro(UserData::ROLEID_GUESTSERVICE));
  EXPECT_FALSE(server->Is_rolePro(UserData::ROLEID_COOK));  // the list does not count here
  EXPECT_TRUE(server->Is_rolePro(UserData::ROLEID_TRAINING));
  EXPECT_FALSE(cook->Is_rolePro(UserData::ROLEID_TRAINING));

  cook->paramI_[Character2::PARAMI_ROLE_ID] = UserData::ROLEID_NONE;
  // The eating step holds until the person has eaten, so the check leaves it unchanged here.
  cook->Change_roleStep(Character2::ROLESTEP_NONE_ACTION_EAT);
  cook->Check_roleNone();
  EXPECT_TRUE(cook->Is_roleStep(Character2::ROLESTEP_NONE_ACTION_EAT));  // has not eaten
  cook->Change_roleStep(Character2::ROLESTEP_NONE_ACTION_GETCOOK);
  cook->Check_roleNone();
  EXPECT_TRUE(cook->Is_roleStep(Character2::ROLESTEP_NONE_FREE));  // no cook table in town
  // The check reads the number of cook tables from state; with one table the same step leads to
  // the table instead of back to free.
  state.paramI_[UserData::PARAMI_TENANTNUM_COOKTABLE] = 1;
  cook->Change_roleStep(Character2::ROLESTEP_NONE_ACTION_GETCOOK);
  cook->Check_roleNone();
  EXPECT_TRUE(cook->Is_roleStep(Character2::ROLESTEP_NONE_MOVE_TABLE));
}

TEST_F(PersonRingSideTest, PlansGoToTheFrontOnlyWhenAskedAndTheNextPlanIsTheSecond) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  // An action id of -1 is refused: no plan is made and null comes back.
  EXPECT_FALSE(
      wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, -1, 0, nullptr, 0, 0, false));
  wrestler->On_gameFlag2(Character2::GAMEFLAG2_STEPOK_PLANNING);
  const auto first = wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, 1, 0, nullptr, 0,
                                                      0, true);  // an empty list appends
  // With a plan in the list the answer is false, although GAMEFLAG2_STEPOK_PLANNING was set just
  // before it was added.
  EXPECT_FALSE(wrestler->Is_planningStepOk());
  EXPECT_EQ(first->Get_chara_my(), wrestler);
  EXPECT_FALSE(wrestler->Get_nextActionInfo());  // one plan: none, synchronized action or not

  const auto walk = wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WALK_TARGETAROUND, 0, 0,
                                                     nullptr, 110, 0, false);
  const auto front = wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_ANIME, 2, 0, nullptr,
                                                      100, ActionInfo::GAMEFLAG_FINISH_STOP, true);
  // The order is now front, first, walk. The plan at index 0 counts as the current one, so the
  // next is first at index 1.
  EXPECT_EQ(wrestler->planningActionInfoList_[0], front);
  EXPECT_EQ(wrestler->Get_nextActionInfo(), first);
  wrestler->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WALK_TARGETAROUND, 0, 0, nullptr, 110, 0,
                                   false);
  // The list is front, first, walk, walk before this call. Both walks go and the other plans keep
  // their order.
  wrestler->Remove_planning_onlyFreeWalk();
  ASSERT_EQ(wrestler->planningActionInfoList_.Size(), 2);
  EXPECT_EQ(wrestler->planningActionInfoList_[1], first);
  EXPECT_EQ(walk->Get_chara_my(), wrestler);

  // An id of -1 is refused for damage too, so only the second call leaves an entry and the size
  // below is 1.
  wrestler->Add_damageActionInfo(-1, 100, 0, 10, nullptr, 0, 0);
  auto v = MakeRef<Vector3D>(1, 0, 0);
  wrestler->Add_damageActionInfo(3, 100, ActionInfo::GAMEFLAG_CONTINUE_DOWN, 10, v, 5, 2);
  ASSERT_EQ(wrestler->damageActionInfoList_.Size(), 1);
  const auto damage = wrestler->damageActionInfoList_[0];
  EXPECT_EQ(damage->Get_actionType(), ActionInfo::ACTIONTYPE_DAMAGE);
  EXPECT_EQ(damage->Get_v(), v);
  EXPECT_TRUE(damage->Check_gameFlag(ActionInfo::GAMEFLAG_CONTINUE_DOWN));
  EXPECT_EQ(damage->paramI_[ActionInfo::PARAMI_EXTERNALFORCE], 5);
}

TEST_F(PersonRingSideTest, AnExchangeIsFoundByObjectIdAndItsNextStepGivesTheOwnRecord) {
  const auto a = Make(Character2::OBJTYPE_MATCHCHARA);
  const auto b = Make(Character2::OBJTYPE_MATCHCHARA);
  auto battle = MakeRef<BattleThread>();
  auto synchro = MakeRef<SynchroAction>();
  synchro->charaList_team1_.Add(a);
  synchro->charaList_team2_.Add(b);
  battle->synchroActionList_.Add(synchro);
  EXPECT_FALSE(a->Get_synchroAction());  // no battle flow
  // The exchange is looked up through the person's own battleThread_, so both need the link; being
  // in the team lists of the SynchroAction is not enough.
  a->battleThread_ = battle;
  b->battleThread_ = battle;
  EXPECT_EQ(b->Get_synchroAction(), synchro);
  // Builds two steps with one record for each person, a at index 0 and b at index 1. The lookups
  // below depend on this order.
  for (int step = 0; step < 2; step++) {
    auto group = MakeRef<ActionInfoGroup>();
    for (const auto& who : {a, b}) {
      auto record = MakeRef<ActionInfo>();
      record->Set_chara_my(who);
      record->Set_actionDataId(step, who == a ? 0 : 1);
      group->Add_actionInfo(record);
    }
    synchro->actionInfoGroupList_.Add(group);
  }
  // The exchange is at step 0, so the next record comes from group 1, and b must get its own one
  // there, not that of a.
  EXPECT_EQ(b->Get_nextActionInfo(), synchro->actionInfoGroupList_[1]->actionInfoList_[1]);
  synchro->paramI_[SynchroAction::PARAMI_ACTIONSTEP] = 1;
  EXPECT_FALSE(b->Get_nextActionInfo());  // the last step
  // The person with index 0 is a, whichever of the two asks. For b the record in progress is set
  // first, while a is asked without one.
  b->now_actionInfo_ = synchro->actionInfoGroupList_[1]->actionInfoList_[1];
  EXPECT_EQ(b->Get_synchroActionCharaIndex0(), a);
  EXPECT_EQ(a->Get_synchroActionCharaIndex0(), a);
  for (const auto& p : {a, b}) p->Dispose();
}

TEST_F(PersonRingSideTest, FacingsFollowTheDirectionRule) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  // Starts from a facing that none of the calls below asks for, so that a facing left alone can be
  // told from one that was set.
  wrestler->Change_direct(2);
  wrestler->Set_direct_type(-1, nullptr, false);
  EXPECT_EQ(wrestler->Get_direct(), 2);
  // The last argument marks a call repeated every frame; the same kind of fixed facing takes
  // effect below, where it is false.
  wrestler->Set_direct_type(1, nullptr, true);  // a fixed facing is not turned every frame
  EXPECT_EQ(wrestler->Get_direct(), 2);
  wrestler->Set_direct_type(3, nullptr, false);
  EXPECT_EQ(wrestler->Get_direct(), 3);
  wrestler->Set_direct_type(100, nullptr, false);  // a type that needs a point, and none
  EXPECT_EQ(wrestler->Get_direct(), 3);
  TakeErrors();  // the down test asks the move table through parts not built here
}

TEST_F(PersonRingSideTest, BumpsIntoTheSamePersonCountUpAndABumpElsewhereStartsAgain) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  wrestler->Reset_collisionTarget();
  // Six bumps in a row are enough for person 4 to be refused as a collision partner, and person 5
  // is not affected.
  for (int i = 0; i < 6; i++) wrestler->Set_collisionTarget(4);
  EXPECT_TRUE(wrestler->Check_collisionTarget_collisionNg(4));
  EXPECT_FALSE(wrestler->Check_collisionTarget_collisionNg(5));
  wrestler->Set_collisionTarget(5);
  // The first bump into another person stores the new target with a count of 0, so the count holds
  // repeats and not bumps.
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_COLLISION_TARGET_NUM], 0);
}

TEST_F(PersonRingSideTest, PostureTypesAndDamageStayInRange) {
  // The pairs lie on both sides of the limits 30, 70 and 100; damage above 100 stays at type 3.
  const struct {
    int damage;
    int type;
  } cases[] = {{0, 0}, {29, 0}, {30, 1}, {69, 1}, {70, 2}, {99, 2}, {100, 3}, {150, 3}};
  for (const auto& c : cases) EXPECT_EQ(Character2::Get_nowPostureType(c.damage), c.type);
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  wrestler->Set_postureDamage(80);
  // 80 + 50 would be 130 and is held at 100, which also switches the posture state to damage.
  // Below, 5 - 20 is held at 0.
  wrestler->Add_postureDamage(50);
  EXPECT_EQ(wrestler->Get_postureDamage(), 100);
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_POSTURE_STATE], Character2::POSTURESTATE_DAMAGE);
  wrestler->Set_postureDamage(5);
  wrestler->Add_postureDamage(-20);
  EXPECT_EQ(wrestler->Get_postureDamage(), 0);
}

TEST_F(PersonRingSideTest, GravityPullsToTheGroundAndALandingEndsTheFlight) {
  const auto guest = Make(Character2::OBJTYPE_GUEST);
  guest->pos_.Set(0, 3, 0);
  guest->v_.Set(10, 0, 0);
  guest->On_gameFlag2(Character2::GAMEFLAG2_USE_COMMONMOVE | Character2::GAMEFLAG2_IS_AIR);
  // The sideways move uses the full speed of 10 before it drops to 7. The fall gains 1 before the
  // move, so the height goes from 3 to 2 in the first call.
  guest->Update_commonMove();
  EXPECT_FLOAT_EQ(guest->pos_.GetX(), 10);
  EXPECT_FLOAT_EQ(guest->pos_.GetY(), 2);
  EXPECT_FLOAT_EQ(guest->v_.GetX(), 7);
  EXPECT_TRUE(guest->Check_gameFlag2(Character2::GAMEFLAG2_IS_AIR));
  guest->Update_commonMove();  // 2 - 2: on the ground, which is 0 for a guest
  // The height reached 0 in the call before. One more call shows that the guest rests there with
  // no fall speed left instead of sinking to -3.
  guest->Update_commonMove();
  EXPECT_FLOAT_EQ(guest->pos_.GetY(), 0);
  EXPECT_FLOAT_EQ(guest->v_.GetY(), 0);
  EXPECT_FALSE(guest->Check_gameFlag2(Character2::GAMEFLAG2_IS_AIR));

  const auto spectator = Make(Character2::OBJTYPE_MATCHGUEST);
  // The spectator gets the common move but not GAMEFLAG2_IS_AIR, and its height of 5 must not
  // change.
  spectator->On_gameFlag2(Character2::GAMEFLAG2_USE_COMMONMOVE);
  spectator->pos_.Set(0, 5, 0);
  spectator->Update_commonMove();
  EXPECT_FLOAT_EQ(spectator->pos_.GetY(), 5);
  // The destructor does not cover this list, so the spectator is taken out here.
  hub.matchGuestList_.Clear();
}

TEST_F(PersonRingSideTest, TheAfterGlowOfAMoveLastsItsTime) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  hub.actionData_[0]->actionAfterglow_ = 3;
  wrestler->Set_afterGlowInfo(hub.actionData_[0], 0, 50);
  TakeErrors();  // the down test asks the move table through parts not built here
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_AFTERGLOW_TYPE], Character2::AFTERGLOWTYPE_ACTION);
  // The counter goes 1, 2, 3 against a time of 3, so the third call is the first to answer true,
  // and later calls keep doing so.
  EXPECT_FALSE(wrestler->Update_afterGlow());
  EXPECT_FALSE(wrestler->Update_afterGlow());
  EXPECT_TRUE(wrestler->Update_afterGlow());
  EXPECT_TRUE(wrestler->Check_gameFlag2(Character2::GAMEFLAG2_AFTERGLOW_OK));
  EXPECT_TRUE(wrestler->Update_afterGlow());
  EXPECT_EQ(wrestler->paramI_[Character2::PARAMI_AFTERGLOW_CNT], 3);  // over: no more counting
}

TEST_F(PersonRingSideTest, TheOnlyWrestlerOfASideInsideTheRopesTakesItsRingSlot) {
  const auto inside = Make(Character2::OBJTYPE_MATCHCHARA);
  const auto partner = Make(Character2::OBJTYPE_MATCHCHARA);
  auto battle = MakeRef<BattleThread>();
  battle->charaList_team2_.Add(inside);
  battle->charaList_team2_.Add(partner);
  for (const auto& p : {inside, partner}) {
    p->battleThread_ = battle;
    // Team id 1 goes with charaList_team2_, so the id and the list have to agree.
    p->Set_teamId(1);
    p->Set_reserve_ringCharaId(4);
  }
  inside->Change_ropeInfo(Character2::ROPEINFO_IN);
  // Raises the counter first, so that the 0 checked at the end is a reset and not merely the
  // initial value.
  inside->Add_synchroActionNum();
  // The partner is not inside the ropes, so its check changes nothing and it stays in slot 4.
  partner->Check_mainChara_reserveRingCharaId();
  EXPECT_EQ(partner->Get_reserve_ringCharaId(), 4);
  // A slot change still waiting in a partner's plans holds every change back.
  const auto plan =
      partner->Add_planningActionInfo(ActionInfo::ACTIONTYPE_WAIT, 0, 0, nullptr, 0, 0, false);
  plan->paramI_[ActionInfo::PARAMI_SET_RESERVE_RINGCHARAID] = 5;
  inside->Check_mainChara_reserveRingCharaId();
  EXPECT_EQ(inside->Get_reserve_ringCharaId(), 4);
  // The getter reports the slot waiting in the plans, 5, ahead of the stored 4.
  EXPECT_EQ(partner->Get_reserve_ringCharaId(), 5);
  partner->Clear_planningActionInfoList();
  // With the partner's plans gone nothing holds the change back, and the wrestler inside moves
  // from slot 4 to slot 3.
  inside->Check_mainChara_reserveRingCharaId();
  EXPECT_EQ(inside->Get_reserve_ringCharaId(), 3);
  EXPECT_EQ(inside->Get_synchroActionNum(), 0);

  // Only a ring wrestler inside the ropes may act.
  EXPECT_TRUE(inside->Is_actionAbleChara(false));
  EXPECT_FALSE(partner->Is_actionAbleChara(false));
  TakeErrors();  // the down test asks the move table through parts not built here
  for (const auto& p : {inside, partner}) p->Dispose();
}

TEST_F(PersonRingSideTest, ALockUpStartsLowAgainstAFitOpponentAndEvenAgainstADownedOne) {
  const auto attacker = Make(Character2::OBJTYPE_MATCHCHARA);
  const auto opponent = Make(Character2::OBJTYPE_MATCHCHARA);
  // Without a battleThread_ there is no opponent to measure against, so the call must leave the
  // state at none.
  attacker->Start_assembleState(3, 0);
  EXPECT_TRUE(attacker->Is_assembleState(Character2::ASSEMBLESTATE_NONE));  // no opponent yet
  auto battle = MakeRef<BattleThread>();
  // The lock-up takes its opponent from update_target_, so this entry has to be set before the
  // next start.
  battle->update_target_[0] = opponent;
  attacker->battleThread_ = battle;
  for (const int posture : {0, 100}) {
    opponent->Set_postureDamage(posture);
    // The two start at the opposite ends of the 0 to 1000 range, so the first sample replaces
    // both.
    int low = 1000;
    int high = 0;
    for (int seed = 1; seed <= 200; seed++) {
      quilmar::game::GameUtil::random.SetSeed(seed);
      attacker->Start_assembleState(5, 7);
      low = std::min(low, attacker->Get_assembleStateValue());
      high = std::max(high, attacker->Get_assembleStateValue());
    }
    // A fit opponent must give starts within 50 to 400 and a downed one within 300 to 700. The
    // spread of more than 200 rules out a fixed value that happens to lie inside.
    EXPECT_GE(low, posture == 0 ? 50 : 300) << posture;
    EXPECT_LE(high, posture == 0 ? 400 : 700) << posture;
    EXPECT_GT(high - low, 200) << posture;
  }
  EXPECT_TRUE(attacker->Is_assembleState(Character2::ASSEMBLESTATE_INIT));
  EXPECT_EQ(attacker->paramI_[Character2::PARAMI_ASSEMBLE_PARAMID], 5);
  EXPECT_EQ(attacker->paramI_[Character2::PARAMI_ASSEMBLE_NEXT_ACTIONDATAID], 7);
  for (const auto& p : {attacker, opponent}) p->Dispose();
}

// The lock-up value stays within 0 to 1000 while it wavers before a new goal, too: a wrestler a
// point short of winning may win there, but never passes the end.
TEST_F(PersonRingSideTest, ALockUpValueWaversWithinItsRange) {
  const auto wrestler = Make(Character2::OBJTYPE_MATCHCHARA);
  for (const int start : {999, 1}) {
    int low = 1000;
    int high = 0;
    for (int seed = 1; seed <= 40; seed++) {
      quilmar::game::GameUtil::random.SetSeed(seed);
      // The update below moves the state on to MOVE, so each seed has to go back to WAIT and to
      // the same start value.
      wrestler->Change_assembleState(Character2::ASSEMBLESTATE_WAIT);
      wrestler->Set_assembleStateValue(start);
      wrestler->Update_assembleState();
      low = std::min(low, wrestler->Get_assembleStateValue());
      high = std::max(high, wrestler->Get_assembleStateValue());
    }
    EXPECT_TRUE(wrestler->Is_assembleState(Character2::ASSEMBLESTATE_MOVE));
    // The value wavers by up to 2 either way. From 999 it reaches 997 below but is held at 1000
    // instead of 1001; from 1 it reaches 3 above but is held at 0 instead of -1.
    EXPECT_EQ(start == 999 ? high : low, start == 999 ? 1000 : 0) << start;
    EXPECT_EQ(start == 999 ? low : high, start == 999 ? 997 : 3) << start;
  }
  wrestler->Dispose();
}

TEST_F(PersonRingSideTest, APurseNeverGoesBelowZeroAndTheRecordsKeepOnlyTheNewest) {
  const auto guest = Make(Character2::OBJTYPE_GUEST);
  guest->Set_haveMoney(30);
  // Taking 50 from 30 leaves 0 and not -20, and the call does not refuse the payment.
  guest->Sub_haveMoney(50);
  EXPECT_EQ(guest->Get_haveMoney(), 0);
  EXPECT_FALSE(guest->IsPay_money(1));
  for (int i = 0; i < 12; i++) {
    guest->Add_humanActionRecord(MakeRef<HumanActionRecord>());
    guest->Add_actionLog(String("line ") + i);
  }
  guest->Add_humanActionRecord(nullptr);
  EXPECT_EQ(guest->humanActionRecordList_.Size(), 9);
  EXPECT_EQ(guest->actionLog_.Size(), 10);
  EXPECT_EQ(guest->actionLog_[0], String("line 2"));

  const auto follower = Make(Character2::OBJTYPE_GUEST);
  EXPECT_FALSE(follower->Get_groupFrontGuest());
  // Generate_group alone links both persons to the party, as no Set_group follows. The first in
  // the list is the front, so the follower finds the guest, and the guest has nobody ahead and
  // gets null.
  const auto party = Group::Generate_group(Vector<Ref<Character2>>{guest, follower});
  EXPECT_EQ(follower->Get_groupFrontGuest(), guest);
  EXPECT_FALSE(guest->Get_groupFrontGuest());
  party->memberList_.Clear();
}

}  // namespace
