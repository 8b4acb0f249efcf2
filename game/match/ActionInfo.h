// One thing one person is to do in a ring: wait, walk to a point, attack, be hit, climb a corner,
// walk around the opponent, perform. The planner's builders, the wrestler's own update and the hit
// judgement make them; the person's action handlers play them.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace quilmar::data {
class ActionData;
}

namespace quilmar::game {

class ActionInfoGroup;
class Character2;

// The inline integer setters write one slot of paramI_ apiece and leave the others alone, so a
// builder has to set the action type, the settings that go with it and the matching flags
// together. Goals, velocity and the people involved are separate fields beside the array.
class ActionInfo : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  // Indices into paramI_, numbered without gaps from 0 to 42. A new slot takes the number 43 and
  // PARAMI_MAX goes to 44, since an index equal to PARAMI_MAX lies past the end.
  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_COMMON_ACTIONTIME = 1;
  static constexpr int PARAMI_ACTION_TYPE = 2;
  static constexpr int PARAMI_ACTION_CNT = 3;
  static constexpr int PARAMI_ACTION_DATAID = 4;
  static constexpr int PARAMI_ACTION_CHARAINDEX = 5;
  static constexpr int PARAMI_ACTION_DIRECTTYPE = 6;
  static constexpr int PARAMI_ACTION_SPEEDEVA = 7;
  static constexpr int PARAMI_ACTION_ANIMETIME = 8;
  // Slots 9 to 14 hold what follows this action. They stand apart from the current action's own
  // type, move id, flags, time and force, so preparing the follow-up does not overwrite what is
  // being played.
  static constexpr int PARAMI_NEXTACTION_TYPE = 9;
  static constexpr int PARAMI_NEXTACTION_ACTIONDATAID = 10;
  static constexpr int PARAMI_NEXTACTION_GAMEFLAG = 11;
  static constexpr int PARAMI_NEXTACTION_TIME = 12;
  static constexpr int PARAMI_NEXTACTION_EXTERNALFORCE = 13;
  static constexpr int PARAMI_NEXTACTION_EXTERNALFORCE_JUMPTIME = 14;
  static constexpr int PARAMI_JUMP_HEIGHT = 15;
  static constexpr int PARAMI_JUMP_TIME = 16;
  static constexpr int PARAMI_JUMP_ROTATE_V = 17;
  static constexpr int PARAMI_JUMP_ROTATE_END = 18;
  static constexpr int PARAMI_WAITACTION_TYPE = 19;
  static constexpr int PARAMI_WAITACTION_SEB = 20;
  static constexpr int PARAMI_WAITACTION_SEBF = 21;
  static constexpr int PARAMI_WAITACTION_DIRECT = 22;
  static constexpr int PARAMI_COUNTERATTACK_DATAID = 23;
  static constexpr int PARAMI_MOVETYPE = 24;
  static constexpr int PARAMI_MOVE_TOTARGET_LEN = 25;
  static constexpr int PARAMI_MOVE_ATTACKDATAID = 26;
  static constexpr int PARAMI_EXTERNALFORCE = 27;
  static constexpr int PARAMI_EXTERNALFORCE_JUMPTIME = 28;
  static constexpr int PARAMI_ROPEBOUND_FLAG = 29;
  static constexpr int PARAMI_WALKAROUND_TYPE = 30;
  static constexpr int PARAMI_WALKAROUND_KEEPDIS = 31;
  static constexpr int PARAMI_WALKAROUND_SPEEDEVA = 32;
  static constexpr int PARAMI_RINGAROUNDMOVE_DIRECT = 33;
  static constexpr int PARAMI_LOOP_CNT = 34;
  static constexpr int PARAMI_LOOP_NUM = 35;
  static constexpr int PARAMI_PLANNING_BACKANIME_ID = 36;
  static constexpr int PARAMI_PLANNING_BACKANIME_CHARAINDEX = 37;
  static constexpr int PARAMI_SET_RESERVE_RINGCHARAID = 38;
  static constexpr int PARAMI_SET_GOALDIRECT = 39;
  static constexpr int PARAMI_NEXTCOMBOINFO_COMBOID = 40;
  static constexpr int PARAMI_NEXTCOMBOINFO_ACTIONDATAID = 41;
  static constexpr int PARAMI_COUNTER_OK = 42;
  // Lowering this would make a save written with the longer array fail to load, because
  // Deserialize rejects a count above the record's length.
  static constexpr int PARAMI_MAX = 43;

