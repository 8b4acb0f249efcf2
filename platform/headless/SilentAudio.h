#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Audio.h"

namespace platform {

// Sound for a machine without speakers. Nothing is heard, but voices run and
// end by the given millisecond clock, so whatever waits for a jingle waits as
// long as it would with sound.
std::unique_ptr<Audio> MakeSilentAudio(std::function<int64_t()> nowMillis);

}  // namespace platform
