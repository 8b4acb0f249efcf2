// The view onto the isometric town and venue maps, and the conversions between the four spaces of
// the game: map addresses (column, row), global positions (100 units a tile), screen positions
// (pixels of the whole map, y up, a tile step 60 x 30) and camera positions (pixels of the view).
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Canvas;
class Graphics;
}  // namespace pivra::morla::ui

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class Character2;
class Tenant;
class UserData;

class Camera {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;
  using Int2 = FixedArray<int, 2>;

  static constexpr float MAP_STEP_GW = 100.0f;
  static constexpr float MAP_STEP_GH = 100.0f;
  static constexpr int MAP_STEP_SW = 60;
  static constexpr int MAP_STEP_SH = 30;
  // Steps of cursor rest after which the cursor hides and stops picking.
  static constexpr int CURSOR_MAX = 80;
  // Steps a person stays picked under a resting cursor.
  static constexpr int SUBCURSOR_MAX = 100;
  static constexpr int STATE_NORMAL = 0;
  static constexpr int STATE_CHASE = 1;
  static constexpr int STATE_MOVE = 2;
  static constexpr int CAMERA_OY = 15;

  // Key scroll speeds in pixels a step by acceleration stage: straight, and diagonal (x; y is
  // half).
  static constexpr FixedArray<int, 3> KEY_MOVE_TW{3, 6, 12};
  static constexpr FixedArray<int, 3> KEY_MOVE_NW{4, 8, 10};
  // Margins of the cursor inside CAMERA_RECT: top, bottom, left, right.
  static constexpr FixedArray<int, 4> CURSOR_LIMIT_OFF{0, 5, 0, -5};

  Camera();

  static Ptr<Camera> GetInstance();
  static void ReleaseInstance() { instance_ = nullptr; }

  void Init();
  void Set_initPos();
  void Set_initPos(const Int2& spos);
  void ChangeState(int state) { state_ = state; }
  void Update_pos();
  void SetCameraRect();
  void Collision(int cursor_sx, int cursor_sy);
  void Draw_cursor(pivra::morla::ui::Graphics& g);
  void Draw_cameraPos(pivra::morla::ui::Graphics& g);
  bool Check_drawCursor() const;
  bool Check_drawCursor2() const;
  // Whether the player can see the cursor: shown, not faded, and inside the view.
  bool Is_cursorInSight() const;
  void Set_cursorChara(Ref<Character2> chara) { cursorChara_ = std::move(chara); }
  Ref<Character2> Get_cursorChara() const { return cursorChara_; }
  void Set_subTenant(Ref<Tenant> tenant, const String& /*fromStr*/) {
    cursorTenant_ = std::move(tenant);
  }
  Ref<Tenant> Get_subTenant() const { return cursorTenant_; }
  void Save_cameraPos();
  void Back_cameraPos();
  void SetDungeonPos(const Tenant& tenant);
  bool Proc_updateTouchPresent(int sx, int sy, int addW, int addH);
  int Get_cameraRect_leftTopY() const;
  void Serialize(java::io::OutputStream& os) const;
  void Deserialize(java::io::InputStream& is);

  // The camera centre becomes the screen point of a global position.
  static void Set_centerGlobal(const Vector3D& pos);