  // Values of PARAMI_ACTION_TYPE, running from 0 to 23 without gaps so that ACTIONTYPE_MAX is also
  // their count.
  static constexpr int ACTIONTYPE_WAIT = 0;
  static constexpr int ACTIONTYPE_WAITACTION = 1;
  static constexpr int ACTIONTYPE_DAMAGE = 2;
  static constexpr int ACTIONTYPE_MOVE_SETPOS = 3;
  static constexpr int ACTIONTYPE_MOVE_TOTARGET = 4;
  static constexpr int ACTIONTYPE_MOVE_CORNERUP = 5;
  static constexpr int ACTIONTYPE_MOVE_ATTACK = 6;
  static constexpr int ACTIONTYPE_ATTACK = 7;
  static constexpr int ACTIONTYPE_JUMPATTACK = 8;
  static constexpr int ACTIONTYPE_ANIME = 9;
  static constexpr int ACTIONTYPE_GRAPPRING = 10;
  static constexpr int ACTIONTYPE_GUARD = 11;
  static constexpr int ACTIONTYPE_COUNTER_ATTACK = 12;
  static constexpr int ACTIONTYPE_WALK_TARGETAROUND = 13;
  static constexpr int ACTIONTYPE_ASSEMBLE = 14;
  static constexpr int ACTIONTYPE_RINGAROUND_MOVE = 15;
  static constexpr int ACTIONTYPE_RINGAROUND_SPMOVE = 16;
  static constexpr int ACTIONTYPE_PREPARE_CORNERATTACK = 17;
  static constexpr int ACTIONTYPE_PREPARE_ROPE = 18;
  static constexpr int ACTIONTYPE_PREPARE_ROPE_TARGET = 19;
  static constexpr int ACTIONTYPE_PREPARE_CORNER_TARGET = 20;
  static constexpr int ACTIONTYPE_CHANGE_CLOTHES = 21;
  static constexpr int ACTIONTYPE_CHANGE_COSTUME = 22;
  static constexpr int ACTIONTYPE_PERFORMANCE = 23;
  static constexpr int ACTIONTYPE_MAX = 24;
  // One name per action type, in the order of the values above. The size comes from
  // ACTIONTYPE_MAX, so a new type needs its name in the definition too.
  static const FixedArray<const char*, ACTIONTYPE_MAX> ACTIONTYPE_NAME;

  // Bits of PARAMI_GAMEFLAG, each a separate power of two so that several fit in one int. The
  // highest here is 67108864, 2 to the power 26, so the next free bit is 134217728.
  static constexpr int GAMEFLAG_INIT = 1;
  static constexpr int GAMEFLAG_MOVE_INERTIA = 2;
  static constexpr int GAMEFLAG_FINISH_STOP = 4;
  static constexpr int GAMEFLAG_FINISH_SETGOAL = 8;
  static constexpr int GAMEFLAG_USE_SETANIMETIME = 16;
  static constexpr int GAMEFLAG_CONTINUE_DOWN = 32;
  static constexpr int GAMEFLAG_CONTINUE_MIDDLEDAMAGE = 64;
  static constexpr int GAMEFLAG_KILL_SYNCHROACTION_HITATTACK = 128;
  static constexpr int GAMEFLAG_FINISH_KILL_SYNCHROACTION = 256;
  // This bit and the next one say that a force was given at all. The force slot cannot show that,
  // because 0 is itself a force that may be set.
  static constexpr int GAMEFLAG_SET_EXTERNALFORCE = 512;
  static constexpr int GAMEFLAG_SET_EXTERNALFORCE_NEXTACTION = 1024;
  static constexpr int GAMEFLAG_CHARA_NOTCOMMONMOVE = 2048;
  static constexpr int GAMEFLAG_NOTCHECK_ROPEHIT = 4096;
  static constexpr int GAMEFLAG_FROM_CORNER = 8192;
  static constexpr int GAMEFLAG_START_JUMPACTION = 16384;
  static constexpr int GAMEFLAG_CHECK_GUARD_SYNCHROCANCEL = 32768;
  static constexpr int GAMEFLAG_ON_CORNERWAIT = 65536;
  static constexpr int GAMEFLAG_FINISH_ADDSYNCHROCOMBO = 131072;
  static constexpr int GAMEFLAG_WORK_SETPARAM = 262144;
  static constexpr int GAMEFLAG_ALLFRAME_SYNCHROSTEPOK = 524288;
  static constexpr int GAMEFLAG_SET_NOTDRAW = 1048576;
  static constexpr int GAMEFLAG_REGIST_SUBMISSION_COMBOINFO = 2097152;
  static constexpr int GAMEFLAG_REGIST_COMMENT_CC_INTRUSION = 4194304;
  static constexpr int GAMEFLAG_REGIST_COMMENT_CC_TOUCH = 8388608;
  static constexpr int GAMEFLAG_COUNTER_ATTACK = 16777216;
  static constexpr int GAMEFLAG_CORNERUP_MOVEOK = 33554432;
  static constexpr int GAMEFLAG_HELP_ATTACK = 67108864;

