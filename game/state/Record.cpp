#include "game/state/UserData.h"

namespace quilmar::game {

using pivra::morla::ui::Graphics;

void UserData::Serialize(java::io::OutputStream& /*os*/) { NotBuilt("UserData::Serialize"); }

void UserData::Deserialize(java::io::InputStream& /*is*/) { NotBuilt("UserData::Deserialize"); }

void UserData::Deserialize_final() { NotBuilt("UserData::Deserialize_final"); }

}  // namespace quilmar::game
