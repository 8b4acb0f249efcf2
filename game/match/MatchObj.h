// An object of the match venue besides the ring and the people: a chair of the audience.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::ui {
class Graphics;
}
namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class UserData;

class MatchObj : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_ID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_OBJTYPE = 2;
  static constexpr int PARAMI_DIRECT = 3;
  static constexpr int PARAMI_MAX = 4;

  static constexpr int OBJTYPE_CHAIR = 0;

  // The chair picture's pixel offset by facing.
  static constexpr FixedArray<FixedArray<int, 2>, 4> CHAIR_OFFPOS{
      FixedArray<int, 2>{0, 7}, FixedArray<int, 2>{2, 7}, FixedArray<int, 2>{-2, 7},
      FixedArray<int, 2>{0, 7}};

  MatchObj() { Init(); }
  explicit MatchObj(int objType) {
    Init();
    Set_objType_chair(objType);
  }
  void Init();

  void Set_objType_chair(int objType) { paramI_[PARAMI_OBJTYPE] = objType; }
  bool Is_objType_chair() const { return paramI_[PARAMI_OBJTYPE] == OBJTYPE_CHAIR; }
  void Set_id(int id) { paramI_[PARAMI_ID] = id; }
  int Get_id() const { return paramI_[PARAMI_ID]; }
  void Set_direct(int direct) { paramI_[PARAMI_DIRECT] = direct; }
  int Get_direct() const { return paramI_[PARAMI_DIRECT]; }
  bool Check_gameFlag(int flag) const { return (paramI_[PARAMI_GAMEFLAG] & flag) != 0; }
  void On_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] |= flag; }
  void Off_gameFlag(int flag) { paramI_[PARAMI_GAMEFLAG] &= ~flag; }
  // A chair has no behaviour of its own.
  void Update() {}

  // Queues the chair into the depth-sorted draw list, pictured for the venue map `mapId`; the
  // dynamic pass skips a chair outside the view.
  void Draw_insert(pivra::morla::ui::Graphics& g, int mapId, int isStatic);

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // On the floor, y 0.
  Vector3D pos_;
  Array<int> address_{Array<int>(2)};

  static inline Ptr<main::AppData> apdat_;
  static inline Ptr<UserData> udat_;
  static inline FixedArray<int, 2> camera_pos{};
  static inline FixedArray<int, 2> camera_pos_depth{};
};

}  // namespace quilmar::game