  // These values belong to PARAMI_NEXTACTION_TYPE and reuse low numbers: NEXTACTION_TYPE_DAMAGE
  // and ACTIONTYPE_WAITACTION are both 1. All of them are plain int, so the compiler does not
  // catch a mix-up.
  static constexpr int NEXTACTION_TYPE_NONE = 0;
  static constexpr int NEXTACTION_TYPE_DAMAGE = 1;
  static constexpr int NEXTACTION_TYPE_FINISH_ANIME = 2;
  static constexpr int WAITACTIONTYPE_TIME = 0;
  static constexpr int WAITACTIONTYPE_TARGET_DOWN = 1;
  static constexpr int WAITACTIONTYPE_NOT_DAMAGE = 2;
  static constexpr int WAITACTIONTYPE_REGIST_ROPEMOVE = 3;
  static constexpr int WALKAROUND_TYPE_WAIT = 0;
  static constexpr int WALKAROUND_TYPE_RIGHT = 1;
  static constexpr int WALKAROUND_TYPE_LEFT = 2;

  ActionInfo();
  void Init();

  void Set_actionType(int actionType);
  int Get_actionType() const { return paramI_[PARAMI_ACTION_TYPE]; }
  // The actor index goes with the move id because a move can have several actors. The group looks
  // for index 0 to find its anchor, so a step whose records all have other indices has none.
  void Set_actionDataId(int actionDataId, int actionCharaIndex);
  int Get_actionDataId() const { return paramI_[PARAMI_ACTION_DATAID]; }
  int Get_actionCharaIndex() const { return paramI_[PARAMI_ACTION_CHARAINDEX]; }
  // The move table's row; none for id -1.
  Ptr<data::ActionData> Get_actionData() const;

  // Goal and second position are the record's own copies; none leaves them as they are.
  void Set_pos(const Vector3D* pos);
  // Hands on the address. As the record keeps its own copy, the argument may be a temporary.
  void Set_pos(const Vector3D& pos) { Set_pos(&pos); }
  void Set_pos2(const Vector3D* pos);
  void Set_pos2(const Vector3D& pos) { Set_pos2(&pos); }
  // The velocity is held itself, shared with whoever gave it; none leaves it as it is.
  void Set_v(Ref<Vector3D> v);
  // Each may be none after a load of a record that had none.
  const Ref<Vector3D>& Get_pos() const { return pos_; }
  const Ref<Vector3D>& Get_pos2() const { return pos2_; }
  // Writing through this handle also changes the giver's vector, unlike the two positions, which
  // are copies.
  const Ref<Vector3D>& Get_v() const { return v_; }

