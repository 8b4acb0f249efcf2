#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The newspaper window.
struct News {
  // The article turns its pages this many lines at a time.
  static constexpr int NEWS_LINES = 6;
  // A null arg is the promotion's name with its newspaper logo; an empty one fills nothing.
  static Ref<SubForm> MakeNews(int id, const String& arg);
};

}  // namespace quilmar::form
