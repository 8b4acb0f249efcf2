#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

// The venue of a match: its tiles and the ring.
class MapMatch {
 public:
  // The arena of the coming match, from the opponent organisation's map.
  static void CreateMap() { NotBuilt("MapMatch::CreateMap"); }
  // One frame of the venue: the ring's ropes age.
  void Update() { NotBuilt("MapMatch::Update"); }
};

}  // namespace quilmar::game
