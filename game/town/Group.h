// A party: persons of the town that walk together from facility to facility. The first member is
// the leader.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class Character2;
class UserData;

class Group : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_STATE = 1;
  static constexpr int PARAMI_STATECNT = 2;
  static constexpr int PARAMI_STEP = 3;
  static constexpr int PARAMI_STEPCNT = 4;
  static constexpr int PARAMI_GAMEFLAG = 5;
  static constexpr int PARAMI_COURSE_OBJID = 6;
  static constexpr int PARAMI_USE_CLUBHOUSENUM = 7;
  static constexpr int PARAMI_COMPEHOLEOUT_WAIT = 8;
  static constexpr int PARAMI_GATEINDEX = 9;
  // One slot with two names.
  static constexpr int PARAMI_SET_GATEINFO = 10;
  static constexpr int PARAMI_SET_GOBUSSTOP_INFO = 10;
  static constexpr int PARAMI_GOBUSSTOP_AX = 11;
  static constexpr int PARAMI_GOBUSSTOP_AY = 12;
  static constexpr int PARAMI_MAX = 13;

  static constexpr int STATE_TENANT = 0;

  static constexpr int GAMEFLAG_JOINCOMPE = 1;
  static constexpr int GAMEFLAG_JOINCOMPE_AFTER = 2;
  static constexpr int GAMEFLAG_COMPE_HOLEOUT = 4;
  static constexpr int GAMEFLAG_GO_GOLFCOURSE_FIRSTCHARA = 8;

  Group();
  void Init();
  static void Setting();
  void Init_param() { Set_objId(Get_groupObjId()); }
  static int Get_groupObjId();
  void Set_objId(int id) { paramI_[PARAMI_OBJID] = id; }
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  static Ref<Group> Get_group_fromObjId(int id);
  Ref<Character2> Get_groupLeader() const;
  bool Is_groupLeader(const Character2& chara) const;
  void Add_member(const Ref<Character2>& chara);
  void Remove_member(const Character2& chara);
  Ref<Character2> Get_frontMember(const Character2& chara) const;
  static Ref<Group> Generate_group(const Ref<Character2>& chara);
  static Ref<Group> Generate_group(const Vector<Ref<Character2>>& charaList);
  static void Remove_group(const Ref<Group>& group);
  static void Merge_group(const Ref<Group>& group1, const Ref<Group>& group2);
  void Leave_group(const Ref<Character2>& chara);
  static const Vector<Ref<Group>>& TakeApart_group_human(const Ref<Group>& group);
  int Get_humanNum() const;
  int Get_memberNum() const { return memberList_.Size(); }
  void Change_state(int state);
  int Get_state() const { return paramI_[PARAMI_STATE]; }
  void Change_step(int step);
  int Get_step() const { return paramI_[PARAMI_STEP]; }
  void Update();
  void Decide_nextAction(int wait, bool isAppear, bool isPassenger);
  void Set_tableEatPriPos(const Vector3D& pos) { tableEatPriPos_.Set(pos); }
  const Vector3D& Get_tableEatPriPos() const { return tableEatPriPos_; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool Is_setGateInfo() const { return paramI_[PARAMI_SET_GATEINFO] == 1; }
  bool Is_setGoBusStopInfo() const { return paramI_[PARAMI_SET_GOBUSSTOP_INFO] == 1; }
  void Set_gateInfo(int index, const Vector3D& pos);
  void Set_goBusStopInfo(int x, int y);
  void Reset_goBusStopInfo() { paramI_[PARAMI_SET_GOBUSSTOP_INFO] = 0; }
  // Drops the party from the hub's list once none of its members is in town.
  void Proc_checkDeleteGroup(bool isLoading);
  static void Proc_checkDeleteGroupAll(bool isLoading);

  // The party's record in the game save, and the links that it holds by id.
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // A party keeps departed members until the month turns, so the check can still name them. The
  // person-party cycle is cut when the party leaves the hub's list at a new game or a load.
  Vector<Ref<Character2>> memberList_;
  Vector3D tableEatPriPos_;
  Vector3D gatePos_;
  // Object type and id of each member, read by the first load phase.
  Vector<FixedArray<int, 2>> deserializeFinal_memberIdList_;

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Vector<Ref<Character2>> work_charaList;
  static inline Vector<Vector<Ref<Character2>>> takeApartHumanList;
  static inline Vector<Ref<Character2>> takeApartMonsterList;
  static inline Vector<Ref<Group>> takeApartGroupList;
  static inline String TEST_MERGE_GROUP_LOG{""};
  static inline String TEST_TAKEAPART_GROUP_HUMAN_LOG{""};
};

}  // namespace quilmar::game
