/*
 * Manages parties of characters that move together: forming, merging, splitting, sending them off,
 * saving them and dropping those no longer needed. A party holds its members in order, the first
 * being the leader, while each member points back through group_, and both sides must be kept in
 * agreement. Live parties are registered in the shared groupList_. Loading takes two passes:
 * Deserialize reads type and id pairs, and Deserialize_final turns them into members once the
 * characters can be looked up.
 */
#include "game/town/Group.h"

#include <algorithm>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/data/character/CharaSebData.h"
#include "game/match/ActionData.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::util::Log;
using pivra::morla::util::StreamUtil;

namespace {

Ptr<main::AppData> Hub() { return main::AppData::GetInstance(); }

}  // namespace

Group::Group() { Init(); }

void Group::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  memberList_ = Vector<Ref<Character2>>();
  tableEatPriPos_ = Vector3D();
  gatePos_ = Vector3D();
}

void Group::Setting() {
  apdat_ = Hub();
  udat_ = UserData::GetInstance();
}

// One past the highest id in use, 0 without parties: what scanning again from the first party after
// each higher id finds, in one pass.
int Group::Get_groupObjId() {
  const auto& groups = Hub()->groupList_;
  int id = 0;
  for (int i = 0; i < groups.Size(); i++) id = std::max(id, groups[i]->Get_objId() + 1);
  return id;
}

Ref<Group> Group::Get_group_fromObjId(int id) {
  const auto& groups = Hub()->groupList_;
  for (int i = 0; i < groups.Size(); i++) {
    if (groups[i]->Get_objId() == id) return groups[i];
  }
  return nullptr;
}

// Leadership is just position 0, so removing the first member promotes the next one.
Ref<Character2> Group::Get_groupLeader() const {
  return memberList_.Size() == 0 ? nullptr : memberList_[0];
}

bool Group::Is_groupLeader(const Character2& chara) const {
  const Ref<Character2> leader = Get_groupLeader();
  return leader && leader->Is_equalObj(&chara);
}

// Adding a member twice does not duplicate it, but renews its link to this party. A former party's
// list is not touched, so the caller must take the character out of it first.
void Group::Add_member(const Ref<Character2>& chara) {
  const Ref<Group> self = RefTo(this);
  for (int i = 0; i < memberList_.Size(); i++) {
    const Ref<Character2> member = memberList_[i];
    if (member && member->Is_equalObj(chara.get())) {
      member->group_ = self;
      return;
    }
  }
  memberList_.AddElement(chara);
  chara->group_ = self;
}

// Matches by address, not by Is_equalObj, and leaves the character's group_ as it was. A party
// emptied here stays registered until Proc_checkDeleteGroup drops it.
void Group::Remove_member(const Character2& chara) {
  Log::Info("■Group Remove_member() ch1");
  for (int i = 0; i < memberList_.Size(); i++) {
    if (memberList_[i].get() == &chara) {
      memberList_.RemoveElementAt(i);
      return;
    }
  }
}

Ref<Character2> Group::Get_frontMember(const Character2& chara) const {
  // Starts at 1 because the leader has nobody in front. The leader and strangers both give null.
  for (int i = 1; i < memberList_.Size(); i++) {
    if (memberList_[i] && memberList_[i]->Is_equalObj(&chara)) return memberList_[i - 1];
  }
  return nullptr;
}

Ref<Group> Group::Generate_group(const Ref<Character2>& chara) {
  return Generate_group(Vector<Ref<Character2>>{chara});
}

// Registers the new party even for an empty list. The given characters should already be out of
// any earlier party.
Ref<Group> Group::Generate_group(const Vector<Ref<Character2>>& charaList) {
  const Ref<Group> group = MakeRef<Group>();
  group->Init();
  group->Init_param();
  for (int i = 0; i < charaList.Size(); i++) group->Add_member(charaList[i]);
  Hub()->groupList_.AddElement(group);
  return group;
}

// Cuts the members' links and unregisters the party, but leaves its own member list filled.
void Group::Remove_group(const Ref<Group>& group) {
  if (!group) return;
  for (int i = 0; i < group->memberList_.Size(); i++) {
    if (group->memberList_[i]) group->memberList_[i]->group_ = nullptr;
  }
  Hub()->groupList_.RemoveElement(group);
}

