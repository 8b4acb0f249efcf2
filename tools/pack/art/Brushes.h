// Shapes and filters for pixel art. None of them smooths an edge.
#pragma once

#include "tools/pack/art/Palette.h"

namespace pack::brush {

void RoundedBox(Bitmap& canvas, Box box, int radius, Colour colour);
void Ellipse(Bitmap& canvas, Box box, Colour colour);
void Line(Bitmap& canvas, Pair from, Pair to, Colour colour, int width);
void Polygon(Bitmap& canvas, const std::vector<Pair>& corners, Colour colour);
// Bands from top to bottom, with a chequered row where two meet.
void Bands(Bitmap& canvas, Box box, const std::vector<Colour>& colours);

void Replace(Bitmap& canvas, const std::map<Colour, Colour>& replacements);
// A line round everything drawn so far: in `colour`, or in the darkest shade of what it touches.
void Outline(Bitmap& canvas, const Palette& palette, std::optional<Colour> colour);
// Light from the upper left: that rim of the drawing gets lighter, the opposite rim darker.
void Bevel(Bitmap& canvas, const Palette& palette, int width);
// Doubles the size and rounds off the stairs.
Bitmap Enlarged(const Bitmap& bitmap);

}  // namespace pack::brush
