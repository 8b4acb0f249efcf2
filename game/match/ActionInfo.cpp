// Action records and their save blocks.
#include "game/match/ActionInfo.h"

#include "framework/storage/stream/StreamUtil.h"
#include "game/characters/Character2.h"
#include "game/match/ActionData.h"
#include "game/match/ActionInfoGroup.h"
#include "game/shell/AppData.h"

namespace quilmar::game {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;

// The position in this list is the action type's number. A new type has to be entered at the
// matching place, or the names after it describe the wrong types.
const FixedArray<const char*, ActionInfo::ACTIONTYPE_MAX> ActionInfo::ACTIONTYPE_NAME{
    "ACTIONTYPE_WAIT",
    "ACTIONTYPE_WAITACTION",
    "ACTIONTYPE_DAMAGE",
    "ACTIONTYPE_MOVE_SETPOS",
    "ACTIONTYPE_MOVE_TOTARGET",
    "ACTIONTYPE_MOVE_CORNERUP",
    "ACTIONTYPE_MOVE_ATTACK",
    "ACTIONTYPE_ATTACK",
    "ACTIONTYPE_JUMPATTACK",
    "ACTIONTYPE_ANIME",
    "ACTIONTYPE_GRAPPRING",
    "ACTIONTYPE_GUARD",
    "ACTIONTYPE_COUNTER_ATTACK",
    "ACTIONTYPE_WALK_TARGETAROUND",
    "ACTIONTYPE_ASSEMBLE",
    "ACTIONTYPE_RINGAROUND_MOVE",
    "ACTIONTYPE_RINGAROUND_SPMOVE",
    "ACTIONTYPE_PREPARE_CORNERATTACK",
    "ACTIONTYPE_PREPARE_ROPE",
    "ACTIONTYPE_PREPARE_ROPE_TARGET",
    "ACTIONTYPE_PREPARE_CORNER_TARGET",
    "ACTIONTYPE_CHANGE_CLOTHES",
    "ACTIONTYPE_CHANGE_COSTUME",
    "ACTIONTYPE_PERFORMANCE"};

namespace {

// The stored length of a fixed record; a longer one comes only from a damaged save.
int ReadRecordLength(InputStream& is, int max, const char* what) {
  const int count = StreamUtil::ReadShort(is);
  // A length equal to max passes and so does a shorter one; the caller then reads only that many
  // values. Negative or larger lengths throw before anything is written past the end of the
  // caller's array.
  if (count < 0 || count > max) {
    throw IOException(String("a damaged ") + what + " of " + count + " values where " + max +
                      " fit");
  }
  return count;
}

// Writes 1 and the vector, or a lone 0 for none, so the block varies in length and the reader has
// to check the mark first.
void WriteOptionalVector(OutputStream& os, const Ref<ActionInfo::Vector3D>& v) {
  StreamUtil::WriteInt(os, v ? 1 : 0);
  if (v) StreamUtil::WriteVector3D(os, *v);
}

Ref<ActionInfo::Vector3D> ReadOptionalVector(InputStream& is) {
  if (StreamUtil::ReadInt(is) != 1) return nullptr;
  return MakeRef<ActionInfo::Vector3D>(StreamUtil::ReadVector3D(is));
}

// Stores only the type and id that identify the character, with -1 twice for none.
// Deserialize_final() turns the pair back into a reference.
void WriteChara(OutputStream& os, const Ref<Character2>& chara) {
  StreamUtil::WriteInt(os, chara ? chara->Get_objType() : -1);
  StreamUtil::WriteInt(os, chara ? chara->Get_objId() : -1);
}

}  // namespace

ActionInfo::ActionInfo() { Init(); }

void ActionInfo::Init() {
  // A new array replaces the old one, so no parameter of an earlier use carries over. Data id 0 is
  // a real row: a fresh record refers to the first move, not to none.
  paramI_ = Array<int>(PARAMI_MAX);
  paramI_[PARAMI_ACTION_DATAID] = 0;
  paramI_[PARAMI_ACTION_SPEEDEVA] = 500;
  paramI_[PARAMI_PLANNING_BACKANIME_ID] = -1;
  paramI_[PARAMI_SET_RESERVE_RINGCHARAID] = -1;
  paramI_[PARAMI_SET_GOALDIRECT] = -1;
  pos_ = MakeRef<Vector3D>();
  pos2_ = MakeRef<Vector3D>();
  v_ = MakeRef<Vector3D>();
  my_ = nullptr;
  target_ = nullptr;
  actionInfoGroup_ = nullptr;
}

void ActionInfo::Set_actionType(int actionType) {
  paramI_[PARAMI_ACTION_TYPE] = actionType;
  // The count restarts even when the same type is set again, so calling this repeatedly holds the
  // action at its beginning.
  paramI_[PARAMI_ACTION_CNT] = 0;
}

void ActionInfo::Set_actionDataId(int actionDataId, int actionCharaIndex) {
  paramI_[PARAMI_ACTION_DATAID] = actionDataId;
  paramI_[PARAMI_ACTION_CHARAINDEX] = actionCharaIndex;
}

Ptr<data::ActionData> ActionInfo::Get_actionData() const {
  const int id = Get_actionDataId();
  // -1 is the one id that means no move. Other ids index the table directly and must be valid
  // rows.
  if (id == -1) return nullptr;
  return main::AppData::GetInstance()->actionData_[id];
}

void ActionInfo::Set_pos(const Vector3D* pos) {
  // Copies the vector, so later changes by the caller do not move the record. Null keeps the
  // present position.
  if (pos) pos_ = MakeRef<Vector3D>(*pos);
}

void ActionInfo::Set_pos2(const Vector3D* pos) {
  if (pos) pos2_ = MakeRef<Vector3D>(*pos);
}

void ActionInfo::Set_v(Ref<Vector3D> v) {
  // Unlike Set_pos this keeps the given reference without copying: a caller that holds on to it
  // shares the vector with the record.
  if (v) v_ = std::move(v);
}

void ActionInfo::Set_jumpParam(int jumpHeight, int jumpTime, int jumpRotateV, int jumpRotateEnd) {
  paramI_[PARAMI_JUMP_HEIGHT] = jumpHeight;
  paramI_[PARAMI_JUMP_TIME] = jumpTime;
  paramI_[PARAMI_JUMP_ROTATE_V] = jumpRotateV;
  paramI_[PARAMI_JUMP_ROTATE_END] = jumpRotateEnd;
}

void ActionInfo::Set_waitAction(int waitActionType, int waitActionTime, int seb, int sebF,
                                int direct) {
  paramI_[PARAMI_WAITACTION_TYPE] = waitActionType;
  // Set_walkAround writes the same time slot, so whichever of the two is called last decides it.
  paramI_[PARAMI_COMMON_ACTIONTIME] = waitActionTime;
  paramI_[PARAMI_WAITACTION_SEB] = seb;
  paramI_[PARAMI_WAITACTION_SEBF] = sebF;
  paramI_[PARAMI_WAITACTION_DIRECT] = direct;
}

void ActionInfo::Set_walkAround(int walkAroundType, int keepDis, int speedEva, int time) {
  paramI_[PARAMI_WALKAROUND_TYPE] = walkAroundType;
  paramI_[PARAMI_WALKAROUND_KEEPDIS] = keepDis;
  paramI_[PARAMI_WALKAROUND_SPEEDEVA] = speedEva;
  paramI_[PARAMI_COMMON_ACTIONTIME] = time;
}

void ActionInfo::Set_externalForce(int externalForce, int jumpTime, bool isNextAction) {
  // The current and the next action have separate slots and flags, so preparing a follow-up leaves
  // the force of the running action alone.
  if (isNextAction) {
    paramI_[PARAMI_NEXTACTION_EXTERNALFORCE] = externalForce;
    paramI_[PARAMI_NEXTACTION_EXTERNALFORCE_JUMPTIME] = jumpTime;
    On_gameFlag(GAMEFLAG_SET_EXTERNALFORCE_NEXTACTION);
  } else {
    paramI_[PARAMI_EXTERNALFORCE] = externalForce;
    paramI_[PARAMI_EXTERNALFORCE_JUMPTIME] = jumpTime;
    On_gameFlag(GAMEFLAG_SET_EXTERNALFORCE);
  }
}

void ActionInfo::Regist_nextAction(int actionTransitionType, int actionDataId, int gameFlag,
                                   int time, int /*fromId*/, int externalForce,
                                   int externalForceJumpTime) {
  paramI_[PARAMI_NEXTACTION_TYPE] = actionTransitionType;
  paramI_[PARAMI_NEXTACTION_ACTIONDATAID] = actionDataId;
  paramI_[PARAMI_NEXTACTION_GAMEFLAG] = gameFlag;
  paramI_[PARAMI_NEXTACTION_TIME] = time;
  // The flag for the next action is turned on even when the force is 0. The current action's slots
  // are untouched.
  Set_externalForce(externalForce, externalForceJumpTime, true);
}

void ActionInfo::Serialize(OutputStream& os) const {
  // The length goes first so that Deserialize() knows how many values follow. The order of the
  // fields here must match the reading order there.
  StreamUtil::WriteShort(os, paramI_.Length());
  for (int i = 0; i < paramI_.Length(); i++) StreamUtil::WriteInt(os, paramI_[i]);
  WriteOptionalVector(os, pos_);
  WriteOptionalVector(os, pos2_);
  WriteOptionalVector(os, v_);
  WriteChara(os, Get_chara_my());
  WriteChara(os, Get_chara_target());
}

void ActionInfo::Deserialize(InputStream& is) {
  const int count = ReadRecordLength(is, PARAMI_MAX, "action record");
  // Values go into a new array that replaces paramI_ only after all are read, so a failure among
  // them leaves the old parameters. Slots beyond a shorter record keep the new array's initial
  // values.
  Array<int> params(PARAMI_MAX);
  for (int i = 0; i < count; i++) params[i] = StreamUtil::ReadInt(is);
  paramI_ = params;
  pos_ = ReadOptionalVector(is);
  pos2_ = ReadOptionalVector(is);
  v_ = ReadOptionalVector(is);
  // Only the type and id pairs are kept here; my_ and target_ stay as they were until
  // Deserialize_final(), which needs the characters to be available for lookup.
  for (int i = 0; i < 2; i++) deserializeFinal_my_[i] = StreamUtil::ReadInt(is);
  for (int i = 0; i < 2; i++) deserializeFinal_target_[i] = StreamUtil::ReadInt(is);
}

void ActionInfo::Deserialize_final() {
  my_ = Character2::Get_charaObj(deserializeFinal_my_[0], deserializeFinal_my_[1]);
  target_ = Character2::Get_charaObj(deserializeFinal_target_[0], deserializeFinal_target_[1]);
}

ActionInfoGroup::ActionInfoGroup() { Init(); }

void ActionInfoGroup::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  actionInfoList_ = Vector<Ref<ActionInfo>>();
}

