// A present box lying on the town map that the player collects by touching it; kept in the hub's
// `presentObjList_` and saved in block 17 of the game record.
#pragma once

#include "game/data/world/Item.h"

namespace quilmar::game {

class PresentObj : public MapObjectScript, public Shareable {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_OBJID = 0;
  static constexpr int PARAMI_STATE = 1;
  static constexpr int PARAMI_STATECNT = 2;
  static constexpr int PARAMI_GAMEFLAG = 3;
  static constexpr int PARAMI_ITEMDATAID = 4;
  static constexpr int PARAMI_TRESURE_SEBF = 5;
  static constexpr int PARAMI_MAX = 6;
  static constexpr int STATE_NORMAL = 0;
  static constexpr int STATE_GET = 1;
  static constexpr int STATE_DELETE = 2;
  // A taken present is removed on the 29th update after it was taken.
  static constexpr int GET_SHOW_TIME = 27;
  static constexpr int PUPID_GET_ITEM = 8;

  PresentObj();

  static void Setting();
  void Init();
  static Ref<PresentObj> Generate_presentObj(int itemDataId);
  static int Get_presentObjId();
  static Ref<PresentObj> Get_presentObj_fromObjId(int objId);

  void Set_objId(int objId) { paramI_[PARAMI_OBJID] = objId; }
  int Get_objId() const { return paramI_[PARAMI_OBJID]; }
  void Change_state(int state);
  int Get_state() const { return paramI_[PARAMI_STATE]; }
  bool Check_gameFlag(int bits) const { return (paramI_[PARAMI_GAMEFLAG] & bits) != 0; }
  void On_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] |= bits; }
  void Off_gameFlag(int bits) { paramI_[PARAMI_GAMEFLAG] &= ~bits; }
  Ptr<data::ItemData> Get_itemData() const;
  void Dispose();

  bool Update();
  bool Script();
  void Draw_presentObj_insert(Graphics& g);
  void Proc_touchHit();

  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);
  void Deserialize_final() {}

  Vector3D pos_;
  FixedArray<int, 2> address_{};
  FixedArray<int, 2> screen_pos_{};
  FixedArray<int, PARAMI_MAX> paramI_{};

  static Ptr<main::AppData> apdat_;
  static Ptr<UserData> udat_;

 private:
  Step Step_parabola(const Array<int>& command);
};

}  // namespace quilmar::game
