// The developer's singleton: a new-game hook and a key-driven mode that walks the first person
// across the map.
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

class GameTest {
 public:
  using Graphics = pivra::morla::ui::Graphics;
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  // The diagonal step, in single precision as the original tables have it.
  static constexpr float DIAGONAL = 0.7072136f;

  static GameTest& GetInstance();
  static void Setting();
  void Init() {}
  void Update() {}
  void Draw(Graphics& /*g*/) {}
  // Runs when a fresh game starts, right after the town map is made.
  void NewGame();
  void Update_userMode();
  // The velocity and facing of the user mode for held keys; direction -1 keeps the facing.
  static Vector3D Get_userModeVelocity(int keyState, int& direction);

  Vector3D work_v_;

  static Ptr<main::AppData> apdat_;
  static Ptr<UserData> udat_;

 private:
  GameTest() = default;
};

}  // namespace quilmar::game
