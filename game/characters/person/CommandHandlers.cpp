// What each command of a person's queues does when it is run.
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/data/character/CharacterData.h"
#include "game/data/town/TenantData.h"
#include "game/match/ActionData.h"
#include "game/match/CommentaryData.h"
#include "game/match/MatchManager.h"
#include "game/shell/AppData.h"
#include "game/state/TownClock.h"
#include "game/state/UserData.h"
#include "game/town/GameUtil.h"
#include "game/town/Group.h"
#include "game/town/Map.h"
#include "game/town/Mapchip.h"
#include "game/town/Node.h"
#include "game/town/Tenant.h"

namespace quilmar::game {

namespace {

// Whole-queue runaway guard of the cheer jump.
constexpr int CHEERJUMP_QUEUE_MAX = 99;
// More queuing persons than this at one facility send the newcomer home.
constexpr int TENANTORDER_QUEUE_MAX = 4;
// From this many users on, ProcScript_tenantOrderCount makes arrivals wait; below it they pass at
// once.
constexpr int TENANTORDER_USER_MAX = 99;
// A full order queue at a facility that is not a table.
constexpr int ORDER_QUEUE_FULL = 5;

// Lets a command be queued without its optional last arguments: a slot past its end reads as the
// given default.
int Element(const Command& command, int index, int absent) {
  return index < command.Length() ? command[index] : absent;
}

}  // namespace

// Looks the facility up from the stored cell on each call instead of keeping a reference. The
// result is null when the cell has no map chip or the chip no facility, so callers have to test
// it.
Ref<Tenant> Character2::Get_slotTenant() const {
  const Array<int>& slot = useTenantInfo_[USEPLACE_TENANT];
  const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(slot[USETENANT_AX], slot[USETENANT_AY]);
  return mapchip ? mapchip->tenant_ : nullptr;
}

// Returns true when the command is done and false while it needs more runs; paths that call GoHome
// return false too. The command comes by reference because many cases keep their frame counter in
// its slot 1 from run to run. An unknown code counts as done, so it can't block the queue.
bool Character2::RunCommandOf(Command& command) {
  switch (command[0]) {
    case SCR_MOVE_GOALPOS: {
      On_gameFlag(GAMEFLAG_ANIME);
      // The goal takes the person's present height, so the move is planned on the ground plane
      // only.
      const Vector3D goal(static_cast<float>(command[1]), pos_.GetY(),
                          static_cast<float>(command[2]));
      const bool stop = command.Length() > 4 && command[4] == 1;
      return Proc_move(goal, command[3], stop);
    }
    case SCR_WAIT:
      if (command[2] == 1) On_gameFlag(GAMEFLAG_NOTDISP);
      // Counts down before the test: a wait of 3 takes three runs, while 0 and 1 both end in the
      // first.
      command[1]--;
      return command[1] < 1;
    case SCR_WAIT_SEBSTOP: return ProcScript_waitSebStop(command);
    case SCR_CHANGE_STATE: Change_state(command[1]); return false;
    // Writes state and counter directly, without going through Change_state, and is done at once,
    // where the case above reports false.
    case SCR_CHANGE_STATE2:
      paramI_[PARAMI_STATE] = command[1];
      paramI_[PARAMI_STATECNT] = 0;
      return true;
    case SCR_CHANGE_SEB:
      // The same argument is a move id for these two object types and a sprite set id for the
      // rest, so whoever queues the command must know which kind of object will run it.
      if (Get_objType() == OBJTYPE_CHARA || Get_objType() == OBJTYPE_MATCHCHARA) {
        Start_anime(command[1], 0);
      } else {
        Change_seb(command[1]);
        Set_animeIndex(0);
      }
      return true;
    case SCR_CHANGE_DIRECT:
      // With 1 the direction is only stored beside the flag; SCR_OFF_DIRECT_LOOKINGAWAY later
      // turns the person to it and clears the flag. Otherwise the turn happens now.
      if (command[2] == 1) {
        On_gameFlag(GAMEFLAG_DIRECT_LOOKINGAWAY);
        paramI_[PARAMI_DIRECT_LOOKINGAWAY] = command[1];
      } else {
        Change_direct(command[1]);
        paramI_[PARAMI_NOTCHANGEDIRECT_CNT] = 3;
      }
      return true;
    case SCR_FLAG: flag_ = command[1]; return true;
    case SCR_FLAG_ON: On_flag(command[1]); return true;
    case SCR_FLAG_OFF: Off_flag(command[1]); return true;
    case SCR_GAMEFLAG_ON: On_gameFlag(command[1]); return true;
    case SCR_GAMEFLAG_OFF: Off_gameFlag(command[1]); return true;
    case SCR_GAMEFLAG_ON2: On_gameFlag2(command[1]); return true;
    case SCR_GAMEFLAG_OFF2: Off_gameFlag2(command[1]); return true;
    case SCR_GAMEFLAG_ON3: On_gameFlag3(command[1]); return true;
    case SCR_GAMEFLAG_OFF3: Off_gameFlag3(command[1]); return true;
    case SCR_GOTENANT: return ProcScript_goTenant(command);
    case SCR_FOLLOW: return ProcScript_follow(command);
    case SCR_FOLLOW_WAIT: return ProcScript_followWait(command);
    case SCR_CAHRAFUKIDASHI: Regist_charaFukidashi(command[1], command[2], "", false); return true;
    case SCR_ZORVIK2_TENANTORDER: return ProcScript_tenantOrderCount(command);
    case SCR_SETPOSY:
      pos_.SetY(static_cast<float>(command[1]));
      nonGravityCnt_ = command[2];
      return true;
    case SCR_FINISHTENANTUSE: Proc_finishTenantUse(); return false;
    case SCR_RETURN_TOWN: {
      Set_deleteFlag();
      const Ptr<data::CharacterData> row = Get_characterData();
      // A tenth of the maximum, in whole numbers: 255 gives 2550 / 100 = 25. Multiplying first
      // matters, since 10 / 100 alone would be 0.
      row->Add_gameHp(0, row->Get_gameHpMax() * 10 / 100);
      return true;
    }
    case SCR_JUMPGLADVY:
      if (command[1] == 1) v_.SetY(JUMPGLAD_VY_SHORT);
      if (command[1] == 0) v_.SetY(JUMPGLAD_VY);
      return true;
    case SCR_WAITPLACE_TALKPREPARE_OK: {
      const Ref<Tenant> tenant = Get_slotTenant();
      if (tenant) tenant->Regist_waitPlace_talkPrepareOk(Get_objId());
      return true;
    }
    case SCR_WAITPLACE_TALKPREPARE_WAIT: return ProcScript_talkPrepareWait(command);
    case SCR_MODIFYPOS: Proc_modifyPos(false); return true;
    case SCR_GOHOME: GoHome(); return false;
    case SCR_TENANT_ORDER: return ProcScript_tenant_order(command);
    case SCR_TENANT_IN: return ProcScript_tenant_in(command);
    // Done when the queue is empty or its first command is a SCR_TENANT_USE; with another command
    // in front it stays.
    case SCR_TENANT_USE: return script_.IsEmpty() || script_.ElementAt(0)[0] == SCR_TENANT_USE;
    case SCR_CHEER_JUMP: return ProcScript_cheerJump(command);
    case SCR_MEMBER_FOLLOW: return ProcScript_memberFollow();
    case SCR_HAVEITEM: Set_haveItemDataId(command[1]); return true;
    case SCR_MOVEJUMP: return ProcScript_moveJump(command);
    case SCR_AIRWAIT:
      command[1]++;
      On_gameFlag(GAMEFLAG_SET_GRAVITY0);
      return command[1] >= command[2];
    case SCR_EFFECT:
      if (command[1] == EFF_ANIMALICON_FUKIDASHI) {
        AddEffect_animalIconFukidashi(command[2], command[3], command[4], Element(command, 5, -1));
      } else {
        Add_effectAnime(command[1], command[2], Element(command, 3, 0), Element(command, 4, 0),
                        Element(command, 5, 0));
      }
      return true;
    case SCR_EFFECT_SPOS:
      if (command[1] == 0) {
        apdat_->AddEffectMoneyUp(command[3], command[4], command[5], command[2]);
        apdat_->Add_money(command[5], command[6]);
        PlaySe_inDisp(4);
      }
      return true;
    case SCR_STOCK_EXP:
      // A counter queued below zero acts as a delay: from -2 the runs give -1, 0 and 1, and the
      // third one stocks the points and ends the command. SCR_START_ADDEXP counts the same way.
      command[1]++;
      if (command[1] > 0) Stock_exp(command[2]);
      return command[1] >= 1;
    case SCR_START_ADDEXP:
      command[1]++;
      if (command[1] > 0) {
        // The first value is queued in hundredths because commands hold whole numbers: 150 is
        // passed on as 1.5.
        Start_addExp(static_cast<float>(command[2]) / 100.0f, command[3], command[4]);
      }
      return command[1] >= 1;
    case SCR_OFF_DIRECT_LOOKINGAWAY:
      if (Check_gameFlag(GAMEFLAG_DIRECT_LOOKINGAWAY)) {
        Change_direct(paramI_[PARAMI_DIRECT_LOOKINGAWAY]);
        Off_gameFlag(GAMEFLAG_DIRECT_LOOKINGAWAY);
      }
      return true;
    case SCR_JUMP:
      // Counting before the height is worked out makes a jump of 10 run through 1 to 10, so the
      // last run lands on the end of the curve.
      command[1]++;
      pos_.SetY(
          GameUtil::GetParabolaValue(static_cast<float>(command[2]), command[3], command[1], true));
      return command[1] >= command[3];
    case SCR_NOROOM_WAIT: return ProcScript_noRoomWait(command);
    case SCR_GUEST_FREEWALK: return ProcScript_guestFreeWalk(command);
    case SCR_MATCH_VOLTAGE: return ProcScript_matchVoltage(command);
    default: return true;
  }
}

// Holds the animation at a frame for a count of frames.
bool Character2::ProcScript_waitSebStop(Command& command) {
  const int id = command[2];
  if (Get_objType() == OBJTYPE_CHARA || Get_objType() == OBJTYPE_MATCHCHARA) {
    Start_anime(id, 0);
    // The counter is set after the animation has been chosen, and again on each run, to one short
    // of the value looked up for the wanted frame. Without the repeat the animation could run on
    // during the hold.
    paramI_[PARAMI_ANIME_CNT] =
        apdat_->actionData_[id]->Get_animeCnt_fromAnimeIndex(command[3]) - 1;
  } else {
    Change_seb(id);
    paramI_[PARAMI_SEBCNT] = Get_seb()->animeFrame_[command[3]] - 1;
  }
  command[1]--;
  return command[1] < 1;
}

// Follows the person ahead until that one is gone or the count runs out.
bool Character2::ProcScript_follow(Command& command) {
  command[1]++;
  const bool nothing = Follow_frontGuest(command[3] == 1, command[4]);
  // A limit of -1 means no limit; with 30 the thirtieth run ends the following even if there is
  // still someone ahead.
  if (nothing || (command[2] != -1 && command[1] >= command[2])) {
    On_gameFlag(GAMEFLAG_ANIME);
    return true;
  }
  return false;
}

// Waits at the waiting place for the talk; after 400 frames with no second person booked the
// place is freed and the person goes home, as at once when the place is gone.
bool Character2::ProcScript_talkPrepareWait(Command& command) {
  command[1]++;
  const Ref<Tenant> tenant = Get_slotTenant();
  if (tenant) {
    // A booked second person keeps the wait going past 400 runs, with no upper limit here.
    if (command[1] < 400 || tenant->paramI_[Tenant::PARAMI_WAITPLACE_RESERVE_CHARAID2] != -1) {
      return false;
    }
    tenant->Init_waitPlace();
  }
  GoHome();
  return false;
}

// One frame of a cheering jump with a smile.
bool Character2::ProcScript_cheerJump(Command& command) {
  if (script_.Size() > CHEERJUMP_QUEUE_MAX) {
    GoHome();
    return false;
  }
  Change_seb(1);
  Set_sebF(1);
  // The first entry of CHEERJUMP_ANIME is the number of runs in the air and the last one the
  // total. Between the two the person stands on the ground, still smiling.
  if (command[1] < CHEERJUMP_ANIME[0]) {
    pos_.SetY(GameUtil::GetParabolaValue(2, CHEERJUMP_ANIME[0], command[1], true));
    On_gameFlag(GAMEFLAG_SET_GRAVITY0);
  } else {
    pos_.SetY(0);
  }
  On_gameFlag(GAMEFLAG_FACE_SMILE);
  command[1]++;
  if (command[1] >= CHEERJUMP_ANIME[CHEERJUMP_ANIME.Length() - 1]) {
    Change_seb(0);
    Off_gameFlag(GAMEFLAG_FACE_SMILE);
    return true;
  }
  return false;
}

// The party's other members stop and follow their leader.
bool Character2::ProcScript_memberFollow() {
  if (!group_) return true;
  const Ref<Character2> leader = Get_groupLeader();
  const Vector<Ref<Character2>> members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ref<Character2> member = members[i];
    // The leader keeps its own queue, since the others are about to follow it.
    if (!member || member == leader) continue;
    member->Change_seb(0);
    member->Off_gameFlag(GAMEFLAG_FACE_SMILE);
    // Emptied first, so that nothing queued earlier runs before the following.
    member->ClearScript();
    member->Add_commandFollow(false, FOLLOWPATTERN_GUEST_GROUP, -1);
  }
  return true;
}

