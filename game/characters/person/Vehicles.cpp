// The vehicles of the town: a bus that calls at its stop, and a balloon and an airship that come
// down at the town gate. They are persons of object type 103, which this game never creates; the
// routines are kept so that the person is complete and a saved vehicle still behaves.
#include <cmath>

#include "framework/graphics/context/Graphics.h"
#include "game/characters/Character2.h"
#include "game/shell/AppData.h"
#include "game/town/Camera.h"
#include "game/town/Map.h"
#include "game/town/Node.h"

namespace quilmar::game {

namespace {

constexpr int BUS_STEP_ARRIVE = 0;  // on its way in, after a wait
constexpr int BUS_STEP_TO_STOP = 1;
constexpr int BUS_STEP_AT_STOP = 2;
constexpr int BUS_STEP_BOARDING = 3;
constexpr int BUS_STEP_LEAVE = 4;
constexpr int BUS_ARRIVE_WAIT = 100;
constexpr int BUS_BOARDING_TIME = 133;
// A bus that stands still this long without a route or a command has lost its way.
constexpr int BUS_STUCK_TIME = 200;
constexpr int BUS_MOVE_SPEED = 1000;

constexpr int FLYER_DESCENT_WAIT = 10;
constexpr int FLYER_LANDED_TIME = 80;
// The bob while cruising: 5 units up and down over 40 frames of every 60, after the first 20.
constexpr int FLYER_BOB_CYCLE = 60;
constexpr int FLYER_BOB_START = 20;
constexpr float FLYER_BOB_HEIGHT = 5.0f;

}  // namespace

void Character2::Draw_vehicle(Graphics& g, int ox, int oy, int vehicleId, int direct, int updateCnt,
                              int vehicleParam) {
  const Ints<4>& row = VEHICLE_DRAWDATA[Mod(vehicleId, 10)];
  const int frames = row[2];
  const int frameTime = row[3];
  const int a = Div(Mod(updateCnt, frames * frameTime), frameTime);
  main::AppData& hub = *main::AppData::GetInstance();
  // A bus would take picture `vehicleParam`, frame a, from a pack of buses of its own; the game
  // ships no such pack, so a bus shows nothing.
  if (vehicleId == VEHICLEID_BUS) return static_cast<void>(vehicleParam);
  Draw_packSprite(g, hub.resMapChip_, row[1], row[0], direct + 4 * a, ox, oy);
}

bool Character2::Update_vehicle_bus() {
  int& step = paramI_[PARAMI_STEP];
  int& count = paramI_[PARAMI_STEPCNT];
  count++;
  switch (step) {
    case BUS_STEP_ARRIVE:
      if (count >= BUS_ARRIVE_WAIT) step = BUS_STEP_TO_STOP, count = 0;
      break;
    case BUS_STEP_TO_STOP:
      if (Move_vehicle_bus()) step = BUS_STEP_AT_STOP, count = 0;
      break;
    case BUS_STEP_AT_STOP:
      step = BUS_STEP_BOARDING;
      count = 0;
      paramI_[PARAMI_SEBCNT] = 0;
      paramI_[PARAMI_STATECNT] = 0;
      break;
    case BUS_STEP_BOARDING:
      if (count >= BUS_BOARDING_TIME) step = BUS_STEP_LEAVE, count = 0;
      break;
    case BUS_STEP_LEAVE:
      if (Move_vehicle_bus()) On_gameFlag(GAMEFLAG_OBJ_DELETE);
      break;
    default: break;
  }
  if ((step == BUS_STEP_TO_STOP || step == BUS_STEP_LEAVE) && nodeList_.IsEmpty() &&
      script_.IsEmpty()) {
    if (++moveStopCnt_ >= BUS_STUCK_TIME) On_gameFlag(GAMEFLAG_OBJ_DELETE);
  } else {
    moveStopCnt_ = 0;
  }
  return Update_vehicle();
}

bool Character2::Move_vehicle_bus() {
  const int step = paramI_[PARAMI_STEP];
  if (step != BUS_STEP_TO_STOP && step != BUS_STEP_LEAVE) return false;
  const auto& stop = apdat_->map_->busAddress_[step == BUS_STEP_TO_STOP ? 0 : 1];
  Vector3D goal;
  Camera::ConvertAddressToGlobal_center(stop[0], stop[1], goal);
  goal.SetY(pos_.GetY());
  Set_oldPos();
  Move(goal, BUS_MOVE_SPEED, true);
  const bool passedInX = (goal.GetX() - old_pos_.GetX()) * (goal.GetX() - pos_.GetX()) <= 0;
  if (!Is_moveGoal(pos_, goal, false) && !passedInX) return false;
  pos_.SetX(goal.GetX());
  pos_.SetZ(goal.GetZ());
  return true;
}

bool Character2::Update_vehicle_flyer(const FixedArray<float, 2>& heights, int speed,
                                      bool landsOnGround) {
  const float upper = std::max(heights[0], heights[1]);
  const float lower = landsOnGround ? Get_groundPosY() : std::min(heights[0], heights[1]);
  int& step = paramI_[PARAMI_STEP];
  int& count = paramI_[PARAMI_STEPCNT];
  count++;
  paramI_[PARAMI_STATECNT]++;
  switch (step) {
    case VECHICLE_BALLOON_STEP_00_MOVE_TOWNGATE: {
      const int c = Mod(paramI_[PARAMI_STATECNT], FLYER_BOB_CYCLE) - FLYER_BOB_START;
      float bob = 0;
      if (paramI_[PARAMI_STATECNT] >= FLYER_BOB_START && c >= 0) {
        bob = FLYER_BOB_HEIGHT * std::sin(static_cast<float>(M_PI) * static_cast<float>(c) /
                                          (FLYER_BOB_CYCLE - FLYER_BOB_START));
      }
      pos_.SetY(upper + bob);
      if (Follow_vehicleRoute(speed)) step = VECHICLE_BALLOON_STEP_01_DOWN, count = 0;
      break;
    }
    case VECHICLE_BALLOON_STEP_01_DOWN:
      if (count <= FLYER_DESCENT_WAIT) break;
      pos_.SetY(std::max(lower, pos_.GetY() - BALLOON_MOVE_VY));
      if (pos_.GetY() <= lower) step = VECHICLE_BALLOON_STEP_02_WAIT, count = 0;
      break;
    case VECHICLE_BALLOON_STEP_02_WAIT:
      if (count == 1) paramI_[PARAMI_SEBCNT] = 0, paramI_[PARAMI_STATECNT] = 0;
      if (count >= FLYER_LANDED_TIME) step = VECHICLE_BALLOON_STEP_03_UP, count = 0;
      break;
    case VECHICLE_BALLOON_STEP_03_UP:
      pos_.SetY(std::min(upper, pos_.GetY() + BALLOON_MOVE_VY));
      if (pos_.GetY() >= upper) step = VECHICLE_BALLOON_STEP_04_MOVE_END, count = 0;
      break;
    case VECHICLE_BALLOON_STEP_04_MOVE_END:
      if (Follow_vehicleRoute(speed)) On_gameFlag(GAMEFLAG_OBJ_DELETE);
      break;
    default: break;
  }
  return Update_vehicle();
}

// One step along the route's nodes at the given speed; true once the last node is reached or there
// is no route left to follow.
bool Character2::Follow_vehicleRoute(int speed) {
  int& index = paramI_[PARAMI_NODE_ROUTEINDEX];
  if (index < 0 || index >= nodeList_.Size()) return true;
  const bool last = index == nodeList_.Size() - 1;
  Vector3D goal = nodeList_[index]->pos_;
  goal.SetY(pos_.GetY());
  if (!Proc_move(goal, speed, last)) return false;
  index++;
  return last;
}

}  // namespace quilmar::game
