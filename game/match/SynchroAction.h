// One exchange in a ring: the attacking side's combination and the defending side's reactions,
// played as steps. Every wrestler of a step plays its record of that step together with the
// others, and the exchange moves on only when all of them have reported their part done.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Canvas;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class ActionInfoGroup;
class BattleThread;
class Character2;
class MatchManager;
class UserData;

class SynchroAction : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_ACTIONSTEP = 2;
  static constexpr int PARAMI_ACTIONSTEPCNT = 3;
  static constexpr int PARAMI_SYNCHRO_PX = 4;
  static constexpr int PARAMI_SYNCHRO_PY = 5;
  static constexpr int PARAMI_SYNCHRO_SHADOW_PX = 6;
  static constexpr int PARAMI_SYNCHRO_SHADOW_PY = 7;
  static constexpr int PARAMI_SYNCHRO_DIRECT = 8;
  static constexpr int PARAMI_MAX = 9;

  static constexpr int GAMEFLAG_KILL = 1;
  static constexpr int GAMEFLAG_GUARD_ONECE = 2;
  static constexpr int GAMEFLAG_NOTCHANGE_PHASERESULT = 4;
  static constexpr int GAMEFLAG_FIST_FIGHT = 8;
  static constexpr int GAMEFLAG_ACT_PERFORMANCE = 16;

  // Whole minutes of match time left below which a long chain may be cut short.
  static constexpr int CHAINCUT_REST_MINUTES = 10;
  // The step of a fist fight at which the commentator names it.
  static constexpr int FISTFIGHT_COMMENT_STEP = 12;

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;
  static inline Ptr<MatchManager> matchManager_;

  SynchroAction();
  // A new exchange between the two sides, already in the ring's list.
  static Ref<SynchroAction> Create_synchroAction(const Vector<Ref<Character2>>& team1_charaList,
                                                 const Vector<Ref<Character2>>& team2_charaList,
                                                 const Ref<BattleThread>& battleThread);
  void Init();

  // One update; true when the exchange dissolved itself, which changes the ring's list.
  bool Update();
  void Update_turn_action();
  void Set_actionParam(int stepIndex);
  void Update_synchroPos();
  void Set_killSynchroAction() { On_gameFlag(GAMEFLAG_KILL); }
  bool Is_killSynchroAction() const { return Check_gameFlag(GAMEFLAG_KILL); }
  // Clears the wrestlers' corner and bonus marks and leaves the ring's list.
  void Dispose();
  void Draw() {}

  Ref<ActionInfoGroup> Get_now_actionInfoGroup() const;
  int Get_actionStep() const { return paramI_[PARAMI_ACTIONSTEP]; }
  bool Is_actionStepLastStep() const;
  int Get_nextStep_actionDataId() const;
  bool Is_afterStep_attackType(int attackType, bool startNow) const;
  void Set_afterStep_attackType(int& attackType, bool& isCornerAttack) const;
  int Get_attackTeamId() const;
  bool Is_includeTeam(int teamId, Ptr<Character2> chara) const;
  int Get_synchroDirect() const { return paramI_[PARAMI_SYNCHRO_DIRECT]; }
  void Set_synchroDirect(int direct) { paramI_[PARAMI_SYNCHRO_DIRECT] = direct; }
  String Get_actionStepName() const;
  void On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }
  void Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }
  bool Check_gameFlag(int flag) const { return (paramI_[PARAMI_GAMEFLAG] & flag) != 0; }
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Add_synchroActionObj_chara(const Vector<Ref<Character2>>& addCharaList_team1,
                                  const Vector<Ref<Character2>>& addCharaList_team2);
  void Set_battleThread(const Ref<BattleThread>& battleThread) { battleThread_ = battleThread; }
  Ref<BattleThread> Get_battleThread() const { return battleThread_.Lock(); }

  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // The attacking side (its first wrestler started the exchange) and the defending side; the
  // vectors are the caller's, shared.
  Vector<Ref<Character2>> charaList_team1_;
  Vector<Ref<Character2>> charaList_team2_;
  Vector<Ref<ActionInfoGroup>> actionInfoGroupList_;
  Vector3D synchroGPos_;
  // The ring's flow owns its exchanges; this is the link back.
  Weak<BattleThread> battleThread_;

  Vector<FixedArray<int, 2>> deserializeFinal_charaList_team1_;
  Vector<FixedArray<int, 2>> deserializeFinal_charaList_team2_;
  int deserializeFinal_tenantObjId_ = -1;

 private:
  // The steps from `from` on, every record's move in order.
  template <class Visit>
  void ForEachLaterMove(int from, Visit visit) const;
  bool AllStepOk(const Vector<Ref<Character2>>& list) const;
  void Finish_exchange(BattleThread& battle, bool fist);
  void Finish_fistFight(BattleThread& battle);
  void Record_combination(BattleThread& battle, int teamId);
  void Try_performance(BattleThread& battle, int nextActionDataId);
  bool Is_chainCut(BattleThread& battle);
};

}  // namespace quilmar::game
