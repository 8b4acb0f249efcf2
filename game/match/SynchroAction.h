// One exchange of a ring: an acting side and a receiving side that play a list of steps together.
// Only what other parts already use is declared here so far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace quilmar::game {

class ActionInfoGroup;
class BattleThread;
class Character2;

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

  // One frame of the exchange; true when it has dissolved itself.
  bool Update() {
    NotBuilt("SynchroAction::Update");
    return false;
  }
  void Update_synchroPos() { NotBuilt("SynchroAction::Update_synchroPos"); }
  // The action id of the next step, -1 without one.
  int Get_nextStep_actionDataId() const {
    NotBuilt("SynchroAction::Get_nextStep_actionDataId");
    return -1;
  }
  void Set_killSynchroAction() { On_gameFlag(GAMEFLAG_KILL); }
  bool Is_killSynchroAction() const { return Check_gameFlag(GAMEFLAG_KILL); }
  int Get_actionStep() const { return paramI_[PARAMI_ACTIONSTEP]; }
  int Get_synchroDirect() const { return paramI_[PARAMI_SYNCHRO_DIRECT]; }
  void Set_synchroDirect(int direct) { paramI_[PARAMI_SYNCHRO_DIRECT] = direct; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // The sides are the callers' vectors, shared with them.
  Vector<Ref<Character2>> charaList_team1_;
  Vector<Ref<Character2>> charaList_team2_;
  Vector<Ref<ActionInfoGroup>> actionInfoGroupList_;
  Vector3D synchroGPos_;
};

}  // namespace quilmar::game
