#include "game/town/Group.h"

namespace quilmar::game {

void Group::Proc_checkDeleteGroupAll(bool /*force*/) {
  NotBuilt("Group::Proc_checkDeleteGroupAll");
}

}  // namespace quilmar::game
