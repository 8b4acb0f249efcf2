#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

class SubForm;

// The request for a rank-up, asked from the menu or (`weekly`) by the week's check once the
// terms are met.
struct RankUp {
  static Ref<SubForm> OpenRequest(bool weekly);
};

}  // namespace quilmar::form
