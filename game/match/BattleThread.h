// The runner of one match, in a venue or on a practice ring. Only what other parts already call is
// declared here so far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Character2;
class RingObj;
class SynchroAction;
class Tenant;

class BattleThread {
 public:
  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_PHASE = 2;
  static constexpr int PARAMI_PHASECNT = 3;
  static constexpr int PARAMI_KO_STEP = 9;
  static constexpr int PARAMI_UPDATECNT = 10;
  static constexpr int PARAMI_FIRSTACTION_TIME = 11;
  static constexpr int PARAMI_MAX = 19;
  static constexpr int GAMEFLAG_IS_MATCH = 1;
  static constexpr int GAMEFLAG_PRACTICE_END = 2;
  static constexpr int PHASE_PREPARE = 0;
  static constexpr int PHASE_ATTACK = 1;
  static constexpr int PHASE_RESULT = 2;
  static constexpr int PHASE_KO = 3;
  static constexpr int KO_STEP_NONE = 0;

  static Ref<BattleThread> Generate_battleThread(int /*type*/, Ref<Tenant> /*tenant*/) {
    NotBuilt("BattleThread::Generate_battleThread");
    return nullptr;
  }
  void Change_phase(int /*phase*/) { NotBuilt("BattleThread::Change_phase"); }
  void Init_info(Ref<RingObj> /*ringObj*/) { NotBuilt("BattleThread::Init_info"); }
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("BattleThread::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("BattleThread::Deserialize"); }
  void Deserialize_final() { NotBuilt("BattleThread::Deserialize_final"); }
  // Ends the bout of a practice ring.
  void Finish_practiceRing() { NotBuilt("BattleThread::Finish_practiceRing"); }

  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  // The wrestlers of a side; any team id but 0 is team 1.
  const Vector<Ref<Character2>>& Get_teamCharaList(int teamId) const {
    return teamId == 0 ? charaList_team1_ : charaList_team2_;
  }
  // One step of the exchange flow.
  void Update() { NotBuilt("BattleThread::Update"); }
  void Off_gameFlag(int /*mask*/) { NotBuilt("BattleThread::Off_gameFlag"); }
  void Set_team_charaList(const Vector<Ref<Character2>>& /*team1*/,
                          const Vector<Ref<Character2>>& /*team2*/) {
    NotBuilt("BattleThread::Set_team_charaList");
  }
  // The cell of the ring's evaluation grid under a position.
  void Get_environmentMapAddress(const pivra::morla::m3d4::util3d::Vector3D& /*pos*/,
                                 Array<int> /*address*/) {
    NotBuilt("BattleThread::Get_environmentMapAddress");
  }
  bool Is_attackPhaseOk(int /*teamId*/) {
    NotBuilt("BattleThread::Is_attackPhaseOk");
    return false;
  }
  // The wrestler on the receiving side of the running exchange, or none.
  Ref<Character2> Get_damageTeamChara() {
    NotBuilt("BattleThread::Get_damageTeamChara");
    return nullptr;
  }
  // A side's main wrestler has reached full stamina.
  void Regist_actionOk(int /*teamId*/) { NotBuilt("BattleThread::Regist_actionOk"); }

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Ref<RingObj> ringObj_;
  Vector<Ref<Character2>> charaList_team1_;
  Vector<Ref<Character2>> charaList_team2_;
  Vector<Ref<SynchroAction>> synchroActionList_;
  // Per team, the opposing wrestler that team's main wrestler faces.
  FixedArray<Ref<Character2>, 2> update_target_{};

  // The facility that owns a practice ring; none for the match ring.
  Ptr<Tenant> tenant_;
};

}  // namespace quilmar::game
