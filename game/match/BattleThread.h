// The flow of the bouts in one ring: the match ring of the match screen, or the practice ring of a
// training facility. It picks each side's active wrestler, its target and its waiting partners,
// decides which side attacks next, keeps the exchanges that run in the ring and the ring's
// evaluation grid, orders the ring's persons for drawing and ends a practice bout. Its owner
// updates it once a step; it runs no thread of its own.
//
// BattleThread.cpp holds the flow, BattleThreadMap.cpp the evaluation grid and
// BattleThreadRecord.cpp the save block.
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

class Character2;
class Node;
class RingObj;
class SynchroAction;
class Tenant;
class UserData;

class BattleThread : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_PHASE = 2;
  static constexpr int PARAMI_PHASECNT = 3;
  static constexpr int PARAMI_PHASE_OLD = 4;
  static constexpr int PARAMI_PHASE_WORKVALUE1 = 5;
  static constexpr int PARAMI_ATTACK_STARTTIME = 6;
  static constexpr int PARAMI_ATTACK_TEAMID = 7;
  static constexpr int PARAMI_RESULTPHASE_NUM = 8;
  static constexpr int PARAMI_KO_STEP = 9;
  static constexpr int PARAMI_UPDATECNT = 10;
  static constexpr int PARAMI_FIRSTACTION_TIME = 11;
  static constexpr int PARAMI_FISTFIGHT_ACTIONDATA = 12;
  static constexpr int PARAMI_FISTFIGHT_CONTINUENUM = 13;
  static constexpr int PARAMI_COMBO_ACTID = 14;
  static constexpr int PARAMI_ACTIONOK_TEAM1 = 15;
  static constexpr int PARAMI_ACTIONOK_TEAM2 = 16;
  static constexpr int PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER = 17;
  static constexpr int PARAMI_ATTACK_TEAMID_DECIDEACTION = 18;
  static constexpr int PARAMI_MAX = 19;

  static constexpr int GAMEFLAG_IS_MATCH = 1;
  static constexpr int GAMEFLAG_PRACTICE_END = 2;
  static constexpr int GAMEFLAG_MATCH_KO_PRIPAREOK = 4;

  static constexpr int PHASE_PREPARE = 0;
  static constexpr int PHASE_ATTACK = 1;
  static constexpr int PHASE_RESULT = 2;
  static constexpr int PHASE_KO = 3;
  static constexpr int PHASE_RESULT_TIME = 52;
  static constexpr int KO_STEP_NONE = 0;
  static constexpr int KO_STEP_PRIPARE = 1;
  static constexpr int KO_STEP_KO = 2;
  static const FixedArray<const char*, 4> PHASE_NAME;
  static const FixedArray<const char*, 3> KO_STEP_NAME;

  // The evaluation grid: 8 x 8 cells of 50 units over the ring floor.
  static constexpr int ENVIRONMENTMAP_W = 8;
  static constexpr int ENVIRONMENTMAP_H = 8;
  static constexpr int ENVIRONMENTMAP_EVAMAX = 100;
  static constexpr int ENVIRONMENTMAP_CELL = 50;
  // The factors laid around an active wrestler's cell; 0 marks a no-go cell.
  static constexpr FixedArray<FixedArray<float, 5>, 5> ENVIRONMENTMAP_DEGREE_CHARA{
      FixedArray<float, 5>{1.0f, 0.5f, 0.5f, 0.5f, 1.0f},
      FixedArray<float, 5>{0.5f, 0.0f, 0.0f, 0.0f, 0.5f},
      FixedArray<float, 5>{0.5f, 0.0f, 0.0f, 0.0f, 0.5f},
      FixedArray<float, 5>{0.5f, 0.0f, 0.0f, 0.0f, 0.5f},
      FixedArray<float, 5>{1.0f, 0.5f, 0.5f, 0.5f, 1.0f}};

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline Ptr<pivra::morla::ui::Canvas> canvas_;

  // ---- Creation and set-up ----
  BattleThread();
  static Ref<BattleThread> Generate_battleThread(bool isMatch, Ref<Tenant> tenant);
  static void Setting();
  void Init();
  void Init_info(Ref<RingObj> ringObj);
  void Init_mainSubCharaList();
  void Set_team_charaList(const Vector<Ref<Character2>>& list1,
                          const Vector<Ref<Character2>>& list2);
  void Set_ringObj(Ref<RingObj> ringObj) { ringObj_ = std::move(ringObj); }
  Ref<RingObj> Get_ringObj() const { return ringObj_; }
  void Set_tenant(const Ref<Tenant>& tenant) { tenant_ = tenant; }
  // None for the match ring, or once the facility is gone.
  Ref<Tenant> Get_tenant() const { return tenant_.Lock(); }

  // ---- Per update ----
  void Update();
  void Update_mainSubCharaList();
  void Set_drawRingCharaList();
  void Update_airActionAddDepth();
  void Update_phase_prepare();
  void Update_phase_attack() {}
  void Update_phase_result();
  void Update_phase_ko() {}

  // ---- Queries and commands ----
  Vector<Ref<Character2>> Get_teamCharaList(int teamId) const;
  Ref<Character2> Get_chara(int teamId, int objId) const;
  int Get_phase() const { return paramI_[PARAMI_PHASE]; }
  bool Is_phase(int phaseId) const { return Get_phase() == phaseId; }
  void Change_phase(int phaseId);
  bool Is_koStep(int koStep) const { return paramI_[PARAMI_KO_STEP] == koStep; }
  void Change_koStep(int koStep) { paramI_[PARAMI_KO_STEP] = koStep; }
  int Get_attackTeamId() const { return paramI_[PARAMI_ATTACK_TEAMID]; }
  void Set_attackTeamId_staminaMaxOrder(int value) {
    paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER] = value;
  }
  int Get_attackTeamId_staminaMaxOrder() const {
    return paramI_[PARAMI_ATTACK_TEAMID_STAMINAMAX_ORDER];
  }
  void Set_attackTeamId_decideAction(int value) {
    paramI_[PARAMI_ATTACK_TEAMID_DECIDEACTION] = value;
  }
  int Get_attackTeamId_decideAction() const { return paramI_[PARAMI_ATTACK_TEAMID_DECIDEACTION]; }
  void Set_attackStartInfo2(int teamId, bool updateStaminaMaxOrder);
  bool Is_attackPhaseOk(int teamId) const;
  Ref<Character2> Get_attackTeamChara() const;
  Ref<Character2> Get_damageTeamChara() const;
  int Get_emptyReserveRingCharaId(int teamId) const;
  int Get_phaseProgressRate(int phaseId) const;
  int Get_drawRingCharaDepth(Ptr<Character2> chara, int drawDepth) const;
  void Proc_toFinishGame();
  void Finish_practiceRing();
  // Lets go of the wrestlers, the exchanges and the grid, whose nodes point at each other; the
  // wrestlers' own links back are theirs to cut. The flow is then done with.
  void Release_links();
  void Reset_actionOk();
  void Regist_actionOk(int teamId);
  bool Is_actionOk(int /*teamId*/) const { return true; }
  void On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }
  void Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }
  bool Check_gameFlag(int flag) const { return (paramI_[PARAMI_GAMEFLAG] & flag) != 0; }
  bool Is_match() const { return Check_gameFlag(GAMEFLAG_IS_MATCH); }
  void LogOut_info() {}

  // ---- Evaluation grid (BattleThreadMap.cpp) ----
  void Init_environmentMap();
  void Update_environmentMap();
  void Cal_environmentMap_multi(const FixedArray<int, 2>& address,
                                const FixedArray<FixedArray<float, 5>, 5>& multiData);
  // Fills setAddress with the cell (column, row) under a position and returns it.
  Array<int> Get_environmentMapAddress(const Vector3D& pos, Array<int> setAddress) const;
  Ref<Node> Get_environmentMapNode(const Vector3D& pos) const;
  // The cells of a stepped line between two cells, both included, in walking order.
  Vector<Ref<Node>> Get_lineNodeList(const Ref<Node>& miniNode1, const Ref<Node>& miniNode2) const;
  Ref<Node> Get_environmentMap_highEva() const;
  Ref<Node> Get_3countRefereeMiniNode(const Vector3D& refereePos) const;
  const Array<Array<Ref<Node>>>& Get_environMentMap() const { return environmentMap_; }
  void LogOut_environmentMap(const Vector<Ref<Node>>& /*routeList*/) {}

  // ---- Save block (BattleThreadRecord.cpp) ----
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  // ---- Data ----
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Ref<RingObj> ringObj_;
  // The facility that owns a practice ring; none for the match ring. The facility owns the flow,
  // and the flow outlives it in its persons' links when the facility is torn down.
  Weak<Tenant> tenant_;
  // The team lists are the caller's vectors, shared. The wrestlers point back at the flow: the
  // next bout's line-up, the next match's set-up, a new game or a load cut that cycle.
  Vector<Ref<Character2>> charaList_team1_;
  Vector<Ref<Character2>> charaList_team2_;
  // Oldest first; an exchange removes itself when it is over.
  Vector<Ref<SynchroAction>> synchroActionList_;
  // Rows by z, columns by x; empty until the grid is built.
  Array<Array<Ref<Node>>> environmentMap_{Array<Array<Ref<Node>>>(0)};
  FixedArray<Ref<Character2>, 2> update_mainChara_{};
  FixedArray<Ref<Character2>, 2> update_target_{};
  FixedArray<Vector<Ref<Character2>>, 2> update_subCharaList_{};
  Vector<Ref<Character2>> drawRingCharaList_sy_;
  Vector<Ref<Character2>> work_updateCharaList;
  Vector<Ref<Character2>> work_updateSubCharaList;

  // Ids read by Deserialize and resolved by Deserialize_final: (object type, object id).
  int deserializeFinal_tenantObjId_ = -1;
  Vector<FixedArray<int, 2>> deserializeFinal_charaList_team1_;
  Vector<FixedArray<int, 2>> deserializeFinal_charaList_team2_;
  FixedArray<FixedArray<int, 2>, 2> deserializeFinal_update_mainChara_{};
  FixedArray<FixedArray<int, 2>, 2> deserializeFinal_update_target_{};
  FixedArray<Vector<FixedArray<int, 2>>, 2> deserializeFinal_update_subCharaList_{};

  // The global position of the base tile of the grid built last.
  static inline Vector3D environmentMap_baseGPos;

  // The exchange sort of the ring: the first element ends up a minimal one, and ties fall as this
  // procedure leaves them. `before(a, b)` says a comes strictly before b.
  template <class T, class Before>
  static void ExchangeSort(const Vector<T>& list, Before before) {
    for (int a = 0; a < list.Size() - 1; a++) {
      for (int b = list.Size() - 1; b > a; b--) {
        if (before(list[b], list[a])) {
          T held = list[a];
          list.SetElementAt(list[b], a);
          list.SetElementAt(held, b);
        }
      }
    }
  }

 private:
  // A counter raised once an update, wrapping to 1.
  static int WrapCount(int count);
  const Vector<Ref<Character2>>& TeamList(int teamId) const {
    return teamId == 0 ? charaList_team1_ : charaList_team2_;
  }
  Ref<Node> NodeAt(int x, int z) const;
};

}  // namespace quilmar::game
