// The exchange flow of one ring: the match ring or a facility's practice ring. Only what other
// parts already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

class Tenant;

class BattleThread : public Shareable {
 public:
  // The facility that owns a practice ring; none for the match ring.
  Ptr<Tenant> tenant_;
};

}  // namespace quilmar::game
