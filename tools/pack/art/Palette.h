#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "tools/pack/art/Bitmap.h"

namespace pack {

// The game's colours, in ramps from dark to light.
class Palette {
 public:
  // ramp NAME LETTERS RRGGBB...
  void AddRamp(const Words& words, const Place& place);

  // "red2", "red" (its main shade), a grid letter, "clear" or "#rrggbb"; "red2/128" sets the alpha.
  Colour Parse(const std::string& word, const Place& place) const;
  std::optional<Colour> OfLetter(char letter) const;

  // Some steps lighter or darker along the colour's ramp. Past the dark end lies the ink.
  Colour Shift(Colour colour, int steps) const;
  // The darkest shade of the colour's ramp, for outlines.
  Colour Darkest(Colour colour) const;
  // The replacements that turn one colour into another, or a ramp into another, shade by shade.
  std::map<Colour, Colour> Swap(const std::string& from, const std::string& to,
                                const Place& place) const;

 private:
  using Ramp = std::vector<Colour>;
  struct Shade {
    const Ramp* ramp;
    int level;
  };

  std::map<std::string, Ramp> ramps_;
  std::map<char, Colour> letters_;
  std::unordered_map<Colour, Shade> shades_;
  // The ends of the first ramp.
  Colour ink_ = CLEAR;
  Colour white_ = CLEAR;
};

}  // namespace pack
