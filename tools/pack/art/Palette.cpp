/*
 * Keeps the game's colours in named ramps and turns words, grid letters and shade steps into
 * colour values. AddRamp fills three indexes together: shades by ramp name, colours by letter, and
 * for each colour its ramp and level. Parse and OfLetter read the first two, while Shift, Darkest
 * and Swap move along a ramp through the third.
 */
#include "tools/pack/art/Palette.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {
namespace {

Colour ParseHex(const std::string& digits, const Place& place) {
  if (digits.size() != 6) throw SourceError(place, fmt::format("'{}' is not RRGGBB", digits));
  return 0xFF000000u | ParseInt("0x" + digits, place);
}

}  // namespace

void Palette::AddRamp(const Words& words, const Place& place) {
  const std::string& letters = Argument(words, 2, place);
  Ramp& ramp = ramps_[words[1]];
  for (int level = 0; level < std::ssize(letters); level++) {
    ramp.push_back(ParseHex(Argument(words, 3 + level, place), place));
    // Nodes of a std::map stay where they are, so this pointer holds while more ramps are added. A
    // colour used twice belongs to the ramp added last.
    shades_[ramp.back()] = {&ramp, level};
    if (!letters_.emplace(letters[level], ramp.back()).second) {
      throw SourceError(place, fmt::format("the letter '{}' is taken", letters[level]));
    }
  }
  if (ink_ == CLEAR) {
    ink_ = ramp.front();
    white_ = ramp.back();
  }
}

Colour Palette::Parse(const std::string& word, const Place& place) const {
  if (const size_t slash = word.find('/'); slash != std::string::npos) {
    // Alpha stays within 1 to 255: "red2/128" is red2 with alpha 128, and "red2/0" still gets 1.
    const Colour alpha = std::clamp(ParseInt(word.substr(slash + 1), place), 1, 255);
    return (Parse(word.substr(0, slash), place) & 0xFFFFFF) | alpha << 24;
  }
  if (word == "clear") return CLEAR;
  if (word == "ink") return ink_;
  if (word == "white") return white_;
  if (word.starts_with('#')) return ParseHex(word.substr(1), place);
  if (word.size() == 1 && OfLetter(word[0])) return *OfLetter(word[0]);
  if (const auto ramp = ramps_.find(word); ramp != ramps_.end()) {
    return ramp->second[ramp->second.size() / 2];
  }
  if (const auto ramp = ramps_.find(word.substr(0, word.size() - 1)); ramp != ramps_.end()) {
    // "red2" is looked up as "red" and level 2. A last character below '0' wraps to a huge number
    // and fails the range check.
    const size_t level = word.back() - '0';
    if (level < ramp->second.size()) return ramp->second[level];
  }
  throw SourceError(place, fmt::format("'{}' is not a colour of the palette", word));
}

std::optional<Colour> Palette::OfLetter(char letter) const {
  const auto found = letters_.find(letter);
  return found == letters_.end() ? std::nullopt : std::optional(found->second);
}

Colour Palette::Shift(Colour colour, int steps) const {
  const auto shade = shades_.find(colour);
  // The lookup uses the whole value with its alpha, so a half transparent shade is not found and
  // comes back unchanged.
  if (shade == shades_.end()) return colour;
  const Ramp& ramp = *shade->second.ramp;
  const int level = shade->second.level + steps;
  return level < 0 ? ink_ : ramp[std::min<size_t>(level, ramp.size() - 1)];
}

Colour Palette::Darkest(Colour colour) const {
  const auto shade = shades_.find(colour);
  if (shade == shades_.end() || shade->second.level == 0) return ink_;
  return shade->second.ramp->front();
}

std::map<Colour, Colour> Palette::Swap(const std::string& from, const std::string& to,
                                       const Place& place) const {
  const Colour target = Parse(to, place);
  const auto ramp = ramps_.find(from);
  if (ramp == ramps_.end()) return {{Parse(from, place), target}};
  std::map<Colour, Colour> replacements;
  const int count = static_cast<int>(ramp->second.size());
  for (int level = 0; level < count; level++) {
    // With five shades the steps run from -2 to 2, so the main shade becomes the target itself.
    replacements[ramp->second[level]] = Shift(target, level - count / 2);
  }
  return replacements;
}

}  // namespace pack
