#pragma once

#include <vector>

#include "framework/foundation/Core.h"

namespace quilmar::form {

// The save package that support hands around: "save", a format byte, the writer's device type,
// a content kind, then blocks of a big-endian length (-1 for an absent block) and that many
// bytes.
//
// Kinds: 0 to 127 one game record; -1 the whole save store, record 0 (the system record) first;
// -2 the two scratch pads; any other negative kind carries nothing.
struct SavePackage {
  static constexpr int HEADER_SIZE = 7;
  static constexpr uint8_t FORMAT = '0';
  static constexpr int KIND_STORE = -1, KIND_SCRATCHPADS = -2;

  int format = FORMAT;
  int appliType = 0;
  int kind = KIND_STORE;
  // An absent block is null.
  std::vector<Bytes> blocks;

  // Whether a download is a package at all; anything else is one bare game record.
  static bool IsPackage(const Bytes& bytes);
  // The whole save store of this device as a package of the store kind: one block per record,
  // or the first scratch pad on a device type that keeps its saves there. A record that cannot
  // be read fails the whole packing.
  static Bytes PackStore();
  static Bytes Write(const SavePackage& package);
  // Reads every block to the end. A package that is short, or whose block runs past its end or
  // has a length below -1, is refused with an IOException as a whole.
  static SavePackage Read(const Bytes& bytes);
};

}  // namespace quilmar::form
