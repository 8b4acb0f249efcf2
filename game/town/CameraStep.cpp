#include "game/town/Camera.h"

namespace quilmar::game {

void Camera::Set_initPos() { Set_initPos(Int2{998, -47}); }
void Camera::Update_pos() { NotBuilt("Camera::Update_pos"); }
void Camera::SetCameraRect() { NotBuilt("Camera::SetCameraRect"); }
void Camera::Collision(int, int) { NotBuilt("Camera::Collision"); }
void Camera::Draw_cursor(pivra::morla::ui::Graphics&) { NotBuilt("Camera::Draw_cursor"); }
void Camera::Draw_cameraPos(pivra::morla::ui::Graphics&) { NotBuilt("Camera::Draw_cameraPos"); }
bool Camera::Check_drawCursor() const {
  NotBuilt("Camera::Check_drawCursor");
  return false;
}
bool Camera::Check_drawCursor2() const {
  NotBuilt("Camera::Check_drawCursor2");
  return false;
}
void Camera::Save_cameraPos() { NotBuilt("Camera::Save_cameraPos"); }
void Camera::Back_cameraPos() { NotBuilt("Camera::Back_cameraPos"); }
void Camera::SetDungeonPos(const Tenant&) { NotBuilt("Camera::SetDungeonPos"); }
bool Camera::Proc_updateTouchPresent(int, int, int, int) {
  NotBuilt("Camera::Proc_updateTouchPresent");
  return false;
}
int Camera::Get_cameraRect_leftTopY() const {
  NotBuilt("Camera::Get_cameraRect_leftTopY");
  return 0;
}
bool Camera::Is_inScreen(int, int) {
  NotBuilt("Camera::Is_inScreen");
  return false;
}

}  // namespace quilmar::game
