// An object of the match venue besides the ring and the people: a chair of the audience.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

// A fixed object of the match venue; the only kind is the audience chair. The director keeps the
// chairs of the seated audience in its chair list, and the match's dynamic drawing pass queues
// each into the depth-sorted list. Chairs do nothing of their own and are not saved.
class MatchObj : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_ID = 0;
  static constexpr int PARAMI_GAMEFLAG = 1;
  static constexpr int PARAMI_OBJTYPE = 2;
  static constexpr int PARAMI_DIRECT = 3;
  static constexpr int PARAMI_MAX = 4;
  static constexpr int OBJTYPE_CHAIR = 0;
  // The chair picture's offset in pixels by facing.
  static constexpr FixedArray<FixedArray<int, 2>, 4> CHAIR_OFFPOS{
      {{0, 7}, {2, 7}, {-2, 7}, {0, 7}}};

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
  void Update() {}

  // The sprite sets of the chair's two parts in the venue `mapId`; 0 for a venue without chairs.
  static FixedArray<int, 2> Get_chairSeb(int mapId);
  // Queues the chair into the depth-sorted draw list of the venue map `mapId`; outside the view
  // in the dynamic pass nothing is queued. `g` is not used.
  void Draw_insert(pivra::morla::ui::Graphics& g, int mapId, int isStatic);

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  // On the floor, in global units.
  Vector3D pos_;
  Array<int> address_{Array<int>(2)};

  static inline FixedArray<int, 2> camera_pos{};
  static inline FixedArray<int, 2> camera_pos_depth{};
};

}  // namespace quilmar::game
