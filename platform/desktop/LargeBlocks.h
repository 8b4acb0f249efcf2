// How the process's heap treats large blocks.
#pragma once

namespace platform {

// Blocks of a quarter of a megabyte and more (the pixels of pictures, the renderer's copies of
// textures) come straight from the system and go back to it when freed. Left to itself, the C
// library raises that bound to the largest block freed so far and then serves such blocks from the
// heap, where what they leave between smaller blocks is never given back: over years of play the
// process kept growing by what the pictures drawn and let go had taken. Each machine calls this
// before it makes anything.
void GiveLargeBlocksBack();

}  // namespace platform
