// A route node of a tile or of a facility. Only what other parts already call is declared here so
// far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace quilmar::game {

class Node : public Shareable {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  static constexpr int PARAMI_ID = 0;
  static constexpr int PARAMI_USE_DIRECT = 3;
  static constexpr int PARAMI_USE_OBJTYPE = 4;
  static constexpr int PARAMI_MAX = 7;

  Node() = default;
  // Node `id` of the tile at (x, y).
  Node(int id, int x, int y) : address_{x, y} { paramI_[PARAMI_ID] = id; }

  FixedArray<int, PARAMI_MAX> paramI_{};
  // Global position of the pass point.
  Vector3D pos_;
  FixedArray<int, 2> address_{};
  // The nodes one may step to from this one; their tiles and facilities own them.
  Vector<Ptr<Node>> passList_;

  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("Node::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("Node::Deserialize"); }
  void Deserialize_final() { NotBuilt("Node::Deserialize_final"); }
};

}  // namespace quilmar::game
