#include "game/town/Group.h"

namespace quilmar::game {

Group::Group() { Init(); }

void Group::Init() {
  paramI_ = Array<int>(PARAMI_MAX);
  memberList_ = Vector<Ref<Character2>>();
  tableEatPriPos_ = Vector3D();
  gatePos_ = Vector3D();
}

void Group::Proc_checkDeleteGroupAll(bool /*isLoading*/) {
  NotBuilt("Group::Proc_checkDeleteGroupAll");
}
void Group::Serialize(java::io::OutputStream&) const { NotBuilt("Group::Serialize"); }
void Group::Deserialize(java::io::InputStream&) { NotBuilt("Group::Deserialize"); }
void Group::Deserialize_final() { NotBuilt("Group::Deserialize_final"); }

}  // namespace quilmar::game
