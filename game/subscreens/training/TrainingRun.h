#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::form {

class SubForm;

// The special training run of the chosen menu for the wrestlers in the slots, once paid;
// assist: the paid aura for every slot.
struct TrainingRun {
  static Ref<SubForm> Open(bool assist);
};

}  // namespace quilmar::form
