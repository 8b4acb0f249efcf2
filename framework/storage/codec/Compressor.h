#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

// A Huffman coder for exports and uploads. Its form is a big-endian count of bits and then those
// bits, lowest first in each byte: the code tree in pre-order, and the code of every byte.
// Absent or empty input comes back as it is. Safe on any thread.
class Compressor {
 public:
  static Bytes Compress(const Bytes& data);
  // Input that is no compressed form raises an IndexOutOfRangeException.
  static Bytes Expand(const Bytes& data);
};

}  // namespace pivra::morla::util
