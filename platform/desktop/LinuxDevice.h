#pragma once

#include <memory>

#include "platform/Device.h"

namespace platform {

// The facts as the environment, /etc and /sys give them.
std::unique_ptr<Device> MakeLinuxDevice();

}  // namespace platform
