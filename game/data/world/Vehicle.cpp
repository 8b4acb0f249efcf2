/*
 * Drives a bus along z from one map edge to the stop, holds it there with a door animation, then
 * sends it on to the far edge. Update is a three-state machine that works out its goal anew from
 * the stop address in PoolManager, sets a speed by distance, and finally keeps a gap to the bus
 * ahead. Setting must run before Update, which uses the static apdat_. A bus that has left only
 * flags itself with FLAG_DELETE and stays in the list.
 */
#include "game/data/world/Vehicle.h"

#include "framework/storage/stream/StreamUtil.h"
#include "game/data/promotion/SurroundAreaData.h"
#include "game/data/world/PoolManager.h"
#include "game/shell/AppData.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "game/town/GameUtil.h"
#include "game/town/Map.h"

namespace quilmar::game {

using pivra::morla::util::StreamUtil;

Ptr<main::AppData> Vehicle::apdat_;
Ptr<UserData> Vehicle::udat_;
Ptr<PoolManager> Vehicle::pool_;

namespace {

// The bus slows down over the last 100 units before the stop, and speeds up leaving it.
constexpr float SLOW_DISTANCE = 100.0f;
// The floor keeps the bus from stalling short of its goal: at MOVE_SPEED 14 the slowest step is
// 2.8 units.
constexpr float SLOW_RATE = 0.2f;
constexpr int STOP_OPEN_FROM = 6;
constexpr int STOP_OPEN_UNTIL = 24;
constexpr int STOP_TIME = 84;
constexpr int ANIME_DOOR_CLOSED = 4;

float DistanceXZ(const Vehicle::Vector3D& a, const Vehicle::Vector3D& b) {
  return GameUtil::Get_posDis_xz(a, b);
}

// Whether a step of dz from z passes the goal's z or lands on it.
bool Crosses(float z, float dz, float goalZ) {
  const float before = goalZ - z;
  const float after = goalZ - (z + dz);
  // Opposite signs mean the goal lies within the step. From z 95 a step of 14 towards 100 gives 5
  // and -9, which crosses; from 80 it gives 20 and 6, which does not.
  return before * after <= 0;
}

}  // namespace

Vehicle::Vehicle() { Init(); }

void Vehicle::Setting() {
  apdat_ = main::AppData::GetInstance();
  udat_ = UserData::GetInstance();
  pool_ = &PoolManager::GetInstance();
}

void Vehicle::Init() {
  pos_.Set(0, 0, 0);
  v_.Set(0, 0, 0);
  goalPos_.Set(0, 0, 0);
  paramI_ = Array<int>(PARAMI_MAX);
}

Vehicle::Vector3D& Vehicle::Get_vehiclePlacePos(int vehiclePlaceId) {
  // One static vector serves every call, so a caller must copy the result before asking for
  // another place.
  static Vector3D place;
  const PoolManager& pool = PoolManager::GetInstance();
  const int ax = pool.paramI_[PoolManager::PARAMI_BUSSTOP_ADDRESS_X];
  const int ay = pool.paramI_[PoolManager::PARAMI_BUSSTOP_ADDRESS_Y];
  switch (vehiclePlaceId) {
    case VEHICLEPLACEID_BUS_STOP: Camera::ConvertAddressToGlobal(ax + 1, ay + 1, place); break;
    case VEHICLEPLACEID_GUEST_GETOFF:
      Camera::ConvertAddressToGlobal(ax, ay, place);
      // The common shift at the end applies here too, so the net offset is 15 in x and 120 in z.
      place.x_ += 50;
      place.z_ += 100;
      break;
    case VEHICLEPLACEID_ENTRANCE1: Camera::ConvertAddressToGlobal(ax + 1, 0, place); break;
    case VEHICLEPLACEID_ENTRANCE2:
      Camera::ConvertAddressToGlobal(ax + 1, Map::MAPCHIP_HNUM - 1, place);
      break;
    default: break;
  }
  place.x_ -= 35;
  place.z_ += 20;
  return place;
}

void Vehicle::Change_state(int state) {
  paramI_[PARAMI_STATE] = state;
  paramI_[PARAMI_STATECNT] = 0;
}

void Vehicle::Update() {
  paramI_[PARAMI_STATECNT]++;
  paramI_[PARAMI_ANIMECNT]++;
  switch (paramI_[PARAMI_STATE]) {
    case STATE_00_MOVE_GO_BUSSTOP: {
      // Looked up on each update, so a stop that is moved redirects a bus already on its way.
      goalPos_.Set(Get_vehiclePlacePos(VEHICLEPLACEID_BUS_STOP));
      // With a nonzero PARAMI_DIRECT_MOVE the velocity is left as it was, and only the arrival
      // test and the move apply.
      if (paramI_[PARAMI_DIRECT_MOVE] == 0) {
        const float r = GameUtil::RateConvert(DistanceXZ(pos_, goalPos_), SLOW_DISTANCE, 0.0f, 1.0f,
                                              SLOW_RATE, true);
        v_.Set(0, 0, MOVE_SPEED * r);
      }
      if (Crosses(pos_.z_, v_.z_, goalPos_.z_)) {
        // Snaps to the goal, since a full step could carry the bus past the stop.
        pos_.Set(goalPos_);
        Change_state(STATE_01_STOP_BUSSTOP);
      } else {
        pos_.Add(v_);
      }
      break;
    }
    case STATE_01_STOP_BUSSTOP: {
      const int count = paramI_[PARAMI_STATECNT];
      // Overwrites the increment made at the top: frame 0 shows for counts 6 to 23 and frame 4 for
      // the rest of the stop.
      paramI_[PARAMI_ANIMECNT] =
          count >= STOP_OPEN_FROM && count < STOP_OPEN_UNTIL ? 0 : ANIME_DOOR_CLOSED;
      if (count >= STOP_TIME) Change_state(STATE_02_MOVE_RETURN);
      break;
    }
    case STATE_02_MOVE_RETURN: {
      goalPos_.Set(Get_vehiclePlacePos(VEHICLEPLACEID_ENTRANCE2));
      if (paramI_[PARAMI_DIRECT_MOVE] == 0) {
        // Copied by value, and only after goalPos_ has taken its own copy, because both places
        // come from the same shared vector.
        const Vector3D stop = Get_vehiclePlacePos(VEHICLEPLACEID_BUS_STOP);
        const float r = GameUtil::RateConvert(DistanceXZ(pos_, stop), 0.0f, SLOW_DISTANCE,
                                              SLOW_RATE, 1.0f, true);
        v_.Set(0, 0, MOVE_SPEED * r);
      }
      if (Crosses(pos_.z_, v_.z_, goalPos_.z_)) {
        const Ptr<data::SurroundAreaData> area =
            apdat_->surroundAreaData_[paramI_[PARAMI_SURROUNDAREADATAID]];
        // Gives back this bus's place in its area's count. Neither state nor position changes
        // here, so a flagged bus must not be updated again or the count would drop twice.
        area->paramI_[data::SurroundAreaData::PARAMI_BUS_NUM]--;
        OnFlag(FLAG_DELETE);
        return;
      }
      pos_.Add(v_);
      break;
    }
    default: break;
  }
  const Ref<Vehicle> front = Get_frontVehicle();
  // With the front bus at 400, a bus at 160 is held back to 150. With the front at 200 the limit
  // would be -50, so it becomes 0, the lowest z allowed.
  if (front) pos_.z_ = std::max(std::min(pos_.z_, front->pos_.z_ - FRONT_DISTANCE), 0.0f);
}

Ref<Vehicle> Vehicle::Get_frontVehicle() const {
  const int number = paramI_[PARAMI_TODAY_BUSNUMBER];
  // Number 0 is the first bus and has none ahead. For other numbers the result is also null once
  // the earlier bus has left the list, and the gap rule then no longer applies.
  if (number == 0) return nullptr;
  const auto& list = apdat_->vehicleList_;
  for (int i = 0; i < list.Size(); i++) {
    const Ref<Vehicle> other = list.ElementAt(i);
    if (other->paramI_[PARAMI_VEHICLETYPE] == paramI_[PARAMI_VEHICLETYPE] &&
        other->paramI_[PARAMI_TODAY_BUSNUMBER] == number - 1) {
      return other;
    }
  }
  return nullptr;
}

void Vehicle::Serialize(OutputStream& os) const {
  for (const Vector3D* v : {&pos_, &v_, &goalPos_}) {
    StreamUtil::WriteFloat(os, v->x_);
    StreamUtil::WriteFloat(os, v->y_);
    StreamUtil::WriteFloat(os, v->z_);
  }
  StreamUtil::WriteShort(os, paramI_.Length());
  for (const int value : paramI_) StreamUtil::WriteInt(os, value);
}

void Vehicle::Deserialize(InputStream& is) {
  FixedArray<Vector3D, 3> vectors{};
  for (Vector3D& v : vectors) {
    const float x = StreamUtil::ReadFloat(is);
    const float y = StreamUtil::ReadFloat(is);
    const float z = StreamUtil::ReadFloat(is);
    v.Set(x, y, z);
  }
  // Everything is read into locals first, so a bad count throws with the bus unchanged. Fewer than
  // PARAMI_MAX values are accepted, and the array still gets its full size.
  const int n = StreamUtil::ReadShort(is);
  if (n < 0 || n > PARAMI_MAX) throw IOException(String("bus: ") + n + " values");
  Array<int> param(PARAMI_MAX);
  for (int i = 0; i < n; i++) param[i] = StreamUtil::ReadInt(is);
  pos_ = vectors[0];
  v_ = vectors[1];
  goalPos_ = vectors[2];
  paramI_ = param;
}

}  // namespace quilmar::game