// One frame of a jump along a parabola from one place to another.
bool Character2::ProcScript_moveJump(Command& command) {
  const int t = command[1];
  command[1]++;
  // Slots 2 to 4 hold the start, 5 to 7 the landing place, 8 the height of the arc and 9 the
  // number of runs. The arc is added to the line between the two heights, so start and landing may
  // lie at different levels.
  const int time = command[9];
  const auto along = [&](int from, int to) {
    return GameUtil::RateConvert(t, 0, time, from, to, true);
  };
  pos_.SetX(static_cast<float>(along(command[2], command[5])));
  pos_.SetZ(static_cast<float>(along(command[4], command[7])));
  pos_.SetY(static_cast<float>(along(command[3], command[6])) +
            GameUtil::GetParabolaValue(static_cast<float>(command[8]), time, t, true));
  On_gameFlag(GAMEFLAG_SET_GRAVITY0);
  // The place was worked out from the count before this run, so a jump of 10 uses 0 to 9 and never
  // reaches its end by itself. The tenth run therefore puts the person exactly on the landing
  // place.
  if (command[1] >= time) {
    pos_.Set(static_cast<float>(command[5]), static_cast<float>(command[6]),
             static_cast<float>(command[7]));
    return true;
  }
  return false;
}

// The side's voltage rises for a situation; a performance also gets its commentary.
bool Character2::ProcScript_matchVoltage(Command& command) {
  const Ptr<MatchManager> manager = MatchManager::GetInstance();
  manager->Regist_addVoltage_spSituation(Get_teamId(), command[1], "", 0, this);
  if (command[1] == 10) {
    const String name =
        Get_characterData()->Get_shortName(Get_characterData()->Get_maskTeamId(Get_teamId()));
    manager->Regist_commentary_fromCommentData(data::CommentaryData::data_performance, name, 40, 0);
  }
  return true;
}

