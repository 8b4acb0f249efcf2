// One planned or executed match action. Only what other parts already call is declared here so
// far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Character2;

class ActionInfo : public Shareable {
 public:
  static constexpr int ACTIONTYPE_RINGAROUND_MOVE = 15;
  static constexpr int GAMEFLAG_FINISH_STOP = 4;
  static constexpr int PARAMI_SET_GOALDIRECT = 1;
  static constexpr int PARAMI_MAX = 43;

  void Set_pos(const pivra::morla::m3d4::util3d::Vector3D& /*pos*/) {
    NotBuilt("ActionInfo::Set_pos");
  }
  void Set_speedEva(int /*speedEva*/) { NotBuilt("ActionInfo::Set_speedEva"); }
  void Set_actionDataId(int /*actionDataId*/, int /*actionCharaIndex*/) {
    NotBuilt("ActionInfo::Set_actionDataId");
  }
  int Get_actionDataId() const {
    NotBuilt("ActionInfo::Get_actionDataId");
    return -1;
  }
  int Get_actionCharaIndex() const {
    NotBuilt("ActionInfo::Get_actionCharaIndex");
    return 0;
  }
  Ref<Character2> Get_target() const {
    NotBuilt("ActionInfo::Get_target");
    return nullptr;
  }
  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // The action's record inside a person's record, and the links that it holds by id.
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("ActionInfo::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("ActionInfo::Deserialize"); }
  void Deserialize_final() { NotBuilt("ActionInfo::Deserialize_final"); }
};

}  // namespace quilmar::game
