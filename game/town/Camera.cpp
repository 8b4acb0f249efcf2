#include "game/town/Camera.h"

namespace quilmar::game {

Ptr<Camera> Camera::GetInstance() {
  if (!instance_) instance_ = MakeRef<Camera>();
  return instance_;
}

void Camera::Init() { NotBuilt("Camera::Init"); }
void Camera::Serialize(java::io::OutputStream& /*os*/) { NotBuilt("Camera::Serialize"); }
void Camera::Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Camera::Deserialize"); }

}  // namespace quilmar::game
