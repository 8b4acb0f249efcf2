// One step of an exchange: the action records that several wrestlers play at the same time.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class ActionInfo;

class ActionInfoGroup : public Shareable {
 public:
  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_MAX = 2;
  static constexpr int ACTIONID_MOVE_SETPOS = 0;
  static constexpr int ACTIONID_ATTACK = 1;

  ActionInfoGroup();
  void Init();

  // Appends the record and makes this group its own.
  void Add_actionInfo(const Ref<ActionInfo>& actionInfo);
  // The first record whose actor index is 0: its actor anchors the step. None without one.
  Ref<ActionInfo> Get_actionCharaIndex0_actionInfo() const;
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void Update() {}
  void Draw() {}

  void Serialize(java::io::OutputStream& os) const;
  // A parameter count above the record's length is a damaged save and throws.
  void Deserialize(java::io::InputStream& is);
  void Deserialize_final();

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  Vector<Ref<ActionInfo>> actionInfoList_;
};

}  // namespace quilmar::game