  // Conversions. Each writes into the caller's buffer.
  static void ConvertGlobalToScreen(const Vector3D& g, Int2& s);
  static void ConvertScreenToGlobal(const Int2& s, Vector3D& g);
  static void ConvertScreenToGlobal(const Vector3D& s, Vector3D& g);
  static void ConvertAddressToScreen(const Int2& a, Int2& s);
  static void ConvertAddressToGlobal(const Int2& a, Vector3D& g);
  static void ConvertAddressToGlobal(int x, int y, Vector3D& g);
  static void ConvertAddressToGlobal_center(int x, int y, Vector3D& g);
  static void ConvertAddress2ToGlobal(const Int2& a, Vector3D& g);
  static void ConvertAddress2ToGlobal(int x, int y, Vector3D& g);
  static void ConvertGlobalToAddress(const Vector3D& g, Int2& a);
  static void ConvertGlobalToAddress2(const Vector3D& g, Int2& a);
  static void ConvertGlobalToAddressParcent(const Vector3D& g, Int2& p);
  static void ConvertScreenToAddress(const Int2& s, Int2& a);
  static void ConvertScreenToAddress(const Vector3D& s, Int2& a);
  static void ConvertScreenToCamera(const Int2& s, Int2& c);
  static void ConvertScreenToCamera(int sx, int sy, Int2& c);
  static void ConvertScreenToCamera(const Vector3D& s, Int2& c);
  static void ConvertScreenToCamera(const Vector3D& s, Vector3D& c);
  static void ConvertScreenToCamera_scale(const Int2& s, Int2& c, int scale);
  static void ConvertGlobalToCamera(const Vector3D& g, Int2& c);
  static void ConvertScreenToCamera_dynamicRender(const Int2& s, Int2& c);
  static void ConvertGlobalToCamera_dynamicRender(const Vector3D& g, Int2& c);
  static const Vector3D& Get_globalVecToScreenVec(float vx, float vz);
  // The scene's middle at the view's, or `dropY` pixels below it and `shiftX` to its right.
  static void SetDrawCenter(int viewX, int viewY, int viewW, int viewH, int dropY = 0,
                            int shiftX = 0);
  static bool Is_inScreen(int sx, int sy);
  // What ConvertScreenToCamera adds to a screen point now: the draw centre less the camera's
  // position. Places worked out under another offset, as before the view was resized, are stale.
  static Int2 Get_cameraOffset();

  // Class-level positions: the camera (the screen point at the view centre), the cursor, and what
  // a match keeps of both.
  static inline Vector3D pos;
  static inline Vector3D old_pos;
  static inline Vector3D cursor_pos;
  static inline Vector3D save_pos;
  static inline Vector3D save_cursorPos;
  static inline Int2 camera_spos{};
  static inline Int2 camera_cpos{};
  static inline Vector3D camera_gpos;
  static inline Int2 camera_address{};
  static inline Int2 camera_gopos{};
  static inline int DRAW_VIEW_X = 0;
  static inline int DRAW_VIEW_Y = 0;
  static inline int DRAW_VIEW_W = 0;
  static inline int DRAW_VIEW_H = 0;
  static inline int DRAW_CENTER_X = 0;
  static inline int DRAW_CENTER_Y = 0;
  // A touch placed the cursor; the next key move first puts it back on the camera.
  static inline bool touchCursorRevision = false;
  static inline bool CAMERA_LIMIT = true;
  // The entrance reference point that the match entrance writes.
  static inline Int2 work_spos{};
  // Persons hit by the current pick, nearest first. Cleared by the next pick.
  static inline Vector<Ref<Character2>> hitList;
  static inline Vector3D staticRender_cameraPos;
  static inline Vector3D saveInitSPos;

  Ptr<main::AppData> apdat_;
  Ptr<pivra::morla::ui::Canvas> canvas_;
  Ptr<UserData> udat_;
  int state_ = STATE_NORMAL;
  // This step's move.
  Vector3D v;
  // The person under the cursor, or the chased one. Kept by Ref: it may have left its list.
  Ref<Character2> cursorChara_;
  // The facility under the cursor; it may have been removed.
  Ref<Tenant> cursorTenant_;
  // The selection before the current touch.
  Ref<Character2> old_cursorPlayer_;
  Ref<Tenant> old_cursorTenant_;
  int cursorCnt_ = CURSOR_MAX;
  int subCursorCnt_ = 0;
  bool subTenant_touchOk_ = false;
  int64_t lastKeyTime_ = 0;
  int64_t diffKeyTime_ = 0;
  float cursorAccel_ = 1;
  Int2 temp_spos{};
  bool flg_disp = true;
  int cursorPressCnt_ = 0;
  // A touch of the town's view picked a facility; the town screen clears it at each touch.
  bool touch_obj = false;
  // Touch inertia that the camera spends in its steps: the speed and the carried fraction.
  Vector3D touchCameraSpeed_;
  Vector3D touchCameraDecimal_;
  // ((left, top), (right, bottom)) screen bounds of the map.
  FixedArray<Int2, 2> CAMERA_RECT{{{0, 420}, {1380, -330}}};

  // The picks of Collision: a waiting bonus item of a facility, and a person. Each reports a hit.
  bool Proc_updateTouchGetBonusItemTenant(int sx, int sy);
  bool Proc_updateTouchChara(int sx, int sy, int addW, int addH);

 private:
  void Update_move();
  void Update_chase();
  void KeepToTheEntrance();
  void Update_normal();
  void Update_holdLimit();

  static inline Ref<Camera> instance_;
};

}  // namespace quilmar::game
