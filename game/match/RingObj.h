// The ring of a match venue or of a practice ring. Only what other parts already call is declared
// here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

class RingObj {
 public:
  // A ring anchored two tiles left of the given address.
  static Ref<RingObj> Create_ringObj(int /*type*/, FixedArray<int, 2> /*address*/) {
    NotBuilt("RingObj::Create_ringObj");
    return nullptr;
  }
  void Serialize(java::io::OutputStream& /*os*/) const { NotBuilt("RingObj::Serialize"); }
  void Deserialize(java::io::InputStream& /*is*/) { NotBuilt("RingObj::Deserialize"); }
  // One step of the ropes.
  void Update() { NotBuilt("RingObj::Update"); }
  // Without a ring object, the standard practice ring's picture; insert 0 draws at once; drawFront
  // 0 the back part, 1 the front part.
  static void Draw_ringObj_insert(pivra::morla::ui::Graphics& /*g*/, int /*ox*/, int /*oy*/,
                                  Ptr<RingObj> /*ringObj*/, int /*insert*/, int /*drawFront*/) {
    NotBuilt("RingObj::Draw_ringObj_insert");
  }
};

}  // namespace quilmar::game