// Set_goTenant looks for the destination; when it succeeds the person changes to STATE_GOTENANT
// and the command is done. When it fails, the cases further down are tried in order, and their
// order matters: own room, one more try after a position correction, the queued way home, and last
// GoHome.
bool Character2::ProcScript_goTenant(Command& command) {
  On_gameFlag(GAMEFLAG_ANIME);
  Off_gameFlag(GAMEFLAG_DIRECT_LOOKINGAWAY);
  if (group_) {
    const Vector<Ref<Character2>> members = group_->memberList_;
    for (int i = 0; i < members.Size(); i++) {
      if (members[i]) members[i]->Off_gameFlag(GAMEFLAG_FACE_SMILE);
    }
  }
  const int goType = command[1];
  if (Set_goTenant(goType)) {
    Change_state(STATE_GOTENANT);
    paramI_[PARAMI_GOTYPE] = goType;
    Off_gameFlag2(GAMEFLAG2_CHECK_GOTENANT);
    if (goType == GOTYPE_FREE && Check_gameFlag2(GAMEFLAG2_FIRST_CHARA)) {
      On_gameFlag2(GAMEFLAG2_FIRST_GUEST_GOANIMALSPACE);
    }
    return true;
  }
  // No destination or no route: the first case that applies.
  if (Is_inPractice()) {
    // The flag goes up with the first failure, so a later one skips this case and goes on to the
    // next.
    if (Get_characterData()->Get_myRoom() && !Check_gameFlag3(GAMEFLAG3_NOTRETURN_MYROOM)) {
      On_gameFlag3(GAMEFLAG3_NOTRETURN_MYROOM);
      GoHome();
      return false;
    }
    // Returning false leaves the command in place for another try from the corrected position. The
    // flag limits this to one retry, and a successful search clears it again.
    if (!Check_gameFlag2(GAMEFLAG2_CHECK_GOTENANT)) {
      On_gameFlag2(GAMEFLAG2_CHECK_GOTENANT);
      Proc_modifyPos(false);
      return false;
    }
  }
  Proc_modifyPos_clubHouseCorner();
  if (Check_flag(FLG_GOHOME_NOTRETURN) && !Is_inPractice() && Is_moveable4Direct()) {
    Proc_modifyPos(false);
    Add_commandGoHome();
    return true;
  }
  // Marks a person already going home, so that a later failure can take the case above, which
  // queues the way home and reports the command done.
  if (Check_flag(FLG_GOHOME)) {
    On_flag(FLG_GOHOME_NOTRETURN);
    Off_flag(FLG_MOVESTOP);
    Off_gameFlag(GAMEFLAG_ANIME);
  }
  GoHome();
  return false;
}

