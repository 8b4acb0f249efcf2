#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/foundation/Core.h"

namespace fuzz {

// Quiet, game-configured machine for the readers that need one. Made once per process.
void Prepare();

inline Bytes ToBytes(const uint8_t* data, size_t size) {
  return Bytes::CopyOf(std::span<const uint8_t>(data, size));
}

}  // namespace fuzz

// Every error of the framework's own hierarchy is a sound answer to damaged input; anything
// else (a crash, a sanitizer report, a foreign exception, a hang) is a finding.
#define FUZZ_EXPECTING_ERRORS(body) \
  try {                             \
    body;                           \
  } catch (const Exception&) {      \
  }