// Moves the members of group2 behind those of group1 and dissolves group2. Without group2 nothing
// changes. The early return keeps a party from being dissolved into itself.
void Group::Merge_group(const Ref<Group>& group1, const Ref<Group>& group2) {
  if (group1 && group2 && group1 == group2) return;
  work_charaList.RemoveAllElements();
  if (group2) {
    for (int i = 0; i < group2->memberList_.Size(); i++) {
      work_charaList.AddElement(group2->memberList_[i]);
    }
    // Must come before the adding below, because it clears group_ and would wipe the new links to
    // group1.
    Remove_group(group2);
  }
  for (int i = 0; i < work_charaList.Size(); i++) group1->Add_member(work_charaList[i]);
}

// The new party overwrites the link that Remove_member left behind.
void Group::Leave_group(const Ref<Character2>& chara) {
  Remove_member(*chara);
  Generate_group(chara);
}

// Gives each human member a party of its own and dissolves the old one. Other members are left
// without a party, so three humans and a guest yield three parties. The returned list is shared
// and refilled by the next call, so it must be used before then.
const Vector<Ref<Group>>& Group::TakeApart_group_human(const Ref<Group>& group) {
  takeApartHumanList.RemoveAllElements();
  takeApartMonsterList.RemoveAllElements();
  takeApartGroupList.RemoveAllElements();
  if (!group) return takeApartGroupList;
  for (int i = 0; i < group->memberList_.Size(); i++) {
    const Ref<Character2> member = group->memberList_[i];
    if (member && member->Is_objTypeChara()) {
      takeApartHumanList.AddElement(Vector<Ref<Character2>>{member});
    }
  }
  // The humans are collected beforehand and regrouped afterwards, so this clearing of links cannot
  // undo the new ones.
  Remove_group(group);
  for (int i = 0; i < takeApartHumanList.Size(); i++) {
    takeApartGroupList.AddElement(Generate_group(takeApartHumanList[i]));
  }
  return takeApartGroupList;
}

int Group::Get_humanNum() const {
  int n = 0;
  for (int i = 0; i < memberList_.Size(); i++) {
    if (memberList_[i] && memberList_[i]->Is_objTypeChara()) n++;
  }
  return n;
}

// Restarts the state counter, which Update then advances, so it tells the updates since the last
// change. The step keeps its own counter and is not reset here.
void Group::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
}

void Group::Change_step(int step) {
  paramI_[PARAMI_STEP] = step;
  paramI_[PARAMI_STEPCNT] = 0;
}

void Group::Update() {
  paramI_[PARAMI_STATECNT]++;
  paramI_[PARAMI_STEPCNT]++;
}

// Puts the whole party into the tenant state and gives out the orders: the leader gets the
// destination, the rest get a follow command. The list must hold no null members here.
void Group::Decide_nextAction(int wait, bool /*isAppear*/, bool isPassenger) {
  paramI_[PARAMI_USE_CLUBHOUSENUM]++;
  Change_state(STATE_TENANT);
  Change_step(0);
  for (int i = 0; i < memberList_.Size(); i++) {
    const Ref<Character2> member = memberList_[i];
    member->Change_state(Character2::STATE_GOTENANT);
    if (member->Get_objType() == Character2::OBJTYPE_CHARA) {
      member->Start_anime(data::ActionData::data_practice_walk->id_, 0);
    } else if (member->Get_objType() == Character2::OBJTYPE_GUEST) {
      member->Change_seb(data::CharaSebSetData::data_walk->id_);
    }
    // Comes before the commands are queued, or it would clear those as well.
    member->ClearScript();
    if (i == 0) {
      // Only the leader waits, and the wait is queued ahead of the walk.
      if (wait > 0) member->Add_commandWait(wait, 1);
      member->Add_commandGoTenant(isPassenger ? Character2::GOTYPE_PASSENGER
                                              : Character2::GOTYPE_GO_ENTRANCE);
    } else {
      member->Add_commandFollow(false, Character2::FOLLOWPATTERN_GUEST_GROUP, -1);
    }
  }
}

void Group::Set_gateInfo(int index, const Vector3D& pos) {
  paramI_[PARAMI_GATEINDEX] = index;
  // The flag marks the data as set, since an index of 0 could not show it.
  paramI_[PARAMI_SET_GATEINFO] = 1;
  gatePos_.Set(pos);
}