// Gathers a party: each member holds at this command until nobody has it still ahead, and then the
// leader releases the party. A person without a party passes at once.
bool Character2::ProcScript_followWait(Command& /*command*/) {
  if (!group_) return true;
  const Vector<Ref<Character2>> members = group_->memberList_;
  for (int i = 0; i < members.Size(); i++) {
    const Ref<Character2> member = members[i];
    if (!member) continue;
    const Vector<Command>& queue = member->script_;
    // Starts at 1 because a member with the command at the head of its queue has already arrived;
    // finding it further back means that member still has something to do first.
    for (int j = 1; j < queue.Size(); j++) {
      if (queue.ElementAt(j)[0] == SCR_FOLLOW_WAIT) return false;
    }
  }
  // Members other than the leader don't finish the command themselves; they stay until their queue
  // is replaced below or changed elsewhere.
  if (!Is_groupLeader()) return false;
  // What follows is read from the leader's own first command; if that is another command or there
  // is none, the members' queues are left alone.
  const Command head = GetFirstScript(0);
  const int afterMethod =
      head && head[0] == SCR_FOLLOW_WAIT ? head[1] : FOLLOWWAIT_AFTERMETHOD_NONE;
  if (afterMethod == FOLLOWWAIT_AFTERMETHOD_FOLLOW) {
    for (int i = 0; i < members.Size(); i++) {
      const Ref<Character2> member = members[i];
      if (!member || member.get() == this) continue;
      member->ClearScript();
      member->Add_commandFollow(false, FOLLOWPATTERN_GUEST_GROUP, -1);
    }
  }
  return true;
}

