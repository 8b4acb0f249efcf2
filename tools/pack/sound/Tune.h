#pragma once

#include "tools/pack/sound/Songbook.h"

namespace pack {

// Plays a "tune" block. Time counts in steps, four to the beat; content/README.md has the notation.
Recording PerformTune(const Line& block, const Songbook& songbook);

}  // namespace pack
