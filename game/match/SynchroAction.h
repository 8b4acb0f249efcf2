// One exchange between an acting side and a receiving side of a match. Only what other parts
// already call is declared here so far.
#pragma once

#include "framework/foundation/Core.h"

namespace quilmar::game {

class SynchroAction : public Shareable {
 public:
  // A performance of the acting side.
  static constexpr int GAMEFLAG_ACT_PERFORMANCE = 16;

  bool Check_gameFlag(int /*bits*/) const {
    NotBuilt("SynchroAction::Check_gameFlag");
    return false;
  }
  // The action id of the next step, -1 without one.
  int Get_nextStep_actionDataId() const {
    NotBuilt("SynchroAction::Get_nextStep_actionDataId");
    return -1;
  }
};

}  // namespace quilmar::game
