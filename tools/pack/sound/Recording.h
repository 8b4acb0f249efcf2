#pragma once

#include "tools/pack/sound/Synth.h"

namespace pack {

struct Recording {
  // One for an effect, two for a tune; all equally long.
  std::vector<Samples> channels;

  // Brings the loud passages to `decibels` below full scale, and rounds off peaks before they clip.
  // False for a recording in which nothing sounds, which no level can make heard.
  [[nodiscard]] bool Level(double decibels);
  // The same bytes for the same samples.
  std::string ToOgg() const;
};

}  // namespace pack
