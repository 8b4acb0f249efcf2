/*
 * Turns hand-written hex and plain text into byte buffers, and prints a buffer back as upper-case
 * hex, so that tests compare bytes as readable strings.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "framework/foundation/Core.h"

namespace test {

// "00 00 00 05 41" as bytes; spaces are only for the eye.
inline Bytes Hex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') {
      i++;
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    i += 2;
  }
  return Bytes::CopyOf(bytes);
}

inline std::string ToHex(const Bytes& bytes) {
  if (!bytes) return "null";
  std::string text;
  for (uint8_t byte : bytes) {
    char cell[4];
    // Only the first byte goes without a leading space; a cell holds that space, two digits and
    // the terminator.
    std::snprintf(cell, sizeof cell, text.empty() ? "%02X" : " %02X", byte);
    text += cell;
  }
  return text;
}

inline Bytes Ascii(std::string_view text) {
  return Bytes::CopyOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace test