void ActionInfoGroup::Add_actionInfo(const Ref<ActionInfo>& actionInfo) {
  actionInfoList_.Add(actionInfo);
  // Gives the record its link back to the group. Records should enter the list through this
  // method, or that link is missing.
  actionInfo->Set_actionInfoGroup(RefTo(this));
}

Ref<ActionInfo> ActionInfoGroup::Get_actionCharaIndex0_actionInfo() const {
  // Returns the first match in the order of adding, and none for an empty group or one without
  // index 0.
  for (int i = 0; i < actionInfoList_.Size(); i++) {
    const Ref<ActionInfo> info = actionInfoList_[i];
    if (info->Get_actionCharaIndex() == 0) return info;
  }
  return nullptr;
}

void ActionInfoGroup::Serialize(OutputStream& os) const {
  StreamUtil::WriteShort(os, paramI_.Length());
  for (int i = 0; i < paramI_.Length(); i++) StreamUtil::WriteInt(os, paramI_[i]);
  StreamUtil::WriteShort(os, actionInfoList_.Size());
  for (int i = 0; i < actionInfoList_.Size(); i++) actionInfoList_[i]->Serialize(os);
}

void ActionInfoGroup::Deserialize(InputStream& is) {
  const int count = ReadRecordLength(is, PARAMI_MAX, "action group");
  Array<int> params(PARAMI_MAX);
  for (int i = 0; i < count; i++) params[i] = StreamUtil::ReadInt(is);
  paramI_ = params;
  // Without this, reading into a group already in use would append the saved records to the old
  // ones.
  actionInfoList_.Clear();
  const int records = StreamUtil::ReadShort(is);
  if (records < 0) throw IOException(String("a damaged action group of ") + records + " records");
  for (int i = 0; i < records; i++) {
    const Ref<ActionInfo> info = MakeRef<ActionInfo>();
    info->Deserialize(is);
    // The link to the group is not part of the saved record, so it is restored here by adding.
    Add_actionInfo(info);
  }
}

void ActionInfoGroup::Deserialize_final() {
  // Second pass of loading, passed on to each record once the characters can be looked up.
  for (int i = 0; i < actionInfoList_.Size(); i++) actionInfoList_[i]->Deserialize_final();
}

}  // namespace quilmar::game
