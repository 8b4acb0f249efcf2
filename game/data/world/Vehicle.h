// A bus that comes to the stop, waits and drives off; kept in the hub's `vehicleList_`.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::main {
class AppData;
}

namespace quilmar::game {

class PoolManager;
class UserData;

class Vehicle : public Shareable {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_STATE = 0;
  static constexpr int PARAMI_STATECNT = 1;
  static constexpr int PARAMI_ANIMECNT = 2;
  static constexpr int PARAMI_FLAG = 3;
  static constexpr int PARAMI_DIRECT = 4;
  static constexpr int PARAMI_DIRECT_MOVE = 5;
  static constexpr int PARAMI_VEHICLETYPE = 6;
  static constexpr int PARAMI_IMGID = 7;
  static constexpr int PARAMI_TODAY_BUSNUMBER = 8;
  static constexpr int PARAMI_SURROUNDAREADATAID = 9;
  static constexpr int PARAMI_MAX = 10;
  static constexpr int STATE_00_MOVE_GO_BUSSTOP = 0;
  static constexpr int STATE_01_STOP_BUSSTOP = 1;
  static constexpr int STATE_02_MOVE_RETURN = 2;
  static constexpr int FLAG_DELETE = 1;
  static constexpr float MOVE_SPEED = 14.0f;
  static constexpr int VEHICLEPLACEID_BUS_STOP = 0;
  static constexpr int VEHICLEPLACEID_GUEST_GETOFF = 1;
  static constexpr int VEHICLEPLACEID_ENTRANCE1 = 2;
  static constexpr int VEHICLEPLACEID_ENTRANCE2 = 3;
  // How far behind the bus in front a bus keeps, in world units along z.
  static constexpr float FRONT_DISTANCE = 250.0f;

  Vehicle();

  static void Setting();
  void Init();
  // The world position of a place by the bus stop; shared, the next call overwrites it.
  static Vector3D& Get_vehiclePlacePos(int vehiclePlaceId);
  void Change_state(int state);
  bool Is_state(int state) const { return paramI_[PARAMI_STATE] == state; }
  void Update();
  Ref<Vehicle> Get_frontVehicle() const;
  void OnFlag(int bits) { paramI_[PARAMI_FLAG] |= bits; }
  void OffFlag(int bits) { paramI_[PARAMI_FLAG] &= ~bits; }
  bool CheckFlag(int bits) const { return (paramI_[PARAMI_FLAG] & bits) != 0; }
  void Proc_guestGetOff() {}
  void Draw_insert(Graphics& /*g*/) {}
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);
  void Deserialize_final() {}

  Vector3D pos_;
  Vector3D v_;
  Vector3D goalPos_;
  Array<int> paramI_;

  static Ptr<main::AppData> apdat_;
  static Ptr<UserData> udat_;
  static Ptr<PoolManager> pool_;
};

}  // namespace quilmar::game
