#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The newspaper window.
struct News {
  // A null arg is the promotion's name with its newspaper logo; an empty one fills nothing.
  static Ref<SubForm> MakeNews(int id, const String& arg);
};

}  // namespace quilmar::form
