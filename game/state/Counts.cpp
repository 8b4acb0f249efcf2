#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Count_tenantNum() { NotBuilt("UserData::Count_tenantNum"); }

void UserData::Proc_updatePracticeRingRecruit() {
  NotBuilt("UserData::Proc_updatePracticeRingRecruit");
}

}  // namespace quilmar::game