  void Set_directType(int directType) { paramI_[PARAMI_ACTION_DIRECTTYPE] = directType; }
  int Get_directType() const { return paramI_[PARAMI_ACTION_DIRECTTYPE]; }
  void Set_speedEva(int speedEva) { paramI_[PARAMI_ACTION_SPEEDEVA] = speedEva; }
  int Get_speedEva() const { return paramI_[PARAMI_ACTION_SPEEDEVA]; }
  // Stores the time alone. GAMEFLAG_USE_SETANIMETIME is a separate bit, which the caller raises
  // with On_gameFlag if it is wanted.
  void Set_animeTime(int animeTime) { paramI_[PARAMI_ACTION_ANIMETIME] = animeTime; }
  int Get_animeTime() const { return paramI_[PARAMI_ACTION_ANIMETIME]; }
  void Set_ropeBoundFlag(int flag) { paramI_[PARAMI_ROPEBOUND_FLAG] = flag; }
  int Get_ropeBoundFlag() const { return paramI_[PARAMI_ROPEBOUND_FLAG]; }
  // Stores the move id alone; neither GAMEFLAG_COUNTER_ATTACK nor PARAMI_COUNTER_OK changes here.
  void Set_counterAttack(int actionDataId) { paramI_[PARAMI_COUNTERATTACK_DATAID] = actionDataId; }
  void Set_jumpParam(int jumpHeight, int jumpTime, int jumpRotateV, int jumpRotateEnd);
  void Set_waitAction(int waitActionType, int waitActionTime, int seb, int sebF, int direct);
  void Set_walkAround(int walkAroundType, int keepDis, int speedEva, int time);
  bool Is_actionType_freeWalk() const { return Get_actionType() == ACTIONTYPE_WALK_TARGETAROUND; }
  // Raises GAMEFLAG_SET_EXTERNALFORCE(_NEXTACTION) whatever the force, 0 included.
  void Set_externalForce(int externalForce, int jumpTime, bool isNextAction);
  void Regist_nextAction(int actionTransitionType, int actionDataId, int gameFlag, int time,
                         int fromId, int externalForce, int externalForceJumpTime);

  // The bits not named stay as they were. With flags at 5, On_gameFlag(2) gives 7 and
  // Off_gameFlag(4) then gives 3.
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  // True when at least one of the given bits is set, not when all are. With flags at 5, asking for
  // 6 gives true because both contain 4. To require several bits, test them one at a time.
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }

  void Set_chara_my(const Ref<Character2>& chara) { my_ = chara; }
  // Takes a fresh strong reference on each call, so the person cannot vanish while the caller
  // holds the result. Test it for none before use.
  Ref<Character2> Get_chara_my() const { return my_.Lock(); }
  void Set_chara_target(const Ref<Character2>& chara) { target_ = chara; }
  Ref<Character2> Get_chara_target() const { return target_.Lock(); }
  void Set_actionInfoGroup(const Ref<ActionInfoGroup>& group) { actionInfoGroup_ = group; }
  // The link back is weak because the group holds its records strongly; two strong links would
  // form a circle that reference counting does not free.
  Ref<ActionInfoGroup> Get_actionInfoGroup() const { return actionInfoGroup_.Lock(); }

  void Update() {}
  void Draw() {}

  void Serialize(java::io::OutputStream& os) const;
  // A parameter count above the record's length is a damaged save and throws.
  void Deserialize(java::io::InputStream& is);
  // Second half of a load. Deserialize keeps the people as type and id pairs, and this step turns
  // the pairs into my_ and target_, so it has to run before either is read.
  void Deserialize_final();

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Ref<Vector3D> pos_;
  Ref<Vector3D> pos2_;
  Ref<Vector3D> v_;
  // The persons hold their records, so a record names them without owning them; a person that
  // has gone reads as none.
  Weak<Character2> my_;
  Weak<Character2> target_;
  // The group owns the record.
  Weak<ActionInfoGroup> actionInfoGroup_;
  // (object type, object id) between Deserialize and Deserialize_final.
  FixedArray<int, 2> deserializeFinal_my_{-1, -1};
  FixedArray<int, 2> deserializeFinal_target_{-1, -1};
};

}  // namespace quilmar::game
