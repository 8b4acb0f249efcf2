// A posed figure: body parts, each a picture with a joint, and poses that place and turn them.
//
//   figure ding 40x42 origin 20,41
//     part body pivralib/ding_body 12,14
//     part arm  pivralib/ding_arm  2,2
//     pose wave
//       arm  12 20 turn 40
//       body 20 26
//       arm  28 20 turn -120 flip
//
// Each pose is a frame of the picture "figure/NAME", in the order of the poses; later parts lie on
// top. A part turns about its joint, clockwise in degrees, and `flip` mirrors it first; `arm:1`
// takes frame 1 of the part's picture.
#pragma once

#include "tools/pack/art/Gallery.h"

namespace pack {

// Offers the figure to the gallery, which draws it when it is first asked for.
void ReadFigure(const Line& block, Gallery& gallery);

}  // namespace pack