void Group::Set_goBusStopInfo(int x, int y) {
  paramI_[PARAMI_SET_GOBUSSTOP_INFO] = 1;
  paramI_[PARAMI_GOBUSSTOP_AX] = x;
  paramI_[PARAMI_GOBUSSTOP_AY] = y;
}

// Drops the party unless some member still links to it and, outside loading, some member is still
// in the list for its type. Ids are compared, not addresses.
void Group::Proc_checkDeleteGroup(bool isLoading) {
  const auto hub = Hub();
  bool belongs = false;
  for (int i = 0; i < memberList_.Size() && !belongs; i++) {
    const Ref<Character2> member = memberList_[i];
    belongs = member && member->group_ && member->group_->Get_objId() == Get_objId();
  }
  // Holds a reference so that the object outlives its removal from the list, which might have held
  // the last one.
  const Ref<Group> self = RefTo(this);
  if (!belongs) {
    hub->groupList_.RemoveElement(self);
    return;
  }
  if (isLoading) return;
  for (int i = 0; i < memberList_.Size(); i++) {
    const Ref<Character2> member = memberList_[i];
    if (!member) continue;
    const int type = member->Get_objType();
    const auto& list = type == Character2::OBJTYPE_CHARA   ? hub->charaList_
                       : type == Character2::OBJTYPE_GUEST ? hub->guestList_
                                                           : Vector<Ref<Character2>>(nullptr);
    // Members of other types have no list to be found in, so they cannot keep the party alive.
    if (!list) continue;
    for (int k = 0; k < list.Size(); k++) {
      if (list[k]->Get_objId() == member->Get_objId()) return;
    }
  }
  hub->groupList_.RemoveElement(self);
}

void Group::Proc_checkDeleteGroupAll(bool isLoading) {
  const auto& groups = Hub()->groupList_;
  // Runs backwards so that a removal does not shift parties still to be visited. The size check
  // covers a call that shortens the list further.
  for (int i = groups.Size() - 1; i >= 0; i--) {
    if (i < groups.Size()) groups[i]->Proc_checkDeleteGroup(isLoading);
  }
}

// The order of the fields must match Deserialize. Members are written as type and id, not as
// objects.
void Group::Serialize(java::io::OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
  StreamUtil::WriteShort(os, memberList_.Size());
  for (int i = 0; i < memberList_.Size(); i++) {
    const Ref<Character2> member = memberList_[i];
    // An empty slot is written as -1 and -1, so the number of pairs still matches the count.
    StreamUtil::WriteInt(os, member ? member->Get_objType() : -1);
    StreamUtil::WriteInt(os, member ? member->Get_objId() : -1);
  }
  StreamUtil::WriteVector3D(os, tableEatPriPos_);
  StreamUtil::WriteVector3D(os, gatePos_);
}

void Group::Deserialize(java::io::InputStream& is) {
  const int count = StreamUtil::ReadShort(is);
  // A shorter record is accepted and leaves the remaining parameters at their initial values. A
  // longer one would run past the array and is refused.
  if (count < 0 || count > PARAMI_MAX) throw IOException("party record: parameter count");
  paramI_ = Array<int>(PARAMI_MAX);
  for (int i = 0; i < count; i++) paramI_[i] = StreamUtil::ReadInt(is);
  const int members = StreamUtil::ReadShort(is);
  deserializeFinal_memberIdList_ = Vector<FixedArray<int, 2>>();
  for (int i = 0; i < members; i++) {
    const int type = StreamUtil::ReadInt(is);
    const int id = StreamUtil::ReadInt(is);
    deserializeFinal_memberIdList_.AddElement({type, id});
  }
  tableEatPriPos_ = StreamUtil::ReadVector3D(is);
  gatePos_ = StreamUtil::ReadVector3D(is);
}

// Keeps the saved order and drops characters that are not found, so the next one found leads if
// the leader is missing. It does not set group_, and those links must be in place before
// Proc_checkDeleteGroup runs, or the party is removed.
void Group::Deserialize_final() {
  memberList_.RemoveAllElements();
  for (int i = 0; i < deserializeFinal_memberIdList_.Size(); i++) {
    const FixedArray<int, 2> key = deserializeFinal_memberIdList_[i];
    const Ref<Character2> chara = Character2::Get_charaObj(key[0], key[1]);
    if (chara) memberList_.AddElement(chara);
  }
}

}  // namespace quilmar::game
