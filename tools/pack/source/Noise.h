#pragma once

#include <cstdint>

namespace pack {

// Looks random and is the same on every machine, so that packing repeats exactly.
constexpr uint32_t Noise(int x, int y, int z = 0) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^
                  static_cast<uint32_t>(z) * 0xC2B2AE3Du ^ 0x27D4EB2Fu;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash = (hash ^ hash >> 12) * 0x297A2D39u;
  return hash ^ hash >> 15;
}

}  // namespace pack
