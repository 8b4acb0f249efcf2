#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The camera's glide to the first wrestler or the first guest, whose chase then starts.
struct CameraMove {
  static constexpr int CAMERAMOVE_TYPE_FIRSTCHARA = 0, CAMERAMOVE_TYPE_FIRSTGUEST = 1;
  static Ref<SubForm> Open(int cameraMoveType);
};

// The picture transition out of the town, in the picture pattern 0 to 2.
struct FadeOutImage {
  static Ref<SubForm> Open(int pattern);
};

}  // namespace quilmar::form