bool Character2::ProcScript_tenantOrderCount(Command& /*command*/) {
  const Ref<Tenant> tenant = Get_slotTenant();
  if (!tenant) {
    GoHome();
    return false;
  }
  if (tenant->tenantUserList_.Size() < TENANTORDER_USER_MAX) return true;
  int waiting = 0;
  const Vector<Ref<Character2>>& charas = apdat_->charaList_;
  // Everyone in charaList_ with this command first is counted, whatever facility they wait for,
  // and a listed person counts itself. With five waiting, the one whose turn it is goes home; with
  // four it stays and tries again.
  for (int i = 0; i < charas.Size(); i++) {
    if (charas[i]->Is_existScriptFirst(SCR_ZORVIK2_TENANTORDER)) waiting++;
  }
  if (waiting > TENANTORDER_QUEUE_MAX) GoHome();
  return false;
}

// Handles a person asking to use the facility it has reached. Cook tables and registers have
// procedures of their own; for the rest the person joins orderPlayerList_, and true is returned
// only once it has been let in. Slot 1 counts the runs spent in that queue.
bool Character2::ProcScript_tenant_order(Command& command) {
  const Ref<Tenant> tenant = Get_slotTenant();
  if (!tenant) {
    GoHome();
    return false;
  }
  const Ptr<data::TenantData> row = tenant->Get_tenantData();
  // Own rooms are open at any time, and a cook getting up is let through as well; anyone else goes
  // home outside the playable hours.
  if (!row->Is_data_myRoom() &&
      !game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_PLAYABLE) && !Is_cook_getUp()) {
    GoHome();
    return false;
  }
  UserData& udat = *udat_;
  if (row == data::TenantData::data_cookTable) {
    const int tasks = udat.paramI_[UserData::PARAMI_TASK_COOKNUM];
    // The person becomes a cook only while the running tasks are below both limits. With 1 task, 2
    // cook facilities and 3 listed tasks it takes the role and the count rises to 2; the next
    // person then finds 2 >= 2 and orders normally.
    if (tasks >= udat.paramI_[UserData::PARAMI_TENANTNUM_COOKTENANT] ||
        tasks >= udat.clerkTaskList_cook_.Size()) {
      return Proc_tenantOrder_cook(tenant);
    }
    tenant->Set_tenantOut(Self(), false, false);
    Change_role(ROLEID_COOK);
    Change_roleStep(0);
    // The old queue has to go before the new errand is added, or it would be wiped out with the
    // rest.
    ClearScript();
    Add_commandGoTenant(GOTYPE_FREE);
    udat.paramI_[UserData::PARAMI_TASK_COOKNUM]++;
    return false;
  }
  if (row->Is_data_regi()) return Proc_tenantOrder_regi(tenant);
  // A guest can't buy from a shelf while there is no register, so it goes home instead of queuing.
  if (row == data::TenantData::data_shelf && udat.paramI_[UserData::PARAMI_TENANTNUM_REGI] == 0 &&
      Is_objTypeGuest()) {
    GoHome();
    return false;
  }
  const bool emptyShelf =
      Is_objTypeGuest() && row == data::TenantData::data_shelf && tenant->Is_stock0();
  const bool room = tenant->orderPlayerList_.Size() < ORDER_QUEUE_FULL && !emptyShelf;
  if (row != data::TenantData::data_table && !room) {
    // Of 100 draws, 30 to 99 only leave this facility and 0 to 29 go home. Tables don't come here,
    // however long their queue is.
    const int draw = GameUtil::Random(100);
    if (draw > 29) {
      tenant->Set_tenantOut(Self(), true, false);
    } else {
      GoHome();
    }
    return false;
  }
  command[1]++;
  // Ids are unique only within a type, so the queue compares type and id.
  const Vector<Ref<Character2>>& orders = tenant->orderPlayerList_;
  int index = -1;
  for (int i = 0; i < orders.Size(); i++) {
    if (Is_equalObj(orders[i])) {
      index = i;
      break;
    }
  }
  // Joining only when not found keeps the person's place over many runs and prevents a second
  // entry.
  if (index == -1) {
    orders.Add(Self());
    index = orders.Size() - 1;
  }
  const Vector<Ref<Character2>>& users = tenant->tenantUserList_;
  // Someone who is already the first user must not wait for itself to leave, so it goes home.
  if (!users.IsEmpty() && Is_equalObj(users[0])) {
    GoHome();
    return false;
  }
  // Only the head of the queue gets in, and only when the last user has left. It is taken off the
  // queue before it becomes a user, so it is not listed as waiting while inside.
  if (index == 0 && users.IsEmpty()) {
    orders.RemoveElementAt(0);
    tenant->Set_tenantIn(Self());
    return true;
  }
  // At runs 20, 40 and so on the head of the queue looks again, except at practice rings. It
  // leaves if it is listed among the users, or if this is a table and another table stands without
  // users.
  if (index == 0 && !row->Is_data_practiceRing() && Mod(command[1], 20) == 0) {
    bool using_ = false;
    for (int i = 0; i < users.Size(); i++) using_ = using_ || Is_equalObj(users[i]);
    if (using_) tenant->Set_tenantOut(Self(), true, false);
    if (row == data::TenantData::data_table && udat.Is_existNoUserTable()) {
      tenant->Set_tenantOut(Self(), true, false);
      return false;
    }
  }
  Off_gameFlag(GAMEFLAG_ANIME);
  return false;
}

