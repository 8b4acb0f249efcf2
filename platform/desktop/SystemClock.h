#pragma once

#include <memory>

#include "platform/Clock.h"

namespace platform {

// Real time, and threads that run side by side.
std::unique_ptr<Clock> MakeSystemClock();

}  // namespace platform
