#pragma once

namespace pivra::morla::ui {

// Finds out whether the depth buffer really tells successive draws apart, and sets the depth bits
// of Graphics and Offscreen to 24 or 16. The canvas queues this for the first frame update.
void ProbeDepthBits();

}  // namespace pivra::morla::ui