// What entering means depends on the use type: 1 and 2 need no walk and are done at once, 5 walks
// to the person's node, and other types stay in this command.
bool Character2::ProcScript_tenant_in(Command& /*command*/) {
  const Ref<Tenant> tenant = Get_slotTenant();
  if (!tenant) {
    GoHome();
    return false;
  }
  const int useType = tenant->Get_tenantData()->useType_;
  if (useType == 1 || useType == 2) return true;
  if (useType != 5) return false;
  On_gameFlag(GAMEFLAG_ANIME);
  const Vector<Ref<Node>>& nodes = tenant->nodeList_;
  int k = paramI_[PARAMI_TENANTUSE_NODEINDEX];
  // An index past the end falls back to the last node: 6 with four nodes gives 3. With no nodes it
  // becomes -1, which the next test catches.
  if (k > nodes.Size() - 1) k = nodes.Size() - 1;
  if (k < 0 || k >= nodes.Size()) {
    GoHome();
    return false;
  }
  const Ref<Node> node = nodes[k];
  goalPos_.Set(node->pos_);
  // The goal is tested before and after the step, so arriving and taking the place happen in the
  // same run.
  if (!Is_moveGoal(pos_, goalPos_, false)) {
    Move_practice(goalPos_, 400, false);
    if (!Is_moveGoal(pos_, goalPos_, false)) return false;
  }
  // Reaching the goal may leave a small distance, hence the exact placing. The turn comes before
  // the flag that bars changes of direction.
  pos_.Set(goalPos_);
  Change_direct(node->paramI_[Node::PARAMI_USE_DIRECT]);
  On_gameFlag(GAMEFLAG_NOTCHANGE_DIRECT);
  return true;
}

