// The ring of a match venue or of a practice ring. Only what other parts already call is declared
// here so far.
#pragma once

#include "framework/foundation/Core.h"
#include "framework/foundation/math/Vector3D.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

class Node;

class RingObj {
 public:
  using Vector3D = pivra::morla::m3d4::util3d::Vector3D;

  // A ring anchored two tiles left of the given address.
  static Ref<RingObj> Create_ringObj(int /*type*/, FixedArray<int, 2> /*address*/) {
    NotBuilt("RingObj::Create_ringObj");
    return nullptr;
  }
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("RingObj::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("RingObj::Deserialize"); }
  // Without a ring object, the standard practice ring's picture; insert 0 draws at once; drawFront
  // 0 the back part, 1 the front part.
  static void Draw_ringObj_insert(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                  Ptr<RingObj> /*ringObj*/, int /*insert*/, int /*drawFront*/) {
    NotBuilt("RingObj::Draw_ringObj_insert");
  }
  // The tile (column, row) the ring stands on.
  FixedArray<int, 2> Get_ring_baseAddress() {
    NotBuilt("RingObj::Get_ring_baseAddress");
    return {};
  }
  // The spot inside the ropes in front of a waiting partner's start position.
  Vector3D Get_changeCharaPos(int /*ringCharaId*/) {
    NotBuilt("RingObj::Get_changeCharaPos");
    return {};
  }

  Vector3D centerPos_;
  // Start positions by ring slot: team 0's three, then team 1's.
  FixedArray<Vector3D, 6> charaPosData_{};
  // The ring's walking nodes, ids 0 to 15.
  Array<Ref<Node>> nodeAry_{Array<Ref<Node>>(16)};
};

}  // namespace quilmar::game
