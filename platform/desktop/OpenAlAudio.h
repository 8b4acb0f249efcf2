#pragma once

#include <memory>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// Sound on the default output device; null when the machine has none.
std::unique_ptr<Audio> MakeOpenAlAudio();

// The same mixer with memory for a device. Its voices advance only while it
// renders.
class LoopbackAudio : public Audio {
 public:
  static constexpr int RATE = 44100;

  // The next `frames` of the mix, as left and right samples in turn.
  virtual std::vector<float> Render(int frames) = 0;
};

std::unique_ptr<LoopbackAudio> MakeLoopbackAudio();

}  // namespace platform
