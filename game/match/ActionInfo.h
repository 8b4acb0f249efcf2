// One planned or executed match action, and the step of an exchange that holds the actions its
// wrestlers play together. Only what other parts already call is declared here so far.
#pragma once

#include <optional>

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class ActionInfoGroup;
class Character2;

class ActionInfo : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_GAMEFLAG = 0;
  static constexpr int PARAMI_COMMON_ACTIONTIME = 1;
  static constexpr int PARAMI_ACTION_TYPE = 2;
  static constexpr int PARAMI_ACTION_DATAID = 4;
  static constexpr int PARAMI_ACTION_CHARAINDEX = 5;
  static constexpr int PARAMI_ACTION_DIRECTTYPE = 6;
  static constexpr int PARAMI_ACTION_SPEEDEVA = 7;
  static constexpr int PARAMI_SET_RESERVE_RINGCHARAID = 38;
  static constexpr int PARAMI_SET_GOALDIRECT = 39;
  static constexpr int PARAMI_MAX = 43;

  static constexpr int ACTIONTYPE_WAITACTION = 1;
  static constexpr int ACTIONTYPE_MOVE_SETPOS = 3;
  static constexpr int ACTIONTYPE_RINGAROUND_MOVE = 15;
  static constexpr int ACTIONTYPE_CHANGE_COSTUME = 22;
  static constexpr int ACTIONTYPE_PERFORMANCE = 23;

  static constexpr int GAMEFLAG_FINISH_STOP = 4;
  static constexpr int GAMEFLAG_KILL_SYNCHROACTION_HITATTACK = 128;
  static constexpr int GAMEFLAG_NOTCHECK_ROPEHIT = 4096;

  static constexpr FixedArray<const char*, 24> ACTIONTYPE_NAME{"ACTIONTYPE_WAIT",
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

  // The action's record inside a person's record, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("ActionInfo::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("ActionInfo::Deserialize"); }
  void Deserialize_final() { NotBuilt("ActionInfo::Deserialize_final"); }
  void Set_waitAction(int /*waitActionType*/, int /*waitActionTime*/, int /*seb*/, int /*sebF*/,
                      int /*direct*/) {
    NotBuilt("ActionInfo::Set_waitAction");
  }
  void Set_pos(const Vector3D& /*pos*/) { NotBuilt("ActionInfo::Set_pos"); }
  void Set_speedEva(int /*speedEva*/) { NotBuilt("ActionInfo::Set_speedEva"); }

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // The goal; none in a record loaded without one.
  std::optional<Vector3D> pos_;
  Ref<Character2> my_;
  Ref<Character2> target_;
  Weak<ActionInfoGroup> actionInfoGroup_;
};

class ActionInfoGroup : public Shareable {
 public:
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("ActionInfoGroup::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("ActionInfoGroup::Deserialize"); }
  void Deserialize_final() { NotBuilt("ActionInfoGroup::Deserialize_final"); }
  Ref<ActionInfo> Get_actionCharaIndex0_actionInfo() const {
    NotBuilt("ActionInfoGroup::Get_actionCharaIndex0_actionInfo");
    return nullptr;
  }

  Vector<Ref<ActionInfo>> actionInfoList_;
};

}  // namespace quilmar::game
