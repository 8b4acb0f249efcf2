#pragma once

#include "tools/pack/art/Gallery.h"

namespace pack {

// Runs a "picture" block once for each of its frames. content/README.md lists the statements.
Picture Paint(const Line& block, const std::string& folder, Gallery& gallery);

// The frame that a word such as "icon" or "icon:f+2" names.
const Sprite& FindSprite(const Statement& statement, size_t index, const std::string& folder,
                         Gallery& gallery);

}  // namespace pack