// Waits for room, turning at random now and then. The wait ends when its time is up or when a
// practice ring calls for people, and the person then looks for a facility again; outside the
// selectable hours it goes home.
bool Character2::ProcScript_noRoomWait(Command& command) {
  command[1]++;
  const int c = command[1];
  const int duration = command.Length() < 3 ? NOROOMWAIT_ANIME[0] : command[2];
  if (!game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
    GoHome();
    return false;
  }
  if (GameUtil::Random(1000) <= 19) {
    const int direct = GameUtil::Random(4);
    Change_direct(direct);
  }
  if (c < duration && !udat_->Check_gameFlag(UserData::GAMEFLAG_EXIST_PRACTICERING_RECRUIT)) {
    return false;
  }
  Add_commandGoTenant(GOTYPE_FREE);
  // Cleared by whoever ends the wait, so one call doesn't release the next waiting person as well.
  udat_->Off_gameFlag(UserData::GAMEFLAG_EXIST_PRACTICERING_RECRUIT);
  // Both use counts start again from zero for the new search.
  usePlaceNum_[USEPLACE_TENANT] = 0;
  usePlaceNum_[USEPLACE_RING] = 0;
  return true;
}

// Slot 1 counts the runs, slot 2 is the length and slot 3 the kind of walk. Each stretch ends by
// queuing either another walk or a search for a facility, so the guest is not left without a
// command.
bool Character2::ProcScript_guestFreeWalk(Command& command) {
  const int t = command[1];
  command[1]++;
  const int kind = command[3];
  using data::CharaSebSetData;
  // The picture is chosen in the first run only; choosing it on each run could restart the
  // animation.
  if (t == 0) {
    if (kind == GUESTFREEWALK_TYPE_NORMAL && CharaSebSetData::data_walk) {
      Change_seb(CharaSebSetData::data_walk->id_);
    }
    if (kind == GUESTFREEWALK_TYPE_CHEER && CharaSebSetData::data_cheer) {
      Change_seb(CharaSebSetData::data_cheer->id_);
      On_gameFlag(GAMEFLAG_FACE_SMILE);
    }
  }
  if (!game::TownClock::Is_timeJudge(game::TownClock::TIMEJUDGE_SELECTABLE_PLAY)) {
    GoHome();
    return false;
  }
  // Falls in the sixtieth run, so a cheering walk earns its research point once, and not at all if
  // it is shorter than 60.
  if (t == 59 && kind == GUESTFREEWALK_TYPE_CHEER) {
    apdat_->AddEffectVStop(13, screen_pos_[0], screen_pos_[1] + 20, 0, Array<int>{1});
    udat_->Add_researchPoint(1, 1);
  }
  const int chance = kind == GUESTFREEWALK_TYPE_CHEER ? 20 : 12;
  if (GameUtil::Random(1000) < chance) {
    const int r = GameUtil::Random(4);
    int best = 0;
    int bestDirect = -1;
    // Looks two cells ahead in each direction and takes the highest value above 0. On a tie the
    // earlier direction wins: 0, 3, 5, 5 gives index 2. If none is above 0, the random direction
    // drawn before is used.
    for (int d = 0; d < GameUtil::DIRECT.Length(); d++) {
      const Ptr<Mapchip> mapchip = apdat_->map_->Get_mapchip(
          address_[0] + GameUtil::DIRECT[d][0] * 2, address_[1] + GameUtil::DIRECT[d][1] * 2);
      if (!mapchip) continue;
      const int value = mapchip->paramI_[Mapchip::PARAMI_GUEST_FREEWALK_VALUE];
      if (value > best) {
        best = value;
        bestDirect = d;
      }
    }
    Change_direct(bestDirect == -1 ? r : bestDirect);
  }
  // The kind is added to the first balloon id, so the guest balloon ids must stay in the same
  // order as the kinds of walk.
  Regist_charaFukidashi(CF_ID_GUEST_NORMAL + kind, 0, "", false);
  // The count started at 0, so a length of 100 ends in the run where t is 99, after exactly 100
  // runs.
  if (t + 1 < command[2]) return false;
  // The smile must go before the next command is queued, as that may be a plain walk, which
  // doesn't clear it at its start.
  Off_gameFlag(GAMEFLAG_FACE_SMILE);
  if (GameUtil::Random(100) < 60) {
    Add_commandGuestFreeWalk(false);
  } else {
    Add_commandGoTenant(GOTYPE_FREE);
  }
  return true;
}

}  // namespace quilmar::game
