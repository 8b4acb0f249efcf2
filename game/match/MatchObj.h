// An object of the match venue besides the ring and the people: a chair of the audience.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

class MatchObj : public Shareable {
 public:
  // Queues the object into the depth-sorted draw list of the venue map `mapId`.
  void Draw_insert(pivra::morla::ui::Graphics& /*g*/, int /*mapId*/, int /*insert*/) {
    NotBuilt("MatchObj::Draw_insert");
  }
};

}  // namespace quilmar::game
