// Where a person's rising gains stand across in the frame being drawn: beside the gains of one
// drawn before him that they would meet, so that two columns side by side read apart.
#pragma once

namespace quilmar::game {

class Character2;

// How far `person`'s gains stand right of him (left when below 0); 0 outside the drawing of the
// floating figures.
int GainShift(const Character2& person);

}  // namespace quilmar::game
