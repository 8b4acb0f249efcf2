// A route node: one of the nine points of a tile, a facility's use point, or a cell of a ring's
// environment map. Only what other parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace quilmar::game {

class Node : public Shareable {
 public:
  static constexpr int PARAMI_USE_DIRECT = 3;
  static constexpr int PARAMI_MAX = 7;
  int Get_id() const {
    NotBuilt("Node::Get_id");
    return 0;
  }

  Array<int> paramI_{Array<int>(PARAMI_MAX)};
  pivra::morla::m3d4::util3d::Vector3D pos_;
  // The address of the node's tile; for environment-map nodes their grid cell.
  Array<int> address_{Array<int>(2)};
};

}  // namespace quilmar::game
