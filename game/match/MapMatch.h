// The venue of the match screen: its tile grid, the ring on it and the seats around it. Only what
// other parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace pivra::morla::ui {
class Graphics;
}

namespace quilmar::game {

class RingObj;

class MapMatch {
 public:
  // The arena of the coming match, from the opponent organisation's map.
  static void CreateMap() { NotBuilt("MapMatch::CreateMap"); }
  // One frame of the venue: the ring's ropes age.
  void Update() { NotBuilt("MapMatch::Update"); }
  // The match screen's static pass (the venue's tiles) and dynamic pass (the ring's posts and
  // ropes).
  void Draw_staticRender(pivra::morla::ui::Graphics& /*g*/) {
    NotBuilt("MapMatch::Draw_staticRender");
  }
  void Draw_dynamicRender(pivra::morla::ui::Graphics& /*g*/) {
    NotBuilt("MapMatch::Draw_dynamicRender");
  }

  // The ring of the match being shown.
  Ref<RingObj> ringObj_;
};

}  // namespace quilmar::game
